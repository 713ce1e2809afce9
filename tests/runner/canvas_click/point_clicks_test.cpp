// The point-click steps over the stand-in editor, each run through the
// per-step preamble as the runner runs it, with the plug-in's searches, the
// real overlays and the learner's mouse and keys (xdotool):
//  - colour sampling ("DRAW", "DRAW_LEAD"): the click lands on the canvas
//    where the layer's colour is known, and the toolbox's foreground swatch
//    takes that colour; guided, a frame an earlier step left up is waited
//    for, and a novice's free practice ends with the step bar's buttons;
//  - the toolbox's swatches ("RECT_RECT"): the frame and bubble at the
//    marker's offsets, the click that opens the colour picker;
//  - the Layers-panel clicks with held keys: the selection the canvas shows
//    after each (load, add, subtract, intersect), the clipping mask, the keys
//    held in their order; guided, nothing happens before the keys are held;
//  - the double click at a window offset ("LBD"): a document window, the
//    gradient editor, the demonstration-only step;
//  - bad records and missing templates end through the common tail, logged;
//  - the benchmark of each handler's own cost beyond its pauses.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "demo_takeover.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "layer_records.h"
#include "layers_panel_scene.h"
#include "marks/round_wnd.h"
#include "menu_frame/menu_rect_ini.h"
#include "overlay_resource_ids.h"
#include "picture_click_scene.h"
#include "press_takeover.h"
#include "screen_capture.h"
#include "shortcuts/shortcut_steps.h"
#include "simulated_input.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

// The Layers panel at the screen's right edge.
const int kTop = 150, kWidth = 300, kRow = 36, kHeader = 30;
int PanelLeft() { return ScreenWidth() - kWidth; }
int LineTop(int line) { return kTop + kHeader + line * kRow; }
CRect ThumbBox(int line) { return CRect(PanelLeft() + 42, LineTop(line) + 4, PanelLeft() + 77, LineTop(line) + kRow - 4); }

// The canvas, the layers' rectangles on it (top row first) and the toolbox.
const CRect kCanvas(100, 60, 800, 760);
const char kShapes[] = "200,200,200,200,ff0000|300,300,200,200,00c000|150,500,150,100,3060c0|-";
const POINT kMarker = {10, 150};
const POINT kForeground = {kMarker.x + 17, kMarker.y + 582};  // inside the painted swatch
const POINT kBackground = {kMarker.x + 29, kMarker.y + 590};

const char kNoviceLesson[] = "vesk0_0=小白模式*演示\r\n";

std::string Number(int n) { return std::to_string(n); }

// The bubble's text as its record keeps it, without the blanks around it.
std::string TipText(const TipRecord& tip)
{
    CString text = tip.str;
    text.Trim();
    return text.GetString();
}

COLORREF ScreenPixel(POINT at)
{
    HDC dc = GetDC(nullptr);
    const COLORREF c = GetPixel(dc, at.x, at.y);
    ReleaseDC(nullptr, dc);
    return c;
}

}  // namespace

