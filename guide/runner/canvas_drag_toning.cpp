// The canvas drag's guidance of the retouching and toning tools.
#include "canvas_drag_guidance.h"

bool GuideToningDrag(LessonRunner&, CanvasDragStep&)
{
    return false;
}
