// The left click (action "LB") over the stand-in editor's canvas, each step
// run through the per-step preamble as the runner runs it, with the plug-in's
// searches, the real step panel, the overlays and the learner's mouse
// (xdotool):
//  - the dispatch by field 2: nothing to click, the dialog click's routes by
//    the step before, the zone-guided click, a canvas tool;
//  - the demonstration as the canvas receives it: press, drag and release,
//    the recorded stroke with the held key, the second click of "LDB", the
//    magnetic lasso's anchors, the type tool's text, through the rulers at
//    zero and on a scrolled canvas, the zoom box typed only when it shows
//    another zoom;
//  - guided: the step panel's finish button, the move tool's layer frame and
//    the shape tools' bubble end the wait, a wrong action does not;
//  - broken records end their step, logged;
//  - the benchmark of a demonstrated click's own cost beyond its pauses.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "canvas_strokes.h"
#include "client_log.h"
#include "demo_takeover.h"
#include "control.h"
#include "editor_view/canvas_drag_model.h"
#include "highlight_writers.h"
#include "overlay_pictures.h"
#include "picture_click_scene.h"
#include "press_takeover.h"
#include "screen_capture.h"
#include "step_panel/step_panel.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

// The scene: a white canvas at kCanvas (800 x 600 document pixels at 100 %),
// the rulers' marks beside it, the document size in the status bar and the
// zoom box at Photoshop's (left + 60, bottom - 15).
const POINT kCanvas = {80, 130};
const int kCanvasW = 800, kCanvasH = 600;

int Bottom() { return ScreenHeight(); }
double ScaleOf(double recorded) { return (ScreenWidth() - 358) * recorded / 1440.0; }
POINT At(double k, int x, int y) { return POINT{(LONG)(x * k + kCanvas.x), (LONG)(y * k + kCanvas.y)}; }

enum class Rulers { AtZero, Scrolled, None };

// One press to release of the canvas, with when the test saw each.
struct Stroke : CanvasStroke {
    DWORD downSeen = 0, upSeen = 0;
};

const char kTrailByteLabel[] = "\x81\x5C";

}  // namespace

