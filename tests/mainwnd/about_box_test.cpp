// The about box from the product's skin folder, run modally on a thread of its
// own as the main bar's menu runs it, read back and closed by the learner's
// real click and key. A screenshot of the box is kept.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "control.h"
#include "dialogs/about_wnd.h"
#include "paint_manager.h"
#include "prerequisite.h"
#include "resource_manager.h"
#include "screen_capture.h"
#include "standin_client.h"

using namespace KiteLib;

namespace {

DWORD WINAPI AboutBoxThread(LPVOID result) {
    *static_cast<UINT*>(result) = ShowAboutBox(nullptr);
    return 0;
}

class AboutBoxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        CPaintManagerUI::SetResourcePath(".\\skin\\");
        skinNamed_ = CResourceManager::GetInstance()->LoadResource("res.xml") != FALSE;
    }
    void SetUp() override {
        REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
        ASSERT_TRUE(skinNamed_) << "skin\\res.xml cannot be read";
        thread_ = CreateThread(nullptr, 0, AboutBoxThread, &result_, 0, nullptr);
        ASSERT_NE(thread_, nullptr);
        ASSERT_TRUE(PumpUntil([this] { return (window_ = FindWindowA("AboutWnd", nullptr)) && IsWindowVisible(window_); },
                              20000));
        about_ = dynamic_cast<WindowImplBase*>(reinterpret_cast<CWindowWnd*>(GetWindowLongPtrA(window_, GWLP_USERDATA)));
        ASSERT_NE(about_, nullptr);
    }
    void TearDown() override {
        if (!thread_) return;
        if (IsWindow(window_)) PostMessageA(window_, WM_CLOSE, 0, 0);
        WaitForSingleObject(thread_, 20000);
        CloseHandle(thread_);
    }

    // The control's text as the box shows it (the box's thread only waits).
    std::string Text(const char* name) {
        CControlUI* control = about_->m_Manager.FindControl(name);
        return control ? control->GetText().GetData() : "(missing)";
    }
    // The centre of the control on the screen.
    POINT Centre(const char* name) {
        RECT rc = about_->m_Manager.FindControl(name)->GetPos();
        POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        ClientToScreen(window_, &pt);
        return pt;
    }
    bool Ended() { return WaitForSingleObject(thread_, 0) == WAIT_OBJECT_0; }

    static bool skinNamed_;
    HANDLE thread_ = nullptr;
    UINT result_ = 99;
    HWND window_ = nullptr;
    WindowImplBase* about_ = nullptr;
};

bool AboutBoxTest::skinNamed_ = false;

}  // namespace

TEST_F(AboutBoxTest, ShowsTheVersionAndDateCentredAndClosesByItsButton) {
    EXPECT_EQ(Text("version_lb"), "软件版本号：1.1.1.9|");
    EXPECT_EQ(Text("buildtime_lb"), "更新时间：2018-01-25");
    EXPECT_EQ(Text("version_function"), "目前仅适用于PS CS6");
    RECT rc;
    GetWindowRect(window_, &rc);
    EXPECT_EQ(rc.right - rc.left, 514);
    EXPECT_EQ(rc.bottom - rc.top, 236);
    EXPECT_NEAR((rc.left + rc.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 2);
    EXPECT_TRUE(GetWindowLongA(window_, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    PumpFor(300);
    SaveScreenshot("about_box", rc);

    POINT close = Centre("closebtn");
    ASSERT_TRUE(LearnerInput("mousemove " + std::to_string(close.x) + " " + std::to_string(close.y) + " click 1"));
    ASSERT_TRUE(PumpUntil([this] { return Ended(); }, 20000));
    EXPECT_EQ(result_, 2u);
    EXPECT_FALSE(IsWindow(window_));
}

TEST_F(AboutBoxTest, EscapeClosesItLikeItsButton) {
    SetForegroundWindow(window_);
    ASSERT_TRUE(PumpUntil([this] { return GetForegroundWindow() == window_; }, 5000));
    ASSERT_TRUE(LearnerInput("key Escape"));
    ASSERT_TRUE(PumpUntil([this] { return Ended(); }, 20000));
    EXPECT_EQ(result_, 2u);
}
