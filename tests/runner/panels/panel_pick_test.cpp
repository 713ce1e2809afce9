// The small-panel steps over the stand-in editor, each run through the
// per-step preamble as the runner runs it, with the plug-in's picture
// search, the real overlays and the learner's mouse (xdotool):
//  - a colour swatch of a small pop-up panel ("M_yanse"): the cell framed
//    from the recorded point; a click beside it leaves the step waiting, the
//    click on it ends the step and passes over a following "DI_LEAD" step;
//    the demonstration clicks the cell's centre;
//  - a gradient preset ("JIANBIAN"): a named preset found by its picture and
//    framed, the learner's click awaited; presets 0 and 1 at their fixed
//    points in the Gradient Editor, double-clicked in a demonstration;
//  - an empty place of the Paths panel ("KONGBAI"): the bubble below the
//    Layers-panel anchor, closed by the learner's click, in a demonstration
//    too;
//  - broken records end their step, logged with the record;
//  - the benchmarks of each step's own cost beyond its pauses.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "bubble_placers.h"
#include "client_log.h"
#include "demo_takeover.h"
#include "menu_frame/menu_rect_ini.h"
#include "picture_click_scene.h"
#include "press_takeover.h"
#include "screen_capture.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const int kSignW = 23, kSignH = 16;     // the shipped small-panel sign
const int kPresetW = 20, kPresetH = 16; // every painted gradient preset
const RECT kPanel = {500, 300, 700, 600};  // the swatch pop-up panel
POINT SignAt() { return {520, 312}; }     // (510, 302), up and left of it, lies in the panel
POINT PresetAt() { return {200, 700}; }    // preset 3, left of two thirds of the screen, below the editor
const RECT kEditor = {300, 200, 800, 600}; // the Gradient Editor

std::string Window(int index, const char* cls, const char* title, const RECT& r, const char* flags = "")
{
    return std::to_string(index) + "=" + cls + "," + title + "," + std::to_string(r.left) + "," +
           std::to_string(r.top) + "," + std::to_string(r.right - r.left) + "," + std::to_string(r.bottom - r.top) +
           flags + "\n";
}

}  // namespace

class PanelPickSteps : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        CreateDirectoryA("findpic\\渐变工具2", nullptr);
        WriteTemplateBmp("findpic\\小面板标志2.bmp", kSignW, kSignH, 91);
        WriteTemplateBmp("findpic\\渐变工具2\\3.bmp", kPresetW, kPresetH, 92);
        WriteTemplateBmp("findpic\\渐变工具2\\9.bmp", kPresetW, kPresetH, 93);  // never on the screen
        WritePrivateProfileStringA("渐变工具2", "3", "红绿渐变,0", ".\\button_name.ini");
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, ".\\button_name.ini");
    }

    // The swatch pop-up panel open over the editor, its sign painted.
    bool StartSwatchScene(const std::string& name)
    {
        return StartEditor(name, MainSection() + "[windows]\ncount=1\n" + Window(0, "PSFloatC", "", kPanel, ",535353") +
                                     "[pictures]\ncount=1\n" + Picture(0, "小面板标志2", SignAt()));
    }
    // Preset 3 painted, the Gradient Editor behind the editor's window.
    bool StartGradientScene(const std::string& name)
    {
        return StartEditor(name, MainSection() + "[windows]\ncount=1\n" +
                                     Window(0, "#32770", "渐变编辑器", kEditor, ",535353") +
                                     "[window0]\nlook=editor\n[pictures]\ncount=1\n" +
                                     Picture(0, "渐变工具2\\3", PresetAt()));
    }
    // The Layers dock with its Paths tab shown.
    bool StartPathsScene(const std::string& name)
    {
        return StartEditor(name, MainSection() +
                                     "[layers]\nleft=960\ntop=200\nwidth=300\nheight=400\nrowheight=36\n"
                                     "rows=图层 1|背景\nchannels=RGB|红|绿|蓝\npaths=路径 1|工作路径\ntab=2\n");
    }
    // The Layers-panel anchor as the calibration finds it: below the panel's
    // header, left in the panel.
    static void PathsAnchor()
    {
        G_tuceng_begin_x = 975;
        G_tuceng_begin_y = 230;
    }
    bool EditorToFront()
    {
        const HWND editor = FindWindowA("#32770", "渐变编辑器");
        if (!editor) return false;
        SetForegroundWindow(editor);
        return PumpClassLibraryUntil([&] { return GetForegroundWindow() == editor; }, 5000);
    }
    std::vector<POINT> AllPresses()
    {
        std::vector<POINT> all = Presses("lbuttondown"), twice = Presses("lbuttondblclk");
        all.insert(all.end(), twice.begin(), twice.end());
        return all;
    }
};