class LeftClickSteps : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        CopyProgramFiles("findpic", {"x坐标.bmp", "标尺起始点.bmp", "y坐标.bmp", "y坐标起始位置.bmp"});
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        g_ScreenWidth = GetSystemMetrics(SM_CXFULLSCREEN);
        g_ScreenHeight = GetSystemMetrics(SM_CYFULLSCREEN);
        g_standard_x = 0;
        g_standard_y = 0;
        g_ps_huabu_width = 0;
        g_ps_huabu_height = 0;
        g_StepPanelShown = 0;
        g_StepConfirmed = 0;
        g_DoneButtonsShown = 0;
        g_KeepDoneButton = 0;
        g_NewbieMode = 0;
        g_CurrentToolId = "";
        g_CourseName = "";
        DeleteFileA(".//WindowPos.ini");
        WritePrivateProfileStringA("window", "1", "1", ".//TipWindowShow.ini");  // no Done explanation
        strokes_ = folder_ + "\\left_click_lines.ini";
        DeleteFileA(strokes_.c_str());
        g_DrawLineIniPath = strokes_.c_str();
        CreateDirectoryA("截图", nullptr);
        CreateDirectoryA("截图\\vesk", nullptr);
        ASSERT_TRUE(UseDictionary(""));
    }
    void TearDown() override
    {
        g_RedoStepRequest = 0;
        g_NewbieMode = 0;
        g_CurrentToolId = "";
        if (CXGWnd* panel = CXGWnd::Existing())
            if (panel->GetHWND()) ShowWindow(panel->GetHWND(), SW_HIDE);
        PictureClickScene::TearDown();
    }

    bool StartCanvasScene(const std::string& name, Rulers rulers = Rulers::AtZero, const char* zoom = "100")
    {
        std::vector<std::string> pictures, texts;
        if (rulers == Rulers::AtZero) {
            pictures.push_back(Picture(0, "x坐标", {kCanvas.x - 2, 88}));
            pictures.push_back(Picture(1, "y坐标", {44, kCanvas.y - 2}));
        } else if (rulers == Rulers::Scrolled) {
            pictures.push_back(Picture(0, "标尺起始点", {kCanvas.x, 84}));
            pictures.push_back(Picture(1, "y坐标起始位置", {44, kCanvas.y}));
            texts.push_back("86,86,c5c5c5,16,WenQuanYi Micro Hei,50");
            texts.push_back("40,140,c5c5c5,16,WenQuanYi Micro Hei,40");
        }
        texts.push_back("118," + std::to_string(Bottom() - 24) + ",c5c5c5,16,WenQuanYi Micro Hei,800");
        texts.push_back("150," + std::to_string(Bottom() - 24) + ",c5c5c5,16,WenQuanYi Micro Hei,x");
        texts.push_back("165," + std::to_string(Bottom() - 24) + ",c5c5c5,16,WenQuanYi Micro Hei,600");
        std::string scenario = MainSection() + Pictures(pictures) + "[texts]\ncount=" + std::to_string(texts.size()) +
                               "\n";
        for (size_t i = 0; i < texts.size(); ++i) scenario += std::to_string(i) + "=" + texts[i] + "\n";
        scenario += "[windows]\ncount=1\n0=PSViewC,," + std::to_string(kCanvas.x) + "," + std::to_string(kCanvas.y) +
                    "," + std::to_string(kCanvasW) + "," + std::to_string(kCanvasH) + ",ffffff,child\n";
        scenario += "[canvas]\nwindow=0\nzoom=" + std::string(zoom) + "\nzoomrect=40," +
                    std::to_string(Bottom() - 25) + ",60,20\n";
        return StartEditor(name, scenario);
    }

    // The canvas's strokes in the editor's log, in order, with the time the
    // test first saw each press and release (WatchStrokes).
    std::vector<Stroke> Strokes() const
    {
        std::vector<Stroke> strokes;
        const auto seen = [&](size_t line) { return seen_.count(line) ? seen_.at(line) : 0; };
        for (const CanvasStroke& c : CanvasStrokes(editor_.LogLines())) {
            Stroke stroke;
            static_cast<CanvasStroke&>(stroke) = c;
            stroke.downSeen = seen(c.downLine);
            stroke.upSeen = c.up.x >= 0 ? seen(c.upLine) : 0;
            strokes.push_back(stroke);
        }
        return strokes;
    }
    // Runs the one-step lesson of `record` in a demonstration, watching the
    // editor's log closely to time its lines, until the step has ended and
    // `count` strokes are complete (a busy editor logs a while later).
    std::string DemonstrateWatched(const std::string& record, size_t count)
    {
        WriteLesson({record});
        Demonstrate();
        editor_.ClearLog();
        seen_.clear();
        const std::streamoff logFrom = ClientLogSize();
        StartStep(0);
        const auto watch = [&] {
            const std::vector<std::string> lines = editor_.LogLines();
            for (size_t i = 0; i < lines.size(); ++i)
                if (!seen_.count(i)) seen_[i] = GetTickCount();
        };
        EXPECT_TRUE(PumpClassLibraryUntil(
            [&] {
                watch();
                return done_.load();
            },
            60000))
            << "the step did not end";
        PumpClassLibraryUntil(
            [&] {
                watch();
                const std::vector<Stroke> s = Strokes();
                return s.size() >= count && (count == 0 || s[count - 1].up.x >= 0);
            },
            5000);
        return ClientLogSince(logFrom);
    }
    std::vector<std::string> LinesStarting(const char* prefix) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : editor_.LogLines())
            if (line.compare(0, strlen(prefix), prefix) == 0) lines.push_back(line);
        return lines;
    }
    // The index of the first log line that starts with the prefix at or after `from`; -1 none.
    int LineIndex(const char* prefix, int from = 0) const
    {
        const std::vector<std::string> lines = editor_.LogLines();
        for (int i = from; i < (int)lines.size(); ++i)
            if (lines[i].compare(0, strlen(prefix), prefix) == 0) return i;
        return -1;
    }
    void WriteStroke(int section, const std::vector<POINT>& points, const char* num = nullptr)
    {
        const std::string s = std::to_string(section);
        WritePrivateProfileStringA(s.c_str(), nullptr, nullptr, strokes_.c_str());
        WritePrivateProfileStringA(s.c_str(), "NUM", num ? num : std::to_string(points.size()).c_str(),
                                   strokes_.c_str());
        for (size_t i = 0; i < points.size(); ++i)
            WritePrivateProfileStringA(s.c_str(), std::to_string(i + 1).c_str(),
                                       (std::to_string(points[i].x) + "," + std::to_string(points[i].y)).c_str(),
                                       strokes_.c_str());
    }
    static void WriteResultPicture(const std::string& label)
    {
        ASSERT_TRUE(WriteFlatPicture("截图\\vesk\\" + label + "_result.jpg", 200, 120, 0x3060C0));
    }

    // The client log holds the text since `from`.
    static bool AwaitClientLog(std::streamoff from, const char* text, DWORD timeoutMs = 20000)
    {
        return PumpClassLibraryUntil([&] { return ClientLogSince(from).find(text) != std::string::npos; }, timeoutMs);
    }

    std::string strokes_;
    std::map<size_t, DWORD> seen_;  // log line index -> when the test saw it
};

