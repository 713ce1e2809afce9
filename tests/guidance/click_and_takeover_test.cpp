// Guided and demonstrated clicks and the learner's takeover of a
// demonstration, over the stand-in editor with the plug-in server: the
// learner's hand is xdotool (real device input), ours is injected. A guided
// click waits for the learner's click on the framed picture; a demonstrated
// one clicks the picture itself; a real mouse move during a demonstration
// hands control back at once and rewinds the step in the editor's history.
#include <gtest/gtest.h>

#include <windows.h>

#include <string.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bubble_placers.h"
#include "click_guidance.h"
#include "demo_takeover.h"
#include "element_labels.h"
#include "globals.h"
#include "guide_stop.h"
#include "menu_frame/dia_rect_model.h"
#include "message_pump.h"
#include "mouse_hook.h"
#include "overlay_resource_ids.h"
#include "press_takeover.h"
#include "runner_worker.h"
#include "scene_fixture.h"
#include "simulated_input.h"
#include "test_windows.h"
#include "tool_kinds.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const int kPictureX = 400, kPictureY = 300, kPictureSize = 28;
const int kGroupX = 600, kGroupY = 300;  // the marquee group's button

LRESULT CALLBACK PlainProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcA(wnd, msg, wp, lp); }

}  // namespace

class GuidedClicks : public PhotoshopScene {
protected:
    static void SetUpTestSuite()
    {
        PhotoshopScene::SetUpTestSuite();
        WriteTemplateBmp("findpic\\60.bmp", kPictureSize, kPictureSize, 60);
        WriteTemplateBmp("findpic\\61.bmp", kPictureSize, kPictureSize, 61);
        // The marquee group: its button shows 10; 37 shows once the group opens.
        WriteTemplateBmp("findpic\\10.bmp", kPictureSize, kPictureSize, 10);
        WriteTemplateBmp("findpic\\37.bmp", kPictureSize, kPictureSize, 37);
        WritePrivateProfileStringA("10", "1", "37,38,39", kToolGroupMapPath);
        WritePrivateProfileStringA("3", "1", "77,78,79,80,81", kToolGroupMapPath);
        std::string scenario = MainSection() +
                               "[pictures]\ncount=4\n"
                               "0=" + FullPath("findpic\\60.bmp") + "," + std::to_string(kPictureX) + "," +
                               std::to_string(kPictureY) + "\n"
                               "1=" + FullPath("findpic\\61.bmp") + ",12,10\n"
                               "2=" + FullPath("findpic\\10.bmp") + "," + std::to_string(kGroupX) + "," +
                               std::to_string(kGroupY) + "\n"
                               "3=" + FullPath("findpic\\37.bmp") + "," + std::to_string(kGroupX + 40) + "," +
                               std::to_string(kGroupY) + ",hidden\n"
                               "[reactions]\ncount=2\n"
                               "0=rclick " + std::to_string(kGroupX) + " " + std::to_string(kGroupY) + " " +
                               std::to_string(kGroupX + kPictureSize) + " " + std::to_string(kGroupY + kPictureSize) +
                               ": show 3\n"
                               "1=key 120: hide 3\n"
                               "[history]\nleft=960\ntop=640\nwidth=300\nheight=300\nrowheight=24\n"
                               "entries=打开|画笔工具|画笔工具|橡皮擦工具\n";
        s_Editor = new EditorStandin;
        s_Started = s_Editor->Start("guided_clicks", scenario);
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
        SKIP_WITHOUT_PLUGIN();
        REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool for the learner's mouse");
        ASSERT_TRUE(s_Started) << "the stand-in editor did not start";
        ResetGuideStop();
        g_VoiceOn = 0;  // silent prompts
        g_HintsEnabled = 0;
        g_RedoStepRequest = g_SkipRequest = g_ReplayRequest = g_FinishRequest = 0;
        g_DemoTakenOver = 0;
        g_DemoMayRun = 1;
        g_CurrentToolId = CString("");
        ASSERT_TRUE(frame_.Create(IDD_DIA_RECT_MODEL));
        frame_.ShowWindow(SW_HIDE);
        SetForegroundWindow(s_Editor->MainWindow());
        WarpCursor(100, 900);
        PumpClassLibraryUntil([] { return false; }, 200);
        ASSERT_TRUE(InstallMouseHook());
        s_Editor->ClearLog();
    }
    void TearDown() override
    {
        RemoveMouseHook();
        RequestGuideStop();
        g_bRadio = 0;
        if (frame_.m_hWnd) frame_.DestroyWindow();
        PhotoshopScene::TearDown();
    }
    bool FrameShown() { return IsWindowVisible(frame_.m_hWnd) != FALSE; }

