// The canvas drag (action "DRAW_MOVE") over the stand-in editor's canvas,
// each step run through the per-step preamble as the runner runs it, with
// the plug-in's searches, the real step panel and the learner's mouse
// (xdotool):
//  - guided: the learner's drag and the step panel's Done end the step; a
//    click elsewhere or a drag without Done leaves it waiting; a redo request
//    ends the wait; Escape after the crop tool's options-bar step goes back to
//    it; a follow-up drag without a reference picture waits for nothing;
//  - the demonstration's strokes as the canvas receives them: straight, along
//    the recorded path (its section or the one before), through the rulers at
//    two view scales and on a scrolled canvas, panned into view, the zoom box
//    typed, the type tool's paragraph text; a step the learner keeps taking
//    over is left to them, guided;
//  - broken records end their step, logged; a drag that the pan cannot bring
//    onto the screen is refused, logged, with no input;
//  - the benchmark of a demonstrated drag's own cost beyond its pauses.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "canvas_strokes.h"
#include "client_log.h"
#include "control.h"
#include "editor_view/canvas_drag_model.h"
#include "overlay_pictures.h"
#include "picture_click_scene.h"
#include "press_takeover.h"
#include "screen_capture.h"
#include "step_panel/step_panel.h"
#include "test_windows.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

// The scene: a white canvas at kCanvas (800 x 600 document pixels at 100 %),
// the rulers' marks beside it, the document size in the status bar and the
// zoom box at Photoshop's (left + 60, bottom - 15).
const POINT kCanvas = {80, 130};
const int kCanvasW = 800, kCanvasH = 600;

int Bottom() { return ScreenHeight(); }
int FullWidth() { return GetSystemMetrics(SM_CXFULLSCREEN); }
double ScaleOf(double recorded) { return (FullWidth() - 358) * recorded / 1440.0; }

// The marks at their zero (ox = canvas left, oy = canvas top), or the first
// marks of a canvas scrolled to 50, 40 with those numbers printed by them.
enum class Rulers { AtZero, Scrolled, None };

typedef CanvasStroke Stroke;

const char kTrailByteLabel[] = "\x81\x5C";

}  // namespace

