// The step panel from the product's skin folder on the virtual screen: the
// picture box's fitting rules as a table; the panel filled and placed from a
// worker thread while the UI thread pumps; folding and unfolding by the
// learner's clicks with the place remembered; the learner's first press
// revealing the Done buttons with the explanation in the tip bubble; Done
// raising the runner's flags; the hover preview in the reference picture.
// Screenshots of the panel and of the panel with its tip bubble.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "control.h"
#include "full_path.h"
#include "globals.h"
#include "message_pump.h"
#include "mouse_hook.h"
#include "overlay_pictures.h"
#include "paint_manager.h"
#include "prerequisite.h"
#include "reference_picture/reference_picture_access.h"
#include "screen_capture.h"
#include "standin_client.h"
#include "step_panel/picture_box.h"
#include "step_panel/step_panel.h"
#include "tip_bubble/tip_wnd.h"
#include "ui_thread.h"

using namespace KiteLib;

namespace {

TEST(StepPanelPictureBox, SmallPicturesKeepTheirSizeOthersAreFittedAndCentred)
{
    const struct {
        int w, h;
        PictureBoxFit want;
    } cases[] = {
        {309, 185, {309, 185, {0, 0, 0, 0}}},        // both sides below the box: natural size
        {100, 50, {100, 50, {105, 68, 105, 68}}},
        {310, 100, {310, 100, {0, 43, 0, 43}}},      // one side at the box: the fitting path
        {620, 186, {310, 93, {0, 46, 0, 46}}},       // wider than the box
        {186, 372, {93, 186, {108, 0, 108, 0}}},     // taller than the box
        {620, 372, {310, 186, {0, 0, 0, 0}}},        // the box's proportions
    };
    for (const auto& c : cases) {
        const PictureBoxFit got = FitPictureInBox(c.w, c.h);
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
        EXPECT_EQ(c.want.width, got.width) << what;
        EXPECT_EQ(c.want.height, got.height) << what;
        EXPECT_TRUE(EqualRect(&c.want.padding, &got.padding)) << what << " padding " << got.padding.left << ","
                                                               << got.padding.top << "," << got.padding.right
                                                               << "," << got.padding.bottom;
    }
}

// The reference-picture window as the panel sees it: what it was asked.
class RecordedReference : public ReferencePictureWindow {
public:
    void ShowPicture(const CString& picture, int mode) override
    {
        std::lock_guard<std::mutex> hold(lock_);
        shown_.push_back(std::string(picture.GetString()) + "|" + std::to_string(mode));
        visible_ = true;
    }
    void Hide() override { visible_ = false; }
    bool Visible() const { return visible_; }
    std::vector<std::string> Shown()
    {
        std::lock_guard<std::mutex> hold(lock_);
        return shown_;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> hold(lock_);
        shown_.clear();
    }

private:
    std::mutex lock_;
    std::vector<std::string> shown_;
    std::atomic<bool> visible_{false};
};

class StepPanel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CPaintManagerUI::SetInstance(GetModuleHandleA(nullptr));
        CPaintManagerUI::SetResourcePath(FullPath("Skin\\Player\\").c_str());
        AttachUiThread();
        SetReferencePictureWindow(&s_reference);
        // Step 3's result picture (wider than the box) and step 4's (smaller).
        CreateDirectoryA("step_panel", nullptr);
        WritePicture("step_panel\\截图\\vesk\\描边_result.jpg", 620, 186, [](int x, int) {
            return x < 310 ? 0xFFC83232u : 0xFF3264C8u;
        });
        WriteFlatPicture("step_panel\\截图\\vesk\\2.移动_result.jpg", 200, 120, 0x30A050);
        FILE* f = fopen("step_panel\\course.ini", "wb");
        ASSERT_TRUE(f);
        fputs("[vesk]\nveskNUM=4\nvesk3=DRAW_MOVE,1,LB,0,0,0,0,描边\nvesk4=DRAW_MOVE,1,LB,0,0,0,0,2.移动\n"
              "vesk5=DRAW_MOVE,1,LB,0,0,0,0,\n",
              f);
        fclose(f);
    }
    static void TearDownTestSuite()
    {
        SetReferencePictureWindow(nullptr);
        DetachUiThread();
    }
    void SetUp() override
    {
        g_DataDir.Set(FullPath("step_panel").c_str());
        g_CourseIniPath.Set(FullPath("step_panel\\course.ini").c_str());
        g_CourseIniSection.Set("vesk");
        g_CurrentStep = 2;
        g_bRadio = 0;
        g_KeepDoneButton = 0;
        g_StepPanelShown = g_StepConfirmed = g_go_next_step = g_b_make_i_to_add = 0;
        g_DoneButtonsShown = 0;
        g_TipConfirmed = 0;
        g_ShortcutTipShown = 0;
        g_LightingPicturesShown = 0;
        DeleteFileA(".//WindowPos.ini");
        DeleteFileA(".//TipWindowShow.ini");
        s_reference.Clear();
        SetCursorPos(2, GetSystemMetrics(SM_CYSCREEN) - 2);  // away from every window
    }
    void TearDown() override
    {
        for (HWND w : {Hwnd(CXGWnd::Existing()), Hwnd(CTipWnd::Existing())})
            if (w && IsWindow(w)) ShowWindow(w, SW_HIDE);
        PumpFrameworkFor(50);
    }
    template <class W>
    static HWND Hwnd(W* w)
    {
        return w ? w->GetHWND() : nullptr;
    }

    static CXGWnd& Panel() { return *CXGWnd::Instance(); }
    static HWND PanelWindow() { return Panel().GetHWND(); }
    static CControlUI* Control(const char* name) { return Panel().m_Manager.FindControl(name); }
    static bool Visible(const char* name)
    {
        CControlUI* c = Control(name);
        return c && c->IsVisible();
    }
    static RECT WindowRect(HWND w)
    {
        RECT r{};
        GetWindowRect(w, &r);
        return r;
    }
    static POINT CentreOf(const char* name)
    {
        RECT pos = Control(name)->GetPos();
        POINT p = {(pos.left + pos.right) / 2, (pos.top + pos.bottom) / 2};
        ClientToScreen(PanelWindow(), &p);
        return p;
    }
    static bool Click(POINT p)
    {
        return LearnerInput("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " click 1");
    }
    // A press held as long as a person holds it, on the free part of the bottom row.
    static bool PressOnBottomRow()
    {
        const RECT r = WindowRect(PanelWindow());
        return LearnerInput("mousemove " + std::to_string(r.left + 150) + " " + std::to_string(r.bottom - 12) +
                            " mousedown 1 sleep 0.3 mouseup 1");
    }
    // UpdateStepPanel as the lesson runner calls it, from its own thread.
    static void UpdateFromRunner()
    {
        RunOnWorkerWhilePumping([] { Panel().UpdateStepPanel(nullptr, "imgs/bird.jpg", "老师参考图", "愤怒的小鸟"); },
                                20000, FrameworkKeyFilter<KiteLib::CPaintManagerUI>());
        PumpFrameworkPending();  // the fill it asked of this, the UI thread, may still be queued
    }
    static bool PanelShown()
    {
        return PumpFrameworkUntil([] { return PanelWindow() && IsWindowVisible(PanelWindow()); });
    }

    static RecordedReference s_reference;
};

