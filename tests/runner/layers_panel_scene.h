// The stand-in editor's Layers panel as the runner's screen tests lay it out:
// its row icons and the geometry the panel's calibration would have found.
#pragma once

#include <string>

#include "globals.h"
#include "standin_client.h"

// The eye and lock icons of the rows: dark patterns, so no text search takes
// them for a label.
inline void WriteLayerRowTemplates()
{
    WriteTemplateBmp("findpic\\图层眼睛图标.bmp", 16, 12, 40, 0x3f3f3f);
    WriteTemplateBmp("findpic\\锁定透明像素.bmp", 14, 12, 41, 0x3f3f3f);
}

// Rows 36 px high, the name 11 px below a row's top, the thumbnail 35 px
// wide; the step bubble's anchor beside a panel whose left and top are given
// (the lock icon's x - 15, below the tab strip).
inline void UseLayersPanelGeometry(int left, int top)
{
    const int metrics[4] = {36, 11, -4, 35};
    for (int i = 0; i < 4; ++i) g_LayerRowMetrics[i] = metrics[i];
    G_tuceng_begin_x = left + 25;
    G_tuceng_begin_y = top + 30;
}

// The learner presses the Layers panel's scroll thumb by its middle (at the
// share numerator / denominator of the track) and drags it in five moves to
// y, letting go there. false when the editor shows no scroll bar.
inline bool DragLayersScrollThumb(HWND editorMain, int numerator, int denominator, int y)
{
    HWND bar = FindWindowExA(editorMain, nullptr, "ScrollBar", nullptr);
    if (!bar) return false;
    RECT barRect;
    GetWindowRect(bar, &barRect);
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    const int track = barRect.bottom - barRect.top - 2 * arrow;
    const int x = (barRect.left + barRect.right) / 2;
    const int thumbMiddle = barRect.top + arrow + track * numerator / denominator;
    std::string drag = "mousemove " + std::to_string(x) + " " + std::to_string(thumbMiddle) + " sleep 0.3 mousedown 1";
    for (int step = 1; step <= 5; ++step)
        drag += " sleep 0.1 mousemove " + std::to_string(x) + " " + std::to_string(thumbMiddle + (y - thumbMiddle) * step / 5);
    return LearnerInput(drag + " sleep 0.3 mouseup 1");
}
