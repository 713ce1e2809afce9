// A skinned window of the guide client run on a UI thread of its own, as the
// main bar runs it, so that the test's thread can drive it with the learner's
// real mouse and keys (and answer the modal boxes it opens) while it works.
// Everything that touches the window's objects runs on its thread (OnUi).
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "control.h"
#include "paint_manager.h"
#include "standin_client.h"
#include "window_impl_base.h"

class UiThread {
public:
    UiThread() {
        ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        thread_ = CreateThread(nullptr, 0, Run, this, 0, &threadId_);
        WaitForSingleObject(ready_, INFINITE);
    }
    ~UiThread() {
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        WaitForSingleObject(thread_, 30000);
        CloseHandle(thread_);
        CloseHandle(ready_);
    }
    UiThread(const UiThread&) = delete;
    UiThread& operator=(const UiThread&) = delete;

    // Runs the work on the UI thread and waits for it.
    void OnUi(const std::function<void()>& work) {
        SendMessageA(runner_, WM_APP, 0, reinterpret_cast<LPARAM>(&work));
    }
    // Hands the work to the UI thread without waiting for it, as another
    // thread of the program posts work there.
    void Post(std::function<void()> work) {
        PostMessageA(runner_, WM_APP + 1, 0, reinterpret_cast<LPARAM>(new std::function<void()>(std::move(work))));
    }
    template <class T>
    T Get(const std::function<T()>& read) {
        T value{};
        OnUi([&] { value = read(); });
        return value;
    }

private:
    static LRESULT CALLBACK RunnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_APP) {
            (*reinterpret_cast<const std::function<void()>*>(lParam))();
            return 0;
        }
        if (message == WM_APP + 1) {
            std::unique_ptr<std::function<void()>> work(reinterpret_cast<std::function<void()>*>(lParam));
            (*work)();
            return 0;
        }
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    static DWORD WINAPI Run(LPVOID param) {
        UiThread* self = static_cast<UiThread*>(param);
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = RunnerProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "LumoraTestUiRunner";
        RegisterClassA(&windowClass);
        self->runner_ = CreateWindowExA(0, windowClass.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        nullptr, nullptr);
        SetEvent(self->ready_);
        // The framework's loop: its windows' filters see the keys first.
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
            if (KiteLib::CPaintManagerUI::TranslateMessage(&msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        DestroyWindow(self->runner_);
        return 0;
    }

    HANDLE ready_ = nullptr;
    HANDLE thread_ = nullptr;
    DWORD threadId_ = 0;
    HWND runner_ = nullptr;
};

// The learner clicks (button 1, 2 for the middle one) or double-clicks the
// middle of a rectangle of the window's client area.
inline bool ClickClient(HWND window, const RECT& rc, const char* clicks = "click 1") {
    POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ClientToScreen(window, &pt);
    return LearnerInput("mousemove " + std::to_string(pt.x) + " " + std::to_string(pt.y) + " " + clicks);
}
