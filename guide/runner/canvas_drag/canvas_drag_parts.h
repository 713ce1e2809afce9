// The canvas drag's parts after its frame (canvas_drag.cpp): the common part
// that ends every drag step, and the drag a demonstration performs.
#pragma once

#include "canvas_drag.h"

// The common part: a novice lesson's during tip, the demonstration or the
// wait for the learner's Done, the step's completion and its after tip.
RunnerState FinishCanvasDrag(LessonRunner& runner, CanvasDragStep& step);

// The teacher's drag on the learner's canvas: the rulers found, the points
// mapped at the demonstration's view scale, the canvas panned when they lie
// outside the visible area, the drag straight or along the recorded path,
// and the type tool's paragraph text. false when the learner took it over
// (the step then runs again).
bool DemonstrateCanvasDrag(LessonRunner& runner, const CanvasDragStep& step);

// The view scale a demonstration works at for the step; reads the canvas
// size from the status bar while it is unknown.
double CanvasDragViewScale(const CanvasDragStep& step);

