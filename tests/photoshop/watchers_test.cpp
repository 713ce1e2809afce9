// The three watchers of a lesson against the stand-in editor: overlays of the
// guide's window classes, made here, step aside while the editor is
// minimised; the comparison window learns which dialog came to the front; the
// learner's Ctrl+Alt+Z rolls the lesson back through the History panel.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "guide_host.h"
#include "guide_stop.h"
#include "handover_files.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "scene_fixture.h"
#include "step_backward.h"
#include "test_windows.h"
#include "comparison_windows.h"
#include "watchers.h"
#include "fixture_files.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

HWND MakeWindow(const char* cls, const char* title, int x, int y, bool shown = true)
{
    return MakeGuideWindow(cls, title, x, y, shown);
}

class CountingHost : public GuideHost {
public:
    void RerunStepPanel() override { ++reruns; }
    std::atomic<int> reruns{0};
};

// A watcher on its own thread, asked to stop when the test ends.
class WatcherThread {
public:
    explicit WatcherThread(LPTHREAD_START_ROUTINE proc) { thread_ = CreateThread(nullptr, 0, proc, nullptr, 0, nullptr); }
    ~WatcherThread() { Stop(); }
    // true when it ended within the time.
    bool Stop(DWORD timeoutMs = 3000)
    {
        if (!thread_) return true;
        RequestGuideStop();
        bool ended = PumpUntil([&] { return WaitForSingleObject(thread_, 0) == WAIT_OBJECT_0; }, timeoutMs);
        CloseHandle(thread_);
        thread_ = nullptr;
        ResetGuideStop();
        return ended;
    }

private:
    HANDLE thread_ = nullptr;
};

// ---- the window-state watcher -----------------------------------------------------

class StateWatcher : public PhotoshopScene {
protected:
    void SetUp() override
    {
        PhotoshopScene::SetUp();
        ASSERT_TRUE(editor_.Start("state", MainSection() + "[reactions]\ncount=2\n0=key 77: minimize\n"
                                                           "1=key 78: restore\n"));
        bubble_ = MakeWindow("LineTipWnd", "", 800, 100);
        frame_ = MakeWindow("#32770", "矩形选框_other", 300, 500);
        shortcut_ = MakeWindow("ShortcutStandIn", "", 500, 700);
        hint_ = MakeWindow("LishiWnd", "LishiWnd", 600, 300);
        reference_ = MakeWindow("#32770", "参考", 100, 200);
        g_hShortcutKeyWnd = shortcut_;
        g_PlacingMaterial = 0;
        g_DoneButtonsShown = 1;
        g_KeepDoneButton = 0;
        DeleteHandOverFiles(kLessonHandOverFiles);
        SetGuideHost(&host_);
        PumpFor(100);
    }
    void TearDown() override
    {
        SetGuideHost(nullptr);
        g_hShortcutKeyWnd = nullptr;
        for (HWND w : {bubble_, frame_, shortcut_, hint_, reference_}) DestroyWindow(w);
        g_DoneButtonsShown = g_KeepDoneButton = g_PlacingMaterial = 0;
        DeleteHandOverFiles(kLessonHandOverFiles);
        PhotoshopScene::TearDown();
    }

    static bool Parked(HWND wnd)
    {
        POINT p = TopLeft(wnd);
        int right = GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN);
        return p.x == right + 100 && p.y == -100 && IsWindowVisible(wnd);
    }
    static bool At(HWND wnd, int x, int y)
    {
        POINT p = TopLeft(wnd);
        return p.x == x && p.y == y;
    }
    bool AllParked() { return Parked(bubble_) && Parked(frame_) && Parked(shortcut_) && Parked(reference_) && !IsWindowVisible(hint_); }
    bool AllBack()
    {
        return At(bubble_, 800, 100) && At(frame_, 300, 500) && At(shortcut_, 500, 700) && At(reference_, 100, 200) &&
               At(hint_, 600, 300) && IsWindowVisible(hint_);
    }

    CountingHost host_;
    HWND bubble_ = nullptr, frame_ = nullptr, shortcut_ = nullptr, hint_ = nullptr, reference_ = nullptr;
};

