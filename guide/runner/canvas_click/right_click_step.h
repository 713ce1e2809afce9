// The right click of an "M" step ("RB"): usually on the canvas, where it
// opens the editor's context menu. The learner is asked for it (the bubble
// shows even with hints off); the demonstration right-clicks beside the
// screen's centre. A click that opened no menu (outside the editor, say)
// runs the step again from the loop head. With field 2 "DI_LEAD" it is a
// demonstrated right click at a point of the Refine Edge dialog ("调整边缘",
// fields 3 and 4 relative to its top-left corner), which a guided lesson
// passes over. The action word stays "RB", which the further action tests
// do not know, so a done step finishes through the common tail.
#pragma once

#include "loop/runner_states.h"

RunnerState RunRightClickStep(LessonRunner& runner);  // "RB"
