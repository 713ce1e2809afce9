// The low-level mouse hook under real input: the learner's clicks come from
// outside the program (xdotool), our own demonstration input is injected.
#include <gtest/gtest.h>

#include <stdio.h>

#include <string>
#include <vector>

#include "comparison_windows.h"
#include "globals.h"
#include "menu_frame/dia_rect_model.h"
#include "menu_frame/menu_rect_ini.h"
#include "mouse_hook.h"
#include "overlay_resource_ids.h"
#include "scene_fixture.h"
#include "simulated_input.h"
#include "test_windows.h"
#include "ui_thread.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

LRESULT CALLBACK PlainProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcA(wnd, msg, wp, lp); }

// A top-most borderless window of ours standing in for an overlay.
HWND MakeOverlay(const char* cls, int x, int y, int w, int h, const char* title = nullptr)
{
    return MakeGuideWindow(cls, title ? title : cls, x, y, true, w, h, PlainProc);
}

// The test's own hook beside the product's: counts button releases, so a
// test knows when a click has gone through completely.
volatile LONG g_Releases = 0;
HHOOK g_CounterHook = nullptr;
LRESULT CALLBACK CountReleases(int code, WPARAM wp, LPARAM lp)
{
    if (code == HC_ACTION && (wp == WM_LBUTTONUP || wp == WM_RBUTTONUP)) InterlockedIncrement(&g_Releases);
    return CallNextHookEx(g_CounterHook, code, wp, lp);
}

class MouseHook : public PhotoshopScene {
protected:
    static void SetUpTestSuite()
    {
        PhotoshopScene::SetUpTestSuite();
        s_Editor = new EditorStandin;
        s_Started = s_Editor->Start("hook", MainSection());
    }
    static void TearDownTestSuite()
    {
        delete s_Editor;
        s_Editor = nullptr;
        PhotoshopScene::TearDownTestSuite();
    }

    void SetUp() override
    {
        PhotoshopScene::SetUp();
        REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool is not installed");
        ASSERT_TRUE(s_Started);
        g_bRadio = 0;
        g_DemoMayRun = 1;
        g_IgnoreLearnerClicks = g_KeepTipOnClick = g_TipAwaitsNext = 0;
        g_FrameClicked = g_LeftButtonDown = g_StopVoice = 0;
        frame_ = MakeOverlay("#32770", 300, 300, 200, 100, "矩形选框");  // the menu-area frame
        bubble_ = MakeOverlay("LineTipWnd", 800, 100, 200, 80);
        SetForegroundWindow(s_Editor->MainWindow());
        PumpFor(100);
        g_CounterHook = SetWindowsHookExA(WH_MOUSE_LL, CountReleases, GetModuleHandleA(nullptr), 0);
        ASSERT_TRUE(InstallMouseHook());
        s_Editor->ClearLog();
    }
    void TearDown() override
    {
        RemoveMouseHook();
        UnhookWindowsHookEx(g_CounterHook);
        DestroyWindow(frame_);
        DestroyWindow(bubble_);
        g_bRadio = 0;
        PhotoshopScene::TearDown();
    }

