// The endings a step handler takes besides the loop's own places: the step
// before runs again, or this one from its preamble. Each moves step_index as
// the next-step head or the redo head expects and names the place to go to.
#pragma once

#include "runner_states.h"

// The previous step runs again: step_index -= 2, then NextStep. At the first
// step there is none: the first step runs again (step_index -1).
RunnerState BackStep(LessonRunner& runner);
// The same step runs again from its preamble: step_index -= 1, then NextStep.
RunnerState RepeatStep(LessonRunner& runner);
// The previous step runs again through the redo head: step_index -= 1 (not
// below the first step), g_CurrentStep the same, then RedoStep.
RunnerState RedoPreviousStep(LessonRunner& runner);

// A step whose target the runner cannot find or reach (a record naming an item
// that never shows, a template never on the screen, a menu without the item)
// retreats as `retreat` (BackStep, RepeatStep); after `most` (kMaxRetreats)
// retreats of the same step, also with other steps run in between, it ends
// through the common tail instead, logged with `why` and its record, so that
// no record holds the lesson for ever. A retreat further back than the step
// before (to the step that opens a panel, say) replays the whole stretch
// between: it is made once, and the step's next miss ends it.
const int kMaxRetreats = 10;
RunnerState RetreatOrEnd(LessonRunner& runner, RunnerState (*retreat)(LessonRunner&), const CString& why,
                         int most = kMaxRetreats);
// The step reached its target: its retreats are forgotten.
void ForgetRetreats(LessonRunner& runner);
