// The teacher-explanation bar on the virtual screen: shown and hidden from a
// worker thread while the UI thread pumps, its caption, button pairs and
// place, the request flags its buttons raise under the learner's real clicks,
// its timer bringing it back while it is meant to be up, free practice beside
// a dialog, and Escape.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>

#include "control.h"
#include "globals.h"
#include "message_pump.h"
#include "paint_manager.h"
#include "prerequisite.h"
#include "screen_capture.h"
#include "standin_client.h"
#include "teacher_bar/teacher_bar.h"
#include "ui_thread.h"

using namespace KiteLib;

namespace {

HWND BarWindow() { return FindWindowA("XBWnd", nullptr); }

CRect WindowRectOf(HWND wnd)
{
    CRect r;
    GetWindowRect(wnd, &r);
    return r;
}

// Runs the call on a worker thread, as the lesson runner does, while this
// thread (the UI thread) pumps.
template <class Call>
void FromRunner(Call call)
{
    RunOnWorkerWhilePumping(call, 10000, FrameworkKeyFilter<KiteLib::CPaintManagerUI>());
}

class TeacherBar : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        setvbuf(stdout, nullptr, _IONBF, 0);
        CPaintManagerUI::SetInstance(GetModuleHandleA(nullptr));
        // The product's skin folder beside the tests.
        CPaintManagerUI::SetResourcePath(FullPath("Skin\\Player\\").c_str());
        AttachUiThread();
    }
    void SetUp() override
    {
        g_FinishRequest = g_SkipRequest = g_ReplayRequest = 0;
        g_DemoMayRun = 0;
        g_bRadio = 0;
        g_TeacherBarShown = 0;
        CXBWnd* bar = CXBWnd::Instance();
        bar->m_strTitle = "老师讲解模式";
        bar->m_strDoneOrSkip = "跳过";
        bar->m_strPlayOrPause = "暂停";
        bar->m_nPosX = GetSystemMetrics(SM_CXFULLSCREEN) / 3;
        bar->m_nPosY = GetSystemMetrics(SM_CYFULLSCREEN) * 4 / 5;
        SetCursorPos(5, 5);
    }
    void TearDown() override
    {
        FromRunner([] { HideXBWnd(); });
    }

    static CControlUI* Control(const char* name) { return CXBWnd::Instance()->m_Manager.FindControl(name); }
    static bool Visible(const char* name)
    {
        CControlUI* c = Control(name);
        return c && c->IsVisible();
    }
    // The centre of a control on the screen.
    static POINT CentreOf(const char* name)
    {
        RECT pos = Control(name)->GetPos();
        POINT p = {(pos.left + pos.right) / 2, (pos.top + pos.bottom) / 2};
        ClientToScreen(BarWindow(), &p);
        return p;
    }
};

}  // namespace

