// What the pen and shape guidance of a canvas drag read from Photoshop's
// options bar, and how a planned guidance is shown and spoken.
#pragma once

#include <windows.h>

#include <vector>

#include "canvas_drag.h"
#include "canvas_drag_pen_shape_plans.h"

// The options bar's mode word: the bar's left mark (the program's
// findpic\小工具栏左边标识0.bmp or ...1.bmp), then the text 60 to 110 px
// right of it. Found: the mark's point, and the word stored as the step's
// option-bar mode text; not found: false, the text left as it was.
bool ReadOptionBarMode(CanvasDragStep& step, POINT& mark);

// The polygon's side count: the text of the window at the probe point (at
// most 99 characters, a window that does not answer within kWindowAnswerMs reads
// empty) as a number, 0 when it is none.
int ReadPolygonSides(POINT probe);

// The plan's bubble and title as the step's, the bubble beside the drag's
// start (when hints are on and the plan has a text), then the phrases in order with the prompt pause
// for each empty one; the lesson's stop cuts the phrases short.
void PresentGuidancePlan(const DragGuidancePlan& plan, CanvasDragStep& step);
