// The eye of the Layers panel and the right click, over the stand-in editor
// with the plug-in's searches, the real overlays and the learner's mouse
// (xdotool), each step run through the per-step preamble:
//  - "YAN": the eye of the row framed (a longer name that begins with the
//    layer's is passed over), the learner's click on the eye hiding the
//    layer in the editor and in the model, a click on the row's name not
//    ending the step; the demonstration clicks the eye itself, also of a
//    layer the record names by its number under an old name; a replay
//    passes over a layer already shown;
//  - "YAN_LI": the icon left of a line inside a layer framed (the smart
//    filter line's further left), clicked by the learner in either mode;
//  - "RB": the learner's right click on the canvas opening its context menu
//    ends the step, one that opens none brings the step back; the
//    demonstration right-clicks beside the screen's centre, and in the
//    Refine Edge dialog at the record's point;
//  - broken records end logged, naming the record, the lock free;
//  - the benchmarks of the demonstrated eye click and right clicks.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "client_log.h"
#include "demo_takeover.h"
#include "layer_records.h"
#include "layers_panel_scene.h"
#include "layers_panel_workers.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "picture_click_scene.h"
#include "screen_capture.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const int kTop = 150, kWidth = 300, kRow = 36, kStyleLine = 19, kHeader = 30;
int PanelLeft() { return ScreenWidth() - kWidth; }
// Top first: "图层 10" begins with "图层 1"; "图层 1" carries a smart
// object's filter lines, shown below its row.
const char kRows[] = "图层 10|图层 1|图层 20|背景";
const char kStyleEyePicture[] = "findpic\\效果眼睛.bmp";
int RowTop(int row) { return kTop + kHeader + row * kRow + (row >= 2 ? 3 * kStyleLine : 0); }
int StyleLineTop(int line) { return kTop + kHeader + 2 * kRow + line * kStyleLine; }
// The eye icon of a row: 16 x 12 at the panel's left + 6 (scenario_format.md).
POINT EyeOf(int row) { return {PanelLeft() + 14, RowTop(row) + kRow / 2}; }
// A style line's text: left + 42 (thumbnail) + 20 for "效果", + 36 for the others.
int StyleTextX(int line) { return PanelLeft() + 42 + (line == 0 ? 20 : 36); }

// The canvas, with a context menu on a right click inside it.
const CRect kCanvas(20, 60, 900, 700);
const CRect kRefineEdge(20, 720, 420, 900);  // off the canvas, whose right click opens the menu

int Visibility(const char* name)
{
    const CFileInfoArray documents = g_DocumentList;
    if (documents.GetSize() == 0) return -1;
    const CLayerInfoArray& layers = documents[0].layer_info;
    for (int i = 0; i < layers.GetSize(); ++i)
        if (layers[i].current_name == name) return layers[i].b_visiable;
    return -1;
}

std::string Window(const char* cls, const char* title, const CRect& r, const char* flags = "")
{
    return std::string(cls) + "," + title + "," + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.Width()) + "," + std::to_string(r.Height()) + (*flags ? "," : "") + flags;
}

}  // namespace

