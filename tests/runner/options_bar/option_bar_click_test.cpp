// The options-bar button click (M_TOP), its replay before a step, and the
// shape pop-up preset click (M_JUXING), over the stand-in editor with the
// options bar's buttons and the shape pop-up painted from template pictures,
// the real overlays and the learner's mouse:
//  - guided, the learner's click on the framed button ends the step (a click
//    beside it does not) and the patch tool's option follows its button;
//  - demonstrated, the presses the editor receives: beside the button, twice
//    for the type tool's commit, and a button that opens a real pop-up menu;
//  - bad records end through the common tail or are passed over, logged;
//  - the option replay clicks a recorded options-bar step again;
//  - the shape pop-up: a preset gradient guided, the scroll prompt for a
//    shape below the visible part, the fixed gradient options, "last", and
//    the double click;
//  - the benchmarks of both handlers' own cost.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <string>
#include <vector>

#include "client_log.h"
#include "demo_takeover.h"
#include "option_replay_run.h"
#include "options_bar/option_bar_click.h"
#include "picture_click_scene.h"
#include "press_takeover.h"
#include "screen_capture.h"
#include "fixture_files.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const int kPicW = 20, kPicH = 16;
const char kTrailByteFolder[] = "\x81\x5C";  // a GBK character whose trail byte is '\'

// The options bar at the screen's top, the current tool in its corner.
POINT PatchTargetAt() { return {300, 30}; }   // 污点修复画笔工具\21 (目标)
POINT PatchSourceAt() { return {340, 30}; }   // 污点修复画笔工具\20 (源)
POINT TypeCommitAt() { return {400, 30}; }    // 文字工具\10
POINT MenuButtonAt() { return {500, 30}; }    // 文字工具\8: opens a pop-up menu
POINT TrailByteAt() { return {600, 30}; }     // <trail byte folder>\3
POINT ToolCornerAt() { return {10, 30}; }     // 15, the current tool

// The shape tool's pop-up panel and its entries.
const RECT kPopup = {150, 100, 570, 400};
POINT GradientAt() { return {200, 150}; }     // 矩形工具2\23 (渐变)
POINT ShapeAt() { return {260, 150}; }        // 矩形工具2\30, below the visible part at first
POINT Shape32At() { return {300, 200}; }      // 矩形工具2\32
POINT GearAt() { return {540, 105}; }         // 小面板标志2
std::string ScrollBarArea() { return "550 130 570 400"; }

POINT Beside(POINT found) { return {found.x + 6, found.y + 8}; }

}  // namespace

class OptionBarSteps : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        for (const char* folder : {"findpic\\污点修复画笔工具", "findpic\\文字工具", "findpic\\矩形工具2"})
            CreateDirectoryA(folder, nullptr);
        CreateDirectoryA((std::string("findpic\\") + kTrailByteFolder).c_str(), nullptr);
        unsigned seed = 360;
        for (const std::string& name : std::vector<std::string>{"污点修复画笔工具\\21", "污点修复画笔工具\\20", "文字工具\\10", "文字工具\\8",
                                       std::string(kTrailByteFolder) + "\\3", "15", "矩形工具2\\23", "矩形工具2\\30",
                                       "矩形工具2\\32", "小面板标志2"})
            WriteTemplateBmp("findpic\\" + name + ".bmp", kPicW, kPicH, seed++);
        // A template the screen never shows.
        WriteTemplateBmp("findpic\\文字工具\\9.bmp", kPicW, kPicH, seed++);
        WriteFileBytes("button_name.ini",
                   "[污点修复画笔工具]\r\n20=源,0\r\n21=目标,0\r\n[文字工具]\r\n8=切换文本取向,0\r\n"
                   "9=创建文字变形,0\r\n10=提交所有当前编辑,0\r\n[矩形工具2]\r\n0=反向,0\r\n1=仿色,0\r\n23=渐变,0\r\n");
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        g_PatchToolMode = 1;
        g_NewbieMode = 0;
    }
    void TearDown() override
    {
        g_NewbieMode = 0;
        g_ReplayActive = 0;
        g_ReplayEntered = 0;
        DeleteFileA(".//SetPropertyList.ini");
        PictureClickScene::TearDown();
    }

    bool StartOptionsBar(const char* name)
    {
        const std::string scenario =
            MainSection() +
            Pictures({Picture(0, "15", ToolCornerAt()), Picture(1, "污点修复画笔工具\\21", PatchTargetAt()),
                      Picture(2, "污点修复画笔工具\\20", PatchSourceAt()), Picture(3, "文字工具\\10", TypeCommitAt()),
                      Picture(4, "文字工具\\8", MenuButtonAt()),
                      Picture(5, std::string(kTrailByteFolder) + "\\3", TrailByteAt())}) +
            Reactions({"click " + Around(MenuButtonAt()) + ": menu 横排|直排"});
        return StartEditor(name, scenario);
    }
    // The pop-up with the preset gradient and shape 32 in view; shape 30
    // shows once the learner presses the scroll bar (or at once).
    bool StartShapePopup(const char* name, bool shape30Shown)
    {
        const std::string scenario =
            MainSection() + "[windows]\ncount=1\n0=PSFloatC,,150,100,420,300,535353\n" +
            Pictures({Picture(0, "矩形工具2\\23", GradientAt()),
                      Picture(1, "矩形工具2\\30", ShapeAt(), shape30Shown ? "" : ",hidden"),
                      Picture(2, "矩形工具2\\32", Shape32At()), Picture(3, "小面板标志2", GearAt())}) +
            Reactions({"click " + ScrollBarArea() + ": show 1"});
        return StartEditor(name, scenario);
    }

    void RunStep(int index, DWORD timeoutMs = 60000)
    {
        StartStep(index);
        ASSERT_TRUE(Finished(timeoutMs)) << EditorLog();
    }
    // The bubble's record as the tip file keeps it (leading blanks trimmed).
    std::string Tip() { return ReadTipRectIni().str.GetString(); }
    std::string TipTitle() { return ReadTipRectIni().title.GetString(); }
};

