/*
 * Each request looks the window up again and hands over its work; the lambda holds the coordinates
 * by value, so it does not depend on the caller's stack.
 */
#include "arrow_requests.h"

#include "arrow/jiantou_wnd.h"
#include "overlay_requests.h"

namespace {

HWND ArrowWindow()
{
    CJiantouWnd* arrow = CJiantouWnd::Instance();
    return arrow ? arrow->GetHWND() : nullptr;
}

}  // namespace

void ShowArrowAt(int x, int y, int direction)
{
    const HWND wnd = ArrowWindow();
    if (!wnd) return;
    RunOverlayWork(wnd, OverlayAfter::Shown,
                   [x, y, direction] { CJiantouWnd::Instance()->ShowAt(nullptr, "箭头", "箭头", x, y, direction); });
}

void HideArrow()
{
    if (const HWND wnd = ArrowWindow()) HideOverlay(wnd);
}