    static EditorStandin* s_Editor;
    static bool s_Started;
    CDiaRectModel frame_;
};

EditorStandin* GuidedClicks::s_Editor = nullptr;
bool GuidedClicks::s_Started = false;

TEST_F(GuidedClicks, AGuidedClickWaitsForTheLearnersClickOnTheFramedPicture)
{
    g_bRadio = 0;
    Worker worker([] { GuideClickElement("60"); });
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return FrameShown(); }, 15000)) << "the picture is framed";
    RECT frame;
    GetWindowRect(frame_.m_hWnd, &frame);
    EXPECT_LE(frame.left, kPictureX);
    EXPECT_LE(frame.top, kPictureY);
    EXPECT_GE(frame.right, kPictureX + kPictureSize);
    EXPECT_GE(frame.bottom, kPictureY + kPictureSize);
    PumpClassLibraryUntil([] { return false; }, 300);
    SaveScreenshot("guidance_guided_click.bmp");
    PumpClassLibraryUntil([] { return false; }, 700);
    EXPECT_FALSE(worker.Done()) << "nothing goes on before the learner clicks";

    ASSERT_TRUE(LearnerInput("mousemove " + std::to_string(kPictureX + 14) + " " + std::to_string(kPictureY + 14) +
                             " click 1"));
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return worker.Done(); }, 15000)) << "the learner's click ends the guidance";
    EXPECT_FALSE(FrameShown());
    EXPECT_STREQ("60", g_CurrentToolId.Get());
    EXPECT_TRUE(s_Editor->WaitForLog("lbuttondown", 3000)) << "the click went through to the editor";
}

TEST_F(GuidedClicks, ARedoRequestEndsTheWaitWithoutAClick)
{
    g_bRadio = 0;
    Worker worker([] { GuideClickElement("60"); });
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return FrameShown(); }, 15000));
    g_RedoStepRequest = 1;
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return worker.Done(); }, 5000));
    EXPECT_STREQ("", g_CurrentToolId.Get()) << "the tool was not chosen";
    g_RedoStepRequest = 0;
}

TEST_F(GuidedClicks, ADemonstratedClickClicksThePictureItself)
{
    g_bRadio = 1;
    Worker worker([] { GuideClickElement("60"); });
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return worker.Done(); }, 30000));
    EXPECT_TRUE(s_Editor->WaitForLog("lbuttonup " + std::to_string(kPictureX + kPictureSize / 2) + " " +
                                         std::to_string(kPictureY + kPictureSize / 2),
                                     3000))
        << "the picture's centre was clicked";
    EXPECT_STREQ("60", g_CurrentToolId.Get());
    EXPECT_EQ(1, g_DemoMayRun.load()) << "our own input is no takeover";
}

TEST_F(GuidedClicks, TheCurrentToolAndLayersPanelPicturesNeedNoClick)
{
    g_bRadio = 0;
    Worker current([] { GuideClickElement("61"); });  // shown in the options bar's corner
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return current.Done(); }, 10000));
    EXPECT_FALSE(FrameShown());
    EXPECT_STREQ("61", g_CurrentToolId.Get());

    EXPECT_EQ(1, GuideClickElement("图层\\12"));
    EXPECT_EQ(1, g_PanelTab.load());
    EXPECT_EQ(1, g_ShowLayerPickTip.load());
    EXPECT_EQ(1, GuideClickElement("图层\\11"));
    EXPECT_EQ(0, g_PanelTab.load());
}

