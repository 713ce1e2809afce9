#include "text_recognition.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>

#include "colour_boxes.h"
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
                   WorkBudget& budget, bool withCounts)
{
    PixelRect r = ClipRect(area.left, area.top, area.right, area.bottom, image.width, image.height);
    if (r.Empty()) return;
    width_ = r.Width();
    height_ = r.Height();
    words_ = (height_ + 63) / 64;
    cols_.assign((size_t)width_ * words_, 0);
    if (withCounts) integral_.assign((size_t)(width_ + 1) * (height_ + 1), 0);
    const ColourBoxes boxes(ranges);
    std::vector<unsigned char> inkRow(width_);
    const int iw = width_ + 1;
    const long long rowCost = (long long)width_ * (long long)ranges.size() * kUnitsPerRangeTest;
    for (int y = 0; y < height_; ++y) {
        if (!budget.Charge(rowCost)) return;
        const uint32_t* row = image.Row(r.top + y) + r.left;
        uint64_t* word = cols_.data() + (y >> 6);
        const uint64_t bit = 1ull << (y & 63);
        int x = 0;
        for (; boxes.Usable() && x + 4 <= width_; x += 4) {
            const int m = boxes.Match4(row + x);
            for (int i = 0; i < 4; ++i) inkRow[x + i] = (m >> i) & 1;
            for (int bits = m; bits; bits &= bits - 1) word[(size_t)(x + __builtin_ctz(bits)) * words_] |= bit;
        }
        for (; x < width_; ++x) {
            inkRow[x] = MatchesAnyRange(row[x], ranges);
            if (inkRow[x]) word[(size_t)x * words_] |= bit;
        }
        if (!withCounts) continue;
        int run = 0;
        int* counts = integral_.data() + (size_t)(y + 1) * iw + 1;
        const int* above = integral_.data() + (size_t)y * iw + 1;
        for (x = 0; x < width_; ++x) {
            run += inkRow[x];
            counts[x] = above[x] + run;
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
    // Rows below the image hold no ink bits, so one read covers the frame.
    return y > 0 ? Column(x, y - 1, h + 2) : Column(x, 0, h + 1) << 1;
}

int InkImage::InkIn(int x, int y, int w, int h) const
{
    const int iw = width_ + 1;
    const int* top = integral_.data() + (size_t)y * iw;
    const int* bottom = integral_.data() + (size_t)(y + h) * iw;
    return bottom[x + w] - top[x + w] - bottom[x] + top[x];
}

int InkImage::NextRowOf(int x, int y, bool ink) const
{
    if (y >= height_) return height_;
    const uint64_t* col = cols_.data() + (size_t)x * words_;
    const uint64_t flip = ink ? 0 : ~0ull;
    int word = y >> 6;
    uint64_t bits = (col[word] ^ flip) & (~0ull << (y & 63));
    while (!bits) {
        if (++word >= words_) return height_;
        bits = col[word] ^ flip;
    }
    // The last word's bits below the image are blank.
    return std::min(word * 64 + __builtin_ctzll(bits), height_);
}

int InkImage::NextInkRow(int x, int y) const { return NextRowOf(x, y, true); }
int InkImage::NextBlankRow(int x, int y) const { return NextRowOf(x, y, false); }

namespace {

struct Candidate {
    int x, y;
    const Glyph* glyph;
    int misses;
    int score;
    // Where the glyph stands in the search order: its size group (by width,
    // then height) and its place in the group's list sorted by ink. Matches
    // are listed in that order, row by row, so equal scores are taken alike
    // however they were found.
    int group, rank;
};

// Far more than any screen of text holds; only noise gets there, and it
// reads as nothing.
constexpr size_t kMaxCandidates = 200000;

struct IndexedGlyph {
    const Glyph* glyph;
    int group, rank;
};

// Glyphs that must match exactly (no difference allowed at their size), by
// height, then by their first column.
using ExactIndex = std::map<int, std::unordered_map<uint64_t, std::vector<IndexedGlyph>>>;

// Exact matches: a glyph matches only where the column at the box's left
// edge is its first column with blank rows above and below, so each window
// position is looked up once per glyph height, never once per glyph size,
// and columns are read only where they hold ink.
bool MatchExactly(const InkImage& ink, const ExactIndex& index, WorkBudget& budget, std::vector<Candidate>* found)
{
    const int width = ink.Width(), height = ink.Height();
    for (const auto& byHeight : index) {
        const int h = byHeight.first;
        const auto& byColumn = byHeight.second;
        for (int x = 0; x < width; ++x) {
            long long looked = 0;
            for (int y = 0; y + h <= height;) {
                // The box's first column holds ink: skip the windows that miss the next ink.
                const int next = ink.NextInkRow(x, y);
                if (next >= height) break;
                if (next > y + h - 1) {
                    y = next - h + 1;
                    continue;
                }
                // The row above the box must be blank: within a run of ink
                // (a light canvas is one) the next box to look at starts
                // right below the run.
                if (y > 0 && ink.At(x, y - 1)) {
                    y = ink.NextBlankRow(x, y) + 1;
                    continue;
                }
                ++looked;
                const uint64_t first = ink.FramedColumn(x, y, h);
                const bool framed = !(first & 1) && !((first >> (h + 1)) & 1) &&
                                    (x == 0 || ink.FramedColumn(x - 1, y, h) == 0);
                auto glyphs = framed ? byColumn.find(first >> 1) : byColumn.end();
                if (glyphs != byColumn.end()) {
                    for (const IndexedGlyph& e : glyphs->second) {
                        const Glyph* g = e.glyph;
                        const int w = g->width;
                        if (x + w > width) continue;
                        if (!budget.Charge((long long)(w + 2) * kUnitsPerGlyphColumn)) return false;
                        bool same = x + w == width || ink.FramedColumn(x + w, y, h) == 0;
                        for (int c = 1; c < w && same; ++c) same = ink.FramedColumn(x + c, y, h) == (g->columns[c] << 1);
                        if (!same) continue;
                        if (found->size() >= kMaxCandidates) {
                            budget.SpendAll();
                            return false;
                        }
                        found->push_back({x, y, g, 0, g->ink, e.group, e.rank});
                    }
                }
                ++y;
            }
            if (!budget.Charge(looked * kUnitsPerPosition)) return false;
        }
    }
    return true;
}

// Matches that allow differences, for one size group: every window position,
// its ink count, then the glyphs whose ink lies within the budget of it.
bool MatchWithDifferences(const InkImage& ink, const std::vector<const Glyph*>& list, int group, int allowed,
                          WorkBudget& budget, std::vector<Candidate>* found)
{
    const int w = list.front()->width, h = list.front()->height;
    const long long rowCost = (long long)(ink.Width() - w + 1) * kUnitsPerPosition;
    const long long glyphCost = (long long)(w + 2) * kUnitsPerGlyphColumn;
    for (int y = 0; y + h <= ink.Height(); ++y) {
        if (!budget.Charge(rowCost)) return false;
        for (int x = 0; x + w <= ink.Width(); ++x) {
            const int inkHere = ink.InkIn(x, y, w, h);
            if (inkHere == 0) continue;
            auto it = std::lower_bound(list.begin(), list.end(), inkHere - allowed,
                                       [](const Glyph* g, int v) { return g->ink < v; });
            for (; it != list.end() && (*it)->ink <= inkHere + allowed; ++it) {
                const Glyph* g = *it;
                if (!budget.Charge(glyphCost)) return false;
                // The glyph's box and a blank frame around it: ink on the
                // frame means the box cuts through a larger shape.
                int misses = 0;
                if (x > 0) misses += __builtin_popcountll(ink.FramedColumn(x - 1, y, h));
                if (x + w < ink.Width()) misses += __builtin_popcountll(ink.FramedColumn(x + w, y, h));
                for (int c = 0; c < w && misses <= allowed; ++c)
                    misses += __builtin_popcountll(ink.FramedColumn(x + c, y, h) ^ (g->columns[c] << 1));
                if (misses > allowed) continue;
                if (found->size() >= kMaxCandidates) {
                    budget.SpendAll();
                    return false;
                }
                found->push_back({x, y, g, misses, g->ink - 2 * misses, group, (int)(it - list.begin())});
            }
        }
    }
    return true;
}

// Glyphs prepared for matching at one similarity: size groups (by width,
// then height), each sorted by ink so only glyphs whose ink lies within the
// budget of a window's are compared, and the glyphs of groups that allow no
// difference indexed for exact matching.
struct GlyphSet {
    struct Group {
        int width, height, allowed;
        std::vector<const Glyph*> glyphs;
    };
    std::vector<Group> groups;
    ExactIndex exact;
    bool anyDifferences = false;  // some group allows differences: windows need ink counts

    GlyphSet(const std::vector<const Glyph*>& glyphs, double similarity)
    {
        std::map<std::pair<int, int>, std::vector<const Glyph*>> bySize;
        for (const Glyph* g : glyphs) bySize[{g->width, g->height}].push_back(g);
        for (auto& entry : bySize) {
            auto& list = entry.second;
            std::sort(list.begin(), list.end(), [](const Glyph* a, const Glyph* b) { return a->ink < b->ink; });
            const int w = entry.first.first, h = entry.first.second;
            const int allowed = MismatchBudget(w * h, similarity);
            const int group = (int)groups.size();
            if (allowed == 0)
                for (size_t rank = 0; rank < list.size(); ++rank)
                    exact[h][list[rank]->columns[0]].push_back({list[rank], group, (int)rank});
            anyDifferences = anyDifferences || allowed > 0;
            groups.push_back({w, h, allowed, std::move(list)});
        }
    }
};

std::vector<Candidate> MatchGlyphs(const InkImage& ink, const GlyphSet& set, WorkBudget& budget)
{
    std::vector<Candidate> found;
    for (size_t i = 0; i < set.groups.size(); ++i) {
        const GlyphSet::Group& g = set.groups[i];
        if (g.allowed == 0 || g.width > ink.Width() || g.height > ink.Height()) continue;
        if (!MatchWithDifferences(ink, g.glyphs, (int)i, g.allowed, budget, &found)) return {};
    }
    if (!MatchExactly(ink, set.exact, budget, &found)) return {};
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.y != b.y) return a.y < b.y;
        if (a.x != b.x) return a.x < b.x;
        return a.rank < b.rank;
    });
    return found;
}

