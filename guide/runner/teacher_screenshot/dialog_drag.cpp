// "MOVE_DI" and "MOVE_DI_LEAD": a drag inside an editor dialog or floating
// panel (a slider, a curve point, a panel's edge) from and to points
// recorded from the dialog's top-left corner. The demonstration drags; the
// learner sets the whole dialog after the teacher's screenshot. "MOVE_DI"
// first takes the file dialogs the step before opened.
#include "dialog_drag_steps.h"
#include "idioms/dialog_step_idioms.h"

#include "loop/dialog_click_routes.h"
#include "finders.h"
#include "bring_photoshop.h"
#include "demo_takeover.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "loop/lesson_runner.h"
#include "log_file.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "idioms/record_fields.h"
#include "simulated_input.h"
#include "idioms/record_text.h"
#include "idioms/step_idioms.h"
#include "teacher_screenshot.h"
#include "teacher_screenshot_parts.h"
#include "voice_threads.h"

namespace {

// The dialog a drag works in and where its recorded points start.
struct DragDialog {
    HWND wnd = nullptr;
    RECT rect = {0, 0, 0, 0};
    bool collapsed = false;  // only the floating panel's caption shows
};

struct DialogDrag {
    int number;
    bool lead;  // "MOVE_DI_LEAD"
    int kind;   // field 2
    POINT start, end;
};

// Steps 1 and 2 of the search: the first shown "PSFloatC" or the one it
// names (the editor keeps closed panels and dialogs as hidden windows).
void FindFloatingDialog(const DialogDrag& d, DragDialog& dialog)
{
    HWND first = FindShownWindow("PSFloatC");
    const CString title = WindowTitleOf(first);
    dialog.wnd = first;
    if (first && title.IsEmpty()) dialog.wnd = FindShownWindow("PSFloatC", "调整边缘");
    if (d.kind == 4)
        if (HWND editor = FindShownWindow("PSFloatC", "渐变编辑器")) dialog.wnd = editor;
    if (!dialog.wnd) return;
    GetWindowRect(dialog.wnd, &dialog.rect);
    if (dialog.rect.bottom - dialog.rect.top >= 30) return;
    dialog.collapsed = true;
    POINT at;
    if (FindOnScreen(AppFindpicList({"关闭按钮.bmp", "关闭按钮2.bmp"}), "000000", 1.0, at))
        if (HWND under = WindowFromPoint(at)) {
            dialog.wnd = under;
            GetWindowRect(under, &dialog.rect);
        }
}

// Steps 4 to 6: the dialogs that take the place of the first one.
void PreferDialog(const DialogDrag& d, DragDialog& dialog)
{
    HWND chosen = nullptr;
    if (HWND style = FindShownWindow("PSFloatC", "图层样式")) {
        chosen = LayerStyleFront(style);
    } else if (HWND drawer = FindShownWindow("OWL.FrameDrawer")) {
        VARIANT x, y;
        VariantInit(&x);
        VariantInit(&y);
        if (FindStr(0, 0, g_ScreenWidth, g_ScreenHeight, "确定", "c5c5c5-505050", 1.0, &x, &y) < 0) chosen = drawer;
    }
    if (!chosen) {
        char cls[64] = "";
        GetClassNameA(GetForegroundWindow(), cls, sizeof cls);
        if (lstrcmpA(cls, "PSFloatC") == 0) chosen = FindShownWindow("PSFloatC");
    }
    POINT at;
    if (d.lead && FindOnScreen(AppFindpicList({"小面板标志1.bmp", "小面板标志2.bmp"}), "000000", 1.0, at))
        chosen = WindowFromPoint(at);
    if (!chosen || chosen == dialog.wnd) return;
    dialog.wnd = chosen;
    GetWindowRect(chosen, &dialog.rect);
}

// The novice during tip: the guide word and the voice (no bubble). true
// when a demonstrated title-bar drag is left out.
bool NoviceDuringVoice(const DialogDrag& d)
{
    if (!g_NewbieMode || TipField(TipKind::During, d.number, 7).IsEmpty()) return false;
    const CString guide = TipField(TipKind::During, d.number, 0);
    if (guide == "引导0") g_bRadio = 1;
    if (guide == "引导1") g_bRadio = 0;
    if (g_bRadio && SkipsTitleBarDrag(d.start.y)) return true;
    if (!g_bRadio) g_GuidedVoiceOn = 1;
    StartVoiceThread(NoviceVoicePath(TipRecordKey(TipKind::During, d.number)));
    return false;
}

// The demonstration's drag. false when the learner took over.
bool DemonstrateDrag(const DialogDrag& d, const DragDialog& dialog)
{
    const RECT& r = dialog.rect;
    const POINT s = {d.start.x + r.left, d.start.y + r.top};
    const POINT e = {d.end.x + r.left, d.end.y + r.top};
    if (TakenOver()) return false;
    WriteRoundRect(s.x, s.y);
    StepPause(200);
    if (MoveCursorHumanlike(s.x, s.y) == 2 || TakenOver()) return false;
    // A start on the dialog's right or bottom edge is pulled inside.
    POINT cursor;
    ::GetCursorPos(&cursor);
    bool clamped = false;
    if (dialog.wnd && cursor.x + 3 >= r.right) {
        StepPause(100);
        WarpCursor(r.right - 3, s.y);
        clamped = true;
    } else if (dialog.wnd && cursor.y + 3 >= r.bottom) {
        StepPause(100);
        WarpCursor(s.x, r.bottom - 3);
        clamped = true;
    }
    StepPause(300);
    if (TakenOver()) return false;
    {
        // What the drag changes stays in the dialog until it is confirmed
        // (or is a panel's layout): no History state, so the rewind of a
        // takeover steps nothing back (it would undo the learner's own).
        const NoHistoryInput inTheDialog;
        SimulateLeftDown();
        StepPause(333);
        // Taken over while held: the hand-over lets go where it is held.
        if (TakenOver()) return false;
        WarpCursor(e.x, e.y);
        StepPause(300);
        if (TakenOver()) return false;
        SimulateLeftUp();
        if (TakenOver()) return false;
    }
    StepPause(333);
    if (!clamped && SimulateMoveRelative(0, 11) == 2) return false;
    StepPause(333);
    if (dialog.collapsed) KeyPress(VK_RETURN);
    StepPause(500);
    return !TakenOver();
}

// The closing after tip of the step the index names now: shown in both
// modes, its voice played, hidden at once; nobody waits for the learner.
void ClosingAfterTip(LessonRunner& runner)
{
    AfterTipForm form;
    form.parse = PositionParse::NumberOnly;
    form.placer = PlaceBubbleTableB;
    form.finishBar = true;
    form.tail = AfterTipForm::C;
    const int awaits = g_TipAwaitsNext;
    PlayAfterTip(runner.step_index + 1, form);
    g_TipAwaitsNext = awaits;
}

// Field 2's kind and the points of fields 3 to 6.
bool ReadDragPoints(DialogDrag& d, CString& why)
{
    d.kind = atoi(StepField(d.number, 2));
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!ReadNumberField(d.number, 3, x1, why) || !ReadNumberField(d.number, 4, y1, why) ||
        !ReadNumberField(d.number, 5, x2, why) || !ReadNumberField(d.number, 6, y2, why))
        return false;
    d.start = {x1, y1};
    d.end = {x2, y2};
    return true;
}