class PointClicks : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        WriteLayerRowTemplates();
        WriteTemplateBmp("findpic\\左侧工具栏标识.bmp", 24, 16, 45, 0x3f3f3f);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(UseDictionary("图层背景"));
        UseLayersPanelGeometry(PanelLeft(), kTop);
        g_standard_x = 0;
        g_standard_y = 0;
        g_NewbieMode = 0;
        g_FinishRequest = 0;
        g_SkipRequest = 0;
        runner_.novice_record.Empty();
        MakeShortcutHint();
        ASSERT_TRUE(round_.Create(IDD_ROUND_WND));
        round_.ShowWindow(SW_HIDE);
        g_RoundWnd = &round_;
        DeleteFileA(kMenuRectIniPath);
        DeleteFileA(kRoundStackIniPath);
    }
    void TearDown() override
    {
        LearnerInput("keyup ctrl keyup shift keyup alt");
        g_PauseRequest = 0;
        g_NewbieMode = 0;
        g_FinishRequest = 0;
        g_SkipRequest = 0;
        HideShortcutHint();
        PictureClickScene::TearDown();  // the step's thread has ended
        g_RoundWnd = nullptr;
        if (round_.m_hWnd) round_.DestroyWindow();
        g_DocumentList = CFileInfoArray();
        g_file_name_wenjian = "";
    }

    // The editor with the canvas and its layers, the toolbox and its colour
    // pickers (opened by the swatches), and the Layers panel.
    bool StartDocument(const std::string& name, bool toolbox = true)
    {
        std::string scenario = MainSection("535353");
        scenario += "[windows]\ncount=3\n0=PSViewC,," + Number(kCanvas.left) + "," + Number(kCanvas.top) + "," +
                    Number(kCanvas.Width()) + "," + Number(kCanvas.Height()) + ",ffffff,child\n"
                    "1=PSFloatC,拾色器 (前景色),300,200,400,300,535353,hidden\n"
                    "2=PSFloatC,拾色器 (背景色),300,200,400,300,535353,hidden\n"
                    "[canvas]\nwindow=0\n[document]\npaper=ffffff\nshapes=" + kShapes + "\n";
        if (toolbox)
            scenario += "[toolbox]\nmarker=findpic\\左侧工具栏标识.bmp\nx=" + Number(kMarker.x) + "\ny=" +
                        Number(kMarker.y) + "\nforeground=000000\nbackground=ffffff\nsample=1\n" +
                        Reactions({"click " + Number(kForeground.x - 2) + " " + Number(kForeground.y - 2) + " " +
                                       Number(kForeground.x + 2) + " " + Number(kForeground.y + 2) + ": front 1",
                                   "click " + Number(kBackground.x - 2) + " " + Number(kBackground.y - 2) + " " +
                                       Number(kBackground.x + 2) + " " + Number(kBackground.y + 2) + ": front 2"});
        scenario += "[layers]\nleft=" + Number(PanelLeft()) + "\ntop=" + Number(kTop) + "\nwidth=" + Number(kWidth) +
                    "\nheight=" + Number(kHeader + 6 * kRow) + "\nrowheight=36\nrows=图层 3|图层 2|图层 1|背景\n"
                    "selected=0\nlock=findpic\\锁定透明像素.bmp\neye=findpic\\图层眼睛图标.bmp\n";
        if (!StartEditor(name, scenario)) return false;
        File_info doc;
        doc.current_name = "海报";
        for (const Layer_info& l : {Layer("背景", 0), Layer("图层 1", 1), Layer("图层 2", 2), Layer("图层 3", 3)})
            doc.layer_info.Add(l);
        CFileInfoArray docs;
        docs.Add(doc);
        g_DocumentList = docs;
        g_file_name_wenjian = "海报";
        return true;
    }
    // The editor with a document window in front (not docked) and a hidden
    // gradient editor that F1 brings in front.
    bool StartWindows(const std::string& name)
    {
        const std::string scenario = MainSection("535353") +
                                     "[windows]\ncount=2\n0=PSViewC,文档,300,80,600,500,ffffff,floating\n"
                                     "1=PSFloatC,渐变编辑器,500,300,400,300,535353,hidden\n" +
                                     Reactions({"key 112: front 1", "key 113: front 0"});
        if (!StartEditor(name, scenario)) return false;
        return FrontDocumentWindow();
    }
    bool FrontDocumentWindow()
    {
        HWND view = FindWindowA("PSViewC", "文档");
        if (!view) {
            ADD_FAILURE() << "no document window";
            return false;
        }
        if (!editor_.Trigger(VK_F2)) {  // the editor brings it in front itself
            ADD_FAILURE() << "the editor did not bring the document window in front\n" << EditorLog();
            return false;
        }
        if (PumpClassLibraryUntil([&] { return GetForegroundWindow() == view; }, 3000)) return true;
        char cls[100] = "", title[100] = "";
        GetClassNameA(GetForegroundWindow(), cls, sizeof cls);
        GetWindowTextA(GetForegroundWindow(), title, sizeof title);
        ADD_FAILURE() << "in front: " << cls << " " << title << "; the view shown " << IsWindowVisible(view);
        return false;
    }

    // The editor's lines that start with one of the words.
    std::vector<std::string> Lines(std::initializer_list<const char*> starts) const
    {
        std::vector<std::string> out;
        for (const std::string& line : editor_.LogLines())
            for (const char* s : starts)
                if (line.compare(0, strlen(s), s) == 0) out.push_back(line);
        return out;
    }
    std::string Last(const char* start) const
    {
        const std::vector<std::string> l = Lines({start});
        return l.empty() ? "" : l.back();
    }
    bool AwaitLine(const std::string& line, DWORD timeoutMs = 5000) const
    {
        return PumpClassLibraryUntil(
            [&] {
                for (const std::string& l : editor_.LogLines())
                    if (l == line) return true;
                return false;
            },
            timeoutMs);
    }
    bool RoundShown() const { return IsWindowVisible(round_.m_hWnd) != FALSE; }

    CRoundWnd round_;
};