TEST_F(GuidedClicks, AToolHiddenInItsGroupIsReachedThroughTheGroupsButton)
{
    const int cx = kGroupX + kPictureSize / 2, cy = kGroupY + kPictureSize / 2;
    ASSERT_TRUE(s_Editor->Trigger(120));  // the group closed: 37 hidden behind 10
    g_bRadio = 0;
    {
        Worker worker([] { GuideClickElement("37"); });
        ASSERT_TRUE(PumpClassLibraryUntil([&] { return FrameShown(); }, 15000)) << "the group's button is framed";
        RECT frame;
        GetWindowRect(frame_.m_hWnd, &frame);
        EXPECT_TRUE(frame.left <= kGroupX && frame.right >= kGroupX + kPictureSize && frame.top <= kGroupY);
        EXPECT_STREQ("右键红框提示按钮", ReadTipRectIni().str);
        ASSERT_TRUE(LearnerInput("mousemove " + std::to_string(cx) + " " + std::to_string(cy) + " click 3"));
        ASSERT_TRUE(PumpClassLibraryUntil(
            [&] {
                GetWindowRect(frame_.m_hWnd, &frame);
                return FrameShown() && frame.left > kGroupX + 20;
            },
            15000))
            << "then the tool the opened group shows";
        EXPECT_STREQ("点击【椭圆选框工具】", ReadTipRectIni().str);
        ASSERT_TRUE(LearnerInput("mousemove " + std::to_string(cx + 40) + " " + std::to_string(cy) + " click 1"));
        EXPECT_TRUE(PumpClassLibraryUntil([&] { return worker.Done(); }, 15000));
        EXPECT_STREQ("37", g_CurrentToolId.Get());
        EXPECT_TRUE(s_Editor->LogHas("rbuttondown " + std::to_string(cx) + " " + std::to_string(cy)));
    }

    // Demonstrated: the right click and the click on the tool are ours.
    ASSERT_TRUE(s_Editor->Trigger(120));
    s_Editor->ClearLog();
    g_CurrentToolId = CString("");
    g_bRadio = 1;
    {
        Worker worker([] { GuideClickElement("37"); });
        EXPECT_TRUE(PumpClassLibraryUntil([&] { return worker.Done(); }, 30000));
    }
    EXPECT_TRUE(s_Editor->WaitForLog("rbuttonup " + std::to_string(cx) + " " + std::to_string(cy), 3000));
    EXPECT_TRUE(s_Editor->WaitForLog("lbuttonup " + std::to_string(cx + 40) + " " + std::to_string(cy), 3000));
    EXPECT_STREQ("37", g_CurrentToolId.Get());
    EXPECT_EQ(1, g_DemoMayRun.load());

    // A tool the group map does not know, nowhere on the screen: left alone.
    g_bRadio = 0;
    g_CurrentToolId = CString("");
    EXPECT_EQ(1, GuideClickElement("99"));
    EXPECT_FALSE(FrameShown());
    EXPECT_STREQ("", g_CurrentToolId.Get());
}

// The learner's hand arriving as the demonstration right-clicks the group's
// button to reach a hidden tool: nothing more is clicked (the tool the group
// then shows is left alone) and the tool is not taken as chosen.
TEST_F(GuidedClicks, ADemonstratedClickTakenOverAtItsPressClicksNothingMore)
{
    ASSERT_TRUE(s_Editor->Trigger(120));  // the group closed: 37 hidden behind 10
    g_bRadio = 1;
    g_CurrentStep = 5;
    PressTakeover takeover;
    ASSERT_TRUE(takeover.Installed());
    {
        Worker worker([] { GuideClickElement("37"); });
        EXPECT_TRUE(PumpClassLibraryUntil([&] { return worker.Done(); }, 30000));
    }
    ExpectNothingPressedAfterTheHandOver(takeover, [] { return std::string(); });
    EXPECT_STREQ("", g_CurrentToolId.Get());
    EXPECT_EQ(1, g_DemoMayRun.load());
    ForgetTakeovers();
}

