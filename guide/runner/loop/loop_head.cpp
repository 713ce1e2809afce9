// The head of the step loop: the bound test with its first-pass resume, and
// the next-step increment.
#include "globals.h"
#include "log_file.h"
#include "runner_services.h"
#include "runner_states.h"

RunnerState NextStep(LessonRunner& runner)
{
    ++runner.step_index;
    return RunnerState::StepLoopTest;
}

RunnerState StepLoopTest(LessonRunner& runner)
{
    if (runner.step_index >= runner.step_count) return RunnerState::LessonEnd;
    g_CurrentStep = runner.step_index;
    if (!runner.first_pass) return RunnerState::RedoStep;

    // The resume is tried once per run, whatever it answers.
    runner.first_pass = 0;
    int target = 0;
    if (!RunnerRestoreBeforeState(target)) return RunnerState::RedoStep;
    g_LogFile.Log("步骤跳转:%d", target);
    runner.step_index = target;
    return RunnerState::NextStep;
}
