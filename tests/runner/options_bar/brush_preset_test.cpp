// The brush-preset step (action "M_HUABI") over the stand-in editor: a
// brush preset picker (a floating panel) with the small-panel sign and the
// anchor presets painted at their cells, scrolled three rows by the mouse
// wheel, the step run through the per-step preamble with the plug-in's
// picture search, the real overlays and the learner's mouse (xdotool):
//  - guided: the preset in sight is framed and named; a click beside the
//    frame leaves the step waiting, the click on it ends the step; scrolled
//    away, the learner is asked to scroll, and the frame follows the preset;
//  - the demonstration: the wheel turned towards the preset, the click or
//    the double click on it, the following double-click steps passed over;
//  - the picker closed: back to the step that opens it, a bounded number of
//    times;
//  - broken records end their step, logged;
//  - the benchmark of a demonstrated step's own cost beyond its pauses.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "client_log.h"
#include "demo_takeover.h"
#include "menu_frame/menu_rect_ini.h"
#include "picture_click_scene.h"
#include "press_takeover.h"
#include "screen_capture.h"
#include "simulated_input.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

// The picker: (100, 100)-(400, 500), seven columns of 32 px from x 112; its
// view shows the cells whose tops lie from y 215 to 471.
const int kPickerLeft = 100, kPickerTop = 100, kPickerW = 300, kPickerH = 400;
const int kCellX0 = kPickerLeft + 12;
// Row 0's top before and after the wheel has scrolled three rows down.
const int kTopRowAtStart = 200, kTopRowScrolled = 200 - 3 * 32;

POINT CellAt(int preset, int topRow)
{
    return {kCellX0 + 32 * ((preset - 1) % 7), topRow + 32 * ((preset - 1) / 7)};
}
// Where an anchor's picture stands in its cell.
POINT AnchorAt(int preset, int topRow)
{
    const POINT cell = CellAt(preset, topRow);
    return {cell.x + 1, cell.y + 2};
}
std::string Num(int n) { return std::to_string(n); }

}  // namespace

class BrushPresetSteps : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        CreateDirectoryA("findpic\\画笔预设器", nullptr);
        CreateDirectoryA("findpic\\画笔预设器2", nullptr);
        unsigned seed = 300;
        for (int n : {11, 16, 31, 42, 47, 54, 61, 72}) {
            WriteTemplateBmp("findpic\\画笔预设器\\" + Num(n) + ".bmp", 29, n == 31 ? 28 : 29, seed++);
            WriteTemplateBmp("findpic\\画笔预设器2\\" + Num(n) + ".bmp", 29, 29, seed++);
        }
        WriteTemplateBmp("findpic\\小面板标志1.bmp", 24, 12, seed++);
        WriteTemplateBmp("findpic\\小面板标志2.bmp", 24, 12, seed++);
        WriteTemplateBmp("findpic\\画笔.bmp", 29, 29, seed++);  // an ordinary preset's look
    }

    // The picker with the sign (unless signless), anchor 31 in view at the
    // start and anchor 61 once the wheel has turned down; the presets 12 and
    // 70 painted at their cells. set: the anchors' folder.
    bool StartPicker(const std::string& name, bool sign = true, const char* set = "画笔预设器", bool anchors = true)
    {
        const std::string folder = std::string(set) + "\\";
        std::string pictures;
        int n = 0;
        pictures += Picture(n++, sign ? "小面板标志1" : "画笔", {kPickerLeft + 10, kPickerTop + 6});
        pictures += Picture(n++, anchors ? folder + "31" : "画笔", AnchorAt(31, kTopRowAtStart));
        pictures += Picture(n++, "画笔", AnchorAt(12, kTopRowAtStart));
        pictures += Picture(n++, anchors ? folder + "61" : "画笔", AnchorAt(61, kTopRowScrolled), ",hidden");
        pictures += Picture(n++, "画笔", AnchorAt(70, kTopRowScrolled), ",hidden");
        const std::string area = Num(kPickerLeft) + " " + Num(kPickerTop) + " " + Num(kPickerLeft + kPickerW) + " " +
                                 Num(kPickerTop + kPickerH);
        const std::string scenario = MainSection() + "[windows]\ncount=1\n0=PSFloatC,,100,100,300,400,535353\n" +
                                     "[pictures]\ncount=" + Num(n) + "\n" + pictures +
                                     "[reactions]\ncount=2\n0=wheeldown " + area + ": scene 0,3,4\n1=wheelup " +
                                     area + ": scene 0,1,2\n";
        return StartEditor(name, scenario);
    }
    int EditorLines(const char* start) const
    {
        int n = 0;
        for (const std::string& line : editor_.LogLines())
            if (line.compare(0, strlen(start), start) == 0) ++n;
        return n;
    }
    static void ExpectFrameAt(POINT cell)
    {
        const RectIni frame = ReadMenuRectIni();
        EXPECT_EQ(cell.x, frame.x);
        EXPECT_EQ(cell.y, frame.y);
        EXPECT_EQ(32, frame.width) << "the writer's own size: the sign list is no one picture";
        EXPECT_EQ(24, frame.height);
        EXPECT_EQ(5, frame.bmp);
    }
};