// A demonstration that has clicked in step 5 and then checks, as every
// simulated input does, whether the learner took over.
class Takeover : public GuidedClicks {
protected:
    void SetUp() override
    {
        GuidedClicks::SetUp();
        // The editor's history back at its last state (a press selects the
        // entry under it), whatever earlier tests rewound.
        g_bRadio = 0;
        WarpCursor(1000, 640 + 30 + 3 * 24 + 12);
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        ASSERT_TRUE(s_Editor->WaitForLog("lbuttonup 1000 754", 5000));
        s_Editor->ClearLog();
        g_bRadio = 1;
        g_CurrentStep = 5;
        g_CurrentToolId = CString("7");
        bubble_ = MakeGuideWindow("LineTipWnd", "LineTipWnd", 800, 100, true, 200, 80, PlainProc);
        panel_ = MakeGuideWindow("XGWnd", "老师参考图", 800, 300, true, 200, 80, PlainProc);
    }
    void TearDown() override
    {
        DestroyWindow(bubble_);
        DestroyWindow(panel_);
        GuidedClicks::TearDown();
    }
    // The demonstration's loop: its result, or 0 while it has not ended.
    void Demonstrate(bool holdButton)
    {
        worker_.reset(new Worker([this, holdButton] {
            WarpCursor(500, 500);
            SimulateLeftClick(0);  // the step's work
            if (holdButton) SimulateLeftDown();
            clicked_ = true;
            int result;
            while ((result = DemoTakeoverCheck()) == 1) Sleep(20);
            result_ = result;
        }));
        ASSERT_TRUE(PumpClassLibraryUntil([&] { return clicked_.load(); }, 10000));
        ASSERT_TRUE(s_Editor->WaitForLog("lbuttonup 500 500", 5000));
    }

    HWND bubble_ = nullptr, panel_ = nullptr;
    std::unique_ptr<Worker> worker_;
    std::atomic<bool> clicked_{false};
    std::atomic<int> result_{0};
};

TEST_F(Takeover, ALearnersMoveHandsBackAtOnceAndRewindsTheStep)
{
    Demonstrate(false);
    s_Editor->ClearLog();
    ASSERT_TRUE(LearnerInput("mousemove_relative -- 60 40"));
    // Handed back at once: the overlays and the panel go, the step is undone
    // and the selection dropped, and the step is to run again.
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return worker_->Done(); }, 10000));
    EXPECT_EQ(2, result_.load()) << "the step runs again";
    EXPECT_EQ(1, g_DemoTakenOver.load());
    EXPECT_EQ(1, g_DemoMayRun.load());
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return !IsWindowVisible(bubble_) && !IsWindowVisible(panel_); }, 5000));
    EXPECT_TRUE(s_Editor->WaitForLog("history 2", 5000)) << "one Ctrl+Alt+Z for the demonstrated step";
    EXPECT_TRUE(s_Editor->WaitForLog("keydown 68", 5000)) << "Ctrl+D";
    EXPECT_EQ(5, g_CurrentStep.load());
    EXPECT_FALSE(s_Editor->LogHas("history 1")) << "the learner's earlier steps stay";

    // The step's work is undone once: a second takeover before our input acts
    // again undoes nothing more.
    s_Editor->ClearLog();
    g_DemoMayRun = 0;
    EXPECT_EQ(2, DemoTakeoverCheck());
    EXPECT_TRUE(s_Editor->WaitForLog("keydown 68", 5000));
    EXPECT_FALSE(s_Editor->LogHas("history"));
}

TEST_F(Takeover, OnlyAButtonWePressedIsReleased)
{
    Demonstrate(true);  // our drag holds the button
    ASSERT_TRUE(s_Editor->WaitForLog("lbuttondown 500 500", 5000));
    s_Editor->ClearLog();
    ASSERT_TRUE(LearnerInput("mousemove_relative -- 30 30"));
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return worker_->Done(); }, 10000));
    EXPECT_TRUE(s_Editor->WaitForLog("lbuttonup", 5000)) << "our press was released";
    EXPECT_FALSE(OwnLeftButtonHeld());

    // Without a press of ours nothing is released (a button the learner holds
    // is theirs).
    worker_.reset();
    g_DemoTakenOver = 0;
    clicked_ = false;
    result_ = 0;
    Demonstrate(false);
    s_Editor->ClearLog();
    // To another pixel than the first nudge's: a report of the learner's last
    // pixel is taken for Wine's report of a still pointer.
    ASSERT_TRUE(LearnerInput("mousemove_relative -- 40 30"));
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return worker_->Done(); }, 10000));
    EXPECT_TRUE(s_Editor->WaitForLog("keydown 68", 5000));
    EXPECT_FALSE(s_Editor->LogHas("lbuttonup")) << "no release that we did not owe";
}

