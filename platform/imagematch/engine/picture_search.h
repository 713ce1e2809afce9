// Template search on a pixel buffer: the core of FindPic and FindPicEx.
//
// A template matches at a position when at least `similarity` of its pixels
// lie, channel by channel, within `tolerance` of the screen pixels under them.
// Positions are tried in the order of `direction`:
//   0 rows top to bottom, each left to right (any unknown value means 0)
//   1 rows bottom to top, each left to right
//   2 rows top to bottom, each right to left
//   3 rows bottom to top, each right to left
// The whole template must lie inside `area` (corners inclusive).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "pixel_image.h"
#include "work_budget.h"

// A template with what the search derives from it once (check order, anchor,
// dominant colours). Build it once per loaded picture and reuse it.
class PictureTemplate {
public:
    explicit PictureTemplate(PixelImage image);
    const PixelImage& Image() const { return image_; }
    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    int PixelCount() const { return image_.width * image_.height; }

    struct Probe {
        int dx, dy;
        uint32_t colour;
    };
    // Every pixel once, the most telling first: the anchor (a pixel of the
    // template's rarest colour), then the pixels not of the dominant colour,
    // spread over the template, then the rest.
    const std::vector<Probe>& Probes() const { return probes_; }
    // A box of colours (per channel lo..hi) holding `members` template pixels.
    // The search counts screen pixels that could match a member to rule
    // positions out. Candidates, best first: the most frequent colour (a box
    // of one colour), the second most frequent, and the box spanning the
    // middle 80 % of every channel.
    struct ColourBox {
        uint32_t lo, hi;
        int members;
    };
    const std::vector<ColourBox>& Boxes() const { return boxes_; }

private:
    PixelImage image_;
    std::vector<Probe> probes_;
    std::vector<ColourBox> boxes_;
};

struct PictureQuery {
    PixelRect area;
    uint32_t tolerance = 0;
    double similarity = 1.0;
    int direction = 0;
};

struct PicturePoint {
    int x, y;
};

// Valid similarities are in (0, 1]; anything else (NaN too) finds nothing.
bool SimilarityIsValid(double similarity);
// Template pixels allowed to fall outside the tolerance.
int MismatchBudget(int pixelCount, double similarity);

// The first match in direction order; false when there is none or the
// budget ran out first (budget.Spent() tells which).
bool FindPicture(const PixelImage& screen, const PictureTemplate& tpl, const PictureQuery& query,
                 PicturePoint* found, WorkBudget& budget);
// Every match in direction order, at most `limit`, as far as the budget reached.
std::vector<PicturePoint> FindPictureAll(const PixelImage& screen, const PictureTemplate& tpl,
                                         const PictureQuery& query, size_t limit, WorkBudget& budget);

// The same with a budget of their own.
inline bool FindPicture(const PixelImage& screen, const PictureTemplate& tpl, const PictureQuery& query,
                        PicturePoint* found)
{
    WorkBudget budget;
    return FindPicture(screen, tpl, query, found, budget);
}
inline std::vector<PicturePoint> FindPictureAll(const PixelImage& screen, const PictureTemplate& tpl,
                                                const PictureQuery& query, size_t limit)
{
    WorkBudget budget;
    return FindPictureAll(screen, tpl, query, limit, budget);
}