class CanvasDragSteps : public PictureClickScene {
protected:
    // The rulers' marks the program ships in its findpic folder, where the
    // runner looks for them (the working folder's).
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
        DeleteFileA(".//WindowPos.ini");
        WritePrivateProfileStringA("window", "1", "1", ".//TipWindowShow.ini");  // no Done explanation
        drawLines_ = folder_ + "\\canvas_drag_lines.ini";
        DeleteFileA(drawLines_.c_str());
        g_DrawLineIniPath = drawLines_.c_str();
        CreateDirectoryA("截图", nullptr);
        CreateDirectoryA("截图\\vesk", nullptr);
        CreateDirectoryA("段落文本", nullptr);
        ASSERT_TRUE(UseDictionary(""));
    }
    void TearDown() override
    {
        g_RedoStepRequest = 0;
        g_NewbieMode = 0;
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
        // The document's size in the status bar: "800 x 600".
        texts.push_back("118," + std::to_string(Bottom() - 24) + ",c5c5c5,16,WenQuanYi Micro Hei,800");
        texts.push_back("150," + std::to_string(Bottom() - 24) + ",c5c5c5,16,WenQuanYi Micro Hei,x");
        texts.push_back("165," + std::to_string(Bottom() - 24) + ",c5c5c5,16,WenQuanYi Micro Hei,600");
        std::string scenario = MainSection() + Pictures(pictures) + "[texts]\ncount=" + std::to_string(texts.size()) + "\n";
        for (size_t i = 0; i < texts.size(); ++i) scenario += std::to_string(i) + "=" + texts[i] + "\n";
        scenario += "[windows]\ncount=1\n0=PSViewC,,"+ std::to_string(kCanvas.x) + "," + std::to_string(kCanvas.y) +
                    "," + std::to_string(kCanvasW) + "," + std::to_string(kCanvasH) + ",ffffff,child\n";
        scenario += "[canvas]\nwindow=0\nzoom=" + std::string(zoom) + "\nzoomrect=40," + std::to_string(Bottom() - 25) +
                    ",60,20\n";
        return StartEditor(name, scenario);
    }

    // Step 0 demonstrated, the learner's hand arriving at the first event of
    // `at`: the step runs again, nothing pressed after the hand-over, no
    // stroke on the canvas.
    void ExpectTakenOverStepPressesNothing(PressTakeover::At at)
    {
        editor_.ClearLog();
        PressTakeover takeover(1, at);
        ASSERT_TRUE(takeover.Installed());
        const std::streamoff logFrom = ClientLogSize();
        StartStep(0);
        ASSERT_TRUE(Finished(60000)) << ClientLogSince(logFrom);
        EXPECT_EQ(RunnerState::RedoStep, end_) << ClientLogSince(logFrom);
        ExpectNothingPressedAfterTheHandOver(takeover, [&] { return EditorLog(); });
        EXPECT_TRUE(Strokes().empty()) << EditorLog();
        FreeTheNextDemonstration();
    }

    // The canvas's strokes in the editor's log, in order.
    std::vector<Stroke> Strokes() const { return CanvasStrokes(editor_.LogLines()); }
    std::vector<Stroke> AwaitStrokes(size_t count)
    {
        PumpClassLibraryUntil(
            [&] {
                const std::vector<Stroke> s = Strokes();
                return s.size() >= count && (count == 0 || s[count - 1].up.x >= 0);
            },
            5000);
        return Strokes();
    }
    std::vector<std::string> LinesStarting(const char* prefix) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : editor_.LogLines())
            if (line.compare(0, strlen(prefix), prefix) == 0) lines.push_back(line);
        return lines;
    }

    static void WriteFile(const std::string& path, const std::string& text)
    {
        FILE* f = fopen(path.c_str(), "wb");
        ASSERT_TRUE(f) << path;
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
    }
    // The teacher's result picture that a guided drag step shows.
    static void WriteResultPicture(const std::string& label)
    {
        ASSERT_TRUE(WriteFlatPicture("截图\\vesk\\" + label + "_result.jpg", 200, 120, 0x3060C0));
    }
    void WritePath(int section, const std::vector<POINT>& points, const char* num = nullptr)
    {
        const std::string s = std::to_string(section);
        WritePrivateProfileStringA(s.c_str(), "NUM", num ? num : std::to_string(points.size()).c_str(),
                                   drawLines_.c_str());
        for (size_t i = 0; i < points.size(); ++i)
            WritePrivateProfileStringA(s.c_str(), std::to_string(i + 1).c_str(),
                                       (std::to_string(points[i].x) + "," + std::to_string(points[i].y)).c_str(),
                                       drawLines_.c_str());
    }

    static bool LearnerDrag(POINT from, POINT via, POINT to)
    {
        auto at = [](POINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
        return LearnerInput("mousemove " + at(from) + " sleep 0.2 mousedown 1 sleep 0.2 mousemove " + at(via) +
                            " sleep 0.2 mousemove " + at(to) + " sleep 0.2 mouseup 1");
    }

    std::string drawLines_;
};

// ---- Guided ------------------------------------------------------------------------

TEST_F(CanvasDragSteps, TheLearnersDragAndTheStepPanelsDoneEndTheStep)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_guided"));
    WriteResultPicture("框选");
    WriteLesson({"M,DRAW_MOVE,10,100,50,300,200,框选"});
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([] { return PanelShown(); }, 20000)) << "the teacher's reference picture";
    PumpClassLibraryFor(300);

    ASSERT_TRUE(ClickAt(300, ScreenHeight() - 200));  // beside the canvas: the wrong place
    EXPECT_FALSE(Finished(1500)) << "a click elsewhere does not end the step";
    const POINT from = {kCanvas.x + 100, kCanvas.y + 50}, via = {kCanvas.x + 200, kCanvas.y + 120},
                to = {kCanvas.x + 300, kCanvas.y + 200};
    ASSERT_TRUE(LearnerDrag(from, via, to));
    const std::vector<Stroke> strokes = AwaitStrokes(1);
    ASSERT_EQ(1u, strokes.size()) << EditorLog();
    EXPECT_TRUE(SamePoint(from, strokes[0].down)) << Text(strokes[0].down);
    EXPECT_TRUE(StrokePasses(strokes[0], via));
    EXPECT_TRUE(SamePoint(to, strokes[0].up)) << Text(strokes[0].up);
    EXPECT_EQ("none", strokes[0].downMods);
    EXPECT_FALSE(Finished(1000)) << "the drag alone does not end the step: Done confirms it";

    ASSERT_TRUE(PumpClassLibraryUntil([] { return DoneShown(); }, 5000)) << "the press revealed Done";
    RECT panel;
    GetWindowRect(PanelWindow(), &panel);
    PumpClassLibraryFor(400);
    SaveScreenshot("canvas_drag_guided_panel", WholeScreen());
    ASSERT_TRUE(ClickDone());
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ(0, g_StepConfirmed.load()) << "the wait clears the confirmation for the next step";
}