    // A learner's click at (x, y); waits until it has gone through, release
    // included, and the condition holds.
    template <class Pred>
    bool ClickUntil(int x, int y, Pred done)
    {
        LONG before = g_Releases;
        LearnerInput("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
        return PumpUntil([&] { return g_Releases > before && done(); }, 3000);
    }
    bool ClickOnEditor(int x, int y, const char* button = "1")
    {
        std::string released = std::string(button[0] == '3' ? "rbuttonup " : "lbuttonup ") + std::to_string(x) +
                               " " + std::to_string(y);
        LearnerInput("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click " + button);
        bool ok = s_Editor->WaitForLog(released, 3000);
        PumpFor(50);
        return ok;
    }
    void ShowFrame()
    {
        ShowWindow(frame_, SW_SHOWNOACTIVATE);
        g_FrameClicked = 0;
    }

    HWND frame_ = nullptr, bubble_ = nullptr;
    static EditorStandin* s_Editor;
    static bool s_Started;
};

EditorStandin* MouseHook::s_Editor = nullptr;
bool MouseHook::s_Started = false;

TEST_F(MouseHook, LearnerClickInsideTheMenuFrameHidesIt)
{
    // The frame's client rectangle is (300, 300)-(500, 400); a left click
    // counts within [l - 8, r + 7) x [t - 8, b + 8).
    struct Case { int x, y; bool hides; } cases[] = {
        {400, 350, true}, {292, 350, true}, {506, 350, true}, {400, 292, true}, {400, 407, true},
        {291, 350, false}, {507, 350, false}, {400, 291, false}, {400, 408, false},
    };
    for (const Case& c : cases) {
        ShowFrame();
        if (c.hides) {
            EXPECT_TRUE(ClickUntil(c.x, c.y, [&] { return !IsWindowVisible(frame_); })) << c.x << "," << c.y;
            EXPECT_EQ(1, g_FrameClicked) << c.x << "," << c.y;
        } else {
            ASSERT_TRUE(ClickOnEditor(c.x, c.y)) << c.x << "," << c.y;
            EXPECT_TRUE(IsWindowVisible(frame_)) << c.x << "," << c.y;
            EXPECT_EQ(0, g_FrameClicked) << c.x << "," << c.y;
        }
    }
}

TEST_F(MouseHook, ClickThroughTheRealMenuFrameReachesTheEditorAndEndsTheWait)
{
    // The menu-area frame as the main window makes it, laid around a target
    // of the editor by its hand-over record: the learner's click passes
    // through the frame to the editor, and the hook ends the frame's wait.
    DestroyWindow(frame_);  // the real frame takes the stand-in's place
    frame_ = nullptr;
    CDiaRectModel menuFrame;
    ASSERT_TRUE(menuFrame.Create(IDD_DIA_RECT_MODEL));
    RectIni target;
    target.x = 600;
    target.y = 500;
    target.width = 80;
    target.height = 20;
    ASSERT_TRUE(WriteMenuRectIni(target));
    menuFrame.InvalidateRect(nullptr, TRUE);
    menuFrame.ShowWindow(SW_SHOWNOACTIVATE);
    ASSERT_TRUE(PumpUntil([&] { return menuFrame.IsWindowVisible() && TopLeft(menuFrame.m_hWnd).x == 585; }, 3000));
    PumpFor(200);
    SaveScreenshot("hook_menu_frame_shown.bmp");

    ASSERT_TRUE(ClickOnEditor(640, 510));
    EXPECT_TRUE(PumpUntil([&] { return !menuFrame.IsWindowVisible(); }, 3000));
    EXPECT_EQ(1, g_FrameClicked);
    menuFrame.DestroyWindow();
    DeleteFileA(kMenuRectIniPath);
}

TEST_F(MouseHook, RightClickCountsEightPixelsOnEverySide)
{
    ShowFrame();
    ASSERT_TRUE(ClickOnEditor(508, 350, "3"));
    EXPECT_TRUE(IsWindowVisible(frame_));
    LearnerInput("mousemove 507 350 click 3");
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(frame_); }, 3000));
    EXPECT_EQ(1, g_FrameClicked);
}

TEST_F(MouseHook, LeftClickOnPhotoshopHidesTheStepBubble)
{
    ASSERT_TRUE(ClickOnEditor(600, 600));
    EXPECT_FALSE(IsWindowVisible(bubble_));
    EXPECT_EQ(1, g_StopVoice);  // guided mode: the voice is cut short

    // While the bubble waits for its next-step line, it stays.
    ShowWindow(bubble_, SW_SHOWNOACTIVATE);
    g_TipAwaitsNext = 1;
    ASSERT_TRUE(ClickOnEditor(620, 600));
    EXPECT_TRUE(IsWindowVisible(bubble_));
    g_TipAwaitsNext = 0;

    // A right click hides it too.
    ASSERT_TRUE(ClickOnEditor(640, 600, "3"));
    EXPECT_FALSE(IsWindowVisible(bubble_));
}

TEST_F(MouseHook, IgnoredClicksOnlyStopTheVoice)
{
    // Clicks inside dialogs, and clicks while the runner waits for the
    // bubble's next-step button, are not evaluated.
    for (std::atomic<int>* flag : {&g_IgnoreLearnerClicks, &g_WaitNextStepButton}) {
        ShowFrame();
        g_StopVoice = 0;
        *flag = 1;
        LearnerInput("mousemove 400 350 click 1");
        EXPECT_TRUE(PumpUntil([] { return g_StopVoice == 1; }, 3000));
        PumpFor(300);
        EXPECT_TRUE(IsWindowVisible(frame_));
        EXPECT_EQ(0, g_FrameClicked);
        *flag = 0;
    }
}

TEST_F(MouseHook, LeftButtonStateFollowsPressAndRelease)
{
    LearnerInput("mousemove 600 650 mousedown 1");
    EXPECT_TRUE(PumpUntil([] { return g_LeftButtonDown == 1; }, 3000));
    LearnerInput("mouseup 1");
    EXPECT_TRUE(PumpUntil([] { return g_LeftButtonDown == 0; }, 3000));
}

