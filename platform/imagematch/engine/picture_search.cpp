#include "picture_search.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>


namespace {

// Scatters the walk over the template so that a local blemish cannot
// postpone the first mismatch for long.
std::vector<int> SpreadOrder(int count)
{
    std::vector<int> order;
    order.reserve(count);
    if (count == 0) return order;
    int step = 1;
    static const int kSteps[] = {7919, 4099, 2053, 1031, 521, 257, 131, 67, 37, 17, 7, 3};
    for (int s : kSteps)
        if (s < count && count % s != 0) { step = s; break; }
    for (int i = 0, at = 0; i < count; ++i, at = (at + step) % count) order.push_back(at);
    return order;
}

inline bool Near(uint32_t a, uint32_t b, uint32_t tol)
{
    return WithinTolerance(a, b, tol);
}

// Whether a pixel can be near `c` and near `t` at once: no channel further
// apart than twice the tolerance.
inline bool CanShare(uint32_t t, uint32_t c, uint32_t tol)
{
    int d[3] = {RedOf(t) - RedOf(c), GreenOf(t) - GreenOf(c), BlueOf(t) - BlueOf(c)};
    int m[3] = {RedOf(tol), GreenOf(tol), BlueOf(tol)};
    for (int i = 0; i < 3; ++i)
        if ((d[i] < 0 ? -d[i] : d[i]) > 2 * m[i]) return false;
    return true;
}

uint32_t SubSat(uint32_t c, uint32_t d)
{
    int r = RedOf(c) - RedOf(d), g = GreenOf(c) - GreenOf(d), b = BlueOf(c) - BlueOf(d);
    return Rgb(r < 0 ? 0 : r, g < 0 ? 0 : g, b < 0 ? 0 : b);
}

uint32_t AddSat(uint32_t c, uint32_t d)
{
    int r = RedOf(c) + RedOf(d), g = GreenOf(c) + GreenOf(d), b = BlueOf(c) + BlueOf(d);
    return Rgb(r > 255 ? 255 : r, g > 255 ? 255 : g, b > 255 ? 255 : b);
}

inline bool InBox(uint32_t c, uint32_t lo, uint32_t hi)
{
    return RedOf(c) >= RedOf(lo) && RedOf(c) <= RedOf(hi) && GreenOf(c) >= GreenOf(lo) &&
           GreenOf(c) <= GreenOf(hi) && BlueOf(c) >= BlueOf(lo) && BlueOf(c) <= BlueOf(hi);
}

// Four-pixel tolerance test: bit i set when pixel i is within tolerance.
inline int NearMask4(const uint32_t* p, __m128i colour, __m128i tol)
{
    __m128i v = _mm_loadu_si128((const __m128i*)p);
    __m128i d = _mm_or_si128(_mm_subs_epu8(v, colour), _mm_subs_epu8(colour, v));
    __m128i over = _mm_subs_epu8(d, tol);
    return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(over, _mm_setzero_si128())));
}

struct Walk {
    int x0, x1, y0, y1;  // top-left positions, inclusive
    bool bottomUp, rightToLeft;
};

Walk MakeWalk(const PixelRect& area, int tw, int th, int direction)
{
    Walk w{area.left, area.right - tw + 1, area.top, area.bottom - th + 1, false, false};
    if (direction == 1 || direction == 3) w.bottomUp = true;
    if (direction == 2 || direction == 3) w.rightToLeft = true;
    return w;
}

// What the search charges its budget (work_budget.h): a unit is about a
// nanosecond here. A template pixel compared at a position (the screen pixel
// is mostly a cache miss); a screen pixel counted into or out of the band's
// column sums, with the running sum and the window test of its column; four
// screen pixels scanned for the anchor colour.
constexpr long long kUnitsPerComparedPixel = 13;
constexpr long long kUnitsPerBandColumn = 2;
constexpr long long kUnitsPerAnchorScan = 1;

class Scanner {
public:
    Scanner(const PixelImage& screen, const PictureTemplate& tpl, const PictureQuery& q, WorkBudget& budget)
        : screen_(screen), tpl_(tpl), q_(q), work_(budget)
    {
        allowedMisses_ = MismatchBudget(tpl.PixelCount(), q.similarity);
        offsets_.reserve(tpl.Probes().size());
        for (const auto& p : tpl.Probes()) offsets_.push_back(p.dy * screen.width + p.dx);
    }