TEST_F(CanvasDragSteps, ARedoRequestEndsTheWaitAndANoviceTipShowsItsBubble)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_redo"));
    WriteResultPicture("画笔");
    g_NewbieMode = 1;
    G_tuceng_begin_x = 700;
    G_tuceng_begin_y = 300;
    WriteLesson({"M,DRAW_MOVE,7,100,50,300,200,画笔"},
                "vesk0_0=新手\r\n_vesk1中=引导1*位置1*0*0*0*0*画笔工具*按住鼠标左键，在画布上从左向右拖动\r\n");
    const std::streamoff logFrom = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([] { return BubbleShown(); }, 20000))
        << "the during tip's bubble; step ended: " << done_.load() << " as " << (int)end_ << " tip record type " << ReadTipRectIni().type << " hints " << g_HintsEnabled.load()
        << " voice " << g_StepVoiceOn.load() << " radio " << g_bRadio.load() << "\n" << ClientLogSince(logFrom);
    EXPECT_TRUE(PumpClassLibraryUntil([] { return PanelShown(); }, 5000)) << "the teacher's reference picture";
    PumpClassLibraryFor(500);
    SaveScreenshot("canvas_drag_novice_bubble", WholeScreen());
    EXPECT_FALSE(Finished(1000));
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(10000)) << "a redo request ends the wait";
    EXPECT_EQ(RunnerState::RedoStep, end_);
}

TEST_F(CanvasDragSteps, EscapeAfterTheCropOptionsStepGoesBackToIt)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_escape"));
    WriteResultPicture("裁剪");
    WriteLesson({"M,M_TOP,.\\findpic2\\裁剪工具\\0,LB,0,0,0,", "M,DRAW_MOVE,13,100,50,300,200,裁剪"});
    ASSERT_TRUE(WriteFlatPicture("截图\\vesk\\2.裁剪工具_step_result.jpg", 200, 120, 0x30A050));
    StartStep(1);
    ASSERT_TRUE(PumpClassLibraryUntil([] { return PanelShown(); }, 20000));
    EXPECT_FALSE(Finished(800));
    ASSERT_TRUE(LearnerInput("keydown Escape sleep 0.4 keyup Escape"));
    ASSERT_TRUE(Finished(10000)) << "Escape steps back";
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(-1, runner_.step_index) << "the next-step head runs the options-bar step (index 0) again";
}

