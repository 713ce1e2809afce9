#include "step_outcomes.h"

#include "globals.h"
#include "idioms/step_idioms.h"
#include "log_file.h"

RunnerState BackStep(LessonRunner& runner)
{
    runner.step_index -= 2;
    if (runner.step_index < -1) {
        g_LogFile.Log("step 1 has no step before it: it runs again");
        runner.step_index = -1;
    }
    return RunnerState::NextStep;
}

RunnerState RepeatStep(LessonRunner& runner)
{
    runner.step_index -= 1;
    return RunnerState::NextStep;
}

RunnerState RedoPreviousStep(LessonRunner& runner)
{
    if (runner.step_index > 0) {
        runner.step_index -= 1;
    } else {
        g_LogFile.Log("step 1 has no step before it: it runs again");
        runner.step_index = 0;
    }
    g_CurrentStep = runner.step_index;
    return RunnerState::RedoStep;
}

namespace {

// The 1-based number of the step the loop runs after `next`: the next-step
// head first moves on by one, the redo head runs step_index itself.
int StepRunAfter(const LessonRunner& runner, RunnerState next)
{
    return runner.step_index + (next == RunnerState::RedoStep ? 1 : 2);
}

}  // namespace

RunnerState RetreatOrEnd(LessonRunner& runner, RunnerState (*retreat)(LessonRunner&), const CString& why, int most)
{
    const int number = runner.step_index + 1;
    LessonRunner::StepRetreats& retreats = runner.retreats[number];
    if (++retreats.made >= most || retreats.replayedOthers) {
        g_LogFile.Log("step %d: record %s: %s, %d times; the step ends", number, StepRecordKey(number).GetString(),
                      why.GetString(), retreats.made);
        runner.retreats.erase(number);
        return RunnerState::CommonStepTail;
    }
    const RunnerState next = retreat(runner);
    retreats.replayedOthers = StepRunAfter(runner, next) < number - 1;
    return next;
}

void ForgetRetreats(LessonRunner& runner) { runner.retreats.erase(runner.step_index + 1); }