TEST_F(TeacherBar, ShownFromTheRunnerWithItsDefaults)
{
    FromRunner([] { ShowTeacherBar(nullptr, "自由练习模式", 1); });
    // The runner asks the UI thread for the bar and does not wait for it.
    ASSERT_TRUE(PumpFrameworkUntil([&] { return BarWindow() != nullptr; }));
    HWND bar = BarWindow();
    EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(bar, nullptr)) << "born on the UI thread";
    ASSERT_TRUE(PumpFrameworkUntil([&] { return IsWindowVisible(bar) != FALSE; }));
    const int x = GetSystemMetrics(SM_CXFULLSCREEN) / 3, y = GetSystemMetrics(SM_CYFULLSCREEN) * 4 / 5;
    EXPECT_EQ(CRect(x, y, x + 218, y + 24), WindowRectOf(bar));
    EXPECT_TRUE(GetWindowLongA(bar, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_STREQ("老师讲解模式", Control("title")->GetText().GetData());
    EXPECT_TRUE(Visible("btn_tiaoguo"));
    EXPECT_FALSE(Visible("btn_wancheng"));
    EXPECT_TRUE(Visible("btn_zanting"));
    EXPECT_FALSE(Control("btn_zanting")->IsEnabled()) << "shown greyed";
    EXPECT_FALSE(Visible("btn_bofang"));
    PumpFrameworkFor(200);
    SaveScreenshot("teacher_bar", CRect(x - 20, y - 20, x + 240, y + 50));

    // Not above 0: centred.
    CXBWnd::Instance()->m_nPosX = 0;
    FromRunner([] { ShowTeacherBar(nullptr, "", 1); });
    CRect screen;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
    const auto offCentre = [&] {
        const CRect centred = WindowRectOf(bar);
        return abs((centred.left + centred.right) / 2 - (screen.left + screen.right) / 2);
    };
    // The runner asks and goes on: the UI thread moves the bar a moment later.
    PumpFrameworkUntil([&] { return offCentre() <= 2; }, 5000);
    EXPECT_LE(offCentre(), 2);
}

TEST_F(TeacherBar, ButtonsRaiseTheRunnersRequests)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    CXBWnd::Instance()->m_strPlayOrPause = "播放";
    FromRunner([] { ShowTeacherBar(nullptr, "", 1); });
    ASSERT_TRUE(PumpFrameworkUntil([&] { return BarWindow() && IsWindowVisible(BarWindow()); }));
    HWND bar = BarWindow();
    ASSERT_TRUE(Visible("btn_bofang"));
    ASSERT_FALSE(Visible("btn_zanting"));

    struct Case {
        const char* button;
        std::atomic<int>* request;
        bool hides;
    } cases[] = {{"btn_chongbo", &g_ReplayRequest, false},
                 {"btn_bofang", nullptr, false},
                 {"btn_tiaoguo", &g_SkipRequest, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        g_DemoMayRun = 0;
        POINT p = CentreOf(c.button);
        LearnerInput("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " click 1");
        EXPECT_TRUE(PumpFrameworkUntil([&] { return g_DemoMayRun == 1; }));
        if (c.request) {
            EXPECT_TRUE(PumpFrameworkUntil([&] { return *c.request == 1; }));
        }
        EXPECT_EQ(c.hides, !PumpFrameworkUntil([&] { return IsWindowVisible(bar) != FALSE; }, c.hides ? 300 : 2000));
        LearnerInput("mousemove 5 5");
        PumpFrameworkFor(200);
    }
    EXPECT_EQ(0, g_FinishRequest);
}

TEST_F(TeacherBar, FreePracticeBesideADialogAndBackWhileMeantToBeUp)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    // A dialog of Photoshop's in front.
    HWND dialog = CreateWindowExA(0, "#32770", "图层样式", WS_POPUP | WS_VISIBLE, 300, 200, 400, 300, nullptr,
                                  nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, dialog);
    SetForegroundWindow(dialog);
    PumpFrameworkUntil([&] { return GetForegroundWindow() == dialog; }, 2000);

    FromRunner([] { ShowHintBesidePanel("完成", "自由操作模式"); });
    ASSERT_TRUE(PumpFrameworkUntil([&] { return BarWindow() && IsWindowVisible(BarWindow()); }));
    HWND bar = BarWindow();
    EXPECT_EQ(1, g_TeacherBarShown);
    EXPECT_EQ(CRect(710, 200, 928, 224), WindowRectOf(bar)) << "right of the dialog, level with its top";
    EXPECT_STREQ("自由操作模式", Control("title")->GetText().GetData());
    EXPECT_TRUE(Visible("btn_wancheng"));
    EXPECT_FALSE(Visible("btn_tiaoguo"));
    SaveScreenshot("teacher_bar_free_practice", CRect(280, 180, 960, 520));

    // Done: the finish request, the bar hides; the timer brings it back once
    // the cursor has left it, as long as it is meant to be up.
    POINT p = CentreOf("btn_wancheng");
    LearnerInput("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " click 1");
    EXPECT_TRUE(PumpFrameworkUntil([&] { return g_FinishRequest == 1; }));
    EXPECT_TRUE(PumpFrameworkUntil([&] { return !IsWindowVisible(bar); }));
    // Another window comes on top of the z-order.
    SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    LearnerInput("mousemove 5 5");
    EXPECT_TRUE(PumpFrameworkUntil([&] { return IsWindowVisible(bar) != FALSE; }, 5000)) << "shown again";

    FromRunner([] { HideXBWnd(); });
    EXPECT_EQ(0, g_TeacherBarShown);
    EXPECT_TRUE(PumpFrameworkUntil([&] { return !IsWindowVisible(bar); })) << "hidden as the runner asks";
    PumpFrameworkFor(400);
    EXPECT_FALSE(IsWindowVisible(bar)) << "stays hidden once no longer meant to be up";
    DestroyWindow(dialog);
}

TEST_F(TeacherBar, EscapeClosesItAndTheNextShowMakesItAgain)
{
    FromRunner([] { ShowTeacherBar(nullptr, "", 1); });
    ASSERT_TRUE(PumpFrameworkUntil([&] { return BarWindow() && IsWindowVisible(BarWindow()); }));
    HWND bar = BarWindow();
    PostMessageA(bar, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(PumpFrameworkUntil([&] { return !IsWindow(bar); }));
    FromRunner([] { ShowTeacherBar(nullptr, "", 1); });
    EXPECT_TRUE(PumpFrameworkUntil([&] { return BarWindow() && IsWindowVisible(BarWindow()); }));
    EXPECT_STREQ("老师讲解模式", Control("title")->GetText().GetData()) << "the members outlive the window";
}
