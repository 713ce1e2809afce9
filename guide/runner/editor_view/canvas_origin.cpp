#include "canvas_origin.h"

#include <windows.h>

#include "globals.h"
#include "log_file.h"
#include "plugin_wrappers.h"

void FindCanvasOrigin(int number)
{
    if (g_standard_x != 0) return;
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    if (FindColor(60, 96, g_ScreenWidth - 320, g_ScreenHeight - 60, "ffffff", 1.0, 0, &vx, &vy) <= 0) {
        g_LogFile.Log("step %d: no white canvas pixel on the screen; the canvas origin stays unknown", number);
        return;
    }
    g_standard_y = PluginCoord(vy);
    g_standard_x = PluginCoord(vx);
}
