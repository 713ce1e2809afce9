// Action S in the stand-in editor's Layers, Channels and Paths panels, each
// step run through the per-step preamble as the runner runs it, with the
// plug-in's searches, the real overlays and the learner's mouse (xdotool):
//  - a row found by its label: the frame over the row or its thumbnail (a
//    mask, a clipping arrow, the maker's address); the learner's click on the
//    frame ends the step and one elsewhere does not; the demonstration clicks
//    the row itself;
//  - a layer's mask: the frame over the mask thumbnail, placed by the label
//    or by the row locator, which may find no row;
//  - the expanders of a group and of a layer style: the frame over the
//    button, the fold recorded in the layer model;
//  - a layer by its number when its label is not on the screen: the learner
//    clicks in both modes; a number past the document's layers, or no
//    document, changes nothing;
//  - the scroll hint: the learner drags the scroll bar's thumb to the dashed
//    line, and the action runs again on the scrolled panel and finds the row;
//  - rows of the Channels and Paths tabs;
//  - after every ending another thread can take the layer-model lock;
//  - the benchmark of a demonstrated row step's own cost beyond its pauses.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "layer_records.h"
#include "layers_panel_scene.h"
#include "layers_panel_workers.h"
#include "client_log.h"
#include "menu_frame/menu_rect_ini.h"
#include "runner_step_scene.h"
#include "screen_capture.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const int kTop = 150;  // the panel's top; its tab strip lies above it
const int kWidth = 300;
const int kPanelRow = 36;
const int kHeader = 30;

int ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int PanelLeft() { return ScreenWidth() - kWidth; }  // the scroll bar at the screen's right edge

// Boxes of the stand-in's panel (scenario_format.md) for the line shown at
// `line` (0 the top one).
int LineTop(int line) { return kTop + kHeader + line * kPanelRow; }
CRect RowBox(int line) { return CRect(PanelLeft(), LineTop(line), ScreenWidth() - 16, LineTop(line) + kPanelRow); }
CRect ThumbBox(int line, int depth = 0, bool clipped = false)
{
    const int x = PanelLeft() + 42 + 20 * depth + (clipped ? 17 : 0);
    return CRect(x, LineTop(line) + 4, x + 35, LineTop(line) + kPanelRow - 4);
}
CRect MaskBox(int line, int depth = 0, bool clipped = false)
{
    CRect r = ThumbBox(line, depth, clipped);
    r.OffsetRect(46, 0);
    return r;
}
CRect GroupButtonArea(int line, int depth = 0)
{
    const int x = PanelLeft() + 28 + 20 * depth;
    return CRect(x - 4, LineTop(line), x + 26, LineTop(line) + kPanelRow);
}
CRect StyleButtonArea(int line) { return CRect(ScreenWidth() - 40, LineTop(line), ScreenWidth() - 16, LineTop(line) + kPanelRow); }
CRect TabBox(int tab) { return CRect(PanelLeft() + 50 * tab, kTop - 24, PanelLeft() + 50 * (tab + 1), kTop); }
CRect WholeScreen() { return CRect(0, 0, ScreenWidth(), GetSystemMetrics(SM_CYSCREEN)); }

CLayerInfoArray ModelLayers()
{
    return g_DocumentList.Read([](const CFileInfoArray& docs) {
        return docs.GetSize() ? docs[0].layer_info : CLayerInfoArray();
    });
}

const Layer_info* Named(const CLayerInfoArray& layers, const char* name)
{
    for (int i = 0; i < layers.GetSize(); ++i)
        if (layers[i].current_name == name) return &layers[i];
    return nullptr;
}

std::string SelectedNames()
{
    CLayerInfoArray selected = g_SelectedLayers;
    std::string names;
    for (int i = 0; i < selected.GetSize(); ++i) names += std::string(i ? "|" : "") + selected[i].current_name.GetString();
    return names;
}

}  // namespace

