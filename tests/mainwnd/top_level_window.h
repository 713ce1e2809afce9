// A plain top-level window of a given class and title on the test's thread,
// standing for a window the code under test looks for (Photoshop's, the main
// bar, an editor) and, where it posts to it, telling what it received.
#pragma once

#include <windows.h>

#include <vector>

class TopLevelWindow {
public:
    TopLevelWindow(const char* className, const char* title) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = Record;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = className;
        RegisterClassA(&windowClass);
        window_ = CreateWindowExA(0, className, title, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~TopLevelWindow() { DestroyWindow(window_); }
    TopLevelWindow(const TopLevelWindow&) = delete;
    TopLevelWindow& operator=(const TopLevelWindow&) = delete;

    HWND Handle() const { return window_; }
    // Shown just below `above` without taking the activation, as the editor's
    // window stands below the guide's.
    void ShowBelow(HWND above) {
        SetWindowPos(window_, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    // Whether the window has been the active window since it was made.
    bool WasActivated() const { return activated_; }
    // Whether the message reached the window (removes what it finds): still
    // queued, or already dispatched by a pump of the test's thread.
    bool Received(UINT message, WPARAM* wParam = nullptr, LPARAM* lParam = nullptr) {
        MSG msg;
        if (PeekMessageA(&msg, window_, message, message, PM_REMOVE)) {
            received_.push_back(msg);
        }
        for (size_t i = 0; i < received_.size(); ++i) {
            if (received_[i].message != message) continue;
            if (wParam) *wParam = received_[i].wParam;
            if (lParam) *lParam = received_[i].lParam;
            received_.erase(received_.begin() + i);
            return true;
        }
        return false;
    }

private:
    static LRESULT CALLBACK Record(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<TopLevelWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        if (self && message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) self->activated_ = true;
        if (self && message >= WM_USER) {
            MSG msg = {hwnd, message, wParam, lParam};
            self->received_.push_back(msg);
        }
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }

    HWND window_;
    bool activated_ = false;
    std::vector<MSG> received_;
};