TEST_F(MouseHook, OnlyTheLearnersOwnInputTakesOverADemonstration)
{
    PumpFor(300);  // nothing of the learner's still on its way
    g_bRadio = 1;
    g_DemoMayRun = 1;
    // Our own demonstration input: jumps, paced moves and clicks.
    WarpCursor(600, 600);
    EXPECT_EQ(0, MoveCursorHumanlike(650, 640));
    EXPECT_EQ(0, MoveCursorHumanlike(1000, 900));
    SimulateLeftClick(0);
    EXPECT_TRUE(PumpUntil([] { return s_Editor->LogHas("lbuttonup 1000 900"); }, 5000));
    PumpFor(300);  // the hook has seen every report of our click
    EXPECT_EQ(1, g_DemoMayRun);

    // A jump aimed beyond the screen stops at its edge, and the echo comes
    // back from there: still ours.
    const int right = GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1, bottom = GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1;
    const struct {
        POINT aim, edge;
    } beyond[] = {{{300, 90000}, {300, bottom}}, {{-5000, 200}, {0, 200}}, {{90000, -5000}, {right, 0}}};
    for (const auto& b : beyond) {
        WarpCursor(b.aim.x, b.aim.y);
        MSLLHOOKSTRUCT echo = {};
        echo.pt = b.edge;
        LowLevelMouseProc(HC_ACTION, WM_MOUSEMOVE, (LPARAM)&echo);
        EXPECT_EQ(1, g_DemoMayRun) << "the echo at " << b.edge.x << "," << b.edge.y;
        g_DemoMayRun = 1;
    }
    PumpFor(300);  // the real echoes too
    EXPECT_EQ(1, g_DemoMayRun);
    EXPECT_EQ(0, MoveCursorHumanlike(1000, 900));

    // Long after our last move, Wine reports the pointer where it is (as it
    // does when a menu under it closes): a move that moved nothing, no
    // takeover. A report a pixel away is the learner's hand; so is a press
    // where the pointer is.
    PumpFor(1200);
    MSLLHOOKSTRUCT report = {};
    report.pt = {1000, 900};
    LowLevelMouseProc(HC_ACTION, WM_MOUSEMOVE, (LPARAM)&report);
    EXPECT_EQ(1, g_DemoMayRun) << "the pointer reported where the demonstration left it";
    report.pt = {1001, 900};
    LowLevelMouseProc(HC_ACTION, WM_MOUSEMOVE, (LPARAM)&report);
    EXPECT_EQ(0, g_DemoMayRun) << "a move of the learner's";
    g_DemoMayRun = 1;
    report.pt = {1000, 900};
    LowLevelMouseProc(HC_ACTION, WM_RBUTTONDOWN, (LPARAM)&report);
    EXPECT_EQ(0, g_DemoMayRun) << "a press of the learner's";
    g_DemoMayRun = 1;

    // The learner moves the mouse.
    LearnerInput("mousemove_relative -- -40 -30");
    EXPECT_TRUE(PumpUntil([] { return g_DemoMayRun == 0; }, 3000));

    // The demonstration goes on elsewhere; long after, Wine reports the
    // pointer at a place of ours and then at the learner's last one, as it
    // does when windows under them change: neither moved anything.
    PumpFor(300);  // the learner's move has reached the hook
    POINT learners;
    ::GetCursorPos(&learners);
    g_DemoMayRun = 1;
    EXPECT_EQ(0, MoveCursorHumanlike(600, 600));
    PumpFor(1200);
    for (POINT at : {POINT{600, 600}, learners}) {
        report.pt = at;
        LowLevelMouseProc(HC_ACTION, WM_MOUSEMOVE, (LPARAM)&report);
        EXPECT_EQ(1, g_DemoMayRun) << "a report at " << at.x << "," << at.y;
    }
}

// A learner's pointer the hook never saw arrive (a click before the lesson's
// hook was there): our first move away from it is reported, as Wine reports
// our moves, at the place the pointer leaves and then at ours. Neither is
// the learner's hand; the learner's next move is.
TEST_F(MouseHook, OurFirstMoveFromAPlaceTheHookNeverSawTakesNothingOver)
{
    RemoveMouseHook();
    LearnerInput("mousemove 707 681");
    ASSERT_TRUE(PumpUntil([] { POINT pt; ::GetCursorPos(&pt); return pt.x == 707 && pt.y == 681; }, 3000));
    PumpFor(300);  // nothing of the learner's still on its way
    ASSERT_TRUE(InstallMouseHook());
    g_bRadio = 1;
    g_DemoMayRun = 1;
    WarpCursor(300, 300);
    MSLLHOOKSTRUCT left = {};
    left.pt = {707, 681};
    LowLevelMouseProc(HC_ACTION, WM_MOUSEMOVE, (LPARAM)&left);
    EXPECT_EQ(1, g_DemoMayRun) << "the report of the place the pointer left";
    EXPECT_EQ(0, MoveCursorHumanlike(900, 700));
    PumpFor(300);  // the real reports too
    EXPECT_EQ(1, g_DemoMayRun);
    LearnerInput("mousemove_relative -- 30 20");
    EXPECT_TRUE(PumpUntil([] { return g_DemoMayRun == 0; }, 3000)) << "the learner's move";
    g_bRadio = 0;
}

