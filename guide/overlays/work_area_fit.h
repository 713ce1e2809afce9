// Keeping an overlay whole inside the work area of its monitor (the screen
// less the task bar): the placers choose a place from the target alone, and
// near an edge of a screen smaller than the one they were made for the
// overlay would be cut off.
//
// An overlay with a tip (the corner its leader line ends at, toward the
// target) keeps the tip where it was asked and, where it is cut, goes to the
// other side of the tip: above it instead of below (or the reverse) and,
// where the caller names the rectangle it must leave clear (the target, or
// the dialog button the line points at), left of it instead of right (or the
// reverse); a side over that rectangle is not taken. Where neither side of
// the tip fits, the tip goes to the rectangle's other side, as far from it
// as asked, the overlay turned away from it (a bubble right of a dialog at
// the screen's right edge goes left of the dialog). Where that does not fit
// either, it moves along inside the area if that leaves the target and the
// tip's point uncovered; else it keeps its horizontal place and takes the
// roomier vertical side, moved inside. Without a rectangle it keeps its
// horizontal place: the target may lie anywhere beyond the tip. An overlay
// without a tip moves inside on both axes. One that lies whole, clear of the
// target, stays exactly where it was asked.
#pragma once

#include <windows.h>

// Tip corners, as the step bubble's directions number them: 0 no tip;
// 1 lower-left, 2 upper-left, 3 upper-right, 4 lower-right.
struct OverlayPlace {
    int x = 0;
    int y = 0;
    int direction = 0;
};

// The place and direction of a width x height window asked at (x, y) with
// the tip of that direction, kept whole inside work where it can be (a
// window larger than work starts at its left or top edge) and off keepClear
// (screen coordinates; empty: only the tip's point).
OverlayPlace FitInWorkArea(int width, int height, const OverlayPlace& asked, const RECT& work,
                           const RECT& keepClear = RECT{});

// The work area of the monitor the window lies on (the nearest one when it
// lies on none).
RECT WorkAreaOf(const RECT& window);

// Moves a placed window that has no tip inside its monitor's work area where
// the area cuts it off; one that lies whole stays.
void MoveInsideWorkArea(HWND window);
