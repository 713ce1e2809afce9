// The canvas drag's guidance of the anchors, free transform, move and selection tools.
#include "canvas_drag_guidance.h"

bool GuideTransformAndSelectionDrag(LessonRunner&, CanvasDragStep&)
{
    return false;
}