// ---- The dispatch and broken records ---------------------------------------------------

TEST_F(LeftClickSteps, FieldTwoRoutesTheClickAndBrokenRecordsEndTheirStepLogged)
{
    ASSERT_TRUE(StartCanvasScene("left_click_routes", Rulers::None));
    struct Case {
        const char* what;
        std::vector<std::string> lesson;
        const char* course;
        const char* logged;  // in the client's log of the step
        size_t strokes;      // on the canvas (no rulers: from the screen's top left)
        const char* absent = nullptr;  // an editor log line it must not hold
    } cases[] = {
        {"field 2 \"0\"", {"M,LB,0,100,50,100,50,"}, "", "clicks nothing", 0},
        {"a word in field 2", {"M,LB,画笔,100,50,100,50,"}, "", "clicks nothing", 0},
        {"no fields", {"M,LB"}, "", "clicks nothing", 0},
        {"a dialog click as the first step", {"M,LB,DI,10,10,0,0,"}, "", "no dialog is open", 0},
        // The file dialogs' own tests are in file_dialog_test.cpp: here no
        // course is set, so each ends at once.
        {"after Save As", {"M,S,存储为", "M,LB,DI,10,10,0,0,"}, "", "the step ends", 0},
        {"after Save As in the workspace course", {"M,S,存储为", "M,LB,DI,10,10,0,0,"}, "1013",
         "the step ends", 0},
        {"after Open", {"M,S,打开", "M,LB,DI,10,a.jpg,0,0,"}, "", "the step ends", 0},
        {"after the displacement filter", {"M,S,滤镜,0,0,0,0,置换", "M,LB,DI,10,10,0,0,"}, "",
         "displacement map", 0},
        {"a zone-guided click", {"M,LB,DI_LEAD,10,10,0,0,"}, "", "no dialog is open", 0},
        {"words for the points", {"M,LB,10,左,上,右,下,"}, "", "demonstrated click of tool 10 at zoom 100.0000 from (0,0)",
         0},
        {"an unknown tool", {"M,LB,999,600|1,450,600,450,"}, "", "demonstrated click of tool 999", 1},
        {"a label with the trail byte 0x5C", {std::string("M,LB,10,600|1,450,600,450,") + kTrailByteLabel}, "",
         "demonstrated click of tool 10", 1},
        {"a label of 5000 bytes", {"M,LB,10,600|1,450,600,450," + std::string(5000, '7')}, "",
         "demonstrated click of tool 10", 1},
        {"a text of 4000 bytes", {"M,LB,73,600|1,450,600,450|" + std::string(4000, 'a') + ","}, "",
         "demonstrated click of tool 73", 1},
        {"a negative start", {"M,LB,10,-5|1,150,100,150,"}, "", "lies off the document", 0},
        {"a stroke claiming 99999999 points", {"M,LB,7,600|1,450,600,450,"}, "", "has no point 3 of 5000", 1},
        // A run of like steps: the second goes straight to its body, without
        // the zoom the teacher's 200 % would have typed.
        {"the second click of a run", {"M,LB,10,500|2,350,500,350,", "M,LB,10,500|2,350,500,350,"}, "",
         "demonstrated click of tool 10", 1, "zoom enter"},
    };
    WriteStroke(1, {{600, 450}, {620, 460}}, "99999999");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_CourseName = c.course;
        WriteLesson(c.lesson);
        Demonstrate();
        editor_.ClearLog();
        const std::streamoff logFrom = ClientLogSize();
        StartStep((int)c.lesson.size() - 1);
        ASSERT_TRUE(Finished(60000)) << "the step does not hang";
        const std::string log = ClientLogSince(logFrom);
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
        const std::string key = "record vesk" + std::to_string(c.lesson.size());
        EXPECT_NE(std::string::npos, log.find(key)) << "the log names the record: " << log;
        EXPECT_TRUE(end_ == RunnerState::CommonStepTail || end_ == RunnerState::NextStep) << (int)end_;
        PumpClassLibraryUntil([&] { return Strokes().size() >= c.strokes; }, c.strokes ? 5000 : 300);
        EXPECT_EQ(c.strokes, Strokes().size()) << EditorLog();
        if (c.absent) {
            EXPECT_TRUE(LinesStarting(c.absent).empty()) << EditorLog();
        }
        if (c.lesson.back().find(",DI,") != std::string::npos) {
            EXPECT_EQ(0, g_StepBackEnabled.load()) << "a dialog click hides the bubble's step-back button";
        }
    }
}

