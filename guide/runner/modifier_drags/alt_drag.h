// The canvas drags with Alt held, alone or with Shift or Ctrl:
//
//   "DRAW_MOVE_ALT"              Alt while dragging: from the centre, a copy
//                                while moving, a converted anchor, a sampled
//                                source painted
//   "DRAW_MOVE_ALT_befor"        Alt before the drag: subtract, or a sampling
//                                point defined first
//   "DRAW_MOVE_ALT_SHIFT"        Alt and Shift while dragging: in proportion
//                                from the centre
//   "DRAW_MOVE_ALT_SHIFT_befor"  both before: intersect
//   "DRAW_MOVE_ALT_befor_SHIFT"  Alt before: subtract
//   "DRAW_MOVE_SHIFT_befor_ALT"  Shift before: add
//   "DRAW_MOVE_ALT_CTRL"         Ctrl and Alt: the selection copied while
//                                moving it
//
//   record  M,<keyword>,<tool id>[ALT],<x1>,<y1>,<x2>,<y2>[B|L|K],<label>
//
// Each follows the modifier drags' skeleton (modifier_drag.h) with its
// family; the tool rows are data (alt_drag_plans.h), the painting tools'
// demonstration replays the teacher's recorded stroke (alt_drag_stroke.h).
// Each leaves for the next step, or through the redo head when the learner
// asks for the step again.
#pragma once

#include "loop/runner_states.h"

RunnerState RunAltDrag(LessonRunner& runner);
RunnerState RunAltShiftDrag(LessonRunner& runner);
RunnerState RunCtrlAltDrag(LessonRunner& runner);
