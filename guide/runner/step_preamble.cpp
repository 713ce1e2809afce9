// The per-step preamble (RedoStep): brings the runner's view of the editor
// and of the lesson up to date for the step about to run, then dispatches on
// the step's type.
//
// This is the preamble's core; its further stages (the per-step flags, the
// dialogs that would disturb a step, the overlays of the previous step, the
// novice tips, the step panel's picture) join it here.
#include "globals.h"
#include "guide_stop.h"
#include "runner_states.h"

RunnerState RedoStep(LessonRunner& runner)
{
    runner.step_index = g_CurrentStep;
    TakePhotoshopRect();
    runner.ReadNoviceRecord();
    while (g_PauseRequest) {
        if (SleepUnlessStopped(100)) return RunnerState::Stopped;
    }
    runner.step_index = g_CurrentStep;

    runner.FormatStepKey(runner.step_index + 1);
    CString action;
    runner.ReadStepField(action, 1);
    if (action.IsEmpty()) return RunnerState::NextStep;  // a step without an action is skipped

    runner.step_type.Empty();
    runner.ReadStepField(runner.step_type, 0);
    return DispatchStepType(runner);
}