TEST_F(CanvasDragSteps, GuidedDragsWithoutAReferencePictureWaitForNothing)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_no_picture"));
    struct Case {
        const char* what;
        std::vector<std::string> lesson;
        int index;
    } cases[] = {
        {"a drag without its picture", {"M,DRAW_MOVE,10,100,50,300,200,无图"}, 0},
        {"a follow-up drag with the same tool", {"M,DRAW_MOVE,15,100,50,300,200,", "M,DRAW_MOVE,15,300,200,400,300,"}, 1},
        {"anchors after anchors", {"M,DRAW_MOVE,-1,100,50,300,200,", "M,DRAW_MOVE,-1,300,200,400,300,"}, 1},
        {"free transform without its picture", {"M,DRAW_MOVE,1,100,50,300,200,变换"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteLesson(c.lesson);
        StartStep(c.index);
        ASSERT_TRUE(Finished(20000)) << "the step does not hang";
        EXPECT_NE(RunnerState::RedoStep, end_);
        EXPECT_TRUE(Strokes().empty());
    }
}

// ---- Demonstration --------------------------------------------------------------------

TEST_F(CanvasDragSteps, TheDemonstrationDrawsTheTeachersStrokeOnTheCanvas)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_demo"));
    const double k2 = ScaleOf(2);
    auto at = [&](double k, int x, int y) {
        return POINT{(LONG)(x * k + kCanvas.x), (LONG)(y * k + kCanvas.y)};
    };
    WritePath(1, {{150, 140}, {200, 60}, {250, 160}});  // a zigzag, plain to see beside the straight drag
    struct Case {
        const char* what;
        std::string record;
        POINT down, up;
        std::vector<POINT> through;  // path points the stroke passes
        bool zoomTyped;              // the demonstration's scale typed into the zoom box
    } cases[] = {
        {"a marquee is dragged straight even with a path", "M,DRAW_MOVE,10,100|1,50,300,200,",
         at(1, 100, 50), at(1, 300, 200), {}, false},
        {"a brush follows the path of its section", "M,DRAW_MOVE,15,100|1,50,300,200,", at(1, 100, 50),
         at(1, 300, 200), {at(1, 150, 140), at(1, 200, 60), at(1, 250, 160)}, false},
        {"at the teacher's 200 % the zoom is typed and the points scaled", "M,DRAW_MOVE,10,100|2,50,300,200,",
         at(k2, 100, 50), at(k2, 300, 200), {}, true},
    };
    const std::string zoom2 = "zoom enter " + std::string(ZoomText(k2).GetString());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string log = DemonstrateRecord(c.record);
        EXPECT_EQ(RunnerState::CommonStepTail, end_) << log;
        const std::vector<Stroke> strokes = AwaitStrokes(1);
        ASSERT_EQ(1u, strokes.size()) << EditorLog();
        EXPECT_TRUE(SamePoint(c.down, strokes[0].down)) << Text(strokes[0].down);
        EXPECT_TRUE(SamePoint(c.up, strokes[0].up)) << Text(strokes[0].up);
        EXPECT_EQ("none", strokes[0].downMods);
        for (POINT p : c.through) EXPECT_TRUE(StrokePassesNear(strokes[0], p, 16)) << Text(p);
        const std::vector<std::string> zoom = LinesStarting("zoom enter");
        if (c.zoomTyped) {
            ASSERT_EQ(1u, zoom.size()) << EditorLog();
            EXPECT_EQ(zoom2, zoom[0]);
        } else {
            EXPECT_TRUE(zoom.empty()) << "100 % shown already: " << EditorLog();
        }
        if (c.through.size() == 3) {
            PumpClassLibraryFor(300);
            SaveScreenshot("canvas_drag_demo_path", CRect(kCanvas.x, kCanvas.y, kCanvas.x + 420, kCanvas.y + 300));
        }
    }
    EXPECT_EQ(kCanvas.x, g_standard_x.load()) << "the canvas origin: its first white pixel";
    EXPECT_EQ(kCanvas.y, g_standard_y.load());
    EXPECT_EQ(800, g_ps_huabu_width.load()) << "the document size read from the status bar";
    EXPECT_EQ(600, g_ps_huabu_height.load());
}

TEST_F(CanvasDragSteps, TheZoomBoxIsClearedAndTypedWhenTheViewIsNotAtTheDemonstrationsScale)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_zoom", Rulers::AtZero, "50"));
    DemonstrateRecord("M,DRAW_MOVE,10,100|1,50,300,200,");
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    const std::vector<std::string> typed = LinesStarting("zoom ");
    ASSERT_FALSE(typed.empty()) << EditorLog();
    EXPECT_EQ("zoom text 5", typed.front()) << "the old text is cleared first";
    EXPECT_NE(typed.end(), std::find(typed.begin(), typed.end(), "zoom text ")) << EditorLog();
    EXPECT_EQ("zoom enter 100.0000", typed.back());
    EXPECT_EQ(1u, AwaitStrokes(1).size());
}

