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

// Whether the point lies on a shown document view ("PSViewC") of the
// editor's main window: the canvas and the grey around it.
bool OnDocumentView(POINT at);
// A demonstrated Alt drag starts on the canvas, else it is refused, logged
// once with the record: Alt pressed and let go with the press elsewhere (the
// menu bar, where a record's point lands while the canvas origin is unknown)
// opens the editor's menu mid-drag, which then takes the rest of the input.
bool DemoDragStartsOnCanvas(const ModifierDragStep& step);

// After a drag that moved or copied the selected layer: the layer model
// takes the selected row's name (RefreshSelectedLayerThread), 500 ms.
void RefreshLayerAfterMove();