class LayerVisibility : public PictureClickScene {
protected:
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(UseDictionary("图层背景天空组智能滤镜高斯模糊效果"));
        UseLayersPanelGeometry(PanelLeft(), kTop);
        G_NUM = 1;
        g_doing_layer = "图层 20";
        UseOneDocument("海报", {Layer("背景", 0), Layer("图层 20", 1), Layer("图层 1", 2), Layer("图层 10", 3)});
        WriteLayerRowTemplates();
        WriteTemplateBmp(kStyleEyePicture, 12, 10, 42, 0x3f3f3f);
        WriteTemplateBmp("findpic\\滚动条上半部分.bmp", 16, 10, 34, 0x3f3f3f);
        WriteTemplateBmp("findpic\\滚动条下部分.bmp", 16, 10, 35, 0x3f3f3f);
        g_ScrollTargetY = 0;
        g_RedoStepRequest = 0;
    }
    void TearDown() override
    {
        if (clicker_.joinable()) clicker_.join();
        g_RedoStepRequest = 0;
        LearnerInput("key Escape");  // a context menu left open
        PictureClickScene::TearDown();
        DeleteFileA(".//history.ini");
        DeleteFileA(".\\layer_info_all.ini");
        g_DocumentList = CFileInfoArray();
        g_file_name_wenjian = "";
        G_NUM = 0;
    }
    // The panel at the screen's right, the canvas and the Refine Edge dialog
    // (hidden unless asked for) beside it.
    bool StartScene(const std::string& name, bool refineEdgeOpen = false)
    {
        const std::string panelHeight = std::to_string(kHeader + 4 * kRow + 3 * kStyleLine + 4);
        std::string scenario =
            MainSection("535353") + "[layers]\nleft=" + std::to_string(PanelLeft()) + "\ntop=" + std::to_string(kTop) +
            "\nwidth=" + std::to_string(kWidth) + "\nheight=" + panelHeight + "\nrowheight=36\nrows=" + kRows +
            "\nselected=2\nstyle1=智能滤镜|高斯模糊\nlock=findpic\\锁定透明像素.bmp\neye=findpic\\图层眼睛图标.bmp\n"
            "effecteye=" + kStyleEyePicture + "\n";
        scenario += "[windows]\ncount=2\n0=" + Window("PSViewC", "", kCanvas) + "\n1=" +
                    Window("PSFloatC", "调整边缘", kRefineEdge, refineEdgeOpen ? "" : "hidden") + "\n";
        scenario += "[reactions]\ncount=1\n0=rclick " + std::to_string(kCanvas.left) + " " +
                    std::to_string(kCanvas.top) + " " + std::to_string(kCanvas.right) + " " +
                    std::to_string(kCanvas.bottom) + ": menu 复制|粘贴\n";
        return StartEditor(name, scenario);
    }
    // Five rows of which four are in view, from the second: 图层 1 (row 0)
    // lies above them, and 图层 12, 11 and 10 begin with its name.
    bool StartScrolledPanel(const std::string& name)
    {
        const std::string scenario =
            MainSection("535353") + "[layers]\nleft=" + std::to_string(PanelLeft()) + "\ntop=" + std::to_string(kTop) +
            "\nwidth=" + std::to_string(kWidth) + "\nheight=" + std::to_string(kHeader + 4 * kRow + 4) +
            "\nrowheight=36\nrows=图层 1|图层 12|图层 11|图层 10|背景\nfirst=1\nlock=findpic\\锁定透明像素.bmp"
            "\neye=findpic\\图层眼睛图标.bmp\nbartop=findpic\\滚动条上半部分.bmp\nbarbottom=findpic\\滚动条下部分.bmp\n";
        return StartEditor(name, scenario);
    }
    // The learner's click on a style line's icon once the frame shows, on a
    // thread of its own (the step waits for it in either mode).
    void ClickLineIconWhenFramed(int line)
    {
        if (clicker_.joinable()) clicker_.join();
        const HWND frame = frame_.m_hWnd;
        const int x = line == 1 ? StyleTextX(1) - 52 : StyleTextX(line) - 11, y = StyleLineTop(line) + 9;
        clicker_ = std::thread([frame, x, y] {
            for (int waited = 0; waited < 20000 && !IsWindowVisible(frame); waited += 20) Sleep(20);
            Sleep(200);
            ClickAt(x, y);
        });
    }
    bool LogHasLine(const std::string& line, DWORD timeoutMs = 10000)
    {
        return PumpClassLibraryUntil([&] { return editor_.LogHas(line); }, timeoutMs);
    }
    // The demonstrated "YAN" of 图层 1 (row 1): one press, on its eye, and
    // the editor's line of it.
    void DemonstrateEyeClickOfLayer1(const std::string& editorLine)
    {
        DemonstrateRecord("M,YAN,图层 1,2");
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        EXPECT_TRUE(LogHasLine(editorLine)) << EditorLog();
        const std::vector<POINT> presses = AwaitPresses(1);
        ASSERT_EQ(1u, presses.size()) << EditorLog();
        EXPECT_TRUE(CRect(PanelLeft() + 6, RowTop(1) + 12, PanelLeft() + 22, RowTop(1) + 24).PtInRect(presses[0]))
            << Text(presses[0]);
    }
    bool MenuOpen() { return FindWindowA("#32768", nullptr) && IsWindowVisible(FindWindowA("#32768", nullptr)); }
    // The step's bubble of the right click, up again: the step asks anew.
    ::testing::AssertionResult WaitRightClickTip() { return WaitTip("在画布里面，点击鼠标右键", "右键"); }

    std::thread clicker_;
};

