#include "work_area_fit.h"

namespace {

// One axis of the window: it spans [start, start + length); the tip, if
// any, lies at its start or at its end.
struct Span {
    int start;
    bool tipAtStart;
};

bool Inside(int start, int length, int lo, int hi) { return start >= lo && start + length <= hi; }

int MovedInside(int start, int length, int lo, int hi)
{
    if (start + length > hi) start = hi - length;
    return start < lo ? lo : start;
}

Span FitSpan(Span asked, int length, bool hasTip, int lo, int hi)
{
    if (Inside(asked.start, length, lo, hi)) return asked;
    if (!hasTip) return {MovedInside(asked.start, length, lo, hi), asked.tipAtStart};
    const int tip = asked.tipAtStart ? asked.start : asked.start + length;
    const Span flipped = {asked.tipAtStart ? tip - length : tip, !asked.tipAtStart};
    if (Inside(flipped.start, length, lo, hi)) return flipped;
    // Neither side fits: the side with more room beyond the tip needs the
    // smaller move.
    const int roomAfter = hi - tip, roomBefore = tip - lo;
    const bool keepSide = asked.tipAtStart ? roomAfter >= roomBefore : roomBefore >= roomAfter;
    const Span side = keepSide ? asked : flipped;
    return {MovedInside(side.start, length, lo, hi), side.tipAtStart};
}

bool TipAtLeft(int direction) { return direction == 1 || direction == 2; }
bool TipAtTop(int direction) { return direction == 2 || direction == 3; }

int DirectionOf(bool tipAtLeft, bool tipAtTop)
{
    if (tipAtLeft) return tipAtTop ? 2 : 1;
    return tipAtTop ? 3 : 4;
}

// The span on the other side of its tip.
Span OtherSide(Span asked, int length)
{
    const int tip = asked.tipAtStart ? asked.start : asked.start + length;
    return {asked.tipAtStart ? tip - length : tip, !asked.tipAtStart};
}

// Whether the window would lie over the rectangle it must leave clear (an
// empty one is never covered).
bool Covers(int x, int y, int width, int height, const RECT& keepClear)
{
    if (IsRectEmpty(&keepClear)) return false;
    const RECT window = {x, y, x + width, y + height};
    RECT both;
    return IntersectRect(&both, &window, &keepClear) != FALSE;
}

// The span whose tip lies as far beyond the rectangle's other side as the
// asked tip lies beyond this one, the window turned away from it: a bubble
// right of its target goes left of it, its line pointing back at it.
Span BeyondOtherSide(Span asked, int length, int clearLo, int clearHi)
{
    const int tip = asked.tipAtStart ? asked.start : asked.start + length;
    if (asked.tipAtStart) {
        const int mirrored = clearLo - (tip - clearHi);
        return {mirrored - length, false};
    }
    const int mirrored = clearHi + (clearLo - tip);
    return {mirrored, true};
}

OverlayPlace Placed(const Span& x, const Span& y)
{
    OverlayPlace place;
    place.x = x.start;
    place.y = y.start;
    place.direction = DirectionOf(x.tipAtStart, y.tipAtStart);
    return place;
}

}  // namespace

OverlayPlace FitInWorkArea(int width, int height, const OverlayPlace& asked, const RECT& work, const RECT& keepClear)
{
    const bool hasTip = asked.direction >= 1 && asked.direction <= 4;
    OverlayPlace place;
    place.direction = asked.direction;
    if (!hasTip) {
        place.x = FitSpan({asked.x, true}, width, false, work.left, work.right).start;
        place.y = FitSpan({asked.y, true}, height, false, work.top, work.bottom).start;
        return place;
    }
    const Span ys[2] = {FitSpan({asked.y, TipAtTop(asked.direction)}, height, true, work.top, work.bottom),
                        OtherSide({asked.y, TipAtTop(asked.direction)}, height)};
    const Span xs[2] = {{asked.x, TipAtLeft(asked.direction)}, OtherSide({asked.x, TipAtLeft(asked.direction)}, width)};
    // Without a target the bubble keeps its horizontal place: the point may
    // be a dialog's edge with its buttons on the other side of the tip, and
    // a demonstrated click there would land on the bubble.
    const bool target = !IsRectEmpty(&keepClear);
    const int sides = target ? 2 : 1;
    // The tip stays where it was asked wherever a side fits: the vertical
    // fit first, the other vertical side only where the sideways flip would
    // cover the target.
    for (const Span& y : ys) {
        if (!Inside(y.start, height, work.top, work.bottom)) continue;
        for (int side = 0; side < sides; ++side) {
            const Span& x = xs[side];
            if (!Inside(x.start, width, work.left, work.right)) continue;
            if (Covers(x.start, y.start, width, height, keepClear)) continue;
            return Placed(x, y);
        }
    }
    // No side of the tip fits clear of the target: the tip goes to the
    // target's other side, as far from it, where that fits.
    if (target) {
        const Span beyond = BeyondOtherSide(xs[0], width, keepClear.left, keepClear.right);
        for (const Span& y : ys) {
            if (!Inside(y.start, height, work.top, work.bottom)) continue;
            if (!Inside(beyond.start, width, work.left, work.right)) continue;
            if (Covers(beyond.start, y.start, width, height, keepClear)) continue;
            return Placed(beyond, y);
        }
    }
    // No side keeps the target clear: moved along inside, where
    // that leaves the target and the tip's point uncovered; else the tip
    // keeps its horizontal place (cut rather than over the target, where a
    // demonstrated click would land on the bubble).
    const int tip = xs[0].tipAtStart ? asked.x : asked.x + width;
    const Span along = {MovedInside(xs[0].start, width, work.left, work.right), xs[0].tipAtStart};
    const bool tipCovered = tip > along.start && tip < along.start + width;
    if (target && !tipCovered && !Covers(along.start, ys[0].start, width, height, keepClear)) return Placed(along, ys[0]);
    return Placed(xs[0], ys[0]);
}

RECT WorkAreaOf(const RECT& window)
{
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (GetMonitorInfoA(MonitorFromRect(&window, MONITOR_DEFAULTTONEAREST), &info)) return info.rcWork;
    RECT work = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

void MoveInsideWorkArea(HWND window)
{
    RECT r = {};
    if (!GetWindowRect(window, &r)) return;
    OverlayPlace asked;
    asked.x = r.left;
    asked.y = r.top;
    const OverlayPlace at = FitInWorkArea(r.right - r.left, r.bottom - r.top, asked, WorkAreaOf(r));
    if (at.x != r.left || at.y != r.top)
        SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
