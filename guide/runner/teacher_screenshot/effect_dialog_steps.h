// Two "M" actions around the editor's effect dialogs:
//
//   "S_ZHIHUAN"  the Displace filter's file dialog ("选取一个置换图") shown the
//                course's material folder; the learner chooses the PSD file
//                saved earlier and opens it. The lesson goes on after the
//                record that names the displace step (fields 1 and 2
//                "S_ZHIHUAN", "置换"), or after this one.
//   "GZ_BTN"     the Lighting Effects filter set after the teacher's
//                screenshots: the instruction (or the novice lesson's own tip)
//                and the lighting teacher picture, held open until the learner
//                confirms the filter (in a demonstration too, the learner's
//                part; no takeover) or the editor has long shown no "确定" to
//                confirm it with; then the further action tests.
//
// A course whose folder name would lead out of the material folder is
// refused: logged with the record's key, the step ends through the common tail.
#pragma once

#include "loop/runner_states.h"

RunnerState RunDisplaceMapStep(LessonRunner& runner);  // "S_ZHIHUAN"
RunnerState RunLightingStep(LessonRunner& runner);     // "GZ_BTN"

// The step index the displace step continues from: that of the first record
// among the current one and the 98 after it that names the displace step,
// else the current index (the search starts at the current record, so that a
// displace record just before it cannot send the lesson back for ever).
int DisplaceStepIndex(int stepIndex);

// The title of the Displace filter's file dialog.
extern const char kDisplaceDialogTitle[];
