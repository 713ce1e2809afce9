// The guidance of a canvas drag by tool family: each shows the step bubble
// beside the drag's start and speaks the tool's instruction. A guidance never
// changes the step index and never ends, redoes or skips the step; the drag
// handler goes on with its common part afterwards. The only value a guidance
// leaves for that part is the options bar's mode word (optionBarMode).
//
// Each answers false, doing nothing, for a tool id that is not its own.
#pragma once

#include <vector>

#include "canvas_drag.h"
#include "idioms/guidance_phrases.h"

class LessonRunner;

typedef bool (*CanvasDragGuidance)(LessonRunner& runner, CanvasDragStep& step);

// Anchors (-1), free transform (1), move (60), the marquees and lassos
// (10, 37-39, 11, 40, 41, 12, 42).
bool GuideTransformAndSelectionDrag(LessonRunner& runner, CanvasDragStep& step);
// Crop and slices (13, 43-45), eyedropper and its group (14, 46-50), the
// spot healing, healing, patch and red-eye tools (51-54).
bool GuideCropAndRepairDrag(LessonRunner& runner, CanvasDragStep& step);
// The brushes and stamps (15, 56, 7, 55, 57, 16, 58, 17, 59).
bool GuideBrushAndStampDrag(LessonRunner& runner, CanvasDragStep& step);
// The erasers, gradient and fill (5, 61, 62, 4, 63).
bool GuideEraserAndFillDrag(LessonRunner& runner, CanvasDragStep& step);
// Retouching and toning (18, 65, 66, 19, 67, 68).
bool GuideToningDrag(LessonRunner& runner, CanvasDragStep& step);
// Pen, path selection and type (20, 69, 72, 6, 73-75, 21, 76).
bool GuidePenAndTypeDrag(LessonRunner& runner, CanvasDragStep& step);
// Shapes, hand, zoom and guides (3, 77-81, 22, 23, 91, 85).
bool GuideShapeAndViewDrag(LessonRunner& runner, CanvasDragStep& step);

// A guidance's bubble: the step's bubble text and title beside the drag's
// start (the recorded start as an offset from the canvas origin), shown when
// hints are on.
void ShowCanvasDragBubble(const CanvasDragStep& step);
