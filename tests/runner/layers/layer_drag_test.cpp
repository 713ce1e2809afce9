// The Layers-panel drags over the stand-in editor, each step run through the
// per-step preamble as the runner runs it, with the plug-in's searches, the
// real frames and the learner's mouse (xdotool):
//  - a row dragged to another place and into a group: guided, the learner's
//    drag onto the dashed place ends the step and a click elsewhere or a drop
//    elsewhere does not (the frames come back where they were), also when the
//    right drag follows the drop elsewhere at once;
//    the demonstration drags the row itself;
//  - a layer's mask dragged onto another layer, with Alt copying it;
//  - a row dragged onto the panel's delete, new-layer and new-group buttons,
//    with the layer model following; a button never on the screen asks the
//    learner to uncover it and runs the step again, a bounded number of times;
//  - a demonstration of each drag taken over on its way is rewound and runs
//    again;
//  - bad records end through the common tail, logged with the record;
//  - after every ending another thread can take the layer-model lock;
//  - the benchmark of a demonstrated reorder's own cost beyond its pauses.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "action_s/action_s.h"  // CurrentDocumentSorted
#include "client_log.h"
#include "demo_takeover.h"  // OwnLeftButtonHeld
#include "element_labels.h"  // g_PanelTab
#include "layer_records.h"
#include "layers/layer_drags.h"
#include "layers_panel_scene.h"
#include "loop/runner_services.h"
#include "press_takeover.h"
#include "runner_step_scene.h"
#include "screen_capture.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const int kTop = 150;
const int kWidth = 300;
const int kRow = 36;
const int kHeader = 30;
const int kVisible = 6;

int ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int PanelLeft() { return ScreenWidth() - kWidth; }
int PanelBottom() { return kTop + kHeader + kVisible * kRow + 4; }
int LineTop(int line) { return kTop + kHeader + line * kRow; }
// The label's top-left in a plain row of depth d (scenario_format.md).
POINT Label(int line, int depth = 0, bool mask = false)
{
    return POINT{PanelLeft() + 20 * depth + 81 + (mask ? 46 : 0), LineTop(line) + (kRow - 16) / 2};
}
CRect WholeScreen() { return CRect(0, 0, ScreenWidth(), GetSystemMetrics(SM_CYSCREEN)); }
// The bottom buttons: mask, new group, new layer, delete.
POINT ButtonCentre(int i) { return POINT{PanelLeft() + 10 + 30 * i + 10, PanelBottom() + 3 + 10}; }

std::string Xy(POINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// The learner's drag: pressed at from, moved there in steps, let go.
bool LearnerDrag(POINT from, POINT to)
{
    std::string drag = "mousemove " + Xy(from) + " sleep 0.3 mousedown 1";
    for (int step = 1; step <= 6; ++step)
        drag += " sleep 0.08 mousemove " + Xy(POINT{from.x + (to.x - from.x) * step / 6, from.y + (to.y - from.y) * step / 6});
    return LearnerInput(drag + " sleep 0.3 mouseup 1");
}

}  // namespace

class LayerDrags : public RunnerStepScene {
protected:
    static void SetUpTestSuite()
    {
        RunnerStepScene::SetUpTestSuite();
        WriteLayerRowTemplates();
        WriteTemplateBmp("findpic\\组按钮.bmp", 10, 10, 42, 0x3f3f3f);
        WriteTemplateBmp("findpic\\右侧对话框标识.bmp", 8, 12, 45, 0x3f3f3f);
        WriteTemplateBmp("findpic\\25.bmp", 20, 20, 46, 0x3f3f3f);
        WriteTemplateBmp("findpic\\1.bmp", 20, 20, 47, 0x3f3f3f);
        WriteTemplateBmp("findpic\\0.bmp", 20, 20, 48, 0x3f3f3f);
        WriteTemplateBmp("findpic\\9.bmp", 20, 20, 49, 0x3f3f3f);
    }
    // DemoLayerDrag from (200, 200) with Alt taken over (see the test).
    void ExpectTheDragTakenOverSendsNothingMore(POINT to, bool atThePress);
    void SetUp() override
    {
        RunnerStepScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(UseDictionary("图层背景组副本"));
        UseLayersPanelGeometry(PanelLeft(), kTop);
        g_PanelTab = 0;
        g_LocateRowsByWatcher = 0;
        g_DemoMayRun = 1;
        G_NUM = 0;
        G_select_few_layer = 0;
        g_SelectedLayers = CLayerInfoArray();
        g_doing_layer = "";
        g_CurrentLessonName = "";
        RunnerServices services;
        services.showTitledMessage = [this](const char* title, const char* text) {
            std::lock_guard<std::mutex> hold(messagesLock_);
            messages_.push_back(std::string(title) + "#" + text);
            return 1u;
        };
        SetRunnerServices(services);
    }
    void TearDown() override
    {
        SetRunnerServices(RunnerServices());
        RunnerStepScene::TearDown();
        g_DocumentList = CFileInfoArray();
        g_file_name_wenjian = "";
        g_LocateRowsByWatcher = 0;
    }

