// The zone-guided dialog click ("LB" with "DI_LEAD") over the stand-in
// editor, run through the per-step preamble and its handler on a thread of
// its own, with the real overlays, the mouse hook and the learner's mouse
// and keys:
//  - guided, the option pop-ups' zones framed and named until the learner
//    clicks inside the frame (a click elsewhere does not end the step), the
//    shape options' rows at 150 % and 200 % display scale;
//  - the demonstration's click at the recorded point, or just inside the
//    dialog when the point lies beyond its edge;
//  - the cases without zones: the properties panel's indent button, the
//    clipping mask after an adjustment layer, the teacher's screenshot beside
//    the dialog, the rectangle gradient's picture until Enter commits it, the
//    clone source panel and the clone source lesson;
//  - records it refuses, and the benchmark.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <string>
#include <vector>

#include "adjust_picture/adjust_picture_request.h"
#include "client_log.h"
#include "display_scale.h"
#include "idioms/step_idioms.h"
#include "menu_frame/menu_rect_ini.h"
#include "overlay_access.h"
#include "overlay_pictures.h"
#include "overlay_resource_ids.h"
#include "picture_click_scene.h"
#include "screen_capture.h"
#include "teacher/the_ture_pic.h"
#include "watchers.h"
#include "window_messages.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

// The option pop-up, with the signs that the pop-up kinds search for inside
// it: the constraint list's, the radius options' and (hidden, as a sign
// never on the screen) the arrow options'.
const CRect kPopup(340, 60, 640, 380);
const POINT kConstraintSign = {kPopup.left + 100, kPopup.top + 250};
const POINT kRadiusSign = {kPopup.left + 20, kPopup.top + 290};
const POINT kArrowSign = {kPopup.left + 150, kPopup.top + 290};
const POINT kOkButton = {kPopup.left + 220, kPopup.top + 290};
const POINT kSmallPanelSign = {700, 120};
const POINT kCloneSourceSign = {800, 420};
const POINT kCloneSourceButton = {900, 640};
// The clone source panel's horizontal scale box (an edit field of the editor's main window).
const CRect kScaleBox(CPoint(kCloneSourceSign.x + 150, kCloneSourceSign.y + 84), CSize(80, 22));
const POINT kNeutral = {700, 900};     // on the editor's main window, clear of everything
const CRect kClickHides(20, 960, 80, 1000);  // a press here hides the small panel's sign (picture 4)
// The properties panel and a small floating window beside it.
const CRect kPanel(800, 100, 1100, 500);
const CRect kSmallFloat(100, 600, 300, 700);

std::string Number(long n) { return std::to_string(n); }
std::string Window(const char* cls, const char* title, const CRect& r)
{
    return std::string(cls) + "," + title + "," + Number(r.left) + "," + Number(r.top) + "," + Number(r.Width()) +
           "," + Number(r.Height()) + ",535353";
}

struct Scale {
    DWORD dpi;
    int shift;
};

}  // namespace

