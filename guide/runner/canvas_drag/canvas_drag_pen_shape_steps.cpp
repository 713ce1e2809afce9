#include "canvas_drag_pen_shape_steps.h"

#include <stdlib.h>

#include "canvas_drag_guidance.h"
#include "editor_view/options_bar.h"
#include "globals.h"
#include "plugin_wrappers.h"
#include "voice/voice_playback.h"
#include "window_answers.h"

bool ReadOptionBarMode(CanvasDragStep& step, POINT& mark)
{
    const RECT screen = {0, 0, g_ScreenWidth, g_ScreenHeight + 20};
    int x = 0, y = 0;
    if (!FindOptionsBarMarker(screen, x, y)) return false;
    mark = {x, y};
    step.optionBarMode = Ocr(x + 60, y, x + 110, y + 30, "c5c5c5-505050", 1.0);
    return true;
}

int ReadPolygonSides(POINT probe)
{
    HWND field = WindowFromPoint(probe);
    if (!field) return 0;
    char text[100] = {0};
    if (!AskWindowText(field, text, sizeof text)) return 0;
    return atoi(text);
}

void PresentGuidancePlan(const DragGuidancePlan& plan, CanvasDragStep& step)
{
    step.bubbleText = plan.text;
    step.bubbleTitle = plan.title;
    if (!plan.text.IsEmpty()) ShowCanvasDragBubble(step);  // no empty box
    SpeakDragGuidance(plan.phrases);
}