    // The editor with the Layers panel at the screen's right edge, its
    // bottom buttons below it (unless buttons is false).
    // picture: one more template picture, "<path>,<x>,<y>".
    bool StartPanel(const std::string& name, const std::string& rows, const std::string& extra = "",
                    bool buttons = true, const std::string& picture = "")
    {
        std::string scenario = MainSection("535353") + "[pictures]\ncount=" + (picture.empty() ? "1" : "2") +
                               "\n0=findpic\\右侧对话框标识.bmp," + std::to_string(ScreenWidth() - 30) + "," +
                               std::to_string(kTop + 8) + (picture.empty() ? "" : "\n1=" + picture) +
                               "\n[layers]\nleft=" + std::to_string(PanelLeft()) + "\ntop=" + std::to_string(kTop) +
                               "\nwidth=" + std::to_string(kWidth) + "\nheight=" +
                               std::to_string(PanelBottom() - kTop) + "\nrowheight=36\nrows=" + rows +
                               "\nlock=findpic\\锁定透明像素.bmp\neye=findpic\\图层眼睛图标.bmp"
                               "\ngroupbutton=findpic\\组按钮.bmp\n";
        if (buttons)
            scenario += "maskbutton=findpic\\25.bmp\nnewgroupbutton=findpic\\1.bmp\nnewbutton=findpic\\0.bmp\n"
                        "deletebutton=findpic\\9.bmp\n";
        return StartEditor(name, scenario + extra);
    }
    static void SetModel(const std::vector<Layer_info>& bottomUp) { UseOneDocument("海报", bottomUp); }
    static std::vector<std::string> ModelNames()
    {
        File_info doc;
        std::vector<std::string> names;
        if (!CurrentDocumentSorted(doc)) return names;
        for (int i = 0; i < doc.layer_info.GetSize(); ++i) names.push_back(doc.layer_info[i].current_name.GetString());
        return names;
    }
    // The editor's drag lines (and the rows after each).
    std::vector<std::string> DragEvents() const
    {
        std::vector<std::string> events;
        for (const std::string& line : editor_.LogLines())
            if (line.compare(0, 5, "drag ") == 0 || line.compare(0, 5, "rows ") == 0) events.push_back(line);
        return events;
    }
    bool WaitForEvent(const std::string& event, DWORD timeoutMs = 20000)
    {
        return PumpClassLibraryUntil(
            [&] {
                std::vector<std::string> e = DragEvents();
                return std::find(e.begin(), e.end(), event) != e.end();
            },
            timeoutMs);
    }
    std::string Events() const
    {
        std::string text;
        for (const std::string& e : DragEvents()) text += e + "\n";
        return text;
    }
    // Both frames up: the row's and the drop place's.
    bool WaitForFrames() { return PumpClassLibraryUntil([&] { return FramePlaced() && OtherFrameShown(); }, 30000); }
    size_t Messages()
    {
        std::lock_guard<std::mutex> hold(messagesLock_);
        return messages_.size();
    }

    std::mutex messagesLock_;
    std::vector<std::string> messages_;
};

// ---- The reorder drag ------------------------------------------------------------------

const char kFourRows[] = "图层3|图层2|图层1|背景";
std::vector<Layer_info> FourLayers() { return {Layer("背景", 0), Layer("图层1", 1), Layer("图层2", 2), Layer("图层3", 3)}; }