// ---- The colour swatch ------------------------------------------------------------------

TEST_F(PanelPickSteps, TheLearnersClickOnTheFramedSwatchEndsTheStepAndPassesOverItsDialogStep)
{
    ASSERT_TRUE(StartSwatchScene("swatch_guided"));
    WriteLesson({"M,M_yanse,,30,112", "M,S_DI,DI_LEAD", "M,M,88,LB"});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    const RectIni frame = ReadMenuRectIni();
    EXPECT_EQ(530, frame.x) << "column 1 of the grid from the panel's left";
    EXPECT_EQ(412, frame.y) << "row 1 of the grid from the panel's top";
    EXPECT_EQ(kSignW + 26, frame.width) << "sized from the small-panel sign";
    EXPECT_EQ(kSignH + 8, frame.height);
    EXPECT_EQ(7, frame.bmp) << "the white frame";
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
    const TipRecord tip = ReadTipRectIni();
    EXPECT_STREQ("吸取白框提示位置颜色", tip.str.GetString());
    EXPECT_STREQ("选取颜色", tip.title.GetString());
    EXPECT_EQ(kPanel.right, tip.x) << "beside the panel's right edge";
    EXPECT_EQ(kPanel.top + 200, tip.y);
    PumpClassLibraryFor(300);
    SaveScreenshot("swatch_guided", WholeScreen());

    ASSERT_TRUE(ClickAt(300, 800));
    EXPECT_FALSE(Finished(1500)) << "a click beside the frame does not end the step";
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(1, runner_.step_index) << "the \"DI_LEAD\" step is passed over: the next step run is the third";
}

TEST_F(PanelPickSteps, TheDemonstrationClicksTheCellsCentreAndRunsTheDialogStep)
{
    ASSERT_TRUE(StartSwatchScene("swatch_demo"));
    WriteLesson({"M,M_yanse,,29,111", "M,S_DI,DI_LEAD"});
    Demonstrate();
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, runner_.step_index) << "in a demonstration the dialog step runs";
    const std::vector<POINT> presses = Presses();
    ASSERT_EQ(1u, presses.size()) << EditorLog();
    EXPECT_TRUE(SamePoint({524, 406}, presses[0])) << Text(presses[0]) << ": cell (518, 400) + 6";
}

// ---- The gradient preset ------------------------------------------------------------------

TEST_F(PanelPickSteps, ANamedPresetIsFramedAndTheLearnersClickOnItEndsTheStep)
{
    ASSERT_TRUE(StartGradientScene("gradient_guided"));
    WriteLesson({"M,JIANBIAN,3"});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    const RectIni frame = ReadMenuRectIni();
    EXPECT_EQ(PresetAt().x, frame.x);
    EXPECT_EQ(PresetAt().y, frame.y);
    EXPECT_EQ(kPresetW + 26, frame.width);
    EXPECT_EQ(5, frame.bmp) << "the red picture frame";
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
    const TipRecord tip = ReadTipRectIni();
    // The tip's record file drops the text's leading blank (the table test
    // holds the text itself).
    EXPECT_STREQ("点击 红绿渐变", tip.str.GetString());
    EXPECT_STREQ("选择预设渐变", tip.title.GetString());
    EXPECT_EQ(PresetAt().x + kPresetW + 26, tip.x) << "at the frame's far corner";
    EXPECT_EQ(PresetAt().y + kPresetH + 8, tip.y);
    PumpClassLibraryFor(300);
    SaveScreenshot("gradient_guided", WholeScreen());

    ASSERT_TRUE(ClickAt(900, 800));
    EXPECT_FALSE(Finished(1500)) << "a click beside the frame does not end the step";
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
}