TEST_F(CanvasDragSteps, AScrolledCanvasMapsThroughTheRulerNumbersAndIsPannedIntoView)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_scrolled", Rulers::Scrolled));
    struct Case {
        const char* what;
        std::string record;
        POINT down, up;
        bool panned;
    } cases[] = {
        {"the points through the rulers' numbers", "M,DRAW_MOVE,10,100|1,60,300,200,", {130, 150}, {330, 290}, false},
        // x 20 lies left of the ruler's 50: the canvas is panned 30 px right,
        // the drag follows it.
        {"a start left of the view", "M,DRAW_MOVE,10,20|1,60,300,200,", {80, 150}, {360, 290}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string log = DemonstrateRecord(c.record);
        EXPECT_EQ(RunnerState::CommonStepTail, end_) << log;
        const std::vector<Stroke> strokes = AwaitStrokes(c.panned ? 2 : 1);
        ASSERT_EQ(c.panned ? 2u : 1u, strokes.size()) << EditorLog();
        if (c.panned) {
            const Stroke& pan = strokes[0];
            EXPECT_EQ("space", pan.downMods) << "the hand tool's drag, Space held";
            EXPECT_EQ(30, pan.up.x - pan.down.x) << Text(pan.down) << " to " << Text(pan.up);
            EXPECT_EQ(0, pan.up.y - pan.down.y);
        }
        const Stroke& drag = strokes.back();
        EXPECT_TRUE(SamePoint(c.down, drag.down)) << Text(drag.down);
        EXPECT_TRUE(SamePoint(c.up, drag.up)) << Text(drag.up);
        EXPECT_EQ("none", drag.downMods);
    }
}

// The learner's hand arriving while the demonstration's pointer travels to
// the canvas it is to pan: neither Space nor the button is pressed after
// the hand-over, no stroke lands, and the step runs again.
TEST_F(CanvasDragSteps, APanTakenOverOnTheWayPressesNothingAndRunsTheStepAgain)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_pan_taken_over", Rulers::Scrolled));
    WriteLesson({"M,DRAW_MOVE,10,20|1,60,300,200,"});
    Demonstrate();
    WarpCursor(100, ScreenHeight() - 100);  // far from the window's middle: the move travels in steps
    PumpClassLibraryFor(300);
    ExpectTakenOverStepPressesNothing(PressTakeover::At::Move);
    EXPECT_EQ("", KeyBesidesTheRewind(editor_.LogLines())) << EditorLog();
}

// Under the refine-edge panel, which takes no Enter, the zoom is committed
// by a right click off the canvas. The learner's hand arriving while the
// pointer travels there: the right click is not pressed and the step runs
// again.
TEST_F(CanvasDragSteps, AZoomCommitTakenOverOnTheWayPressesNothingAndRunsTheStepAgain)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_zoom_taken_over", Rulers::AtZero, "50"));
    const HWND refine = MakeGuideWindow("PSFloatC", "调整边缘", ScreenWidth() - 200, 200);
    // The editor's window (and its zoom box) ends far above the commit's
    // point: the pointer travels from one to the other in steps.
    RECT ps;
    GetWindowRect(editor_.MainWindow(), &ps);
    SetWindowPos(editor_.MainWindow(), nullptr, 0, 0, ps.right - ps.left, ScreenHeight() / 2,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(PumpClassLibraryUntil(
        [&] { return GetWindowRect(editor_.MainWindow(), &ps) && ps.bottom <= ScreenHeight() / 2 + ps.top; }, 3000));
    WriteLesson({"M,DRAW_MOVE,10,100|1,50,300,200,"});
    Demonstrate();
    ExpectTakenOverStepPressesNothing(PressTakeover::At::MoveAfterPress);  // the zoom box's click, then the travel
    DestroyWindow(refine);
}

