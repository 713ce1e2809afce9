// The canvas tool click's stages after its preparation (canvas_click.cpp):
// the body that every click runs, its demonstration and its guided wait,
// and the finishing they share before the end of the left-click actions.
#pragma once

#include "canvas_click.h"

// The novice tip with the key-cap hint, then the demonstration or the
// guided wait, the finishing, and the end of the left-click actions.
RunnerState RunCanvasClickBody(LessonRunner& runner, CanvasClickStep& step);

// The zoom a demonstration works at: the teacher's ratio on this screen
// (100 % near 100 % when the canvas fits); the canvas size read once.
float CanvasClickZoom(const CanvasClickStep& step);

// How the demonstration or the guided wait leaves the step: on to the
// finishing, the redo head (a takeover, a redo request), or the next step.
enum class CanvasClickEnd { Finish, Redo, Next };

// The teacher's click, drag or recorded stroke on the learner's canvas,
// the points mapped through the rulers.
CanvasClickEnd DemonstrateCanvasClick(LessonRunner& runner, const CanvasClickStep& step);

// The guided wait: the step bubble for the shape tools, the layer's frame
// for the move tool, the step panel's finish button for the others.
CanvasClickEnd WaitForCanvasClick(LessonRunner& runner, const CanvasClickStep& step);
