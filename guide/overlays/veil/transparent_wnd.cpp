#include "veil/transparent_wnd.h"

#include "overlay_owner.h"
#include "overlay_requests.h"

void KiteTransparentWnd::ShowAt(HWND parent, int x, int y, int width, int height)
{
    // Asked from the runner's thread: the window is born and changed on the UI thread.
    RunOverlayWork(GetHWND(), OverlayAfter::Shown, [=] {
        if (!::IsWindow(GetHWND()))
            Create(OverlayOwnerOr(parent), "KiteTransparentWnd", WS_POPUP | WS_CAPTION, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
        if (!::IsWindow(GetHWND())) return;
        ::SetWindowPos(GetHWND(), HWND_TOPMOST, x, y, 0, 0, SWP_NOACTIVATE);
        SetTopmostSize(x, y, width, height);
        ShowWindow(true, false);
    });
}

BOOL KiteTransparentWnd::SetTopmostSize(int /*x*/, int /*y*/, int width, int height)
{
    return ::SetWindowPos(GetHWND(), HWND_TOPMOST, 0, 0, width, height, SWP_NOMOVE | SWP_NOACTIVATE);
}

// The whole window is client area: no caption drag, no sizing edges.
LRESULT KiteTransparentWnd::OnNcHitTest(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = TRUE;
    return HTCLIENT;
}