// ---- "YAN" ---------------------------------------------------------------------------

TEST_F(LayerVisibility, TheLearnerClicksTheFramedEyeAndTheDemonstrationClicksItBack)
{
    ASSERT_TRUE(StartScene("eye_guided"));
    WriteLesson({"M,YAN,图层 1,2"});
    editor_.ClearLog();
    const std::streamoff logFrom = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    EXPECT_TRUE(Frame().PtInRect(EyeOf(1))) << "the frame is on the row of 图层 1, not of 图层 10: " << Frame().left
                                            << "," << Frame().top << " " << Frame().Width() << "x" << Frame().Height();
    EXPECT_FALSE(Frame().PtInRect(EyeOf(0)));
    EXPECT_EQ(2, ReadMenuRectIni().bmp);
    EXPECT_TRUE(WaitTip("点击红框提示位置，隐藏或者显示图层", "隐藏或者显示图层"));
    SaveScreenshot("layer_visibility_eye_framed", WholeScreen());

    // The row's name is not its eye: the step goes on waiting.
    ASSERT_TRUE(ClickAt(PanelLeft() + 100, RowTop(1) + 18));
    EXPECT_TRUE(StillWaiting(1500));
    EXPECT_TRUE(FrameShown());
    ASSERT_TRUE(ClickAt(EyeOf(1).x, EyeOf(1).y));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(LogHasLine("eye 1 hidden")) << EditorLog();
    EXPECT_EQ(0, Visibility("图层 1")) << "the model knows the layer hidden";
    EXPECT_EQ(1, Visibility("图层 10"));
    const std::string log = ClientLogSince(logFrom);
    EXPECT_NE(std::string::npos, log.find("点击眼睛按钮完毕")) << log;
    EXPECT_TRUE(LayerLockFree());

    // The demonstration: the row shows no eye now, so its click shows it.
    DemonstrateEyeClickOfLayer1("eye 1 shown");
    EXPECT_EQ(1, Visibility("图层 1"));
    SaveScreenshot("layer_visibility_eye_demonstrated", WholeScreen());
}

// The anchor left right of the panel (found before the panel moved left):
// the row is not among the anchor's rows, and is found over the editor's
// window; its eye is pressed.
TEST_F(LayerVisibility, TheDemonstrationFindsTheRowWhenThePanelLeftItsAnchor)
{
    ASSERT_TRUE(StartScene("eye_stale_anchor"));
    G_tuceng_begin_x = PanelLeft() + kWidth + 10;
    DemonstrateEyeClickOfLayer1("eye 1 hidden");
}