// The learner's hand arriving while the demonstration clears the zoom box
// (at its third Backspace): nothing more of the zoom is typed, neither the
// new scale nor Enter, no stroke lands, and the step runs again. The zoom
// is no state of the editor's History: the rewind steps nothing back, which
// would undo the learner's own last state.
TEST_F(CanvasDragSteps, AZoomTypingTakenOverTypesNothingMoreAndRunsTheStepAgain)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_zoom_typing_taken_over", Rulers::AtZero, "50"));
    WriteLesson({"M,DRAW_MOVE,10,100|1,50,300,200,"});
    const std::string log = RunTakenOverStep(3, PressTakeover::At::Key);
    EXPECT_TRUE(LinesStarting("zoom enter").empty()) << EditorLog();
    for (const std::string& line : LinesStarting("zoom text "))
        EXPECT_EQ(std::string::npos, line.find("100")) << "the new scale typed after the hand-over: " << EditorLog();
    EXPECT_TRUE(Strokes().empty()) << EditorLog();
    EXPECT_NE(std::string::npos, log.find("demonstration of step 1 rewound (nothing to undo)")) << log;
    FreeTheNextDemonstration();
}

// The learner's hand arriving at the type tool's click into its new text
// box (the step's second press, after the box's drag): nothing is typed
// into the box, and the step, whose drag made the box, is undone and runs
// again.
TEST_F(CanvasDragSteps, AParagraphTextClickTakenOverTypesNothingAndRunsTheStepAgain)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_type_taken_over"));
    WriteFile("段落文本\\vesk1.txt", "Lumora text\r\n");
    WriteLesson({"M,DRAW_MOVE,6,100|1,50,300,200,"});
    const std::string log = RunTakenOverStep(2, PressTakeover::At::Press);
    for (const std::string& line : LinesStarting("char "))
        EXPECT_EQ("char 4 Photoshop", line.substr(0, 16)) << "typed after the hand-over (the rewind's Ctrl+D aside): "
                                                          << EditorLog();
    EXPECT_NE(std::string::npos, log.find("demonstration of step 1 rewound (undone)")) << log;
    FreeTheNextDemonstration();
}

// The learner's hand arriving as the straight drag presses the button: the
// hand-over lets go of it where it was pressed (the drag never reaches its
// end), the stroke is undone, and the step runs again.
TEST_F(CanvasDragSteps, AStraightDragTakenOverWhileTheButtonIsHeldLetsGoThere)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_held_taken_over"));
    WriteLesson({"M,DRAW_MOVE,10,100|1,50,300,200,"});
    const std::string log = RunTakenOverStep(1, PressTakeover::At::Press);
    const std::vector<Stroke> strokes = AwaitStrokes(1);
    ASSERT_EQ(1u, strokes.size()) << EditorLog();
    EXPECT_TRUE(SamePoint(strokes[0].down, strokes[0].up)) << "let go at " << Text(strokes[0].up);
    EXPECT_NE(std::string::npos, log.find("demonstration of step 1 rewound (undone)")) << log;
    FreeTheNextDemonstration();
}

// The same with the learner's own hand on the mouse (xdotool) once the
// editor has the press: the release lands where the button was pressed,
// not where the hand took the pointer.
TEST_F(CanvasDragSteps, AStraightDragTakenOverByTheLearnersMoveIsLetGoWhereItWasPressed)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_moved_over"));
    WriteLesson({"M,DRAW_MOVE,10,100|1,50,300,200,"});
    Demonstrate();
    editor_.ClearLog();
    ASSERT_TRUE(StartStepTakenOverAtItsPress(0)) << EditorLog();
    ASSERT_TRUE(Finished(60000));
    EXPECT_EQ(RunnerState::RedoStep, end_);
    const std::vector<Stroke> strokes = AwaitStrokes(1);
    ASSERT_EQ(1u, strokes.size()) << EditorLog();
    EXPECT_TRUE(SamePoint(strokes[0].down, strokes[0].up)) << "let go at " << Text(strokes[0].up);
    FreeTheNextDemonstration();
}

TEST_F(CanvasDragSteps, APathFromTheSectionBeforeAfterAStepThatWasNotADrag)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_fallback"));
    WritePath(1, {{150, 80}, {200, 120}});
    struct Case {
        const char* what;
        const char* previous;
        bool path;
    } cases[] = {
        {"after a click: section 1 is used", "M,M,88,LB,0,0,0,", true},
        {"after a drag: no fallback, a straight drag", "M,DRAW_MOVE,15,10,10,20,20,", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteLesson({c.previous, "M,DRAW_MOVE,15,100|1,50,300,200,"});
        Demonstrate();
        editor_.ClearLog();
        StartStep(1);
        ASSERT_TRUE(Finished(60000));
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        const std::vector<Stroke> strokes = AwaitStrokes(1);
        ASSERT_EQ(1u, strokes.size()) << EditorLog();
        EXPECT_EQ(c.path, StrokePasses(strokes[0], {kCanvas.x + 150, kCanvas.y + 80}) &&
                              StrokePasses(strokes[0], {kCanvas.x + 200, kCanvas.y + 120}));
        EXPECT_TRUE(SamePoint({kCanvas.x + 300, kCanvas.y + 200}, strokes[0].up));
    }
}

