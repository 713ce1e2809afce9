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

}  // namespace

OverlayPlace FitInWorkArea(int width, int height, const OverlayPlace& asked, const RECT& work)
{
    const bool hasTip = asked.direction >= 1 && asked.direction <= 4;
    // The placers put a tip beside its target, often inside a dialog whose
    // buttons lie on the other side of the tip: moved or flipped sideways,
    // the window would cover them (and take a demonstration's click), so a
    // window with a tip keeps its horizontal place.
    const Span x = hasTip ? Span{asked.x, TipAtLeft(asked.direction)}
                          : FitSpan({asked.x, true}, width, false, work.left, work.right);
    const Span y = FitSpan({asked.y, TipAtTop(asked.direction)}, height, hasTip, work.top, work.bottom);
    OverlayPlace place;
    place.x = x.start;
    place.y = y.start;
    place.direction = hasTip ? DirectionOf(x.tipAtStart, y.tipAtStart) : asked.direction;
    return place;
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