// Under Wine our own button now and then reaches the hook without the
// injected flag. A hook of the test's, called before the guide's, keeps our
// injected buttons from it (and from the editor); each is handed to the
// guide's hook as Wine would, flagless. Reported at our place right after we
// sent it, it is ours, once for each button we sent; any other report is the
// learner's, also one where our cursor stands.
std::vector<MSLLHOOKSTRUCT> g_OurButtons;
HHOOK g_ButtonsKeeper = nullptr;
LRESULT CALLBACK KeepOurButtons(int code, WPARAM wp, LPARAM lp)
{
    const MSLLHOOKSTRUCT* info = (const MSLLHOOKSTRUCT*)lp;
    if (code != HC_ACTION || !info || !(info->flags & LLMHF_INJECTED) || wp == WM_MOUSEMOVE)
        return CallNextHookEx(g_ButtonsKeeper, code, wp, lp);
    MSLLHOOKSTRUCT kept = *info;
    kept.flags = 0;
    kept.mouseData = (DWORD)wp;  // the message, for the replay
    g_OurButtons.push_back(kept);
    return 1;
}

TEST_F(MouseHook, OurOwnButtonReportedWithoutTheInjectedFlagIsNoTakeover)
{
    PumpFor(300);  // nothing of the learner's still on its way
    g_OurButtons.clear();
    g_ButtonsKeeper = SetWindowsHookExA(WH_MOUSE_LL, KeepOurButtons, GetModuleHandleA(nullptr), 0);
    ASSERT_TRUE(g_ButtonsKeeper);
    g_bRadio = 1;
    g_DemoMayRun = 1;
    // The press comes a while after the move that brought the cursor there,
    // as after a step's own pause: no echo of that move any more.
    WarpCursor(515, 432);
    ASSERT_TRUE(PumpUntil([] { return !IsOwnCursorWarp({515, 432}); }, 5000));
    SimulateLeftClick(0);
    UnhookWindowsHookEx(g_ButtonsKeeper);
    ASSERT_EQ(2u, g_OurButtons.size()) << "our press and release";
    const auto report = [](UINT msg, POINT at) {
        MSLLHOOKSTRUCT r = {};
        r.pt = at;
        LowLevelMouseProc(HC_ACTION, msg, (LPARAM)&r);
        const bool ours = g_DemoMayRun == 1;
        g_DemoMayRun = 1;
        return ours;
    };
    for (MSLLHOOKSTRUCT& ours : g_OurButtons) EXPECT_TRUE(report(ours.mouseData, ours.pt)) << ours.mouseData;
    const struct {
        UINT msg;
        POINT at;
        const char* what;
    } learners[] = {
        // (The release first: one after the learner's press there ends that
        // press, and is no takeover of its own.)
        {WM_LBUTTONUP, {515, 432}, "a second release at our place, where the cursor stands"},
        {WM_LBUTTONDOWN, {515, 432}, "a second press there"},
        {WM_LBUTTONDOWN, {516, 432}, "a press a pixel from our place"},
        {WM_RBUTTONDOWN, {515, 432}, "a right press, which we never sent"},
    };
    for (const auto& l : learners) EXPECT_FALSE(report(l.msg, l.at)) << l.what;
    g_bRadio = 0;
}

// The learner's click in a step of the learner's (a dialog's OK, whose press
// closes the dialog) can be released only once the next step is being
// demonstrated: that release ends a press made before and moves nothing, no
// takeover (its rewind would send the deselect for nothing). A release the
// hook saw no press of, and the learner's next press, are takeovers.
TEST_F(MouseHook, TheReleaseOfTheLearnersPressMadeBeforeTheDemonstrationTakesNothingOver)
{
    PumpFor(300);  // nothing of the learner's still on its way
    LearnerInput("mousemove 800 250 mousedown 1");
    ASSERT_TRUE(PumpUntil([] { return g_LeftButtonDown == 1; }, 3000)) << "the learner's press";
    g_bRadio = 1;
    g_DemoMayRun = 1;
    LearnerInput("mouseup 1");
    ASSERT_TRUE(PumpUntil([] { return g_LeftButtonDown == 0; }, 3000)) << "the learner's release";
    EXPECT_EQ(1, g_DemoMayRun) << "the release of the press made before";
    MSLLHOOKSTRUCT report = {};
    report.pt = {800, 250};
    LowLevelMouseProc(HC_ACTION, WM_LBUTTONUP, (LPARAM)&report);
    EXPECT_EQ(0, g_DemoMayRun) << "a release with no press before it";
    g_DemoMayRun = 1;
    LearnerInput("click 1");
    EXPECT_TRUE(PumpUntil([] { return g_DemoMayRun == 0; }, 3000)) << "the learner's next press";
    g_bRadio = 0;
}