TEST_F(StateWatcher, OverlaysStepAsideWhileTheEditorIsMinimised)
{
    WatcherThread watcher(PhotoshopStateWatcher);
    PumpFor(400);
    EXPECT_TRUE(At(bubble_, 800, 100));  // nothing moves while the editor is up

    ASSERT_TRUE(editor_.Trigger('M'));
    ASSERT_TRUE(editor_.WaitForLog("minimized"));
    EXPECT_TRUE(PumpUntil([&] { return AllParked(); }, 3000));
    SaveScreenshot("state_watcher_parked.bmp");
    int x = 0, y = 0;
    EXPECT_TRUE(ReadSavedPoint(".//LineTipWnd.ini", "LineTipWnd", x, y));
    EXPECT_EQ(800, x);
    EXPECT_EQ(100, y);
    EXPECT_TRUE(ReadSavedPoint(".//rect_hwnd_rect_other.ini", "rect_hwnd_rect_other", x, y));
    EXPECT_EQ(300, x);
    EXPECT_TRUE(ReadSavedPoint(".//short_key_rect.ini", "short_key_rect", x, y));
    EXPECT_EQ(700, y);
    EXPECT_TRUE(ReadSavedPoint(".//lishi_hwnd.ini", "lishi_hwnd", x, y));
    EXPECT_EQ(600, x);

    ASSERT_TRUE(editor_.Trigger('N'));
    ASSERT_TRUE(editor_.WaitForLog("restored"));
    EXPECT_TRUE(PumpUntil([&] { return AllBack(); }, 3000));
    SaveScreenshot("state_watcher_restored.bmp");
    EXPECT_FALSE(HandOverFileExists(".//LineTipWnd.ini"));
    EXPECT_FALSE(HandOverFileExists(".//lishi_hwnd.ini"));
    EXPECT_TRUE(PumpUntil([&] { return host_.reruns == 1; }, 2000));
    EXPECT_EQ(1, g_KeepDoneButton);

    EXPECT_TRUE(watcher.Stop());
}

TEST_F(StateWatcher, PlacingMaterialLeavesTheOverlaysAlone)
{
    g_PlacingMaterial = 1;
    WatcherThread watcher(PhotoshopStateWatcher);
    ASSERT_TRUE(editor_.Trigger('M'));
    PumpFor(800);
    EXPECT_TRUE(At(bubble_, 800, 100));
    EXPECT_TRUE(IsWindowVisible(hint_));
    ASSERT_TRUE(editor_.Trigger('N'));
    EXPECT_TRUE(watcher.Stop());
}

TEST_F(StateWatcher, StoppingWhileParkedPutsTheOverlaysBack)
{
    WatcherThread watcher(PhotoshopStateWatcher);
    ASSERT_TRUE(editor_.Trigger('M'));
    ASSERT_TRUE(PumpUntil([&] { return AllParked(); }, 3000));
    DWORD start = GetTickCount();
    EXPECT_TRUE(watcher.Stop());
    EXPECT_LT(GetTickCount() - start, 3000u);
    EXPECT_TRUE(PumpUntil([&] { return AllBack(); }, 2000));
    ASSERT_TRUE(editor_.Trigger('N'));
}

// ---- the dialog watcher --------------------------------------------------------------

class DialogWatcher : public PhotoshopScene {
protected:
    void SetUp() override
    {
        PhotoshopScene::SetUp();
        // 0 layer style, 1 gradient editor, 2 contour editor, 3 and 6 colour
        // pickers, 4 gradient fill, 5 the properties panel.
        ASSERT_TRUE(editor_.Start("dialogs", MainSection() +
                                                 "[windows]\ncount=7\n"
                                                 "0=PSFloatC,图层样式,300,150,600,500,hidden\n"
                                                 "1=PSFloatC,渐变编辑器,350,200,500,450,hidden\n"
                                                 "2=PSFloatC,等高线编辑器,380,220,400,300,hidden\n"
                                                 "3=PSFloatC,拾色器（前景色）,400,240,500,400,hidden\n"
                                                 "4=PSFloatC,渐变填充,320,180,400,300,hidden\n"
                                                 "5=OWL.FrameDrawer,,980,100,280,400\n"
                                                 "6=PSFloatC,拾色器（色标颜色）,420,260,500,400,hidden\n"
                                                 "[reactions]\ncount=12\n"
                                                 "0=key 48: front 0\n1=key 49: front 1\n2=key 50: front 2\n"
                                                 "3=key 51: front 3\n4=key 52: front 4\n"
                                                 "5=key 65: hidewin 0\n6=key 66: hidewin 1\n7=key 67: hidewin 2\n"
                                                 "8=key 68: hidewin 3\n9=key 69: hidewin 4\n"
                                                 "10=key 54: front 6\n11=key 70: hidewin 6\n"));
        shadow_ = MakeWindow("#32770", "ShadowWnd", 0, 600);
        g_bRadio = 0;
        g_show_dia = 0;
        g_bGradientEditorOpen = 0;
        g_TeacherShotShown = g_AdjustPicShown = 0;
        ForgetComparedDialog();
        g_WindowMessages.clear();
    }
    void TearDown() override
    {
        DestroyWindow(shadow_);
        ForgetComparedDialog();
        g_bRadio = 0;
        PhotoshopScene::TearDown();
    }
    // Runs the editor's reaction to a key.
    void Key(char key) { ASSERT_TRUE(editor_.Trigger(key)) << key; }
    // Waits until the comparison window has received n watcher messages.
    bool Sent(size_t n) { return PumpUntil([&] { return CustomMessagesTo(shadow_).size() >= n; }, 3000); }

