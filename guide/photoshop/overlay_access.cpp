/*
 * Finds the guide's overlays and the editor's dialogs by walking top-level windows with class and
 * title, and reads what is known of a window: class, title, client rectangle. The title tests
 * share SystemTitle, which takes the text the system stores, so both sides are compared as wide
 * strings; WindowTitleOf asks the window itself. Handles are looked up anew at each call, while
 * the two atomics hold what other code stores there.
 */
#include "overlay_access.h"

#include <string>

#include "text/code_page.h"

std::atomic<HWND> g_hTipWnd2(nullptr);
std::atomic<HWND> g_hShortcutKeyWnd(nullptr);

namespace {

bool SystemTitle(HWND wnd, std::wstring& title)
{
    // Room for 127 characters: a longer title arrives cut, which a prefix test survives but an
    // equality test does not.
    wchar_t text[128] = L"";
    if (!wnd || InternalGetWindowText(wnd, text, ARRAYSIZE(text)) < 0) return false;
    title = text;
    return true;
}

}  // namespace

HWND FindStepBubble() { return FindWindowA("LineTipWnd", nullptr); }
HWND FindMenuFrame() { return FindWindowA("#32770", "矩形选框"); }
HWND FindRectangleFrame() { return FindWindowA("#32770", "矩形选框_other"); }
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
    while ((wnd = FindWindowExA(nullptr, wnd, cls, title)) != nullptr)
        if (IsWindowVisible(wnd)) return wnd;
    return nullptr;
}

HWND FindEditorDialog(const char* title)
{
    HWND wnd = FindShownWindow("PSFloatC", title);
    if (wnd) return wnd;
    // wnd is null again here, so this second walk starts from the topmost window.
    while ((wnd = FindWindowExA(nullptr, wnd, "#32770", title)) != nullptr) {
        DWORD pid = 0;
        GetWindowThreadProcessId(wnd, &pid);
        if (pid != GetCurrentProcessId() && IsWindowVisible(wnd)) return wnd;
    }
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
    std::wstring text;
    return SystemTitle(wnd, text) && text == AnsiToWide(title);
}

bool ClientRectOnScreen(HWND wnd, RECT& rect)
{
    if (!wnd || !GetClientRect(wnd, &rect)) return false;
    // Maps the rectangle as two points: a 200 x 100 client area at (300, 400) goes from {0, 0,
    // 200, 100} to {300, 400, 500, 500}.
    MapWindowPoints(wnd, nullptr, (POINT*)&rect, 2);
    return true;
}

bool TitleStartsWith(HWND wnd, const char* prefix)
{
    std::wstring text, start = AnsiToWide(prefix);
    // A title shorter than the prefix compares unequal, so it needs no length check.
    return SystemTitle(wnd, text) && text.compare(0, start.size(), start) == 0;
}

CString WindowClassOf(HWND wnd)
{
    char text[256] = "";
    if (wnd) GetClassNameA(wnd, text, sizeof text);
    return text;
}

CString WindowTitleOf(HWND wnd)
{
    char text[256] = "";
    if (wnd) GetWindowTextA(wnd, text, sizeof text);
    return text;
}
