// A plain top-level window of a given class and title on the test's thread,
// standing for a window the code under test looks for (Photoshop's, the main
// bar, an editor) and, where it posts to it, telling what it received.
#pragma once

#include <windows.h>

class TopLevelWindow {
public:
    TopLevelWindow(const char* className, const char* title) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = className;
        RegisterClassA(&windowClass);
        window_ = CreateWindowExA(0, className, title, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    }
    ~TopLevelWindow() { DestroyWindow(window_); }
    TopLevelWindow(const TopLevelWindow&) = delete;
    TopLevelWindow& operator=(const TopLevelWindow&) = delete;

    HWND Handle() const { return window_; }
    // Whether the message was posted to the window (removes what it finds).
    bool Received(UINT message, WPARAM* wParam = nullptr, LPARAM* lParam = nullptr) {
        MSG msg;
        if (!PeekMessageA(&msg, window_, message, message, PM_REMOVE)) return false;
        if (wParam) *wParam = msg.wParam;
        if (lParam) *lParam = msg.lParam;
        return true;
    }

private:
    HWND window_;
};