RecordedReference StepPanel::s_reference;

TEST_F(StepPanel, FilledFromTheRunnersThreadOnTheUiThreadAtItsPlace)
{
    UpdateFromRunner();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(PanelWindow(), nullptr)) << "born on the UI thread";
    EXPECT_EQ(1, g_StepPanelShown.load());
    const int defaultX = GetSystemMetrics(SM_CXFULLSCREEN) - 480;
    RECT r = WindowRect(PanelWindow());
    EXPECT_EQ(defaultX, r.left);
    EXPECT_EQ(90, r.top);
    EXPECT_EQ(330, r.right - r.left);
    EXPECT_EQ(244, r.bottom - r.top);
    EXPECT_STREQ("老师参考图", Control("title")->GetText().GetData());
    // Expanded, Done buttons and step labels hidden.
    EXPECT_TRUE(Visible("panel_bottom") && Visible("btn_shouqi"));
    EXPECT_FALSE(Visible("panel_top") || Visible("btn_zhankai"));
    EXPECT_FALSE(Visible("top_btn_wancheng") || Visible("bottom_btn_wancheng"));
    EXPECT_FALSE(Visible("top_label_title") || Visible("bottom_label_title") || Visible("top_btn_yaoshi"));
    // The step's wide result picture, fitted into the box.
    CControlUI* box = Control("btn_pic");
    EXPECT_NE(std::string::npos, std::string(box->GetBkImage()).find("描边_result.jpg"));
    EXPECT_EQ(310, box->GetFixedWidth());
    EXPECT_EQ(93, box->GetFixedHeight());
    EXPECT_EQ(46, box->GetPadding().top);
    PumpFrameworkUntil([] { return false; }, 300);  // painted
    SaveScreenshot("step_panel", WindowRect(PanelWindow()));
    // The picture's red left half and blue right half, in the box below the title strip.
    ScreenArea shot(WindowRect(PanelWindow()));
    int red = 0, blue = 0;
    for (int y = r.top + 24 + 46 + 10; y < r.top + 24 + 46 + 80; ++y)
        for (int x = r.left + 20; x < r.right - 20; ++x) {
            const DWORD c = shot.At(x, y);
            const int R = (c >> 16) & 0xFF, B = c & 0xFF;
            if (R > 150 && B < 100) ++red;
            if (B > 150 && R < 100) ++blue;
        }
    EXPECT_GT(red, 1000);
    EXPECT_GT(blue, 1000);

    // The next step: the saved place, the kept bottom Done button, the smaller picture at its size.
    WritePrivateProfileStringA("window", "1", "120,140", ".//WindowPos.ini");
    g_CurrentStep = 3;
    g_KeepDoneButton = 1;
    UpdateFromRunner();
    r = WindowRect(PanelWindow());
    EXPECT_EQ(120, r.left);
    EXPECT_EQ(140, r.top);
    EXPECT_TRUE(Visible("bottom_btn_wancheng"));
    EXPECT_FALSE(Visible("top_btn_wancheng"));
    EXPECT_EQ(200, box->GetFixedWidth());
    EXPECT_EQ(120, box->GetFixedHeight());
    EXPECT_EQ(55, box->GetPadding().left);

    // A step without a result picture: an empty box, not the last one.
    g_CurrentStep = 4;
    UpdateFromRunner();
    EXPECT_STREQ("", box->GetBkImage());

    // A teacher demonstration fills the panel but keeps it hidden.
    g_StepPanelShown = 0;
    g_bRadio = 1;
    UpdateFromRunner();
    EXPECT_TRUE(PumpFrameworkUntil([] { return !IsWindowVisible(PanelWindow()); }));
    EXPECT_EQ(0, g_StepPanelShown.load());
}