// What is prepared from a dictionary, kept for the next calls with it: the
// last few dictionaries (by revision) and similarities.
template <typename Prepared>
class PreparedCache {
public:
    template <typename Make>
    std::shared_ptr<const Prepared> Get(const TextDictionary& dict, double similarity, Make make)
    {
        {
            std::lock_guard<std::mutex> hold(lock_);
            for (const Entry& e : entries_)
                if (e.revision == dict.Revision() && e.similarity == similarity) return e.prepared;
        }
        std::shared_ptr<const Prepared> made = make();
        std::lock_guard<std::mutex> hold(lock_);
        if (entries_.size() >= kKept) entries_.erase(entries_.begin());
        entries_.push_back({dict.Revision(), similarity, made});
        return made;
    }

private:
    static constexpr size_t kKept = 8;
    struct Entry {
        unsigned long long revision;
        double similarity;
        std::shared_ptr<const Prepared> prepared;
    };
    std::mutex lock_;
    std::vector<Entry> entries_;
};

std::shared_ptr<const GlyphSet> WholeDictionary(const TextDictionary& dict, double similarity)
{
    static PreparedCache<GlyphSet> cache;
    return cache.Get(dict, similarity, [&] {
        std::vector<const Glyph*> glyphs;
        for (const Glyph& g : dict.Glyphs()) glyphs.push_back(&g);
        return std::make_shared<const GlyphSet>(glyphs, similarity);
    });
}

