#include "text_recognition.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include "picture_search.h"

namespace {

// What recognition charges its budget (work_budget.h): a pixel tested against
// one colour range; a window position looked at for one glyph size (its ink
// count and the glyphs near it); a glyph column compared with its frame; a
// pixel of a candidate's box checked or marked; a step of arranging or
// matching what was found.
constexpr long long kUnitsPerRangeTest = 2;
constexpr long long kUnitsPerPosition = 10;
constexpr long long kUnitsPerGlyphColumn = 4;
constexpr long long kUnitsPerBoxPixel = 1;
constexpr long long kUnitsPerStep = 1;
constexpr long long kUnitsPerSortedCandidate = 20;

}  // namespace

InkImage::InkImage(const PixelImage& image, const PixelRect& area, const std::vector<ColourRange>& ranges,
                   WorkBudget& budget)
{
    PixelRect r = ClipRect(area.left, area.top, area.right, area.bottom, image.width, image.height);
    if (r.Empty()) return;
    width_ = r.Width();
    height_ = r.Height();
    words_ = (height_ + 63) / 64;
    cols_.assign((size_t)width_ * words_, 0);
    integral_.assign((size_t)(width_ + 1) * (height_ + 1), 0);
    const int iw = width_ + 1;
    const long long rowCost = (long long)width_ * (long long)ranges.size() * kUnitsPerRangeTest;
    for (int y = 0; y < height_; ++y) {
        if (!budget.Charge(rowCost)) return;
        const uint32_t* row = image.Row(r.top + y) + r.left;
        int run = 0;
        for (int x = 0; x < width_; ++x) {
            bool ink = MatchesAnyRange(row[x], ranges);
            if (ink) cols_[(size_t)x * words_ + (y >> 6)] |= 1ull << (y & 63);
            run += ink;
            integral_[(size_t)(y + 1) * iw + x + 1] = integral_[(size_t)y * iw + x + 1] + run;
        }
    }
}

uint64_t InkImage::Column(int x, int y, int h) const
{
    const uint64_t* col = cols_.data() + (size_t)x * words_;
    int word = y >> 6, shift = y & 63;
    uint64_t v = col[word] >> shift;
    if (shift && word + 1 < words_) v |= col[word + 1] << (64 - shift);
    return h >= 64 ? v : (v & ((1ull << h) - 1));
}

uint64_t InkImage::FramedColumn(int x, int y, int h) const
{
    uint64_t body = Column(x, y, h) << 1;
    if (y > 0) body |= Column(x, y - 1, 1);
    if (y + h < height_) body |= Column(x, y + h, 1) << (h + 1);
    return body;
}

int InkImage::InkIn(int x, int y, int w, int h) const
{
    const int iw = width_ + 1;
    const int* top = integral_.data() + (size_t)y * iw;
    const int* bottom = integral_.data() + (size_t)(y + h) * iw;
    return bottom[x + w] - top[x + w] - bottom[x] + top[x];
}