// ---- Demonstration ------------------------------------------------------------------------

TEST_F(LeftClickSteps, TheDemonstrationPressesDragsAndStrokesAsTheTeacherDid)
{
    ASSERT_TRUE(StartCanvasScene("left_click_demo"));
    // The points lie near the middle of the screen, where each demonstration
    // starts the pointer: short moves, no humanlike pacing.
    struct Case {
        const char* what;
        std::string record;
        std::vector<POINT> stroke;  // draw_line.ini's section 1 (2 for the magnetic lasso)
        std::vector<std::pair<POINT, POINT>> strokes;  // each press and release on the canvas
        const char* mods;
        std::vector<POINT> through;   // moves the first stroke passes
        std::vector<POINT> avoided;   // points it must not pass
        DWORD heldAtLeastMs;          // press to release, as the test saw them
    } cases[] = {
        {"a marquee: press, drag, release", "M,LB,10,500|1,330,650,450,", {},
         {{At(1, 500, 330), At(1, 650, 450)}}, "none", {}, {}, 150},
        {"a lasso stroke with Alt held", "M,LB,11|ALT,500|1,330,650,450,",
         {{500, 330}, {550, 420}, {600, 340}, {650, 440}},
         {{At(1, 500, 330), At(1, 600, 340)}}, "alt", {At(1, 550, 420), At(1, 600, 340)}, {At(1, 650, 440)}, 600},
        {"a stroke of two points presses and releases at the start", "M,LB,7,500|1,330,650,450,",
         {{500, 330}, {650, 450}}, {{At(1, 500, 330), At(1, 500, 330)}}, "none", {}, {At(1, 650, 450)}, 600},
        {"the crop's second click of LDB at the release", "M,LB,13|LDB,500|1,330,650,450,", {},
         {{At(1, 500, 330), At(1, 650, 450)}, {At(1, 650, 450), At(1, 650, 450)}}, "none", {}, {}, 150},
        {"Ctrl+Shift holds no key", "M,LB,-1|CTRL+SHIFT,500|1,330,650,450,", {},
         {{At(1, 500, 330), At(1, 650, 450)}}, "none", {}, {}, 150},
        {"a stroke tool without its stroke: a straight drag through the rulers", "M,LB,12,500|1,330,650,450,", {},
         {{At(1, 500, 330), At(1, 650, 450)}}, "none", {}, {}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeleteFileA(strokes_.c_str());
        if (!c.stroke.empty()) WriteStroke(1, c.stroke);
        const std::string log = DemonstrateWatched(c.record, c.strokes.size());
        EXPECT_EQ(RunnerState::CommonStepTail, end_) << log;
        const std::vector<Stroke> strokes = Strokes();
        ASSERT_EQ(c.strokes.size(), strokes.size()) << EditorLog();
        for (size_t i = 0; i < strokes.size(); ++i) {
            EXPECT_TRUE(SamePoint(c.strokes[i].first, strokes[i].down)) << i << ": " << Text(strokes[i].down);
            EXPECT_TRUE(SamePoint(c.strokes[i].second, strokes[i].up)) << i << ": " << Text(strokes[i].up);
            EXPECT_EQ(c.mods, strokes[i].downMods);
            // Wine forgets a key our input holds once the pointer has jumped a
            // few times, so the held key's release is read from the log's order.
            if (std::string(c.mods) == "none") {
                EXPECT_EQ(c.mods, strokes[i].upMods);
            }
        }
        for (POINT p : c.through) EXPECT_TRUE(StrokePassesNear(strokes[0], p, 16)) << Text(p);
        for (POINT p : c.avoided) EXPECT_FALSE(StrokePasses(strokes[0], p)) << Text(p);
        EXPECT_GE(strokes[0].upSeen - strokes[0].downSeen, c.heldAtLeastMs) << "the pauses with the button down";
        EXPECT_LT(strokes[0].upSeen - strokes[0].downSeen, 20000u);
        if (std::string(c.mods) == "alt") {
            const int up = LineIndex("canvas up");
            EXPECT_GT(LineIndex("keyup 18", up), up) << "Alt is released after the button: " << EditorLog();
            EXPECT_LT(LineIndex("keydown 18"), LineIndex("canvas down")) << "and held before the press";
        }
        EXPECT_TRUE(LinesStarting("zoom ").empty()) << "100 % shown already: " << EditorLog();
        if (c.strokes.size() == 2) {
            EXPECT_GE(strokes[1].downSeen - strokes[0].upSeen, 200u) << "the release's pause comes first";
        }
    }
}

TEST_F(LeftClickSteps, TheMagneticLassoAnchorsEachNewStartAndTheTypeToolGetsItsText)
{
    ASSERT_TRUE(StartCanvasScene("left_click_lasso"));
    WriteStroke(2, {{500, 330}, {580, 370}, {620, 420}, {660, 430}});  // the lasso's section is n + 1
    DemonstrateWatched("M,LB,41,500|1,330,650,450,", 1);
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    std::vector<Stroke> strokes = Strokes();
    ASSERT_EQ(1u, strokes.size()) << "one anchor clicked at the start: " << EditorLog();
    EXPECT_TRUE(SamePoint(At(1, 500, 330), strokes[0].down));
    EXPECT_TRUE(SamePoint(At(1, 500, 330), strokes[0].up));
    EXPECT_EQ(500, runner_.lasso_start.x);
    EXPECT_EQ(330, runner_.lasso_start.y);

    DemonstrateWatched("M,LB,41,503|1,327,650,450,", 0);  // the same start within 3 px
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(Strokes().empty()) << "no second anchor there: " << EditorLog();

    DemonstrateWatched("M,LB,6,500|1,330,500,330|Lumora,", 1);
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ(0, runner_.lasso_start.x) << "a press-drag-release forgets the lasso's start";
    ASSERT_EQ(1u, Strokes().size()) << EditorLog();
    std::string typed;
    PumpClassLibraryUntil(
        [&] {
            typed.clear();
            for (const std::string& line : LinesStarting("char ")) {
                int code = 0;
                if (sscanf(line.c_str(), "char %d", &code) == 1) typed += (char)code;
            }
            return typed.size() >= 6;
        },
        5000);
    EXPECT_EQ("Lumora", typed) << "the text after '|' in field 6";
}

TEST_F(LeftClickSteps, TheZoomIsTypedOnlyWhenTheBoxShowsAnother)
{
    ASSERT_TRUE(StartCanvasScene("left_click_zoom", Rulers::AtZero, "50"));
    const double k2 = ScaleOf(2);
    struct Case {
        const char* what;
        const char* record;
        POINT down;
        const char* typed;  // the zoom box's Enter, or null for nothing typed
    } cases[] = {
        {"at 50 %, a record made at 100 %", "M,LB,10,500|1,330,500,330,", At(1, 500, 330), "zoom enter 100.0000"},
        {"the box shows 100 % now", "M,LB,10,500|1,330,500,330,", At(1, 500, 330), nullptr},
        {"the teacher's 200 %", "M,LB,10,350|2,250,350,250,", At(k2, 350, 250), nullptr},
    };
    const std::string zoom2 = "zoom enter " + std::string(ZoomText((float)k2).GetString());
    cases[2].typed = zoom2.c_str();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string log = DemonstrateWatched(c.record, 1);
        EXPECT_EQ(RunnerState::CommonStepTail, end_) << log;
        const std::vector<std::string> typed = LinesStarting("zoom enter");
        if (c.typed) {
            ASSERT_EQ(1u, typed.size()) << EditorLog();
            EXPECT_EQ(c.typed, typed[0]);
            if (std::string(c.typed) == "zoom enter 100.0000") {
                EXPECT_EQ("zoom text 5", LinesStarting("zoom text").front()) << "the old text is cleared first";
            }
        } else {
            EXPECT_TRUE(typed.empty()) << EditorLog();
        }
        ASSERT_EQ(1u, Strokes().size()) << EditorLog();
        EXPECT_TRUE(SamePoint(c.down, Strokes()[0].down)) << Text(Strokes()[0].down);
    }
}