TEST_F(CanvasDragSteps, TheTypeToolsBoxGetsTheParagraphText)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_type"));
    WriteFile("段落文本\\vesk1.txt", "Lumora text\r\nsecond line\r\n");
    DemonstrateRecord("M,DRAW_MOVE,6,100|1,50,300,200,");
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    ASSERT_EQ(2u, AwaitStrokes(2).size()) << "the text box's drag, then the click into it: " << EditorLog();
    std::string typed;
    PumpClassLibraryUntil([&] {
        typed.clear();
        for (const std::string& line : LinesStarting("char ")) {
            int code = 0;
            if (sscanf(line.c_str(), "char %d", &code) == 1) typed += (char)code;
        }
        return typed.size() >= 11;
    }, 5000);
    EXPECT_EQ("Lumora text", typed) << "the first line only";

    editor_.ClearLog();
    DemonstrateRecord("M,DRAW_MOVE,73,100|1,50,300,200,");
    EXPECT_EQ(1u, AwaitStrokes(1).size()) << "another type tool: the drag, no text";
    EXPECT_TRUE(LinesStarting("char ").empty());
}

// The learner keeps moving the mouse while the lesson demonstrates a drag:
// each takeover undoes the step and runs it again, a few times, then the
// step is the learner's, guided; the demonstration goes on after it.
TEST_F(CanvasDragSteps, AStepTheLearnerKeepsTakingOverIsLeftToThemGuided)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_taken_over"));
    WriteResultPicture("框选");
    WriteLesson({"M,DRAW_MOVE,10,100,50,300,200,框选", "M,DRAW_MOVE,10,150,80,350,250,"});
    Demonstrate();
    const std::streamoff logFrom = ClientLogSize();
    StartLessonAt(0);
    // The learner's hand beside the canvas, moving until the step is theirs.
    const char kHanded[] = "step 1: the learner took its demonstration over 3 times; the step waits for the learner";
    ASSERT_TRUE(PumpClassLibraryUntil(
        [&] {
            if (LastLearnerInputEnded()) LearnerInput("mousemove 1000 700 sleep 0.2 mousemove 1004 706 sleep 0.2");
            return ClientLogSince(logFrom).find(kHanded) != std::string::npos;
        },
        60000))
        << ClientLogSince(logFrom);
    EXPECT_EQ(0, g_bRadio.load());
    ASSERT_TRUE(PumpClassLibraryUntil([] { return PanelShown() && LastLearnerInputEnded(); }, 20000))
        << "the teacher's reference picture, as a guided step shows it";
    editor_.ClearLog();

    const POINT from = {kCanvas.x + 100, kCanvas.y + 50}, to = {kCanvas.x + 300, kCanvas.y + 200};
    ASSERT_TRUE(LearnerDrag(from, {kCanvas.x + 200, kCanvas.y + 120}, to));
    ASSERT_EQ(1u, AwaitStrokes(1).size()) << EditorLog();
    ASSERT_TRUE(PumpClassLibraryUntil([] { return DoneShown(); }, 5000)) << "the press revealed Done";
    PumpClassLibraryFor(400);
    SaveScreenshot("canvas_drag_taken_over_guided", WholeScreen());
    editor_.ClearLog();
    ASSERT_TRUE(ClickDone());

    // The next step is demonstrated again.
    ASSERT_TRUE(Finished(60000)) << ClientLogSince(logFrom);
    EXPECT_EQ(RunnerState::LessonEnd, end_);
    EXPECT_EQ(1, g_bRadio.load());
    const std::vector<Stroke> strokes = AwaitStrokes(1);
    ASSERT_EQ(1u, strokes.size()) << EditorLog();
    EXPECT_TRUE(SamePoint({kCanvas.x + 150, kCanvas.y + 80}, strokes[0].down)) << Text(strokes[0].down);
    EXPECT_NE(std::string::npos, ClientLogSince(logFrom).find("step 2: record vesk2: demonstrated drag"));
}