// ---- Colour sampling ---------------------------------------------------------------

TEST_F(PointClicks, TheDemonstrationSamplesTheColourUnderTheRecordedPoint)
{
    ASSERT_TRUE(StartDocument("sample_demo"));
    struct Case {
        const char* record;
        POINT at;
        const char* colour;  // of the topmost layer there
        COLORREF swatch;
    } cases[] = {
        {"M,DRAW,,200,550,,,取色", {200, 550}, "3060c0", RGB(0x30, 0x60, 0xc0)},
        {"M,DRAW_LEAD,,350,350,,,取色", {350, 350}, "ff0000", RGB(0xff, 0, 0)},  // the upper of two layers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        DemonstrateRecord(c.record);
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        EXPECT_TRUE(AwaitLine("sample " + std::string(c.colour) + " " + Number(c.at.x) + " " + Number(c.at.y)))
            << EditorLog();
        EXPECT_EQ("canvas down " + Number(c.at.x) + " " + Number(c.at.y) + " none", Last("canvas down"));
        EXPECT_EQ("canvas up " + Number(c.at.x) + " " + Number(c.at.y) + " none", Last("canvas up"));
        PumpClassLibraryFor(300);
        EXPECT_EQ(c.swatch, ScreenPixel(kForeground)) << "the foreground swatch shows the sampled colour";
    }
    // "DRAW" shows its bubble beside the point in the demonstration too.
    const TipRecord tip = ReadTipRectIni();
    EXPECT_EQ("点击吸取所需颜色", TipText(tip));
    EXPECT_EQ(215, tip.x);
    EXPECT_EQ(550, tip.y);
}