class DialogZoneClick : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        WriteTemplateBmp("findpic\\不受约束.bmp", 20, 12, 701);
        WriteTemplateBmp("findpic\\半径.bmp", 20, 12, 702);
        WriteTemplateBmp("findpic\\箭头.bmp", 20, 12, 703);
        WriteTemplateBmp("findpic\\确定按钮5.bmp", 40, 18, 704);
        WriteTemplateBmp("findpic\\小面板标志2.bmp", 16, 12, 705);
        WriteTemplateBmp("findpic\\仿制源.bmp", 30, 14, 706);
        WriteTemplateBmp("findpic\\仿制源按钮.bmp", 18, 16, 707);
        WriteTemplateBmp("findpic\\被选中图层状态.bmp", 14, 14, 708);
        WriteTemplateBmp("findpic\\剪贴蒙版.bmp", 10, 14, 709);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        g_NewbieMode = 0;
        g_RedoStepRequest = 0;
        g_TipAwaitsNext = 0;
        g_KeepTipOnClick = 0;
        g_CourseName = "图形";
        g_DisplayScalePercent = 100.0;
        // As the main window keeps its shared teacher picture: at the screen's top-left corner.
        picture_.m_strTitle.Set("原图");
        picture_.m_bPinTopLeft = 1;
        ASSERT_TRUE(picture_.Create(IDD_THE_TURE_PIC));
        picture_.m_bPinTopLeft = 1;
        picture_.ShowWindow(SW_HIDE);
        g_TheTurePicWnd = &picture_;
    }
    void TearDown() override
    {
        PictureClickScene::TearDown();  // asks the watcher to stop, too
        if (watcher_) {
            WaitForSingleObject(watcher_, 5000);
            CloseHandle(watcher_);
        }
        g_TheTurePicWnd = nullptr;
        if (picture_.m_hWnd) picture_.DestroyWindow();
        g_NewbieMode = 0;
        g_KeepTipOnClick = 0;
        g_TeacherShotShown = 0;
        g_DisplayScalePercent = 100.0;
    }

    // The editor with the pop-up in front of its main window and the signs;
    // the OK button (picture 3) shows after the key '1', the small panel's
    // sign (4) goes at a press in kClickHides, a press on the OK button
    // closes the pop-up.
    bool StartPopup(const char* name)
    {
        std::string scenario = MainSection() + "logtimes=1\n";
        scenario += Pictures({Picture(0, "不受约束", kConstraintSign), Picture(1, "半径", kRadiusSign),
                              Picture(2, "箭头", kArrowSign, ",hidden"), Picture(3, "确定按钮5", kOkButton, ",hidden"),
                              Picture(4, "小面板标志2", kSmallPanelSign), Picture(5, "仿制源", kCloneSourceSign),
                              Picture(6, "仿制源按钮", kCloneSourceButton)});
        scenario += "[windows]\ncount=2\n0=" + Window("PSFloatC", "形状选项", kPopup) + "\n1=Edit,100%," +
                    Number(kScaleBox.left) + "," + Number(kScaleBox.top) + "," + Number(kScaleBox.Width()) + "," +
                    Number(kScaleBox.Height()) + "\n";
        scenario += Reactions({"key 49: show 3", "click " + Number(kClickHides.left) + " " + Number(kClickHides.top) +
                                                     " " + Number(kClickHides.right) + " " + Number(kClickHides.bottom) + ": hide 4",
                               "click " + Around(kOkButton) + ": hidewin 0"});
        return StartEditor(name, scenario);
    }
    // The properties panel beside a small floating window, the Layers
    // panel's selected row mark and (after the key '1') its clip sign.
    bool StartPanel(const char* name)
    {
        std::string scenario = MainSection() + "logtimes=1\n";
        scenario += Pictures({Picture(0, "被选中图层状态", RowMark()), Picture(1, "剪贴蒙版", ClipSign(), ",hidden")});
        scenario += "[windows]\ncount=2\n0=" + Window("PSFloatC", "属性", kSmallFloat) + "\n1=" +
                    Window("OWL.FrameDrawer", "", kPanel) + "\n";
        scenario += Reactions({"key 49: show 1"});
        return StartEditor(name, scenario);
    }
    POINT RowMark() const { return {G_tuceng_begin_x + 10, 560}; }
    POINT ClipSign() const { return {G_tuceng_begin_x + 40, 562}; }

    std::string TeacherPicture(const std::string& name)
    {
        const std::string path = std::string(runner_.screenshot_dir.GetString()) + name;
        EXPECT_TRUE(WriteFlatPicture(path, 240, 160, 0x3060C0)) << path;
        return path;
    }
    // The frame stays up, the step waits: a click elsewhere is not the one.
    void WrongClickLeavesTheStepWaiting(POINT elsewhere)
    {
        ASSERT_TRUE(ClickAt(elsewhere.x, elsewhere.y));
        EXPECT_TRUE(StillWaiting(1500)) << "a click outside the frame ends nothing";
        EXPECT_TRUE(FrameShown());
    }
    void ClickTheFrame()
    {
        ASSERT_TRUE(ClickFrame(Frame()));
        ASSERT_TRUE(PumpClassLibraryUntil([&] { return !FrameShown(); }, 5000)) << "the click hid the frame";
    }
    // The learner's press, as the editor logged it last.
    bool LastPress(POINT& at, std::string& cls) const
    {
        bool found = false;
        for (const std::string& line : editor_.LogLines()) {
            char name[64] = "";
            POINT p;
            if (sscanf(line.c_str(), "lbuttondown %ld %ld %63s", &p.x, &p.y, name) == 3) {
                at = p;
                cls = name;
                found = true;
            }
        }
        return found;
    }
    // The teacher's pictures of the adjustment come first: the learner has
    // set the panel after them and closes them.
    void LearnerClosesTheAdjustmentPicture()
    {
        ASSERT_TRUE(PumpClassLibraryUntil([] { return AdjustPictureUp(); }, 20000)) << "the teacher's picture shows";
        PumpClassLibraryFor(300);
        PostMessageA(FindWindowA("#32770", "调整图层"), WM_TEACHER_PICTURE_CLOSE, 0, 0);
    }
    std::string RunLogged(const std::vector<std::string>& steps, DWORD timeoutMs = 20000)
    {
        WriteLesson(steps);
        const std::streamoff from = ClientLogSize();
        StartStep(0);
        EXPECT_TRUE(Finished(timeoutMs)) << "the step did not end";
        return ClientLogSince(from);
    }
    // The learner closes the step bubble with a press on the editor.
    void CloseBubbleByPress()
    {
        ASSERT_TRUE(ClickAt(kNeutral.x, kNeutral.y));
        ASSERT_TRUE(PumpClassLibraryUntil([] { return !BubbleShown(); }, 5000)) << "the press hid the bubble";
    }
    bool TeacherPictureShown() { return IsWindowVisible(picture_.m_hWnd) != FALSE; }

    CTheTurePic picture_;
    HANDLE watcher_ = nullptr;
};

