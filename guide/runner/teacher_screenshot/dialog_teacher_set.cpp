// "MOVE_DI|TS", a dialog set as a whole after the teacher's screenshot, and
// "MOVE_DI_POSITION", a dialog dragged aside by an offset.
#include "dialog_drag_steps.h"

#include "bubble_placers.h"
#include "editor_view/canvas_demo_view.h"
#include "finders.h"
#include "bring_photoshop.h"
#include "demo_takeover.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "layers_panel_calibration.h"
#include "loop/lesson_runner.h"
#include "log_file.h"
#include "idioms/new_document_unit.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "idioms/record_fields.h"
#include "simulated_input.h"
#include "idioms/step_idioms.h"
#include "teacher_bar/teacher_bar.h"
#include "teacher_screenshot.h"
#include "teacher_screenshot_parts.h"
#include "voice_threads.h"

namespace {

const DWORD kCalibrationWaitMs = 30000;  // the Layers panel and the canvas measured by then, or never
const int kCanvasSizeTries = 20;         // every 500 ms

// The dialog's rectangle: the first "PSFloatC", or, when only its caption
// shows, the window under its close button; empty without one.
RECT SetDialogRect()
{
    RECT r = {0, 0, 0, 0};
    HWND dialog = FindShownWindow("PSFloatC");
    if (!dialog) return r;
    GetWindowRect(dialog, &r);
    if (r.bottom - r.top >= 30) return r;
    POINT at;
    if (FindOnScreen(AppFindpicList({"关闭按钮.bmp", "关闭按钮2.bmp"}), "000000", 1.0, at))
        if (HWND under = WindowFromPoint(at)) GetWindowRect(under, &r);
    return r;
}

// The novice voice of a demonstration ("引导0" in the during tip makes it one).
void NoviceDuringVoice(int number)
{
    if (!g_NewbieMode || TipField(TipKind::During, number, 7).IsEmpty()) return;
    const CString guide = TipField(TipKind::During, number, 0);
    if (guide == "引导0") g_bRadio = 1;
    if (guide == "引导1") g_bRadio = 0;
    if (g_bRadio) StartVoiceThread(NoviceVoicePath(TipRecordKey(TipKind::During, number)));
}

// A next step that carries the novice voice on lets it end first. true when
// the program stops.
bool WaitInheritedVoice(int number)
{
    if (!g_NewbieMode || TipField(TipKind::During, number, 3) != "继承0" || !g_VoiceThreadBusy) return false;
    while (!g_VoiceDone && g_VoiceThreadBusy)
        if (SleepUnlessStopped(10)) return true;
    return false;
}

// The unit the New dialog shows, in its dark or its light text.
CString ShownUnit(const RECT& r)
{
    UseDict(0);
    CString unit = Ocr(r.left + 240, r.top + 120, r.left + 329, r.top + 159, "000000-505050", 1.0);
    if (unit.IsEmpty()) {
        UseDict(1);
        unit = Ocr(r.left + 240, r.top + 120, r.left + 329, r.top + 159, "c5c5c5-505050", 1.0);
    }
    return unit;
}

// The unit list set to the wanted unit. false when the learner took over.
bool ChooseUnit(const RECT& r, int number)
{
    const CString shown = ShownUnit(r);
    if (shown.IsEmpty()) return true;
    const CString wanted = WantedNewDialogUnit(number);
    if (shown == wanted) return true;
    g_NewDocUnitChosen = 1;
    const int itemY = NewDialogUnitItemY(wanted);
    g_LogFile.Log("step %d: the dialog shows the unit \"%s\", the lesson wants \"%s\"", number, shown.GetString(),
                  wanted.GetString());
    return !itemY || DemoPickNewDialogUnit(r, itemY);
}

// The demonstration's value: the unit, then the value typed into its box.
// false when the learner took over. Both stay the dialog's until it is
// confirmed, no History state: a takeover meanwhile steps nothing back (that
// would undo the learner's own last state).
bool DemonstrateValue(int number, const RECT& r, int x, int y)
{
    const NoHistoryInput inTheDialog;
    const bool unitKept = ChooseUnit(r, number);
    UseDict(1);
    if (!unitKept) return false;
    if (!NewDialogValueRow(y)) {
        g_LogFile.Log("step %d: the recorded y %d lies in no value row of the dialog; nothing is typed", number, y);
        return true;
    }
    if (TakenOver()) return false;
    const POINT at = {r.left + x, r.top + y};
    WriteRoundRect(at.x, at.y);
    int cursorY = 0;
    return DemoRetypeField(at, DialogSetValue(StepField(number, 2)), false, cursorY);
}

// The Layers panel calibrated and the canvas size read, each when still
// unknown; bounded, since an editor that never shows them would hold the
// lesson for good.
void MeasureEditor(int number)
{
    if (g_standard_x == 0) {
        StartLayersPanelCalibration();
        if (!AwaitCanvasCorner(kCalibrationWaitMs, GuideStopRequested)) {
            if (GuideStopRequested()) return;
            g_LogFile.Log("step %d: the Layers panel was not calibrated; the lesson goes on", number);
        }
    }
    if (!ReadCanvasSizeWithin(kCanvasSizeTries, 500) && !GuideStopRequested())
        g_LogFile.Log("step %d: the status bar shows no canvas size; the lesson goes on", number);
}

void ShowWhenHintsOn(int, const CString& text, const CString& title)
{
    if (g_HintsEnabled) ShowLineTipWhenPhotoshopActive(1, 1, text, title);
}

// The after tip of the dialog set: the bubble beside the dialog in front in
// both modes, the guided wait without a redo, then the free-practice bar.
void DialogSetAfterTip(int number)
{
    AfterTipForm form;
    form.placer = ShowWhenHintsOn;
    form.redoEndsWait = false;
    form.tail = AfterTipForm::B;
    if (PlayAfterTip(number, form) || !g_NewbieMode) return;
    if (TipField(TipKind::After, number, 2) == "完成1" && !TipField(TipKind::After, number, 7).IsEmpty()) {
        ShowHintBesidePanel("完成", "自由操作模式");
        g_FinishRequest = 0;
    }
}

}  // namespace

