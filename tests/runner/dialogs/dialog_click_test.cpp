// Dialog steps set after the teacher's screenshot, over the stand-in editor's
// dialogs, with the real comparison window, the mouse hook and the learner's
// mouse:
//  - the generic dialog click ("LB" with "DI"): the recorded point clicked in
//    a demonstration; guided, the comparison window beside the dialog until
//    the learner's OK closes it, then the dialog's steps passed over;
//  - the Place dialog ("置入"), which waits for the learner's Place button;
//  - the adjustment layers' properties panel, the page list framed and the
//    teacher's picture up until it is closed;
//  - "S|TS" (a menu item, then the dialog) and "LB|TS" (the New dialog's
//    size box);
//  - broken records, which end their step logged;
//  - the benchmark of the handlers' own cost beyond their pauses.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "adjust_picture/adjust_picture_request.h"
#include "client_log.h"
#include "teacher_screenshot/dialog_drag_steps.h"  // g_NewDocUnitChosen
#include "dialogs/generic_dialog_click.h"
#include "globals.h"
#include "idioms/new_document_unit.h"
#include "idioms/step_idioms.h"
#include "overlay_access.h"
#include "picture_click_scene.h"
#include "press_takeover.h"
#include "screen_capture.h"
#include "overlay_requests.h"
#include "watchers.h"
#include "window_messages.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

// The stand-in's filter dialog and its OK button's template painted over it.
const RECT kDialog = {300, 200, 700, 500};
const POINT kOk = {600, 250};

std::string DialogScenario(const std::string& extra = "")
{
    return "[main]\ncolour=282828\n"
           "[windows]\ncount=1\n0=PSFloatC,高斯模糊,300,200,400,300,535353\n" +
           Pictures({Picture(0, "确定按钮3", kOk)}) + Reactions({"click 600 250 660 280: hidewin 0"}) + extra;
}

// A menu item 高斯模糊 on the editor's face and the hidden dialog it opens,
// with the dialog's OK button where the reactions expect it.
const char kOkHides[] = "click 600 250 660 280: hidewin 0";
std::string MenuDialogScenario(const std::vector<std::string>& reactions, bool okButton = true)
{
    return "[main]\ncolour=282828\n[windows]\ncount=1\n0=PSFloatC,高斯模糊,300,200,400,300,535353,hidden\n"
           "[texts]\ncount=1\n0=100,100,c5c5c5,16,WenQuanYi Micro Hei,高斯模糊\n" +
           (okButton ? Pictures({Picture(0, "确定按钮5", kOk)}) : std::string()) + Reactions(reactions);
}

bool WriteTeacherShot(const std::string& path)
{
    CreateDirectoryA("截图", nullptr);
    CreateDirectoryA("截图\\vesk", nullptr);
    return WriteTemplateBmp(path, 200, 150, 91);  // the picture loader reads it by its content
}

bool Shown(HWND wnd) { return wnd && IsWindowVisible(wnd); }
HWND Comparison() { return FindWindowA("#32770", "ShadowWnd"); }

}  // namespace