namespace {

struct Candidate {
    int x, y;
    const Glyph* glyph;
    int misses;
    int score;
};

std::vector<Candidate> MatchGlyphs(const InkImage& ink, const std::vector<const Glyph*>& glyphs, double similarity,
                                   WorkBudget& budget)
{
    // Far more than any screen of text holds; only noise gets there, and it
    // reads as nothing.
    constexpr size_t kMaxCandidates = 200000;
    std::vector<Candidate> found;
    // Glyphs of one size share the window ink count; sorted by ink, only those
    // whose ink lies within the budget of the window's are compared.
    std::map<std::pair<int, int>, std::vector<const Glyph*>> bySize;
    for (const Glyph* g : glyphs)
        if (g->width <= ink.Width() && g->height <= ink.Height()) bySize[{g->width, g->height}].push_back(g);
    for (auto& group : bySize) {
        const int w = group.first.first, h = group.first.second;
        auto& list = group.second;
        std::sort(list.begin(), list.end(), [](const Glyph* a, const Glyph* b) { return a->ink < b->ink; });
        const int allowed = MismatchBudget(w * h, similarity);
        const long long rowCost = (long long)(ink.Width() - w + 1) * kUnitsPerPosition;
        const long long glyphCost = (long long)(w + 2) * kUnitsPerGlyphColumn;
        for (int y = 0; y + h <= ink.Height(); ++y) {
            if (!budget.Charge(rowCost)) return {};
            for (int x = 0; x + w <= ink.Width(); ++x) {
                const int inkHere = ink.InkIn(x, y, w, h);
                if (inkHere == 0) continue;
                auto it = std::lower_bound(list.begin(), list.end(), inkHere - allowed,
                                           [](const Glyph* g, int v) { return g->ink < v; });
                for (; it != list.end() && (*it)->ink <= inkHere + allowed; ++it) {
                    const Glyph* g = *it;
                    if (!budget.Charge(glyphCost)) return {};
                    // The glyph's box and a blank frame around it: ink on the
                    // frame means the box cuts through a larger shape.
                    int misses = 0;
                    if (x > 0) misses += __builtin_popcountll(ink.FramedColumn(x - 1, y, h));
                    if (x + w < ink.Width()) misses += __builtin_popcountll(ink.FramedColumn(x + w, y, h));
                    for (int c = 0; c < w && misses <= allowed; ++c)
                        misses += __builtin_popcountll(ink.FramedColumn(x + c, y, h) ^ (g->columns[c] << 1));
                    if (misses > allowed) continue;
                    if (found.size() >= kMaxCandidates) {
                        budget.SpendAll();
                        return {};
                    }
                    found.push_back({x, y, g, misses, g->ink - 2 * misses});
                }
            }
        }
    }
    return found;
}

// Best candidates first; a candidate whose box overlaps one already taken is dropped.
std::vector<Candidate> PickGlyphs(std::vector<Candidate> cands, int width, int height, WorkBudget& budget)
{
    if (!budget.Charge((long long)cands.size() * kUnitsPerSortedCandidate)) return {};
    std::stable_sort(cands.begin(), cands.end(), [](const Candidate& a, const Candidate& b) {
        if (a.score != b.score) return a.score > b.score;
        if (a.y != b.y) return a.y < b.y;
        return a.x < b.x;
    });
    std::vector<unsigned char> taken((size_t)width * height, 0);
    std::vector<Candidate> kept;
    for (const Candidate& c : cands) {
        if (!budget.Charge((long long)c.glyph->width * c.glyph->height * kUnitsPerBoxPixel)) return {};
        bool free = true;
        for (int y = c.y; y < c.y + c.glyph->height && free; ++y)
            for (int x = c.x; x < c.x + c.glyph->width; ++x)
                if (taken[(size_t)y * width + x]) { free = false; break; }
        if (!free) continue;
        for (int y = c.y; y < c.y + c.glyph->height; ++y)
            std::fill_n(taken.begin() + (size_t)y * width + c.x, c.glyph->width, 1);
        kept.push_back(c);
    }
    return kept;
}

}  // namespace

std::vector<std::vector<GlyphHit>> RecogniseLines(const PixelImage& image, const PixelRect& area,
                                                  const std::vector<ColourRange>& ranges,
                                                  const std::vector<const Glyph*>& glyphs, double similarity,
                                                  WorkBudget& budget)
{
    std::vector<std::vector<GlyphHit>> lines;
    if (!SimilarityIsValid(similarity) || glyphs.empty()) return lines;
    PixelRect r = ClipRect(area.left, area.top, area.right, area.bottom, image.width, image.height);
    if (r.Empty()) return lines;
    InkImage ink(image, r, ranges, budget);
    if (budget.Spent()) return lines;
    std::vector<Candidate> kept =
        PickGlyphs(MatchGlyphs(ink, glyphs, similarity, budget), ink.Width(), ink.Height(), budget);
    if (budget.Spent()) return lines;
    std::sort(kept.begin(), kept.end(), [](const Candidate& a, const Candidate& b) {
        int ca = 2 * a.y + a.glyph->height, cb = 2 * b.y + b.glyph->height;
        return ca != cb ? ca < cb : a.x < b.x;
    });
    // A glyph joins the line its rows overlap; lines grow with their glyphs.
    struct Line { int top, bottom; std::vector<GlyphHit> hits; };
    std::vector<Line> built;
    for (const Candidate& c : kept) {
        if (!budget.Charge((long long)built.size() * kUnitsPerStep)) return lines;
        int top = c.y, bottom = c.y + c.glyph->height - 1;
        Line* home = nullptr;
        for (Line& l : built)
            if (top <= l.bottom && bottom >= l.top) { home = &l; break; }
        if (!home) {
            built.push_back({top, bottom, {}});
            home = &built.back();
        }
        home->top = std::min(home->top, top);
        home->bottom = std::max(home->bottom, bottom);
        home->hits.push_back({c.x + r.left, c.y + r.top, c.glyph, c.misses});
    }
    std::sort(built.begin(), built.end(), [](const Line& a, const Line& b) { return a.top < b.top; });
    for (Line& l : built) {
        std::sort(l.hits.begin(), l.hits.end(), [](const GlyphHit& a, const GlyphHit& b) { return a.x < b.x; });
        lines.push_back(std::move(l.hits));
    }
    return lines;
}