RunnerState RunDialogSetAfterScreenshot(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    BringPhotoshopToFront();
    NoviceDuringVoice(number);
    const RECT r = SetDialogRect();
    int x = 0, y = 0;
    CString why;
    if (!ReadNumberField(number, 3, x, why) || !ReadNumberField(number, 4, y, why))
        return RefusePeripheryRecord(number, why);
    if (g_bRadio) {
        if (!DemonstrateValue(number, r, x, y)) return RunnerState::RedoStep;
        if (WaitInheritedVoice(number)) return RunnerState::Stopped;
    } else {
        const PresentedEnd end = PresentTeacherScreenshot(runner, ScreenshotForm::DialogSet);
        if (end == PresentedEnd::Stopped) return RunnerState::Stopped;
        if (end == PresentedEnd::NextStep) return RunnerState::NextStep;
    }
    // The presentation may have moved the index past a small panel's steps.
    const int next = StepAfterDialogRecords(runner.step_index + 2);
    MeasureEditor(number);
    if (g_bRadio && WaitInheritedVoice(number)) return RunnerState::Stopped;
    DialogSetAfterTip(number);
    if (GuideStopRequested()) return RunnerState::Stopped;
    if (next == 0) return RunnerState::CommonStepTail;
    g_LogFile.Log("step %d: the dialog is set; the lesson goes on with step %d", number, next);
    runner.step_index = next - 2;
    return RunnerState::NextStep;
}

bool SkipsTitleBarDrag(int startY)
{
    return startY < 30 && g_DemoTakenOver &&
           (FindShownWindow("PSFloatC", "图层样式") || FindShownWindow("PSFloatC", "调整边缘"));
}

RunnerState RunDialogDragByOffset(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    int dx = 0, dy = 0;
    CString why;
    if (!ReadNumberField(number, 3, dx, why) || !ReadNumberField(number, 4, dy, why))
        return RefusePeripheryRecord(number, why);
    BringPhotoshopToFront();
    if (g_bRadio) {
        if (SkipsTitleBarDrag(dy)) {
            g_LogFile.Log("step %d: after the rewound takeover the dialog is not dragged again", number);
            return RunnerState::NextStep;
        }
        // The drag starts wherever the pointer stands (earlier steps left it
        // on the dialog's caption).
        if (TakenOver()) return RunnerState::RedoStep;
        SimulateLeftDown();
        StepPause(333);
        MoveR(dx, dy);
        StepPause(333);
        SimulateLeftUp();
        if (TakenOver()) return RunnerState::RedoStep;
        if (WaitInheritedVoice(number)) return RunnerState::Stopped;
    }
    AfterTipForm form;
    form.placer = PlaceBubbleTableB;
    form.finishBar = true;
    form.redoEndsWait = false;
    form.tail = AfterTipForm::B;
    PlayAfterTip(number, form);
    return SleepUnlessStopped(500) ? RunnerState::Stopped : RunnerState::CommonStepTail;
}