class DialogClickSteps : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        CreateDirectoryA("findpic", nullptr);
        WriteTemplateBmp("findpic\\确定按钮3.bmp", 40, 20, 81);
        WriteTemplateBmp("findpic\\确定按钮5.bmp", 40, 20, 82);
        WriteTemplateBmp("findpic\\属性对话框弹出按钮.bmp", 24, 24, 83);
        WriteTemplateBmp("findpic\\属性对话框弹出按钮2.bmp", 24, 24, 84);  // never on the screen
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        g_ScreenWidth = GetSystemMetrics(SM_CXFULLSCREEN);
        g_ScreenHeight = GetSystemMetrics(SM_CYFULLSCREEN);
        g_NewbieMode = 0;
        g_ComparisonOpen = 0;
        g_NewDocUnitChosen = 0;
        g_ps_huabu_width = 800;  // the stand-in shows no status bar to read the canvas size from
        g_ps_huabu_height = 600;
        g_AdjustPicShown = 0;
        ASSERT_TRUE(UseDictionary("高斯模糊确定像素厘米英寸宽度色阶曲线红绿蓝RGB"));
        // The editor's dialog watcher follows the dialog the comparison stands
        // beside, as in a lesson.
        watcher_ = CreateThread(nullptr, 0, PhotoshopDialogWatcher, nullptr, 0, nullptr);
    }
    void TearDown() override
    {
        if (HWND shadow = Comparison()) PostMessageA(shadow, WM_CLOSE, 0, 0);
        PictureClickScene::TearDown();  // asks the guide's threads to stop
        if (watcher_) {
            WaitForSingleObject(watcher_, 5000);
            CloseHandle(watcher_);
        }
        g_NewbieMode = 1;
    }
    HANDLE watcher_ = nullptr;

    // The step's client log once it has ended.
    std::string RunToEnd(int index, DWORD timeoutMs = 60000)
    {
        const std::streamoff from = ClientLogSize();
        StartStep(index);
        EXPECT_TRUE(Finished(timeoutMs)) << "the step did not end";
        return ClientLogSince(from);
    }
    bool WaitComparison() { return PumpClassLibraryUntil([] { return Shown(Comparison()); }, 10000); }
};

// ---- The generic dialog click ---------------------------------------------------

TEST_F(DialogClickSteps, DemonstrationClicksTheRecordedPointInTheDialog)
{
    WriteLesson({"M,LB,DI,120,80,,,1.高斯模糊"});
    ASSERT_TRUE(StartEditor("dlg_demo", DialogScenario()));
    Demonstrate();
    editor_.ClearLog();
    RunToEnd(0);
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    const std::vector<POINT> presses = AwaitPresses(1);
    ASSERT_EQ(1u, presses.size()) << EditorLog();
    EXPECT_EQ(kDialog.left + 120, presses[0].x);
    EXPECT_EQ(kDialog.top + 80, presses[0].y);
    EXPECT_TRUE(editor_.LogHas("lbuttondown 420 280 PSFloatC")) << EditorLog();
}

