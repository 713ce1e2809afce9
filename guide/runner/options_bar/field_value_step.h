// Action "RECT_E" of type "M": a value typed into a field of Photoshop's tool
// options bar (a width, a number of sides, a font name). What every value
// step shares with it is in value_fields.h.
//
//   RunFieldValueStep ── record refused (missing or wordy field, off-screen field): logged, common tail
//        │  the step's tool selected first, unless the commit tick shows
//        │  the options bar's marker searched
//        ├─ not found: the learner told, the step again (bounded retreats)
//        └─ frame, during tip or bubble and voice; the value typed in a
//           demonstration, or the learner's click and value awaited; after tip
//
// ApplyValueStep plays a recorded value step again for the option replay
// before a step (option_replay.h).
#pragma once

#include <windows.h>

#include "cstring.h"
#include "idioms/field_value_check.h"
#include "idioms/step_idioms.h"
#include "loop/runner_states.h"

// The handler of "RECT_E".
RunnerState RunFieldValueStep(LessonRunner& runner);

// Plays value step `number` ("RECT_E") again for the option replay: the value
// typed in a demonstration, or the learner's awaited. false when it could not
// be applied (logged why): no value step, a refused record, no options bar,
// a redo request or the learner's takeover.
bool ApplyValueStep(int number);