// ---- The options-bar button -----------------------------------------------------------

TEST_F(OptionBarSteps, TheLearnersClickOnTheFramedButtonEndsTheStep)
{
    ASSERT_TRUE(StartOptionsBar("option_bar_guided"));
    WriteLesson({"M,M_TOP,.\\findpic2\\污点修复画笔工具\\21,LB,15,,1"});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
    EXPECT_EQ("点击目标", Tip());  // " 点击目标": the record's reader trims the blank
    EXPECT_EQ("目标", TipTitle());
    EXPECT_TRUE(PtInRect(Frame(), CPoint(PatchTargetAt().x + 5, PatchTargetAt().y + 5)));
    PumpClassLibraryFor(300);
    SaveScreenshot("option_bar_button", WholeScreen());
    ASSERT_TRUE(ClickAt(700, 600));
    EXPECT_FALSE(Finished(1500)) << "a click beside the frame does not end the step";
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(2, g_PatchToolMode.load()) << "the destination button was chosen";
}

TEST_F(OptionBarSteps, DemonstrationPressesBesideTheButton)
{
    ASSERT_TRUE(StartOptionsBar("option_bar_demo"));
    struct Case {
        std::string record;
        std::vector<POINT> presses;
        int patchMode;
        bool menuOpens;
    } cases[] = {
        {"M,M_TOP,.\\findpic2\\污点修复画笔工具\\21,LB,15,,1", {Beside(PatchTargetAt())}, 2, false},
        {"M,M_TOP,.\\findpic2\\污点修复画笔工具\\20,LB,15,,1", {Beside(PatchSourceAt())}, 1, false},
        // The type tool's commit: its first click only ends the editing.
        {"M,M_TOP,.\\findpic2\\文字工具\\10,LB,1,,1", {Beside(TypeCommitAt()), Beside(TypeCommitAt())}, 1, false},
        {"M,M_TOP,.\\findpic2\\文字工具\\8,LB,15,,1", {Beside(MenuButtonAt())}, 1, true},
        {std::string("M,M_TOP,.\\findpic2\\") + kTrailByteFolder + "\\3,LB,15,,1", {Beside(TrailByteAt())}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        g_PatchToolMode = 1;
        WriteLesson({c.record});
        Demonstrate();
        editor_.ClearLog();
        RunStep(0);
        EXPECT_EQ(RunnerState::NextStep, end_);
        const std::vector<POINT> presses = Presses();
        ASSERT_EQ(c.presses.size(), presses.size()) << EditorLog();
        for (size_t i = 0; i < presses.size(); ++i) EXPECT_TRUE(SamePoint(c.presses[i], presses[i])) << Text(presses[i]);
        EXPECT_EQ(c.patchMode, g_PatchToolMode.load());
        if (c.menuOpens) {
            EXPECT_NE(std::string::npos, EditorLog().find("menu open")) << EditorLog();
            SaveScreenshot("option_bar_menu", WholeScreen());
            ASSERT_TRUE(LearnerKeysTo(editor_.MainWindow(), "key Escape"));
            ASSERT_TRUE(PumpClassLibraryUntil([&] { return EditorLog().find("menu cancel") != std::string::npos; },
                                              10000));
        }
    }
}

TEST_F(OptionBarSteps, BadRecordsEndLoggedWithoutAClick)
{
    ASSERT_TRUE(StartOptionsBar("option_bar_records"));
    const std::string longName(4000, '7');
    struct Case {
        std::string record;
        RunnerState end;
        const char* logged;
        bool messaged;
    } cases[] = {
        {"M,M_TOP", RunnerState::CommonStepTail, "the step names no options-bar button", false},
        {"M,M_TOP,.\\findpic2\\文字工具\\八,LB,15", RunnerState::CommonStepTail, "is no number", false},
        {"M,M_TOP,.\\findpic\\文字工具\\8,LB,15", RunnerState::CommonStepTail, "does not start with", false},
        {"M,M_TOP,.\\findpic2\\" + longName + "\\8,LB,15", RunnerState::CommonStepTail, "does not fit", false},
        {"M,M_TOP,.\\findpic2\\文字工具\\9,LB,15,,1", RunnerState::NextStep, "is not on the screen", true},
        {"M,M_TOP,.\\findpic2\\文字工具\\8,LB,工具,,1", RunnerState::NextStep, "is no tool number", false},
        {"M,M_TOP,.\\findpic2\\文字工具\\8,左键,15,,1", RunnerState::NextStep, "is not guided", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 50));
        WriteLesson({c.record});
        Demonstrate();
        editor_.ClearLog();
        messages_.clear();
        const std::streamoff logFrom = ClientLogSize();
        RunStep(0);
        EXPECT_EQ(c.end, end_);
        const std::string log = ClientLogSince(logFrom);
        EXPECT_NE(std::string::npos, log.find("record vesk1")) << log;
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
        const bool wordForTool = c.record.find(",工具,") != std::string::npos;
        EXPECT_EQ(wordForTool ? 1u : 0u, Presses().size()) << EditorLog();
        if (wordForTool) {
            LearnerKeysTo(editor_.MainWindow(), "key Escape");  // the menu the click opened
            PumpClassLibraryUntil([&] { return EditorLog().find("menu cancel") != std::string::npos; }, 10000);
        }
        // A demonstration waits on no box: what the learner would be asked is logged.
        EXPECT_TRUE(messages_.empty());
        if (c.messaged) {
            EXPECT_NE(std::string::npos, log.find("in a demonstration no message is shown: Vesk要引导点击创建文字变形")) << log;
        }
    }
    // The type tool's commit that is not on the screen is no message.
    editor_.Stop();
    ASSERT_TRUE(StartEditor("option_bar_no_commit", MainSection()));
    WriteLesson({"M,M_TOP,.\\findpic2\\文字工具\\10,LB,1,,1"});
    messages_.clear();
    RunStep(0);
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_TRUE(messages_.empty());
}

