// Action S's entry and its common end over the stand-in editor, each step run
// through the per-step preamble as the runner runs it:
//  - an OK button found by its label: clicked in a demonstration, passed at
//    once in guided mode (no frame is up);
//  - File followed by Open: neither step runs;
//  - a field-3 keyword other than RB and LBD ends without a frame;
//  - an item that is not on the screen: "新建" runs the step before again,
//    a layer's row its own step, ten times each, any other item is awaited
//    for a few seconds of wall time; then the step ends through the common
//    tail with a log line naming the record; the same for bad records (a
//    word for a number, a GBK name with the byte 0x5C); a label that shows
//    during the wait is taken;
//  - an item that cannot be looked for (none, or kilobytes long) is refused
//    at once, logged;
//  - a miss right after a context menu runs the step before again once, and
//    at the first step the first step again (there is none before it);
//  - after every ending another thread can take the layer-model lock.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "client_log.h"
#include "runner_step_scene.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const char kFont[] = "WenQuanYi Micro Hei";

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

class ActionSEntry : public RunnerStepScene {
protected:
    void SetUp() override
    {
        RunnerStepScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(UseDictionary("确定文件打开新建删除图层复制合并"));
        g_ContextMenuOpened = 0;
        g_DemoMayRun = 1;
    }
    void TearDown() override
    {
        g_ContextMenuOpened = 0;
        RunnerStepScene::TearDown();
    }
    // The editor with a floating dialog in front whose OK label, in panel grey, lies
    // at (600, 500).
    bool StartWithOkLabel()
    {
        if (!StartEditor("action_s_ok", MainSection() +
                                            "[windows]\ncount=1\n0=PSFloatC,色阶,450,400,300,200,535353\n"
                                            "[texts]\ncount=1\n0=600,500,c5c5c5,16," + kFont + ",确定\n"))
            return false;
        HWND dialog = FindWindowA("PSFloatC", "色阶");
        SetForegroundWindow(dialog);
        return PumpClassLibraryUntil([&] { return GetForegroundWindow() == dialog; }, 3000);
    }
};

TEST_F(ActionSEntry, TheOkLabelIsClickedInADemonstrationAndPassedInGuidedMode)
{
    ASSERT_TRUE(StartWithOkLabel());
    WriteLesson({"M,S,确定,-1,,,,确定"});

    g_bRadio = 1;
    StartStep(0);
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, runner_.step_index);
    ASSERT_TRUE(editor_.WaitForLog("lbuttondown 6")) << "the runner's own click";
    // The click lands on the label: (found x + 6, found y + 3).
    bool onLabel = false;
    for (const std::string& line : editor_.LogLines()) {
        int x = 0, y = 0;
        if (sscanf(line.c_str(), "lbuttondown %d %d", &x, &y) == 2) onLabel = x >= 600 && x < 640 && y >= 500 && y < 516;
    }
    EXPECT_TRUE(onLabel);
    EXPECT_TRUE(LayerLockFree());

    g_bRadio = 0;
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(Finished(30000)) << "no frame is up: nothing to wait for";
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_FALSE(editor_.LogHas("lbuttondown")) << "guided: the runner does not click";
    EXPECT_TRUE(LayerLockFree());
}

// A floating dialog just closed can stay the foreground window while hidden
// (no other window took the activation from it, as after the editor's own
// close of it during the sample lesson): the item is looked for on the
// editor's window, not in the hidden dialog's place.
TEST_F(ActionSEntry, AHiddenFloatingDialogLeftInFrontIsNotSearched)
{
    // The label lies off the dialog's place, on the editor's window.
    ASSERT_TRUE(StartEditor("action_s_hidden_dialog",
                            MainSection() + "[windows]\ncount=1\n0=PSFloatC,色阶,450,400,300,200,535353\n"
                                            "[texts]\ncount=1\n0=100,100,c5c5c5,16," + kFont + ",确定\n"));
    HWND dialog = FindWindowA("PSFloatC", "色阶");
    ShowWindow(dialog, SW_HIDE);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return !IsWindowVisible(dialog); }, 10000));
    SetForegroundWindow(dialog);
    REQUIRE_PREREQUISITE(PumpClassLibraryUntil([&] { return GetForegroundWindow() == dialog; }, 3000),
                         "a Wine that leaves a hidden window in front");
    WriteLesson({"M,S,确定,-1,,,,确定"});
    g_bRadio = 1;
    const std::streamoff from = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_) << ClientLogSince(from);
    EXPECT_TRUE(editor_.WaitForLog("lbuttondown 1")) << "the label on the editor's window is clicked";
    EXPECT_TRUE(LayerLockFree());
}

