// The canvas drag's guidance of the crop, eyedropper, healing, patch and red-eye tools.
#include "canvas_drag_guidance.h"

bool GuideCropAndRepairDrag(LessonRunner&, CanvasDragStep&)
{
    return false;
}
