// Actions "DRAW_MOVE_CTRL" (Ctrl held while dragging: the move or direct
// selection tool for the drag's length) and "DRAW_MOVE_SPACE" (Space held:
// the canvas view dragged with the temporary hand tool, novice lessons only,
// always the learner's own drag) of type "M", on the modifier drag's
// skeleton (modifier_drag.h).
//
//   record  M,DRAW_MOVE_CTRL,<tool id>,<x1>,<y1>,<x2>,<y2>[KUANG|DRAG],<label>
//   record  M,DRAW_MOVE_SPACE,,,,,,<label>      (the points are not used)
#pragma once

#include "modifier_drag.h"

// The Ctrl drag's tool row for the mode (demonstration or guided).
ModifierDragPresentation PlanCtrlDrag(const ModifierDragStep& step, bool demonstration);

// The Space drag's bubble text when the step has no during tip, and its
// fragments (spoken after a during tip too).
CString SpaceDragBubbleText(bool demonstration);
std::vector<CString> SpaceDragFragments(bool demonstration);