TEST_F(PointClicks, GuidedAFrameLeftUpIsWaitedForAndTheLearnersClickOnItSamples)
{
    ASSERT_TRUE(StartDocument("sample_guided"));
    WriteLesson({"M,DRAW_LEAD,,350,350,,,取色"});
    editor_.ClearLog();
    // A frame over the point shown while the step is held after its
    // preamble (which hides every frame), as another thread may show one.
    g_PauseRequest = 1;
    StartStep(0);
    PumpClassLibraryFor(800);
    WriteMenuRect(330, 330, 40, 40, 0);
    ASSERT_TRUE(WaitForFrame());
    g_PauseRequest = 0;
    ASSERT_TRUE(WaitTip("按照提示位置单击完成“取色”操作", ""));
    EXPECT_EQ(350, ReadTipRectIni().x);
    SaveScreenshot("point_clicks_sample_guided", WholeScreen());
    ASSERT_TRUE(ClickAt(600, 650));
    EXPECT_FALSE(Finished(2000)) << "a click beside the frame does not end the step";
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ(0u, Last("sample").find("sample ff0000 ")) << "the learner's click on the frame took the colour";

    // "DRAW" without a frame: a second to look, then the step goes on; its
    // bubble stands 15 px right of the point.
    WriteLesson({"M,DRAW,,200,550,,,取色"});
    StartStep(0);
    ASSERT_TRUE(WaitTip("点击吸取所需颜色", "取色"));
    EXPECT_EQ(215, ReadTipRectIni().x);
    ASSERT_TRUE(Finished(8000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
}

TEST_F(PointClicks, ANovicesFreePracticeAfterTheSampleEndsWithTheBarsButtons)
{
    ASSERT_TRUE(StartDocument("sample_novice"));
    const std::string tips = std::string(kNoviceLesson) + "_vesk2后=引导1*位置3*完成1*0*0*0*自由练习*再吸取一次颜色\r\n";
    WriteLesson({"M,LB,0", "M,DRAW_LEAD,,350,350,,,取色"}, tips);
    for (int skip = 0; skip < 2; ++skip) {
        SCOPED_TRACE(skip ? "skip" : "finish");
        g_FinishRequest = 0;
        g_SkipRequest = 0;
        StartStep(1);
        ASSERT_TRUE(WaitTip("再吸取一次颜色", "自由练习"));
        EXPECT_EQ(G_tuceng_begin_x.load(), ReadTipRectIni().x) << "position 3: at the Layers panel's anchor";
        ASSERT_TRUE(ClickAt(600, 650));
        EXPECT_TRUE(BubbleShown()) << "a left click leaves the bubble with its next-step line up";
        ASSERT_TRUE(ClickAt(600, 650, 3));  // the learner closes it
        EXPECT_TRUE(PumpClassLibraryUntil([] { return !BubbleShown(); }, 5000));
        EXPECT_FALSE(Finished(1000)) << "free practice waits for the bar";
        (skip ? g_SkipRequest : g_FinishRequest) = 1;
        ASSERT_TRUE(Finished(5000));
        // No earlier guided step: the skip goes on with the next step.
        EXPECT_EQ(skip ? RunnerState::NextStep : RunnerState::CommonStepTail, end_);
        EXPECT_EQ(1, runner_.step_index);
        EXPECT_EQ(0, g_SkipRequest.load());
    }
}

// ---- The toolbox's swatches --------------------------------------------------------------

TEST_F(PointClicks, TheDemonstrationClicksTheSwatchTheRecordNamesAndThePickerOpens)
{
    ASSERT_TRUE(StartDocument("swatch_demo"));
    struct Case {
        const char* field2;
        const char* line;
        const char* picker;
        int frameX, frameY;
        POINT bubble;
        const char* text;
    } cases[] = {
        {"Befor", "swatch foreground 000000", "拾色器 (前景色)", 17, 726, {42, 746}, "点击设置前景色"},
        {"before", "swatch background ffffff", "拾色器 (背景色)", 30, 735, {30, 735}, "点击设置背景色"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field2);
        DemonstrateRecord(std::string("M,RECT_RECT,") + c.field2);
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        EXPECT_TRUE(AwaitLine(c.line)) << EditorLog();
        HWND picker = FindWindowA("PSFloatC", c.picker);
        EXPECT_TRUE(picker && IsWindowVisible(picker)) << "the colour picker opened";
        if (picker) ShowWindow(picker, SW_HIDE);
        const RectIni frame = ReadMenuRectIni();
        EXPECT_EQ(c.frameX, frame.x);
        EXPECT_EQ(c.frameY, frame.y);
        EXPECT_EQ(25, frame.width);
        EXPECT_EQ(20, frame.height);
        const TipRecord tip = ReadTipRectIni();
        EXPECT_EQ(c.text, TipText(tip));
        EXPECT_EQ(c.bubble.x, tip.x);
        EXPECT_EQ(c.bubble.y, tip.y);
    }
}

TEST_F(PointClicks, GuidedTheLearnersClickOnTheFramedSwatchEndsTheStep)
{
    ASSERT_TRUE(StartDocument("swatch_guided"));
    WriteLesson({"M,RECT_RECT,Befor"});
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    ASSERT_TRUE(WaitTip("点击设置前景色", "设置前景色"));
    PumpClassLibraryFor(300);
    SaveScreenshot("point_clicks_swatch_guided", WholeScreen());
    ASSERT_TRUE(ClickAt(kBackground.x + 30, kBackground.y + 30));
    EXPECT_FALSE(Finished(1500)) << "a click beside the frame does not end the step";
    EXPECT_TRUE(Lines({"swatch"}).empty());
    ASSERT_TRUE(ClickAt(kForeground.x, kForeground.y));
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(AwaitLine("swatch foreground 000000")) << EditorLog();
}

// ---- Layers-panel clicks with held keys ----------------------------------------------------

TEST_F(PointClicks, TheDemonstrationChangesTheSelectionAndTheClippingMaskWithTheKeysHeld)
{
    ASSERT_TRUE(StartDocument("layer_selection_demo"));
    struct Case {
        const char* record;
        const char* line;  // the editor's answer to the click
        std::vector<std::string> keys;
    } cases[] = {
        {"M,CTRL+SEL,图层 2,,2", "selection load 1 300 300 500 500", {"keydown 17", "keyup 17"}},
        {"M,CTRL+SHIFT,图层 3,,3", "selection add 0 200 200 500 500",
         {"keydown 17", "keydown 16", "keyup 16", "keyup 17"}},
        {"M,CTRL+ALT,图层 2,,2", "selection subtract 1 200 200 400 400",
         {"keydown 17", "keydown 18", "keyup 18", "keyup 17"}},
        {"M,CTRL+SEL,图层 2,,2", "selection load 1 300 300 500 500", {"keydown 17", "keyup 17"}},
        {"M,CTRL+SHIFT+ALT,图层 3,,3", "selection intersect 0 300 300 400 400",
         {"keydown 16", "keydown 17", "keydown 18", "keyup 18", "keyup 17", "keyup 16"}},
        {"M,CTRL+ALT_CM,图层 2,,2", "clip 0 1", {"keydown 18", "keyup 18"}},
        {"M,CTRL+ALT_SM,图层 2,,2", "unclip 0 1", {"keydown 18", "keyup 18"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        DemonstrateRecord(c.record);
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        EXPECT_TRUE(AwaitLine(c.line)) << EditorLog();
        // The keys' releases reach the editor's log a moment after the click's answer.
        PumpClassLibraryUntil([&] { return editor_.KeyEvents().size() >= c.keys.size(); }, 5000);
        EXPECT_EQ(c.keys, editor_.KeyEvents());
        EXPECT_TRUE(Lines({"select "}).empty()) << "a thumbnail's modifier click selects no row";
        EXPECT_TRUE(PumpClassLibraryUntil([&] { return !HintShown(); }, 3000)) << "the key-cap hint goes with the step";
        if (strstr(c.record, "SHIFT+ALT")) {
            PumpClassLibraryFor(300);
            SaveScreenshot("point_clicks_selection_intersect", WholeScreen());
        }
    }
    // The clipping frame spans the boundary above the row, 194 px from 12 px
    // right of the anchor.
    const RectIni frame = ReadMenuRectIni();
    EXPECT_EQ(G_tuceng_begin_x + 12, frame.x);
    EXPECT_EQ(194, frame.width);
    EXPECT_LT(frame.y, LineTop(1));
    EXPECT_GT(frame.y + frame.height, LineTop(1));
}

// The learner's hand arriving as the demonstration clicks the thumbnail with
// the keys held, or as it presses the first of its keys: the hand-over lets
// the keys go (none pressed after the hand's move is left held), the step
// runs again and nothing more is pressed.
TEST_F(PointClicks, ASelectionClickTakenOverAtItsPressOrKeysLetsTheKeysGoAndRunsAgain)
{
    ASSERT_TRUE(StartDocument("layer_selection_taken_over"));
    const struct {
        const char* record;
        PressTakeover::At at;
    } cases[] = {{"M,CTRL+SEL,图层 2,,2", PressTakeover::At::Press},
                 {"M,CTRL+SHIFT+ALT,图层 3,,3", PressTakeover::At::Press},
                 {"M,CTRL+SHIFT,图层 3,,3", PressTakeover::At::Key},
                 {"M,CTRL+SHIFT+ALT,图层 3,,3", PressTakeover::At::Key}};
    for (const auto& c : cases) {
        const char* record = c.record;
        SCOPED_TRACE(std::string(record) + (c.at == PressTakeover::At::Key ? " at its first key" : " at its press"));
        editor_.ClearLog();
        PressTakeover takeover(1, c.at);
        ASSERT_TRUE(takeover.Installed());
        DemonstrateRecord(record);
        EXPECT_EQ(RunnerState::RedoStep, end_) << EditorLog();
        ExpectNothingPressedAfterTheHandOver(takeover, [&] { return EditorLog(); });
        for (int vk : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
            const std::vector<std::string> keys = editor_.KeyEvents();
            const std::string down = "keydown " + std::to_string(vk), up = "keyup " + std::to_string(vk);
            EXPECT_EQ(std::count(keys.begin(), keys.end(), down), std::count(keys.begin(), keys.end(), up))
                << "key " << vk << " left held\n" << EditorLog();
        }
        FreeTheNextDemonstration();
    }
}

TEST_F(PointClicks, GuidedNothingHappensBeforeTheKeyIsHeldThenTheLearnerLoadsTheSelection)
{
    ASSERT_TRUE(StartDocument("layer_selection_guided"));
    WriteLesson({"M,CTRL+SEL,图层 2,,2"});
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown(); }, 20000)) << "the key-cap hint";
    ASSERT_TRUE(ClickFrame(ThumbBox(1)));  // without the key: the wrong action
    EXPECT_FALSE(Finished(1200));
    EXPECT_FALSE(FrameShown()) << "no frame before the key is held";
    EXPECT_TRUE(Lines({"selection"}).empty());

    ASSERT_TRUE(LearnerInput("keydown ctrl"));
    ASSERT_TRUE(WaitForFrame());
    ASSERT_TRUE(WaitTip("点击图层上红框提示位置，载入选区", "选区更改"));
    EXPECT_TRUE(Frame().IntersectRect(Frame(), ThumbBox(1))) << "the frame lies over the thumbnail";
    PumpClassLibraryFor(300);
    SaveScreenshot("point_clicks_selection_guided", WholeScreen());
    ASSERT_TRUE(ClickAt(400, 700));  // the canvas, with the key held
    EXPECT_FALSE(Finished(1200)) << "a click beside the frame does not end the step";
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(10000));  // the key is let go once the press has reached the editor
    ASSERT_TRUE(LearnerInput("keyup ctrl"));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(AwaitLine("selection load 1 300 300 500 500")) << EditorLog();

    // The intersect click: the three keys, then the frame over the thumbnail.
    WriteLesson({"M,CTRL+SHIFT+ALT,图层 3,,3"});
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown(); }, 20000));
    ASSERT_TRUE(LearnerInput("keydown shift keydown ctrl keydown alt"));
    ASSERT_TRUE(WaitForFrame());
    ASSERT_TRUE(WaitTip("点击图层上红框提示位置，与已有选区交叉", "选区更改"));
    EXPECT_TRUE(Frame().IntersectRect(Frame(), ThumbBox(0))) << "the frame lies over the thumbnail";
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(10000));
    ASSERT_TRUE(LearnerInput("keyup alt keyup ctrl keyup shift"));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(AwaitLine("selection intersect 0 300 300 400 400")) << EditorLog();
}

