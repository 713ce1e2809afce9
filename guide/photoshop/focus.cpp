#include "focus.h"

#include "overlay_requests.h"
#include "ui_thread.h"

namespace {

HWND WindowAtCursor()
{
    POINT pt;
    if (!GetCursorPos(&pt)) return nullptr;
    return WindowFromPoint(pt);
}

// The first shown top-level window of the class: hidden panels and closed
// filter windows linger as windows, and keys sent to them would be lost.
HWND FindShownWindow(const char* cls)
{
    HWND wnd = nullptr;
    while ((wnd = FindWindowExA(nullptr, wnd, cls, nullptr)) != nullptr)
        if (IsWindowVisible(wnd)) return wnd;
    return nullptr;
}

void FrontAndFocus(HWND wnd)
{
    if (!wnd) return;
    SetForegroundWindow(wnd);
    SetFocus(wnd);
}

}  // namespace

void FocusPhotoshopPanel()
{
    HWND wnd = FindShownWindow("StandardMultiplugin_WindowClass");
    if (!wnd) wnd = FindShownWindow("PSFloatC");
    if (!wnd) wnd = WindowAtCursor();
    FrontAndFocus(wnd);
    Sleep(200);
}

void FocusPhotoshopWindow()
{
    HWND wnd = FindShownWindow("PSFloatC");
    if (!wnd) wnd = FindShownWindow("Photoshop");
    if (!wnd) wnd = WindowAtCursor();
    FrontAndFocus(wnd);
}

void FocusWindowAtCursor()
{
    HWND wnd = WindowAtCursor();
    if (wnd) SetFocus(wnd);
}

void HideWnd(HWND wnd)
{
    if (!wnd || !IsWindow(wnd)) return;
    if (IsUiThread())
        ShowWindow(wnd, SW_HIDE);
    else
        HideOverlay(wnd);
}