// Records the demonstration must not click on: each ends its step logged,
// with nothing clicked; the unit list of the New dialog, once its unit was
// chosen, passes this step and the next.
TEST_F(DialogClickSteps, DemonstrationRefusesRecordsItCannotClick)
{
    struct Case {
        const char* record;
        bool unitChosen;
        int indexAfter;
        const char* logged;
    } cases[] = {
        {"M,LB,DI,宽,80,,,1.高斯模糊", false, 0, "is no number"},
        {"M,LB,DI,120,,,,1.高斯模糊", false, 0, "is no number"},
        {"M,LB,DI,\x81\x5C,80,,,1.高斯模糊", false, 0, "is no number"},
        {"M,LB,DI,300,130,,,1.新建", true, 1, "passed over"},
    };
    ASSERT_TRUE(StartEditor("dlg_refuse", DialogScenario()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLesson({c.record, "M,LB,DI,10,10,,,"});
        g_NewDocUnitChosen = c.unitChosen ? 1 : 0;
        Demonstrate();
        editor_.ClearLog();
        const std::string log = RunToEnd(0);
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        EXPECT_EQ(c.indexAfter, runner_.step_index);
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
        EXPECT_NE(std::string::npos, log.find("vesk1")) << log;
        PumpClassLibraryFor(500);
        EXPECT_TRUE(Presses().empty()) << EditorLog();
        EXPECT_TRUE(LayerLockFree());
    }
}

TEST_F(DialogClickSteps, NoDialogPassesTheStep)
{
    WriteLesson({"M,LB,DI,120,80,,,1.高斯模糊"});
    ASSERT_TRUE(StartEditor("dlg_none", "[main]\ncolour=282828\n"));
    Demonstrate();
    const std::string log = RunToEnd(0);
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_NE(std::string::npos, log.find("no dialog is open")) << log;
}

// Undoing a demonstrated dialog step presses the dialog's reset button, the
// cancel button under Alt. The learner's hand arriving while the pointer
// travels there: the button is not pressed, nothing more is sent.
TEST_F(DialogClickSteps, AnUndoTakenOverOnItsWayToTheResetButtonPressesNothing)
{
    ASSERT_TRUE(StartEditor("undo_reset_taken_over",
                            "[main]\ncolour=282828\n[windows]\ncount=1\n0=PSFloatC,高斯模糊,300,200,400,300,535353,hidden\n"
                            "[texts]\ncount=2\n0=600,440,c5c5c5,16,WenQuanYi Micro Hei,取消\n"
                            "1=320,440,c5c5c5,16,WenQuanYi Micro Hei,复位\n"));
    ASSERT_TRUE(UseDictionary("取消复位"));
    Demonstrate();  // the pointer mid-screen: the way to the button is travelled in steps
    editor_.ClearLog();
    PressTakeover takeover(1, PressTakeover::At::Move);
    ASSERT_TRUE(takeover.Installed());
    std::atomic<bool> undone{false};
    CString window;
    std::thread undo([&] {
        window = UndoDemonstration(1);
        undone = true;
    });
    const bool ended = PumpClassLibraryUntil([&] { return undone.load(); }, 30000);
    undo.join();
    ASSERT_TRUE(ended);
    EXPECT_STREQ("PSFloatC", window);
    ExpectNothingPressedAfterTheHandOver(takeover, [&] { return EditorLog(); });
    EXPECT_FALSE(editor_.LogHas("lbuttondown")) << EditorLog();
    FreeTheNextDemonstration();
}

// Guided: the teacher's screenshot beside the dialog; a click elsewhere in
// the dialog leaves the step waiting, the learner's OK closes the dialog and
// with it the comparison, and the lesson goes on after the dialog's steps.
TEST_F(DialogClickSteps, GuidedLearnerSetsTheDialogAfterTheTeachersScreenshot)
{
    WriteLesson({"M,LB,DI,120,80,,,1.高斯模糊", "M,LB,DI,150,90,,,", "M,MOVE_DI,1,10,10,50,10,", "M,S,图层,,,,,2.图层"});
    ASSERT_TRUE(WriteTeacherShot(folder_ + "\\截图\\vesk\\1.高斯模糊_compare.jpg"));
    ASSERT_TRUE(StartEditor("dlg_guided", DialogScenario()));
    SetForegroundWindow(FindWindowA("PSFloatC", "高斯模糊"));
    PumpClassLibraryFor(300);
    StartStep(0);
    ASSERT_TRUE(WaitComparison()) << "the comparison window shows beside the dialog";
    EXPECT_TRUE(WaitTip("参照左侧老师截屏，设置红框标注参数，然后点确定按钮", "参考老师对话框"));
    PumpClassLibraryFor(1200);  // the watcher has taken the dialog to follow
    SaveScreenshot("dialog_click_comparison", WholeScreen());
    ASSERT_TRUE(ClickAt(420, 400));  // a wrong place: the dialog stays
    EXPECT_TRUE(StillWaiting(2000));
    EXPECT_TRUE(Shown(Comparison()));
    ASSERT_TRUE(ClickAt(kOk.x + 10, kOk.y + 8));
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(2, runner_.step_index) << "the lesson goes on at step 4, after the dialog's steps";
    EXPECT_TRUE(PumpClassLibraryUntil([] { return !Shown(Comparison()); }, 5000));
}

// ---- The Place dialog -------------------------------------------------------------

TEST_F(DialogClickSteps, PlaceDialogWaitsForTheLearnersPlaceButton)
{
    WriteLesson({"M,S,置入,,,,,", "M,LB,DI,100,100,,,3.置入", "M,LB,DI,20,20,,,", "M,S,滤镜,,,,,4.滤镜"});
    // The editor's panels are up beside the dialog.
    ASSERT_TRUE(StartEditor("dlg_place", "[main]\ncolour=282828\n[windows]\ncount=2\n0=#32770,置入,300,200,420,300\n"
                                         "1=PSFloatC,图层,900,200,300,400,535353\n"
                                         "[window0]\nbuttons=置入(&P)|取消\ncloseon=置入(&P)\n"));
    HWND place = FindWindowA("#32770", "置入");
    ASSERT_TRUE(Shown(place));
    StartStep(1);
    EXPECT_TRUE(WaitTip("任意选择一张JPG图片，然后点击置入", "参考老师对话框"));
    ASSERT_TRUE(ClickAt(500, 150));  // outside the dialog: nothing placed
    EXPECT_TRUE(StillWaiting(2000));
    EXPECT_TRUE(ReadTipRectIni().str == "任意选择一张JPG图片，然后点击置入");
    HWND button = FindWindowExA(place, nullptr, "Button", "置入(&P)");
    ASSERT_TRUE(button);
    RECT r;
    GetWindowRect(button, &r);
    ASSERT_TRUE(ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    EXPECT_TRUE(WaitTip("我们看到，替换后的图片仍然有模糊效果，给智能对象添加滤镜非常的方便", "参考老师对话框"));
    SaveScreenshot("dialog_click_place_after", WholeScreen());
    EXPECT_TRUE(StillWaiting(1000)) << "the learner reads the bubble first";
    HideOverlay(FindStepBubble());  // the learner closes the bubble
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(2, runner_.step_index) << "the lesson goes on at step 4";
    EXPECT_TRUE(editor_.LogHas("button 置入(&P) 置入")) << EditorLog();
}

// ---- The adjustment layers' properties panel ------------------------------------

class AdjustmentPanelStep : public DialogClickSteps {
protected:
    void WritePages(int pages)
    {
        const std::string file = folder_ + "\\tiaozhengtuceng.ini";
        std::string text = "[vesk_6]\r\nveskNUM=" + std::to_string(pages) + "\r\nvesk1=调整图层,5,色阶,\r\n"
                           "vesk2=调整图层,5,色阶,红\r\n";
        HANDLE f = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(f, text.data(), (DWORD)text.size(), &written, nullptr);
        CloseHandle(f);
        g_AdjustLayerIniPath = file.c_str();
    }
    // The Levels panel: its title row, and its channel list (the page list)
    // below it, a list of the editor's main window (which the panel's own
    // window must not cover).
    std::string PanelScenario()
    {
        return "[main]\ncolour=282828\nlistfont=WenQuanYi Micro Hei\nlistfontsize=16\nlistrowheight=22\n"
               "[windows]\ncount=2\n0=OWL.FrameDrawer,属性,900,100,300,100,535353\n"
               "1=ComboBox,RGB|红|绿|蓝,944,205,156,120\n"
               "[texts]\ncount=1\n0=962,130,c5c5c5,16,WenQuanYi Micro Hei,色阶\n" +
               Pictures({Picture(0, "属性对话框弹出按钮", {1160, 110})});
    }
};

TEST_F(AdjustmentPanelStep, TwoPagesLeadToThePageListThenShowTheTeachersPicture)
{
    WritePages(2);
    WriteLesson({"M,S,色阶,,,,,", "M,LB,DI,50,50,,,5.色阶", "M,LB,DI,60,60,,,", "M,S,图层,,,,,"});
    ASSERT_TRUE(WriteTeacherShot(folder_ + "\\截图\\vesk\\5.色阶_compare.jpg"));
    ASSERT_TRUE(WriteTeacherShot(folder_ + "\\截图\\vesk\\5.色阶_红_compare.jpg"));
    ASSERT_TRUE(StartEditor("dlg_adjust", PanelScenario()));
    StartStep(1);
    ASSERT_TRUE(WaitFramedAt(944, 205, 156, 24)) << "the Levels panel's channel list is framed";
    EXPECT_TRUE(ReadTipRectIni().str == "点击红框提示位置，选择红");
    ASSERT_TRUE(ClickAt(1180, 480));  // elsewhere: the frame stays
    EXPECT_TRUE(StillWaiting(1500));
    EXPECT_TRUE(FrameShown());
    ASSERT_TRUE(ClickAt(1000, 217));  // the list opens
    ASSERT_TRUE(PumpClassLibraryUntil([] { return Shown(FindShownWindow("ComboLBox")); }, 10000));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return FrameShown() && ReadMenuRectIni().width == 156 &&
                                                   ReadMenuRectIni().x != 944; }, 15000))
        << "the entry 红 is framed: " << FrameText();
    const RectIni entry = ReadMenuRectIni();
    ASSERT_TRUE(ClickAt(entry.x + 40, entry.y + 12));
    ASSERT_TRUE(PumpClassLibraryUntil([] { return AdjustPictureUp(); }, 20000)) << "the teacher's picture shows";
    PumpClassLibraryFor(800);
    SaveScreenshot("dialog_click_adjustment", WholeScreen());
    EXPECT_TRUE(StillWaiting(500));
    PostMessageA(FindWindowA("#32770", "调整图层"), WM_TEACHER_PICTURE_CLOSE, 0, 0);  // the learner is done
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ(2, runner_.step_index) << "the lesson goes on at step 4";
    EXPECT_TRUE(editor_.LogHas("list 1 红")) << EditorLog();
}