// The learner's hand arriving as the demonstration presses the zoom box to
// type its zoom: the step runs again with nothing typed into the box and no
// press on the canvas after the hand-over.
TEST_F(LeftClickSteps, AZoomBoxPressTakenOverRunsTheStepAgainTypingNothing)
{
    ASSERT_TRUE(StartCanvasScene("left_click_zoom_taken_over", Rulers::AtZero, "50"));
    PressTakeover takeover;
    ASSERT_TRUE(takeover.Installed());
    const std::string log = DemonstrateRecord("M,LB,10,500|1,330,500,330,");
    EXPECT_EQ(RunnerState::RedoStep, end_) << log;
    ExpectNothingPressedAfterTheHandOver(takeover, [&] { return EditorLog(); });
    EXPECT_TRUE(LinesStarting("zoom enter").empty()) << EditorLog();
    EXPECT_EQ("", KeyBesidesTheRewind(editor_.LogLines())) << EditorLog();
    EXPECT_TRUE(Strokes().empty()) << EditorLog();
    FreeTheNextDemonstration();
}

TEST_F(LeftClickSteps, AScrolledCanvasMapsThroughTheRulersNumbers)
{
    ASSERT_TRUE(StartCanvasScene("left_click_scrolled", Rulers::Scrolled));
    // The rulers show 50 at the canvas's left and 40 at its top.
    DemonstrateWatched("M,LB,10,100|1,60,300,200,", 1);
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    ASSERT_EQ(1u, Strokes().size()) << EditorLog();
    EXPECT_TRUE(SamePoint({kCanvas.x + 50, kCanvas.y + 20}, Strokes()[0].down)) << Text(Strokes()[0].down);
    EXPECT_TRUE(SamePoint({kCanvas.x + 250, kCanvas.y + 160}, Strokes()[0].up)) << Text(Strokes()[0].up);
}