// The panel at the screen's left edge: the bubble beside the eye, kept whole
// on the screen, stands over the eye it points at. The demonstration's press
// still goes to the eye, the bubble hidden first: pressed on the bubble's
// caption it went to the guide's own window and began a window move that
// held the UI thread (this test's thread too; a release posted to the
// bubble ends such a move, so a build with that fault fails here instead).
TEST_F(LayerVisibility, TheDemonstrationClicksAnEyeUnderItsOwnBubbleAtTheScreensLeftEdge)
{
    UseLayersPanelGeometry(0, kTop);
    const std::string scenario =
        MainSection("535353") + "[layers]\nleft=0\ntop=" + std::to_string(kTop) + "\nwidth=" +
        std::to_string(kWidth) + "\nheight=" + std::to_string(kHeader + 4 * kRow + 4) + "\nrowheight=36\nrows=" +
        kRows + "\nselected=2\nlock=findpic\\锁定透明像素.bmp\neye=findpic\\图层眼睛图标.bmp\n";
    ASSERT_TRUE(StartEditor("eye_under_bubble", scenario));
    std::atomic<bool> over{false};
    std::thread release([&] {
        for (DWORD endedFor = 0; !over; Sleep(100))
            if (done_ && (endedFor += 100) >= 3000)
                if (HWND bubble = FindStepBubble()) PostMessageA(bubble, WM_LBUTTONUP, 0, 0);
    });
    const std::string log = DemonstrateRecord("M,YAN,图层 1,2");
    over = true;
    release.join();
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(LogHasLine("eye 1 hidden")) << EditorLog();
    const std::vector<POINT> presses = AwaitPresses(1);
    ASSERT_EQ(1u, presses.size()) << EditorLog();
    EXPECT_TRUE(CRect(6, RowTop(1), 22, RowTop(1) + kRow).PtInRect(presses[0])) << Text(presses[0]);
    EXPECT_NE(std::string::npos, log.find("would land on the guide's own LineTipWnd: it is hidden first")) << log;
}

// The learner's hand while the demonstration goes for its click (the framed
// eye, the canvas's right click once its bubble shows, the Refine Edge
// dialog's at once): the step runs again, and nothing is pressed after the
// hand-over.
TEST_F(LayerVisibility, ADemonstratedClickTakenOverRunsTheStepAgainAndPressesNothing)
{
    enum class Hand { AtTheFrame, AtTheBubble, AtTheStart };
    const struct Case {
        const char* record;
        Hand hand;
    } cases[] = {
        {"M,YAN,图层 1,2", Hand::AtTheFrame},
        {"M,RB", Hand::AtTheBubble},
        {"M,RB,DI_LEAD,50,60", Hand::AtTheStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ASSERT_TRUE(StartScene("click_taken_over", true));
        WriteLesson({c.record});
        Demonstrate();
        editor_.ClearLog();
        if (c.hand == Hand::AtTheStart) g_DemoMayRun = 0;  // the learner's hand, as the mouse hook notes it
        StartStep(0);
        if (c.hand == Hand::AtTheFrame) ASSERT_TRUE(WaitForFrame());
        if (c.hand == Hand::AtTheBubble) ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 20000));
        g_DemoMayRun = 0;
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::RedoStep, end_);
        PumpClassLibraryFor(1000);  // a press sent after the hand-over lands within this
        EXPECT_TRUE(Presses("lbuttondown").empty()) << EditorLog();
        EXPECT_TRUE(Presses("rbuttondown").empty()) << EditorLog();
        EXPECT_FALSE(editor_.LogHas("eye 1")) << EditorLog();
        g_DemoMayRun = 1;
        ForgetTakeovers();  // three of a step would leave it to the learner
    }
}

TEST_F(LayerVisibility, TheLessonsTipsStandAtTheEye)
{
    ASSERT_TRUE(StartScene("eye_tips"));
    // The during tip's words replace the step's own in any lesson, wherever
    // its position says; the novice lesson's after tip waits to be closed.
    WriteLesson({"M,YAN,图层 1,2"}, "vesk0_0=新手\r\n_vesk1中=引导1*位置3*x*x*x*x*眼睛标题*点眼睛\r\n"
                                    "_vesk1后=引导1*位置1*完成0*0*0*0*做完了*图层已隐藏\r\n");
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    EXPECT_TRUE(WaitTip("点眼睛", "眼睛标题"));
    const TipRecord during = ReadTipRectIni();
    ASSERT_TRUE(ClickAt(EyeOf(1).x, EyeOf(1).y));
    EXPECT_TRUE(WaitTip("图层已隐藏", "做完了"));
    EXPECT_EQ(during.x, ReadTipRectIni().x) << "the after tip of position 1 stands where the eye's did";
    EXPECT_EQ(during.y, ReadTipRectIni().y);
    SaveScreenshot("layer_visibility_after_tip", WholeScreen());
    EXPECT_TRUE(StillWaiting(800)) << "the guided after tip waits for its closing";
    EXPECT_TRUE(LogHasLine("eye 1 hidden")) << EditorLog();
    HideOverlay(FindStepBubble());  // the learner's press on its next-step line
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ(0, Visibility("图层 1"));
}

