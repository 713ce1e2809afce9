// What the Alt drags' handlers share besides the modifier drags' skeleton.
#pragma once

#include "loop/runner_states.h"
#include "modifier_drag.h"

// A numbered teacher picture of step `number`: "%s\截图\%s\%d.<name>" of the
// data folder and the section.
bool NumberedTeacherPictureExists(int number, const char* name);

// A record without the tool or a point it needs (field `field`): logged
// with the record, and the step ends through the common tail, neither
// demonstrated nor awaited (a drag at the canvas origin would paint where
// the teacher never did).
RunnerState EndBadModifierRecord(const ModifierDragStep& step, int field);

// After a drag that moved or copied the selected layer: the layer model
// takes the selected row's name (RefreshSelectedLayerThread), 500 ms.
void RefreshLayerAfterMove();