// ---- The double click at a window offset ------------------------------------------------------

TEST_F(PointClicks, TheDemonstrationDoubleClicksAtTheOffsetFromTheWindowInFront)
{
    ASSERT_TRUE(StartWindows("offset_double_click"));
    // The document window at (300, 80): the point (420, 125), the bubble 200 px right.
    DemonstrateRecord("M,LBD,DI,120,45,0");
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(AwaitLine("lbuttondblclk 420 125 PSViewC")) << EditorLog();
    const CPoint round = ReadRoundStackIni();
    EXPECT_EQ(CPoint(420, 125), round);
    TipRecord tip = ReadTipRectIni();
    EXPECT_EQ("双击红色提示位置", TipText(tip));
    EXPECT_EQ(620, tip.x);
    EXPECT_EQ(125, tip.y);

    // Code 4 takes the gradient editor's corner when it is open.
    ASSERT_TRUE(editor_.Trigger(VK_F1));
    DemonstrateRecord("M,LBD,,30,40,4");
    EXPECT_TRUE(AwaitLine("lbuttondblclk 530 340 PSFloatC")) << EditorLog();

    // Guided over the gradient editor: nothing shown, nothing waited for.
    g_bRadio = 0;
    DeleteFileA(kTipRectIniPath);
    WriteLesson({"M,LBD,,30,40,4"});
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(Finished(5000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(kTipRectIniPath));
    // A demonstration-only step is passed over at once in guided mode.
    WriteLesson({"M,LBD,DI,120,45,0"});
    StartStep(0);
    ASSERT_TRUE(Finished(3000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(kTipRectIniPath));
    EXPECT_TRUE(Presses("lbuttondblclk").empty());
}

// The learner's hand arriving while the demonstration's cursor travels to the
// point, from the screen's far corner so that it moves in paced steps: the
// colour sample and the double click at the window's offset run their step
// again and nothing is pressed after the hand-over.
TEST_F(PointClicks, APointClickTakenOverOnItsWayRunsTheStepAgain)
{
    ASSERT_TRUE(StartWindows("point_move_taken_over"));
    for (const char* record : {"M,DRAW,,200,550,,,取色", "M,LBD,DI,120,45,0"}) {
        SCOPED_TRACE(record);
        WarpCursor(1200, 950);
        PressTakeover takeover(1, PressTakeover::At::Move);
        ASSERT_TRUE(takeover.Installed());
        DemonstrateRecord(record);
        EXPECT_EQ(RunnerState::RedoStep, end_) << EditorLog();
        ExpectNothingPressedAfterTheHandOver(takeover, [&] { return EditorLog(); });
        EXPECT_TRUE(Presses("lbuttondblclk").empty()) << EditorLog();
        FreeTheNextDemonstration();
    }
}

TEST_F(PointClicks, GuidedTheStepWaitsForTheLearnersDoubleClickOnTheMarkedPoint)
{
    ASSERT_TRUE(StartWindows("offset_double_click_guided"));
    WriteLesson({"M,LBD,,120,45,0"});
    StartStep(0);
    ASSERT_TRUE(WaitTip("双击红色提示位置"));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return RoundShown(); }, 5000));
    PumpClassLibraryFor(300);
    CRect round;
    GetWindowRect(round_.m_hWnd, &round);
    EXPECT_EQ(CRect(408, 113, 458, 163), round) << "the round highlight on the point";
    SaveScreenshot("point_clicks_double_click_guided", WholeScreen());
    // Neither a click nor a double click elsewhere, nor the pointer passing
    // over the point, is the double click.
    ASSERT_TRUE(ClickAt(700, 400));
    EXPECT_FALSE(Finished(1500)) << "a click elsewhere does not end the step";
    ASSERT_TRUE(LearnerInput("mousemove 600 300 click --repeat 2 --delay 80 1"));
    EXPECT_FALSE(Finished(1500)) << "a double click elsewhere does not end the step";
    ASSERT_TRUE(LearnerInput("mousemove 420 125"));
    EXPECT_FALSE(Finished(1500)) << "the pointer on the point without a double click does not end the step";
    ASSERT_TRUE(LearnerInput("mousemove 423 127 click --repeat 2 --delay 80 1"));
    ASSERT_TRUE(Finished(10000)) << "the double click on the marked point ends the wait";
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return !RoundShown(); }, 3000)) << "the highlight goes with the step";
    EXPECT_TRUE(AwaitLine("lbuttondblclk 423 127 PSViewC")) << EditorLog();
}

