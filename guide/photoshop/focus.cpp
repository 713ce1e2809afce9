#include "focus.h"

#include "bring_photoshop.h"
#include "guide_stop.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "ui_thread.h"

namespace {

const DWORD kForegroundPollMs = 50;
const DWORD kBringAgainMs = 1000;

HWND WindowAtCursor()
{
    POINT pt;
    if (!GetCursorPos(&pt)) return nullptr;
    return WindowFromPoint(pt);
}

// Photoshop's process has the foreground window and that window's thread a
// focus window: keys go there.
bool PhotoshopTakesKeys()
{
    HWND photoshop = FindWindowA("Photoshop", nullptr);
    HWND front = GetForegroundWindow();
    if (!photoshop || !front) return false;
    DWORD photoshopPid = 0, frontPid = 0;
    GetWindowThreadProcessId(photoshop, &photoshopPid);
    const DWORD frontThread = GetWindowThreadProcessId(front, &frontPid);
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return frontPid == photoshopPid && GetGUIThreadInfo(frontThread, &info) && info.hwndFocus;
}

void FrontAndFocus(HWND wnd)
{
    if (!wnd) return;
    SetForegroundWindow(wnd);
    SetFocus(wnd);
}

}  // namespace

void HandFocusToPhotoshopPanel()
{
    HWND wnd = FindShownWindow("StandardMultiplugin_WindowClass");
    if (!wnd) wnd = FindShownWindow("PSFloatC");
    if (!wnd) wnd = WindowAtCursor();
    FrontAndFocus(wnd);
}

void FocusPhotoshopPanel()
{
    HandFocusToPhotoshopPanel();
    StepPause(200);
}

void FocusPhotoshopWindow()
{
    HWND wnd = FindShownWindow("PSFloatC");
    if (!wnd) wnd = FindShownWindow("Photoshop");
    if (!wnd) wnd = WindowAtCursor();
    FrontAndFocus(wnd);
}

bool BringPhotoshopToFrontForKeys(DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    DWORD brought = start;
    BringPhotoshopToFront();
    while (!PhotoshopTakesKeys()) {
        const DWORD now = GetTickCount();
        if (!FindWindowA("Photoshop", nullptr) || now - start >= timeoutMs) return false;
        if (SleepUnlessStopped(kForegroundPollMs)) return false;
        if (now - brought >= kBringAgainMs) {
            BringPhotoshopToFront();
            brought = now;
        }
    }
    return true;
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