    HWND shadow_ = nullptr;
};

TEST_F(DialogWatcher, ComparisonWindowLearnsEachSubDialogInOrder)
{
    WatcherThread watcher(PhotoshopDialogWatcher);
    Key('0');  // the layer-style dialog alone: nothing to show
    PumpFor(1200);
    EXPECT_TRUE(CustomMessagesTo(shadow_).empty());
    Key('1');  // gradient editor over the layer style
    ASSERT_TRUE(Sent(1));
    Key('2');  // contour editor over it
    ASSERT_TRUE(Sent(2));
    Key('B');  // gradient editor closed;
    Key('3');  // colour picker over the layer style
    ASSERT_TRUE(Sent(3));
    Key('A');  // layer style and its picker closed
    Key('D');
    Key('1');  // gradient editor alone, then a colour picker over it
    PumpFor(700);
    Key('6');
    ASSERT_TRUE(Sent(4));
    Key('4');  // the gradient fill with the gradient editor
    ASSERT_TRUE(Sent(5));
    Key('3');  // a colour picker of that dialog step
    ASSERT_TRUE(Sent(6));
    EXPECT_EQ((std::vector<UINT>{1133, 1134, 1135, 1127, 1148, 1147}), CustomMessagesTo(shadow_));
    EXPECT_EQ(1, g_show_dia);
    EXPECT_TRUE(watcher.Stop());
}

TEST_F(DialogWatcher, NothingIsSentDuringADemonstrationOrTwiceForOneDialog)
{
    g_bRadio = 1;
    WatcherThread watcher(PhotoshopDialogWatcher);
    Key('0');
    Key('1');
    PumpFor(1200);
    EXPECT_TRUE(CustomMessagesTo(shadow_).empty());
    g_bRadio = 0;
    ASSERT_TRUE(Sent(1));
    g_ShadowRestoreMainPic = 1;
    PumpFor(1200);  // the same front window: no second message
    EXPECT_EQ(1u, CustomMessagesTo(shadow_).size());
    EXPECT_EQ(1, g_ShadowRestoreMainPic);
    Key('2');
    ASSERT_TRUE(Sent(2));
    EXPECT_EQ(0, g_ShadowRestoreMainPic);  // cleared before each message
    EXPECT_TRUE(watcher.Stop());
}

TEST_F(DialogWatcher, WithoutTheComparisonWindowTheSharedPictureIsTold)
{
    DestroyWindow(shadow_);
    shadow_ = MakeWindow("#32770", "3", 0, 600);  // the main bar's shared layer-style picture
    WatcherThread watcher(PhotoshopDialogWatcher);
    Key('0');
    Key('2');  // contour editor over the layer style
    ASSERT_TRUE(Sent(1));
    EXPECT_EQ((std::vector<UINT>{1134}), CustomMessagesTo(shadow_));
    EXPECT_TRUE(watcher.Stop());
}

