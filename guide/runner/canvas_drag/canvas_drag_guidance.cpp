/*
 * Places the step bubble at the drag's recorded start plus the canvas origin, if hints are on.
 */
#include "canvas_drag_guidance.h"

#include <windows.h>

#include "bubble_placers.h"
#include "globals.h"

void ShowCanvasDragBubble(const CanvasDragStep& step)
{
    if (!g_HintsEnabled) return;
    ShowLineTipType2(step.x1 + g_standard_x, step.y1 + g_standard_y, step.bubbleText, step.bubbleTitle);
}
