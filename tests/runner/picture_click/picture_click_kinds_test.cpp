// The picture click's roads besides the plain left click, over the stand-in
// editor with its toolbox, Layers-panel buttons, document tabs and dialogs
// painted from template pictures, the real overlays and the learner's mouse:
//  - a toolbox tool: guided, the options bar must show it selected after the
//    learner's click (a click elsewhere leaves the step waiting, a tool the
//    editor does not select runs it again); a flyout's tool picked by the
//    next step is guided at once and that step passed over; a tool never on
//    the screen ends its step after its retreats, logged;
//  - guided, the new-layer button recorded in the layer model once the panel
//    shows the new layer (a press the editor ignores runs the step again),
//    and a document tab framed from the active tab to the other one;
//  - the flyout, context-menu and double-click kinds: frames, bubbles and
//    the demonstration's clicks; guided, the learner's right click on the
//    frame, the double click that opens the quick-mask options (a single
//    click does not);
//  - the commit button hidden: Ctrl+Space and the button found again in a
//    demonstration; guided, the next step's item clicked in its place, that
//    step passed over when its item shows twice, or a picture of the tool's
//    group clicked;
//  - a document's close button with the save question in front: the learner
//    is told to answer it, and the step ends with the answer;
//  - the benchmarks of a demonstrated tool, flyout and retried commit click's
//    own cost.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "client_log.h"
#include "layer_model.h"
#include "layer_records.h"
#include "loop/step_outcomes.h"
#include "menu_frame/menu_rect_ini.h"
#include "picture_click_scene.h"
#include "screen_capture.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const int kPicW = 20, kPicH = 16;  // every painted control

// The toolbox column at the screen's left and the options bar's corner
// where the selected tool's icon shows.
POINT ToolAt(int row) { return {10, 200 + 40 * row}; }
POINT OptionsCornerAt() { return {10, 30}; }
// The Layers panel's bottom band.
POINT AdjustmentButtonAt() { return {ScreenWidth() - 240, ScreenHeight() - 22}; }  // 24
POINT MaskButtonAt() { return {ScreenWidth() - 200, ScreenHeight() - 22}; }        // 25

}  // namespace

class PictureClickKinds : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        unsigned seed = 160;
        for (const char* name : {"10", "37", "38", "24", "25", "34", "88", "88_1", "82", "89", "拷贝", "关闭按钮活动",
                                 "关闭按钮非活动", "0", "2"})
            WriteTemplateBmp(std::string("findpic\\") + name + ".bmp", kPicW, kPicH, seed++);
        WriteTemplateBmp("findpic\\被选中图层状态.bmp", 14, 12, seed++, 0x3f3f3f);
        // The toolbox group map, as shipped, where the program reads it.
        CopyFileA((ProgramFolder() + "\\findpic\\bmp_reflect.ini").c_str(), "findpic\\bmp_reflect.ini", FALSE);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        CList<Pic_str_int, const Pic_str_int&> labels;
        for (int n : {10, 37, 38, 88}) {
            Pic_str_int entry;
            entry.num = n;
            ElementLabelForTemplate(std::to_string(n).c_str(), entry.str);
            labels.AddTail(entry);
        }
        g_PicList = labels;
        g_CurrentToolId = CString();
    }
    void TearDown() override
    {
        g_DocumentList = CFileInfoArray();
        g_file_name_wenjian = "";
        g_doing_layer = "";
        G_NUM = 0;
        g_NewbieMode = 0;
        g_PicList = CList<Pic_str_int, const Pic_str_int&>();
        PictureClickScene::TearDown();
    }

    // Runs step `index` and waits for its end.
    void RunStep(int index, DWORD timeoutMs = 60000)
    {
        StartStep(index);
        ASSERT_TRUE(Finished(timeoutMs)) << EditorLog();
    }
};

// ---- Toolbox tools -------------------------------------------------------------------