// ---- Guided: the pop-ups' zones -----------------------------------------------------------------

TEST_F(DialogZoneClick, TheZoneThatHoldsTheRecordedPointIsFramedAndNamedUntilTheLearnerClicksIt)
{
    ASSERT_TRUE(StartPopup("zone_kinds"));
    struct Case {
        const char* record;
        CRect frame;       // on the screen
        const char* bubble;
        int bubbleX, bubbleY;
    } cases[] = {
        // Stroke options under the fixed point: the grid names the cap.
        {"M,LB,DI_LEAD,100,200,0,1", CRect(CPoint(kPopup.left + 81, kPopup.top + 192), CSize(70, 20)), "点击端点",
         kPopup.right, kPopup.top + 200},
        // The constraint list around its sign.
        {"M,LB,DI_LEAD,40,10,0,2", CRect(CPoint(kPopup.left, kPopup.top + 3), CSize(80, 20)), "点击红框提示位置",
         kPopup.right, kPopup.top + 10},
        // The radius options: the window right of the sign.
        {"M,LB,DI_LEAD,40,60,0,4", CRect(CPoint(kPopup.left + 6, kPopup.top + 55), CSize(80, 15)), "点击红框提示位置",
         kPopup.right, kPopup.top + 60},
        // The arrow options' sign is not on the screen: the zones are measured
        // from the window in front, the editor's main window.
        {"M,LB,DI_LEAD,80,40,0,5", CRect(CPoint(6, 53), CSize(80, 15)), "点击红框提示位置",
         GetSystemMetrics(SM_CXSCREEN), 40},
    };
    bool shot = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLesson({c.record});
        editor_.ClearLog();
        // The editor's main window in front, as the learner's click on the pop-up may have left it.
        SetForegroundWindow(editor_.MainWindow());
        PumpClassLibraryUntil([&] { return GetForegroundWindow() == editor_.MainWindow(); }, 3000);
        StartStep(0);
        ASSERT_TRUE(WaitFramedAt(c.frame.left, c.frame.top, c.frame.Width(), c.frame.Height()));
        ASSERT_TRUE(WaitTip(c.bubble, ""));
        const TipRecord tip = ReadTipRectIni();
        EXPECT_EQ(c.bubbleX, tip.x) << "beside the measured window's right edge";
        EXPECT_EQ(c.bubbleY, tip.y) << "at the recorded height";
        if (!shot) {
            PumpClassLibraryFor(300);
            SaveScreenshot("dialog_zone_stroke_options", WholeScreen());
            shot = true;
        }
        WrongClickLeavesTheStepWaiting({kPopup.left + 250, kPopup.top + 150});
        ClickTheFrame();
        ASSERT_TRUE(Finished(10000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        POINT at;
        std::string cls;
        ASSERT_TRUE(LastPress(at, cls)) << EditorLog();
        EXPECT_TRUE(c.frame.PtInRect(at)) << "the learner's press reached the editor in the frame";
    }
}

TEST_F(DialogZoneClick, ANoviceLessonsDuringTipReplacesTheZonesBubbleAndItsAfterTipWaits)
{
    ASSERT_TRUE(StartPopup("zone_novice"));
    g_NewbieMode = 1;
    WriteLesson({"M,LB,DI_LEAD,40,10,0,2"},
                "vesk0_0=新手\r\n_vesk1中=引导1*位置3*****约束*点这一行\r\n_vesk1后=*位置3*完成1****完成*做得好\r\n");
    StartStep(0);
    ASSERT_TRUE(WaitFramedAt(kPopup.left, kPopup.top + 3, 80, 20));
    ASSERT_TRUE(WaitTip("点这一行", "约束"));
    EXPECT_EQ(kPopup.right, ReadTipRectIni().x);
    ClickTheFrame();
    // The after tip at the Layers-panel anchor; the step waits until the learner closes it.
    ASSERT_TRUE(WaitTip("做得好", "完成"));
    EXPECT_EQ(G_tuceng_begin_x.load(), ReadTipRectIni().x);
    EXPECT_TRUE(StillWaiting(800));
    ShowWindow(FindStepBubble(), SW_HIDE);  // the learner closes the bubble
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::NextStep, end_);
}