// Near the screen's right edge the bubble 200 px right of the point would be
// cut: it stands whole on the point's other side, off the marked disc.
TEST_F(PointClicks, GuidedNearTheRightEdgeTheBubbleStandsWholeOffTheMarkedPoint)
{
    ASSERT_TRUE(StartWindows("offset_double_click_right_edge"));
    // The document window at (300, 80): the point 100 px inside the right edge.
    const int x = GetSystemMetrics(SM_CXSCREEN) - 100;
    WriteLesson({"M,LBD,," + std::to_string(x - 300) + ",45,0"});
    StartStep(0);
    ASSERT_TRUE(WaitTip("双击红色提示位置"));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return RoundShown(); }, 5000));
    PumpClassLibraryFor(300);
    RECT bubble, round, work, inside, over;
    ASSERT_TRUE(GetWindowRect(FindStepBubble(), &bubble));
    GetWindowRect(round_.m_hWnd, &round);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    IntersectRect(&inside, &bubble, &work);
    EXPECT_TRUE(EqualRect(&inside, &bubble)) << "whole in the work area: " << bubble.left << "," << bubble.top << ","
                                             << bubble.right << "," << bubble.bottom;
    EXPECT_FALSE(IntersectRect(&over, &bubble, &round)) << "the bubble lies over the marked point";
    EXPECT_LE(bubble.right, x) << "the bubble stands left of the point";
    SaveScreenshot("point_clicks_double_click_right_edge", WholeScreen());
    ASSERT_TRUE(LearnerInput("mousemove " + std::to_string(x) + " 125 click --repeat 2 --delay 80 1"));
    ASSERT_TRUE(Finished(10000)) << "the double click on the marked point ends the wait";
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
}

