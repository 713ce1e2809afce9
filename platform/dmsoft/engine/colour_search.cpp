/*
 * Finds the first pixel of a rectangle that matches one of the given colour ranges. The similarity
 * is turned into extra deviation on every range, then the clipped rectangle is scanned row by row
 * from the corner that direction picks, and the first hit ends the scan. found is written only on
 * a hit.
 */
#include "colour_search.h"

#include <cmath>

#include "colour_spec.h"

namespace {

uint32_t Widen(uint32_t deviation, int extra)
{
    int c[3] = {RedOf(deviation) + extra, GreenOf(deviation) + extra, BlueOf(deviation) + extra};
    // Two 8-bit channels differ by 255 at most, so a wider deviation would add nothing.
    for (int& v : c) v = v > 255 ? 255 : v;
    return Rgb(c[0], c[1], c[2]);
}

}  // namespace

bool FindColour(const PixelImage& image, const PixelRect& area, const std::wstring& colours, double similarity,
                int direction, PicturePoint* found)
{
    std::vector<ColourRange> ranges;
    if (!SimilarityIsValid(similarity) || !ParseColourRanges(colours, &ranges)) return false;
    // Similarity 1.0 adds nothing; 0.8 adds 0.2 * 255 = 51 to each channel's deviation.
    const int extra = (int)std::lround((1.0 - similarity) * 255.0);
    for (ColourRange& r : ranges) r.deviation = Widen(r.deviation, extra);
    PixelRect r = ClipRect(area.left, area.top, area.right, area.bottom, image.width, image.height);
    if (r.Empty()) return false;
    // 1 starts at the bottom left, 2 at the top right, 3 at the bottom right; other values start
    // at the top left.
    const bool bottomUp = direction == 1 || direction == 3;
    const bool rightToLeft = direction == 2 || direction == 3;
    for (int i = 0; i < r.Height(); ++i) {
        // The scan can start on r.bottom itself, so the rectangle's edges are inclusive.
        int y = bottomUp ? r.bottom - i : r.top + i;
        const uint32_t* row = image.Row(y);
        for (int j = 0; j < r.Width(); ++j) {
            int x = rightToLeft ? r.right - j : r.left + j;
            if (MatchesAnyRange(row[x], ranges)) {
                found->x = x;
                found->y = y;
                return true;
            }
        }
    }
    return false;
}