TEST_F(DialogZoneClick, AnOffsetInNoZoneFramesNothingAndTheStepEndsAtOnce)
{
    ASSERT_TRUE(StartPopup("zone_none"));
    WritePrivateProfileStringA("RECT", "x", "-1", ".//menu_rect.ini");
    const std::string log = RunLogged({"M,LB,DI_LEAD,40,52,0,4"});  // between two radius rows
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(-1, ReadMenuRectIni().x);
    EXPECT_FALSE(FrameShown());
    EXPECT_NE(std::string::npos, log.find("record vesk1")) << log;
}

// The shape options' rows as the editor lays them out at a larger display
// scale. Windows keeps the scale in LogPixels (which Wine applies to a new
// process) and AppliedDPI (which the guide reads); both are set here.
class ScaledDisplay {
public:
    explicit ScaledDisplay(DWORD dpi)
    {
        saved_ = Read("Control Panel\\Desktop", "LogPixels", hadLog_);
        savedApplied_ = Read("Control Panel\\Desktop\\WindowMetrics", "AppliedDPI", hadApplied_);
        Write("Control Panel\\Desktop", "LogPixels", dpi);
        Write("Control Panel\\Desktop\\WindowMetrics", "AppliedDPI", dpi);
    }
    ~ScaledDisplay()
    {
        Restore("Control Panel\\Desktop", "LogPixels", hadLog_, saved_);
        Restore("Control Panel\\Desktop\\WindowMetrics", "AppliedDPI", hadApplied_, savedApplied_);
    }

private:
    static DWORD Read(const char* key, const char* name, bool& had)
    {
        DWORD value = 0, size = sizeof value;
        had = RegGetValueA(HKEY_CURRENT_USER, key, name, RRF_RT_REG_DWORD, nullptr, &value, &size) == ERROR_SUCCESS;
        return value;
    }
    static void Write(const char* key, const char* name, DWORD value)
    {
        HKEY k;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k, nullptr)) return;
        RegSetValueExA(k, name, 0, REG_DWORD, (const BYTE*)&value, sizeof value);
        RegCloseKey(k);
    }
    static void Restore(const char* key, const char* name, bool had, DWORD value)
    {
        if (had) {
            Write(key, name, value);
            return;
        }
        HKEY k;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_SET_VALUE, &k)) return;
        RegDeleteValueA(k, name);
        RegCloseKey(k);
    }
    DWORD saved_ = 0, savedApplied_ = 0;
    bool hadLog_ = false, hadApplied_ = false;
};