// A lesson's tips: outside a novice lesson the during tip is not used; in one
// the after tip's first position stands 100 px right of and 50 px below the
// button.
TEST_F(OptionBarSteps, TipsOfANoviceLessonBesideTheButton)
{
    ASSERT_TRUE(StartOptionsBar("option_bar_tips"));
    const std::string record = "M,M_TOP,.\\findpic2\\污点修复画笔工具\\20,LB,15,,1";
    const std::string tips = "_vesk1中=引导1*位置4*0*0*0*0*源*录下的提示\r\n_vesk1后=引导0*位置1*0*0*0*0*源*源选好了\r\n";
    // Without the novice folder's record the lesson is no novice lesson.
    WriteLesson({record}, tips);
    Demonstrate();
    RunStep(0);
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ("点击源", Tip()) << "the default bubble outside a novice lesson";
    EXPECT_EQ(1, g_bRadio.load()) << "the during tip's 引导1 is not read";

    // A novice lesson's during tip demonstrates (引导0): its voice plays beside the click.
    WriteLesson({record}, "vesk0_0=小白模式*演示\r\n_vesk1中=引导0*位置4*0*0*0*0*源*录下的提示\r\n"
                          "_vesk1后=引导0*位置1*0*0*0*0*源*源选好了\r\n");
    Demonstrate();
    editor_.ClearLog();
    RunStep(0);
    EXPECT_EQ(RunnerState::NextStep, end_);
    ASSERT_EQ(1u, Presses().size()) << EditorLog();
    const TipRecord after = ReadTipRectIni();
    EXPECT_EQ("源选好了", std::string(after.str.GetString()));
    EXPECT_EQ(PatchSourceAt().x + 100, after.x);
    EXPECT_EQ(PatchSourceAt().y + 50, after.y);
    EXPECT_EQ(0, g_TipAwaitsNext.load());
}