TEST_F(DialogWatcher, OurOwnGradientEditorPictureIsNoEditorDialog)
{
    // The gradient editor's teacher picture is a "#32770" titled as the
    // editor: a colour picker in front is still a dialog step's (1147).
    HWND picture = MakeWindow("#32770", "渐变编辑器", 0, 400);
    WatcherThread watcher(PhotoshopDialogWatcher);
    Key('3');
    ASSERT_TRUE(Sent(1));
    EXPECT_EQ((std::vector<UINT>{1147}), CustomMessagesTo(shadow_));
    EXPECT_TRUE(watcher.Stop());
    DestroyWindow(picture);
}

TEST_F(DialogWatcher, GradientEditorBesideThePropertiesPanel)
{
    HWND adjust = MakeWindow("#32770", "调整图层", 0, 400);
    WatcherThread watcher(PhotoshopDialogWatcher);
    PumpFor(300);
    g_WindowMessages.clear();
    Key('1');
    EXPECT_TRUE(PumpUntil([] { return g_bGradientEditorOpen == 1; }, 3000));
    EXPECT_TRUE(PumpUntil([&] { return TimesReceived(adjust, WM_PAINT) > 0; }, 3000));  // repainted
    Key('0');  // with the layer-style dialog the flag stays
    Key('B');
    PumpFor(1200);
    EXPECT_EQ(1, g_bGradientEditorOpen);
    Key('A');  // both gone
    EXPECT_TRUE(PumpUntil([] { return g_bGradientEditorOpen == 0; }, 3000));
    EXPECT_TRUE(watcher.Stop());
    DestroyWindow(adjust);
}

TEST_F(DialogWatcher, ComparisonClosesWithTheDialogItFollows)
{
    HWND reference = MakeWindow("#32770", "参考", 0, 700);
    WatcherThread watcher(PhotoshopDialogWatcher);
    Key('4');  // the gradient fill dialog comes to the front
    ASSERT_TRUE(PumpUntil([] { return ComparedDialog() != nullptr; }, 3000));
    char title[64] = "";
    GetPrivateProfileStringA("dialog", "title", "", title, sizeof(title), kDialogCompareIni);
    EXPECT_STREQ("渐变填充", title);
    EXPECT_EQ(0, TimesReceived(shadow_, WM_CLOSE));

    Key('E');  // the learner closes it
    EXPECT_TRUE(PumpUntil([&] { return TimesReceived(shadow_, WM_CLOSE) == 1; }, 3000));
    EXPECT_TRUE(PumpUntil([&] { return TimesReceived(reference, WM_CLOSE) == 1; }, 3000));
    EXPECT_EQ(nullptr, ComparedDialog());
    EXPECT_FALSE(HandOverFileExists(kDialogCompareIni));
    EXPECT_TRUE(watcher.Stop());
    DestroyWindow(reference);
}

// ---- the rollback watcher -------------------------------------------------------------

const int kHistoryLeft = 960, kHistoryTop = 500, kHistoryRow = 24;

class RollbackWatcher : public PhotoshopScene {
protected:
    static void SetUpTestSuite()
    {
        PhotoshopScene::SetUpTestSuite();
        // Searched with a tolerance of 0x30: bright patterns, nothing like the grey around.
        WriteTemplateBmp("findpic\\27.bmp", 20, 16, 41);
        WriteTemplateBmp("findpic\\选中的历史记录位置1.bmp", 16, kHistoryRow, 42);
    }
    void SetUp() override
    {
        PhotoshopScene::SetUp();
        REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool is not installed");
        SKIP_WITHOUT_PLUGIN();
        g_AppDir = ".";
        g_CurrentStep = 7;
        g_PauseRequest = g_RedoStepRequest = g_RollbackWatcherPaused = 0;
        g_HistoryChoicePending = 1;
        g_StepBackEnabled = 1;
        DeleteFileA(kHistoryIni);
        hint_ = MakeWindow("LishiWnd", "LishiWnd", -500, -500, false);
    }
    void TearDown() override
    {
        if (IsWindow(hint_)) DestroyWindow(hint_);
        DeleteFileA(kHistoryIni);
        g_RollbackWatcherPaused = 0;
        PhotoshopScene::TearDown();
    }
    bool StartEditor(bool withPanel)
    {
        std::string history = "[history]\nleft=" + std::to_string(kHistoryLeft) + "\ntop=" +
                               std::to_string(kHistoryTop) + "\nwidth=300\nheight=300\nrowheight=" +
                               std::to_string(kHistoryRow) +
                               "\nentries=打开|画笔工具|画笔工具|橡皮擦工具|画笔工具\n"
                               "icon=findpic\\27.bmp\nmark=findpic\\选中的历史记录位置1.bmp\n";
        if (!editor_.Start("rollback", MainSection() + (withPanel ? history : ""))) return false;
        SetForegroundWindow(editor_.MainWindow());
        // The screen shows this editor's panel (or none), not an earlier one.
        bool shown = PumpUntil([&] {
            VARIANT x, y;
            return (FindPic(0, 0, 1280, 1024, "findpic\\27.bmp", "000000", 1.0, 0, &x, &y) >= 0) == withPanel;
        }, 5000);
        return shown;
    }
    // A watcher on its thread, listening for the keys.
    bool Listening() { return PumpUntil([] { return RollbackWatcherListening(); }, 5000); }
    // The hint's place for the selected state (History icon 20 px wide).
    static POINT HintFor(int state)
    {
        int iconX = kHistoryLeft + 300 - 10 - 20;
        return {iconX - 213 - 180, kHistoryTop + 30 + state * kHistoryRow - 5};
    }
    void StepBackward()
    {
        LearnerInput("key ctrl+alt+z");
    }
    bool At(POINT p)
    {
        POINT t = TopLeft(hint_);
        return t.x == p.x && t.y == p.y;
    }