class ActionSPanels : public RunnerStepScene {
protected:
    static void SetUpTestSuite()
    {
        RunnerStepScene::SetUpTestSuite();
        WriteLayerRowTemplates();
        WriteTemplateBmp("findpic\\组按钮.bmp", 10, 10, 42, 0x3f3f3f);
        WriteTemplateBmp("findpic\\图层样式.bmp", 14, 10, 43, 0x3f3f3f);
        WriteTemplateBmp("findpic\\剪贴蒙版.bmp", 12, 12, 44, 0x3f3f3f);
        WriteTemplateBmp("findpic\\滚动条上半部分.bmp", 16, 10, 34, 0x3f3f3f);
        WriteTemplateBmp("findpic\\滚动条下部分.bmp", 16, 10, 35, 0x3f3f3f);
    }
    void SetUp() override
    {
        RunnerStepScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(UseDictionary("图层背景组效果投影描边通道路径红绿蓝工作旧名"));
        UseLayersPanelGeometry(PanelLeft(), kTop);
        g_ActivePanelTab = 0;
        g_LocateRowsByWatcher = 0;
        g_LayerRowY = 0;
        g_ScrollTargetY = 0;
        g_ListJustOpened = 0;
        g_ContextMenuOpened = 0;
        g_DemoMayRun = 1;
        G_select_few_layer = 0;
        g_SelectedLayers = CLayerInfoArray();
        g_doing_layer = "";
        G_NUM = 0;
        g_PaintOnMask = 0;
    }
    void TearDown() override
    {
        RunnerStepScene::TearDown();
        const int metrics[4] = {36, 11, -4, 35};
        for (int i = 0; i < 4; ++i) g_LayerRowMetrics[i] = metrics[i];
        g_LocateRowsByWatcher = 0;
        g_ActivePanelTab = 0;
        g_CurrentLessonName = "";
        g_DocumentList = CFileInfoArray();
        g_file_name_wenjian = "";
        g_doing_layer = "";
        G_NUM = 0;
    }

    // The editor with the Layers panel at the screen's right edge (its scroll
    // bar there), `rows` top first, `visible` rows high.
    bool StartPanel(const std::string& name, const std::string& rows, const std::string& extra = "", int visible = 8)
    {
        const std::string scenario = MainSection("535353") + "[layers]\nleft=" + std::to_string(PanelLeft()) +
                                     "\ntop=" + std::to_string(kTop) + "\nwidth=" + std::to_string(kWidth) +
                                     "\nheight=" + std::to_string(kHeader + visible * kPanelRow + 4) +
                                     "\nrowheight=36\nrows=" + rows +
                                     "\nlock=findpic\\锁定透明像素.bmp\neye=findpic\\图层眼睛图标.bmp"
                                     "\ngroupbutton=findpic\\组按钮.bmp\nstylebutton=findpic\\图层样式.bmp"
                                     "\nclip=findpic\\剪贴蒙版.bmp\nbartop=findpic\\滚动条上半部分.bmp"
                                     "\nbarbottom=findpic\\滚动条下部分.bmp\n" +
                                     extra;
        return StartEditor(name, scenario);
    }
    // The current document's layers, bottom first.
    static void SetModel(const std::vector<Layer_info>& bottomUp)
    {
        File_info doc;
        doc.current_name = "海报";
        for (const Layer_info& l : bottomUp) doc.layer_info.Add(l);
        CFileInfoArray docs;
        docs.Add(doc);
        g_DocumentList = docs;
        g_file_name_wenjian = "海报";
    }

    // The panel's own lines of the log (selections, folds, tabs, double clicks).
    std::vector<std::string> PanelEvents() const
    {
        std::vector<std::string> events;
        for (const std::string& line : editor_.LogLines()) {
            for (const char* kind : {"select ", "fold ", "unfold ", "tab ", "dblclick ", "channel ", "path "}) {
                if (line.compare(0, strlen(kind), kind) != 0) continue;
                events.push_back(line);
                break;
            }
        }
        return events;
    }
    bool WaitForEvent(const std::string& event, DWORD timeoutMs = 10000)
    {
        return PumpClassLibraryUntil(
            [&] {
                std::vector<std::string> e = PanelEvents();
                return std::find(e.begin(), e.end(), event) != e.end();
            },
            timeoutMs);
    }
    std::string LastEvent() const
    {
        std::vector<std::string> e = PanelEvents();
        return e.empty() ? "" : e.back();
    }