// A step that opens the panel (field 5 "90") while it is closed frames the
// panel's button first; one page shows its picture without the list's guidance.
TEST_F(AdjustmentPanelStep, ClosedPanelIsOpenedByItsButtonFirst)
{
    WritePages(1);
    WriteLesson({"M,S,色阶,,,,,", "M,LB,DI,50,50,90,,5.色阶", "M,S,图层,,,,,"});
    ASSERT_TRUE(WriteTeacherShot(folder_ + "\\截图\\vesk\\5.色阶_compare.jpg"));
    std::string scenario = PanelScenario();
    scenario.replace(scenario.find("300,100,535353"), 14, "300,100,535353,hidden");
    ASSERT_TRUE(StartEditor("dlg_adjust_button", scenario + Reactions({"click 1150 100 1200 150: showwin 0"})));
    StartStep(1);
    ASSERT_TRUE(WaitFramedAt(1162, 110, 33, 29)) << "the properties button is framed";
    EXPECT_TRUE(WaitTip("点击属性按钮", "调整图层"));
    ASSERT_TRUE(ClickAt(600, 600));  // not the button: the panel stays closed
    EXPECT_TRUE(StillWaiting(1500));
    EXPECT_FALSE(Shown(FindShownWindow("OWL.FrameDrawer")));
    ASSERT_TRUE(ClickAt(1175, 122));
    ASSERT_TRUE(PumpClassLibraryUntil([] { return AdjustPictureUp(); }, 20000)) << "the teacher's picture shows";
    EXPECT_FALSE(FrameShown()) << "one page: no list to lead to";
    PostMessageA(FindWindowA("#32770", "调整图层"), WM_TEACHER_PICTURE_CLOSE, 0, 0);
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ(1, runner_.step_index) << "the lesson goes on at step 3";
    EXPECT_TRUE(editor_.LogHas("effect showwin 0")) << EditorLog();
}

