/*
 * Gives windows a rectangular region and re-raises a topmost overlay after an activation.
 */
#include "bubble/shared_window_ops.h"

void SetWindowRectRegion(HWND window, int width, int height)
{
    HRGN region = CreateRectRgn(0, 0, width, height);
    // The system takes ownership only on success, so a refused region is deleted here.
    if (region && !SetWindowRgn(window, region, TRUE)) DeleteObject(region);
}

namespace {

VOID CALLBACK RaiseOnScreen(HWND, UINT, ULONG_PTR overlay, LRESULT)
{
    const HWND wnd = reinterpret_cast<HWND>(overlay);
    // The overlay may have been destroyed or hidden before this callback runs.
    if (!IsWindow(wnd) || !IsWindowVisible(wnd)) return;
    const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    // Leaving the topmost band and re-entering it forces a real order change.
    SetWindowPos(wnd, HWND_NOTOPMOST, 0, 0, 0, 0, flags);
    SetWindowPos(wnd, HWND_TOPMOST, 0, 0, 0, 0, flags);
}

}  // namespace

void RaiseOnScreenOnceActivated(HWND overlay, HWND activated)
{
    const ULONG_PTR data = reinterpret_cast<ULONG_PTR>(overlay);
    if (!activated || !SendMessageCallbackA(activated, WM_NULL, 0, 0, RaiseOnScreen, data))
        RaiseOnScreen(nullptr, WM_NULL, data, 0);
}
