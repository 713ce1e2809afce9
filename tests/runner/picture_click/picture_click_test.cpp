// The picture click (action "M") over the stand-in editor, each step run
// through the per-step preamble as the runner runs it, with the plug-in's
// picture search, the real overlays and the learner's mouse (xdotool):
//  - guided: the control framed and named; a click beside the frame leaves
//    the step waiting, the click on it ends the step; with Alt to be held,
//    the click is asked for once the learner holds it;
//  - the demonstration's click beside the found point, its nudges off the
//    control and the frame shapes by where the control lies; Ctrl+Enter after
//    a click kind of 88;
//  - steps that end at once: the editor's corner, a Layers-dock tab that is
//    active already, a document close with no document open;
//  - the tab check after the learner's click on a Layers-dock tab;
//  - a control never on the screen: reported, then retreats until the step
//    ends, logged;
//  - broken records end their step, logged, or are guided as far as they
//    can be;
//  - the benchmark of a demonstrated step's own cost beyond its pauses.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bubble_placers.h"
#include "click_guidance.h"
#include "client_log.h"
#include "demo_takeover.h"
#include "element_labels.h"
#include "menu_frame/menu_rect_ini.h"
#include "loop/runner_services.h"
#include "picture_click_scene.h"
#include "press_takeover.h"
#include "screen_capture.h"
#include "shortcut/shortcut_key.h"
#include "loop/step_outcomes.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const int kPicW = 20, kPicH = 16;  // every painted control
// A path whose last name's second byte is the path separator's.
const char kTrailByteName[] = "文字工具\\\x81\x5C";

// Where the main scene paints its controls.
POINT CommitAt() { return {500, 400}; }                           // 88, mid-screen
POINT MaskButtonAt() { return {ScreenWidth() - 200, ScreenHeight() - 22}; }  // 25, bottom band
POINT NewLayerAt() { return {5, ScreenHeight() - 22}; }            // 0, bottom band at the left edge
POINT HistoryIconAt() { return {ScreenWidth() - 300, 200}; }       // 27, above and right of the anchor
POINT MoreOptionsAt() { return {ScreenWidth() - 100, 300}; }       // 图层\57
POINT LogoAt() { return {12, 8}; }                                 // 90
POINT ChannelsActiveAt() { return {ScreenWidth() - 250, 30}; }     // 图层\通道
POINT TrailByteAt() { return {700, 600}; }

}  // namespace

class PictureClickSteps : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        CreateDirectoryA("findpic\\图层", nullptr);
        CreateDirectoryA("findpic\\文字工具", nullptr);
        unsigned seed = 60;
        for (const char* name : {"88", "88_1", "25", "0", "27", "90", "9", "图层\\57", "图层\\通道", "图层\\通道1",
                                 "图层\\12", "图层\\12_1", "图层\\13", "图层\\13_1", "图层\\53", "图层\\53_1",
                                 "图层\\54", "图层\\54_1", "图层\\路径", "图层\\路径1"})
            WriteTemplateBmp(std::string("findpic\\") + name + ".bmp", kPicW, kPicH, seed++);
        WriteTemplateBmp(std::string("findpic\\") + kTrailByteName + ".bmp", kPicW, kPicH, seed++);
    }
    void TearDown() override
    {
        if (hint_) {
            LearnerInput("keyup alt");
            // The step's thread may still show the hint: it ends first.
            RequestGuideStop();
            if (thread_) PumpClassLibraryUntil([&] { return WaitForSingleObject(thread_, 0) == WAIT_OBJECT_0; }, 20000);
        }
        PictureClickScene::TearDown();
    }

    // The editor with every control of the main scene painted.
    bool StartMainScene(const std::string& name)
    {
        std::string pictures;
        int n = 0;
        pictures += Picture(n++, "88", CommitAt());
        pictures += Picture(n++, "25", MaskButtonAt());
        pictures += Picture(n++, "0", NewLayerAt());
        pictures += Picture(n++, "27", HistoryIconAt());
        pictures += Picture(n++, "图层\\57", MoreOptionsAt());
        pictures += Picture(n++, "90", LogoAt());
        pictures += Picture(n++, "图层\\通道", ChannelsActiveAt());
        pictures += Picture(n++, kTrailByteName, TrailByteAt());
        return StartEditor(name, MainSection() + "[pictures]\ncount=" + std::to_string(n) + "\n" + pictures);
    }


};