// ---- Guided -----------------------------------------------------------------------

TEST_F(BrushPresetSteps, ThePresetInSightIsFramedAndTheClickOnTheFrameEndsTheStep)
{
    ASSERT_TRUE(StartPicker("brush_preset_guided"));
    WriteLesson({"M,M_HUABI,画笔,画笔预设器\\12"});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    ExpectFrameAt(CellAt(12, kTopRowAtStart));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
    const TipRecord tip = ReadTipRectIni();
    EXPECT_STREQ("点击红框提示笔刷", tip.str.GetString());
    EXPECT_STREQ("预选画笔", tip.title.GetString());
    PumpClassLibraryFor(300);
    SaveScreenshot("brush_preset_guided", WholeScreen());

    ASSERT_TRUE(ClickAt(700, 700));
    EXPECT_FALSE(Finished(1500)) << "a click beside the frame does not end the step";
    ASSERT_TRUE(WaitForFrame(5000)) << "the frame is still up";
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, runner_.step_index);
}

TEST_F(BrushPresetSteps, APresetOutOfSightAsksForScrollingAndTheFrameFollowsIt)
{
    ASSERT_TRUE(StartPicker("brush_preset_scroll"));
    WriteLesson({"M,M_HUABI,画笔,画笔预设器\\70"});
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
    EXPECT_STREQ("缓慢拖动滚动条，点击红框提示笔刷", ReadTipRectIni().str.GetString());
    PumpClassLibraryFor(500);
    EXPECT_FALSE(FrameShown()) << "nothing framed while the preset is scrolled away";
    SaveScreenshot("brush_preset_scroll", WholeScreen());
    ASSERT_TRUE(LearnerInput("mousemove 300 400 click 5"));  // the wheel, one notch down
    ASSERT_TRUE(WaitForFrame());
    ExpectFrameAt(CellAt(70, kTopRowScrolled));
    PumpClassLibraryFor(300);
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
}

// ---- The demonstration --------------------------------------------------------------

