// The canvas drag's guidance of the pen, path selection and type tools.
#include "canvas_drag_guidance.h"

bool GuidePenAndTypeDrag(LessonRunner&, CanvasDragStep&)
{
    return false;
}
