// The head of the step loop: the bound test with its first-pass resume, and
// the next-step increment.
#include "globals.h"
#include "log_file.h"
#include "runner_services.h"
#include "runner_states.h"

RunnerState NextStep(LessonRunner& runner)
{
    ++runner.step_index;
    // A step that sends the lesson back past its start (the step before the
    // first one) runs the first step: there is no record before it.
    if (runner.step_index < 0) {
        g_LogFile.Log("a step sent the lesson back before its first step: step 1 runs");
        runner.step_index = 0;
    }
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