TEST_F(DialogZoneClick, TheShapeOptionsRowsAreFramedLowerAtLargerDisplayScales)
{
    const Scale scales[] = {{144, 8}, {192, 16}};
    for (const Scale& s : scales) {
        SCOPED_TRACE("dpi " + std::to_string(s.dpi));
        ScaledDisplay display(s.dpi);
        editor_.Stop();
        ASSERT_TRUE(StartPopup(("zone_scaled_" + std::to_string(s.dpi)).c_str()));
        for (const std::string& line : editor_.LogLines())
            if (line.compare(0, 4, "dpi ") == 0) printf("[ note     ] a fresh editor at LogPixels %lu sees %s\n", s.dpi, line.c_str());
        GetAppliedDpi();
        WriteLesson({"M,LB,DI_LEAD,40,90,78,3"});
        StartStep(0);
        const CRect frame(CPoint(kPopup.left + 18, kPopup.top + 77 + s.shift), CSize(80, 15));
        ASSERT_TRUE(WaitFramedAt(frame.left, frame.top, frame.Width(), frame.Height()));
        ASSERT_TRUE(WaitTip("点击红框提示位置", ""));
        PumpClassLibraryFor(300);
        SaveScreenshot("dialog_zone_shape_options_" + std::to_string(s.dpi), WholeScreen());
        ClickTheFrame();
        ASSERT_TRUE(Finished(10000));
        EXPECT_EQ(RunnerState::NextStep, end_);
    }
}

// ---- The demonstration -----------------------------------------------------------------------

TEST_F(DialogZoneClick, TheDemonstrationClicksTheRecordedPointOrJustInsideTheDialog)
{
    ASSERT_TRUE(StartPopup("zone_demo"));
    struct Case {
        const char* record;
        POINT pressed;
    } cases[] = {
        {"M,LB,DI_LEAD,100,150,0,0", {kPopup.left + 100, kPopup.top + 150}},
        {"M,LB,DI_LEAD,400,150,0,0", {kPopup.right - 3, kPopup.top + 150}},  // right of the dialog
        {"M,LB,DI_LEAD,100,400,0,0", {kPopup.left + 100, kPopup.bottom - 3}},  // below it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        DemonstrateRecord(c.record);
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        const std::vector<POINT> downs = AwaitPresses(1), ups = AwaitPresses(1, "lbuttonup");
        ASSERT_EQ(1u, downs.size()) << EditorLog();
        ASSERT_EQ(1u, ups.size()) << EditorLog();
        EXPECT_LE(abs(downs[0].x - c.pressed.x) + abs(downs[0].y - c.pressed.y), 2) << EditorLog();
        EXPECT_TRUE(editor_.LogHas("PSFloatC")) << "pressed in the dialog";
        EXPECT_EQ(kPopup.left + atoi(StepField(1, 3)), GetPrivateProfileIntA("RECT", "x", -1, ".//round_stack.ini"))
            << "the round highlight at the recorded point";
    }
    BenchmarkOwnCost("zone-guided dialog click", [] {}, RunnerState::CommonStepTail);
}

// ---- The cases without zones -----------------------------------------------------------------

TEST_F(DialogZoneClick, ThePropertiesPanelsIndentButtonIsFramedBetweenTwoStepsOutsideDialogs)
{
    ASSERT_TRUE(StartPanel("zone_indent"));
    WriteLesson({"M,LB,4,100,200", "M,LB,DI_LEAD,250,10,0,0", "M,LB,4,100,200"});
    StartStep(1);
    ASSERT_TRUE(WaitFramedAt(kPanel.right - 46, kPanel.top + 5, 35, 20));
    ASSERT_TRUE(WaitTip("点击缩进按钮", ""));
    EXPECT_EQ(kPanel.right - 100, ReadTipRectIni().x);
    PumpClassLibraryFor(300);
    SaveScreenshot("dialog_zone_indent_button", WholeScreen());
    WrongClickLeavesTheStepWaiting({kPanel.left + 100, kPanel.top + 200});
    ClickTheFrame();
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(1, runner_.step_index) << "the lesson goes on with the next step";
}