// ---- Bad records ----------------------------------------------------------------------------------

TEST_F(PointClicks, BadRecordsAndMissingTemplatesEndTheStepNamingTheRecord)
{
    const std::string kilobytes(6000, 'x');
    struct Case {
        std::string record;
        const char* why;
    } cases[] = {
        {"M,DRAW", "the sampling point (fields 3 and 4: \"\", \"\") is not two numbers"},
        {"M,DRAW_LEAD,,abc,40", "(fields 3 and 4: \"abc\", \"40\") is not two numbers"},
        {"M,DRAW,," + kilobytes + ",40", "is not two numbers"},
        {"M,LBD,,十,45,0", "the double click's offset"},
        {"M,LBD", "is not two numbers"},
        {"M,CTRL+SEL", "field 2 (0 bytes) is no layer name"},
        {"M,CTRL+SHIFT," + kilobytes + ",,2", "field 2 (6000 bytes) is no layer name"},
        {"M,CTRL+ALT,\x81\x5C,,x", "(order number -1) is not in the Layers panel"},
        {"M,CTRL+SHIFT+ALT,图层 9,,99", "(order number 99) is not in the Layers panel"},
        {"M,CTRL+ALT_CM,图层 2,,2", "is not in the Layers panel"},  // no panel on the screen
        {"M,RECT_RECT,Befor", "the toolbox's marker 左侧工具栏标识 is not on the screen"},
    };
    ASSERT_TRUE(StartWindows("point_clicks_bad"));
    g_DocumentList = CFileInfoArray();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 40));
        DeleteFileA(kTipRectIniPath);
        const std::string log = DemonstrateRecord(c.record, 20000);
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        EXPECT_NE(std::string::npos, log.find("record vesk1: ")) << log;
        EXPECT_NE(std::string::npos, log.find(c.why)) << log;
        EXPECT_TRUE(Presses().empty()) << EditorLog();
        EXPECT_TRUE(Presses("lbuttondblclk").empty()) << EditorLog();
        EXPECT_FALSE(FrameShown());
        EXPECT_TRUE(PumpClassLibraryUntil([&] { return !HintShown(); }, 3000)) << "the key-cap hint goes with the step";
        EXPECT_TRUE(LayerLockFree());
    }
}

// ---- Benchmarks -------------------------------------------------------------------------------------

TEST_F(PointClicks, BenchmarkEachHandlersOwnCost)
{
    ASSERT_TRUE(StartDocument("point_clicks_bench"));
    const auto hidePickers = [] {
        for (const char* title : {"拾色器 (前景色)", "拾色器 (背景色)"})
            if (HWND w = FindWindowA("PSFloatC", title)) ShowWindow(w, SW_HIDE);
    };
    for (const char* record : {"M,DRAW,,200,550", "M,DRAW_LEAD,,350,350", "M,RECT_RECT,Befor",
                               "M,CTRL+SEL,图层 2,,2", "M,CTRL+SHIFT+ALT,图层 3,,3", "M,CTRL+ALT_CM,图层 2,,2"}) {
        WriteLesson({record});
        BenchmarkOwnCost(record, hidePickers, RunnerState::CommonStepTail);
    }
    ASSERT_TRUE(StartWindows("point_clicks_bench_lbd"));
    WriteLesson({"M,LBD,,120,45,0"});
    BenchmarkOwnCost("M,LBD,,120,45,0", [&] { FrontDocumentWindow(); }, RunnerState::CommonStepTail);
}