RunnerState DragInDialog(LessonRunner& runner, bool lead)
{
    DialogDrag d{runner.step_index + 1, lead};
    CString why;
    if (!ReadDragPoints(d, why)) return RefusePeripheryRecord(d.number, why);
    DragDialog dialog;
    FindFloatingDialog(d, dialog);
    if (g_bRadio && SleepUnlessStopped(500)) return RunnerState::Stopped;
    PreferDialog(d, dialog);
    if (NoviceDuringVoice(d)) return RunnerState::NextStep;
    if (g_bRadio) {
        if (SkipsTitleBarDrag(d.start.y)) {
            g_LogFile.Log("step %d: after the rewound takeover the dialog's title bar is not dragged again", d.number);
            return RunnerState::NextStep;
        }
        g_LogFile.Log("step %d: the demonstration drags in \"%s\" from (%d, %d) to (%d, %d)", d.number,
                      WindowTitleOf(dialog.wnd).GetString(), (int)d.start.x, (int)d.start.y, (int)d.end.x, (int)d.end.y);
        if (!DemonstrateDrag(d, dialog)) return RunnerState::RedoStep;
        if (g_NewbieMode && TipField(TipKind::During, d.number, 3) == "继承0" && g_VoiceThreadBusy)
            while (!g_VoiceDone && g_VoiceThreadBusy)
                if (SleepUnlessStopped(10)) return RunnerState::Stopped;
        g_StepVoiceOn = 1;
    } else {
        const PresentedEnd end = PresentTeacherScreenshot(runner, ScreenshotForm::DialogDrag);
        if (end == PresentedEnd::Stopped) return RunnerState::Stopped;
        if (end == PresentedEnd::NextStep) return RunnerState::NextStep;
    }
    ClosingAfterTip(runner);
    return GuideStopRequested() ? RunnerState::Stopped : RunnerState::NextStep;
}

}  // namespace

RunnerState RunDialogDrag(LessonRunner& runner)
{
    BringPhotoshopToFront();
    if (SleepUnlessStopped(1000)) return RunnerState::Stopped;
    RunnerState end = RunnerState::NextStep;
    if (RouteFileDialogOfStepBefore(runner, true, end)) return end;
    return DragInDialog(runner, false);
}

RunnerState RunDialogDragLead(LessonRunner& runner) { return DragInDialog(runner, true); }
