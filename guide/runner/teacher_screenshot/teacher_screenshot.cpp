// The common flow of the teacher-screenshot presentation: the dialog and its
// label, the OK button, the Properties button, a filter dialog, the choice of
// the screenshot, the comparison window beside the dialog until it closes,
// and the pass over the dialog steps that follow.
#include "teacher_screenshot.h"

#include "bubble_placers.h"
#include "idioms/dialog_step_idioms.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "loop/lesson_runner.h"
#include "log_file.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "plugin_wrappers.h"
#include "idioms/step_idioms.h"
#include "teacher/comparison_request.h"
#include "page_records/page_records.h"
#include "teacher/teacher_pictures.h"
#include "teacher/the_ture_pic.h"
#include "teacher_screenshot_parts.h"
#include "idioms/teacher_screenshot_wait.h"
#include "voice_threads.h"

namespace {

const char kCompareTitle[] = "老师参数截屏";

CString DialogTitle(HWND wnd)
{
    char title[101] = "";
    if (wnd) GetWindowTextA(wnd, title, sizeof title);
    return title;
}

// Step 1: the dialog, its title and the label; the menu frame of the step
// before has gone.
bool FindDialogAndLabel(Presentation& p)
{
    p.dialog = PresentedDialog(p.title);
    p.label = ScreenshotLabelFrom(p.number, g_StepCount, p.title == "渐变编辑器", &p.field4);
    while (OverlayShown(FindMenuFrame()))
        if (SleepUnlessStopped(1)) return false;
    return true;
}

// The OK button's pictures, looked for in the dialog first: at the 0.9
// likeness its four pictures need, a search of the whole screen took over
// 100 ms, one of the dialog a fraction. The whole screen still follows
// where the dialog shows none (the OK of a filter's window), and stands
// alone beside the Properties panel, whose presentation places its bubble
// by the first OK on the screen.
bool FindOkPicture(const Presentation& p, POINT& at)
{
    const CString ok = AppFindpicList({"确定按钮5.bmp", "确定按钮2.bmp", "确定按钮3.bmp", "确定按钮4.bmp"});
    if (!FindShownWindow("OWL.FrameDrawer") && FindInWindow(p.dialog, ok, "303030", 0.9, at)) return true;
    return FindOnScreen(ok, "303030", 0.9, at);
}

// Step 2: the OK button, else the panel sign (whose screenshot is named by
// the last label before).
void FindOkButton(Presentation& p)
{
    POINT at;
    if (FindOkPicture(p, at)) {
        p.okResult = 0;
        p.lastFound = at;
        return;
    }
    p.okResult = FindOnScreen(AppFindpicList({"面板表标志.bmp"}), "000000", 1.0, at) ? 0 : -1;
    if (p.okResult < 0) return;
    p.lastFound = at;
    p.label = ScreenshotLabelBack(p.number);
}

// Step 3: an adjustment step (field 2 "90") whose Properties panel is not
// open yet: the learner opens it with its button first.
bool GuidePropertiesButton(Presentation& p)
{
    if (StepField(p.number, 2) != "90" || FindShownWindow("OWL.FrameDrawer")) return true;
    POINT at;
    if (!FindOnScreen(AppFindpicList({"属性对话框弹出按钮2.bmp", "属性对话框弹出按钮.bmp"}), "303030", 1.0, at))
        return true;
    p.lastFound = at;
    WriteMenuRect(at.x + 2, at.y, 33, 29, 0);
    ShowLineTipOwnedDir3(at.x, at.y, "点击属性按钮", "调整图层");
    SpeakPhrases({"点击", "属性按钮"});
    while (OverlayShown(FindMenuFrame()))
        if (SleepUnlessStopped(100)) return false;
    if (SleepUnlessStopped(800)) return false;
    p.okResult = 1;
    return true;
}

// Step 4: a filter dialog stands in for the dialog.
void TakeFilterDialog(Presentation& p)
{
    HWND filter = FindShownWindow("StandardMultiplugin_WindowClass");
    if (!filter) return;
    p.dialog = filter;
    p.okResult = 0;
    p.label = ScreenshotLabelFrom(p.number, g_StepCount, false);
}

// Step 6 for the Layer Style dialog.
struct Screenshot {
    CString path;
    CString pageName;
    bool style = false;
    bool severalPages = false;
};

void ChooseStyleScreenshot(Presentation& p, Screenshot& shot)
{
    shot.pageName = StylePageName(p.number);
    shot.path = NumberedScreenshotPath(p.runner.screenshot_dir, atoi(p.label), shot.pageName);
    shot.style = true;
    g_KeepTipOnClick = 0;
    shot.severalPages = PageRecordCount(g_YangshiIniPath.Get(), atoi(p.label)) > 1;
    if (HWND style = FindShownWindow("PSFloatC", "图层样式")) p.dialog = style;
}

void ChooseScreenshot(Presentation& p, Screenshot& shot)
{
    const CString& folder = p.runner.screenshot_dir;
    if (p.title == "渐变编辑器") {
        shot.path = ComparisonPicture(folder, p.field4);
        return;
    }
    if (p.title == "图层样式") {
        ChooseStyleScreenshot(p, shot);
        return;
    }
    CString label = p.label;
    label.Remove('/');
    shot.path = ComparisonPicture(folder, label);
    if (PictureExists(shot.path)) return;
    // No screenshot of its own: the colour picker a later step confirms.
    CString picker;
    picker.Format("%s%d.拾色器_compare.jpg", folder.GetString(), ColourPickerStep(p.number, g_StepCount));
    shot.path = picker;
    g_shisheqi_exist = 1;
}

// Step 8's bubble: the novice during tip when the lesson has one, else the
// presentation's own.
void ShowDialogBubble(const Presentation& p)
{
    const int n = p.number;
    if (g_NewbieMode && !TipField(TipKind::During, n, 7).IsEmpty()) {
        const CString guide = TipField(TipKind::During, n, 0);
        if (guide == "引导0") g_bRadio = 1;
        if (guide == "引导1") g_bRadio = 0;
        if (!g_bRadio) {
            ShowLineTipAtPhotoshopDialog(g_standard_x, g_standard_y, TipField(TipKind::During, n, 7),
                                         TipField(TipKind::During, n, 6));
            g_GuidedVoiceOn = 1;
        }
        StartVoiceThread(NoviceVoicePath(TipRecordKey(TipKind::During, n)));
        StepPause(500);
        return;
    }
    g_KeepTipOnClick = 1;
    ShowLineTipAtPhotoshopDialog(g_standard_x, g_standard_y, "参照左侧老师截屏，设置红框标注参数，然后点确定按钮",
                                 kReferDialogTitle);
}

// Step 8: the comparison window beside the dialog until the dialog closes.
// NextStep for a Layer Style step whose next page the next step shows.
PresentedEnd CompareWithDialog(Presentation& p, const Screenshot& shot)
{
    if (g_HintsEnabled && (!shot.style || !shot.severalPages)) ShowDialogBubble(p);
    ComparisonRequest request;
    request.title = kCompareTitle;
    request.picture = shot.path;
    request.pageName = shot.pageName;
    request.styleList = shot.style ? 1 : 0;
    request.recordNo = atoi(p.label);
    g_AllStylePagesViewed = 0;
    g_LogFile.Log("step %d: the dialog \"%s\" is set after the teacher's %s", p.number, p.title.GetString(),
                  shot.path.GetString());
    OpenComparisonWindow(request);
    if (WaitWindowUp(FindComparisonWindow, p.dialog)) return PresentedEnd::Stopped;
    if (!g_AllStylePagesViewed && shot.style && shot.severalPages) {
        StepPause(800);
        DestroyComparisonWindow();
        return PresentedEnd::NextStep;
    }
    DestroyComparisonWindow();
    return PresentedEnd::GoOn;
}

// Steps 9 to 11: the editor done with the dialog, the novice after tip, and
// the dialog steps that follow passed over.
PresentedEnd FinishPresentation(Presentation& p)
{
    g_ComparisonOpen = 0;
    if (WaitDialogBusyCursor()) return PresentedEnd::Stopped;
    if (g_NewbieMode) {
        g_StepVoiceOn = 1;
        NoviceAfterTipWithPosition(p.number);
    }
    const int next = StepAfterDialogRecords(p.number + 1);
    if (next > 0) {
        p.runner.step_index = next - 2;
        g_LogFile.Log("step %d: the dialog is done; the lesson goes on with step %d", p.number, next);
        return PresentedEnd::NextStep;
    }
    return SleepUnlessStopped(500) ? PresentedEnd::Stopped : PresentedEnd::GoOn;
}

}  // namespace

