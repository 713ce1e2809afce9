// The canvas drag's guidance of the erasers, gradient and fill.
#include "canvas_drag_guidance.h"

bool GuideEraserAndFillDrag(LessonRunner&, CanvasDragStep&)
{
    return false;
}
