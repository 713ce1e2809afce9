#include "generic_dialog_click.h"

#include <stdlib.h>

#include "adjustment_panel_step.h"
#include "bubble_placers.h"
#include "loop/dialog_click_routes.h"
#include "idioms/dialog_step_idioms.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "loop/left_click_step.h"
#include "loop/lesson_runner.h"
#include "log_file.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "idioms/record_text.h"
#include "loop/runner_services.h"
#include "simulated_input.h"
#include "editor_view/canvas_demo_view.h"
#include "idioms/new_document_unit.h"  // g_NewDocUnitChosen
#include "idioms/step_idioms.h"
#include "teacher/comparison_request.h"
#include "teacher/style_pages.h"
#include "teacher/the_ture_pic.h"
#include "idioms/teacher_screenshot_wait.h"
#include "voice_playback.h"
#include "voice_threads.h"

namespace {

const char kSetAfterTeacher[] = "参照左侧老师截屏，设置红框标注参数，然后点确定按钮";
const char kTeacherTitle[] = "参考老师对话框";

struct DialogClick {
    LessonRunner& runner;
    int number;           // the step's number
    POINT origin{0, 0};   // the dialog's top-left corner
};

POINT Corner(HWND wnd)
{
    RECT r = {};
    GetWindowRect(wnd, &r);
    return {r.left, r.top};
}

HWND TopWindowAt(POINT at)
{
    HWND wnd = WindowFromPoint(at);
    return wnd ? GetAncestor(wnd, GA_ROOT) : nullptr;
}

bool TextOnScreen(const char* text)
{
    const RECT screen = {0, 0, g_ScreenWidth, g_ScreenHeight + 20};
    int x = 0, y = 0;
    return FindDialogText(screen, text, x, y);
}

bool FileExists(const CString& path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

// The dialog's top-left corner as a dialog click finds it; false when no
// dialog is up (the dialog has gone).
bool FindDialogOrigin(POINT& origin)
{
    origin = {0, 0};
    HWND dialog = FindShownWindow("PSFloatC");
    if (dialog && WindowTitleOf(dialog).IsEmpty()) dialog = FindShownWindow("PSFloatC", "调整边缘");
    if (!dialog) dialog = FindShownWindow("StandardMultiplugin_WindowClass");  // a filter dialog
    if (dialog) {
        origin = Corner(dialog);
    } else if (!PicturesOnScreen({"属性对话框弹出按钮.bmp"}, "303030", 1.0)) {
        return false;
    }
    if (HWND layerStyle = FindShownWindow("PSFloatC", "图层样式")) {
        origin = Corner(LayerStyleFront(layerStyle));
        return true;
    }
    HWND panel = FindShownWindow("OWL.FrameDrawer");
    if (panel && !TextOnScreen("确定")) {
        origin = Corner(panel);
    } else if (WindowIs(GetForegroundWindow(), "PSFloatC")) {
        if (HWND first = FindShownWindow("PSFloatC")) origin = Corner(first);
    }
    POINT sign;
    if (PicturesOnScreen({"小面板标志1.bmp", "小面板标志2.bmp"}, "000000", 1.0, &sign))
        if (HWND small = TopWindowAt(sign)) origin = Corner(small);
    return true;
}

void SpeakWithPauses(std::initializer_list<CString> pieces)
{
    bool first = true;
    for (const CString& piece : pieces) {
        if (!first) StepPause(g_PromptPauseMs);
        first = false;
        PlayVoicePrompt(piece);
    }
}

// ---- The Place dialog ----------------------------------------------------------

// The learner presses the dialog's Place button, or the dialog goes.
bool WaitPlaceChosen(HWND place)
{
    for (;;) {
        VARIANT x, y;
        VariantInit(&x);
        VariantInit(&y);
        GetCursorPos(&x, &y);
        HWND under = WindowFromPoint({PluginCoord(x), PluginCoord(y)});
        if (WindowIs(under, "Button") && WindowTitleOf(under) == "置入(&P)" && g_LeftButtonDown) break;
        if (!IsWindowVisible(place)) break;
        if (SleepUnlessStopped(10)) return true;
    }
    return SleepUnlessStopped(1000);
}

RunnerState GuidePlaceDialog(DialogClick& d, HWND place)
{
    g_LogFile.Log("step %d: the Place dialog: the learner chooses a picture", d.number);
    g_KeepTipOnClick = 1;
    ShowLineTipAtPhotoshopDialog(g_standard_x, g_standard_y, "任意选择一张JPG图片，然后点击置入", kTeacherTitle);
    g_GuidedVoiceOn = 1;
    SpeakWithPauses({"任意选择一张JPG图片", "然后点击置入"});
    if (WaitPlaceChosen(place)) return RunnerState::Stopped;
    g_KeepTipOnClick = 0;
    HideStepBubble();
    // The dialog's own steps are passed over: the learner has placed the
    // picture. The search starts after this step, so that the command that
    // opened the dialog is not run again.
    if (const int m = FirstNonDialogStep(d.number + 1, g_StepCount, DialogStepTest::Place)) d.runner.step_index = m - 2;
    g_HintsEnabled = 1;
    g_StepVoiceOn = 1;
    const bool guided = g_bRadio == 0;
    if (guided) g_TipAwaitsNext = 1;
    ShowLineTipAtPhotoshopDialog(g_standard_x, g_standard_y,
                                 "我们看到，替换后的图片仍然有模糊效果，给智能对象添加滤镜非常的方便", kTeacherTitle);
    g_GuidedVoiceOn = 1;
    SpeakWithPauses({"我们看到", "替换后的图片仍然有模糊效果", "给智能对象添加滤镜非常的方便"});
    if (guided) {
        WaitBubbleHidden(100, false);
        g_TipAwaitsNext = 0;
        if (SleepUnlessStopped(1000)) return RunnerState::Stopped;
    }
    HideStepBubble();
    return RunnerState::NextStep;
}

// ---- The demonstration ------------------------------------------------------------

RunnerState DemonstrateDialogClick(DialogClick& d)
{
    const CString xText = StepField(d.number, 3), yText = StepField(d.number, 4);
    if (!IsDecimalNumber(xText, 5, true) || !IsDecimalNumber(yText, 5, true)) {
        g_LogFile.Log("step %d: record %s: the click's offset \"%s\",\"%s\" is no number; nothing is clicked", d.number,
                      StepRecordKey(d.number).GetString(), xText.Left(40).GetString(), yText.Left(40).GetString());
        return EndLeftClickAction(d.runner);
    }
    const int x = atoi(xText), y = atoi(yText);
    if (g_NewDocUnitChosen && InNewDocUnitList(x, y)) {
        g_LogFile.Log("step %d: record %s: the New dialog's unit is chosen already; this step and the next are passed over",
                      d.number, StepRecordKey(d.number).GetString());
        d.runner.step_index += 1;
        return EndLeftClickAction(d.runner);
    }
    if (!TipField(TipKind::During, d.number, 7).IsEmpty())
        StartVoiceThread(NoviceVoicePath(TipRecordKey(TipKind::During, d.number)));
    const POINT at = {d.origin.x + x, d.origin.y + y};
    g_LogFile.Log("step %d: the dialog click at (%d, %d)", d.number, (int)at.x, (int)at.y);
    if (TakenOver()) return RunnerState::RedoStep;
    WriteRoundRect(at.x, at.y);
    StepPause(300);
    if (!DemoMoveTo(at.x, at.y)) return RunnerState::RedoStep;
    if (SimulateLeftClick(0) == 2 || TakenOver()) return RunnerState::RedoStep;
    if (WaitInheritedVoice(d.number)) return RunnerState::RedoStep;
    g_StepVoiceOn = 1;
    return EndLeftClickAction(d.runner);
}

// ---- The guided learner and the teacher's screenshot ------------------------------

struct Screenshot {
    ComparisonRequest request;
    bool layerStyle = false;
    bool severalPages = false;
    int opener = 0;  // the step that opened the Layer Style dialog
};

// The screenshot of the labelled dialog; a Layer Style page's own, or the
// colour picker's when the dialog has none.
Screenshot ChooseScreenshot(DialogClick& d, CString label, const CString& frontTitle)
{
    Screenshot shot;
    label.Remove('/');
    shot.request.picture = ComparisonPicture(d.runner.screenshot_dir, label);
    shot.request.recordNo = atoi(label);
    if (frontTitle == "图层样式") {
        shot.layerStyle = true;
        const LayerStyleOpener opener = FindLayerStyleOpener(d.number - 1);
        shot.opener = opener.step;
        shot.request.pageName = opener.pageName;
        shot.request.styleList = opener.styleList ? 1 : 0;
        shot.request.picture.Format("%s%d.%s_compare.jpg", d.runner.screenshot_dir.GetString(), atoi(label),
                                    opener.pageName.GetString());
        shot.severalPages = ReadStyleCount(atoi(label)) > 1;
        if (HWND layerStyle = FindShownWindow("PSFloatC", "图层样式")) d.origin = Corner(layerStyle);
        g_KeepTipOnClick = 0;
    }
    if (!FileExists(shot.request.picture)) {
        int picker = -1;
        for (int n = g_CurrentStep; n <= g_StepCount; ++n)
            if (StepField(n, 1) == "S_DI" && StepField(n, 6) == "10") {
                picker = n;
                break;
            }
        shot.request.picture.Format("%s%d.拾色器_compare.jpg", d.runner.screenshot_dir.GetString(), picker);
        g_shisheqi_exist = 1;
    }
    return shot;
}

void ShowSetAfterTeacherTip(DialogClick& d)
{
    const CString tip = TipField(TipKind::During, d.number, 7);
    if (g_NewbieMode && !tip.IsEmpty()) {
        const CString guide = TipField(TipKind::During, d.number, 0);
        if (guide == "引导0") g_bRadio = 1;
        if (guide == "引导1") g_bRadio = 0;
        if (!g_bRadio && g_HintsEnabled) ShowLineTipAtPhotoshopDialog(1, 1, tip, TipField(TipKind::During, d.number, 6));
        StartVoiceThread(NoviceVoicePath(TipRecordKey(TipKind::During, d.number)));
        StepPause(500);
        return;
    }
    g_KeepTipOnClick = 1;
    ShowLineTipAtPhotoshopDialog(g_standard_x, g_standard_y, kSetAfterTeacher, kTeacherTitle);
}

// The editor's message with a "继续" button that a closed dialog may leave.
// False when the learner took its demonstrated click over.
bool PassContinueMessage()
{
    HWND front = GetForegroundWindow();
    if (!Contains(WindowTitleOf(front), "Adobe Photoshop")) return true;
    RECT r = {};
    GetWindowRect(front, &r);
    int x = 0, y = 0;
    if (!FindDialogText(r, "继续", x, y)) return true;
    if (g_bRadio) {
        if (!DemoMoveTo(r.left + 100, r.top + 100)) return false;
        if (SimulateLeftClick(1) == 2) return false;
        StepPause(300);
    } else {
        ShowLineTipOwnedDir2(r.right, r.top + 20, "点击继续按钮", "", r);
        SpeakPhrases({"点击", "继续", "按钮"});
        WaitBubbleHidden(10, false);
    }
    StepPause(800);
    return true;
}

// The workspace lesson's third step points at the menu bar's first titles.
void PlaceAtMenuBar(int, const CString& text, const CString& title)
{
    const CRect ps = g_PhotoshopRect.Get();
    ShowLineTip(ps.left + 140, ps.top + 92, text, title);
}

void GiveAfterTip(DialogClick& d)
{
    if (!g_NewbieMode) return;
    BubblePlacer placer = nullptr;
    if (InIntroLesson() && d.runner.step_index == 2) {
        StepPause(1000);
        const CRect ps = g_PhotoshopRect.Get();
        WriteMenuRect(ps.left + 56, ps.top + 74, 172, 24, 0);
        placer = PlaceAtMenuBar;
    }
    NoviceAfterTipWithPosition(d.number, g_bRadio ? 0 : 1000, placer);
}

// A New dialog set to another size than the teacher's: the learner is told,
// closes the new document, and the lesson goes back to the New command.
// true when the lesson goes back.
bool CanvasSizeWrong(DialogClick& d, int lastDialogStep)
{
    if (g_bRadio || g_ps_huabu_height != 0) return false;
    if (SleepUnlessStopped(800) || !ReadCanvasSizeWithin(10, 500)) return false;
    const CString label = StepField(lastDialogStep, 7);
    const bool sizeDiffers = atoi(StepField(lastDialogStep, 4)) != g_ps_huabu_width ||
                             atoi(StepField(lastDialogStep, 5)) != g_ps_huabu_height;
    if (!sizeDiffers || !Contains(label, "新建") || label.GetLength() > 6) return false;
    if (RunnerShowTitledMessage("Vesk提示", "画布尺寸设置错误，Vesk将重新引导你新建画布") != 1) return false;
    POINT close;
    if (PicturesOnScreen({"关闭按钮活动.bmp"}, "303030", 1.0, &close)) {
        WriteMenuRectBmp8(close.x, close.y, 27, 20);
        ShowLineTipType1(close.x + 50, close.y, "点击红框提示按钮，关闭文件", "关闭文件");
        SpeakWithPauses({"点击红框提示", "按钮"});
        PlayVoicePrompt("关闭文件");
        WaitFrameHidden(FrameWait::WithoutRedoCheck);
        HideStepBubble();
    }
    for (int n = d.number - 1; n >= 1; --n)
        if (StepField(n, 2) == "新建" && StepField(n, 1) == "S") {
            d.runner.step_index = n - 2;
            return true;
        }
    g_LogFile.Log("step %d: no New command before this step to go back to", d.number);
    return false;
}

RunnerState GuideDialogAfterScreenshot(DialogClick& d)
{
    CString label = NextStepLabelFrom(d.number);
    WaitFrameHidden(FrameWait::WithoutRedoCheck);
    bool found = PicturesOnScreen({"确定按钮3.bmp", "取消按钮1.bmp", "确定按钮5.bmp", "确定按钮.bmp"}, "303030", 1.0);
    if (!found && PicturesOnScreen({"面板表标志.bmp"}, "000000", 1.0)) {
        found = true;
        label = LabelBackwardsFrom(d.number);
    }
    HWND front = GetForegroundWindow();
    const CString frontTitle = WindowTitleOf(front);
    const bool panelWindow = WindowIs(front, "PSFloatC") || FindShownWindow("StandardMultiplugin_WindowClass");
    if (!found || !panelWindow) return GuideAdjustmentPanel(d.runner, AdjustPanelStep::DialogClick);

    const Screenshot shot = ChooseScreenshot(d, label, frontTitle);
    if (g_HintsEnabled && !(shot.layerStyle && shot.severalPages)) ShowSetAfterTeacherTip(d);
    g_LogFile.Log("step %d: the learner sets the dialog \"%s\" after the teacher's %s", d.number,
                  frontTitle.GetString(), shot.request.picture.GetString());
    if (ShowComparisonUntilDialogCloses(shot.request)) return RunnerState::Stopped;
    g_KeepTipOnClick = 0;
    HideStepBubble();
    if (shot.layerStyle && shot.severalPages && !g_AllStylePagesViewed && shot.opener > 0) {
        // The learner closed it before the last page: the Layer Style dialog
        // is opened again for the next page.
        StepPause(800);
        DestroyComparisonWindow();
        d.runner.step_index = shot.opener - 2;
        return RunnerState::NextStep;
    }
    g_ComparisonOpen = 0;
    if (WaitDialogBusyCursor()) return RunnerState::Stopped;
    const int m = FirstNonDialogStep(d.number + 1, 299, DialogStepTest::PlaceOrLead);
    if (m == 0) {
        StepPause(500);
        DestroyComparisonWindow();
        return EndLeftClickAction(d.runner);
    }
    if (WaitInheritedVoice(d.number)) return RunnerState::RedoStep;
    if (!PassContinueMessage()) return RunnerState::RedoStep;
    g_StepVoiceOn = 1;
    g_StepBackEnabled = 1;
    GiveAfterTip(d);
    DestroyComparisonWindow();
    if (CanvasSizeWrong(d, m - 1)) return RunnerState::NextStep;
    g_LogFile.Log("step %d: the dialog is set; the lesson goes on at step %d", d.number, m);
    d.runner.step_index = m - 2;
    return RunnerState::NextStep;
}

}  // namespace

bool InNewDocUnitList(int x, int y) { return x > 240 && x < 347 && y > 120 && y < 148; }

LayerStyleOpener FindLayerStyleOpener(int from)
{
    LayerStyleOpener opener;
    for (int k = from; k >= 1; --k) {
        const CString action = StepField(k, 1);
        if (action == "M" && StepField(k, 2) == "36") {
            opener.step = k;
            opener.pageName = StepField(k + 1, 2);
            return opener;
        }
        if (action == "LS" && StepField(k, 6) == "L|LBD|YS") {
            opener.step = k;
            opener.pageName = StepField(k, 3);
            opener.styleList = true;
            return opener;
        }
    }
    return opener;
}

RunnerState RunGenericDialogClick(LessonRunner& runner)
{
    DialogClick d{runner, runner.step_index + 1};
    if (!FindDialogOrigin(d.origin)) {
        g_LogFile.Log("step %d: record %s: no dialog is open; the step is passed", d.number,
                      StepRecordKey(d.number).GetString());
        return RunnerState::NextStep;
    }
    if (HWND place = FindShownWindow("#32770", "置入")) return GuidePlaceDialog(d, place);
    if (g_bRadio) return DemonstrateDialogClick(d);
    return GuideDialogAfterScreenshot(d);
}