TEST_F(PictureClickKinds, TheLearnersClickSelectsTheToolOrTheStepRunsAgain)
{
    // 37 becomes the selected tool when pressed; 38 does not.
    const std::string scenario = MainSection() +
                                 Pictures({Picture(0, "37", ToolAt(0)), Picture(1, "38", ToolAt(1)),
                                           Picture(2, "37", OptionsCornerAt(), ",hidden")}) +
                                 Reactions({"click " + Around(ToolAt(0)) + ": show 2"});
    ASSERT_TRUE(StartEditor("picture_click_tool", scenario));
    struct Case {
        const char* record;
        int stepIndexAfter;  // 0: done; -1: the same step runs again
    } cases[] = {
        {"M,M,37,LB,,,1,椭圆选框工具", 0},
        {"M,M,38,LB,,,1,单行选框工具", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLesson({c.record});
        StartStep(0);
        ASSERT_TRUE(WaitForFrame());
        PumpClassLibraryFor(300);
        ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
        if (c.stepIndexAfter == 0) {
            EXPECT_EQ("点击【椭圆选框工具】", std::string(ReadTipRectIni().str.GetString()));
            SaveScreenshot("picture_click_tool", WholeScreen());
            ASSERT_TRUE(ClickAt(400, 600));
            EXPECT_FALSE(Finished(1500)) << "a click beside the frame does not end the step";
            EXPECT_TRUE(FrameShown());
        }
        ASSERT_TRUE(ClickFrame(Frame()));
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(c.stepIndexAfter, runner_.step_index);
    }
    EXPECT_STREQ("38", g_CurrentToolId.Get().GetString()) << "the tool the learner clicked last";
}

TEST_F(PictureClickKinds, AFlyoutsToolPickedByTheNextStepIsGuidedInItsPlace)
{
    // The group's button shows 10; its right click opens the flyout with 37,
    // whose press selects it.
    const POINT flyout = {60, ToolAt(0).y};
    const std::string scenario =
        MainSection() +
        Pictures({Picture(0, "10", ToolAt(0)), Picture(1, "37", flyout, ",hidden"),
                  Picture(2, "37", OptionsCornerAt(), ",hidden")}) +
        Reactions({"rclick " + Around(ToolAt(0)) + ": show 1", "click " + Around(flyout) + ": show 2; hide 1"});
    ASSERT_TRUE(StartEditor("picture_click_flyout", scenario));
    // The next step's after tip is the one shown: that step counts as run.
    WriteLesson({"M,M,10,RB,,,1,矩形选框工具", "M,S,椭圆选框工具,-1,,,,椭圆选框工具", "K,K,13"},
                "vesk0_0=小白模式*演示\r\n_vesk2后=引导0*位置3*0*0*0*0*选框*椭圆选框工具选好了\r\n");
    g_NewbieMode = 1;
    Demonstrate();
    RunStep(0);
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(1, runner_.step_index) << "the flyout's step is passed over";
    EXPECT_STREQ("37", g_CurrentToolId.Get().GetString());
    const std::vector<POINT> right = AwaitPresses(1, "rbuttondown"), left = AwaitPresses(1);
    ASSERT_EQ(1u, right.size()) << EditorLog();
    ASSERT_EQ(1u, left.size()) << EditorLog();
    EXPECT_TRUE(PtInRect(CRect(flyout.x, flyout.y, flyout.x + kPicW, flyout.y + kPicH), left[0])) << Text(left[0]);
    const TipRecord tip = ReadTipRectIni();
    EXPECT_EQ("椭圆选框工具选好了", std::string(tip.str.GetString()));
    EXPECT_EQ(G_tuceng_begin_x.load(), tip.x) << "position 3: at the Layers panel's anchor";
}

TEST_F(PictureClickKinds, AToolNeverOnTheScreenEndsItsStepAfterItsRetreats)
{
    ASSERT_TRUE(StartEditor("picture_click_no_tool", MainSection()));
    WriteLesson({"M,M,38,LB,,,1"});
    const std::streamoff logFrom = ClientLogSize();
    Demonstrate();
    StartLessonAt(0);
    ASSERT_TRUE(Finished(180000));
    EXPECT_EQ(RunnerState::LessonEnd, end_);
    const std::string log = ClientLogSince(logFrom);
    // The first check that fails says what it looked for and where; the tool
    // is clicked again only a few times.
    const size_t first = log.find("step 1: the options bar's corner (0, 0)-(60, 66) shows no findpic\\38.bmp");
    const size_t end = log.find("record vesk1: the options bar does not show the tool \"38\" selected, 3 times; the step ends");
    EXPECT_NE(std::string::npos, first) << log;
    EXPECT_NE(std::string::npos, end) << log;
    EXPECT_LT(first, end);
    EXPECT_TRUE(Presses().empty());
}

// ---- A Layers-panel button and a document tab, guided ----------------------------------------

TEST_F(PictureClickKinds, GuidedTheNewLayerButtonIsRecordedOnceThePanelShowsItsLayer)
{
    ASSERT_TRUE(UseDictionary("图层背景"));
    const int left = ScreenWidth() - 380, top = 300, rowHeight = 36;
    G_tuceng_begin_x = left + 25;
    G_tuceng_begin_y = top + 30;
    g_LayerRowMetrics[kRowHeight] = rowHeight;
    g_LayerRowMetrics[kRowTopOffset] = 11;
    const POINT button = {left + 100, ScreenHeight() - 22};
    const std::string panel = "[layers]\nleft=" + std::to_string(left) + "\ntop=" + std::to_string(top) +
                              "\nwidth=300\nheight=400\nrowheight=" + std::to_string(rowHeight) +
                              "\nrows=图层 1|背景\nselected=0\nmark=findpic\\被选中图层状态.bmp\n";
    struct Case {
        const char* name;
        bool buttonActs;     // the editor adds the layer on the press
        int stepIndexAfter;  // 0: done; -1: the same step runs again
        const char* doing;   // the layer worked on afterwards
        int layers;
    } cases[] = {
        {"the panel shows the new layer", true, 0, "图层2", 3},  // named as the model counts layers
        {"the button did nothing", false, -1, "图层 1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string reactions = c.buttonActs ? Reactions({"click " + Around(button) + ": addrow 0 图层 2"}) : "";
        ASSERT_TRUE(StartEditor("picture_click_new_layer", MainSection("535353") + panel +
                                                               Pictures({Picture(0, "0", button)}) + reactions));
        UseOneDocument("美女沙滩", {Layer("背景", 0), Layer("图层 1", 1)});
        g_doing_layer = "图层 1";
        G_NUM = 1;
        WriteLesson({"M,M,0,LB,,,1"});
        StartStep(0);
        ASSERT_TRUE(WaitForFrame());
        PumpClassLibraryFor(300);
        EXPECT_EQ("点击【新建图层】", std::string(ReadTipRectIni().str.GetString()));
        ASSERT_TRUE(ClickFrame(Frame()));
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(c.stepIndexAfter, runner_.step_index) << EditorLog();
        EXPECT_STREQ(c.doing, g_doing_layer.Get().GetString());
        EXPECT_EQ(c.layers, (int)g_DocumentList.Get()[0].layer_info.GetSize());
    }
}

TEST_F(PictureClickKinds, GuidedTheDocumentTabIsFramedFromTheActiveTabToTheOtherOne)
{
    const POINT active = {200, 62}, tab = {260, 62}, other = {420, 62};
    const std::string scenario =
        MainSection() + Pictures({Picture(0, "关闭按钮活动", active), Picture(1, "2", tab),
                                  Picture(2, "关闭按钮非活动", other)});
    ASSERT_TRUE(StartEditor("picture_click_document_tab", scenario));
    WriteLesson({"M,M,2,1,,,1"});
    g_StepBackEnabled = 0;
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    PumpClassLibraryFor(300);
    const RectIni frame = ReadMenuRectIni();
    EXPECT_EQ(19, frame.bmp);
    EXPECT_EQ(active.x - 6, frame.x);
    EXPECT_EQ(other.x - active.x + 30, frame.width);
    const TipRecord tip = ReadTipRectIni();
    EXPECT_EQ("点击【切换至红框提示文档】", std::string(tip.str.GetString()));
    EXPECT_EQ(other.x + 100, tip.x) << "the bubble at the other tab";
    SaveScreenshot("picture_click_document_tab", WholeScreen());
    ASSERT_TRUE(ClickAt(400, 600));
    EXPECT_FALSE(Finished(1500)) << "a click beside the frame does not end the step";
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, runner_.step_index);
    EXPECT_EQ(1, g_StepBackEnabled.load()) << "the next bubble offers its step back";
}

// ---- Flyout, context-menu and double-click kinds -------------------------------------------

TEST_F(PictureClickKinds, FlyoutAndContextMenuKindsFrameNameAndClickTheirControl)
{
    const std::string scenario =
        MainSection() + Pictures({Picture(0, "24", AdjustmentButtonAt()), Picture(1, "25", MaskButtonAt())});
    ASSERT_TRUE(StartEditor("picture_click_kinds", scenario));
    const POINT adj = AdjustmentButtonAt(), mask = MaskButtonAt();
    struct Case {
        std::vector<std::string> records;
        const char* button;  // the demonstration's press
        POINT press;
        int frameX, frameY, bmp;  // as the frame stands (the flyout shape 2 px above its point)
        int tipX, tipY;
        const char* text;
        const char* title;
    } cases[] = {
        // The next step picks from the button's menu: a right click.
        {{"M,M,24,LBB,,,1", "M,S,纯色,-1"}, "rbuttondown", {adj.x + 6, adj.y + 3}, adj.x - 3, adj.y - 2, 15, adj.x,
         adj.y + 30, "右键【调整图层】，选择【纯色】", "纯色"},
        // No such step: a left click.
        {{"M,M,24,LBB,,,1"}, "lbuttondown", {adj.x + 6, adj.y + 3}, adj.x - 3, adj.y - 2, 15, adj.x, adj.y + 30,
         "点击【调整图层】", "调整图层"},
        {{"M,M,25,RB,,,1", "M,S,应用图层蒙版,-1"}, "rbuttondown", {mask.x + 6, mask.y + 3}, mask.x - 4, mask.y, 15,
         mask.x + 50, mask.y, "右键添加图层蒙版，选择【应用图层蒙版】", "应用图层蒙版"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records[0] + " " + c.text);
        WriteLesson(c.records);
        Demonstrate();
        editor_.ClearLog();
        g_ShowLayerPickTip = 1;
        g_ContextMenuOpened = 0;
        RunStep(0);
        EXPECT_EQ(RunnerState::NextStep, end_);
        const std::vector<POINT> presses = AwaitPresses(1, c.button);
        ASSERT_EQ(1u, presses.size()) << EditorLog();
        EXPECT_TRUE(SamePoint(c.press, presses[0])) << Text(presses[0]);
        const RectIni frame = ReadMenuRectIni();
        EXPECT_EQ(c.bmp, frame.bmp);
        EXPECT_EQ(c.frameX, frame.x);
        EXPECT_EQ(c.frameY, frame.y);
        EXPECT_EQ(36, frame.width);
        EXPECT_EQ(32, frame.height);
        const TipRecord tip = ReadTipRectIni();
        EXPECT_EQ(c.text, std::string(tip.str.GetString()));
        EXPECT_EQ(c.title, std::string(tip.title.GetString()));
        EXPECT_EQ(c.tipX, tip.x);
        EXPECT_EQ(c.tipY, tip.y);
        EXPECT_EQ(1, g_ContextMenuOpened.load()) << "the next step may run this one again for its menu";
        EXPECT_EQ(0, g_ShowLayerPickTip.load()) << "the bubble named the item already";
    }
}

TEST_F(PictureClickKinds, GuidedTheLearnersRightClickOnTheFrameEndsTheStep)
{
    ASSERT_TRUE(StartEditor("picture_click_rb_guided", MainSection() + Pictures({Picture(0, "25", MaskButtonAt())})));
    WriteLesson({"M,M,25,RB,,,1", "M,S,应用图层蒙版,-1"});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    PumpClassLibraryFor(300);
    SaveScreenshot("picture_click_right_click", WholeScreen());
    ASSERT_TRUE(ClickAt(400, 600, 3));
    EXPECT_FALSE(Finished(1500)) << "a right click beside the frame does not end the step";
    ASSERT_TRUE(ClickFrame(Frame(), 3));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, runner_.step_index);
}