TEST_F(LayerDrags, TheLearnerDragsARowOntoTheDashedPlaceAndAClickOrDropElsewhereDoesNotEndTheStep)
{
    ASSERT_TRUE(StartPanel("layer_drag_reorder", kFourRows));
    SetModel(FourLayers());
    WriteLesson({"M,MOVE_LA,图层1,图层3,1,3,1,调整图层顺序"});
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(WaitForFrames());
    ASSERT_TRUE(WaitTip("按住鼠标拖动--红框提示图层到虚线处，然后释放鼠标，以调整图层顺序", "调整图层顺序"));
    const POINT source = Label(2), target = Label(0);
    EXPECT_TRUE(Frame().PtInRect(CPoint(source.x + 7, source.y + 7))) << "the row's frame holds its name";
    EXPECT_TRUE(OtherFrame().PtInRect(CPoint(target.x + 7, target.y + 7))) << "the dashed place lies over 图层3's top";
    SaveScreenshot("layer_drag_reorder_frames", WholeScreen());

    // A click on another row is no drag.
    ASSERT_TRUE(ClickAt(Label(1).x + 10, Label(1).y + 7));
    EXPECT_FALSE(Finished(1500)) << "a click elsewhere leaves the step waiting";
    EXPECT_TRUE(OtherFrameShown());

    // The row dropped on the canvas: the frames come back where they were,
    // the dashed place still over 图层3's top.
    const CRect dashed = OtherFrame();
    ASSERT_TRUE(LearnerDrag(POINT{source.x + 7, source.y + 7}, POINT{200, 600}));
    ASSERT_TRUE(WaitForEvent("drag row 2 nowhere none")) << Events();
    ASSERT_TRUE(WaitForFrames()) << "the frames are up again after the drop elsewhere";
    EXPECT_FALSE(Finished(1000)) << "a drop elsewhere leaves the step waiting";
    const CRect back = OtherFrame();
    EXPECT_EQ(dashed, back) << "the dashed place of a reorder, not the line into a group: at " << back.left << ","
                            << back.top << " " << back.Width() << "x" << back.Height() << ", first at " << dashed.left
                            << "," << dashed.top << " " << dashed.Width() << "x" << dashed.Height();

    const CPoint drop = OtherFrame().CenterPoint();
    ASSERT_TRUE(LearnerDrag(POINT{source.x + 7, source.y + 7}, POINT{drop.x, drop.y}));
    ASSERT_TRUE(Finished(30000)) << Events();
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_TRUE(WaitForEvent("rows 图层1|图层3|图层2|背景")) << Events();
    EXPECT_TRUE(LayerLockFree());
    const CLayerInfoArray selected = g_SelectedLayers;
    ASSERT_EQ(1, selected.GetSize());
    EXPECT_STREQ("图层1", selected[0].current_name) << "the dragged layer is the selected one";
}

// A quick hand: the row dropped on the canvas and at once dragged again onto
// the dashed place, the second press while the step has not yet framed the
// row again. The drop ends the step.
TEST_F(LayerDrags, ADropElsewhereAndAtOnceTheRightDragEndTheStep)
{
    ASSERT_TRUE(StartPanel("layer_drag_quick", kFourRows));
    SetModel(FourLayers());
    WriteLesson({"M,MOVE_LA,图层1,图层3,1,3,1,调整图层顺序"});
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(WaitForFrames());
    const POINT source = Label(2);
    const CPoint drop = OtherFrame().CenterPoint();
    // Each drag pressed a few pixels from the other's press: two presses at
    // one pixel in the double-click time are a double click, no drag.
    const auto drag = [](POINT from, POINT to) {
        std::string d = "mousemove " + Xy(from) + " mousedown 1";
        for (int step = 1; step <= 6; ++step)
            d += " sleep 0.02 mousemove " + Xy(POINT{from.x + (to.x - from.x) * step / 6, from.y + (to.y - from.y) * step / 6});
        return d + " mouseup 1";
    };
    ASSERT_TRUE(LearnerInput(drag(POINT{source.x + 7, source.y + 3}, POINT{200, 600}) + " " +
                             drag(POINT{source.x + 7, source.y + 9}, POINT{drop.x, drop.y})));
    ASSERT_TRUE(WaitForEvent("rows 图层1|图层3|图层2|背景")) << Events();
    ASSERT_TRUE(Finished(20000)) << "the drop onto the dashed place ends the step; " << Events();
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_TRUE(LayerLockFree());
}