// ---- "S|TS" and "LB|TS" -------------------------------------------------------------

// The New dialog with its width box; the demonstration retypes the value.
std::string NewDialogScenario()
{
    return "[main]\ncolour=282828\n[windows]\ncount=1\n0=#32770,新建,300,150,500,400\n"
           "[window0]\nbuttons=确定|取消\ncloseon=确定\nlook=editor\nedits=1\nedit0=500\neditat0=140,125,80,22\n";
}

TEST_F(DialogClickSteps, NewDialogValueIsRetypedOnlyInItsRows)
{
    struct Case {
        const char* record;
        bool unitChosen;
        bool typed;
    } cases[] = {
        {"M,LB|TS,宽度|640,170,135,,,", false, true},
        {"M,LB|TS,宽度|640,170,150,,,", false, false},  // between the rows
        {"M,LB|TS,宽度|640,170,135,,,", true, false},   // the unit was switched before
        {"M,LB|TS,宽度|640,宽,135,,,", false, false},   // a word for the offset
    };
    ASSERT_TRUE(StartEditor("dlg_new", NewDialogScenario()));
    HWND dialog = FindWindowA("#32770", "新建");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLesson({c.record});
        g_NewDocUnitChosen = c.unitChosen ? 1 : 0;
        SetDlgItemTextA(dialog, 200, "500");
        SetForegroundWindow(dialog);
        PumpClassLibraryFor(300);
        Demonstrate();
        editor_.ClearLog();
        RunToEnd(0, 90000);
        EXPECT_EQ(RunnerState::NextStep, end_);
        PumpClassLibraryFor(500);
        char text[32] = "";
        GetDlgItemTextA(dialog, 200, text, sizeof text);
        EXPECT_EQ(c.typed ? "640" : "500", std::string(text)) << EditorLog();
        EXPECT_EQ(c.typed, editor_.LogHas("edit 200 6")) << "typed after the old value was cleared";
    }
}

