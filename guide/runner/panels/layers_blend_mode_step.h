// Actions "RECT_TC_S" and "RECT_TC_E" of type "M": a control of the Layers
// panel, placed from the panel's anchor (G_tuceng_begin_x/_y) — the blend-mode
// list, which the learner opens for the next step to pick its mode from, and
// a value field (opacity, fill), set to the value the next step's record
// carries in its field 3.
//
//   RunLayersBlendStep ── record refused (missing or wordy field, no value, off-screen control): logged, common tail
//        │  the anchor found from the lock button while it is unknown
//        ├─ not found: the learner told, the step again (bounded retreats)
//        └─ frame, during tip or bubble and voice; demonstrated (the list
//           clicked open, the value typed) or the learner's click and value
//           awaited; after tip
#pragma once

#include <windows.h>

#include "loop/runner_states.h"

// The control as a record places it: fields 2 to 5 from the anchor.
struct LayersControl {
    bool blendList = false;  // "RECT_TC_S"; else the value field of "RECT_TC_E"
    int x = 0, y = 0, width = 0, height = 0;
};
// The frame around the control (the value field's 4 px wider), the
// demonstration's click and, for the value, the point its text is read at.
RECT LayersControlFrame(const LayersControl& c, POINT anchor);
POINT LayersControlClick(const LayersControl& c, POINT anchor);
POINT LayersValuePoint(const LayersControl& c, POINT anchor);

// The handler of both actions.
RunnerState RunLayersBlendStep(LessonRunner& runner);