TEST_F(PanelPickSteps, DemonstrationsClickThePresetOnceOrTwice)
{
    ASSERT_TRUE(StartGradientScene("gradient_demo"));
    struct Case {
        const char* record;
        bool editorInFront;
        std::vector<POINT> presses;
    } cases[] = {
        {"M,JIANBIAN,3", false, {{PresetAt().x + 6, PresetAt().y + 8}}},
        // Preset 0 in the Gradient Editor: (left + 29, top + 63), then + (6, 8).
        {"M,JIANBIAN,0,,,LBD", true, {{kEditor.left + 35, kEditor.top + 71}, {kEditor.left + 35, kEditor.top + 71}}},
        {"M,JIANBIAN,1,,,LB", true, {{kEditor.left + 68, kEditor.top + 71}}},
        // Preset 1 of the options bar's picker, the editor's window in front
        // at (0, 0): (left + 47, top + 12), framed by the double-click shape.
        {"M,JIANBIAN,1,,,LBD", false, {{53, 20}, {53, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLesson({c.record});
        Demonstrate();
        if (!c.editorInFront) {
            SetForegroundWindow(editor_.MainWindow());
            ASSERT_TRUE(PumpClassLibraryUntil([&] { return GetForegroundWindow() == editor_.MainWindow(); }, 5000));
        }
        if (c.editorInFront) {
            ASSERT_TRUE(EditorToFront());
        }
        editor_.ClearLog();
        StartStep(0);
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        if (!c.editorInFront && c.record[11] == '1') {
            const RectIni frame = ReadMenuRectIni();
            EXPECT_EQ(14, frame.bmp);
            EXPECT_EQ(47, frame.x);
            EXPECT_EQ(43, frame.width);
        }
        const std::vector<POINT> presses = AllPresses();
        ASSERT_EQ(c.presses.size(), presses.size()) << EditorLog();
        for (size_t i = 0; i < presses.size(); ++i) EXPECT_TRUE(SamePoint(c.presses[i], presses[i])) << Text(presses[i]);
    }
}

// The learner's hand arriving as the demonstration presses the swatch's cell
// or the preset (the first press of a double click): the step runs again,
// and nothing more is pressed or typed after the hand-over.
TEST_F(PanelPickSteps, ADemonstratedPickTakenOverAtItsPressRunsTheStepAgain)
{
    const struct Case {
        const char* record;
        bool swatch;
    } cases[] = {
        {"M,M_yanse,,29,111", true},
        {"M,JIANBIAN,3", false},
        {"M,JIANBIAN,0,,,LBD", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ASSERT_TRUE(c.swatch ? StartSwatchScene("swatch_taken_over") : StartGradientScene("gradient_taken_over"));
        WriteLesson({c.record});
        Demonstrate();
        if (std::string(c.record).find("LBD") != std::string::npos) {
            ASSERT_TRUE(EditorToFront());
        }
        editor_.ClearLog();
        PressTakeover takeover;
        ASSERT_TRUE(takeover.Installed());
        StartStep(0);
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::RedoStep, end_) << EditorLog();
        ExpectNothingPressedAfterTheHandOver(takeover, [&] { return EditorLog(); });
        EXPECT_EQ("", KeyBesidesTheRewind(editor_.LogLines())) << EditorLog();
        FreeTheNextDemonstration();
    }
}

// ---- The Paths panel's empty place ---------------------------------------------------------

TEST_F(PanelPickSteps, TheLearnersClickInThePathsPanelClosesTheBubbleInBothModes)
{
    ASSERT_TRUE(StartPathsScene("paths_blank"));
    PathsAnchor();
    WriteLesson({"M,KONGBAI"});
    for (const bool demonstration : {false, true}) {
        SCOPED_TRACE(demonstration ? "demonstration" : "guided");
        g_bRadio = 0;
        if (demonstration) Demonstrate();
        editor_.ClearLog();
        StartStep(0);
        ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
        const TipRecord tip = ReadTipRectIni();
        EXPECT_STREQ("点击路径面板任意空白处，隐藏路径", tip.str.GetString());
        EXPECT_STREQ("隐藏路径", tip.title.GetString());
        EXPECT_EQ(G_tuceng_begin_x, tip.x);
        EXPECT_EQ(G_tuceng_begin_y + 150, tip.y) << "150 px below the Layers-panel anchor";
        if (!demonstration) {
            PumpClassLibraryFor(300);
            SaveScreenshot("paths_blank", WholeScreen());
        }
        ASSERT_TRUE(LearnerInput("key a"));
        EXPECT_FALSE(Finished(1500)) << "a key does not end the step";
        EXPECT_TRUE(Presses().empty()) << "nothing is clicked for the learner\n" << EditorLog();
        ASSERT_TRUE(ClickAt(1150, 560));  // below the panel's rows
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::NextStep, end_);
    }
}

TEST_F(PanelPickSteps, ARedoRequestEndsTheLearnersWait)
{
    ASSERT_TRUE(StartPathsScene("paths_redo"));
    PathsAnchor();
    WriteLesson({"M,KONGBAI"});
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(10000));
    g_RedoStepRequest = 0;
    EXPECT_EQ(RunnerState::RedoStep, end_);
}

// ---- Broken records ----------------------------------------------------------------------

TEST_F(PanelPickSteps, BrokenRecordsEndTheirStepLogged)
{
    ASSERT_TRUE(StartSwatchScene("panel_pick_bad"));
    const std::string longNumber(5000, '7');
    struct Case {
        std::string record;
        RunnerState end;
        const char* logged;
    } cases[] = {
        {"M,M_yanse", RunnerState::CommonStepTail, "is not two numbers"},
        {"M,M_yanse,,左边,112", RunnerState::CommonStepTail, "is not two numbers"},
        {"M,M_yanse,,9999,112", RunnerState::CommonStepTail, "lies outside the panel"},
        {"M,M_yanse,,30," + longNumber, RunnerState::CommonStepTail, "is not two numbers"},
        {"M,JIANBIAN", RunnerState::CommonStepTail, "is not a number"},
        {"M,JIANBIAN,红绿", RunnerState::CommonStepTail, "is not a number"},
        {"M,JIANBIAN,\x81\x5C", RunnerState::CommonStepTail, "is not a number"},
        {"M,JIANBIAN," + longNumber, RunnerState::CommonStepTail, "is not a number"},
        {"M,JIANBIAN,9", RunnerState::NextStep, "the gradient preset 9 is not on the screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 40));
        const std::string log = DemonstrateRecord(c.record, 30000);
        EXPECT_EQ(c.end, end_);
        EXPECT_TRUE(AllPresses().empty()) << EditorLog();
        EXPECT_FALSE(FrameShown());
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
        if (c.end == RunnerState::CommonStepTail) {
            EXPECT_NE(std::string::npos, log.find("record vesk1")) << log;
        }
    }
}

TEST_F(PanelPickSteps, WithoutThePanelTheSwatchStepPasses)
{
    ASSERT_TRUE(StartGradientScene("swatch_no_panel"));
    WriteLesson({"M,M_yanse,,30,112"});
    StartStep(0);
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_FALSE(FrameShown());
    EXPECT_FALSE(BubbleShown());
}

// ---- The cost of a step beyond its pauses -------------------------------------------------

TEST_F(PanelPickSteps, BenchmarkDemonstratedStepsOwnCost)
{
    ASSERT_TRUE(StartSwatchScene("panel_pick_bench"));
    WriteLesson({"M,M_yanse,,30,112"});
    BenchmarkOwnCost("swatch");
    editor_.Stop();
    ASSERT_TRUE(StartGradientScene("panel_pick_bench2"));
    WriteLesson({"M,JIANBIAN,3"});
    BenchmarkOwnCost("gradient preset");
}