using CharacterGlyphs = std::unordered_map<std::wstring, std::vector<const Glyph*>>;

std::shared_ptr<const CharacterGlyphs> GlyphsByCharacter(const TextDictionary& dict)
{
    static PreparedCache<CharacterGlyphs> cache;
    return cache.Get(dict, 0.0, [&] {
        auto byCharacter = std::make_shared<CharacterGlyphs>();
        for (const Glyph& g : dict.Glyphs()) (*byCharacter)[g.text].push_back(&g);
        return std::shared_ptr<const CharacterGlyphs>(byCharacter);
    });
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

namespace {

// The glyphs of the set recognised in the ink of the area r (its top-left
// at r.left, r.top of the searched image), arranged in lines.
std::vector<std::vector<GlyphHit>> LinesInInk(const InkImage& ink, const PixelRect& r, const GlyphSet& set,
                                              WorkBudget& budget)
{
    std::vector<std::vector<GlyphHit>> lines;
    std::vector<Candidate> kept = PickGlyphs(MatchGlyphs(ink, set, budget), ink.Width(), ink.Height(), budget);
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

std::vector<std::vector<GlyphHit>> RecogniseLinesOf(const PixelImage& image, const PixelRect& area,
                                                    const std::vector<ColourRange>& ranges, const GlyphSet& set,
                                                    WorkBudget& budget)
{
    PixelRect r = ClipRect(area.left, area.top, area.right, area.bottom, image.width, image.height);
    if (r.Empty()) return {};
    InkImage ink(image, r, ranges, budget, set.anyDifferences);
    if (budget.Spent()) return {};
    return LinesInInk(ink, r, set, budget);
}

}  // namespace

std::vector<std::vector<GlyphHit>> RecogniseLines(const PixelImage& image, const PixelRect& area,
                                                  const std::vector<ColourRange>& ranges,
                                                  const std::vector<const Glyph*>& glyphs, double similarity,
                                                  WorkBudget& budget)
{
    if (!SimilarityIsValid(similarity) || glyphs.empty()) return {};
    return RecogniseLinesOf(image, area, ranges, GlyphSet(glyphs, similarity), budget);
}

std::wstring OcrText(const PixelImage& image, const PixelRect& area, const std::wstring& colours,
                     const TextDictionary& dict, double similarity, WorkBudget& budget)
{
    std::vector<ColourRange> ranges;
    if (!ParseColourRanges(colours, &ranges) || dict.Empty()) return L"";
    if (!SimilarityIsValid(similarity)) return L"";
    std::wstring text;
    for (const auto& line : RecogniseLinesOf(image, area, ranges, *WholeDictionary(dict, similarity), budget))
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

// One of the wanted texts: its place in the list, its characters and the
// glyphs that may spell them (only those take part, so others cannot crowd
// the text out).
struct WantedText {
    int index;
    std::vector<std::wstring> chars;
    GlyphSet glyphs;
};

// The first place in the line where the text's characters stand as
// neighbours: the top-left of its first character.
bool TextInLine(const std::vector<GlyphHit>& line, const std::vector<std::wstring>& chars, WorkBudget& budget,
                int* x, int* y)
{
    if (line.size() < chars.size()) return false;
    if (!budget.Charge((long long)(line.size() - chars.size() + 1) * chars.size() * kUnitsPerStep)) return false;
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
            *x = line[s].x;
            *y = top;
            return true;
        }
    }
    return false;
}

}  // namespace