// The learner's hand arriving while the demonstration retypes the New
// dialog's value (at its third key): what the step did is in the dialog,
// which the History knows nothing of until it is confirmed. The rewind
// steps nothing back and types nothing, the dialog stays in front with its
// box as the step left it, and the step runs again.
TEST_F(DialogClickSteps, ANewDialogValueTakenOverLeavesTheDialogAndStepsNothingBack)
{
    ASSERT_TRUE(StartEditor("dlg_new_taken_over", NewDialogScenario()));
    HWND dialog = FindWindowA("#32770", "新建");
    WriteLesson({"M,LB|TS,宽度|640,170,135,,,"});
    g_NewDocUnitChosen = 0;
    SetDlgItemTextA(dialog, 200, "500");
    SetForegroundWindow(dialog);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return GetForegroundWindow() == dialog; }, 3000));
    const std::string log = RunTakenOverStep(3, PressTakeover::At::Key);
    EXPECT_NE(std::string::npos, log.find("demonstration of step 1 rewound (nothing to undo in the editor's dialog"))
        << log;
    for (const std::string& line : editor_.LogLines()) {
        int vk = 0;
        if (sscanf(line.c_str(), "keydown %d", &vk) != 1) continue;
        EXPECT_TRUE(vk == VK_DELETE || vk == VK_BACK) << "a key besides the step's own three: " << EditorLog();
        EXPECT_EQ(std::string::npos, line.find("Photoshop")) << "a key to the main window: " << EditorLog();
    }
    EXPECT_EQ(dialog, GetForegroundWindow()) << "the dialog stays in front for the rerun";
    FreeTheNextDemonstration();
}

// The learner's hand arriving as the demonstration sets off to drag in a
// floating dialog that leaves the main window enabled: the step made
// nothing to undo, and the rewind's deselect, meant for the document, must
// not go into the dialog in front, whose boxes would take it.
TEST_F(DialogClickSteps, AFloatingDialogsDragTakenOverTypesNothingIntoTheDialog)
{
    ASSERT_TRUE(StartEditor("dlg_drag_taken_over", DialogScenario()));
    HWND dialog = FindWindowA("PSFloatC", "高斯模糊");
    WriteLesson({"M,MOVE_DI_LEAD,0,340,260,520,260,"});
    SetForegroundWindow(dialog);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return GetForegroundWindow() == dialog; }, 3000));
    const std::string log = RunTakenOverStep(1, PressTakeover::At::Move, {1200, 900});
    EXPECT_NE(std::string::npos, log.find("demonstration of step 1 rewound (nothing to undo)")) << log;
    EXPECT_FALSE(editor_.LogHas("keydown")) << "a key of the rewind reached the editor: " << EditorLog();
    FreeTheNextDemonstration();
}

