#include "focus.h"

namespace {

HWND WindowAtCursor()
{
    POINT pt;
    if (!GetCursorPos(&pt)) return nullptr;
    return WindowFromPoint(pt);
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
    HWND wnd = FindWindowA("StandardMultiplugin_WindowClass", nullptr);
    if (!wnd) wnd = FindWindowA("PSFloatC", nullptr);
    if (!wnd) wnd = WindowAtCursor();
    FrontAndFocus(wnd);
    Sleep(200);
}

void FocusPhotoshopWindow()
{
    HWND wnd = FindWindowA("PSFloatC", nullptr);
    if (!wnd) wnd = FindWindowA("Photoshop", nullptr);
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
    if (wnd && IsWindow(wnd)) ShowWindow(wnd, SW_HIDE);
}