// A window of ours that records the messages it receives.
std::vector<UINT> g_Received;
LRESULT CALLBACK RecordingProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg >= WM_USER || msg == WM_CLOSE) g_Received.push_back(msg);
    if (msg == WM_CLOSE) return 0;
    return DefWindowProcA(wnd, msg, wp, lp);
}

HWND MakeRecorder(const char* cls, const char* title)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RecordingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "HookRecorder";
    RegisterClassA(&wc);
    HWND wnd = CreateWindowExA(0, cls, title, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr),
                               nullptr);
    if (wnd && lstrcmpA(cls, "HookRecorder") != 0) SetWindowLongPtrA(wnd, GWLP_WNDPROC, (LONG_PTR)RecordingProc);
    return wnd;
}

// A plain window of ours with a title, in front.
HWND MakeDialogStandIn(const char* title, int x, int y, int w, int h)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = PlainProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = (HBRUSH)GetStockObject(GRAY_BRUSH);
    wc.lpszClassName = "PSFloatC";
    RegisterClassA(&wc);
    HWND wnd = CreateWindowExA(WS_EX_TOPMOST, "PSFloatC", title, WS_POPUP | WS_VISIBLE, x, y, w, h, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(wnd);
    PumpFor(150);
    return wnd;
}

TEST_F(MouseHook, PressInTheGradientEditorsStopStripIsRecorded)
{
    HWND editor = MakeDialogStandIn("渐变编辑器", 400, 200, 500, 450);
    g_GradientStopClickX = -1;
    ASSERT_TRUE(ClickUntil(450, 200 + 340, [] { return true; }));
    PumpFor(100);
    EXPECT_EQ(-1, g_GradientStopClickX);  // above the strip
    ASSERT_TRUE(ClickUntil(470, 200 + 350, [] { return g_GradientStopClickX != -1; }));
    EXPECT_EQ(70, g_GradientStopClickX);
    DestroyWindow(editor);
}

TEST_F(MouseHook, PressOnTheLayerStyleListTellsTheComparisonWindow)
{
    HWND shadow = MakeRecorder("#32770", "ShadowWnd");
    HWND style = MakeDialogStandIn("图层样式", 300, 150, 600, 500);
    g_Received.clear();
    ASSERT_TRUE(ClickUntil(350, 300, [] { return !g_Received.empty(); }));
    EXPECT_EQ(1129u, g_Received.front());

    g_Received.clear();  // right of the list: nothing
    ASSERT_TRUE(ClickUntil(600, 300, [] { return true; }));
    PumpFor(200);
    EXPECT_TRUE(g_Received.empty());
    DestroyWindow(style);
    DestroyWindow(shadow);
}

TEST_F(MouseHook, GradientPictureClosesWhenTheGradientEditorHasGone)
{
    // Photoshop's properties panel is there; the gradient editor is not.
    WNDCLASSA wc = {};
    wc.lpfnWndProc = PlainProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "OWL.FrameDrawer";
    RegisterClassA(&wc);
    HWND frameDrawer = CreateWindowExA(0, "OWL.FrameDrawer", "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr,
                                       GetModuleHandleA(nullptr), nullptr);
    HWND picture = MakeRecorder("#32770", "渐变编辑器");
    g_Received.clear();
    ASSERT_TRUE(ClickOnEditor(600, 600));
    EXPECT_TRUE(PumpUntil([] { return !g_Received.empty(); }, 2000));
    EXPECT_EQ((std::vector<UINT>{(UINT)WM_CLOSE}), g_Received);

    // Not in a demonstration.
    g_Received.clear();
    g_bRadio = 1;
    ASSERT_TRUE(ClickOnEditor(620, 600));
    PumpFor(200);
    EXPECT_TRUE(g_Received.empty());
    DestroyWindow(picture);
    DestroyWindow(frameDrawer);
}

