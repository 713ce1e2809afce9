// An overlay kept whole inside its monitor's work area: flipped to the side
// of its tip that fits, else moved inside; left alone where it lies whole.
#include <gtest/gtest.h>

#include "work_area_fit.h"

namespace {

const RECT kScreen = {0, 0, 1280, 1024};
const RECT kAboveTaskBar = {0, 0, 1280, 984};
const RECT kLeftMonitor = {-1366, 100, 0, 868};  // a second monitor left of and below the primary's top
const RECT kNarrow = {0, 0, 600, 1024};
const RECT kShort = {0, 0, 1280, 250};

TEST(WorkAreaFit, OverlayFlipsToTheSideOfItsTipThatFitsElseMovesInside)
{
    const struct {
        const char* what;
        RECT work;
        int width, height;
        OverlayPlace asked, want;
    } cases[] = {
        {"whole: left where asked", kScreen, 400, 160, {100, 100, 2}, {100, 100, 2}},
        {"whole against two edges", kScreen, 400, 160, {880, 864, 4}, {880, 864, 4}},
        {"right edge: a tip keeps its place sideways", kScreen, 400, 160, {1000, 300, 2}, {1000, 300, 2}},
        {"right edge: a lower-left tip too", kScreen, 400, 160, {1100, 500, 1}, {1100, 500, 1}},
        {"bottom edge: upper-right tip flips up", kScreen, 400, 190, {500, 900, 3}, {500, 710, 4}},
        {"bottom edge: upper-left tip flips up", kScreen, 400, 160, {200, 950, 2}, {200, 790, 1}},
        {"left edge: an upper-right tip short of its target stays", kScreen, 400, 160, {-200, 300, 3}, {-200, 300, 3}},
        {"left edge and bottom: an upper-right tip only flips up", kScreen, 400, 160, {-100, 900, 3}, {-100, 740, 4}},
        {"top edge: lower-left tip flips down", kScreen, 400, 160, {100, -100, 1}, {100, 60, 2}},
        {"top edge: lower-right tip flips down", kScreen, 400, 140, {700, -50, 4}, {700, 90, 3}},
        {"bottom-right corner: flips up only", kScreen, 400, 160, {1000, 900, 2}, {1000, 740, 1}},
        {"no tip: moved inside at the corner", kScreen, 400, 160, {1100, 950, 0}, {880, 864, 0}},
        {"no tip: moved inside off the top-left", kScreen, 400, 160, {-30, -20, 0}, {0, 0, 0}},
        {"task bar: whole on the screen, not above the bar", kAboveTaskBar, 400, 160, {300, 850, 2}, {300, 690, 1}},
        {"task bar: moved above it", kAboveTaskBar, 400, 160, {300, 900, 0}, {300, 824, 0}},
        {"second monitor: flips up inside its work area", kLeftMonitor, 400, 160, {-200, 800, 2}, {-200, 640, 1}},
        {"second monitor: above its top", kLeftMonitor, 400, 160, {-1000, 50, 1}, {-1000, 210, 2}},
        {"second monitor: no tip, past its left edge and above its top", kLeftMonitor, 400, 160, {-1400, 50, 0},
         {-1366, 100, 0}},
        {"neither side fits: the roomier side, moved inside", kShort, 400, 160, {100, 150, 2}, {100, 0, 1}},
        {"wider than the work area: at its left edge", kNarrow, 700, 160, {50, 100, 0}, {0, 100, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const OverlayPlace got = FitInWorkArea(c.width, c.height, c.asked, c.work);
        EXPECT_EQ(c.want.x, got.x);
        EXPECT_EQ(c.want.y, got.y);
        EXPECT_EQ(c.want.direction, got.direction);
    }
}

// A bubble pointing at a dialog's button beside its corner: the side that
// would lie over the button is never taken, the tip stays on the button.
TEST(WorkAreaFit, TheSidesThatWouldCoverTheTargetAreNotTaken)
{
    const RECT button = {1180, 940, 1255, 963};  // Save, low on the right
    const struct {
        const char* what;
        RECT work;
        OverlayPlace asked, want;
    } cases[] = {
        {"whole, clear of the button: left where asked", kScreen, {800, 700, 1}, {800, 700, 1}},
        {"whole but over the button: the other side of the tip", kScreen, {800, 850, 2}, {400, 850, 3}},
        {"above-left of the button's corner, tip on it: left where asked", kScreen, {780, 780, 4}, {780, 780, 4}},
        {"low in the corner, no side of the tip clear of the button: up and left of the button", kScreen,
         {1255, 963, 2}, {780, 803, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const OverlayPlace got = FitInWorkArea(400, 160, c.asked, c.work, button);
        EXPECT_EQ(c.want.x, got.x);
        EXPECT_EQ(c.want.y, got.y);
        EXPECT_EQ(c.want.direction, got.direction);
        const RECT window = {got.x, got.y, got.x + 400, got.y + 160};
        RECT both;
        EXPECT_FALSE(IntersectRect(&both, &window, &button)) << "over the button";
    }
}

// Where neither side of the tip fits clear of the target, the tip goes to
// the target's other side, as far from it as asked.
TEST(WorkAreaFit, NoSideOfTheTipClearOfTheTargetTurnsToTheTargetsOtherSide)
{
    const struct {
        const char* what;
        RECT target;
        OverlayPlace asked, want;
    } cases[] = {
        {"a point near the left edge, the bubble 450 left of it: above and right of its tip", {300, 400, 301, 401},
         {-150, 400, 3}, {250, 240, 1}},
        {"a point near the top-left corner, the bubble 450 left of it: right of it", {300, 100, 301, 101},
         {-150, 100, 3}, {351, 100, 2}},
        {"a point below the tip: the other side of the tip leaves it clear", {200, 600, 201, 601},
         {-250, 400, 4}, {150, 400, 1}},
        {"beside a dialog at the right edge: left of the dialog", {700, 200, 1250, 700}, {1250, 300, 2},
         {300, 300, 3}},
        {"beside a dialog at the left edge: right of the dialog", {20, 200, 600, 700}, {-390, 300, 3},
         {610, 300, 2}},
        {"beside a dialog low at the right edge: left of it and flipped up", {700, 400, 1250, 1000},
         {1250, 950, 2}, {300, 790, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const OverlayPlace got = FitInWorkArea(400, 160, c.asked, kScreen, c.target);
        EXPECT_EQ(c.want.x, got.x);
        EXPECT_EQ(c.want.y, got.y);
        EXPECT_EQ(c.want.direction, got.direction);
        const RECT window = {got.x, got.y, got.x + 400, got.y + 160};
        RECT both;
        EXPECT_FALSE(IntersectRect(&both, &window, &c.target)) << "over the target";
    }
}

}  // namespace
