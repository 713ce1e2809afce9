// Windows of the guide's own classes and titles, made by a test to stand in
// for the overlays and teacher pictures, which record the messages they get.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

// Every window made here records into this list: (window, message), in order.
inline std::vector<std::pair<HWND, UINT>> g_WindowMessages;

inline LRESULT CALLBACK RecordingWindowProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg >= WM_USER || msg == WM_CLOSE || msg == WM_PAINT) g_WindowMessages.push_back({wnd, msg});
    if (msg == WM_CLOSE) return 0;  // kept, as the tests look at it afterwards
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(wnd, &ps);
        EndPaint(wnd, &ps);
        return 0;
    }
    return DefWindowProcA(wnd, msg, wp, lp);
}

// A top-most window of the class and title, 120 x 60 at (x, y), shown without
// activation (or hidden). "#32770" makes a dialog-class window. It records
// its messages unless given a procedure of its own.
inline HWND MakeGuideWindow(const char* cls, const char* title, int x, int y, bool shown = true, int w = 120,
                            int h = 60, WNDPROC proc = RecordingWindowProc)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = cls;
    // Never a class of our own named "#32770": it would take the place of the
    // system's dialog class for every dialog this program makes afterwards.
    bool dialog = lstrcmpA(cls, "#32770") == 0;
    if (!dialog) RegisterClassA(&wc);
    HWND wnd = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, cls, title, WS_POPUP, x, y, w, h,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (wnd && dialog) SetWindowLongPtrA(wnd, GWLP_WNDPROC, (LONG_PTR)proc);
    if (shown) ShowWindow(wnd, SW_SHOWNOACTIVATE);
    return wnd;
}

// The custom messages (WM_USER and up) a window received, in order.
inline std::vector<UINT> CustomMessagesTo(HWND wnd)
{
    std::vector<UINT> list;
    for (const auto& m : g_WindowMessages)
        if (m.first == wnd && m.second >= WM_USER) list.push_back(m.second);
    return list;
}

// How often a window received the message.
inline int TimesReceived(HWND wnd, UINT msg)
{
    int n = 0;
    for (const auto& m : g_WindowMessages) n += m.first == wnd && m.second == msg;
    return n;
}

inline POINT TopLeft(HWND wnd)
{
    RECT r = {};
    GetWindowRect(wnd, &r);
    return {r.left, r.top};
}