TEST_F(LayerVisibility, TheDemonstrationFindsARenamedLayerByItsNumberAndAReplayPassesOverAShownOne)
{
    ASSERT_TRUE(StartScene("eye_number_replay"));
    // The lesson recorded the layer as 天空; the model and the panel call it 图层 20.
    DemonstrateRecord("M,YAN,天空,1");
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(LogHasLine("eye 2 hidden")) << EditorLog();
    EXPECT_EQ(0, Visibility("图层 20"));

    // In a rollback's replay: shown and recorded shown passes on at once;
    // without a record of the layer the eye is clicked.
    struct Case {
        const char* record;
        const char* recorded;  // the snapshot's line of 图层 10, or none
        RunnerState ends;
        bool clicked;
    } cases[] = {
        {"M,YAN,图层 10,3", "1,图层 10,0,0,0,0,0,0,0,0,0,1", RunnerState::NextStep, false},
        {"M,YAN,图层 10,3", nullptr, RunnerState::CommonStepTail, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recorded ? "recorded shown" : "not recorded");
        WritePrivateProfileStringA("lishi", "step_first", "1", ".//history.ini");
        WritePrivateProfileStringA("lishi", "step_last", "1", ".//history.ini");
        WritePrivateProfileStringA("1", nullptr, nullptr, ".\\layer_info_all.ini");
        if (c.recorded) {
            WritePrivateProfileStringA("1", "NUM", "0", ".\\layer_info_all.ini");
            WritePrivateProfileStringA("1", "0", c.recorded, ".\\layer_info_all.ini");
        }
        DemonstrateRecord(c.record);
        EXPECT_EQ(c.ends, end_);
        PumpClassLibraryFor(500);
        EXPECT_EQ(c.clicked, editor_.LogHas("eye 0 hidden")) << EditorLog();
        EXPECT_TRUE(LayerLockFree());
    }
}

TEST_F(LayerVisibility, TheLearnerScrollsARowOutOfViewIntoViewAndItsEyeIsFramed)
{
    ASSERT_TRUE(StartScrolledPanel("eye_scroll"));
    UseOneDocument("海报", {Layer("背景", 0), Layer("图层 10", 1), Layer("图层 11", 2), Layer("图层 12", 3),
                            Layer("图层 1", 4)});
    G_NUM = 1;
    WriteLesson({"M,YAN,图层 1,4"});
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return OtherFrameShown() && BubbleShown(); }, 30000))
        << "every row in view only begins with the name: the learner is asked to scroll";
    PumpClassLibraryFor(300);
    EXPECT_FALSE(FrameShown());
    EXPECT_EQ("往上拖动图层面板滚动条到虚线位置，然后释放鼠标", std::string(ReadTipRectIni().str.GetString()));
    const int dropY = g_ScrollTargetY;
    ASSERT_GT(dropY, kTop);
    SaveScreenshot("layer_visibility_scroll_hint", WholeScreen());

    // The learner drags the thumb by its middle to the line and lets go there.
    ASSERT_TRUE(DragLayersScrollThumb(editor_.MainWindow(), 3, 5, dropY));  // lines 1..4 of 5 in view
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return !OtherFrameShown(); }, 15000)) << "the release hides the line";

    // Searched again on the scrolled panel: the eye of the top row is framed.
    ASSERT_TRUE(WaitForFrame(30000));
    EXPECT_TRUE(editor_.LogHas("scroll 0")) << EditorLog();
    const POINT eye = {PanelLeft() + 14, kTop + kHeader + kRow / 2};
    EXPECT_TRUE(Frame().PtInRect(eye)) << Frame().left << "," << Frame().top;
    ASSERT_TRUE(ClickAt(eye.x, eye.y));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(LogHasLine("eye 0 hidden")) << EditorLog();
    EXPECT_EQ(0, Visibility("图层 1"));
    EXPECT_EQ(0, g_KeepTipOnClick.load());
}