    // Calls `hit` for each match in walk order until it returns false.
    template <typename Hit>
    void Run(Hit hit)
    {
        const int tw = tpl_.Width(), th = tpl_.Height();
        if (tw <= 0 || th <= 0 || q_.area.Empty()) return;
        PixelRect area = ClipRect(q_.area.left, q_.area.top, q_.area.right, q_.area.bottom,
                                  screen_.width, screen_.height);
        if (area.Empty() || area.Width() < tw || area.Height() < th) return;
        walk_ = MakeWalk(area, tw, th, q_.direction);
        area_ = area;
        if (allowedMisses_ == 0)
            RunAnchored(hit);
        else
            RunBounded(hit);
    }

private:
    // Compares the picture at (x, y) from probe `from` on, stopping once more
    // pixels than allowed miss; charges the pixels compared.
    bool Verify(int x, int y, int from)
    {
        const uint32_t* base = screen_.pixels.data() + (size_t)y * screen_.width + x;
        const auto& probes = tpl_.Probes();
        const uint32_t tol = q_.tolerance;
        int misses = 0;
        const int n = (int)probes.size();
        int i = from;
        if (tol == 0) {
            for (; i < n; ++i)
                if (((base[offsets_[i]] ^ probes[i].colour) & 0xFFFFFF) != 0 && ++misses > allowedMisses_) break;
        } else {
            for (; i < n; ++i)
                if (!Near(base[offsets_[i]], probes[i].colour, tol) && ++misses > allowedMisses_) break;
        }
        work_.Charge((long long)(i - from + 1) * kUnitsPerComparedPixel);
        return i == n;
    }

    // Compares the picture at (x, y) and reports a match; false when the scan
    // must stop: the caller has what it wants, or the budget is spent.
    template <typename Hit>
    bool Try(int x, int y, int from, Hit& hit)
    {
        if (Verify(x, y, from) && !hit(x, y)) return false;
        return !work_.Spent();
    }

    // No mismatch allowed: the anchor pixel must match, so scan for it four
    // pixels at a time and check the rest only where it does.
    template <typename Hit>
    void RunAnchored(Hit& hit)
    {
        const auto& anchor = tpl_.Probes()[0];
        const __m128i colour = _mm_set1_epi32((int)anchor.colour);
        const __m128i tol = _mm_set1_epi32((int)(q_.tolerance | 0xFF000000u));
        const int span = walk_.x1 - walk_.x0 + 1;
        std::vector<int> hits;
        hits.reserve(64);
        for (int i = 0; i <= walk_.y1 - walk_.y0; ++i) {
            int y = walk_.bottomUp ? walk_.y1 - i : walk_.y0 + i;
            const uint32_t* row = screen_.Row(y + anchor.dy) + walk_.x0 + anchor.dx;
            if (!work_.Charge((span / 4 + 1) * kUnitsPerAnchorScan)) return;
            hits.clear();
            int k = 0;
            for (; k + 4 <= span; k += 4) {
                int m = NearMask4(row + k, colour, tol);
                while (m) {
                    int b = __builtin_ctz(m);
                    m &= m - 1;
                    hits.push_back(k + b);
                }
            }
            for (; k < span; ++k)
                if (Near(row[k], anchor.colour, q_.tolerance)) hits.push_back(k);
            if (walk_.rightToLeft) std::reverse(hits.begin(), hits.end());
            for (int h : hits)
                if (!Try(walk_.x0 + h, y, 1, hit)) return;
        }
    }