TEST_F(StepPanel, FoldsAndUnfoldsByTheLearnersClicksAtItsRememberedPlace)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    g_DoneButtonsShown = 1;  // no reveal on these presses
    UpdateFromRunner();
    ASSERT_TRUE(PanelShown());
    ASSERT_TRUE(Click(CentreOf("btn_shouqi")));
    ASSERT_TRUE(PumpFrameworkUntil([] { return WindowRect(PanelWindow()).bottom - WindowRect(PanelWindow()).top == 24; }));
    EXPECT_TRUE(Visible("panel_top") && Visible("btn_zhankai"));
    EXPECT_FALSE(Visible("panel_bottom") || Visible("btn_shouqi"));
    // The pointer moved over the panel: its place was written.
    char saved[64] = "";
    GetPrivateProfileStringA("window", "1", "", saved, sizeof saved, ".//WindowPos.ini");
    const RECT r = WindowRect(PanelWindow());
    EXPECT_EQ(std::to_string(r.left) + "," + std::to_string(r.top), saved);
    EXPECT_EQ(330, r.right - r.left);

    ASSERT_TRUE(Click(CentreOf("btn_zhankai")));
    ASSERT_TRUE(PumpFrameworkUntil([] { return WindowRect(PanelWindow()).bottom - WindowRect(PanelWindow()).top == 244; }));
    EXPECT_TRUE(Visible("panel_bottom") && Visible("btn_shouqi"));
    EXPECT_EQ(r.left, WindowRect(PanelWindow()).left);
}

