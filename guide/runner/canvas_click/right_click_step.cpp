#include "right_click_step.h"

#include <stdlib.h>

#include "bubble_placers.h"
#include "demo_takeover.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/key_presses.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "popup_menus.h"
#include "simulated_input.h"

namespace {

const char kRefineEdgeCase[] = "DI_LEAD";
const char kCanvasText[] = "在画布里面，点击鼠标右键";
const char kCanvasTitle[] = "右键";
const DWORD kClickPauseMs = 300;
const DWORD kMenuWaitMs = 500;
// A dialog point further than this from its corner is no point of it.
const int kMaxDialogOffset = 4000;

// The field as a point's offset; false when it holds no number.
bool DialogOffset(const CString& field, int& offset)
{
    char* end = nullptr;
    const long value = strtol(field, &end, 10);
    if (field.IsEmpty() || end == field.GetString() || value < -kMaxDialogOffset || value > kMaxDialogOffset)
        return false;
    offset = (int)value;
    return true;
}

// False when the learner took the click over: nothing more is sent.
bool DemoRightClick(int x, int y)
{
    if (TakenOver() || MoveCursorHumanlike(x, y) == 2) return false;
    StepPause(kClickPauseMs);
    if (TakenOver() || SimulateRightClick() == 2) return false;
    StepPause(kClickPauseMs);
    return true;
}

RunnerState RefineEdgeRightClick(int number)
{
    if (!g_bRadio) {  // the learner is not asked for this one
        g_LogFile.Log("step %d: record %s: the Refine Edge dialog's right click is the demonstration's only; the "
                      "guided step passes on",
                      number, StepRecordKey(number).GetString());
        return RunnerState::NextStep;
    }
    int dx = 0, dy = 0;
    if (!DialogOffset(StepField(number, 3), dx) || !DialogOffset(StepField(number, 4), dy)) {
        g_LogFile.Log("step %d: record %s gives no point of the Refine Edge dialog; no right click", number,
                      StepRecordKey(number).GetString());
        return RunnerState::NextStep;
    }
    const HWND dialog = FindWindowA("PSFloatC", "调整边缘");
    RECT r;
    if (!dialog || !IsWindowVisible(dialog) || !GetWindowRect(dialog, &r)) {
        g_LogFile.Log("step %d: the Refine Edge dialog of record %s is not open; no right click", number,
                      StepRecordKey(number).GetString());
        return RunnerState::NextStep;
    }
    return DemoRightClick(r.left + dx, r.top + dy) ? RunnerState::NextStep : RunnerState::RedoStep;
}

bool ContextMenuOpen()
{
    const HWND menu = FrontPopupMenu();
    return menu && IsWindowVisible(menu);
}

// Guided: the bubble stays up until the learner's right press (watched from
// before the bubble showed, so a quick one during the words counts); a left
// click is no right click and does not end the wait. true on a redo or the
// lesson's stop.
bool AwaitLearnersRightPress(KeyPressWatch& right)
{
    const HWND bubble = FindStepBubble();
    bool redo = false;
    while (!right.Pressed() && OverlayShown(bubble))
        if ((redo = RedoOrStop() || SleepUnlessStopped(10))) break;
    g_KeepTipOnClick = 0;
    if (!redo) HideStepBubble();
    return redo;
}

RunnerState CanvasRightClick(LessonRunner& runner, int number)
{
    const bool guided = !g_bRadio;
    KeyPressWatch right(VK_RBUTTON);
    if (guided) g_KeepTipOnClick = 1;  // the learner's left clicks leave the bubble up
    g_HintsEnabled = 1;  // shown even when the learner turned the hints off
    g_StepVoiceOn = 1;
    ShowLineTipType2(100, 100, kCanvasText, kCanvasTitle);
    SpeakPhrases({"在画布里面", "点击鼠标右键"});
    const bool learnerSawBubble = guided && OverlayShown(FindStepBubble());
    if (guided) {
        if (AwaitLearnersRightPress(right)) return RunnerState::RedoStep;
    } else {
        if (!DemoRightClick(g_ScreenWidth / 2 - 100, g_ScreenHeight / 2)) return RunnerState::RedoStep;
        // The hook hides the bubble at the right button's press.
        if (WaitBubbleHidden(10, true)) return RunnerState::RedoStep;
    }
    StepPause(kMenuWaitMs);
    if (!ContextMenuOpen()) {
        g_LogFile.Log("step %d: the right click of record %s opened no context menu; the step runs again", number,
                      StepRecordKey(number).GetString());
        // The learner's misses are the learner's to repeat; the runner's own
        // click (or a bubble that never showed) only a few times.
        if (learnerSawBubble) return RepeatStep(runner);
        return RetreatOrEnd(runner, RepeatStep, "the right click opened no context menu");
    }
    if (PlayAfterTip(number, ClickAfterTipForm())) return RunnerState::RedoStep;
    ForgetRetreats(runner);
    return DispatchMoreActions(runner);
}

}  // namespace

RunnerState RunRightClickStep(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    if (StepField(number, 2) == kRefineEdgeCase) return RefineEdgeRightClick(number);
    return CanvasRightClick(runner, number);
}