    // Mismatches allowed. Counting how many window pixels are near the
    // template's main colour bounds the mismatches at every position from
    // below: the template pixels of exactly that colour can only match near
    // pixels (at least exact - near misses), and near pixels under template
    // pixels that cannot be near them are misses (at least near - shareable).
    // The counts come from column sums over the band of rows that slides down
    // (or up) the area, four columns at a time; only positions whose count
    // lies in [exact - allowed, shareable + allowed] are compared pixel by pixel.
    template <typename Hit>
    void RunBounded(Hit& hit)
    {
        const int tw = tpl_.Width(), th = tpl_.Height(), n = tpl_.PixelCount();
        // The first box whose bounds can exceed the misses allowed.
        uint32_t boxLo = 0, boxHi = 0;
        int lo = 0, hi = 0;
        bool usable = false;
        const uint32_t tol = q_.tolerance;
        // First a box whose members alone can exceed the misses allowed (it rules out
        // everywhere the box's colours are scarce), else one that rules out
        // places crowded with colours the picture cannot match.
        for (int pass = 0; pass < 2 && !usable; ++pass)
        for (const auto& box : tpl_.Boxes()) {
            if (pass == 0 && box.members <= allowedMisses_) continue;
            boxLo = SubSat(box.lo, tol);
            boxHi = AddSat(box.hi, tol);
            // Template pixels that can match some pixel inside the widened box.
            const uint32_t reachLo = SubSat(boxLo, tol), reachHi = AddSat(boxHi, tol);
            int shareable = 0;
            for (const auto& p : tpl_.Probes())
                if (InBox(p.colour, reachLo, reachHi)) ++shareable;
            if (box.members > allowedMisses_ || n - shareable > allowedMisses_) {
                lo = box.members - allowedMisses_;
                hi = shareable + allowedMisses_;
                usable = true;
                break;
            }
        }
        if (!usable) {
            RunEverywhere(hit);
            return;
        }
        const int aw = area_.Width();
        const int span = walk_.x1 - walk_.x0 + 1;  // positions per row
        // Alpha bytes are ignored: 00 .. ff.
        const __m128i loV8 = _mm_set1_epi32((int)(boxLo & 0xFFFFFF));
        const __m128i hiV8 = _mm_set1_epi32((int)(boxHi | 0xFF000000u));
        std::vector<int32_t> cols(aw + 4, 0), prefix(aw + 5, 0);
        auto addRow = [&](int y, bool remove) {
            const uint32_t* row = screen_.Row(y) + area_.left;
            int x = 0;
            for (; x + 4 <= aw; x += 4) {
                __m128i v = _mm_loadu_si128((const __m128i*)(row + x));
                __m128i out = _mm_or_si128(_mm_subs_epu8(loV8, v), _mm_subs_epu8(v, hiV8));
                __m128i isNear = _mm_cmpeq_epi32(out, _mm_setzero_si128());  // -1 inside the box
                __m128i c = _mm_loadu_si128((const __m128i*)(cols.data() + x));
                c = remove ? _mm_add_epi32(c, isNear) : _mm_sub_epi32(c, isNear);
                _mm_storeu_si128((__m128i*)(cols.data() + x), c);
            }
            for (; x < aw; ++x)
                if (InBox(row[x], boxLo, boxHi)) cols[x] += remove ? -1 : 1;
        };
        const int rows = walk_.y1 - walk_.y0 + 1;
        int bandTop = walk_.bottomUp ? walk_.y1 : walk_.y0;
        for (int r = 0; r < th; ++r) addRow(bandTop + r, false);
        const __m128i loV = _mm_set1_epi32(lo - 1), hiV = _mm_set1_epi32(hi + 1);
        std::vector<int> hits;
        if (!work_.Charge((long long)th * aw * kUnitsPerBandColumn)) return;
        for (int i = 0; i < rows; ++i) {
            int y = walk_.bottomUp ? walk_.y1 - i : walk_.y0 + i;
            if (!work_.Charge((long long)aw * kUnitsPerBandColumn)) return;
            if (y != bandTop) {
                if (y > bandTop) {
                    addRow(bandTop, true);
                    addRow(bandTop + th, false);
                } else {
                    addRow(bandTop + th - 1, true);
                    addRow(y, false);
                }
                bandTop = y;
            }
            // Window counts: differences of the running sum of the column counts.
            int32_t run = 0;
            for (int x = 0; x < aw; ++x) {
                run += cols[x];
                prefix[x + 1] = run;
            }
            const int off = walk_.x0 - area_.left;
            hits.clear();
            int k = 0;
            for (; k + 4 <= span; k += 4) {
                __m128i a = _mm_loadu_si128((const __m128i*)(prefix.data() + off + k + tw));
                __m128i b = _mm_loadu_si128((const __m128i*)(prefix.data() + off + k));
                __m128i w = _mm_sub_epi32(a, b);
                __m128i ok = _mm_and_si128(_mm_cmpgt_epi32(w, loV), _mm_cmplt_epi32(w, hiV));
                int m = _mm_movemask_ps(_mm_castsi128_ps(ok));
                while (m) {
                    int bit = __builtin_ctz(m);
                    m &= m - 1;
                    hits.push_back(k + bit);
                }
            }
            for (; k < span; ++k) {
                int w = prefix[off + k + tw] - prefix[off + k];
                if (w >= lo && w <= hi) hits.push_back(k);
            }
            if (walk_.rightToLeft) std::reverse(hits.begin(), hits.end());
            for (int h : hits)
                if (!Try(walk_.x0 + h, y, 0, hit)) return;
        }
    }

    // No colour bounds anything: every position is compared.
    template <typename Hit>
    void RunEverywhere(Hit& hit)
    {
        for (int i = 0; i <= walk_.y1 - walk_.y0; ++i) {
            int y = walk_.bottomUp ? walk_.y1 - i : walk_.y0 + i;
            for (int j = 0; j <= walk_.x1 - walk_.x0; ++j) {
                int x = walk_.rightToLeft ? walk_.x1 - j : walk_.x0 + j;
                if (!Try(x, y, 0, hit)) return;
            }
        }
    }

