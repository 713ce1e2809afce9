// "S_DI", guided: the simple confirmation dialogs get a bubble on their OK
// button; any other floating dialog gets the teacher's screenshot of it in
// the comparison window until the learner has set and closed the dialog.
#include <string.h>

#include "bubble_placers.h"
#include "comparison_windows.h"
#include "dialog_confirm_parts.h"
#include "dialog_confirm_step.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/step_idioms.h"
#include "idioms/teacher_screenshot_wait.h"
#include "layers_panel_workers.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "teacher/comparison_request.h"
#include "voice_threads.h"

namespace {

const char kFloatingClass[] = "PSFloatC";
const DWORD kAfterHintMs = 500;
const DWORD kBusyPollMs = 300;
const DWORD kComparisonAppearsMs = 3000;  // the UI thread opens it; it may take a moment

// The options bar's mode box reads "形状": the dialog makes a shape layer.
bool ShapeModeOnOptionsBar()
{
    const CString app = g_AppDir;
    const CString pictures = FormatString("%s\\findpic\\小工具栏左边标识0.bmp|%s\\findpic\\小工具栏左边标识1.bmp",
                                          app.GetString(), app.GetString());
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    if (FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 20, pictures, "000000", 1.0, 0, &vx, &vy) < 0) return false;
    const int x = PluginCoord(vx), y = PluginCoord(vy);
    return Ocr(x + 60, y, x + 110, y + 30, kPanelText, 1.0) == "形状";
}

RunnerState ConfirmSimpleDialog(DialogConfirm& d, const CString& title)
{
    ShowLineTipAtPhotoshopDialog(g_standard_x, g_standard_y, "点击确定按钮", "点确定按钮");
    SpeakPhrases({"点击确定按钮"});
    WaitOkGone();
    if (PlayAfterTip(d.number, DialogActionAfterTipForm())) return RunnerState::RedoStep;
    if (MakesShape(title) && ShapeModeOnOptionsBar()) {
        if (HANDLE recorder = CreateThread(nullptr, 0, NewLayerRecorderThread, nullptr, 0, nullptr))
            CloseHandle(recorder);
    }
    ForgetRetreats(d.runner);
    return RunnerState::NextStep;
}

// The bubble beside the dialog: the novice lesson's during tip (its voice
// beside the wait; "引导0" makes the rest of the step a demonstration, with
// no bubble), else the step's own instruction.
void ShowTeacherHint(const DialogConfirm& d, const TeacherShot& shot)
{
    g_KeepTipOnClick = 1;
    const CString text = TipField(TipKind::During, d.number, 7);
    if (!text.IsEmpty() && g_NewbieMode) {
        const CString guide = TipField(TipKind::During, d.number, 0);
        if (guide == "引导0") g_bRadio = 1;
        if (guide == "引导1") g_bRadio = 0;
        const CString voice = NoviceVoicePath(TipRecordKey(TipKind::During, d.number));
        if (g_bRadio == 0) {
            ShowLineTipAtPhotoshopDialog(1, 1, text, TipField(TipKind::During, d.number, 6));
            g_GuidedVoiceOn = 1;
        }
        StartVoiceThread(voice);
        StepPause(kAfterHintMs);
        return;
    }
    const char* own = shot.picture.Find("拾色器") >= 0 ? "参照老师缩略图，在画布相应位置，点击吸取与缩略图中相近的颜色"
                                                       : "参照左侧老师截屏，设置红框标注参数，然后点确定按钮";
    ShowLineTipAtPhotoshopDialog(g_standard_x, g_standard_y, own, "参考老师对话框");
}

bool ComparisonUp()
{
    HWND window = FindComparisonWindow();
    return window && IsWindowVisible(window);
}

// Until the comparison window, once it has shown, is closed (the dialog
// watcher or the hook closes it with the dialog it follows; closed, it stays
// hidden until the step destroys it), or the dialog it stands beside is gone:
// a dialog closed before the watcher's look took it for the compared one
// would leave the comparison up for ever. true on a redo request or the
// lesson's stop.
bool WaitComparisonClosed(HWND dialog)
{
    DWORD waited = 0;
    while (!ComparisonUp() && waited < kComparisonAppearsMs) {
        if (RedoOrStop()) return true;
        StepPause(10);
        waited += 10;
    }
    while (ComparisonUp()) {
        if (RedoOrStop()) return true;
        if (dialog && !IsWindowVisible(dialog)) {
            CloseComparisonWindows();
            break;
        }
        StepPause(100);
    }
    return false;
}

// true with the ending when the step is to run again.
bool ShowTeacherShot(DialogConfirm& d, HWND dialog, const CString& label, const CString& title, RunnerState& end)
{
    const TeacherShot shot = ChooseTeacherShot(d.runner.step_index, g_StepCount, d.runner.screenshot_dir, label, title);
    if (shot.styleList) g_KeepTipOnClick = 0;
    if (shot.kindPictureFound) g_shisheqi_exist = 1;
    if (g_HintsEnabled) ShowTeacherHint(d, shot);
    ComparisonRequest request;
    request.picture = shot.picture;
    request.pageName = shot.pageName;
    request.styleList = shot.styleList;
    request.recordNo = shot.number;
    g_LogFile.Log("step %d: the dialog \"%s\" is set after the teacher's %s", d.number, title.GetString(),
                  shot.picture.GetString());
    DeleteFileA(kDialogCompareIni);  // the dialog watcher follows the dialog in front anew
    OpenComparisonWindow(request);
    bool redo = WaitComparisonClosed(dialog);
    if (!redo) {
        StepPause(kAfterHintMs);
        const DWORD busySince = GetTickCount();
        while (PointerStillBusy(busySince)) {
            StepPause(kBusyPollMs);
            if ((redo = RedoOrStop())) break;
        }
    }
    if (!redo) StepPause(kBusyPollMs);
    DestroyComparisonWindow();
    g_KeepTipOnClick = 0;
    HideStepBubble();
    if (redo) end = RunnerState::RedoStep;
    return redo;
}

}  // namespace

bool GuideDialogByTeacher(DialogConfirm& d, RunnerState& end)
{
    const bool stroke = FindShownWindow(kFloatingClass, "描边") != nullptr;
    const CString label = TeacherPictureLabel(d.runner.step_index, g_StepCount, stroke);
    HWND front = GetForegroundWindow();
    if (!WindowIs(front, kFloatingClass)) return false;
    const CString title = WindowTitleOf(front);
    if (IsConfirmationDialog(title)) {
        end = ConfirmSimpleDialog(d, title);
        return true;
    }
    if (!d.okFound) return false;
    return ShowTeacherShot(d, front, label, title, end);
}