TEST_F(PictureClickKinds, TheQuickMaskButtonsDoubleClickMustOpenItsOptions)
{
    const POINT button = ToolAt(3);
    const std::string scenario = MainSection() +
                                 "[windows]\ncount=1\n0=PSFloatC,快速蒙版选项,400,300,300,200,535353,hidden\n" +
                                 Pictures({Picture(0, "34", button)}) +
                                 Reactions({"dblclick " + Around(button) + ": showwin 0"});
    ASSERT_TRUE(StartEditor("picture_click_quick_mask", scenario));
    WriteLesson({"M,M,34,LBD,,,1"});
    struct Case {
        const char* input;   // the learner's clicks once the pointer is on the frame
        int stepIndexAfter;  // 0: done; -1: the same step runs again
    } cases[] = {
        {"click 1", -1},                              // one click does not open the options
        {"click --repeat 2 --delay 80 1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // Even in a demonstration the double click is the learner's.
        Demonstrate();
        editor_.ClearLog();
        StartStep(0);
        ASSERT_TRUE(WaitForFrame());
        PumpClassLibraryFor(300);
        const RectIni frame = ReadMenuRectIni();
        EXPECT_EQ(14, frame.bmp);
        EXPECT_EQ(button.x, frame.x);
        EXPECT_EQ("【双击】红框提示按钮", std::string(ReadTipRectIni().str.GetString()));
        const CPoint at = Frame().CenterPoint();
        ASSERT_TRUE(LearnerInput("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " sleep 0.3 " +
                                 c.input));
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(c.stepIndexAfter, runner_.step_index) << EditorLog();
    }
}

// ---- The commit button hidden ---------------------------------------------------------------

TEST_F(PictureClickKinds, TheDemonstrationSwitchesTheInputMethodAndClicksTheCommitButton)
{
    // An input method's bar covers the button until Ctrl+Space switches it off.
    const POINT commit = {500, 400};
    const std::string scenario =
        MainSection() + Pictures({Picture(0, "88", commit, ",hidden")}) + Reactions({"key 17: show 0"});
    ASSERT_TRUE(StartEditor("picture_click_commit_retry", scenario));
    WriteLesson({"M,M,88,LB,,,1"});
    Demonstrate();
    const std::streamoff logFrom = ClientLogSize();
    StartStep(0);
    if (PumpClassLibraryUntil([&] { return FramePlaced() && BubbleShown(); }, 10000))
        SaveScreenshot("picture_click_commit_retry", WholeScreen());
    ASSERT_TRUE(Finished(60000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_TRUE(messages_.empty()) << "the commit button gets no message";
    const std::vector<std::string> keys = editor_.KeyEvents();
    const std::vector<std::string> switched = {"keydown 17", "keydown 32", "keyup 32", "keyup 17"};
    EXPECT_EQ(switched, keys);
    const std::vector<POINT> presses = AwaitPresses(1);
    ASSERT_EQ(1u, presses.size()) << EditorLog() << ClientLogSince(logFrom);
    EXPECT_TRUE(SamePoint({commit.x + 6, commit.y + 3}, presses[0])) << Text(presses[0]);
    // The bubble's record keeps its text without the leading blank.
    EXPECT_EQ("点击 完成按钮", std::string(ReadTipRectIni().str.GetString()));
}

TEST_F(PictureClickKinds, GuidedSomethingElseIsClickedInPlaceOfAHiddenCommitButton)
{
    const POINT item = {600, 300}, twice = {600, 500}, tool = {ToolAt(2)};
    struct Case {
        const char* name;
        const char* kind;
        std::vector<std::string> pictures;
        int button;          // the learner's button on the frame; 0: nothing is framed
        int stepIndexAfter;  // 1: the next step was passed over
        const char* text;    // the bubble's text as its record keeps it (the leading blank trimmed)
        std::string next = "M,S,拷贝,-1";
    } cases[] = {
        {"the next step's item, once", "RB", {Picture(0, "拷贝", item)}, 1, 1, "点击 拷贝"},
        {"the item twice", "RB", {Picture(0, "拷贝", item), Picture(1, "拷贝", twice)}, 0, 1, nullptr},
        // No item: a picture of the group, right-clicked as the step asks.
        {"the group's picture", "RB", {Picture(0, "82", tool)}, 3, 0, "右键 旋转视图工具，选择 拷贝"},
        {"the group's picture, left", "LB", {Picture(0, "82", tool)}, 1, 0, "点击 旋转视图工具"},
        {"nothing", "LB", {}, 0, 0, nullptr},
        // A next item of kilobytes is no picture on the screen either.
        {"a next item of kilobytes", "RB", {Picture(0, "82", tool)}, 3, 0, nullptr,
         "M,S," + std::string(3000, 'x') + ",-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartEditor("picture_click_in_place", MainSection() + Pictures(c.pictures)));
        WriteLesson({std::string("M,M,88,") + c.kind + ",,,1", c.next});
        DeleteFileA(kTipRectIniPath);
        StartStep(0);
        if (c.button) {
            ASSERT_TRUE(WaitForFrame());
            PumpClassLibraryFor(300);
            if (c.text) {
                EXPECT_EQ(c.text, std::string(ReadTipRectIni().str.GetString()));
            }
            if (c.button == 1) {
                ASSERT_TRUE(ClickAt(400, 700));
                EXPECT_FALSE(Finished(1500)) << "a click beside the frame does not end the step";
            }
            ASSERT_TRUE(ClickFrame(Frame(), c.button));
        }
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(c.stepIndexAfter, runner_.step_index);
        EXPECT_TRUE(messages_.empty());
        if (!c.button) {
            EXPECT_FALSE(FrameShown());
        }
    }
}

// ---- A document's close button ----------------------------------------------------------------

TEST_F(PictureClickKinds, TheSaveQuestionAfterTheCloseButtonIsGuidedUntilItIsAnswered)
{
    const POINT close = {600, 62};
    for (bool question : {true, false}) {
        SCOPED_TRACE(question ? "a save question" : "no question");
        std::string scenario = MainSection() + Pictures({Picture(0, "89", close)});
        if (question) {
            scenario += "[windows]\ncount=1\n0=#32770,Adobe Photoshop CS6 Extended,400,300,360,160,hidden\n"
                        "[window0]\nbuttons=是|否|取消\ncloseon=是|否|取消\n" +
                        Reactions({"click " + Around(close) + ": front 0"});
        }
        ASSERT_TRUE(StartEditor("picture_click_save_question", scenario));
        WriteLesson({"M,M,89,LB,606,66,1"});
        DeleteFileA(kTipRectIniPath);
        StartStep(0);
        ASSERT_TRUE(WaitForFrame());
        PumpClassLibraryFor(300);
        ASSERT_TRUE(ClickFrame(Frame()));
        if (!question) {
            ASSERT_TRUE(Finished(30000));
            EXPECT_NE("点击按钮【是】", std::string(ReadTipRectIni().str.GetString()));
            continue;
        }
        ASSERT_TRUE(PumpClassLibraryUntil([&] { return ReadTipRectIni().str == "点击按钮【是】" && BubbleShown(); },
                                          10000));
        SaveScreenshot("picture_click_save_question", WholeScreen());
        EXPECT_FALSE(Finished(1000)) << "the step waits for the answer";
        const HWND dialog = FindWindowA("#32770", "Adobe Photoshop CS6 Extended");
        const HWND yes = FindWindowExA(dialog, nullptr, "Button", "是");
        ASSERT_TRUE(yes);
        CRect box;
        GetWindowRect(yes, &box);
        ASSERT_TRUE(ClickCentreOf(box));
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_FALSE(BubbleShown()) << "the bubble goes with the question";
    }
}

// ---- The cost of a step beyond its pauses --------------------------------------------------------

TEST_F(PictureClickKinds, BenchmarkADemonstratedToolFlyoutAndRetriedClicksOwnCost)
{
    const std::string scenario = MainSection() +
                                 Pictures({Picture(0, "37", ToolAt(0)), Picture(1, "37", OptionsCornerAt(), ",hidden"),
                                           Picture(2, "24", AdjustmentButtonAt())}) +
                                 Reactions({"click " + Around(ToolAt(0)) + ": show 1"});
    ASSERT_TRUE(StartEditor("picture_click_kinds_bench", scenario));
    WriteLesson({"M,M,37,LB,,,1"});
    // Each run finds the tool not yet selected.
    BenchmarkOwnCost("toolbox tool click", [&] { ASSERT_TRUE(StartEditor("picture_click_kinds_bench", scenario)); });
    WriteLesson({"M,M,24,LBB,,,1", "M,S,纯色,-1"});
    BenchmarkOwnCost("flyout click");
    // The commit button covered until Ctrl+Space, each run anew.
    const std::string covered =
        MainSection() + Pictures({Picture(0, "88", {500, 400}, ",hidden")}) + Reactions({"key 32: show 0"});
    WriteLesson({"M,M,88,LB,,,1"});
    BenchmarkOwnCost("commit button retry", [&] { ASSERT_TRUE(StartEditor("picture_click_kinds_bench", covered)); });
}