// ---- Guided -----------------------------------------------------------------------

TEST_F(PictureClickSteps, TheLearnersClickOnTheFramedControlEndsTheStep)
{
    ASSERT_TRUE(StartMainScene("picture_click_guided"));
    WriteLesson({"M,M,88,LB,510,408,1,完成"});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    PumpClassLibraryFor(300);
    const RectIni frame = ReadMenuRectIni();
    EXPECT_EQ(CommitAt().x, frame.x);
    EXPECT_EQ(CommitAt().y, frame.y);
    EXPECT_EQ(kPicW + 26, frame.width) << "framed by the picture found, not by the whole list";
    EXPECT_EQ(kPicH + 8, frame.height);
    EXPECT_EQ(1, frame.bmp);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
    const TipRecord tip = ReadTipRectIni();
    EXPECT_EQ("点击【完成按钮】", std::string(tip.str.GetString()));
    EXPECT_EQ("完成按钮", std::string(tip.title.GetString()));
    EXPECT_EQ(CommitAt().x + 100, tip.x) << "left of three fifths of the screen: 100 px to the right";
    EXPECT_EQ(CommitAt().y + 30, tip.y);
    SaveScreenshot("picture_click_guided", WholeScreen());

    ASSERT_TRUE(ClickAt(300, 700));
    EXPECT_FALSE(Finished(1500)) << "a click beside the frame does not end the step";
    EXPECT_TRUE(FrameShown());
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, runner_.step_index);
    EXPECT_EQ(1, g_ShowLayerPickTip.load());
}

TEST_F(PictureClickSteps, WithAltTheClickIsAskedForOnceTheLearnerHoldsAlt)
{
    CShortcutKey& hint = MakeShortcutHint();
    ASSERT_TRUE(StartMainScene("picture_click_alt"));
    WriteLesson({"M,M,88,LB|ALT,,,1"});
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return IsWindowVisible(hint.GetSafeHwnd()) != FALSE; }, 10000));
    EXPECT_STREQ("一直按住(Alt)", hint.m_strKeyText.Get().GetString());
    EXPECT_EQ(0, (int)hint.m_bKey1Down) << "the key cap drawn up";
    PumpClassLibraryFor(1000);
    EXPECT_FALSE(FrameShown()) << "nothing is framed before Alt is held";
    ASSERT_TRUE(LearnerInput("keydown alt"));
    ASSERT_TRUE(WaitForFrame());
    PumpClassLibraryFor(300);
    EXPECT_EQ(1, (int)hint.m_bKey1Down) << "the key cap drawn held";
    EXPECT_TRUE(IsWindowVisible(hint.GetSafeHwnd()));
    SaveScreenshot("picture_click_alt", WholeScreen());
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(30000));
    ASSERT_TRUE(LearnerInput("keyup alt"));
    EXPECT_EQ(RunnerState::NextStep, end_);
}

// ---- The demonstration --------------------------------------------------------------