std::wstring OcrText(const PixelImage& image, const PixelRect& area, const std::wstring& colours,
                     const TextDictionary& dict, double similarity, WorkBudget& budget)
{
    std::vector<ColourRange> ranges;
    if (!ParseColourRanges(colours, &ranges) || dict.Empty()) return L"";
    std::vector<const Glyph*> glyphs;
    for (const Glyph& g : dict.Glyphs()) glyphs.push_back(&g);
    std::wstring text;
    for (const auto& line : RecogniseLines(image, area, ranges, glyphs, similarity, budget))
        for (const GlyphHit& h : line) text += h.glyph->text;
    return budget.Spent() ? L"" : text;
}

namespace {

// The characters of a text (surrogate pairs kept together), blanks dropped.
std::vector<std::wstring> CharactersOf(const std::wstring& text)
{
    std::vector<std::wstring> chars;
    for (size_t i = 0; i < text.size(); ++i) {
        wchar_t c = text[i];
        if (c == L' ' || c == L'\t' || c == 0x3000) continue;
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) {
            chars.push_back(text.substr(i, 2));
            ++i;
        } else {
            chars.push_back(std::wstring(1, c));
        }
    }
    return chars;
}

}  // namespace

bool FindText(const PixelImage& image, const PixelRect& area, const std::wstring& texts,
              const std::wstring& colours, const TextDictionary& dict, double similarity, WorkBudget& budget,
              int* index, int* x, int* y)
{
    std::vector<ColourRange> ranges;
    if (!ParseColourRanges(colours, &ranges) || dict.Empty() || !SimilarityIsValid(similarity)) return false;
    if (!budget.Charge((long long)dict.Glyphs().size() * kUnitsPerStep)) return false;
    std::unordered_map<std::wstring, std::vector<const Glyph*>> byCharacter;
    for (const Glyph& g : dict.Glyphs()) byCharacter[g.text].push_back(&g);
    std::vector<std::wstring> wanted = SplitTrimmed(texts, L'|');
    for (size_t i = 0; i < wanted.size(); ++i) {
        std::vector<std::wstring> chars = CharactersOf(wanted[i]);
        if (chars.empty()) continue;
        if (!budget.Charge((long long)chars.size() * kUnitsPerStep)) return false;
        // Only the glyphs of this text take part, so others cannot crowd it out.
        std::vector<const Glyph*> glyphs;
        std::set<std::wstring> taken;
        bool allKnown = true;
        for (const std::wstring& ch : chars) {
            auto known = byCharacter.find(ch);
            allKnown = allKnown && known != byCharacter.end();
            if (!allKnown) break;
            if (taken.insert(ch).second) glyphs.insert(glyphs.end(), known->second.begin(), known->second.end());
        }
        if (!allKnown) continue;
        const auto lines = RecogniseLines(image, area, ranges, glyphs, similarity, budget);
        if (budget.Spent()) return false;
        for (const auto& line : lines) {
            if (line.size() < chars.size()) continue;
            if (!budget.Charge((long long)(line.size() - chars.size() + 1) * chars.size() * kUnitsPerStep))
                return false;
            for (size_t s = 0; s + chars.size() <= line.size(); ++s) {
                bool match = true;
                int top = line[s].y;
                for (size_t k = 0; k < chars.size() && match; ++k) {
                    const GlyphHit& h = line[s + k];
                    match = h.glyph->text == chars[k];
                    if (match && k > 0) {
                        // Neighbours of one text: no wider gap than a character.
                        const GlyphHit& prev = line[s + k - 1];
                        int gap = h.x - (prev.x + prev.glyph->width);
                        int limit = std::max(prev.glyph->height, prev.glyph->width) + 2;
                        match = gap <= limit;
                    }
                    top = std::min(top, h.y);
                }
                if (match) {
                    *index = (int)i;
                    *x = line[s].x;
                    *y = top;
                    return true;
                }
            }
        }
    }
    return false;
}