// ---- Guided ---------------------------------------------------------------------------------

TEST_F(LeftClickSteps, TheStepPanelsFinishButtonEndsAGuidedClick)
{
    ASSERT_TRUE(StartCanvasScene("left_click_guided"));
    WriteResultPicture("框选");
    WriteLesson({"M,LB,10,100,50,100,50,框选"});
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([] { return PanelShown(); }, 20000)) << "the teacher's reference picture";
    PumpClassLibraryFor(300);
    // The click itself (held a moment, for the panel to see the press): the
    // step waits for its finish.
    ASSERT_TRUE(LearnerInput("mousemove " + std::to_string(kCanvas.x + 100) + " " + std::to_string(kCanvas.y + 50) +
                             " sleep 0.2 mousedown 1 sleep 0.4 mouseup 1"));
    EXPECT_FALSE(Finished(1500)) << "the click alone does not end the step";
    ASSERT_TRUE(PumpClassLibraryUntil([] { return DoneShown(); }, 5000)) << "the press revealed the finish button";
    ASSERT_TRUE(ClickAt(300, ScreenHeight() - 200));  // elsewhere
    EXPECT_FALSE(Finished(1000)) << "a click elsewhere does not end it";
    PumpClassLibraryFor(300);
    SaveScreenshot("left_click_guided_panel", WholeScreen());
    ASSERT_TRUE(ClickDone());
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ(0, g_StepConfirmed.load()) << "cleared for the next step";

    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([] { return PanelShown(); }, 20000));
    EXPECT_FALSE(Finished(500));
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(10000)) << "a redo request ends the wait";
    EXPECT_EQ(RunnerState::RedoStep, end_);
}