TEST_F(LayerDrags, TheDemonstrationDragsARowIntoPlaceAndIntoAGroup)
{
    struct Case {
        const char* rows;
        const char* extra;
        std::vector<Layer_info> model;
        const char* record;
        const char* drag;
        const char* after;
    } cases[] = {
        {kFourRows, "", FourLayers(), "M,MOVE_LA,图层1,图层3,1,3,1,调整图层顺序", "drag row 2 to 0 none",
         "rows 图层1|图层3|图层2|背景"},
        {"组1|图层2|图层1|背景", "depth=0,1,0,0\ngroups=0\n",
         {Layer("背景", 0), Layer("图层1", 1), Layer("图层2", 2, "组1"), Layer("组1", 3, "", 1)},
         "M,MOVE_LA_IN_GROUP,图层1,组1,1,3,1,移入组", "drag row 2 to 1 into none", "rows 组1|图层1|图层2|背景"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ASSERT_TRUE(StartPanel("layer_drag_demo", c.rows, c.extra));
        SetModel(c.model);
        WriteLesson({c.record});
        editor_.ClearLog();
        Demonstrate();
        StartStep(0);
        ASSERT_TRUE(Finished(60000)) << Events();
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_TRUE(WaitForEvent(c.drag)) << Events();
        EXPECT_TRUE(WaitForEvent(c.after)) << Events();
        if (c.extra[0]) SaveScreenshot("layer_drag_into_group_done", WholeScreen());
        EXPECT_TRUE(LayerLockFree());
        editor_.Stop();
    }
}

// The row's frame reaches the panel's edge marker, in the panel's header:
// looked for above the panel's anchor first, and over the whole screen when
// the anchor stands above the header (found before the panel moved down).
TEST_F(LayerDrags, TheRowsFrameReachesThePanelsEdgeMarkerWhereverTheAnchorStands)
{
    const int anchors[] = {kTop + 30, kTop};
    for (const int anchor : anchors) {
        SCOPED_TRACE(anchor);
        ASSERT_TRUE(StartPanel("layer_drag_edge", kFourRows));
        G_tuceng_begin_y = anchor;
        SetModel(FourLayers());
        WriteLesson({"M,MOVE_LA,图层1,图层3,1,3,1,调整图层顺序"});
        editor_.ClearLog();
        Demonstrate();
        StartStep(0);
        ASSERT_TRUE(Finished(60000)) << Events();
        EXPECT_TRUE(WaitForEvent("drag row 2 to 0 none")) << Events();
        const RectIni frame = ReadMenuRectIni();
        EXPECT_EQ(ScreenWidth() - 30, frame.x + frame.width) << frame.x << "," << frame.y << " " << frame.width;
        editor_.Stop();
    }
}

// The target out of view: the learner holds the row over the green block and
// scrolls the panel (here with the wheel) until the target and its drop place
// show, then lets go there.
TEST_F(LayerDrags, ALongDragScrollsThePanelUntilTheTargetAndItsDropPlaceShow)
{
    std::string rows;
    std::vector<Layer_info> model = {Layer("背景", 0)};
    for (int i = 12; i >= 1; --i) rows += "图层" + std::to_string(i) + "|";
    for (int i = 1; i <= 12; ++i) model.push_back(Layer(("图层" + std::to_string(i)).c_str(), i));
    WriteTemplateBmp("findpic\\24.bmp", 24, 12, 51, 0x3f3f3f);
    const POINT block = {PanelLeft() + 160, PanelBottom() + 5};
    // The green block below the panel, as the editor shows it while a row is held.
    ASSERT_TRUE(StartPanel("layer_drag_long", rows + "背景", "", false,
                           "findpic\\24.bmp," + std::to_string(block.x) + "," + std::to_string(block.y)));
    SetModel(model);
    WriteLesson({"M,MOVE_LA,图层11,图层1,11,1,1,调整图层顺序"});
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(WaitForFrame(30000));
    ASSERT_TRUE(WaitTip("拖动红框提示图层到底部绿色块处，使图层面板向下滚动直至出现虚线框，然后在虚线框处释放鼠标，以调整图层顺序",
                        "调整图层顺序"));
    EXPECT_FALSE(OtherFrameShown()) << "no drop place while the target is out of view";
    SaveScreenshot("layer_drag_long_start", WholeScreen());

    const POINT source = Label(1);
    std::string drag = "mousemove " + Xy(POINT{source.x + 7, source.y + 7}) + " sleep 0.3 mousedown 1 sleep 0.1 mousemove " +
                       Xy(POINT{source.x + 7, source.y + 20}) + " sleep 0.1 mousemove " + Xy(POINT{block.x + 10, block.y + 5}) +
                       " sleep 0.2";
    // Six notches bring 图层1 to the bottom line; the learner stops scrolling when the drop place shows.
    for (int notch = 0; notch < 6; ++notch) drag += " mousemove " + Xy(POINT{PanelLeft() + 150, kTop + 100}) + " click 5 sleep 0.15";
    ASSERT_TRUE(LearnerInput(drag));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return OtherFrameShown(); }, 20000)) << "the drop place shows with the target";
    PumpClassLibraryFor(600);
    EXPECT_FALSE(Finished(500));
    const CPoint drop = OtherFrame().CenterPoint();
    ASSERT_TRUE(LearnerInput("mousemove " + Xy(POINT{drop.x, drop.y}) + " sleep 0.3 mouseup 1"));
    ASSERT_TRUE(Finished(30000)) << Events();
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_TRUE(WaitForEvent("drag row 1 to 10 none")) << Events();
    EXPECT_TRUE(LayerLockFree());
}