    const PixelImage& screen_;
    const PictureTemplate& tpl_;
    PictureQuery q_;
    int allowedMisses_ = 0;
    WorkBudget& work_;
    std::vector<int> offsets_;
    Walk walk_{};
    PixelRect area_;
};

}  // namespace

PictureTemplate::PictureTemplate(PixelImage image) : image_(std::move(image))
{
    const int n = PixelCount();
    if (n <= 0) return;
    std::unordered_map<uint32_t, int> counts;
    for (int i = 0; i < n; ++i) ++counts[image_.pixels[i] & 0xFFFFFF];
    std::vector<std::pair<int, uint32_t>> byCount;
    for (const auto& kv : counts) byCount.push_back({kv.second, kv.first});
    std::sort(byCount.begin(), byCount.end(),
              [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    for (size_t i = 0; i < byCount.size() && i < 2; ++i)
        boxes_.push_back({byCount[i].second, byCount[i].second, byCount[i].first});
    // The middle 80 % of each channel, for pictures without a main colour.
    {
        int bounds[3][2];
        for (int ch = 0; ch < 3; ++ch) {
            int hist[256] = {0};
            for (int i = 0; i < n; ++i) ++hist[(image_.pixels[i] >> (16 - 8 * ch)) & 0xFF];
            int cut = n / 10, seen = 0, v = 0;
            while (v < 255 && seen + hist[v] <= cut) seen += hist[v++];
            bounds[ch][0] = v;
            seen = 0;
            v = 255;
            while (v > 0 && seen + hist[v] <= cut) seen += hist[v--];
            bounds[ch][1] = v;
        }
        uint32_t lo = Rgb(bounds[0][0], bounds[1][0], bounds[2][0]);
        uint32_t hi = Rgb(bounds[0][1], bounds[1][1], bounds[2][1]);
        int members = 0;
        for (int i = 0; i < n; ++i)
            if (InBox(image_.pixels[i] & 0xFFFFFF, lo, hi)) ++members;
        boxes_.push_back({lo, hi, members});
    }
    const uint32_t dominant = byCount[0].second;

    // Anchor: a pixel of the rarest colour, nearest the centre.
    int anchor = -1;
    int rarest = n + 1;
    long long bestDist = 0;
    for (int i = 0; i < n; ++i) {
        int c = counts[image_.pixels[i] & 0xFFFFFF];
        long long dx = 2 * (i % image_.width) - image_.width, dy = 2 * (i / image_.width) - image_.height;
        long long dist = dx * dx + dy * dy;
        if (c < rarest || (c == rarest && dist < bestDist)) {
            rarest = c;
            anchor = i;
            bestDist = dist;
        }
    }
    auto probe = [&](int i) { return Probe{i % image_.width, i / image_.width, image_.pixels[i] & 0xFFFFFF}; };
    probes_.reserve(n);
    probes_.push_back(probe(anchor));
    std::vector<int> spread = SpreadOrder(n);
    for (int i : spread)
        if (i != anchor && (image_.pixels[i] & 0xFFFFFF) != dominant) probes_.push_back(probe(i));
    for (int i : spread)
        if (i != anchor && (image_.pixels[i] & 0xFFFFFF) == dominant) probes_.push_back(probe(i));
}

bool SimilarityIsValid(double similarity)
{
    return similarity > 0.0 && similarity <= 1.0;  // false for NaN
}

int MismatchBudget(int pixelCount, double similarity)
{
    if (!SimilarityIsValid(similarity)) return 0;
    double allowed = std::floor(pixelCount * (1.0 - similarity) + 1e-9);
    if (allowed < 0) allowed = 0;
    return (int)std::min<double>(allowed, pixelCount);
}

bool FindPicture(const PixelImage& screen, const PictureTemplate& tpl, const PictureQuery& query,
                 PicturePoint* found, WorkBudget& budget)
{
    if (!SimilarityIsValid(query.similarity)) return false;
    bool any = false;
    Scanner(screen, tpl, query, budget).Run([&](int x, int y) {
        found->x = x;
        found->y = y;
        any = true;
        return false;
    });
    return any;
}

std::vector<PicturePoint> FindPictureAll(const PixelImage& screen, const PictureTemplate& tpl,
                                         const PictureQuery& query, size_t limit, WorkBudget& budget)
{
    std::vector<PicturePoint> all;
    if (!SimilarityIsValid(query.similarity) || limit == 0) return all;
    Scanner(screen, tpl, query, budget).Run([&](int x, int y) {
        all.push_back({x, y});
        return all.size() < limit;
    });
    return all;
}