TEST_F(DialogZoneClick, TheAdjustmentLayerIsClippedByAnAltClickUnlessItsRowShowsTheClipSign)
{
    ASSERT_TRUE(StartPanel("zone_clip"));
    MakeShortcutHint();
    const std::vector<std::string> lesson = {"M,LB,DI_LEAD,10,10,0,0", "M,LB,DI,130,400", "M,LB,4,100,200"};
    WriteLesson(lesson);
    StartStep(0);
    LearnerClosesTheAdjustmentPicture();
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown(); }, 10000)) << "the Alt key cap shows next";
    ASSERT_TRUE(LearnerInput("keydown Alt_L"));
    const int interval = g_LayerRowMetrics[0];
    const CRect frame(CPoint(G_tuceng_begin_x + 12, RowMark().y + interval / 2 + (interval <= 30 ? 12 : 22)),
                      CSize(194, interval - 2));
    const bool framed = WaitFramedAt(frame.left, frame.top, frame.Width(), frame.Height());
    if (framed) {
        EXPECT_TRUE(WaitTip("点击红框提示位置，创建剪贴蒙版", "参考老师对话框"));
        PumpClassLibraryFor(300);
        SaveScreenshot("dialog_zone_clipping_mask", WholeScreen());
        ClickTheFrame();
    }
    LearnerInput("keyup Alt_L");
    ASSERT_TRUE(framed) << FrameText();
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    // The step asks the UI thread to hide it, without waiting: it goes once that is served.
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return !HintShown(); }, 5000)) << "the key cap goes with the step";

    // The row shows the clip sign already: no key cap, no frame.
    ASSERT_TRUE(editor_.Trigger('1'));
    WritePrivateProfileStringA("RECT", "x", "-1", ".//menu_rect.ini");
    StartStep(0);
    LearnerClosesTheAdjustmentPicture();
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ(-1, ReadMenuRectIni().x);
    EXPECT_FALSE(HintShown());
}