TEST_F(LeftClickSteps, TheMoveToolsWaitEndsWhenTheLearnerClicksTheLayersFrame)
{
    ASSERT_TRUE(StartCanvasScene("left_click_move"));
    WriteResultPicture("移动");
    WriteLesson({"M,LB,60,100,50,100,50,移动", "M,S,图层 1"});
    const std::streamoff logFrom = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(AwaitClientLog(logFrom, "waits for the layer's frame"));
    // The tool's prompt frames the layer the next step selects; here the test does.
    const CRect frame(900, 500, 1100, 536);
    WriteMenuRect(frame.left, frame.top, frame.Width(), frame.Height(), 8);
    ASSERT_TRUE(WaitForFrame(5000));
    ASSERT_TRUE(ClickAt(300, ScreenHeight() - 200));
    EXPECT_FALSE(Finished(1000)) << "a click beside the frame does not end the wait";
    PumpClassLibraryFor(200);
    SaveScreenshot("left_click_move_frame", CRect(frame.left - 40, frame.top - 40, frame.right + 40, frame.bottom + 40));
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ(1, runner_.step_index) << "the layer's step counts as done: the tail goes on after it";
    // Not g_DoneButtonsShown: the wait clears it as it ends, but the same
    // press shows the step panel's buttons, which sets it again on the UI
    // thread, before or after.
    EXPECT_FALSE(FrameShown());
}

TEST_F(LeftClickSteps, AShapeToolsGuidedClickEndsWithItsBubbleAndSkipsTheAfterTip)
{
    ASSERT_TRUE(StartCanvasScene("left_click_shape"));
    g_NewbieMode = 1;
    g_CurrentToolId = "3";  // the rectangle tool is selected
    G_tuceng_begin_x = 700;
    G_tuceng_begin_y = 300;
    WriteLesson({"M,LB,3,100,50,300,200,矩形", "M,S,x"},
                "vesk0_0=新手\r\n_vesk1中=引导1*位置3*0*0*0*0*矩形工具*在画布上拖出一个矩形\r\n"
                "_vesk1后=引导1*位置3*0*0*0*0*矩形*画好了\r\n");
    StartStep(0);
    ASSERT_TRUE(WaitTip("在画布上拖出一个矩形", "矩形工具"));
    PumpClassLibraryFor(400);
    SaveScreenshot("left_click_shape_bubble", WholeScreen());
    ASSERT_TRUE(LearnerInput("key Escape"));  // a key: the bubble stays
    EXPECT_FALSE(Finished(1000));
    EXPECT_TRUE(BubbleShown());
    ASSERT_TRUE(ClickAt(kCanvas.x + 300, kCanvas.y + 300));
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::NextStep, end_) << "no after tip, no common tail";
    EXPECT_STRNE("画好了", ReadTipRectIni().str.GetString());
}

// ---- The cost of a step beyond its pauses -------------------------------------------------------

TEST_F(LeftClickSteps, BenchmarkADemonstratedClicksOwnCost)
{
    ASSERT_TRUE(StartCanvasScene("left_click_bench"));
    WriteLesson({"M,LB,10,100|1,50,300,200,"});
    BenchmarkOwnCost("canvas marquee click", [] {}, RunnerState::CommonStepTail);
    WriteStroke(1, {{100, 50}, {150, 80}, {200, 120}, {250, 160}, {280, 180}});
    WriteLesson({"M,LB,7,100|1,50,300,200,"});
    BenchmarkOwnCost("canvas brush stroke", [] {}, RunnerState::CommonStepTail);
}
