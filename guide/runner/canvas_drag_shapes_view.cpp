// The canvas drag's guidance of the shapes, hand, zoom and guides.
#include "canvas_drag_guidance.h"

bool GuideShapeAndViewDrag(LessonRunner&, CanvasDragStep&)
{
    return false;
}