// The option replay before a step clicks a recorded options-bar step again.
TEST_F(OptionBarSteps, TheOptionReplayClicksARecordedButtonAgain)
{
    ASSERT_TRUE(StartOptionsBar("option_bar_replay"));
    WriteLesson({"M,M_TOP,.\\findpic2\\污点修复画笔工具\\21,LB,15,,1", "K,K,13", "K,K,13"});
    Demonstrate();
    editor_.ClearLog();
    const OptionReplayRun replay = ReplayEntriesAfterRange("0=1,M_TOP,15,15\r\n");
    ASSERT_TRUE(replay.finished);
    EXPECT_FALSE(replay.again);
    EXPECT_EQ(1, replay.stepIndex) << "back where the range began";
    const std::vector<POINT> presses = Presses();
    ASSERT_EQ(1u, presses.size()) << EditorLog();
    EXPECT_TRUE(SamePoint(Beside(PatchTargetAt()), presses[0])) << Text(presses[0]);
    EXPECT_EQ(2, g_PatchToolMode.load());
    EXPECT_EQ(0, g_ReplayActive.load());
}

// ---- The shape pop-up ----------------------------------------------------------------

TEST_F(OptionBarSteps, APresetGradientIsGuidedByItsLabel)
{
    ASSERT_TRUE(StartShapePopup("shape_preset_guided", false));
    WriteLesson({"M,M_JUXING,23,LB,,,1"});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
    EXPECT_EQ("点击 渐变", Tip());  // shown as " 点击 渐变"
    EXPECT_EQ("选择预设渐变", TipTitle());
    PumpClassLibraryFor(300);
    SaveScreenshot("shape_preset_gradient", WholeScreen());
    ASSERT_TRUE(ClickAt(400, 700));
    EXPECT_FALSE(Finished(1500)) << "a click beside the frame does not end the step";
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
}

TEST_F(OptionBarSteps, AShapeBelowTheVisiblePartAsksForTheScrollFirst)
{
    ASSERT_TRUE(StartShapePopup("shape_preset_scroll", false));
    WriteLesson({"M,M_JUXING,30,LB,,,1"});
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
    EXPECT_EQ("拖动滚动条到底部", Tip());
    EXPECT_EQ(GearAt().y + 10, ReadTipRectIni().y) << "10 px below the gear";
    PumpClassLibraryFor(300);
    SaveScreenshot("shape_preset_scroll", WholeScreen());
    EXPECT_FALSE(FrameShown());
    ASSERT_TRUE(ClickAt(560, 300));  // the scroll bar: shape 30 comes into view
    ASSERT_TRUE(WaitForFrame(20000));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
    EXPECT_EQ("点击红框提示位置", Tip());  // shown with a leading blank
    EXPECT_EQ("选择形状", TipTitle());
    EXPECT_TRUE(PtInRect(Frame(), CPoint(ShapeAt().x + 5, ShapeAt().y + 5)));
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
}

