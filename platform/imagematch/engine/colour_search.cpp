#include "colour_search.h"

#include <cmath>

#include "colour_boxes.h"
#include "colour_text.h"

namespace {

// A colour box tested against four pixels at once; a range tested against one
// pixel at a time (beyond kMaxBoxes ranges).
constexpr long long kUnitsPerBoxTest = 1;
constexpr long long kUnitsPerRangeTest = 2;

uint32_t Widen(uint32_t deviation, int extra)
{
    int c[3] = {RedOf(deviation) + extra, GreenOf(deviation) + extra, BlueOf(deviation) + extra};
    for (int& v : c) v = v > 255 ? 255 : v;
    return Rgb(c[0], c[1], c[2]);
}

}  // namespace

bool FindColour(const PixelImage& image, const PixelRect& area, const std::wstring& colours, double similarity,
                int direction, PicturePoint* found, WorkBudget& budget)
{
    std::vector<ColourRange> ranges;
    if (!SimilarityIsValid(similarity) || !ParseColourRanges(colours, &ranges)) return false;
    const int extra = (int)std::lround((1.0 - similarity) * 255.0);
    for (ColourRange& r : ranges) r.deviation = Widen(r.deviation, extra);
    PixelRect r = ClipRect(area.left, area.top, area.right, area.bottom, image.width, image.height);
    if (r.Empty()) return false;
    const bool bottomUp = direction == 1 || direction == 3;
    const bool rightToLeft = direction == 2 || direction == 3;
    const ColourBoxes boxes(ranges);
    const bool useBoxes = boxes.Usable();
    const int w = r.Width();
    const long long rowCost = useBoxes ? (long long)(w / 4 + 1) * (long long)boxes.Count() * kUnitsPerBoxTest
                                       : (long long)w * (long long)ranges.size() * kUnitsPerRangeTest;
    std::vector<int> hits;
    for (int i = 0; i < r.Height(); ++i) {
        if (!budget.Charge(rowCost)) return false;
        int y = bottomUp ? r.bottom - i : r.top + i;
        const uint32_t* row = image.Row(y) + r.left;
        hits.clear();
        int x = 0;
        bool done = false;
        for (; useBoxes && x + 4 <= w && !done; x += 4) {
            int m = boxes.Match4(row + x);
            while (m) {
                hits.push_back(x + __builtin_ctz(m));
                m &= m - 1;
            }
            done = !hits.empty() && !rightToLeft;  // the row's first match is enough
        }
        for (; x < w && !done; ++x)
            if (MatchesAnyRange(row[x], ranges)) hits.push_back(x);
        if (hits.empty()) continue;
        found->x = r.left + (rightToLeft ? hits.back() : hits.front());
        found->y = y;
        return true;
    }
    return false;
}
