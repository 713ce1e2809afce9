/*
 * Looks up the guide's overlays and other shown windows by class and title on each call, compares
 * titles as narrow strings, and places an overlay on top of the rest. WindowIs checks the class
 * first and leaves the title to TitleIs, so a window of another class never has its title read.
 */
#include "overlay_windows.h"

#include <string.h>

std::atomic<HWND> g_hShortcutKeyWnd(nullptr);

HWND FindStepBubble() { return FindWindowA("LineTipWnd", nullptr); }
HWND FindHistoryHint() { return FindWindowA("LishiWnd", "LishiWnd"); }
HWND FindComparisonWindow() { return FindWindowA("#32770", "ShadowWnd"); }
HWND FindReferencePicture() { return FindWindowA("#32770", "参考"); }
HWND FindSharedStylePicture() { return FindWindowA("#32770", "3"); }
HWND FindAdjustPicture() { return FindWindowA("#32770", "调整图层"); }
HWND FindLightingPicture() { return FindWindowA("#32770", "光照效果"); }
HWND FindGuideMainWindow() { return FindWindowA("MainWnd", "Lumora"); }

HWND FindShownWindow(const char* cls, const char* title)
{
    HWND wnd = nullptr;
    // Passing the last hit back in resumes the search behind it, so a hidden match does not mask a
    // shown one.
    while ((wnd = FindWindowExA(nullptr, wnd, cls, title)) != nullptr)
        if (IsWindowVisible(wnd)) return wnd;
    return nullptr;
}

bool WindowIs(HWND wnd, const char* cls, const char* title)
{
    char name[64] = "";
    if (!wnd || !GetClassNameA(wnd, name, sizeof(name)) || lstrcmpA(name, cls) != 0) return false;
    return !title || TitleIs(wnd, title);
}

bool TitleIs(HWND wnd, const char* title)
{
    char text[128] = "";
    if (wnd) GetWindowTextA(wnd, text, sizeof(text));
    return wnd && lstrcmpA(text, title) == 0;
}

bool TitleStartsWith(HWND wnd, const char* prefix)
{
    char text[128] = "";
    if (wnd) GetWindowTextA(wnd, text, sizeof(text));
    return wnd && strncmp(text, prefix, strlen(prefix)) == 0;
}

void PlaceOverlay(HWND wnd, int x, int y)
{
    if (!wnd) return;
    // SWP_NOSIZE makes the two zeros, width and height, ignored; SWP_ASYNCWINDOWPOS keeps the call
    // from blocking on an owner thread that is busy.
    SetWindowPos(wnd, HWND_TOPMOST, x, y, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_ASYNCWINDOWPOS);
}