TEST_F(BrushPresetSteps, TheDemonstrationTurnsTheWheelAndClicksThePreset)
{
    ASSERT_TRUE(StartPicker("brush_preset_demo", true, "画笔预设器2"));  // set 2: found once set 1 is not
    struct Case {
        std::vector<std::string> lesson;
        int wheelDown;  // notches
        POINT press;
        int presses;
        int stepIndexAfter;
        const char* shot;
    } cases[] = {
        {{"M,M_HUABI,画笔,画笔预设器\\12"}, 0, {CellAt(12, kTopRowAtStart).x + 10, CellAt(12, kTopRowAtStart).y + 10}, 1, 0,
         "brush_preset_demo"},
        // Anchor 31 and a preset above 42: two notches down.
        {{"M,M_HUABI,画笔,70"}, 2, {CellAt(70, kTopRowScrolled).x + 10, CellAt(70, kTopRowScrolled).y + 10}, 1, 0, nullptr},
        // A double-click step next: clicked twice, passing over two steps.
        {{"M,M_HUABI,画笔,画笔预设器\\12", "M,LBD", "M,S"}, 0, {250, 242}, 2, 2, nullptr},
        // That step followed by another pick: three.
        {{"M,M_HUABI,画笔,画笔预设器\\12", "M,LBD", "M,M_HUABI,画笔,画笔预设器\\12", "M,S"}, 0, {250, 242}, 2, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lesson[0] + " of " + Num((int)c.lesson.size()));
        LearnerInput("mousemove 300 400 click 4");  // back to the list's start
        PumpClassLibraryFor(500);
        WriteLesson(c.lesson);
        Demonstrate();
        editor_.ClearLog();
        const std::streamoff logFrom = ClientLogSize();
        StartStep(0);
        if (c.shot && PumpClassLibraryUntil([&] { return FramePlaced() && BubbleShown(); }, 10000))
            SaveScreenshot(c.shot, WholeScreen());
        ASSERT_TRUE(Finished(60000)) << ClientLogSince(logFrom);
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(c.stepIndexAfter, runner_.step_index);
        EXPECT_EQ(c.wheelDown, EditorLines("mousewheel -120 ")) << EditorLog();
        EXPECT_EQ(0, EditorLines("mousewheel 120 "));
        const std::vector<POINT> presses = Presses(), doubles = Presses("lbuttondblclk");
        ASSERT_EQ(c.presses, (int)(presses.size() + doubles.size())) << EditorLog();
        EXPECT_TRUE(SamePoint(c.press, presses[0])) << Text(presses[0]);
        POINT rest;
        GetCursorPos(&rest);
        EXPECT_TRUE(SamePoint({160, 168}, rest)) << Text(rest);
    }
}

// The learner's hand arriving while the demonstration's cursor travels to the
// picker's list to turn the wheel (its second move: the first is the step's
// start), from the screen's far corner so that it moves in paced steps: the
// step runs again, and no wheel notch or press follows the hand-over.
TEST_F(BrushPresetSteps, ADemonstrationTakenOverOnItsWayToTheWheelRunsTheStepAgain)
{
    ASSERT_TRUE(StartPicker("brush_preset_wheel_taken_over", true, "画笔预设器2"));
    WriteLesson({"M,M_HUABI,画笔,70"});
    RunTakenOverStep(2, PressTakeover::At::Move, {1240, 980});
    EXPECT_EQ(0, EditorLines("mousewheel ")) << EditorLog();
    FreeTheNextDemonstration();
}

// The learner's hand arriving on the demonstration's first move, its travel
// to a preset in sight (the first move after the step's start), from the
// screen's far corner: the step runs again and nothing is pressed.
TEST_F(BrushPresetSteps, ADemonstrationTakenOverOnItsWayToThePresetRunsTheStepAgain)
{
    ASSERT_TRUE(StartPicker("brush_preset_pick_taken_over"));
    WriteLesson({"M,M_HUABI,画笔,画笔预设器\\12"});
    RunTakenOverStep(2, PressTakeover::At::Move, {1240, 980});
    EXPECT_TRUE(Presses().empty()) << EditorLog();
    EXPECT_TRUE(Presses("lbuttondblclk").empty()) << EditorLog();
    FreeTheNextDemonstration();
}

// ---- The picker closed -----------------------------------------------------------------