// Guided "LB|TS": the comparison stands beside the New dialog until the
// learner's OK closes it.
TEST_F(DialogClickSteps, GuidedNewDialogWaitsForTheLearnersOk)
{
    WriteLesson({"M,LB|TS,宽度|640,170,135,,,1.新建", "M,S,图层,,,,,"});
    ASSERT_TRUE(WriteTeacherShot(folder_ + "\\截图\\vesk\\1.新建_compare.jpg"));
    ASSERT_TRUE(StartEditor("dlg_new_guided", NewDialogScenario() + Pictures({Picture(0, "确定按钮5", {850, 470})})));
    HWND dialog = FindWindowA("#32770", "新建");
    SetForegroundWindow(dialog);
    PumpClassLibraryFor(300);
    StartStep(0);
    ASSERT_TRUE(WaitComparison());
    PumpClassLibraryFor(1200);  // the watcher has taken the dialog to follow
    ASSERT_TRUE(ClickAt(360, 500));  // the dialog's empty corner: it stays open
    EXPECT_TRUE(StillWaiting(2000));
    HWND ok = FindWindowExA(dialog, nullptr, "Button", "确定");
    RECT r;
    GetWindowRect(ok, &r);
    ASSERT_TRUE(ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, runner_.step_index);
}

// "S|TS" guided: the menu item is framed; the learner's click on it opens
// the dialog, which the learner sets beside the comparison.
TEST_F(DialogClickSteps, GuidedMenuItemOpensTheDialogSetAfterTheTeacher)
{
    WriteLesson({"M,S|TS,高斯模糊|5,LB,,,,", "M,LB,DI,10,10,,,1.高斯模糊"});
    ASSERT_TRUE(WriteTeacherShot(folder_ + "\\截图\\vesk\\1.高斯模糊_compare.jpg"));
    ASSERT_TRUE(StartEditor("dlg_menu_guided", MenuDialogScenario({"click 0 60 400 160: front 0", kOkHides})));
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return FramePlaced(); }, 20000)) << "the menu item is framed";
    ASSERT_TRUE(ClickAt(600, 700));  // not the item: the frame stays
    EXPECT_TRUE(StillWaiting(1500));
    ASSERT_TRUE(ClickCentreOf(Frame()));
    ASSERT_TRUE(WaitComparison());
    PumpClassLibraryFor(1200);
    SaveScreenshot("dialog_click_menu_comparison", WholeScreen());
    ASSERT_TRUE(ClickAt(kOk.x + 10, kOk.y + 8));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
}

// "S|TS" guided over a busy editor, which closes the dialog 1.5 s after the
// learner's OK: the comparison still closes with it and the step ends.
TEST_F(DialogClickSteps, GuidedDialogABusyEditorClosesLateStillEndsTheStep)
{
    WriteLesson({"M,S|TS,高斯模糊|5,LB,,,,", "M,LB,DI,10,10,,,1.高斯模糊"});
    ASSERT_TRUE(WriteTeacherShot(folder_ + "\\截图\\vesk\\1.高斯模糊_compare.jpg"));
    ASSERT_TRUE(StartEditor("dlg_menu_guided_late", MenuDialogScenario({"click 0 60 400 160: showwin 0",
                                                                        "click 600 250 660 280: after 1500; hidewin 0"})));
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return FramePlaced(); }, 20000)) << "the menu item is framed";
    ASSERT_TRUE(ClickCentreOf(Frame()));
    ASSERT_TRUE(WaitComparison());
    ASSERT_TRUE(ClickAt(kOk.x + 10, kOk.y + 8));
    ASSERT_TRUE(Finished(20000)) << "the dialog closed late and the step never ended";
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_TRUE(PumpClassLibraryUntil([] { return !Shown(Comparison()); }, 5000));
}