TEST_F(StepPanel, FirstPressRevealsDoneWithTheExplanationAndDoneReleasesTheRunner)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    // Away from the screen's right edge, so the screenshot holds the whole bubble.
    WritePrivateProfileStringA("window", "1", "300,200", ".//WindowPos.ini");
    UpdateFromRunner();
    ASSERT_TRUE(PanelShown());
    // The learner starts to work: a press anywhere (here on the panel itself).
    ASSERT_TRUE(PressOnBottomRow());
    ASSERT_TRUE(PumpFrameworkUntil([] { return Visible("bottom_btn_wancheng"); }));
    EXPECT_EQ(1, g_DoneButtonsShown.load());
    // Unconfirmed: the explanation beside the panel.
    ASSERT_TRUE(CTipWnd::Existing());
    const HWND tip = CTipWnd::Existing()->GetHWND();
    ASSERT_TRUE(PumpFrameworkUntil([&] { return IsWindow(tip) && IsWindowVisible(tip); }));
    RECT t = WindowRect(tip);
    const RECT p = WindowRect(PanelWindow());
    EXPECT_EQ(p.right - 170, t.left);
    EXPECT_EQ(p.bottom - 140, t.top);
    EXPECT_EQ(330, t.right - t.left);
    EXPECT_EQ(114, t.bottom - t.top);
    EXPECT_STREQ(kDoneExplanation,
                 CTipWnd::Existing()->m_Manager.FindControl("MessageText")->GetText().GetData());
    PumpFrameworkUntil([] { return false; }, 600);
    RECT both;
    UnionRect(&both, &p, &t);
    SaveScreenshot("step_panel_with_tip", both);

    ASSERT_TRUE(Click(CentreOf("bottom_btn_wancheng")));
    ASSERT_TRUE(PumpFrameworkUntil([] { return !IsWindowVisible(PanelWindow()); }));
    EXPECT_TRUE(PumpFrameworkUntil([&] { return !IsWindowVisible(tip); })) << "Done hides the explanation too";
    EXPECT_EQ(0, g_StepPanelShown.load());
    EXPECT_EQ(1, g_StepConfirmed.load());
    EXPECT_EQ(1, g_go_next_step.load());
    EXPECT_EQ(1, g_b_make_i_to_add.load());
}

// A quick click while the panel's thread is busy (Photoshop slow to take
// the foreground, say) is over before the panel's timer comes round again:
// the mouse hook, which sees every press, still has the panel reveal Done.
TEST_F(StepPanel, QuickPressWhileThePanelIsBusyRevealsDone)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    ASSERT_TRUE(InstallMouseHook());
    UpdateFromRunner();
    ASSERT_TRUE(PanelShown());
    const RECT r = WindowRect(PanelWindow());
    ASSERT_TRUE(LearnerInput("mousemove " + std::to_string(r.left + 150) + " " + std::to_string(r.bottom - 12) +
                             " click 1"));
    // This thread serves neither the hook nor the timer until the click is over.
    while (!LastLearnerInputEnded()) Sleep(50);
    const bool revealed = PumpFrameworkUntil([] { return Visible("bottom_btn_wancheng"); });
    EXPECT_TRUE(RemoveMouseHook());
    EXPECT_TRUE(revealed);
    EXPECT_EQ(1, g_DoneButtonsShown.load());
}

TEST_F(StepPanel, ConfirmedExplanationIsNotShownAgain)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    WritePrivateProfileStringA("window", "1", "1", ".//TipWindowShow.ini");
    UpdateFromRunner();
    ASSERT_TRUE(PanelShown());
    ASSERT_TRUE(PressOnBottomRow());
    ASSERT_TRUE(PumpFrameworkUntil([] { return Visible("bottom_btn_wancheng"); }));
    PumpFrameworkFor(200);
    const HWND tip = Hwnd(CTipWnd::Existing());
    EXPECT_FALSE(tip && IsWindowVisible(tip));
}

TEST_F(StepPanel, RestingOnThePictureOpensTheReferencePictureAndLeavingClosesIt)
{
    UpdateFromRunner();
    ASSERT_TRUE(PanelShown());
    g_DoneButtonsShown = 1;
    const RECT r = WindowRect(PanelWindow());
    SetCursorPos((r.left + r.right) / 2, r.top + 100);
    ASSERT_TRUE(PumpFrameworkUntil([] { return s_reference.Visible(); }));
    const std::vector<std::string> shown = s_reference.Shown();
    ASSERT_EQ(1u, shown.size()) << "opened once while the cursor rests";
    EXPECT_NE(std::string::npos, shown[0].find("描边_result.jpg|1")) << shown[0];
    SetCursorPos(2, GetSystemMetrics(SM_CYSCREEN) - 2);
    EXPECT_TRUE(PumpFrameworkUntil([] { return !s_reference.Visible(); }));

    // While the lighting picture uses the window the panel leaves it alone.
    g_LightingPicturesShown = 1;
    s_reference.Clear();
    SetCursorPos((r.left + r.right) / 2, r.top + 100);
    PumpFrameworkFor(300);
    EXPECT_TRUE(s_reference.Shown().empty());
}

}  // namespace
