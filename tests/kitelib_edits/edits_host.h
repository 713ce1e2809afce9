// The window of the editor tests: one real popup for the whole program, made
// the foreground window once so that the learner's keys reach it (activating
// a window costs a wait at its end under Wine, so it is not made per test).
// Each test builds its own tree into it and clicks and types like a learner.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "control_tree.h"
#include "learner_pointer.h"
#include "paint_manager.h"
#include "prerequisite.h"
#include "screen_capture.h"
#include "skin_fixture.h"
#include "wait_desktop.h"

class EditsTest : public ::testing::Test {
protected:
    static const int kLeft = 100;
    static const int kTop = 100;
    static const int kWidth = 480;
    static const int kHeight = 400;
    // Generous upper bound of every wait: the machine may be loaded.
    static const DWORD kWait = 20000;

    // The window lives until the program ends.
    static void SetUpTestSuite()
    {
        static HostWindow host;
        if (host_ != nullptr) return;
        WaitForDesktop();
        host_ = &host;
        host_->Open(kLeft, kTop, kWidth, kHeight);
        ::ShowWindow(host_->GetHWND(), SW_SHOW);
        ::SetForegroundWindow(host_->GetHWND());
        PumpFrameworkUntil([] { return ::GetForegroundWindow() == host_->GetHWND(); }, kWait);
    }
    void SetUp() override
    {
        REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
        ::SetForegroundWindow(host_->GetHWND());
        Forget();
    }
    void TearDown() override { MoveLearnerPointer(5, 1000); }

    KiteLib::CControlUI* Build(const char* xml)
    {
        KiteLib::CControlUI* root = BuildInto(*host_, xml);
        // The first layout focuses the first tab stop; the tests start with none.
        host_->pm.SetFocus(nullptr);
        PumpFrameworkUntil([] { return ::GetFocus() == host_->GetHWND(); }, kWait);
        Settle();
        Forget();
        return root;
    }
    template <class T>
    T* Named(const char* name, const char* iface)
    {
        KiteLib::CControlUI* control = host_->pm.FindControl(name);
        return control != nullptr ? static_cast<T*>(control->GetInterface(iface)) : nullptr;
    }
    // The learner clicks the middle of a control, or a point of the client area.
    bool ClickOn(KiteLib::CControlUI* control)
    {
        LayOutNow(*host_);  // places known now, also after the tree changed
        const RECT rc = control->GetPos();
        return ClickAt((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
    bool ClickAt(int x, int y) { return MoveLearnerPointer(kLeft + x, kTop + y) && LearnerClick(); }
    // Keys ("ctrl+c", "Return") and text typed by the learner; the caller
    // waits for what they do. xdotool runs apart from the test and lets go of
    // its last key a moment after pressing it, while the test may already see
    // the key's effect and send the next: pressing a key that is still held
    // is no new press and is lost. So, like a learner, the next keys go only
    // once the keys before are up.
    bool Key(const std::string& keys) { return KeysReleased() && LearnerKeys("key --delay 60 " + keys); }
    bool Type(const std::string& text)
    {
        return KeysReleased() && LearnerKeys("type --delay 60 \"" + text + "\"");
    }
    // The keys of the keyboard, Backspace up to the punctuation keys. The codes
    // above are not on it: Wine lends them to the keys xdotool maps for a
    // moment to type Chinese characters, and may leave them held when the
    // release comes after the map was reverted.
    bool KeysReleased()
    {
        return PumpFrameworkUntil(
            [] {
                for (int vk = VK_BACK; vk <= VK_OEM_7; vk++)
                    if ((::GetAsyncKeyState(vk) & 0x8000) != 0) return false;
                return true;
            },
            kWait);
    }
    bool Until(const std::function<bool()>& done) { return PumpFrameworkUntil(done, kWait); }
    // Lets messages already on their way arrive (no assertion rests on it).
    void Settle() { PumpFrameworkUntil([] { return false; }, 300); }

    int Notes(const std::string& note) const { return host_->CountNotes(note); }
    void Forget()
    {
        host_->notes.clear();
        host_->noteParams.clear();
    }
    std::string AllNotes() const
    {
        std::string all;
        for (const std::string& n : host_->notes) all += n + " ";
        return all;
    }
    void Screenshot(const std::string& name)
    {
        LayOutNow(*host_);
        SaveScreenshot(name + "_" + kRevision, RECT({kLeft, kTop, kLeft + kWidth, kTop + kHeight}));
    }
    // The system clipboard's text (CF_TEXT), or puts text on it.
    std::string ClipboardText()
    {
        std::string text;
        if (!::OpenClipboard(host_->GetHWND())) return text;
        HANDLE data = ::GetClipboardData(CF_TEXT);
        if (data != nullptr) {
            const char* p = static_cast<const char*>(::GlobalLock(data));
            if (p != nullptr) text = p;
            ::GlobalUnlock(data);
        }
        ::CloseClipboard();
        return text;
    }
    bool PutOnClipboard(const std::string& text)
    {
        if (!::OpenClipboard(host_->GetHWND())) return false;
        ::EmptyClipboard();
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        memcpy(::GlobalLock(block), text.c_str(), text.size() + 1);
        ::GlobalUnlock(block);
        const bool put = ::SetClipboardData(CF_TEXT, block) != nullptr;
        ::CloseClipboard();
        return put;
    }

    static HostWindow* host_;
};