// "S|TS" demonstrated: the runner clicks the menu item; the dialog it opens
// is left to the value's part.
TEST_F(DialogClickSteps, DemonstrationClicksTheMenuItem)
{
    WriteLesson({"M,S|TS,高斯模糊|5,LB,,,,", "M,LB,DI,10,10,,,1.高斯模糊"});
    ASSERT_TRUE(StartEditor("dlg_menu_demo", MenuDialogScenario({"click 90 90 180 125: front 0"}, false)));
    Demonstrate();
    editor_.ClearLog();
    RunToEnd(0);
    EXPECT_EQ(RunnerState::NextStep, end_);
    const std::vector<POINT> presses = AwaitPresses(1);
    ASSERT_FALSE(presses.empty()) << EditorLog();
    EXPECT_TRUE(presses[0].x >= 90 && presses[0].x < 180 && presses[0].y >= 90 && presses[0].y < 125)
        << Text(presses[0]);
    EXPECT_TRUE(editor_.LogHas("effect front 0")) << EditorLog();
}

// "S|TS" demonstrated over a dialog that opens with its first box's value
// selected: the value goes into that box. The box is drawn by the system,
// its selection in the system's colour (under Wine another blue than the
// editor's).
TEST_F(DialogClickSteps, DemonstrationPutsTheValueIntoTheDialogsSelectedBox)
{
    WriteLesson({"M,S|TS,高斯模糊|5,LB,,,,"});
    const std::string box = "[window0]\nedits=1\nedit0=12\neditat0=100,60,80,22\n";
    ASSERT_TRUE(StartEditor("dlg_menu_value", MenuDialogScenario({"click 90 90 180 125: front 0; focusedit 0"}, false) + box));
    Demonstrate();
    editor_.ClearLog();
    const std::string log = RunToEnd(0);
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_TRUE(editor_.WaitForLog("panelfield 0 0 5")) << "the box holds the value: " << log << EditorLog();
}

TEST_F(DialogClickSteps, MenuTextNeverOnTheScreenSkipsTheClickAndTheComparison)
{
    const std::string longText(4000, 'a');
    for (const std::string& record : {std::string("M,S|TS,没有|5,LB,,,,"), "M,S|TS," + longText + ",LB,,,,",
                                      std::string("M,S|TS")}) {
        SCOPED_TRACE(record.substr(0, 40));
        WriteLesson({record});
        if (!editor_.MainWindow()) ASSERT_TRUE(StartEditor("dlg_menu_missing", "[main]\ncolour=282828\n"));
        const std::string log = RunToEnd(0, 30000);
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_NE(std::string::npos, log.find("vesk1")) << log;
        EXPECT_FALSE(Shown(Comparison()));
        EXPECT_TRUE(LayerLockFree());
    }
}

TEST_F(DialogClickSteps, BenchmarkDemonstratedDialogClick)
{
    WriteLesson({"M,LB,DI,120,80,,,1.高斯模糊"});
    ASSERT_TRUE(StartEditor("dlg_bench", DialogScenario()));
    BenchmarkOwnCost("dialog click", [] {}, RunnerState::CommonStepTail);
}

TEST_F(DialogClickSteps, BenchmarkDemonstratedMenuItemAndNewDialogValue)
{
    WriteLesson({"M,S|TS,高斯模糊|5,LB,,,,"});
    ASSERT_TRUE(StartEditor("dlg_bench_menu", "[main]\ncolour=282828\n[texts]\ncount=1\n"
                                              "0=100,100,c5c5c5,16,WenQuanYi Micro Hei,高斯模糊\n"));
    BenchmarkOwnCost("menu item (S|TS)");
    editor_.Stop();
    WriteLesson({"M,LB|TS,宽度|640,170,135,,,"});
    ASSERT_TRUE(StartEditor("dlg_bench_new", NewDialogScenario()));
    HWND dialog = FindWindowA("#32770", "新建");
    BenchmarkOwnCost("New dialog value (LB|TS)", [&] {
        g_NewDocUnitChosen = 0;
        SetForegroundWindow(dialog);
        PumpClassLibraryFor(300);
    });
}
