// The stretches of the runner's start-up that read the lesson script, on
// their own for the tests (RunStartUp runs them in order with the rest).
#pragma once

#include "runner_states.h"

// step_count from "%sNUM" (atoi of at most 99 characters; missing: 0), with
// ini_section and ini_key set on the way.
void ReadStepCount(LessonRunner& runner);
// start_index: 0, or i + 1 for the first record i + 1 whose field 7 equals
// g_step_name (searched only when g_step_name is not empty).
void FindStartStep(LessonRunner& runner);
// novice_key, novice_record and g_NewbieMode; screenshot_dir.
void ReadLessonSettings(LessonRunner& runner);
// g_StepCount, first_pass and step_index for the loop's first bound test.
RunnerState EnterStepLoop(LessonRunner& runner);
