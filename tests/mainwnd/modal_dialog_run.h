// A skinned modal dialog run on a thread of its own, as its callers run it,
// found on the screen, read back and driven by the learner's real mouse and
// keys from the test's thread (the dialog's thread only waits in its loop).
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "control.h"
#include "paint_manager.h"
#include "resource_manager.h"
#include "standin_client.h"
#include "window_impl_base.h"

class ModalDialogRun {
public:
    // Points the framework at the product's skin folder (Skin\Player) beside the tests.
    static bool UseProductSkin() {
        KiteLib::CPaintManagerUI::SetResourcePath(".\\Skin\\Player\\");
        return KiteLib::CResourceManager::GetInstance()->LoadResource("res.xml") != FALSE;
    }

    // Starts show() on a thread and waits until a shown window of the class is up.
    bool Start(const char* windowClass, std::function<UINT()> show) {
        show_ = std::move(show);
        thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
        if (!thread_) return false;
        // Shown and painted: the controls have their places once the first paint laid them out.
        if (!PumpUntil([&] {
                return (window_ = FindWindowA(windowClass, nullptr)) && IsWindowVisible(window_) &&
                       !GetUpdateRect(window_, nullptr, FALSE);
            }, 20000))
            return false;
        dialog_ = dynamic_cast<KiteLib::WindowImplBase*>(
            reinterpret_cast<KiteLib::CWindowWnd*>(GetWindowLongPtrA(window_, GWLP_USERDATA)));
        return dialog_ != nullptr;
    }
    ~ModalDialogRun() {
        if (!thread_) return;
        if (IsWindow(window_)) PostMessageA(window_, WM_CLOSE, 0, 0);
        WaitForSingleObject(thread_, 20000);
        CloseHandle(thread_);
    }

    HWND Window() const { return window_; }
    KiteLib::CControlUI* Control(const char* name) { return dialog_->m_Manager.FindControl(name); }
    std::string Text(const char* name) {
        KiteLib::CControlUI* control = Control(name);
        return control ? control->GetText().GetData() : "(missing)";
    }
    bool Visible(const char* name) {
        KiteLib::CControlUI* control = Control(name);
        return control && control->IsVisible();
    }
    // The learner clicks the middle of the control.
    bool Click(const char* name) {
        RECT rc = Control(name)->GetPos();
        POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        ClientToScreen(window_, &pt);
        return LearnerInput("mousemove " + std::to_string(pt.x) + " " + std::to_string(pt.y) + " click 1");
    }
    // The learner brings the dialog to the front and presses a key (xdotool's name) in it.
    bool Key(const char* key) {
        SetForegroundWindow(window_);
        return PumpUntil([&] { return GetForegroundWindow() == window_; }, 5000) &&
               LearnerKeysTo(window_, std::string("key ") + key);
    }
    // Waits until the modal run has ended; its result.
    bool Ended(UINT* result, DWORD ms = 20000) {
        if (!PumpUntil([&] { return WaitForSingleObject(thread_, 0) == WAIT_OBJECT_0; }, ms)) return false;
        *result = result_;
        return true;
    }

private:
    static DWORD WINAPI Run(LPVOID param) {
        ModalDialogRun* run = static_cast<ModalDialogRun*>(param);
        run->result_ = run->show_();
        return 0;
    }

    std::function<UINT()> show_;
    HANDLE thread_ = nullptr;
    HWND window_ = nullptr;
    KiteLib::WindowImplBase* dialog_ = nullptr;
    UINT result_ = 99;
};