// ---- "YAN_LI" ------------------------------------------------------------------------

TEST_F(LayerVisibility, TheLearnerClicksTheFramedIconOfALineInsideALayerInEitherMode)
{
    ASSERT_TRUE(StartScene("eye_lines"));
    struct Case {
        const char* record;
        int line;  // the style line: 1 智能滤镜, 2 高斯模糊
        int frameOffset;
        bool demonstration;
    } cases[] = {
        {"M,YAN_LI,智能滤镜,,,0", 1, 59, false},
        {"M,YAN_LI,高斯模糊,,,0", 2, 18, true},  // a demonstration waits for the learner too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLesson({c.record});
        if (c.demonstration) Demonstrate();
        editor_.ClearLog();
        StartStep(0);
        ASSERT_TRUE(WaitForFrame());
        const RectIni r = ReadMenuRectIni();
        EXPECT_NEAR(StyleTextX(c.line) - c.frameOffset, r.x, 3) << FrameText();
        EXPECT_EQ(30, r.width);
        EXPECT_EQ(15, r.height);
        EXPECT_EQ(8, r.bmp);
        EXPECT_TRUE(WaitTip("点击红框提示位置"));
        SaveScreenshot(std::string("layer_visibility_line_framed_") + std::to_string(c.line), WholeScreen());
        ASSERT_TRUE(ClickAt(PanelLeft() + 200, StyleLineTop(c.line) + 9));  // the line's text, not its icon
        EXPECT_TRUE(StillWaiting(1500));
        EXPECT_FALSE(editor_.LogHas("effect eye")) << EditorLog();
        const int iconX = c.line == 1 ? StyleTextX(1) - 52 : StyleTextX(c.line) - 11;
        ASSERT_TRUE(ClickAt(iconX, StyleLineTop(c.line) + 9));
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_TRUE(LogHasLine("effect eye 1 " + std::to_string(c.line) + " hidden")) << EditorLog();
        EXPECT_EQ(1, Visibility("图层 1")) << "the model is left as it was";
        g_bRadio = 0;
    }
}

// ---- "RB" ------------------------------------------------------------------------------

TEST_F(LayerVisibility, ARightClickOpeningNoMenuBringsTheStepBackAndOneOnTheCanvasEndsIt)
{
    ASSERT_TRUE(StartScene("right_click_guided"));
    WriteLesson({"M,RB,,,,,,右键菜单"});
    g_HintsEnabled = 0;  // the step's bubble comes anyway
    editor_.ClearLog();
    const std::streamoff logFrom = ClientLogSize();
    StartLessonAt(0);
    ASSERT_TRUE(WaitRightClickTip());
    SaveScreenshot("right_click_bubble", WholeScreen());
    // A left click on the canvas is no right click: the bubble stays and the
    // step is not asked again.
    ASSERT_TRUE(ClickAt(kCanvas.left + 200, kCanvas.top + 200));
    EXPECT_FALSE(PumpClassLibraryUntil([&] { return !BubbleShown(); }, 1500)) << "a left click took the bubble away";
    const std::string log = ClientLogSince(logFrom);
    EXPECT_EQ(log.find("runs:"), log.rfind("runs:")) << "the step ran once:\n" << log;
    // Outside the canvas: no menu opens; the step asks again.
    ASSERT_TRUE(ClickAt(kCanvas.right + 20, kCanvas.bottom + 40, 3));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return !BubbleShown(); }, 5000));
    ASSERT_TRUE(WaitRightClickTip()) << "the step runs again";
    EXPECT_FALSE(Finished(500));
    EXPECT_FALSE(MenuOpen());

    ASSERT_TRUE(ClickAt(kCanvas.left + 200, kCanvas.top + 200, 3));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::LessonEnd, end_);
    EXPECT_TRUE(LogHasLine("menu open")) << EditorLog();
    EXPECT_TRUE(MenuOpen());
    SaveScreenshot("right_click_menu_open", WholeScreen());
}