TEST_F(PictureClickSteps, TheDemonstrationClicksBesideTheFoundPointAndMovesOffTheControl)
{
    ASSERT_TRUE(StartMainScene("picture_click_demo"));
    const int w = ScreenWidth(), h = ScreenHeight(), fullH = g_ScreenHeight;
    struct Case {
        const char* record;
        POINT found;
        int bmp;
        int frameX;
        POINT click, rest;  // the press, and where the pointer ends
        int tipX, tipY;
        const char* text;
        bool commit;        // Ctrl+Enter after the click
        const char* shot;
    } cases[] = {
        {"M,M,88,LB,,,1", CommitAt(), 1, CommitAt().x, {506, 403}, {506, 403}, 600, 430, "点击【完成按钮】", false,
         nullptr},
        // At the bottom: the pointer 60 px up after the click.
        {"M,M,25,LB,,,1", MaskButtonAt(), 11, MaskButtonAt().x, {w - 194, h - 19}, {w - 194, h - 19 - 60}, w - 200,
         h + 8, "点击【添加图层蒙版】", false, nullptr},
        // At the left edge: 14 px in, then 40 px right, 60 up, and 20 more up after a new-layer button.
        {"M,M,0,LB,,,1", NewLayerAt(), 11, NewLayerAt().x, {19, h - 19}, {59, h - 99}, 105, h + 8, "点击【新建图层】",
         false, nullptr},
        // Above and right of the Layers-panel anchor: the frame 4 px further right.
        {"M,M,27,LB,,,1", HistoryIconAt(), 2, HistoryIconAt().x + 4, {w - 294, 203}, {w - 294, 203}, w - 300, 230,
         nullptr, false, "picture_click_demo"},
        {"M,M,88,88,,,1", CommitAt(), 1, CommitAt().x, {506, 403}, {506, 403}, 600, 430, "点击【完成按钮】", true,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLesson({c.record});
        Demonstrate();
        editor_.ClearLog();
        const std::streamoff logFrom = ClientLogSize();
        StartStep(0);
        // The frame and the bubble as the demonstration shows them, before its click.
        if (c.shot && PumpClassLibraryUntil([&] { return FramePlaced() && BubbleShown(); }, 10000))
            SaveScreenshot(c.shot, WholeScreen());
        ASSERT_TRUE(Finished(60000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        const std::vector<POINT> presses = AwaitPresses(1);
        ASSERT_EQ(1u, presses.size()) << EditorLog() << "client log:\n" << ClientLogSince(logFrom);
        EXPECT_TRUE(SamePoint(c.click, presses[0])) << Text(presses[0]);
        POINT rest;
        GetCursorPos(&rest);
        EXPECT_TRUE(SamePoint(c.rest, rest)) << Text(rest) << ", the screen's usable height " << fullH;
        const RectIni frame = ReadMenuRectIni();
        EXPECT_EQ(c.bmp, frame.bmp);
        EXPECT_EQ(c.frameX, frame.x);
        EXPECT_EQ(c.found.y, frame.y);
        const TipRecord tip = ReadTipRectIni();
        EXPECT_EQ(c.tipX, tip.x);
        EXPECT_EQ(c.tipY, tip.y);
        if (c.text) {
            EXPECT_EQ(c.text, std::string(tip.str.GetString()));
        }
        const std::vector<std::string> commit = {"keydown 17", "keydown 13", "keyup 13", "keyup 17"};
        if (c.commit) PumpClassLibraryUntil([&] { return editor_.KeyEvents().size() >= commit.size(); }, 5000);
        const std::vector<std::string> keys = editor_.KeyEvents();
        EXPECT_EQ(c.commit, keys == commit) << keys.size() << " key events";
    }
    EXPECT_EQ(1, g_RollbackWatcherPaused.load()) << "the History panel's icon pauses the rollback watcher";
    EXPECT_EQ(1, g_ShowLayerPickTip.load());
}

// The learner's hand arriving as the demonstration presses the control (the
// transform's commit, with and without its Ctrl+Enter after the click): the
// step runs again, and nothing more is pressed or typed after the hand-over.
TEST_F(PictureClickSteps, ADemonstratedClickTakenOverAtItsPressRunsTheStepAgain)
{
    ASSERT_TRUE(StartMainScene("picture_click_taken_over"));
    for (const char* record : {"M,M,88,LB,,,1", "M,M,88,88,,,1"}) {
        SCOPED_TRACE(record);
        PressTakeover takeover;
        ASSERT_TRUE(takeover.Installed());
        const std::string log = DemonstrateRecord(record);
        EXPECT_EQ(RunnerState::RedoStep, end_) << log;
        ExpectNothingPressedAfterTheHandOver(takeover, [&] { return EditorLog(); });
        EXPECT_EQ("", KeyBesidesTheRewind(editor_.LogLines())) << EditorLog();
        FreeTheNextDemonstration();
    }
}

TEST_F(PictureClickSteps, TheMaskAndNewLayerButtonsTellWherePaintingGoes)
{
    ASSERT_TRUE(StartMainScene("picture_click_mask"));
    for (const char* record : {"M,M,25,LB,,,1", "M,M,0,LB,,,1"}) {
        SCOPED_TRACE(record);
        WriteLesson({record});
        Demonstrate();
        StartStep(0);
        ASSERT_TRUE(Finished(60000));
        EXPECT_EQ(record[4] == '2' ? 1 : 0, g_PaintOnMask.load());
    }
}

// ---- Steps that end at once -------------------------------------------------------------

TEST_F(PictureClickSteps, TheEditorsCornerAnActiveTabAndANothingToCloseEndTheStepAtOnce)
{
    ASSERT_TRUE(StartMainScene("picture_click_at_once"));
    struct Case {
        const char* record;
        int panelTab;  // afterwards
    } cases[] = {
        {"M,M,90,LB,,,1", 0},        // the editor's logo in the screen's corner
        {"M,M,图层\\12,LB,,,1", 1},  // the Channels tab, shown active already
        {"M,M,2_1,LB,,,1", 0},       // close the last document: none is open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLesson({c.record});
        Demonstrate();
        g_PanelTab = 0;
        editor_.ClearLog();
        StartStep(0);
        ASSERT_TRUE(Finished(20000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(0, runner_.step_index);
        EXPECT_FALSE(FrameShown());
        EXPECT_FALSE(BubbleShown());
        EXPECT_TRUE(Presses().empty()) << "nothing is clicked";
        EXPECT_EQ(c.panelTab, g_PanelTab.load());
    }
}

// ---- The tab check ---------------------------------------------------------------------

TEST_F(PictureClickSteps, ATabThatDidNotOpenIsGuidedAgain)
{
    // A document view under the check's probe point near the bottom-right
    // corner; a press on the Channels tab's frame shows that panel's sign, one
    // on the Paths tab shows nothing.
    const int w = ScreenWidth(), h = ScreenHeight();
    const POINT channels = {w - 250, 100}, paths = {w - 200, 100}, sign = {w - 380, h - 150};
    const std::string scenario =
        MainSection() + "[windows]\ncount=1\n0=PSViewC,,0,400," + std::to_string(w) + "," + std::to_string(h - 400) +
        ",child\n[pictures]\ncount=3\n" + Picture(0, "图层\\12", channels) + Picture(1, "图层\\13", paths) +
        Picture(2, "图层\\53", sign, ",hidden") + "[reactions]\ncount=1\n0=click " + std::to_string(channels.x) +
        " " + std::to_string(channels.y) + " " + std::to_string(channels.x + 44) + " " +
        std::to_string(channels.y + 20) + ": show 2\n";
    ASSERT_TRUE(StartEditor("picture_click_tabs", scenario));
    struct Case {
        const char* record;
        POINT tab;
        int stepIndexAfter;  // 0: done; -1: the same step runs again
        int panelTab;
    } cases[] = {
        {"M,M,图层\\12,LB,,,1", channels, 0, 1},
        {"M,M,图层\\13,LB,,,1", paths, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLesson({c.record});
        StartStep(0);
        ASSERT_TRUE(WaitForFrame());
        const RectIni frame = ReadMenuRectIni();
        EXPECT_EQ(8, frame.bmp);
        EXPECT_EQ(c.tab.x, frame.x);
        EXPECT_EQ(44, frame.width);
        EXPECT_EQ(20, frame.height);
        PumpClassLibraryFor(300);
        ASSERT_TRUE(ClickFrame(Frame()));
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(c.stepIndexAfter, runner_.step_index);
        EXPECT_EQ(c.panelTab, g_PanelTab.load());
    }
}

// ---- A control never on the screen ---------------------------------------------------------

TEST_F(PictureClickSteps, AControlNeverOnTheScreenIsReportedThenTheStepEnds)
{
    // Guided, the learner is told what to look for at each try; a
    // demonstration waits on no box, and a control without a name has none.
    const std::string told =
        "Vesk提示#Vesk要引导点击【删除图层】，查看是否有东西(360、输入法等)遮挡。 如果有将它移开，否则截屏反馈我们";
    struct Case {
        const char* record;
        bool demonstrated;
        size_t messages;
        const char* logged;
    } cases[] = {
        {"M,M,9,LB,,,1", false, (size_t)kMaxRetreats, "record vesk1: the picture \"9\" is not on the screen, 10 times"},
        {"M,M,9,LB,,,1", true, 0, "record vesk1: the picture \"9\" is not on the screen, 10 times"},
        {"M,M,图层\\99,LB,,,1", false, 0, "a target without a name is not on the screen; no message is shown"},
    };
    ASSERT_TRUE(StartMainScene("picture_click_hidden"));  // the delete button, not painted
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.record) + (c.demonstrated ? " demonstrated" : " guided"));
        WriteLesson({c.record});
        messages_.clear();
        if (c.demonstrated) {
            Demonstrate();
        } else {
            g_bRadio = 0;
        }
        const std::streamoff logFrom = ClientLogSize();
        StartLessonAt(0);
        ASSERT_TRUE(Finished(120000));
        EXPECT_EQ(RunnerState::LessonEnd, end_);
        ASSERT_EQ(c.messages, messages_.size());
        if (c.messages) {
            EXPECT_EQ(told, messages_[0]);
        }
        EXPECT_NE(std::string::npos, ClientLogSince(logFrom).find(c.logged)) << ClientLogSince(logFrom);
        EXPECT_TRUE(Presses().empty()) << EditorLog();
    }
}

// ---- Broken records ---------------------------------------------------------------------------

TEST_F(PictureClickSteps, BrokenRecordsEndTheirStepLoggedOrAreGuidedAsFarAsTheyCan)
{
    ASSERT_TRUE(StartMainScene("picture_click_records"));
    const std::string longName(4000, '7');
    struct Case {
        std::string record;
        RunnerState end;
        std::vector<POINT> presses;
        const char* logged;
    } cases[] = {
        {"M,M", RunnerState::CommonStepTail, {}, "the step names no picture"},
        {"M,M," + longName + ",LB", RunnerState::CommonStepTail, {}, "does not fit the template list"},
        // No number and no path: refused before any search or message.
        {"M,M,新建,LB,,,1", RunnerState::CommonStepTail, {}, "the picture name \"新建\" is no template number"},
        {"M,M,\x81\x5C,LB,,,1", RunnerState::CommonStepTail, {}, "is no template number and no path below findpic"},
        {"M,M,88,左键,,,1", RunnerState::NextStep, {}, "the click kind \"左键\" is none the runner guides"},
        // A word for the recorded y: the whole Layers-panel column is searched.
        {"M,M,图层\\57,LB,0,上方,1", RunnerState::NextStep, {{MoreOptionsAt().x + 6, MoreOptionsAt().y + 3}}, nullptr},
        // A name whose trail byte is '\': one picture, found as it is named.
        {std::string("M,M,") + kTrailByteName + ",LB,,,1", RunnerState::NextStep,
         {{TrailByteAt().x + 6, TrailByteAt().y + 3}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 40));
        const std::string log = DemonstrateRecord(c.record);
        EXPECT_EQ(c.end, end_);
        const std::vector<POINT> presses = AwaitPresses(c.presses.size());
        ASSERT_EQ(c.presses.size(), presses.size()) << EditorLog() << "client log:\n" << log;
        for (size_t i = 0; i < presses.size(); ++i) EXPECT_TRUE(SamePoint(c.presses[i], presses[i])) << Text(presses[i]);
        if (c.logged) {
            EXPECT_NE(std::string::npos, log.find("step 1: record vesk1")) << log;
            EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
        }
    }
}

// ---- The cost of a step beyond its pauses -------------------------------------------------------

TEST_F(PictureClickSteps, BenchmarkADemonstratedStepsOwnCost)
{
    ASSERT_TRUE(StartMainScene("picture_click_bench"));
    WriteLesson({"M,M,88,LB,,,1"});
    BenchmarkOwnCost("picture click");
}