// ---- Broken records -----------------------------------------------------------------------

TEST_F(CanvasDragSteps, BrokenRecordsEndTheirStepLogged)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_records", Rulers::None));
    const std::string longLabel(5000, '7');
    WritePath(1, {{150, 80}}, "99999999");
    struct Case {
        std::string record;
        POINT down;  // where the drag starts (no rulers: from the screen's corner)
    } cases[] = {
        {"M,DRAW_MOVE", {0, 0}},
        {"M,DRAW_MOVE,画笔,左,上,右,下,", {0, 0}},
        {"M,DRAW_MOVE,999,100|1,150,300,200,", {100, 150}},
        {std::string("M,DRAW_MOVE,10,100|1,150,300,200,") + kTrailByteLabel, {100, 150}},
        {"M,DRAW_MOVE,10,100|1,150,300,200," + longLabel, {100, 150}},
        {"M,DRAW_MOVE,15,100|1,150,300,200,", {100, 150}},  // a path claiming 99999999 points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 40));
        const std::string log = DemonstrateRecord(c.record);
        EXPECT_EQ(RunnerState::CommonStepTail, end_) << log;
        EXPECT_NE(std::string::npos, log.find("step 1: record vesk1: demonstrated drag")) << log;
        const std::vector<Stroke> strokes = AwaitStrokes(c.down.x > 0 ? 1 : 0);
        if (c.down.x > 0) {
            ASSERT_EQ(1u, strokes.size()) << EditorLog();
            EXPECT_TRUE(SamePoint(c.down, strokes[0].down)) << Text(strokes[0].down);
        }
    }
}

// A point that even the pan cannot bring onto the screen: the drag would go
// to the screen's edge instead. Refused, logged, with no input at all.
TEST_F(CanvasDragSteps, ADragThatStaysOffTheScreenAfterThePanIsRefusedLogged)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_off_screen"));
    WritePath(1, {{150, 140}, {200, 90000}, {250, 160}});
    struct Case {
        const char* what;
        const char* record;
        const char* point;  // the point the log names
    } cases[] = {
        {"from far above to far below", "M,DRAW_MOVE,10,100|1,-5000,300,90000,", "point (180,"},
        {"to far right", "M,DRAW_MOVE,10,100|1,50,90000,200,", "point ("},
        {"a path point far below", "M,DRAW_MOVE,15,100|1,50,300,200,", "point (280,90130)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string log = DemonstrateRecord(c.record);
        EXPECT_EQ(RunnerState::CommonStepTail, end_) << log;
        EXPECT_NE(std::string::npos, log.find("step 1: record vesk1: the drag's point")) << log;
        EXPECT_NE(std::string::npos, log.find(c.point)) << log;
        EXPECT_NE(std::string::npos, log.find("lies off the screen after the pan")) << log;
        EXPECT_EQ(std::string::npos, log.find("took the demonstration over")) << log;
        PumpClassLibraryFor(500);  // an input on its way would be in the editor's log by now
        EXPECT_TRUE(Strokes().empty()) << "neither a pan nor a drag: " << EditorLog();
    }
}

// ---- The cost of a step beyond its pauses -------------------------------------------------------

TEST_F(CanvasDragSteps, BenchmarkADemonstratedDragsOwnCost)
{
    ASSERT_TRUE(StartCanvasScene("canvas_drag_bench"));
    WriteLesson({"M,DRAW_MOVE,10,100|1,50,300,200,"});
    BenchmarkOwnCost("straight canvas drag", [] {}, RunnerState::CommonStepTail);
    WritePath(1, {{150, 80}, {200, 120}, {250, 160}, {280, 180}});
    WriteLesson({"M,DRAW_MOVE,15,100|1,50,300,200,"});
    BenchmarkOwnCost("path canvas drag", [] {}, RunnerState::CommonStepTail);
}