TEST_F(LayerVisibility, TheDemonstrationRightClicksBesideTheCentreAndInTheRefineEdgeDialog)
{
    ASSERT_TRUE(StartScene("right_click_demo", true));
    DemonstrateRecord("M,RB");
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    std::vector<POINT> presses = AwaitPresses(1, "rbuttondown");
    ASSERT_EQ(1u, presses.size()) << EditorLog();
    EXPECT_EQ(g_ScreenWidth / 2 - 100, presses[0].x);
    EXPECT_EQ(g_ScreenHeight / 2, presses[0].y) << "the full-screen client area's middle";
    EXPECT_TRUE(LogHasLine("menu open")) << EditorLog();
    ASSERT_TRUE(LearnerInput("key Escape"));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return !MenuOpen(); }, 5000));

    DemonstrateRecord("M,RB,DI_LEAD,50,60");
    EXPECT_EQ(RunnerState::NextStep, end_);
    presses = AwaitPresses(1, "rbuttondown");
    ASSERT_EQ(1u, presses.size()) << EditorLog();
    EXPECT_EQ(kRefineEdge.left + 50, presses[0].x);
    EXPECT_EQ(kRefineEdge.top + 60, presses[0].y);

    // Guided, the Refine Edge case asks nothing.
    g_bRadio = 0;
    WriteLesson({"M,RB,DI_LEAD,50,60"});
    editor_.ClearLog();
    const std::streamoff logFrom = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_FALSE(BubbleShown());
    EXPECT_NE(std::string::npos, ClientLogSince(logFrom).find("right click is the demonstration's only"))
        << "the passed-over step says so";
    EXPECT_TRUE(Presses("rbuttondown").empty()) << EditorLog();
}

// ---- Redo requests ------------------------------------------------------------------------