TEST_F(MouseHook, ReleaseInsideTheRectangleFrameHidesItAndTheBubbles)
{
    HWND other = MakeOverlay("#32770", 300, 500, 200, 100, "矩形选框_other");
    g_TipAwaitsNext = 1;  // the press alone leaves the bubble up

    g_DragToOtherDocActive = 1;
    ASSERT_TRUE(ClickUntil(350, 550, [] { return true; }));
    PumpFor(200);
    EXPECT_TRUE(IsWindowVisible(other));
    EXPECT_TRUE(IsWindowVisible(bubble_));

    g_DragToOtherDocActive = 0;
    ASSERT_TRUE(ClickUntil(350, 550, [&] { return !IsWindowVisible(other); }));
    EXPECT_FALSE(IsWindowVisible(bubble_));
    DestroyWindow(other);
}

TEST_F(MouseHook, ClicksOnThePropertiesHeaderDriveTheAdjustmentPicture)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = PlainProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "OWL.FrameDrawer";
    RegisterClassA(&wc);
    HWND panel = CreateWindowExA(WS_EX_TOPMOST | WS_EX_NOACTIVATE, "OWL.FrameDrawer", "", WS_POPUP | WS_VISIBLE, 400,
                                 300, 300, 200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND picture = MakeRecorder("#32770", "调整图层");
    g_AdjustPicShown = 1;
    g_bAdjustAllPagesSeen = 0;
    struct Case { int x, y; std::vector<UINT> expected; } cases[] = {
        {400 + 40, 300 + 35, {1226}},   // reload
        {400 + 20, 300 + 35, {1225}},   // hide the gradient picture
        {400 + 40, 300 + 60, {}},       // below the band
        {400 + 250, 300 + 10, {}},      // collapse, but not every page seen yet
    };
    for (const Case& c : cases) {
        g_Received.clear();
        ASSERT_TRUE(ClickUntil(c.x, c.y, [] { return true; }));
        PumpFor(150);
        EXPECT_EQ(c.expected, g_Received) << c.x << "," << c.y;
    }
    g_bAdjustAllPagesSeen = 1;
    g_Received.clear();
    ASSERT_TRUE(ClickUntil(400 + 250, 300 + 10, [] { return !g_Received.empty(); }));
    EXPECT_EQ((std::vector<UINT>{1125}), g_Received);

    g_AdjustPicShown = 0;  // no picture up: nothing
    g_Received.clear();
    ASSERT_TRUE(ClickUntil(400 + 40, 300 + 35, [] { return true; }));
    PumpFor(150);
    EXPECT_TRUE(g_Received.empty());
    g_bAdjustAllPagesSeen = 0;
    DestroyWindow(picture);
    DestroyWindow(panel);
}

// A window of ours whose thread is busy (here: asleep without pumping) is the
// foreground window and holds the step bubble's class. The hook must not
// wait for that thread: the learner's click is seen, press and release, in
// the time the input itself takes. The figure is printed, not asserted.
TEST_F(MouseHook, ClicksAreSeenWhileAWindowOfOursIsBusy)
{
    struct Busy {
        HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        HANDLE go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        HWND dialog = nullptr;
        static DWORD WINAPI Run(void* p)
        {
            Busy* self = static_cast<Busy*>(p);
            self->dialog = MakeOverlay("BusyDialogTest", 700, 500, 260, 120);
            SetWindowTextA(self->dialog, "图层样式");
            SetForegroundWindow(self->dialog);
            SetEvent(self->ready);
            WaitForSingleObject(self->go, INFINITE);
            Sleep(4000);  // busy: no message is answered meanwhile
            PumpUntil([] { return false; }, 300);
            DestroyWindow(self->dialog);
            return 0;
        }
    } busy;
    HANDLE thread = CreateThread(nullptr, 0, Busy::Run, &busy, 0, nullptr);
    ASSERT_EQ(WaitForSingleObject(busy.ready, 20000), WAIT_OBJECT_0);
    PumpFor(200);
    SetEvent(busy.go);
    Sleep(100);

    LONG before = g_Releases;
    DWORD began = GetTickCount();
    LearnerInput("mousemove 600 600 click 1");
    EXPECT_TRUE(PumpUntil([&] { return g_Releases > before; }, 20000));
    DWORD took = GetTickCount() - began;
    printf("[ figure ] learner click to hook, with a busy window of ours in front: %lu ms\n", took);
    EXPECT_EQ(0, g_LeftButtonDown);  // the press and the release were both handled
    EXPECT_EQ(1, g_StopVoice);

    WaitForSingleObject(thread, 30000);
    CloseHandle(thread);
    CloseHandle(busy.ready);
    CloseHandle(busy.go);
}