    // The learner's click on the frame: the pointer rests a moment before
    // the press, as a hand's does.
    static bool ClickFrame(const CRect& frame)
    {
        const CPoint at = frame.CenterPoint();
        return LearnerInput("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " sleep 0.3 click 1");
    }

    // Guided: the frame is up; a click elsewhere leaves the step waiting, the
    // click on the frame's middle ends it.
    void ClickElsewhereThenOnFrame(POINT elsewhere)
    {
        ASSERT_TRUE(ClickAt(elsewhere.x, elsewhere.y));
        EXPECT_FALSE(Finished(1500)) << "a click beside the frame does not end the step";
        EXPECT_TRUE(FrameShown());
        ASSERT_TRUE(ClickFrame(Frame()));
        ASSERT_TRUE(Finished(30000));
    }
};

// ---- Rows found by their label (mode L) --------------------------------------------

// Rows top first: a plain row, one with a mask and a clipping arrow, one with
// a mask, the maker's address (a text layer), a plain row and the background.
const char kRows[] = "图层 4|图层 2|图层 3|vesk.example|图层 1|背景";

class ActionSRows : public ActionSPanels {
protected:
    static void SetRowsModel()
    {
        Layer_info masked = Layer("图层 3", 3), clipped = Layer("图层 2", 4);
        masked.b_mengban_1 = 1;
        clipped.b_mengban_1 = 1;
        SetModel({Layer("背景", 0), Layer("图层 1", 1), Layer("vesk.example", 2), masked, clipped, Layer("图层 4", 5)});
    }
};

TEST_F(ActionSRows, ARowIsSelectedByTheLearnersClickOnItsFrame)
{
    ASSERT_TRUE(StartPanel("action_s_rows", kRows, "masks=1,2\nclipped=1\n"));
    struct Case {
        const char* item;
        int order, line;
        CRect target;  // what the frame is over
        const char* shot;
    } cases[] = {
        {"图层 4", 5, 0, RowBox(0), "action_s_layers_row"},
        {"图层 2", 4, 1, ThumbBox(1, 0, true), "action_s_layers_row_clipped_mask"},
        {"图层 3", 3, 2, ThumbBox(2), nullptr},
        {"vesk.example", 2, 3, RowBox(3), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        SetRowsModel();
        WriteLesson({std::string("M,S,") + c.item + "," + std::to_string(c.order) + ",,,L,选择" + c.item});
        editor_.ClearLog();
        StartStep(0);
        ASSERT_TRUE(WaitForFrame());
        PumpClassLibraryFor(300);
        EXPECT_TRUE(c.target.PtInRect(Frame().CenterPoint()))
            << "frame " << Frame().left << "," << Frame().top << " " << Frame().Width() << "x" << Frame().Height();
        EXPECT_EQ("点击红框提示图层", std::string(ReadTipRectIni().str.GetString()));
        if (c.shot) SaveScreenshot(c.shot, WholeScreen());
        ClickElsewhereThenOnFrame(RowBox(5).CenterPoint());
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_STREQ(c.item, CString(g_doing_layer));
        EXPECT_EQ(c.order, G_NUM);
        EXPECT_EQ(c.item, SelectedNames());
        EXPECT_EQ(0, g_PaintOnMask);
        EXPECT_TRUE(LayerLockFree());
    }
    // The editor tells a double click on a row too (a rename, the next step
    // of a double-click row).
    const CPoint background = RowBox(5).CenterPoint();
    ASSERT_TRUE(LearnerInput("mousemove " + std::to_string(background.x) + " " + std::to_string(background.y) +
                             " click --repeat 2 --delay 80 1"));
    EXPECT_TRUE(WaitForEvent("dblclick 5")) << EditorLog();
}

TEST_F(ActionSRows, TheDemonstrationClicksTheRowItself)
{
    ASSERT_TRUE(StartPanel("action_s_rows_demo", kRows, "masks=1,2\nclipped=1\n"));
    // In the first Layers lesson the rows are short: the frame is too, and stays so.
    g_CurrentLessonName = "初识图层";
    for (int line : {0, 2}) {
        SCOPED_TRACE(line);
        SetRowsModel();
        const char* item = line == 0 ? "图层 4" : "图层 3";
        Demonstrate();
        WriteLesson({std::string("M,S,") + item + "," + (line == 0 ? "5" : "3") + ",,,L,x"});
        editor_.ClearLog();
        StartStep(0);
        ASSERT_TRUE(Finished(60000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ("select " + std::to_string(line), LastEvent());
        EXPECT_EQ(27, g_LayerRowMetrics[0].load());
        EXPECT_EQ(27 + 8, ReadMenuRectIni().height);
        EXPECT_STREQ(item, CString(g_doing_layer));
        EXPECT_TRUE(LayerLockFree());
    }
}

// ---- A layer's mask (mode M) and the row locator ---------------------------------

TEST_F(ActionSRows, AMaskIsFramedByItsLabelOrByTheRowLocator)
{
    ASSERT_TRUE(StartPanel("action_s_mask", kRows, "masks=1,2\nclipped=1\n"));
    WriteLesson({"M,S,图层 3,3,,,M,选择图层蒙版"});

    // The demonstration clicks the mask, then the tail clicks the row's name,
    // which keeps the mask the target.
    Demonstrate();
    SetRowsModel();
    StartStep(0);
    ASSERT_TRUE(Finished(60000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    std::vector<std::string> events = PanelEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ("select 2 mask", events.front());
    EXPECT_EQ("select 2 mask", events.back());
    EXPECT_EQ(1, g_PaintOnMask);
    EXPECT_TRUE(LayerLockFree());

    g_bRadio = 0;
    for (bool locator : {false, true}) {
        SCOPED_TRACE(locator ? "placed by the row locator" : "placed by the label");
        SetRowsModel();
        g_LocateRowsByWatcher = locator ? 1 : 0;
        g_doing_layer = "";
        g_PaintOnMask = 0;
        editor_.ClearLog();
        StartStep(0);
        ASSERT_TRUE(WaitForFrame());
        PumpClassLibraryFor(300);
        EXPECT_TRUE(MaskBox(2).PtInRect(Frame().CenterPoint()))
            << "frame " << Frame().left << "," << Frame().top << " " << Frame().Width() << "x" << Frame().Height();
        if (!locator) {
            EXPECT_EQ("点击红框提示图层蒙版", std::string(ReadTipRectIni().str.GetString()));
            SaveScreenshot("action_s_layers_mask", WholeScreen());
        }
        // The layer's own thumbnail is not its mask.
        ClickElsewhereThenOnFrame(ThumbBox(2).CenterPoint());
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(1, g_PaintOnMask);
        EXPECT_STREQ("图层 3", CString(g_doing_layer));
        EXPECT_EQ(3, G_NUM);
        EXPECT_EQ("图层 3", SelectedNames());
        EXPECT_EQ(0, g_LayerRowY.load()) << "the locator's answer is used once";
        EXPECT_TRUE(LayerLockFree());
    }

}

TEST_F(ActionSRows, ARowTheLocatorCannotPlaceIsNotFramedAndTheStepGoesOn)
{
    ASSERT_TRUE(StartPanel("action_s_locator_lost", kRows, "masks=1,2\nclipped=1\n"));
    // The model has no "图层 1" and no layer 99.
    SetModel({Layer("背景", 0), Layer("图层 4", 5)});
    g_LocateRowsByWatcher = 1;
    WriteLesson({"M,S,图层 1,99,,,L,x"});
    const std::streamoff from = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(Finished(30000)) << "nothing to wait for";
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_FALSE(FrameShown());
    EXPECT_NE(std::string::npos, ClientLogSince(from).find("the row of \"图层 1\" is not in view; it is not framed"));
    EXPECT_EQ(0, g_LayerRowY.load());
    EXPECT_TRUE(LayerLockFree());
}

// ---- Group and layer-style expanders (modes Z and Y) ------------------------------

class ActionSExpanders : public ActionSPanels {
protected:
    // Top first: a group with two members, the second with a layer style
    // (folded), and the background.
    bool Start(const std::string& extra = "")
    {
        return StartPanel("action_s_expanders", "组 1|图层 2|图层 1|背景",
                          "groups=0\ndepth=0,1,1,0\nstyle2=投影\nstylefolded=2\n" + extra);
    }
    static void SetGroupModel(int groupFolded, int stylesFolded)
    {
        Layer_info group = Layer("组 1", 3), styled = Layer("图层 1", 1, "组 1");
        group.b_zu = 1;
        group.zuyuan_t = 2;
        group.b_zhedie_zu = groupFolded;
        styled.b_yangshi = 1;
        styled.yangshi_t = 2;
        styled.b_zhedie_yangshi = stylesFolded;
        SetModel({Layer("背景", 0), styled, Layer("图层 2", 2, "组 1"), group});
    }
};

TEST_F(ActionSExpanders, AGroupIsFoldedAndOpenedByItsButton)
{
    ASSERT_TRUE(Start());
    // The demonstration closes the group (field 4 = 3).
    SetGroupModel(0, 1);
    WriteLesson({"M,S,组 1,3,3,,Z,折叠组"});
    Demonstrate();
    StartStep(0);
    ASSERT_TRUE(Finished(60000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ("fold 0", LastEvent()) << EditorLog();
    CLayerInfoArray layers = ModelLayers();
    ASSERT_NE(nullptr, Named(layers, "组 1"));
    EXPECT_EQ(1, Named(layers, "组 1")->b_zhedie_zu);
    EXPECT_EQ("组 1|图层 1|图层 2", SelectedNames()) << "the group and its members, bottom first";
    EXPECT_STREQ("组 1", CString(g_doing_layer));
    EXPECT_EQ(3, G_NUM);
    EXPECT_TRUE(LayerLockFree());

    // Guided, field 4 = 1: the learner opens it again, while several layers
    // are being selected (the selection is left to that).
    g_bRadio = 0;
    CLayerInfoArray several;
    several.Add(Layer("背景", 0));
    g_SelectedLayers = several;
    G_select_few_layer = 1;
    g_doing_layer = "背景";
    G_NUM = 0;
    WriteLesson({"M,S,组 1,3,1,,Z,展开组"});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    PumpClassLibraryFor(300);
    EXPECT_TRUE(GroupButtonArea(0).PtInRect(Frame().CenterPoint()))
        << "frame " << Frame().left << "," << Frame().top << " " << Frame().Width() << "x" << Frame().Height();
    EXPECT_EQ("点击红框提示按钮", std::string(ReadTipRectIni().str.GetString()));
    EXPECT_EQ("展开或者折叠组", std::string(ReadTipRectIni().title.GetString()));
    SaveScreenshot("action_s_layers_group_button", WholeScreen());
    ClickElsewhereThenOnFrame(RowBox(1).CenterPoint());  // 背景, below the folded group
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, Named(ModelLayers(), "组 1")->b_zhedie_zu);
    EXPECT_EQ("背景", SelectedNames());
    EXPECT_STREQ("组 1", CString(g_doing_layer)) << "the group is still the layer worked on";
    EXPECT_EQ(3, G_NUM);
    G_select_few_layer = 0;
    EXPECT_TRUE(LayerLockFree());
}

TEST_F(ActionSExpanders, ALayerStylesEntriesAreOpenedAndClosedByTheirButton)
{
    ASSERT_TRUE(Start());
    SetGroupModel(0, 1);
    g_doing_layer = "图层 2";
    G_NUM = 2;
    CLayerInfoArray before;
    before.Add(Layer("图层 2", 2, "组 1"));
    g_SelectedLayers = before;

    // The demonstration opens the style entries (field 4 = 6).
    WriteLesson({"M,S,图层 1,1,6,,Y,展开样式"});
    Demonstrate();
    StartStep(0);
    ASSERT_TRUE(Finished(60000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ("unfold effects 2", LastEvent()) << EditorLog();
    EXPECT_EQ(0, Named(ModelLayers(), "图层 1")->b_zhedie_yangshi);
    EXPECT_EQ("图层 2", SelectedNames()) << "a style step selects nothing";
    EXPECT_STREQ("图层 2", CString(g_doing_layer));
    EXPECT_EQ(1, G_NUM) << "the order number the row's name gave, and no other";
    EXPECT_TRUE(LayerLockFree());
    SaveScreenshot("action_s_layers_style_opened", WholeScreen());

    // Guided, field 4 = 4: the learner closes them.
    g_bRadio = 0;
    WriteLesson({"M,S,图层 1,1,4,,Y,折叠样式"});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    PumpClassLibraryFor(300);
    EXPECT_TRUE(StyleButtonArea(2).PtInRect(Frame().CenterPoint()))
        << "frame " << Frame().left << "," << Frame().top << " " << Frame().Width() << "x" << Frame().Height();
    EXPECT_EQ("展开或者折叠图层样式", std::string(ReadTipRectIni().title.GetString()));
    SaveScreenshot("action_s_layers_style_button", WholeScreen());
    ClickElsewhereThenOnFrame(RowBox(1).CenterPoint());
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(1, Named(ModelLayers(), "图层 1")->b_zhedie_yangshi);
    EXPECT_EQ("图层 2", SelectedNames());
    EXPECT_TRUE(LayerLockFree());
}

TEST_F(ActionSExpanders, WithoutAnEyeIconTheStyleFoldIsStillRecordedAndNothingIsClicked)
{
    ASSERT_TRUE(Start("hidden=0,1,2,3\n"));
    SetGroupModel(0, 0);
    Demonstrate();
    WriteLesson({"M,S,图层 1,1,5,,Y,折叠样式", "M,S,组 1,3,3,,Z,折叠组"});
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        editor_.ClearLog();
        StartStep(index);
        ASSERT_TRUE(Finished(60000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_FALSE(FrameShown());
        EXPECT_FALSE(editor_.LogHas("lbuttondown")) << "no click where nothing was found";
        EXPECT_TRUE(LayerLockFree());
    }
    CLayerInfoArray layers = ModelLayers();
    EXPECT_EQ(1, Named(layers, "图层 1")->b_zhedie_yangshi) << "the style fold is recorded";
    EXPECT_EQ(0, Named(layers, "组 1")->b_zhedie_zu) << "a group step without the panel changes nothing";

    // No document open: nothing to record in.
    g_DocumentList = CFileInfoArray();
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(Finished(60000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, g_DocumentList.Read([](const CFileInfoArray& docs) { return docs.GetSize(); }));
    EXPECT_TRUE(LayerLockFree());
}

// ---- A layer by its number (its label is not on the screen) -------------------------

class ActionSByNumber : public ActionSPanels {
protected:
    bool Start() { return StartPanel("action_s_by_number", "图层 3|图层 2|图层 1|背景", "masks=1\n"); }
    static void SetNumberModel()
    {
        Layer_info masked = Layer("图层 2", 2);
        masked.b_mengban_1 = 1;
        SetModel({Layer("背景", 0), Layer("图层 1", 1), masked, Layer("图层 3", 3)});
    }
};

TEST_F(ActionSByNumber, TheLearnerClicksTheComputedRowEvenInADemonstration)
{
    ASSERT_TRUE(Start());
    struct Case {
        const char* record;
        bool demonstration;
        CRect target;
        int order;
    } cases[] = {
        {"M,S,旧名,1,,,L,x", true, RowBox(2), 1},   // no mask: the whole row
        {"M,S,旧名,2,,,M,x", false, MaskBox(1), 2},  // the mask thumbnail
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        SetNumberModel();
        g_bRadio = c.demonstration ? 1 : 0;
        g_doing_layer = "";
        G_NUM = 0;
        WriteLesson({c.record});
        editor_.ClearLog();
        StartStep(0);
        ASSERT_TRUE(WaitForFrame());
        PumpClassLibraryFor(300);
        EXPECT_TRUE(c.target.PtInRect(Frame().CenterPoint()))
            << "frame " << Frame().left << "," << Frame().top << " " << Frame().Width() << "x" << Frame().Height();
        if (c.demonstration) SaveScreenshot("action_s_layers_by_number", WholeScreen());
        EXPECT_FALSE(Finished(1500));
        EXPECT_FALSE(editor_.LogHas("lbuttondown")) << "the runner does not click this frame itself";
        ClickElsewhereThenOnFrame(RowBox(3).CenterPoint());
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(0, runner_.step_index);
        EXPECT_STREQ("旧名", CString(g_doing_layer));
        EXPECT_EQ(c.order, G_NUM);
        EXPECT_TRUE(LayerLockFree());
    }
}

// A number the document has no layer for, a field 3 that is no number, or no
// document at all: nothing is framed, the model and the layer worked on stay
// as they are, and the item counts as not on the screen.
TEST_F(ActionSByNumber, ANumberWithoutALayerChangesNothing)
{
    ASSERT_TRUE(Start());
    struct Case {
        const char* record;
        bool document;
        int selectedLast;
        const char* log;
    } cases[] = {
        {"M,S,旧名,9,,,L,x", true, 0, "the Layers panel shows no scroll bar for UP,9"},
        {"M,S,旧名,9,,,L,x", true, 9, "the row of layer 9 cannot be placed"},
        {"M,S,旧名,-1,,,M,x", true, 0, "field 3 \"-1\" names no layer number"},
        {"M,S,旧名,2,,,L,x", false, 0, "the Layers panel shows no scroll bar for UP,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.record) + (c.document ? "" : ", no document"));
        if (c.document)
            SetNumberModel();
        else
            g_DocumentList = CFileInfoArray();
        g_doing_layer = "图层 3";
        G_NUM = c.selectedLast;
        WriteLesson({c.record});
        const std::streamoff from = ClientLogSize();
        StartStep(0);
        ASSERT_TRUE(Finished(60000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(-1, runner_.step_index) << "the same step is looked for again";
        EXPECT_NE(std::string::npos, ClientLogSince(from).find(c.log)) << ClientLogSince(from);
        EXPECT_FALSE(FrameShown());
        EXPECT_FALSE(OtherFrameShown());
        EXPECT_STREQ("图层 3", CString(g_doing_layer));
        EXPECT_EQ(c.selectedLast, G_NUM);
        EXPECT_EQ(c.document ? 4 : 0, ModelLayers().GetSize());
        EXPECT_TRUE(LayerLockFree());
    }
}

// ---- The scroll hint --------------------------------------------------------------------

TEST_F(ActionSPanels, TheLearnerDragsTheScrollBarToTheDashedLineAndTheRowIsFound)
{
    // Twelve rows, six in view from the seventh: 图层 10 is out of view.
    ASSERT_TRUE(StartPanel("action_s_scroll", "图层 11|图层 10|图层 9|图层 8|图层 7|图层 6|图层 5|图层 4|图层 3|图层 2|图层 1|背景",
                           "first=6\n", 6));
    std::vector<Layer_info> model;
    model.push_back(Layer("背景", 0));
    for (int i = 1; i <= 11; ++i) model.push_back(Layer(("图层 " + std::to_string(i)).c_str(), i));
    SetModel(model);
    G_NUM = 1;
    WriteLesson({"M,S,图层 10,10,,,L,选择图层 10"});
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return OtherFrameShown() && BubbleShown(); }, 30000));
    PumpClassLibraryFor(300);
    const int dropY = g_ScrollTargetY;
    ASSERT_GT(dropY, kTop);
    // The dashed line, 43 px from the screen's width - 20, reaches past the
    // screen's right edge there: it moves inside to stand whole.
    const CRect line(g_ScreenWidth - 20 - 15, dropY - 10, g_ScreenWidth - 20 - 15 + 43 + 28, dropY + 2);
    EXPECT_EQ(CRect(g_ScreenWidth - line.Width(), line.top, g_ScreenWidth, line.bottom), OtherFrame());
    EXPECT_EQ("往上拖动图层面板滚动条到虚线位置，然后释放鼠标", std::string(ReadTipRectIni().str.GetString()));
    EXPECT_EQ(std::to_string(g_ScreenWidth - 20) + "|" + std::to_string(dropY) + "|43|0",
              std::string(runner_.highlight_rect_text.GetString()));
    SaveScreenshot("action_s_layers_scroll_hint", WholeScreen());

    // A click in the panel, away from the line, is no answer.
    ASSERT_TRUE(ClickAt(RowBox(2).CenterPoint().x, RowBox(2).CenterPoint().y));
    EXPECT_FALSE(Finished(1500));
    EXPECT_TRUE(BubbleShown()) << "the press on the panel leaves the bubble up";
    EXPECT_TRUE(OtherFrameShown());

    // The learner drags the thumb by its middle to the line and lets go there.
    ASSERT_TRUE(DragLayersScrollThumb(editor_.MainWindow(), 3, 4, dropY));  // rows 6..11 of 12 in view
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return !OtherFrameShown(); }, 15000)) << "the release hides the line";

    // The action runs again on the scrolled panel and frames the row.
    ASSERT_TRUE(WaitForFrame(30000));
    PumpClassLibraryFor(300);
    int first = -1;
    for (const std::string& line : editor_.LogLines()) sscanf(line.c_str(), "scroll %d", &first);
    ASSERT_GE(first, 0);
    ASSERT_LE(first, 1) << "图层 10 (row 1) is in view";
    EXPECT_TRUE(RowBox(1 - first).PtInRect(Frame().CenterPoint()));
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_STREQ("图层 10", CString(g_doing_layer));
    EXPECT_EQ(10, G_NUM);
    EXPECT_EQ(0, g_KeepTipOnClick.load());
    EXPECT_TRUE(LayerLockFree());
}

// ---- Channels and Paths ------------------------------------------------------------------

TEST_F(ActionSPanels, RowsOfTheChannelsAndPathsTabsAreFramedAndNamed)
{
    ASSERT_TRUE(StartPanel("action_s_tabs", "图层 1|背景", "channels=RGB|红|绿|蓝\npaths=路径 1|工作路径\n"));
    SetModel({Layer("背景", 0), Layer("图层 1", 1)});
    struct Case {
        int tab;
        const char* item;
        int line;
        CRect target, elsewhere;
        const char *bubble, *clickedElsewhere, *shot;  // bubble: as the record keeps it, unblanked
    } cases[] = {
        {1, "红", 1, ThumbBox(1), RowBox(3), "点击红框提示通道", "channel select 3", "action_s_layers_channel"},
        {2, "工作路径", 1, RowBox(1), RowBox(0), "点击红框提示路径", "path select 0", "action_s_layers_path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The learner opens the tab, as the step before would have asked.
        editor_.ClearLog();
        ASSERT_TRUE(ClickAt(TabBox(c.tab).CenterPoint().x, TabBox(c.tab).CenterPoint().y));
        ASSERT_TRUE(WaitForEvent("tab " + std::to_string(c.tab)));
        g_ActivePanelTab = c.tab;
        g_doing_layer = "图层 1";
        G_NUM = 1;
        WriteLesson({std::string("M,S,") + c.item + ",1,,,L,x"});
        StartStep(0);
        ASSERT_TRUE(WaitForFrame());
        PumpClassLibraryFor(300);
        EXPECT_TRUE(c.target.PtInRect(Frame().CenterPoint()))
            << "frame " << Frame().left << "," << Frame().top << " " << Frame().Width() << "x" << Frame().Height();
        EXPECT_EQ(c.bubble, std::string(ReadTipRectIni().str.GetString()));
        SaveScreenshot(c.shot, WholeScreen());
        ASSERT_TRUE(ClickAt(c.elsewhere.CenterPoint().x, c.elsewhere.CenterPoint().y));
        ASSERT_TRUE(WaitForEvent(c.clickedElsewhere));
        EXPECT_FALSE(Finished(1000));
        ASSERT_TRUE(ClickFrame(Frame()));
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_STREQ("图层 1", CString(g_doing_layer)) << "the layer worked on stays";
        EXPECT_EQ(1, G_NUM);
        EXPECT_TRUE(LayerLockFree());
    }
}

// ---- The cost of a step beyond its pauses -------------------------------------------------

TEST_F(ActionSRows, BenchmarkADemonstratedRowStepsOwnCost)
{
    ASSERT_TRUE(StartPanel("action_s_bench", kRows, "masks=1,2\nclipped=1\n"));
    WriteLesson({"M,S,图层 4,5,,,L,x"});
    BenchmarkOwnCost("row step", [this] { SetRowsModel(); });
}