TEST_F(BrushPresetSteps, AClosedPickerSendsTheLessonBackToTheStepThatOpensIt)
{
    ASSERT_TRUE(StartPicker("brush_preset_closed", false));
    WriteLesson({"M,RECT_DIA_PIC,1", "M,S,画笔", "M,M_HUABI,画笔,画笔预设器\\12"});
    StartStep(2);
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::RedoStep, end_);
    EXPECT_EQ(0, g_CurrentStep.load());
    EXPECT_EQ(0, runner_.step_index);

    // Through the loop, with a record for that step that its handler refuses
    // (it ends through the common tail): the round trips are bounded and the
    // lesson goes on past the pick.
    WriteLesson({"M,RECT_DIA_PIC,1", "M,M_HUABI,画笔,画笔预设器\\12"});
    runner_.retreats.clear();
    const std::streamoff logFrom = ClientLogSize();
    StartLessonAt(1);
    ASSERT_TRUE(Finished(60000));
    EXPECT_EQ(RunnerState::LessonEnd, end_);
    const std::string log = ClientLogSince(logFrom);
    EXPECT_NE(std::string::npos, log.find("record vesk1: the control's ends (fields 4 and 5)")) << log;
    EXPECT_NE(std::string::npos, log.find("record vesk2: the brush preset picker is not open, 10 times")) << log;
}

// ---- Broken records ---------------------------------------------------------------------

TEST_F(BrushPresetSteps, BrokenRecordsEndTheirStepLogged)
{
    ASSERT_TRUE(StartPicker("brush_preset_bad"));
    struct Case {
        std::string record;
        RunnerState end;
        const char* logged;  // null: nothing to log
    } cases[] = {
        {"M,M_HUABI,画笔", RunnerState::CommonStepTail, "record vesk1: field 3 \"\" names no brush preset"},
        {"M,M_HUABI,画笔,画笔预设器\\笔刷", RunnerState::CommonStepTail, "names no brush preset from 1 to 78"},
        {"M,M_HUABI,画笔,画笔预设器\\79", RunnerState::CommonStepTail, "names no brush preset from 1 to 78"},
        {"M,M_HUABI,画笔,画笔预设器\\" + std::string(5000, '7'), RunnerState::CommonStepTail, "names no brush preset"},
        {"M,M_HUABI,画笔,画笔预设器\\-1", RunnerState::NextStep, nullptr},
        {"M,M_HUABI,画笔,-1", RunnerState::NextStep, nullptr},
        // A folder name whose second byte is the separator's: the number still read.
        {"M,M_HUABI,画笔,\x81\x5C\\12", RunnerState::NextStep, "brush preset 12 was picked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 40));
        const std::string log = DemonstrateRecord(c.record);
        EXPECT_EQ(c.end, end_);
        if (c.logged) {
            EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
        } else {
            EXPECT_TRUE(Presses().empty());
            EXPECT_FALSE(FrameShown());
        }
    }
}

TEST_F(BrushPresetSteps, APickerWithoutItsAnchorsIsTriedAgainBoundedly)
{
    ASSERT_TRUE(StartPicker("brush_preset_no_anchor", true, "画笔预设器", false));
    WriteLesson({"M,M_HUABI,画笔,画笔预设器\\12"});
    Demonstrate();
    const std::streamoff logFrom = ClientLogSize();
    StartStep(0);
    ASSERT_FALSE(Finished(6000)) << "a picker may lack its anchors a while";
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_) << "RepeatStep: the next-step head runs it again";
    EXPECT_EQ(-1, runner_.step_index);
    EXPECT_FALSE(FrameShown());
    const std::string log = ClientLogSince(logFrom);
    EXPECT_NE(std::string::npos, log.find("record vesk1: no brush preset anchor in the picker (100,100)-(400,500)"))
        << log;
}

// ---- Benchmark ------------------------------------------------------------------------------

TEST_F(BrushPresetSteps, BenchmarkOfADemonstratedPick)
{
    ASSERT_TRUE(StartPicker("brush_preset_bench"));
    WriteLesson({"M,M_HUABI,画笔,画笔预设器\\70"});
    BenchmarkOwnCost("brush preset pick with two wheel notches",
                     [] {
                         g_bRadio = 0;  // the learner's hand, not a takeover
                         LearnerInput("mousemove 300 400 click 4");  // back to the list's start
                         PumpClassLibraryFor(500);
                         g_DemoMayRun = 1;
                         g_bRadio = 1;
                     });
}