// The thread of the overlays (here the test's) is busy with work of its own
// that does not pump, as the UI thread is when overlay work piles up: the
// learner's click still goes through at once, press and release seen by the
// hook, and the step bubble the press hides goes once the thread runs again.
// With a UI thread the hook asks it for the hide; without one (a program part
// on its own) the bubble's thread is left to make it.
TEST_F(MouseHook, ClicksGoThroughWhileTheUiThreadIsBusy)
{
    UnhookWindowsHookEx(g_CounterHook);  // it answers on this thread: it would hold the input itself
    g_CounterHook = nullptr;
    int x = 600;
    for (bool uiThread : {true, false}) {
        SCOPED_TRACE(uiThread ? "with a UI thread" : "without one");
        ASSERT_TRUE(!uiThread || AttachUiThread());
        ShowWindow(bubble_, SW_SHOWNOACTIVATE);
        PumpFor(100);
        const int presses = g_LeftPresses;
        const std::string at = std::to_string(x) + " 600";
        bool seenWhileBusy = false, hideAsked = false, shownWhileBusy = false;
        auto busy = [&] {
            LearnerInput("mousemove " + at + " click 1");
            const DWORD start = GetTickCount();
            while (!(g_LeftPresses > presses && g_LeftButtonDown == 0) && GetTickCount() - start < 5000) Sleep(10);
            seenWhileBusy = g_LeftPresses > presses && g_LeftButtonDown == 0;
            hideAsked = !OverlayShown(bubble_);
            shownWhileBusy = IsWindowVisible(bubble_) != FALSE;
        };
        if (uiThread) ASSERT_TRUE(PostToUiThread(busy));
        else busy();
        const bool released = s_Editor->WaitForLog("lbuttonup " + at, 10000);
        EXPECT_TRUE(seenWhileBusy) << "the hook saw the click only after the busy work";
        if (uiThread) EXPECT_TRUE(hideAsked);
        EXPECT_TRUE(shownWhileBusy) << "the hook changed a window of the busy thread itself";
        EXPECT_TRUE(released);
        EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(bubble_); }, 3000));
        if (uiThread) DetachUiThread();
        x += 20;
    }
}

// ---- the comparison window and the teacher pictures ---------------------------

class TeacherPictures : public MouseHook {
protected:
    void SetUp() override
    {
        MouseHook::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        shadow_ = MakeGuideWindow("#32770", "ShadowWnd", 0, 850);
        reference_ = MakeGuideWindow("#32770", "参考", 150, 850);
        g_TeacherShotShown = g_AdjustPicShown = g_CollapseHintShown = 0;
        g_ShadowRestoreMainPic = 0;
        g_FinishRequest = 0;
        g_WindowMessages.clear();
    }
    void TearDown() override
    {
        for (HWND w : windows_) DestroyWindow(w);
        DestroyWindow(shadow_);
        DestroyWindow(reference_);
        ForgetComparedDialog();
        g_TeacherShotShown = g_AdjustPicShown = g_CollapseHintShown = 0;
        MouseHook::TearDown();
    }
    // A Photoshop dialog standing in, of class "PSFloatC"; in front when asked.
    HWND Dialog(const char* title, int x, int y, bool front)
    {
        HWND wnd = front ? MakeDialogStandIn(title, x, y, 300, 200)
                         : MakeGuideWindow("PSFloatC", title, x, y, true, 300, 200);
        windows_.push_back(wnd);
        return wnd;
    }
    bool Closed(HWND wnd) { return PumpUntil([&] { return TimesReceived(wnd, WM_CLOSE) > 0; }, 3000); }

    HWND shadow_ = nullptr, reference_ = nullptr;
    std::vector<HWND> windows_;
};

TEST_F(TeacherPictures, ComparisonClosesWhenItsDialogHasClosed)
{
    HWND fill = Dialog("渐变填充", 300, 100, false);
    RecordComparedDialog(fill);
    ASSERT_TRUE(ClickOnEditor(600, 600));  // the dialog is still open
    PumpFor(800);                          // the follow-up too finds it open
    EXPECT_EQ(0, TimesReceived(shadow_, WM_CLOSE));

    ShowWindow(fill, SW_HIDE);  // closed meanwhile: the next click closes the comparison
    ASSERT_TRUE(ClickOnEditor(620, 600));
    EXPECT_TRUE(Closed(shadow_));
    EXPECT_TRUE(Closed(reference_));
    EXPECT_TRUE(PumpUntil([] { return ComparedDialog() == nullptr; }, 2000));
}

TEST_F(TeacherPictures, ComparisonClosesHalfASecondAfterTheClickThatClosedItsDialog)
{
    HWND fill = Dialog("渐变填充", 300, 100, false);
    RecordComparedDialog(fill);
    ASSERT_TRUE(ClickOnEditor(600, 600));
    ShowWindow(fill, SW_HIDE);  // the click's dialog goes away right after it
    EXPECT_TRUE(Closed(shadow_));
    EXPECT_TRUE(Closed(reference_));
}

