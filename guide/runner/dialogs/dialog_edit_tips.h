// The tip records around a geometry step ("DIALOG_EDIT", "DIALOG_EDIT_2"):
// the author's during tip in place of the step's own instruction, and the
// novice lesson's after tip that ends the step.
#pragma once

#include "loop/runner_states.h"

// The during tip of step `number`, its bubble at (x, y) in guided mode (its
// voice played to the end), or its voice on its own thread beside a
// demonstration; its field 0 may switch the mode first. false when the
// lesson has none (field 7 empty): the handler then shows and speaks its own.
bool ShowMidStepTip(int number, int x, int y);

// The step's end: in a novice lesson its after tip (the bubble by field 1,
// the voice, and in guided mode the wait until the learner closes the
// bubble), then the next step, or the same step again when a redo was asked
// for during the wait.
RunnerState ShowNoviceAfterStepTip(LessonRunner& runner);
