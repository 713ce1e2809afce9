#include "file_dialog_steps.h"

#include "bubble_placers.h"
#include "file_dialog_list.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/dialog_step_idioms.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/left_click_step.h"
#include "loop/lesson_runner.h"
#include "loop/runner_states.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"
#include "window_moves.h"

CString LaterSaveStepField4(int from)
{
    for (int n = from < 1 ? 1 : from; n <= g_StepCount; ++n)
        if (StepField(n, 1) == "S_DI" && StepField(n, 2) == "保存") return StepField(n, 4);
    return CString();
}

bool WaitFrameGone()
{
    while (OverlayShown(FindMenuFrame()))
        if (SleepUnlessStopped(1)) return true;
    return false;
}

bool WaitWindowGone(HWND wnd, DWORD boundMs)
{
    const DWORD start = GetTickCount();
    while (IsWindowVisible(wnd) && (boundMs == INFINITE || GetTickCount() - start < boundMs))
        if (SleepUnlessStopped(100)) return true;
    return false;
}

bool DemoPressAt(int x, int y)
{
    if (!DemoMoveTo(x, y)) return false;
    SimulateLeftDown();
    SimulateLeftUp();
    return !TakenOver();
}

bool DemoDoubleClickAt(int x, int y)
{
    if (!DemoMoveTo(x, y)) return false;
    return SimulateDoubleClick() != 2;
}

ButtonClick DemoClickDialogButton(HWND dialog, const char* caption)
{
    HWND button = FindDialogButton(dialog, caption);
    RECT r;
    if (!button || !GetWindowRect(button, &r)) return ButtonClick::NoButton;
    if (TakenOver() || !DemoClick((r.left + r.right) / 2, (r.top + r.bottom) / 2)) return ButtonClick::TakenOver;
    return ButtonClick::Clicked;
}

RunnerState GuideDialogConfirm(HWND dialog, int bubbleY, const char* text, const char* caption)
{
    RECT r, button;
    GetWindowRect(dialog, &r);
    // Kept off the button it asks for; off the whole dialog where it has none of ours.
    HWND pressed = FindDialogButton(dialog, caption);
    if (!pressed || !GetWindowRect(pressed, &button)) button = r;
    ShowLineTipOwnedDir2(r.right, bubbleY, text, "", button);
    g_GuidedVoiceOn = 1;
    SpeakPhrases({text});
    // The dialog's default button answers Enter where it has no button of ours to click.
    if (g_bRadio) {
        switch (DemoClickDialogButton(dialog, caption)) {
        case ButtonClick::Clicked: break;
        case ButtonClick::TakenOver: return RunnerState::RedoStep;
        case ButtonClick::NoButton:
            BringOtherWindowToFront(dialog);
            KeyPress(VK_RETURN);
            break;
        }
    }
    const bool stopped = WaitWindowGone(dialog);
    HideStepBubble();
    return stopped || SleepUnlessStopped(500) ? RunnerState::Stopped : RunnerState::NextStep;
}

RunnerState RefuseFileDialogStep(LessonRunner& runner, const CString& why)
{
    const int number = runner.step_index + 1;
    g_LogFile.Log("step %d: record %s (\"%s\"): %s; the step ends", number, StepRecordKey(number).GetString(),
                  StepRecordValue(number).Left(200).GetString(), why.GetString());
    HideOverlay(FindMenuFrame());
    HideStepBubble();
    return EndLeftClickAction(runner);
}