namespace {

bool FindInArea(const RECT& area, const CString& pictures, const char* delta, double similarity, POINT& at)
{
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    if (FindPic(area.left, area.top, area.right, area.bottom, pictures, delta, similarity, 0, &x, &y) < 0) return false;
    at.x = PluginCoord(x);
    at.y = PluginCoord(y);
    return true;
}

}  // namespace

bool FindOnScreen(const CString& pictures, const char* delta, double similarity, POINT& at)
{
    return FindInArea(RECT{0, 0, g_ScreenWidth, g_ScreenHeight + 20}, pictures, delta, similarity, at);
}

bool FindInWindow(HWND wnd, const CString& pictures, const char* delta, double similarity, POINT& at)
{
    RECT r;
    return wnd && IsWindowVisible(wnd) && GetWindowRect(wnd, &r) && FindInArea(r, pictures, delta, similarity, at);
}

bool WaitWindowUp(HWND (*find)(), HWND beside, DWORD waitUpMs)
{
    if (!PauseUntilUnlessStopped([&] { return find() != nullptr; }, waitUpMs, 50) && GuideStopRequested()) return true;
    while (find() && (!beside || IsWindowVisible(beside)))
        if (SleepUnlessStopped(100)) return true;
    return false;
}

HWND PresentedDialog(CString& title)
{
    HWND dialog = FindShownWindow("PSFloatC");
    if (HWND style = FindShownWindow("PSFloatC", "图层样式")) dialog = style;
    title = DialogTitle(dialog);
    return dialog;
}

PresentedEnd PresentTeacherScreenshot(LessonRunner& runner, ScreenshotForm form)
{
    Presentation p{runner, form, runner.step_index + 1};
    if (!FindDialogAndLabel(p)) return PresentedEnd::Stopped;
    FindOkButton(p);
    if (!GuidePropertiesButton(p)) return PresentedEnd::Stopped;
    TakeFilterDialog(p);
    if (!p.dialog || p.okResult < 0) return PresentSmallPanel(p);
    if (FindShownWindow("OWL.FrameDrawer") && p.title != "PSFloatC") {
        if (!PresentAdjustmentPanel(p)) return PresentedEnd::Stopped;
    } else {
        Screenshot shot;
        ChooseScreenshot(p, shot);
        const PresentedEnd end = CompareWithDialog(p, shot);
        if (end != PresentedEnd::GoOn) return end;
    }
    return FinishPresentation(p);
}