TEST_F(Takeover, TheBarsReplayAndSkipRequestsArePolled)
{
    Demonstrate(false);
    s_Editor->ClearLog();
    g_ReplayRequest = 1;  // the bar's replay button during the demonstration
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return worker_->Done(); }, 10000));
    EXPECT_EQ(2, result_.load());
    EXPECT_EQ(0, g_ReplayRequest.load());
    EXPECT_TRUE(s_Editor->WaitForLog("history", 5000)) << "the step is rewound before it is shown again";

    g_SkipRequest = 1;
    EXPECT_EQ(1, DemoTakeoverCheck());
    EXPECT_EQ(0, g_SkipRequest.load());
    EXPECT_EQ(1, g_FinishRequest.load()) << "the runner finishes the skipped step";
}

// A replay asked while our drag holds the button: the button is let go
// where it is held before the rewind's keys, which with it held would reach
// the editor as a drag with Ctrl and Alt.
TEST_F(Takeover, AReplayLetsGoOfTheHeldButtonBeforeTheRewind)
{
    // The drag's press after the click's, at its point: a double click
    // when it comes soon enough.
    const auto presses = [] {
        int n = 0;
        for (const std::string& line : s_Editor->LogLines())
            n += line.compare(0, 20, "lbuttondown 500 500 ") == 0 || line.compare(0, 22, "lbuttondblclk 500 500 ") == 0;
        return n;
    };
    Demonstrate(true);
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return presses() == 2; }, 5000)) << "our drag's press";
    s_Editor->ClearLog();
    g_ReplayRequest = 1;
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return worker_->Done(); }, 10000));
    EXPECT_EQ(2, result_.load());
    ASSERT_TRUE(s_Editor->WaitForLog("keydown 68", 5000)) << "the step is rewound";
    const std::vector<std::string> lines = s_Editor->LogLines();
    const auto first = [&](const char* prefix) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].compare(0, strlen(prefix), prefix) == 0) return i;
        return lines.size();
    };
    EXPECT_LT(first("lbuttonup 500 500 "), first("keydown 17 ")) << "released before the rewind's Ctrl";
    EXPECT_FALSE(OwnLeftButtonHeld());
}

// The takeovers of a step count across the reruns they ask for (the runner
// hands the step to the learner after a few), and across a rerun's going
// back to the steps before it and its return (a menu's item whose menu the
// rewind closed, opened again by the title's step), and begin anew whenever
// the lesson starts the step otherwise: the next step, a redo, coming back
// to it from after it.
TEST_F(Takeover, AStepsTakeoversCountAcrossItsOwnRerunsOnly)
{
    ForgetTakeovers();
    const auto takeOver = [] {
        g_DemoMayRun = 0;  // the learner's hand, as the mouse hook notes it
        return DemoTakeoverCheck();
    };
    NoteStepStart(5);
    ASSERT_EQ(2, takeOver());
    NoteStepStart(5);  // the rerun it asked for
    ASSERT_EQ(2, takeOver());
    NoteStepStart(5);
    EXPECT_EQ(2, TakeoversOfStep(5)) << "kept across the reruns";

    // The second rerun goes back to the step before and returns to the step:
    // the learner's hand on it again is its third takeover.
    ASSERT_EQ(2, takeOver());
    NoteStepStart(5);  // the rerun
    g_CurrentStep = 4;
    NoteStepStart(4);  // the step before, for what the step needs
    g_CurrentStep = 5;
    NoteStepStart(5);
    EXPECT_EQ(3, TakeoversOfStep(5)) << "kept across the way back";
    ASSERT_EQ(2, takeOver());
    EXPECT_EQ(4, TakeoversOfStep(5));

    // The rerun was demonstrated to its end; the lesson went on and came back.
    NoteStepStart(6);
    g_CurrentStep = 5;
    NoteStepStart(5);
    ASSERT_EQ(2, takeOver());
    EXPECT_EQ(1, TakeoversOfStep(5)) << "a new start of the step counts from one";

    // A redo of the step between its takeover's rerun and the next takeover.
    NoteStepStart(5);
    NoteStepStart(5);
    ASSERT_EQ(2, takeOver());
    EXPECT_EQ(1, TakeoversOfStep(5));
    ForgetTakeovers();
}