// ---- The mask drag ----------------------------------------------------------------------

TEST_F(LayerDrags, TheMaskIsDraggedOntoAnotherLayerAndAltCopiesIt)
{
    const std::vector<Layer_info> model = {Layer("背景", 0), Layer("图层1", 1), Layer("图层2", 2)};
    // Demonstrated with Alt: the mask is copied; guided without: moved.
    ASSERT_TRUE(StartPanel("layer_drag_mask_alt", "图层2|图层1|背景", "masks=0\n"));
    SetModel(model);
    WriteLesson({"M,MOVE_LA_MB_ALT,图层2,图层1,2,1,1,复制蒙版"});
    editor_.ClearLog();
    Demonstrate();
    StartStep(0);
    ASSERT_TRUE(Finished(60000)) << Events();
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(WaitForEvent("drag mask 0 to 1 alt")) << Events();
    bool altPressed = false;
    for (const std::string& line : editor_.LogLines()) altPressed = altPressed || line.compare(0, 10, "keydown 18") == 0;
    EXPECT_TRUE(altPressed) << "Alt is held through the drag";
    EXPECT_TRUE(LayerLockFree());
    editor_.Stop();

    g_bRadio = 0;
    ASSERT_TRUE(StartPanel("layer_drag_mask", "图层2|图层1|背景", "masks=0\n"));
    WriteLesson({"M,MOVE_LA_MB,图层2,图层1,2,1,1,移动蒙版"});
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(WaitForFrames());
    ASSERT_TRUE(WaitTip("按住鼠标拖动红框提示图层蒙版到虚线处，然后释放鼠标，以调整图层蒙版位置", "调整图层顺序"));
    SaveScreenshot("layer_drag_mask_frames", WholeScreen());
    const POINT label = Label(0, 0, true);
    const POINT grip = {label.x - 21, label.y + 7};  // the mask thumbnail
    EXPECT_TRUE(Frame().PtInRect(CPoint(grip))) << "the frame lies over the mask thumbnail";
    ASSERT_TRUE(ClickAt(Label(2).x, Label(2).y + 7));
    EXPECT_FALSE(Finished(1500)) << "a click elsewhere leaves the step waiting";
    const CPoint drop = OtherFrame().CenterPoint();
    ASSERT_TRUE(LearnerDrag(grip, POINT{drop.x, drop.y}));
    ASSERT_TRUE(Finished(30000)) << Events();
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(WaitForEvent("drag mask 0 to 1 none")) << Events();
    EXPECT_TRUE(LayerLockFree());
}

// The learner takes a demonstrated Alt drag over on its way, or at its
// press when the way is short (one warp, which asks nothing): the hand-over
// lets go of the button and Alt and rewinds the step, and the drag sends
// nothing after it (no second release of Alt or of the button).
TEST_F(LayerDrags, ADragTakenOverOnItsWaySendsNothingAfterTheHandOver)
{
    ASSERT_TRUE(StartPanel("layer_drag_taken_over", "图层2|图层1|背景"));
    const struct {
        const char* name;
        POINT to;
        bool atThePress;  // the hand comes in the press itself (the test's hook)
    } cases[] = {{"a long way, the hand on it", {900, 700}, false}, {"a short way, the hand at the press", {200, 260}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectTheDragTakenOverSendsNothingMore(c.to, c.atThePress);
        FreeTheNextDemonstration();
    }
}

void LayerDrags::ExpectTheDragTakenOverSendsNothingMore(POINT to, bool atThePress)
{
    Demonstrate();
    editor_.ClearLog();
    std::unique_ptr<PressTakeover> hook(atThePress ? new PressTakeover() : nullptr);
    std::atomic<int> result{-1};
    std::thread drag([&] { result = DemoLayerDrag({200, 200}, to, true) ? 1 : 0; });
    // The hook runs on this thread: it is pumped, not blocked in a wait.
    bool pressed = atThePress || editor_.WaitForLog("lbuttondown 200", 20000);
    if (pressed && !atThePress) LearnerInput("mousemove_relative -- 40 40");
    PumpClassLibraryUntil([&] { return result.load() >= 0; }, 60000);
    drag.join();
    if (atThePress) pressed = hook->Fired();
    ASSERT_TRUE(pressed) << Events();
    EXPECT_EQ(0, result.load()) << "taken over";
    ASSERT_TRUE(editor_.WaitForLog("keyup 68", 5000)) << "the rewind's Ctrl+D: " << Events();
    PumpClassLibraryFor(1500);  // what the old drag sent came within this
    const std::vector<std::string> lines = editor_.LogLines();
    size_t lastRewindKey = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].compare(0, 10, "keydown 68") == 0) lastRewindKey = i;
    std::string after;
    for (size_t i = lastRewindKey; i < lines.size(); ++i) after += lines[i] + "\n";
    for (size_t i = lastRewindKey; i < lines.size(); ++i) {
        const bool altUp = lines[i].find("keyup 18 ") != std::string::npos;  // also "syskeyup"
        EXPECT_FALSE(altUp) << "Alt released again after the hand-over:\n" << after;
        EXPECT_NE(0, lines[i].compare(0, 8, "lbuttonu")) << "the button released again:\n" << after;
    }
    EXPECT_FALSE(OwnLeftButtonHeld());
    EXPECT_EQ(0, GetAsyncKeyState(VK_MENU) & 0x8000) << "Alt is not held";
    EXPECT_EQ(0, GetAsyncKeyState(VK_LBUTTON) & 0x8000) << "the button is not held";
}

