// The guided cases of a zone-guided dialog click whose pop-up kind has no
// zones, tried in order: the properties panel's indent button, a clipping
// mask after an adjustment layer, the teacher's screenshot beside the dialog,
// the rectangle tool's gradient and the clone source panel; then the step's
// common end.
#include <shlwapi.h>
#include <stdlib.h>

#include <initializer_list>

#include "adjustment_panel_step.h"
#include "bubble_placers.h"
#include "click_guidance.h"
#include "comparison_windows.h"
#include "dialog_zone_click.h"
#include "dialog_zone_model.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "loop/left_click_step.h"
#include "layer_model.h"
#include "layer_style_page.h"
#include "loop/lesson_runner.h"
#include "log_file.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "plugin_wrappers.h"
#include "finders.h"
#include "photoshop_process.h"
#include "idioms/key_presses.h"
#include "idioms/record_text.h"
#include "idioms/step_idioms.h"
#include "teacher/comparison_request.h"
#include "teacher/teacher_messages.h"
#include "teacher/the_ture_pic.h"
#include "idioms/teacher_screenshot_wait.h"
#include "voice_playback.h"
#include "voice_threads.h"

namespace {

const char kZoneTeacherTitle[] = "参考老师对话框";
const int kZoneScreenshotScanEnd = 300;         // steps after a teacher's screenshot are looked for below it

// The dialog the step works in: Layer Style when it is open, else the first
// floating window.
struct ZoneDialog {
    HWND wnd = nullptr;
    CString title;
};
ZoneDialog FindZoneDialog()
{
    ZoneDialog d;
    d.wnd = FindShownWindow(kEditorDialogClass, "图层样式");
    if (!d.wnd) d.wnd = FindShownWindow(kEditorDialogClass);
    d.title = WindowTitle(d.wnd);
    return d;
}
// Dialogs whose teacher pictures are named by a step's field 4.
bool NamedByField4(const CString& title) { return title == "渐变编辑器" || title == "描边"; }

bool DialogKeywordInFields(int number)
{
    return Contains(StepField(number, 1), "DI") || Contains(StepField(number, 2), "DI");
}

// The first step from `from` to the step count that is no dialog step; 0 for none.
int FirstNonDialogStepFrom(int from)
{
    for (int n = from; n <= g_StepCount; ++n)
        if (!DialogStepFields(StepField(n, 1), StepField(n, 2))) return n;
    return 0;
}

// Where the runner goes on: the next-step head runs step `number` next.
void ContinueZoneStepAt(ZoneStep& step, int number) { step.runner.step_index = number - 2; }

CString ZoneNumberedPicture(const ZoneStep& step, int number, const char* name)
{
    CString path;
    path.Format("%s%d.%s_compare.jpg", step.runner.screenshot_dir.GetString(), number, name);
    return path;
}

// ---- 1. The properties panel's indent button ---------------------------------------------------

bool GuideIndentButton(ZoneStep& step)
{
    HWND panel = FindShownWindow("OWL.FrameDrawer");
    if (!IndentButtonOffset(step.x, step.y) || !panel) return false;
    if (DialogKeywordInFields(step.number - 1) || DialogKeywordInFields(step.number + 1)) return false;
    RECT p;
    GetWindowRect(panel, &p);
    WriteMenuRectBmp8(p.right - 46, p.top + 5, 35, 20);
    ShowLineTipOwnedDir3(p.right - 100, p.top + 20, "点击缩进按钮", "");
    SpeakPhrases({"点击", "缩进按钮"});
    WaitFrameGone(100);
    return true;
}

// ---- 2. The label and the teacher pictures ---------------------------------------------------

struct ZoneLabel {
    CString text;      // the label, or for the gradient editor and the stroke dialog the name
    CString picture;   // the comparison picture, maybe a fallback; it may not exist
    bool okButton = false;
};

// The step whose label names the teacher's pictures.
int ZoneLabelStep(int number, const CString& title)
{
    for (int n = number; n <= g_StepCount; ++n) {
        if (!StepField(n, 7).IsEmpty()) return n;
        if (NamedByField4(title) && Contains(StepField(n, 4), title)) return n;
    }
    return 0;
}

// The first step from the current index on whose field 1 is "S_DI" and whose
// field 6 is one of the values (that value in field6); 0 for none.
int FirstDialogValueStep(std::initializer_list<const char*> values, CString& field6)
{
    for (int n = g_CurrentStep; n <= g_StepCount; ++n) {
        if (StepField(n, 1) != "S_DI") continue;
        field6 = StepField(n, 6);
        for (const char* v : values)
            if (field6 == v) return n;
    }
    return 0;
}

// When the label's own picture is missing: the colour picker's picture of
// the next colour value step, else the quick mask options' or the warp
// text's of the next such step. A fallback that exists sets g_shisheqi_exist.
CString ZoneFallbackPicture(const ZoneStep& step, const CString& missing)
{
    CString field6;
    CString picture = missing;
    if (const int n = FirstDialogValueStep({"10"}, field6)) picture = ZoneNumberedPicture(step, n, "拾色器");
    if (!PathFileExistsA(picture))
        if (const int n = FirstDialogValueStep({"7", "6"}, field6))
            picture = ZoneNumberedPicture(step, n, field6 == "7" ? "快速蒙版选项" : "变形文字");
    if (PathFileExistsA(picture)) g_shisheqi_exist = 1;
    return picture;
}

ZoneLabel FindZoneLabel(const ZoneStep& step, const ZoneDialog& dialog)
{
    ZoneLabel label;
    const int j = ZoneLabelStep(step.number, dialog.title);
    label.text = j ? StepField(j, NamedByField4(dialog.title) ? 4 : 7) : CString();
    POINT at;
    const CString ok = AppFindpicList({"确定按钮5.bmp", "确定按钮2.bmp", "确定按钮3.bmp", "确定按钮4.bmp"});
    label.okButton = FindPictureIn(CRect(0, 0, g_ScreenWidth, g_ScreenHeight + 20), ok, "303030", 0.9, at) >= 0;
    label.picture = ComparisonPicture(step.runner.screenshot_dir, label.text);
    if (!PathFileExistsA(label.picture)) label.picture = ZoneFallbackPicture(step, label.picture);
    return label;
}

// ---- 3. An adjustment layer and its clipping mask ------------------------------------------------

// Whether the lesson's dialog run from this step on clicks the panel's clip button.
bool LessonClipsAdjustment(int number)
{
    for (int n = number; n <= g_StepCount && DialogKeywordInFields(n); ++n)
        if (ClipButtonOffset(atoi(StepField(n, 3)), atoi(StepField(n, 4)))) return true;
    return false;
}

void GuideClippingMask(const ZoneStep& step)
{
    POINT row, sign;
    const CRect screen(100, 100, g_ScreenWidth, g_ScreenHeight);
    if (FindPictureIn(screen, ".\\findpic\\被选中图层状态.bmp|.\\findpic\\被选中图层状态2.bmp", "000000", 1.0, row) < 0) {
        g_LogFile.Log("step %d: no selected layer row to clip", step.number);
        return;
    }
    const int interval = g_LayerRowMetrics[kRowHeight];
    const CRect rowBand(G_tuceng_begin_x - 20, row.y - 10, g_ScreenWidth, row.y + interval + 20);
    if (FindPictureIn(rowBand, ".\\findpic\\剪贴蒙版.bmp|.\\findpic\\剪贴蒙版2.bmp", "000000", 1.0, sign) >= 0) return;
    ShowShortcutHint("一直按住(Alt)", g_bRadio ? "" : "18,0,0");
    const RECT f = ClippingMaskFrame(G_tuceng_begin_x, row.y, interval);
    WriteMenuRect(f.left, f.top, f.right, f.bottom, 2);
    ShowLineTip(G_tuceng_begin_x, row.y, "点击红框提示位置，创建剪贴蒙版", kZoneTeacherTitle);
    SpeakPhrases({"点击", "红框提示位置"});
    StepPause(g_PromptPauseMs);
    PlayVoicePrompt("创建剪贴蒙版");
    WaitFrameGone(100);
    HideShortcutHint();
}

bool GuideAdjustmentLayer(ZoneStep& step, const ZoneDialog& dialog)
{
    if (!FindShownWindow("OWL.FrameDrawer") || dialog.title == kEditorDialogClass) return false;
    // Runs until the learner has closed the teacher's pictures.
    if (!PresentAdjustmentPanel(step.runner, AdjustPanelStep::ZoneClick)) return false;
    if (LessonClipsAdjustment(step.number)) GuideClippingMask(step);
    return true;
}

// ---- 4. The teacher's screenshot beside the dialog -------------------------------------------

void PresentScreenshotTip(const ZoneStep& step)
{
    if (!g_HintsEnabled) return;
    g_GuidedVoiceOn = 1;
    g_KeepTipOnClick = 1;
    const CString tip = TipField(TipKind::During, step.number, 7);
    if (!tip.IsEmpty() && g_NewbieMode) {
        const CString guide = TipField(TipKind::During, step.number, 0);
        if (guide == "引导0") g_bRadio = 1;
        if (guide == "引导1") g_bRadio = 0;
        if (!g_bRadio) ShowLineTipAtPhotoshopDialog(1, 1, tip, TipField(TipKind::During, step.number, 6));
        StartVoiceThread(NoviceVoicePath(TipRecordKey(TipKind::During, step.number)));
        StepPause(500);
        return;
    }
    const char* text = step.tool == 3 ? "参照左侧老师截屏，设置红框标注参数" : "参照左侧老师截屏，设置红框标注参数，然后点确定按钮";
    ShowLineTipAtPhotoshopDialog(g_standard_x, g_standard_y, text, kZoneTeacherTitle);
}

CString ScreenshotPicture(const ZoneStep& step, const ZoneDialog& dialog, const ZoneLabel& label)
{
    if (NamedByField4(dialog.title)) return ComparisonPicture(step.runner.screenshot_dir, label.text);
    CString name = label.text;
    name.Remove('/');
    const CString picture = ComparisonPicture(step.runner.screenshot_dir, name);
    return PathFileExistsA(picture) ? picture : ZoneFallbackPicture(step, picture);
}

// The comparison window runs until the dialog it follows has closed (the
// dialog watcher and the mouse hook close it) or the lesson stops. The
// dialog is the one the step found, whichever window is in front.
void RunComparisonWindow(const ComparisonRequest& request, HWND dialog)
{
    if (!OpenComparisonWindow(request)) return;
    RecordComparedDialog(dialog);
    if (!PauseUntilUnlessStopped([] { return FindComparisonWindow() != nullptr; }, 3000, 50) && GuideStopRequested())
        return;
    while (HWND shadow = FindComparisonWindow()) {
        if (!IsWindowVisible(shadow)) break;
        if (SleepUnlessStopped(100)) return;
    }
}

// The first step after this one, below step 300, that the screenshot does
// not cover; 0 for none.
int FirstStepAfterScreenshot(int number)
{
    const int last = g_StepCount < kZoneScreenshotScanEnd - 1 ? (int)g_StepCount : kZoneScreenshotScanEnd - 1;
    for (int n = number + 1; n <= last; ++n)
        if (!DialogStepRecord(StepField(n, 2), StepRecordValue(n))) return n;
    return 0;
}

bool GuideWithScreenshot(ZoneStep& step, const ZoneDialog& dialog, const ZoneLabel& label, RunnerState& end)
{
    const bool layerStyle = FindShownWindow(kEditorDialogClass, "图层样式") != nullptr;
    if (!label.okButton || !(step.kind != 0 || PathFileExistsA(label.picture) || layerStyle)) return false;
    g_ComparisonWnd = FindWindowA("ScreenShotWnd", "ScreenShotWnd");
    if (!dialog.wnd) {
        end = EndLeftClickAction(step.runner);
        return true;
    }
    PresentScreenshotTip(step);
    ComparisonRequest request;
    request.picture = ScreenshotPicture(step, dialog, label);
    request.recordNo = atoi(label.text);
    LayerStylePage page;
    if (dialog.title == "图层样式") {
        page = FindLayerStylePage(step.number, request.recordNo, step.runner.screenshot_dir);
        request.picture = page.picture;
        request.pageName = page.pageName;
        request.styleList = page.fromLayerRow ? 1 : 0;
        g_KeepTipOnClick = 0;
    }
    g_LogFile.Log("step %d: the dialog \"%s\" is set after the teacher's %s", step.number,
                  dialog.title.GetString(), request.picture.GetString());
    RunComparisonWindow(request, dialog.wnd);
    if (page.openingStep && page.pageCount > 1 && !g_AllStylePagesViewed) {
        // Closed before the last page: the learner opens the next page from the step that opened Layer Style.
        StepPause(800);
        DestroyComparisonWindow();
        g_KeepTipOnClick = 0;
        ContinueZoneStepAt(step, page.openingStep);
        end = RunnerState::NextStep;
        return true;
    }
    g_ComparisonOpen = 0;
    if (WaitDialogBusyCursor()) {
        DestroyComparisonWindow();
        end = RunnerState::Stopped;
        return true;
    }
    g_KeepTipOnClick = 0;
    const int m = FirstStepAfterScreenshot(step.number);
    if (!m) {
        StepPause(500);
        DestroyComparisonWindow();
        end = EndLeftClickAction(step.runner);
        return true;
    }
    ContinueZoneStepAt(step, m);
    if (dialog.title == "快速蒙版选项" && !Contains(WindowTitle(FindPhotoshopWindow()), "快速蒙版"))
        GuideClickElement("34");
    DestroyComparisonWindow();
    end = RunnerState::NextStep;
    return true;
}

// ---- 5. and 6. The teacher's picture of the rectangle gradient and of the clone source panel ----

void ShowZoneTeacherPicture(const CString& picture)
{
    CTheTurePic* shared = g_TheTurePicWnd;
    if (!shared) return;
    shared->m_strPicPath.Set(picture);
    ShowOverlay(shared->GetSafeHwnd(), true);
}
void HideZoneTeacherPicture()
{
    if (CTheTurePic* shared = g_TheTurePicWnd) HideOverlay(shared->GetSafeHwnd());
}

// Shows the teacher's picture "<n>.<name>_compare.jpg" of the first number
// that has one and marks it shown; false (logged) when none has.
bool ShowNumberedTeacherPicture(const ZoneStep& step, std::initializer_list<int> numbers, const char* name)
{
    CString picture;
    for (int n : numbers) {
        picture = ZoneNumberedPicture(step, n, name);
        if (!PathFileExistsA(picture)) continue;
        ShowZoneTeacherPicture(picture);
        g_TeacherShotShown = 1;
        return true;
    }
    g_LogFile.Log("step %d: record %s: no teacher picture %s; the step is passed over", step.number,
                  StepRecordKey(step.number).GetString(), picture.GetString());
    return false;
}

void SpeakSetAfterTeacherPicture()
{
    PlayVoicePrompt("参照左侧老师截屏");
    StepPause(g_PromptPauseMs);
    PlayVoicePrompt("设置对话框参数");
}

// true when the lesson was asked to stop.
bool WaitZoneBubbleGone()
{
    while (OverlayShown(FindStepBubble()))
        if (SleepUnlessStopped(100)) return true;
    return false;
}

bool GuideRectangleGradient(ZoneStep& step, const ZoneLabel& found, RunnerState& end)
{
    if (!RectangleGradientTool(step.tool) || step.kind != 0) return false;
    const int label = atoi(found.text);
    if (!ShowNumberedTeacherPicture(step, {label, label + 1}, "矩形工具渐变")) {
        end = RunnerState::NextStep;
        return true;
    }
    const POINT at = {step.window.right, step.origin.y + 200};
    ShowLineTipType1(at.x, at.y, "参照左侧老师截屏，设置对话框参数", kZoneTeacherTitle);
    SpeakSetAfterTeacherPicture();
    bool stopped = WaitZoneBubbleGone() || SleepUnlessStopped(1000);
    KeyPressWatch enter(VK_RETURN);  // an Enter while the words are spoken counts
    if (!stopped) {
        g_GuidedVoiceOn = 1;
        g_KeepTipOnClick = 1;
        ShowLineTipType1(at.x, at.y, "设置完成后，按Enter键(回车键)，提交编辑", "按Enter键(回车键)");
        PlayVoicePrompt("设置完成后");
        StepPause(g_PromptPauseMs);
        SpeakPhrases({"按", "Enter", "键"});
        StepPause(g_PromptPauseMs);
        PlayVoicePrompt("提交编辑");
    }
    // The dialog is committed once Enter has closed its small panel.
    while (!stopped) {
        if (enter.Pressed()) {
            enter = KeyPressWatch(VK_RETURN);  // a panel still open waits for the next Enter
            if ((stopped = SleepUnlessStopped(500))) break;
            POINT sign;
            if (FindPictureIn(CRect(0, 0, g_ScreenWidth, 300), AppFindpicList({"小面板标志2.bmp"}), "000000", 1.0, sign) < 0) {
                if (CTheTurePic* shared = g_TheTurePicWnd) PostMessageA(shared->GetSafeHwnd(), WM_TEACHER_PICTURE_CLOSE, 0, 0);
                break;
            }
        }
        stopped = SleepUnlessStopped(1);
    }
    HideStepBubble();
    g_KeepTipOnClick = 0;
    g_TeacherShotShown = 0;
    if (stopped) {
        HideZoneTeacherPicture();
        end = RunnerState::Stopped;
        return true;
    }
    StepPause(1000);
    if (const int n = FirstNonDialogStepFrom(step.number + 1)) ContinueZoneStepAt(step, n);
    StepPause(200);
    end = EndLeftClickAction(step.runner);
    return true;
}

// The after tip of the clone source step, in any lesson: its bubble by the
// position number at the Layers-panel anchor.
void PlaceCloneSourceAfterTip(int position, const CString& text, const CString& title)
{
    const int x = G_tuceng_begin_x, y = G_tuceng_begin_y;
    switch (position) {
    case 4: ShowLineTipWhenPhotoshopActive(1, 1, text, title); break;
    case 3: ShowLineTip(x, y, text, title); break;
    case 2: ShowLineTipType2(x, y, text, title); break;
    case 1: ShowLineTipOwnedDir4(x, y, text, title); break;
    default: break;
    }
}

bool GuideCloneSourcePanel(ZoneStep& step, RunnerState& end)
{
    if (SleepUnlessStopped(500)) {
        end = RunnerState::Stopped;
        return true;
    }
    POINT c;
    const int found = FindPictureIn(CRect(0, 0, g_ScreenWidth, g_ScreenHeight),
                                    AppFindpicList({"仿制源.bmp", "仿制源2.bmp"}), "000000", 1.0, c);
    if (!CloneSourceTool(step.tool) || found != 0) return false;
    const int n = FirstNonDialogStepFrom(step.number);
    if (n) ContinueZoneStepAt(step, n);
    if (!ShowNumberedTeacherPicture(step, {n, n - 1}, "仿制源")) {
        end = RunnerState::NextStep;
        return true;
    }
    DeleteFileA(".//diaolog_compare.ini");
    ShowLineTipType4(c.x - 670, c.y + 100, "参照左侧老师截屏，设置对话框参数", kZoneTeacherTitle);
    SpeakSetAfterTeacherPicture();
    bool stopped = WaitZoneBubbleGone() || SleepUnlessStopped(2000);
    KeyPressWatch click(VK_LBUTTON);  // a press while the words are spoken counts
    if (!stopped) {
        g_GuidedVoiceOn = 1;
        g_KeepTipOnClick = 1;
        POINT b = c;
        if (FindPictureIn(CRect(0, 0, g_ScreenWidth, g_ScreenHeight), AppFindpicList({"仿制源按钮.bmp"}), "000000", 1.0, b) >= 0)
            WriteMenuRect(b.x + 8, b.y + 5, 30, 12, 0);
        DeleteFileA(".//diaolog_compare.ini");
        ShowLineTipOwnedDir4(b.x, b.y, "设置完成后，点击红框提示按钮", "按Enter键(回车键)");
        PlayVoicePrompt("设置完成后");
        StepPause(g_PromptPauseMs);
        SpeakPhrases({"点击", "红框提示按钮"});
    }
    // The learner's press on the framed button hides the frame. A press too
    // short for the poll to see still ends the wait once the frame is gone.
    while (!stopped) {
        const bool pressed = click.Pressed() || !OverlayShown(FindMenuFrame());
        if (pressed) click = KeyPressWatch(VK_LBUTTON);
        if (pressed && !(stopped = SleepUnlessStopped(500)) && !OverlayShown(FindMenuFrame())) break;
        if (!stopped) stopped = SleepUnlessStopped(1);
    }
    HideZoneTeacherPicture();
    DeleteFileA(".//diaolog_compare.ini");
    HideStepBubble();
    g_KeepTipOnClick = 0;
    g_TeacherShotShown = 0;
    if (stopped) {
        end = RunnerState::Stopped;
        return true;
    }
    StepPause(1000);
    AfterTipForm form;
    form.noviceOnly = false;
    form.parse = PositionParse::NumberFirst;
    form.placer = PlaceCloneSourceAfterTip;
    form.finishBar = true;
    form.tail = AfterTipForm::B;
    end = PlayAfterTip(step.number, form) ? RunnerState::RedoStep : RunnerState::NextStep;
    return true;
}

}  // namespace

RunnerState EndDialogZoneClick(ZoneStep& step)
{
    if (step.kind == 0)
        if (const int n = FirstNonDialogStepFrom(step.number + 1)) ContinueZoneStepAt(step, n);
    return EndLeftClickAction(step.runner);
}

RunnerState RunDialogZoneOtherCases(ZoneStep& step)
{
    if (GuideIndentButton(step)) return RunnerState::NextStep;
    const ZoneDialog dialog = FindZoneDialog();
    const ZoneLabel label = FindZoneLabel(step, dialog);
    if (GuideAdjustmentLayer(step, dialog)) return EndLeftClickAction(step.runner);
    RunnerState end = RunnerState::NextStep;
    if (GuideWithScreenshot(step, dialog, label, end)) return end;
    if (GuideRectangleGradient(step, label, end)) return end;
    if (GuideCloneSourcePanel(step, end)) return end;
    g_LogFile.Log("step %d: record %s (\"%s\"): no guided case applies to the dialog \"%s\"", step.number,
                  StepRecordKey(step.number).GetString(), StepRecordValue(step.number).Left(200).GetString(),
                  dialog.title.GetString());
    return EndDialogZoneClick(step);
}
