// Novice lessons (a lesson script with a record "%s0_0"): each step says
// whether the teacher demonstrates it or the learner does it, may carry a
// bubble with a recorded novice voice played before it, and may open free
// practice, in which the learner repeats the demonstration and confirms it on
// the bar or asks to see it again.
#pragma once

#include "runner_states.h"

// The step's mode from its during record; entering a demonstration from
// guided mode announces it once. Novice lessons only.
void NoviceStepMode(const LessonRunner& runner);

// The before tip's bubble and voice, and free practice. false when the step
// goes on; true when the pass ends in `end` (the step again, or the next
// step after a replayed demonstration).
bool NoviceBeforeTip(LessonRunner& runner, RunnerState& end);

// The learner asked to see the demonstration again: back to the step after
// the last guided one (or the first step), the demonstration undone in
// Photoshop. Leaves step_index for the next-step head.
void ReplayDemonstration(LessonRunner& runner);