// The learner's hand arriving on the way of each drag kind's demonstration:
// the hand-over lets go and rewinds, and the step runs again (as every
// other taken-over step does) instead of going on with the drag undone; the
// layer model does not follow a drag that was not made.
TEST_F(LayerDrags, EachDragTakenOverOnItsWayIsRewoundAndRunsAgain)
{
    struct Case {
        const char* record;
        const char* extra;
    } cases[] = {
        {"M,MOVE_LA,图层1,图层3,1,3,1,调整图层顺序", ""},
        {"M,MOVE_LA_MB_ALT,图层2,图层1,2,1,1,复制蒙版", "masks=1\n"},
        {"M,MOVE_LA_C,图层1,,1,,,复制图层", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ASSERT_TRUE(StartPanel("layer_drag_rerun", kFourRows, c.extra));
        SetModel(FourLayers());
        WriteLesson({c.record});
        editor_.ClearLog();
        Demonstrate();
        const std::streamoff logFrom = ClientLogSize();
        StartStep(0);
        ASSERT_TRUE(PumpClassLibraryUntil([&] { return editor_.LogHas("lbuttondown "); }, 30000)) << Events();
        ASSERT_TRUE(LearnerInput("mousemove_relative -- 40 40"));
        ASSERT_TRUE(Finished(60000)) << Events();
        const std::string log = ClientLogSince(logFrom);
        EXPECT_EQ(RunnerState::RedoStep, end_) << log;
        EXPECT_NE(std::string::npos, log.find("demonstration of step 1 rewound (undone)")) << log;
        PumpClassLibraryFor(1000);  // what the old drag sent came within this
        const std::vector<std::string> lines = editor_.LogLines();
        size_t rewound = 0;  // the rewind's Ctrl+D
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].compare(0, 10, "keydown 68") == 0) rewound = i;
        ASSERT_NE(0u, rewound) << Events();
        for (size_t i = rewound; i < lines.size(); ++i)
            EXPECT_NE(0, lines[i].compare(0, 7, "lbutton")) << "pressed or let go after the hand-over: " << lines[i];
        EXPECT_EQ(FourLayers().size(), ModelNames().size()) << "the model follows no drag";
        EXPECT_FALSE(OwnLeftButtonHeld());
        EXPECT_EQ(0, GetAsyncKeyState(VK_MENU) & 0x8000) << "Alt is not held";
        EXPECT_TRUE(LayerLockFree());
        editor_.Stop();
        FreeTheNextDemonstration();
        g_bRadio = 0;
    }
}

// The editor's confirmation box after a drop (a "#32770" titled "Adobe
// Photoshop ..."): the demonstration clicks its Yes button, the first one.
TEST_F(LayerDrags, TheDemonstrationConfirmsTheEditorsBoxAfterTheDrop)
{
    const std::string box = "[windows]\ncount=1\n0=#32770,Adobe Photoshop CS6 Extended,300,300,320,140,hidden\n"
                            "[window0]\nbuttons=是|否\ncloseon=是|否\n[reactions]\ncount=1\n0=drop 0 0 4000 4000: front 0\n";
    ASSERT_TRUE(StartPanel("layer_drag_confirm", "图层2|图层1|背景", "masks=0\n" + box));
    SetModel({Layer("背景", 0), Layer("图层1", 1), Layer("图层2", 2)});
    WriteLesson({"M,MOVE_LA_MB_ALT,图层2,图层1,2,1,1,复制蒙版"});
    editor_.ClearLog();
    Demonstrate();
    StartStep(0);
    ASSERT_TRUE(Finished(60000)) << Events();
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(PumpClassLibraryUntil(
        [&] {
            for (const std::string& line : editor_.LogLines())
                if (line == "button 是 Adobe Photoshop CS6 Extended") return true;
            return false;
        },
        10000))
        << "the box's Yes button was clicked";
    EXPECT_TRUE(WaitForEvent("drag mask 0 to 1 alt")) << Events();
    EXPECT_TRUE(LayerLockFree());
}

