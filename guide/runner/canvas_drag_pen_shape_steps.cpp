/*
 * Reads tool settings from the options bar and from a window's text field, and presents a finished
 * guidance plan as bubble and speech.
 */
#include "canvas_drag_pen_shape_steps.h"

#include <stdlib.h>

#include "canvas_drag_guidance.h"
#include "globals.h"
#include "guide_stop.h"
#include "plugin_wrappers.h"
#include "voice/voice_playback.h"

bool ReadOptionBarMode(CanvasDragStep& step, POINT& mark)
{
    const CString app = g_AppDir.Get();
    step.optionBarPictures.Format("%s\\findpic\\小工具栏左边标识0.bmp|%s\\findpic\\小工具栏左边标识1.bmp",
                                  app.GetString(), app.GetString());
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    // On failure mark and optionBarMode keep their old values.
    if (FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 20, step.optionBarPictures, "000000", 1.0, 0, &vx, &vy) < 0)
        return false;
    mark = {PluginCoord(vx), PluginCoord(vy)};
    // The word is read relative to the picture found: a mark at (200, 40) reads from (260, 40) to
    // (310, 70).
    step.optionBarMode = Ocr(mark.x + 60, mark.y, mark.x + 110, mark.y + 30, "c5c5c5-505050", 1.0);
    return true;
}

int ReadPolygonSides(POINT probe)
{
    HWND field = WindowFromPoint(probe);
    if (!field) return 0;
    char text[100] = {0};
    DWORD_PTR copied = 0;
    // The timeout keeps a hung window from blocking the lesson. Zero results from a failed read as
    // well as from non-numeric text.
    if (!SendMessageTimeoutA(field, WM_GETTEXT, sizeof text, (LPARAM)text, SMTO_ABORTIFHUNG, 1000, &copied)) return 0;
    text[sizeof text - 1] = 0;
    return atoi(text);
}

void PresentGuidancePlan(const DragGuidancePlan& plan, CanvasDragStep& step)
{
    step.bubbleText = plan.text;
    step.bubbleTitle = plan.title;
    if (!plan.text.IsEmpty()) ShowCanvasDragBubble(step);  // no empty box
    SpeakDragGuidance(plan.phrases);
}