TEST_F(OptionBarSteps, DemonstratedPresetsPressWhereTheEntryIs)
{
    ASSERT_TRUE(StartShapePopup("shape_preset_demo", true));
    struct Case {
        const char* record;
        const char* kind;
        POINT press;
    } cases[] = {
        {"M,M_JUXING,23,LB,,,1", "lbuttondown", Beside(GradientAt())},
        {"M,M_JUXING,30,LB,,LBD,1", "lbuttondblclk", Beside(ShapeAt())},
        // The gradient options stand at fixed places in the pop-up window.
        {"M,M_JUXING,0,LB,,LBD,1", "lbuttondown", {kPopup.left + 30 + 6, kPopup.top + 100 + 8}},
        {"M,M_JUXING,1,LB,,,1", "lbuttondown", {kPopup.left + 70 + 6, kPopup.top + 100 + 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLesson({c.record});
        Demonstrate();
        editor_.ClearLog();
        RunStep(0);
        EXPECT_EQ(RunnerState::NextStep, end_);
        const std::vector<POINT> presses = Presses(c.kind);
        ASSERT_EQ(1u, presses.size()) << EditorLog();
        EXPECT_TRUE(SamePoint(c.press, presses[0])) << Text(presses[0]);
        if (std::string(c.kind) == "lbuttondown") {
            EXPECT_EQ(1u, Presses().size()) << "one click: " << EditorLog();
        }
    }
}

// The learner's hand arriving as the demonstration presses beside the
// options bar's button (the type tool's commit at its second press) or the
// shape pop-up's preset (the first press of a double click): the step runs
// again, and nothing more is pressed or typed after the hand-over.
TEST_F(OptionBarSteps, ADemonstratedPressTakenOverRunsTheStepAgain)
{
    const struct Case {
        const char* record;
        bool shapePopup;
        int press;
    } cases[] = {
        {"M,M_TOP,.\\findpic2\\污点修复画笔工具\\21,LB,15,,1", false, 1},
        {"M,M_TOP,.\\findpic2\\文字工具\\10,LB,1,,1", false, 2},
        {"M,M_JUXING,23,LB,,,1", true, 1},
        {"M,M_JUXING,30,LB,,LBD,1", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ASSERT_TRUE(c.shapePopup ? StartShapePopup("shape_preset_taken_over", true)
                                 : StartOptionsBar("option_bar_taken_over"));
        WriteLesson({c.record});
        Demonstrate();
        editor_.ClearLog();
        PressTakeover takeover(c.press);
        ASSERT_TRUE(takeover.Installed());
        RunStep(0);
        EXPECT_EQ(RunnerState::RedoStep, end_) << EditorLog();
        ExpectNothingPressedAfterTheHandOver(takeover, [&] { return EditorLog(); });
        EXPECT_EQ("", KeyBesidesTheRewind(editor_.LogLines())) << EditorLog();
        FreeTheNextDemonstration();
    }
}

TEST_F(OptionBarSteps, TheLastShapeIsTheEntryRightOfShape32)
{
    ASSERT_TRUE(StartShapePopup("shape_preset_last", true));
    WriteLesson({"M,M_JUXING,last,LB,,,1"});
    Demonstrate();
    editor_.ClearLog();
    StartStep(0);
    // The scroll prompt shows for "last" even in a demonstration.
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown() && Tip() == "拖动滚动条到底部"; }, 10000));
    ASSERT_TRUE(ClickAt(560, 300));
    ASSERT_TRUE(Finished(30000)) << EditorLog();
    EXPECT_EQ(RunnerState::NextStep, end_);
    const std::vector<POINT> presses = Presses();
    ASSERT_EQ(2u, presses.size()) << EditorLog();  // the learner's scroll, then the demonstration
    EXPECT_TRUE(SamePoint({Shape32At().x + 32 + 6, Shape32At().y + 8}, presses[1])) << Text(presses[1]);
}

TEST_F(OptionBarSteps, BadPresetRecordsEndLogged)
{
    ASSERT_TRUE(StartShapePopup("shape_preset_records", false));
    struct Case {
        const char* record;
        RunnerState end;
        const char* logged;
    } cases[] = {
        {"M,M_JUXING", RunnerState::CommonStepTail, "neither a number nor"},
        {"M,M_JUXING,渐变,LB", RunnerState::CommonStepTail, "neither a number nor"},
        {"M,M_JUXING,-3,LB", RunnerState::CommonStepTail, "neither a number nor"},
        // Past the pictures' end: after the scroll prompt, passed over.
        {"M,M_JUXING,99,LB,,,1", RunnerState::NextStep, "is not on the screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLesson({c.record});
        editor_.ClearLog();
        const std::streamoff logFrom = ClientLogSize();
        StartStep(0);
        if (c.end == RunnerState::NextStep) {
            ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
            ASSERT_TRUE(ClickAt(700, 700));  // the learner closes the scroll prompt
        }
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(c.end, end_);
        const std::string log = ClientLogSince(logFrom);
        EXPECT_NE(std::string::npos, log.find("record vesk1")) << log;
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
        EXPECT_FALSE(FrameShown());
    }
}

// ---- The cost of a step beyond its pauses ------------------------------------------------

TEST_F(OptionBarSteps, BenchmarkDemonstratedStepsOwnCost)
{
    ASSERT_TRUE(StartOptionsBar("option_bar_bench"));
    WriteLesson({"M,M_TOP,.\\findpic2\\污点修复画笔工具\\21,LB,15,,1"});
    BenchmarkOwnCost("options-bar button");
    editor_.Stop();
    ASSERT_TRUE(StartShapePopup("shape_preset_bench", true));
    WriteLesson({"M,M_JUXING,23,LB,,,1"});
    BenchmarkOwnCost("shape preset");
}