TEST_F(LayerVisibility, ARedoRequestDuringTheWaitRunsTheStepAgain)
{
    ASSERT_TRUE(StartScene("eye_redo"));
    struct Case {
        const char* record;
        bool framed;  // the wait is on the frame, else on the bubble
    } cases[] = {
        {"M,YAN,图层 1,2", true},
        {"M,YAN_LI,高斯模糊,,,0", true},
        {"M,RB", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLesson({c.record});
        editor_.ClearLog();
        StartStep(0);
        ASSERT_TRUE(PumpClassLibraryUntil([&] { return c.framed ? FramePlaced() : BubbleShown(); }, 20000));
        EXPECT_TRUE(StillWaiting(500));
        g_RedoStepRequest = 1;
        ASSERT_TRUE(Finished(3000)) << "a redo ends the wait within its poll";
        EXPECT_EQ(RunnerState::RedoStep, end_);
        g_RedoStepRequest = 0;
        EXPECT_FALSE(editor_.LogHas("eye")) << EditorLog();
        EXPECT_EQ(1, Visibility("图层 1")) << "the model is left as it was";
        EXPECT_TRUE(LayerLockFree());
    }
}

// ---- Broken records -------------------------------------------------------------------

TEST_F(LayerVisibility, BrokenRecordsEndLoggedWithoutAClick)
{
    ASSERT_TRUE(StartScene("eye_broken"));
    const std::string kilobytes(4000, 'x');
    struct Case {
        std::string record;
        bool demonstration;
        RunnerState ends;
        const char* logged;
    } cases[] = {
        {"M,YAN", true, RunnerState::CommonStepTail, "of record vesk1 is not in the Layers panel"},
        {"M,YAN,天空,abc", true, RunnerState::CommonStepTail, "of record vesk1 is not in the Layers panel"},
        {"M,YAN,天空,99", true, RunnerState::CommonStepTail, "of record vesk1 is not in the Layers panel"},
        {"M,YAN,\x81\x5C,x", true, RunnerState::CommonStepTail, "of record vesk1 is not in the Layers panel"},
        {"M,YAN," + kilobytes + ",1", true, RunnerState::CommonStepTail, "record vesk1 names a layer of 4000 bytes"},
        // Only 图层 20 begins so; the layer selected last is the one it names.
        {"M,YAN,图层 2,1", false, RunnerState::CommonStepTail, "of record vesk1 never came into view"},
        {"M,YAN_LI", false, RunnerState::NextStep, "of record vesk1 is not in the Layers panel"},
        {"M,YAN_LI,\x81\x5C,,,99999999999", false, RunnerState::NextStep, "of record vesk1 is not in the Layers panel"},
        {"M,YAN_LI," + kilobytes, false, RunnerState::NextStep, "of record vesk1 is not in the Layers panel"},
        {"M,RB,DI_LEAD,abc,10", true, RunnerState::NextStep, "record vesk1 gives no point of the Refine Edge dialog"},
        {"M,RB,DI_LEAD,99999,1", true, RunnerState::NextStep, "record vesk1 gives no point of the Refine Edge dialog"},
        {"M,RB,DI_LEAD,50,60", true, RunnerState::NextStep, "the Refine Edge dialog of record vesk1 is not open"},
        // The eye's template picture is missing: nothing to frame or click.
        {"M,YAN,图层 1,2", true, RunnerState::CommonStepTail, "the eye of record vesk1 cannot be framed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 40));
        if (&c == &cases[sizeof cases / sizeof cases[0] - 1]) DeleteFileA("findpic\\图层眼睛图标.bmp");
        WriteLesson({c.record});
        g_bRadio = 0;
        if (c.demonstration) Demonstrate();
        editor_.ClearLog();
        const std::streamoff logFrom = ClientLogSize();
        StartStep(0);
        ASSERT_TRUE(Finished(60000)) << "no hang";
        EXPECT_EQ(c.ends, end_);
        const std::string log = ClientLogSince(logFrom);
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log.substr(0, 2000);
        EXPECT_FALSE(FrameShown());
        PumpClassLibraryFor(300);
        EXPECT_TRUE(Presses().empty() && Presses("rbuttondown").empty()) << EditorLog();
        EXPECT_TRUE(LayerLockFree());
    }
    WriteLayerRowTemplates();
    g_bRadio = 0;
}

// ---- Benchmarks ---------------------------------------------------------------------------

TEST_F(LayerVisibility, BenchmarkTheDemonstratedEyeAndRightClicks)
{
    ASSERT_TRUE(StartScene("eye_bench", true));
    WriteLesson({"M,YAN,图层 10,3"});
    BenchmarkOwnCost("eye click", [] {}, RunnerState::CommonStepTail);
    WriteLesson({"M,RB,DI_LEAD,50,60"});
    BenchmarkOwnCost("Refine Edge right click", [] {}, RunnerState::NextStep);
    WriteLesson({"M,RB"});
    BenchmarkOwnCost("canvas right click", [] { LearnerInput("key Escape"); }, RunnerState::CommonStepTail);
    LearnerInput("key Escape");
    // The line's icon waits for the learner's click in either mode.
    WriteLesson({"M,YAN_LI,高斯模糊,,,0"});
    BenchmarkOwnCost("line icon (the learner's click awaited)", [this] { ClickLineIconWhenFramed(2); });
    // The preamble alone: a record the handler refuses at once.
    WriteLesson({"M,RB,DI_LEAD,x,x"});
    BenchmarkOwnCost("preamble alone (a refused record)");
}