// ---- The drags onto the bottom buttons --------------------------------------------------

TEST_F(LayerDrags, ARowDraggedOntoAButtonIsDeletedDuplicatedOrGroupedAndTheModelFollows)
{
    struct Case {
        const char* record;
        bool guided;
        int button;  // the button the learner drops on
        const char* drag;
        const char* rows;
        std::vector<std::string> model;  // bottom up
        const char* doing;
    } cases[] = {
        {"M,MOVE_LA_C,图层1,,1,,,复制图层", false, 2, "drag row 2 button new none", "rows 图层3|图层2|图层1副本|图层1|背景",
         {"背景", "图层1", "图层1副本", "图层2", "图层3"}, "图层1副本"},
        {"M,MOVE_LA_D,图层2,,2,,,删除图层", true, 3, "drag row 1 button delete none", "rows 图层3|图层1|背景",
         {"背景", "图层1", "图层3"}, "图层1"},
        {"M,MOVE_LA_C_GROUP,图层2,,2,,,创建组", false, 1, "drag row 1 button group none", "rows 图层3|组1|图层2|图层1|背景",
         {"背景", "图层1", "图层2", "组1", "图层3"}, "组1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ASSERT_TRUE(StartPanel("layer_drag_button", kFourRows));
        SetModel(FourLayers());
        WriteLesson({c.record});
        editor_.ClearLog();
        if (c.guided) {
            g_bRadio = 0;
            StartStep(0);
            ASSERT_TRUE(WaitForFrames());
            ASSERT_TRUE(WaitTip("拖动红框提示图层到底部删除图层按钮位置，然后释放鼠标，以删除图层", "删除图层"));
            EXPECT_TRUE(OtherFrame().PtInRect(CPoint(ButtonCentre(3)))) << "the delete button is framed";
            SaveScreenshot("layer_drag_delete_frames", WholeScreen());
            ASSERT_TRUE(ClickAt(ButtonCentre(3).x, ButtonCentre(3).y));
            EXPECT_FALSE(Finished(1500)) << "a click on the button is no drag";
            const POINT row = Label(1);
            ASSERT_TRUE(LearnerDrag(POINT{row.x + 7, row.y + 7}, ButtonCentre(c.button)));
        } else {
            Demonstrate();
            StartStep(0);
        }
        ASSERT_TRUE(Finished(60000)) << Events();
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        EXPECT_TRUE(WaitForEvent(c.drag)) << Events();
        EXPECT_TRUE(WaitForEvent(c.rows)) << Events();
        EXPECT_EQ(c.model, ModelNames());
        EXPECT_STREQ(c.doing, CString(g_doing_layer));
        EXPECT_TRUE(LayerLockFree());
        editor_.Stop();
        g_bRadio = 0;
    }
}

// The row's name also stands in the editor's window above the panel (a
// document's title, a text layer's words): the rows are searched in the
// Layers panel only, so the demonstration drags the row itself.
TEST_F(LayerDrags, TheNameElsewhereInTheEditorIsNotTakenForTheRow)
{
    const std::string decoy = "[texts]\ncount=1\n0=120,120,c5c5c5,16,WenQuanYi Micro Hei,图层1\n";
    struct Case {
        const char* record;
        const char* drag;
    } cases[] = {
        {"M,MOVE_LA,图层1,图层3,1,3,1,调整图层顺序", "drag row 2 to 0 none"},
        {"M,MOVE_LA_C,图层1,,1,,,复制图层", "drag row 2 button new none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ASSERT_TRUE(StartPanel("layer_drag_decoy", kFourRows, decoy));
        SetModel(FourLayers());
        WriteLesson({c.record});
        editor_.ClearLog();
        Demonstrate();
        StartStep(0);
        ASSERT_TRUE(Finished(60000)) << Events();
        EXPECT_TRUE(WaitForEvent(c.drag)) << Events();
        SaveScreenshot("layer_drag_decoy_done", WholeScreen());
        EXPECT_TRUE(LayerLockFree());
        editor_.Stop();
        g_bRadio = 0;
    }
}

TEST_F(LayerDrags, AButtonNeverOnTheScreenAsksTheLearnerToUncoverItAndTheRepeatsAreBounded)
{
    ASSERT_TRUE(StartPanel("layer_drag_no_button", kFourRows, "", false));
    SetModel(FourLayers());
    WriteLesson({"M,MOVE_LA_D,图层2,,2,,,删除图层"});
    const std::streamoff logFrom = ClientLogSize();
    editor_.ClearLog();
    Demonstrate();
    StartLessonAt(0);
    ASSERT_TRUE(Finished(90000));
    EXPECT_EQ(RunnerState::LessonEnd, end_);
    // A demonstration waits on no box: what the learner would be asked is logged.
    EXPECT_EQ(0u, Messages());
    const std::string log = ClientLogSince(logFrom);
    EXPECT_NE(std::string::npos,
              log.find("in a demonstration no message is shown: Vesk要引导点击图层，查看是否有东西(360、输入法等)把它遮挡"))
        << log;
    EXPECT_NE(std::string::npos, log.find("9.bmp is not on the screen"));
    EXPECT_EQ(FourLayers().size(), ModelNames().size()) << "nothing was deleted";
    EXPECT_TRUE(LayerLockFree());
}

// ---- Bad records ------------------------------------------------------------------------

TEST_F(LayerDrags, BadRecordsEndThroughTheCommonTailNamingTheRecord)
{
    ASSERT_TRUE(StartPanel("layer_drag_bad", kFourRows));
    SetModel(FourLayers());
    const std::string longName(4000, 'x');
    struct Case {
        std::string record;
        RunnerState ends;
        const char* logged;
    } cases[] = {
        {"M,MOVE_LA", RunnerState::CommonStepTail, "names no row"},
        {"M,MOVE_LA,图层1,图层3,一,3,1,x", RunnerState::CommonStepTail, "is no number"},
        {"M,MOVE_LA_MB,图层1,,1,2,1,x", RunnerState::CommonStepTail, "names no target"},
        {"M,MOVE_LA_IN_GROUP,图层1,组1,1,三,1,x", RunnerState::CommonStepTail, "is no number"},
        {"M,MOVE_LA_C,\x81\x5C" "层,,99,,,x", RunnerState::NextStep, "is not in the panel"},
        {"M,MOVE_LA_D," + longName + ",,1,,,x", RunnerState::CommonStepTail, "longer than a layer's"},
        {"M,MOVE_LA,图层9,图层8,99,98,1,x", RunnerState::NextStep, "are not both in the Layers panel"},
        {"M,MOVE_LA_MB,图层9,图层1,99,1,1,x", RunnerState::NextStep, "is not in the Layers panel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 60));
        WriteLesson({c.record});
        const std::streamoff from = ClientLogSize();
        StartStep(0);
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(c.ends, end_);
        const std::string log = ClientLogSince(from);
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
        if (c.ends == RunnerState::CommonStepTail) {
            EXPECT_NE(std::string::npos, log.find("vesk1")) << log;
        }
        EXPECT_FALSE(FrameShown() && OtherFrameShown()) << "no drag is guided";
        EXPECT_TRUE(LayerLockFree());
    }
    EXPECT_EQ(FourLayers().size(), ModelNames().size());
}

// ---- Benchmark ---------------------------------------------------------------------------

TEST_F(LayerDrags, BenchmarkOfDemonstratedDrags)
{
    struct Case {
        const char* what;
        const char* rows;
        const char* extra;
        const char* record;
        RunnerState ends;
    } cases[] = {
        {"reorder drag", kFourRows, "", "M,MOVE_LA,图层1,图层3,1,3,1,调整图层顺序", RunnerState::NextStep},
        {"mask drag", kFourRows, "masks=1\n", "M,MOVE_LA_MB,图层2,图层1,2,1,1,移动蒙版", RunnerState::CommonStepTail},
        {"button drag", kFourRows, "", "M,MOVE_LA_C,图层1,,1,,,复制图层", RunnerState::CommonStepTail},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(StartPanel("layer_drag_bench", c.rows, c.extra));
        BenchmarkOwnCost(
            c.what,
            [&] {
                SetModel(FourLayers());
                WriteLesson({c.record});
                // The editor's rows back as they were before each run.
                editor_.Stop();
                ASSERT_TRUE(StartPanel("layer_drag_bench", c.rows, c.extra));
                Demonstrate();
            },
            c.ends);
        editor_.Stop();
    }
}