TEST_F(ActionSEntry, FileFollowedByOpenRunsNeitherStep)
{
    ASSERT_TRUE(StartEditor("action_s_file_open", MainSection()));
    WriteLesson({"M,S,文件,-1,,,,文件", "M,S,打开,-1,,,,打开", "M,S,确定,-1,,,,确定"});
    const std::streamoff from = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(1, runner_.step_index) << "the next step head goes on with the third step";
    EXPECT_NE(std::string::npos, ClientLogSince(from).find("steps 1 and 2 are passed over"))
        << "the two steps are not passed over in silence:\n" << ClientLogSince(from);
    EXPECT_TRUE(LayerLockFree());
}

TEST_F(ActionSEntry, AnotherKeywordInFieldThreeEndsWithoutAFrame)
{
    ASSERT_TRUE(StartWithOkLabel());
    WriteLesson({"M,S,确定,HOLD,,,,确定"});
    StartStep(0);
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_FALSE(FrameShown());
    EXPECT_TRUE(LayerLockFree());
}

// The retreat: "新建" is looked for again from the step before (which opens
// its menu), a layer's row in its own step, ten times each; any other item
// is awaited on the screen for a few seconds of wall time (not ten looks one
// right after the other, over within a second). A step whose item never
// shows ends through the common tail, logged, and the lesson goes on.
TEST_F(ActionSEntry, AnItemNotOnTheScreenIsLookedForAgainAFewTimesThenTheStepEnds)
{
    const char* const kTenTimes = "is not on the screen, 10 times; the step ends";
    const char* const kAwaited = "is not on the screen for ";
    struct Case {
        const char* record;
        int previousRuns;  // how often the step before runs again
        const char* ending;
    } cases[] = {
        {"M,S,新建,-1,,,,新建", 1, kTenTimes},
        {"M,S,删除图层,-1,,,,删除图层", 0, kAwaited},
        {"M,S,图层 9,abc,,,L,x", 0, kTenTimes},               // a word where a layer number belongs
        {"M,S,图层 9,abc,,,,L", 0, kAwaited},                 // the same, no layer mode
        {"M,S,\x95\x5c\xcf\xf1,-1,,,,x", 0, kAwaited},       // a name whose trail byte is 0x5C
        {"M,S,合并,-1,,,,x,,,,,,,,,,,,,,,,,", 0, kAwaited},   // more fields than any step has
    };
    ASSERT_TRUE(StartEditor("action_s_missing", MainSection()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // The steps around are of a type without a handler: each run of them is logged.
        WriteLesson({"MARK,x", c.record, "MARK,y"});
        const std::streamoff from = ClientLogSize();
        const DWORD started = GetTickCount();
        StartLessonAt(1);
        ASSERT_TRUE(Finished(240000));
        const DWORD took = GetTickCount() - started;
        EXPECT_EQ(RunnerState::LessonEnd, end_) << "the lesson goes on to its end";
        const std::string log = ClientLogSince(from);
        EXPECT_NE(std::string::npos, log.find(c.ending)) << log;
        if (c.ending == kAwaited) {
            EXPECT_GE(took, 4000u) << "looked for over less than the wait's bound:\n" << log;
        }
        EXPECT_NE(std::string::npos, log.find("vesk2")) << "the log names the record";
        EXPECT_EQ((size_t)(c.previousRuns ? 9 : 0), Count(log, "step 1 runs:"));
        EXPECT_EQ(1u, Count(log, "step 3 runs:"));
        EXPECT_TRUE(LayerLockFree());
    }
}

// A label hidden for a moment (a menu closing over it) shows again while
// its step looks for it: the step goes on with it, in a demonstration
// clicking it, in a lesson that goes on to its end.
TEST_F(ActionSEntry, AnItemHiddenForAMomentIsFoundOnceItShows)
{
    // The label comes two seconds after the key, the editor answering meanwhile.
    ASSERT_TRUE(StartEditor("action_s_late", MainSection() + "[texts]\ncount=1\n0=300,300,c5c5c5,16," + kFont +
                                                 ",确定\nhidden=0\n[reactions]\ncount=1\n0=key 65: after 2000; showtext 0\n"));
    WriteLesson({"MARK,x", "M,S,确定,-1,,,,确定", "MARK,y"});
    g_bRadio = 1;
    ASSERT_TRUE(editor_.Trigger('A'));
    const std::streamoff from = ClientLogSize();
    StartLessonAt(1);
    ASSERT_TRUE(Finished(60000));
    EXPECT_EQ(RunnerState::LessonEnd, end_);
    const std::string log = ClientLogSince(from);
    EXPECT_NE(std::string::npos, log.find("\"确定\" shows after")) << log;
    EXPECT_EQ(std::string::npos, log.find("the step ends")) << log;
    EXPECT_TRUE(editor_.WaitForLog("lbuttondown 3")) << "the label, once shown, is clicked";
    EXPECT_TRUE(LayerLockFree());
}

// An item that cannot be looked for (none, and no layer number in its place;
// several kilobytes, longer than any name in the editor) is refused before
// any search: one log line naming the record and why, no frame or bubble,
// and the lesson goes on.
TEST_F(ActionSEntry, AnItemThatCannotBeLookedForIsRefusedAtOnce)
{
    ASSERT_TRUE(StartEditor("action_s_refused", MainSection()));
    const struct {
        std::string record;
        const char* why;
    } cases[] = {
        {"M,S", "field 2 names no item"},
        {"M,S,,-1,,,,x", "field 2 names no item"},
        {"M,S,,abc,,,L,x", "field 2 names no item"},  // a layer mode, but no layer number
        {"M,S," + std::string(4000, 'W') + ",-1,,,,x", "field 2 is 4000 bytes long"},
        {"M,S," + std::string(10000, 'W') + ",-1,,,,x", "field 2 is 10000 bytes long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 20));
        WriteLesson({"MARK,x", c.record, "MARK,y"});
        const std::streamoff from = ClientLogSize();
        StartLessonAt(1);
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::LessonEnd, end_) << "the lesson goes on to its end";
        const std::string log = ClientLogSince(from);
        EXPECT_EQ(1u, Count(log, std::string("step 2: record vesk2: ") + c.why)) << log.substr(0, 2000);
        EXPECT_EQ(std::string::npos, log.find("is not on the screen")) << "nothing is searched";
        EXPECT_EQ(1u, Count(log, "step 2 runs:"));
        EXPECT_EQ(1u, Count(log, "step 3 runs:"));
        EXPECT_FALSE(FrameShown());
        EXPECT_FALSE(BubbleShown());
        EXPECT_TRUE(LayerLockFree());
    }
}

TEST_F(ActionSEntry, AMissAfterAContextMenuRunsTheStepBeforeAgainOnce)
{
    ASSERT_TRUE(StartEditor("action_s_context", MainSection()));
    WriteLesson({"MARK,x", "M,S,删除图层,-1,,,,删除图层"});
    g_ContextMenuOpened = 1;
    StartStep(1);
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(-1, runner_.step_index) << "the next step head runs the step before";
    EXPECT_EQ(0, g_ContextMenuOpened.load());
    const std::streamoff from = ClientLogSize();
    StartStep(1);
    ASSERT_TRUE(Finished(30000));
    EXPECT_NE(std::string::npos, ClientLogSince(from).find("\"删除图层\" is not on the screen for"))
        << "a second miss looks again in the same step:\n" << ClientLogSince(from);
    EXPECT_TRUE(LayerLockFree());
}

TEST_F(ActionSEntry, AMissAfterAContextMenuAtTheFirstStepRunsTheFirstStepAgain)
{
    ASSERT_TRUE(StartEditor("action_s_context_first", MainSection()));
    WriteLesson({"M,S,删除图层,-1,,,,删除图层", "MARK,y"});
    g_ContextMenuOpened = 1;
    const std::streamoff from = ClientLogSize();
    StartLessonAt(0);
    // The first step's second run is what the test waits for; its own misses
    // would go on for a while, so the lesson is stopped there.
    // The step published meanwhile is watched too (a pass before the first
    // step would publish -1).
    int lowestStep = 0;
    const bool again = PumpClassLibraryUntil([&] {
        lowestStep = (std::min)(lowestStep, g_CurrentStep.load());
        return Count(ClientLogSince(from), "step 1 runs:") >= 2;
    }, 120000);
    RequestGuideStop();
    ASSERT_TRUE(Finished(240000));
    const std::string log = ClientLogSince(from);
    EXPECT_TRUE(again) << log;
    EXPECT_NE(std::string::npos, log.find("a step sent the lesson back before its first step: step 1 runs")) << log;
    EXPECT_EQ(0, lowestStep) << "no pass before the first step";
    EXPECT_TRUE(LayerLockFree());
}