    HWND hint_ = nullptr;
};

TEST_F(RollbackWatcher, CtrlAltZGoesBackOneStepPerHistoryState)
{
    ASSERT_TRUE(StartEditor(true));
    WriteFileBytes(".//LineTipWnd.ini", "[LineTipWnd]\r\nx=1\r\n");
    WatcherThread watcher(HistoryRollbackWatcher);
    ASSERT_TRUE(Listening());

    StepBackward();
    ASSERT_TRUE(editor_.WaitForLog("history 3"));
    EXPECT_TRUE(PumpUntil([] { return g_PauseRequest == 1 && g_RedoStepRequest == 1; }, 3000));
    POINT at = HintFor(3);
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(hint_) && At(at); }, 3000))
        << TopLeft(hint_).x << "," << TopLeft(hint_).y << " for " << at.x << "," << at.y;
    EXPECT_EQ(0, g_StepBackEnabled);

    StepBackward();  // one more: the hint follows the selection
    ASSERT_TRUE(editor_.WaitForLog("history 2"));
    at = HintFor(2);
    EXPECT_TRUE(PumpUntil([&] { return At(at); }, 3000));

    g_HistoryChoicePending = 0;  // the learner confirms with the hint's button
    EXPECT_TRUE(PumpUntil([] { return g_PauseRequest == 0 && g_RedoStepRequest == 0; }, 3000));
    EXPECT_EQ(5, g_CurrentStep);
    EXPECT_EQ(1, g_HistoryChoicePending);
    EXPECT_EQ(1, g_StepBackEnabled);
    EXPECT_EQ(6, (int)GetPrivateProfileIntA("lishi", "step_first", 0, kHistoryIni));
    EXPECT_EQ(8, (int)GetPrivateProfileIntA("lishi", "step_last", 0, kHistoryIni));
    EXPECT_FALSE(HandOverFileExists(".//LineTipWnd.ini"));
    EXPECT_TRUE(watcher.Stop());
}

TEST_F(RollbackWatcher, MissingHistoryPanelReleasesTheRunnerAtOnce)
{
    ASSERT_TRUE(StartEditor(false));
    WatcherThread watcher(HistoryRollbackWatcher);
    ASSERT_TRUE(Listening());
    StepBackward();
    ASSERT_TRUE(PumpUntil([] { return g_PauseRequest == 1; }, 3000));
    EXPECT_TRUE(PumpUntil([] { return g_PauseRequest == 0 && g_RedoStepRequest == 0; }, 3000));
    EXPECT_EQ(7, g_CurrentStep);
    EXPECT_EQ(1, g_StepBackEnabled);
    EXPECT_FALSE(HandOverFileExists(kHistoryIni));
    EXPECT_TRUE(watcher.Stop());
}