// The learner's move noted before a step starts (the step before waited for
// the learner's click, which moves the mouse) takes over nothing of the new
// step; one before a takeover's rerun starts still takes the rerun over.
TEST_F(Takeover, AMoveBeforeTheStepStartedTakesOverOnlyARerun)
{
    ForgetTakeovers();
    g_CurrentStep = 6;
    g_DemoMayRun = 0;
    NoteStepStart(6);
    EXPECT_EQ(1, DemoTakeoverCheck()) << "the new step's demonstration goes on";

    g_DemoMayRun = 0;
    ASSERT_EQ(2, DemoTakeoverCheck());  // a takeover during step 6
    g_DemoMayRun = 0;                   // and the learner's hand again before its rerun
    NoteStepStart(6);
    EXPECT_EQ(2, DemoTakeoverCheck()) << "the rerun is taken over";
    EXPECT_EQ(2, TakeoversOfStep(6));
    ForgetTakeovers();
    g_CurrentStep = 5;
}

// The learner moved once and keeps still. The hand-over's release and the
// rerun's first clicks go to the cursor's place, not the real pointer's, and
// Wine then reports the real pointer anew where the learner left it (it does
// so whenever the window under the pointer changes): that moved nothing the
// learner did, so the rerun goes on; the learner's next real move takes it
// over again.
TEST_F(Takeover, TheLearnersStillPointerReportedAgainIsNoNewTakeover)
{
    Demonstrate(false);
    ASSERT_TRUE(LearnerInput("mousemove 426 512"));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return worker_->Done(); }, 10000));
    ASSERT_EQ(2, result_.load());
    ASSERT_EQ(1, g_DemoMayRun.load());

    // As they come to the hook: our release elsewhere, injected, then the
    // report of the pointer still at the learner's place, not injected.
    MSLLHOOKSTRUCT release = {};
    release.pt = {500, 500};
    release.flags = LLMHF_INJECTED;
    MSLLHOOKSTRUCT again = {};
    again.pt = {426, 512};
    for (int rerun = 0; rerun < 3; ++rerun) {
        LowLevelMouseProc(HC_ACTION, WM_LBUTTONUP, (LPARAM)&release);
        LowLevelMouseProc(HC_ACTION, WM_MOUSEMOVE, (LPARAM)&again);
        EXPECT_EQ(1, g_DemoMayRun.load()) << "the still pointer took rerun " << rerun << " over";
    }

    ASSERT_TRUE(LearnerInput("mousemove_relative -- 20 20"));
    EXPECT_TRUE(PumpClassLibraryUntil([] { return g_DemoMayRun.load() == 0; }, 10000)) << "a real move still counts";
    g_DemoMayRun = 1;
}

// Wine reports the pointer anew, not injected, when the window under it
// changes: at the learner's last place even after our own moves went
// elsewhere (an editor's menu closing under the rerun), or at a place one of
// our earlier moves left it, a few humanlike moves ago. Neither is the
// learner's; a real move still is.
TEST_F(Takeover, AReportOfAnOldPlaceAfterOurMovesIsNoNewTakeover)
{
    Demonstrate(false);
    ASSERT_TRUE(LearnerInput("mousemove 426 512"));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return worker_->Done(); }, 10000));
    ASSERT_EQ(2, result_.load());
    ASSERT_EQ(1, g_DemoMayRun.load());

    const POINT ownEarlier = {300, 200};
    struct Case {
        const char* what;
        POINT reported;
    } cases[] = {{"the learner's last place", {426, 512}}, {"a place of ours four moves ago", ownEarlier}};
    for (const Case& c : cases) {
        // The rerun's moves, as a humanlike move's stages note them.
        WarpCursor(ownEarlier.x, ownEarlier.y);
        for (int stage = 0; stage < 4 * 22; ++stage) WarpCursor(600 + stage, 400 + stage % 7);
        MSLLHOOKSTRUCT ours = {};
        ours.pt = {600, 400};
        ours.flags = LLMHF_INJECTED;
        LowLevelMouseProc(HC_ACTION, WM_MOUSEMOVE, (LPARAM)&ours);
        MSLLHOOKSTRUCT again = {};
        again.pt = c.reported;
        LowLevelMouseProc(HC_ACTION, WM_MOUSEMOVE, (LPARAM)&again);
        EXPECT_EQ(1, g_DemoMayRun.load()) << c.what << " reported again took the rerun over";
        g_DemoMayRun = 1;
    }

    ASSERT_TRUE(LearnerInput("mousemove_relative -- 20 20"));
    EXPECT_TRUE(PumpClassLibraryUntil([] { return g_DemoMayRun.load() == 0; }, 10000)) << "a real move still counts";
    g_DemoMayRun = 1;
}