TEST_F(DialogZoneClick, TheTeachersScreenshotStaysBesideTheDialogUntilItClosesAndTheDialogStepsAreSkipped)
{
    ASSERT_TRUE(StartPopup("zone_screenshot"));
    ASSERT_TRUE(editor_.Trigger('1'));  // the OK button shows
    // The editor's dialog watcher closes the comparison window with the dialog, as in a lesson.
    watcher_ = CreateThread(nullptr, 0, PhotoshopDialogWatcher, nullptr, 0, nullptr);
    TeacherPicture("3.形状_compare.jpg");
    WriteLesson({"M,LB,DI_LEAD,10,20,0,9", "M,LB,DI,5,5,,,3.形状", "M,LB,4,100,200"});
    // The learner works in the dialog: it is in front.
    HWND popup = FindWindowA("PSFloatC", "形状选项");
    SetForegroundWindow(popup);
    PumpClassLibraryUntil([&] { return GetForegroundWindow() == popup; }, 3000);
    StartStep(0);
    ASSERT_TRUE(WaitTip("参照左侧老师截屏，设置红框标注参数，然后点确定按钮", "参考老师对话框"));
    ASSERT_TRUE(PumpClassLibraryUntil([] { return FindComparisonWindow() && IsWindowVisible(FindComparisonWindow()); }, 10000))
        << "the comparison window opens";
    PumpClassLibraryFor(800);
    SaveScreenshot("dialog_zone_teacher_screenshot", WholeScreen());
    EXPECT_TRUE(StillWaiting(1000)) << "the learner sets the dialog first";
    ASSERT_TRUE(ClickAt(kOkButton.x + 10, kOkButton.y + 8));  // the OK button closes the dialog
    ASSERT_TRUE(Finished(15000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(1, runner_.step_index) << "the dialog's steps are skipped: step 3 comes next";
    EXPECT_TRUE(PumpClassLibraryUntil([] { return !FindComparisonWindow(); }, 5000)) << "the comparison window went";
    EXPECT_EQ(0, g_KeepTipOnClick.load());
}

TEST_F(DialogZoneClick, TheRectangleGradientsPictureStaysUntilEnterHasClosedTheSmallPanel)
{
    ASSERT_TRUE(StartPopup("zone_gradient"));
    TeacherPicture("7.矩形工具渐变_compare.jpg");  // the label's number + 1
    WriteLesson({"M,LB,DI_LEAD,10,20,3,0", "M,LB,DI,5,5,,,6.矩形", "M,LB,4,100,200"});
    StartStep(0);
    ASSERT_TRUE(WaitTip("参照左侧老师截屏，设置对话框参数", "参考老师对话框"));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return TeacherPictureShown(); }, 5000)) << "the teacher's picture shows";
    EXPECT_EQ(kPopup.right, ReadTipRectIni().x);
    EXPECT_EQ(kPopup.top + 200, ReadTipRectIni().y);
    PumpClassLibraryFor(500);
    SaveScreenshot("dialog_zone_rectangle_gradient", WholeScreen());
    CloseBubbleByPress();
    ASSERT_TRUE(WaitTip("设置完成后，按Enter键(回车键)，提交编辑", "按Enter键(回车键)"));
    // The learner's Enter, held as a hand holds it.
    ASSERT_TRUE(LearnerKeysTo(editor_.MainWindow(), "keydown Return sleep 0.15 keyup Return"));
    EXPECT_TRUE(editor_.WaitForLog("keydown 13"));
    EXPECT_TRUE(StillWaiting(1500)) << "Enter with the small panel still open commits nothing";
    ASSERT_TRUE(ClickAt(kClickHides.left + 10, kClickHides.top + 10));  // the panel closes
    ASSERT_TRUE(editor_.WaitForLog("effect hide 4"));
    // Tapped this time: down and up between two looks of the step.
    ASSERT_TRUE(LearnerKeysTo(editor_.MainWindow(), "key Return"));
    ASSERT_TRUE(Finished(15000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ(1, runner_.step_index) << "step 3, the first after the dialog, comes next";
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return !TeacherPictureShown(); }, 5000)) << "the picture went";
    EXPECT_FALSE(BubbleShown());
    EXPECT_EQ(0, g_TeacherShotShown.load());
}

TEST_F(DialogZoneClick, TheCloneSourcePanelsPictureStaysUntilTheLearnerClicksTheFramedButton)
{
    ASSERT_TRUE(StartPopup("zone_clone_source"));
    TeacherPicture("2.仿制源_compare.jpg");
    WriteLesson({"M,LB,DI_LEAD,10,20,16,0", "M,LB,4,100,200"});
    StartStep(0);
    ASSERT_TRUE(WaitTip("参照左侧老师截屏，设置对话框参数", "参考老师对话框"));
    EXPECT_EQ(kCloneSourceSign.x - 670, ReadTipRectIni().x);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return TeacherPictureShown(); }, 5000));
    PumpClassLibraryFor(500);
    SaveScreenshot("dialog_zone_clone_source", WholeScreen());
    CloseBubbleByPress();
    ASSERT_TRUE(WaitFramedAt(kCloneSourceButton.x + 8, kCloneSourceButton.y + 5, 30, 12));
    ASSERT_TRUE(WaitTip("设置完成后，点击红框提示按钮", "按Enter键(回车键)"));
    WrongClickLeavesTheStepWaiting({kNeutral.x, kNeutral.y});
    ClickTheFrame();
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, runner_.step_index) << "step 2 comes next";
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return !TeacherPictureShown(); }, 5000));
}

