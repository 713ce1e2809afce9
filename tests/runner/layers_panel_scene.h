// The stand-in editor's Layers panel as the runner's screen tests lay it out:
// its row icons and the geometry the panel's calibration would have found.
#pragma once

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