TEST_F(TeacherPictures, RunnersOwnPicturesAreLeftAlone)
{
    HWND fill = Dialog("渐变填充", 300, 100, false);
    RecordComparedDialog(fill);
    ShowWindow(fill, SW_HIDE);
    g_TeacherShotShown = 1;
    ASSERT_TRUE(ClickOnEditor(600, 600));
    PumpFor(800);
    EXPECT_EQ(0, TimesReceived(shadow_, WM_CLOSE));
    g_TeacherShotShown = 0;
    g_bRadio = 1;  // nor in a demonstration
    ASSERT_TRUE(ClickOnEditor(620, 600));
    PumpFor(800);
    EXPECT_EQ(0, TimesReceived(shadow_, WM_CLOSE));
}

TEST_F(TeacherPictures, PressInASubDialogSendsTheComparisonBackToItsMainPicture)
{
    struct Case { const char* front; const char* under; UINT message; } cases[] = {
        {"拾色器（色标颜色）", "渐变编辑器", 1127},  // the colour picker over the gradient editor alone
        {"等高线编辑器", "图层样式", 1131},          // a sub-dialog over the layer style
        {"拾色器（前景色）", "描边", 1131},
    };
    for (const Case& c : cases) {
        g_WindowMessages.clear();
        g_ShadowRestoreMainPic = 0;
        HWND under = Dialog(c.under, 200, 100, false);
        HWND front = Dialog(c.front, 450, 150, true);
        ASSERT_TRUE(ClickUntil(500, 200, [] { return true; })) << c.front;
        EXPECT_TRUE(PumpUntil([&] { return !CustomMessagesTo(shadow_).empty(); }, 3000)) << c.front;
        EXPECT_EQ(std::vector<UINT>{c.message}, CustomMessagesTo(shadow_)) << c.front;
        EXPECT_EQ(1, g_ShadowRestoreMainPic) << c.front;
        ShowWindow(front, SW_HIDE);
        ShowWindow(under, SW_HIDE);
    }
}

TEST_F(TeacherPictures, StaticControlClickClosesTheSharedPicture)
{
    HWND shared = MakeGuideWindow("#32770", "3", 300, 850);
    HWND host = MakeGuideWindow("StaticHostTest", "", 700, 200, true, 200, 100);
    CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 0, 0, 200, 100, host, nullptr, nullptr, nullptr);
    windows_.push_back(host);
    windows_.push_back(shared);

    ASSERT_TRUE(ClickUntil(750, 250, [] { return true; }));  // no runner picture up
    PumpFor(300);
    EXPECT_TRUE(CustomMessagesTo(shared).empty());
    g_TeacherShotShown = 1;
    ASSERT_TRUE(ClickUntil(760, 250, [&] { return !CustomMessagesTo(shared).empty(); }));
    EXPECT_EQ(std::vector<UINT>{1125}, CustomMessagesTo(shared));
}

TEST_F(TeacherPictures, CollapseHintFinishesTheStepOnceItsFrameIsGone)
{
    HWND panel = MakeGuideWindow("OWL.FrameDrawer", "", 900, 300, true, 300, 200);
    HWND adjust = MakeGuideWindow("#32770", "调整图层", 450, 850);
    windows_.push_back(panel);
    windows_.push_back(adjust);
    g_AdjustPicShown = 1;
    g_CollapseHintShown = 1;

    ShowFrame();  // the hint's red frame is still up: a click elsewhere does nothing
    ASSERT_TRUE(ClickOnEditor(600, 600));
    PumpFor(300);
    EXPECT_EQ(0, g_FinishRequest);
    EXPECT_TRUE(CustomMessagesTo(adjust).empty());

    ShowWindow(frame_, SW_HIDE);  // the learner clicked it away
    ASSERT_TRUE(ClickUntil(620, 600, [&] { return !CustomMessagesTo(adjust).empty(); }));
    EXPECT_EQ(std::vector<UINT>{1125}, CustomMessagesTo(adjust));
    EXPECT_EQ(1, g_FinishRequest);
    EXPECT_EQ(0, g_CollapseHintShown);
}

TEST_F(MouseHook, RemovedHookSeesNothing)
{
    EXPECT_TRUE(RemoveMouseHook());
    EXPECT_TRUE(RemoveMouseHook());  // nothing left to remove
    ShowFrame();
    ASSERT_TRUE(ClickOnEditor(600, 600));
    LearnerInput("mousemove 400 350 click 1");
    PumpFor(500);
    EXPECT_TRUE(IsWindowVisible(frame_));
    EXPECT_TRUE(IsWindowVisible(bubble_));
}

}  // namespace
