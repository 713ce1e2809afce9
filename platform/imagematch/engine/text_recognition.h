// Text recognition on a pixel buffer: the pixels within the colour
// description are ink; dictionary glyphs are matched against the ink; the
// glyphs found are arranged in lines, top to bottom, each left to right.
#pragma once

#include <string>
#include <vector>

#include "colour_text.h"
#include "pixel_image.h"
#include "text_dict.h"
#include "work_budget.h"

// One bit per pixel, stored by column so a glyph column is one shift.
class InkImage {
public:
    InkImage() = default;
    // Stops where the budget runs out; the rows not reached stay blank.
    // `withCounts` builds the table InkIn reads (only matches that allow
    // differences need it).
    InkImage(const PixelImage& image, const PixelRect& area, const std::vector<ColourRange>& ranges,
             WorkBudget& budget, bool withCounts = true);
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool At(int x, int y) const { return (cols_[(size_t)x * words_ + (y >> 6)] >> (y & 63)) & 1; }
    // Bits y .. y + h - 1 of column x (h <= 64), bit 0 = row y.
    uint64_t Column(int x, int y, int h) const;
    // Rows y - 1 .. y + h of column x (h <= 62), bit 0 = row y - 1; rows
    // outside the image are blank.
    uint64_t FramedColumn(int x, int y, int h) const;
    // Ink bits in the window with top-left (x, y), w x h (withCounts only).
    int InkIn(int x, int y, int w, int h) const;
    // The first ink row of column x at or below row y; Height() when none.
    int NextInkRow(int x, int y) const;
    // The first blank row of column x at or below row y; Height() when none.
    int NextBlankRow(int x, int y) const;

private:
    // The first row of column x at or below row y that is ink (or blank).
    int NextRowOf(int x, int y, bool ink) const;

    int width_ = 0, height_ = 0, words_ = 0;
    std::vector<uint64_t> cols_;
    std::vector<int> integral_;  // (width + 1) x (height + 1)
};

struct GlyphHit {
    int x, y;  // top-left, in the coordinates of the searched image
    const Glyph* glyph;
    int misses;
};

// The glyphs recognised in `area`, arranged in lines (outer: top to bottom).
// Nothing when the budget runs out (budget.Spent() tells).
std::vector<std::vector<GlyphHit>> RecogniseLines(const PixelImage& image, const PixelRect& area,
                                                  const std::vector<ColourRange>& ranges,
                                                  const std::vector<const Glyph*>& glyphs, double similarity,
                                                  WorkBudget& budget);

// The text read in `area`; "" when nothing is recognised, the input is bad or
// the budget runs out.
std::wstring OcrText(const PixelImage& image, const PixelRect& area, const std::wstring& colours,
                     const TextDictionary& dict, double similarity, WorkBudget& budget);

// Finds the first of the texts (joined by "|") that appears in `area`; its
// index and the top-left of its first character. False when none does
// before the budget runs out.
bool FindText(const PixelImage& image, const PixelRect& area, const std::wstring& texts,
              const std::wstring& colours, const TextDictionary& dict, double similarity, WorkBudget& budget,
              int* index, int* x, int* y);