bool FindText(const PixelImage& image, const PixelRect& area, const std::wstring& texts,
              const std::wstring& colours, const TextDictionary& dict, double similarity, WorkBudget& budget,
              int* index, int* x, int* y)
{
    std::vector<ColourRange> ranges;
    if (!ParseColourRanges(colours, &ranges) || dict.Empty() || !SimilarityIsValid(similarity)) return false;
    if (!budget.Charge((long long)dict.Glyphs().size() * kUnitsPerStep)) return false;
    const std::shared_ptr<const CharacterGlyphs> prepared = GlyphsByCharacter(dict);
    const CharacterGlyphs& byCharacter = *prepared;
    const std::vector<std::wstring> listed = SplitTrimmed(texts, L'|');
    std::vector<WantedText> wanted;
    bool anyDifferences = false;
    for (size_t i = 0; i < listed.size(); ++i) {
        std::vector<std::wstring> chars = CharactersOf(listed[i]);
        if (chars.empty()) continue;
        if (!budget.Charge((long long)chars.size() * kUnitsPerStep)) return false;
        std::vector<const Glyph*> glyphs;
        std::set<std::wstring> taken;
        bool allKnown = true;
        for (const std::wstring& ch : chars) {
            auto known = byCharacter.find(ch);
            allKnown = allKnown && known != byCharacter.end();
            if (!allKnown) break;
            if (taken.insert(ch).second) glyphs.insert(glyphs.end(), known->second.begin(), known->second.end());
        }
        if (!allKnown) continue;  // no glyph spells it: it cannot be on the screen
        wanted.push_back({(int)i, std::move(chars), GlyphSet(glyphs, similarity)});
        anyDifferences = anyDifferences || wanted.back().glyphs.anyDifferences;
    }
    const PixelRect r = ClipRect(area.left, area.top, area.right, area.bottom, image.width, image.height);
    if (wanted.empty() || r.Empty()) return false;
    // One ink image serves every text of the list: only the glyphs differ.
    const InkImage ink(image, r, ranges, budget, anyDifferences);
    if (budget.Spent()) return false;
    for (const WantedText& text : wanted) {
        const auto lines = LinesInInk(ink, r, text.glyphs, budget);
        if (budget.Spent()) return false;
        for (const auto& line : lines) {
            if (TextInLine(line, text.chars, budget, x, y)) {
                *index = text.index;
                return true;
            }
            if (budget.Spent()) return false;
        }
    }
    return false;
}