TEST_F(DialogZoneClick, TheCloneSourceLessonFramesThePanelsButtonsByTheRecordedX)
{
    ASSERT_TRUE(StartPopup("zone_clone_lesson"));
    g_CourseName = "仿制图章工具的大哥";
    struct Case {
        const char* record;
        CRect frame;
        const char* bubble;
    } cases[] = {
        {"M,LB,DI_LEAD,125,20,16,0", CRect(CPoint(kCloneSourceSign.x + 114, kCloneSourceSign.y + 86), CSize(29, 26)),
         "点击水平翻转按钮"},
        {"M,LB,DI_LEAD,227,20,51,0", CRect(CPoint(kCloneSourceSign.x + 272, kCloneSourceSign.y + 12), CSize(32, 32)),
         "点击红框提示按钮"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLesson({c.record});
        StartStep(0);
        ASSERT_TRUE(WaitFramedAt(c.frame.left, c.frame.top, c.frame.Width(), c.frame.Height()));
        ASSERT_TRUE(WaitTip(c.bubble, "Vesk提示"));
        EXPECT_EQ(kCloneSourceSign.y + 60, ReadTipRectIni().y);
        ClickTheFrame();
        ASSERT_TRUE(Finished(10000));
        EXPECT_EQ(RunnerState::NextStep, end_);
    }
    // The scale box: the step waits until the learner has typed 80 % into it.
    WriteLesson({"M,LB,DI_LEAD,174,20,16,0"});
    StartStep(0);
    ASSERT_TRUE(WaitFramedAt(kCloneSourceSign.x + 141, kCloneSourceSign.y + 86, 100, 24));
    ASSERT_TRUE(WaitTip("点击红框提示位置，设置水平缩放为80%", "Vesk提示"));
    ClickTheFrame();
    EXPECT_TRUE(StillWaiting(2500)) << "the box still says 100%";
    ASSERT_TRUE(LearnerKeysTo(editor_.MainWindow(), "key End BackSpace BackSpace BackSpace BackSpace type 80%"));
    EXPECT_TRUE(editor_.WaitForLog("field 1 80%")) << EditorLog();
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, g_KeepTipOnClick.load());

    // Another tool: passed over, nothing framed.
    WritePrivateProfileStringA("RECT", "x", "-1", ".//menu_rect.ini");
    RunLogged({"M,LB,DI_LEAD,125,20,17,0"});
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(-1, ReadMenuRectIni().x);
}

// ---- Records it refuses ------------------------------------------------------------------------

TEST_F(DialogZoneClick, BadRecordsEndTheStepWithALogLineNamingTheRecord)
{
    ASSERT_TRUE(StartPopup("zone_bad"));
    const std::string longLabel(5000, 'A');
    struct Case {
        std::string record;
        RunnerState end;
        const char* says;
    } cases[] = {
        {"M,LB,DI_LEAD", RunnerState::CommonStepTail, "field 3"},                  // fields missing
        {"M,LB,DI_LEAD,abc,10,0,1", RunnerState::CommonStepTail, "field 3 \"abc\""},  // a word for a number
        {"M,LB,DI_LEAD,10,20,x,0", RunnerState::CommonStepTail, "field 5 \"x\""},
        {"M,LB,DI_LEAD,10,20,0,99", RunnerState::CommonStepTail, "no guided case"},  // a kind past the table's end
        {"M,LB,DI_LEAD,10,20,3,0,誠", RunnerState::NextStep, "矩形工具渐变"},        // a label ending in the byte 0x5C
        {"M,LB,DI_LEAD,10,20,0,0," + longLabel, RunnerState::CommonStepTail, "no guided case"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 40));
        const std::string log = RunLogged({c.record});
        EXPECT_EQ(c.end, end_);
        EXPECT_NE(std::string::npos, log.find("record vesk1")) << log;
        EXPECT_NE(std::string::npos, log.find(c.says)) << log;
        EXPECT_FALSE(FrameShown());
        EXPECT_TRUE(LayerLockFree());
    }
    // No dialog open at all: passed over.
    editor_.Stop();
    ASSERT_TRUE(StartPanel("zone_no_dialog"));
    ShowWindow(FindWindowA("PSFloatC", nullptr), SW_HIDE);
    const std::string log = RunLogged({"M,LB,DI_LEAD,10,20,0,1"});
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_NE(std::string::npos, log.find("no dialog is open")) << log;
}