TEST_F(RollbackWatcher, HintClosedWithoutAChoiceOrAStopReleasesTheRunner)
{
    ASSERT_TRUE(StartEditor(true));
    {
        WatcherThread watcher(HistoryRollbackWatcher);
        ASSERT_TRUE(Listening());
        StepBackward();
        ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(hint_); }, 3000));
        DestroyWindow(hint_);  // Escape on the hint
        EXPECT_TRUE(PumpUntil([] { return g_PauseRequest == 0 && g_RedoStepRequest == 0; }, 3000));
        EXPECT_EQ(7, g_CurrentStep);
        EXPECT_TRUE(watcher.Stop());
    }
    hint_ = MakeWindow("LishiWnd", "LishiWnd", -500, -500, false);
    WatcherThread watcher(HistoryRollbackWatcher);
    ASSERT_TRUE(Listening());
    StepBackward();
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(hint_); }, 3000));
    DWORD start = GetTickCount();
    EXPECT_TRUE(watcher.Stop());  // the program closes while the hint waits
    EXPECT_LT(GetTickCount() - start, 3000u);
    EXPECT_EQ(0, g_PauseRequest);
    EXPECT_EQ(0, g_RedoStepRequest);
    EXPECT_EQ(7, g_CurrentStep);
}

// A hint host that holds the watcher's thread in the hint's show for five
// seconds, as a slow search of the screen does, unless the test lets it go
// or the watcher is asked to stop first.
class HoldingHintHost : public GuideHost {
public:
    ~HoldingHintHost() override { CloseHandle(letGo_); }
    bool ShowHistoryHint(int, int) override
    {
        holding = true;
        const DWORD start = GetTickCount();
        while (WaitForSingleObject(letGo_, 50) == WAIT_TIMEOUT && !GuideStopRequested() &&
               GetTickCount() - start < 5000) {
        }
        holding = false;
        return false;
    }
    void LetGo() { SetEvent(letGo_); }
    std::atomic<bool> holding{false};

private:
    HANDLE letGo_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
};

// The host in use for a scope.
struct HostInUse {
    explicit HostInUse(GuideHost& host) { SetGuideHost(&host); }
    ~HostInUse() { SetGuideHost(nullptr); }
};

// The system holds each key until the low-level keyboard hook has answered
// (Wine gives up after about a second): the hook answers while the watcher's
// thread is busy, and the learner's typing reaches the editor meanwhile.
TEST_F(RollbackWatcher, TheLearnersKeysReachTheEditorWhileTheWatcherIsBusy)
{
    ASSERT_TRUE(StartEditor(true));
    HoldingHintHost host;
    HostInUse inUse(host);
    WatcherThread watcher(HistoryRollbackWatcher);
    ASSERT_TRUE(Listening());
    StepBackward();
    ASSERT_TRUE(PumpUntil([&] { return host.holding.load(); }, 5000));
    ASSERT_TRUE(LearnerKeysTo(editor_.MainWindow(), "type abcdefgh"));
    const auto typed = [&] { return editor_.LogHas("keyup 72"); };  // the last key let go
    PumpUntil([&] { return typed() || !host.holding; }, 20000);
    EXPECT_TRUE(typed() && host.holding) << "the keys reached the editor only once the watcher's thread was free";
    host.LetGo();
    EXPECT_TRUE(PumpUntil([] { return g_PauseRequest == 0 && g_RedoStepRequest == 0; }, 5000));
    EXPECT_TRUE(watcher.Stop());
    EXPECT_TRUE(PumpUntil(typed, 20000)) << "the keys never reached the editor";
}

TEST_F(RollbackWatcher, PausedWatcherAndOurOwnKeysDoNothing)
{
    ASSERT_TRUE(StartEditor(true));
    WatcherThread watcher(HistoryRollbackWatcher);
    ASSERT_TRUE(Listening());
    g_RollbackWatcherPaused = 1;
    StepBackward();
    ASSERT_TRUE(editor_.WaitForLog("history 3"));
    PumpFor(600);
    EXPECT_EQ(0, g_PauseRequest);
    g_RollbackWatcherPaused = 0;
    PumpFor(300);
    EXPECT_EQ(0, g_PauseRequest);  // a press while paused is not kept for later

    PressStepBackward();  // a demonstration's rewind: injected keys
    ASSERT_TRUE(editor_.WaitForLog("history 2"));
    PumpFor(600);
    EXPECT_EQ(0, g_PauseRequest);
    EXPECT_EQ(7, g_CurrentStep);
    EXPECT_TRUE(watcher.Stop());
}

}  // namespace
