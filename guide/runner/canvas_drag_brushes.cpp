// The canvas drag's guidance of the brushes and stamps.
#include "canvas_drag_guidance.h"

bool GuideBrushAndStampDrag(LessonRunner&, CanvasDragStep&)
{
    return false;
}
