/*
 * Reads Photoshop's view from the screen by picture search, OCR and the zoom box's text, and types
 * a new zoom into that box. Search areas and click points are mostly offsets from g_PhotoshopRect,
 * so they follow the window. The canvas size is kept in two globals, where a width of 0 means not
 * read yet and a later call reads nothing once it is set. Changing the zoom follows a fixed order
 * of click, clear, type and confirm, with takeover checks in between.
 */
#include "canvas_demo_view.h"

#include <math.h>
#include <stdlib.h>

#include "demo_takeover.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/step_idioms.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"
#include "window_answers.h"

namespace {

bool FoundRulerMark(long x1, long y1, long x2, long y2, const char* picture, int& x, int& y)
{
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    // x and y are written only on a match, so a miss leaves the caller's values as they were.
    if (FindPic(x1, y1, x2, y2, picture, "000000", 1.0, 0, &vx, &vy) < 0) return false;
    x = PluginCoord(vx);
    y = PluginCoord(vy);
    return true;
}

}  // namespace

RulerOrigin FindRulerOrigin(int startMarkTop)
{
    const CRect ps = g_PhotoshopRect.Get();
    const int h = GetSystemMetrics(SM_CYFULLSCREEN), w = GetSystemMetrics(SM_CXFULLSCREEN);
    RulerOrigin o;
    int x = 0, y = 0;
    // Each axis is searched on its own, so one may use its zero mark and the other its first mark.
    // The zero mark leaves vx at 0; the fallback pairs a position with the printed value, so 200
    // read at x 130 gives ox 130 and vx 200.
    if (FoundRulerMark(ps.left + 55, ps.top + 80, w - 294, ps.top + 110, ".\\findpic\\x坐标.bmp", x, y)) {
        o.ox = x + 2;
    } else if (FoundRulerMark(ps.left + 50, ps.top + 80, ps.left + 135, ps.top + 118, ".\\findpic\\标尺起始点.bmp", x,
                              y)) {
        o.ox = x;
        o.vx = atoi(Ocr(x, ps.top + 80, x + 26, ps.top + 110, "c5c5c5-808080", 1.0));
    }
    if (FoundRulerMark(ps.left + 38, ps.top + 88, ps.left + 59, h - 17, ".\\findpic\\y坐标.bmp", x, y)) {
        o.oy = y + 2;
    } else if (FoundRulerMark(ps.left + 37, ps.top + startMarkTop, ps.left + 62, ps.top + 180,
                              ".\\findpic\\y坐标起始位置.bmp", x, y)) {
        o.oy = y;
        o.vy = atoi(Ocr(ps.left + 37, y, ps.left + 62, y + 45, "c5c5c5-808080", 1.0));
    }
    return o;
}

void ReadCanvasSizeOnce(int above)
{
    if (g_ps_huabu_width != 0) return;
    const CRect ps = g_PhotoshopRect.Get();
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    if (FindStr(ps.left + 113, ps.bottom - above, ps.left + 283, ps.bottom + 30, "x", "c5c5c5-505050", 1.0, &vx, &vy) <
        0)
        return;
    // The "x" between the two numbers splits the text: the width is read up to it, the height from
    // 10 px past its left edge. A width that reads as 0 lets the next call try again.
    const int x0 = PluginCoord(vx);
    g_ps_huabu_width = atoi(Ocr(ps.left + 113, ps.bottom - above, x0, ps.bottom + 30, "c5c5c5-505050", 1.0));
    g_ps_huabu_height = atoi(Ocr(x0 + 10, ps.bottom - above, ps.left + 230, ps.bottom + 30, "c5c5c5-505050", 1.0));
}

bool ReadCanvasSizeWithin(int tries, DWORD pauseMs)
{
    for (int i = 0; i < tries && g_ps_huabu_width == 0; ++i) {
        ReadCanvasSizeOnce(25);
        // The pause also follows the last failed try, and a stop during it ends the search.
        if (g_ps_huabu_width == 0 && SleepUnlessStopped(pauseMs)) return false;
    }
    return g_ps_huabu_width != 0;
}

HWND ZoomBox()
{
    const CRect ps = g_PhotoshopRect.Get();
    POINT at = {ps.left + 60, ps.bottom - 15};
    return WindowFromPoint(at);
}

double ShownViewScale()
{
    // The buffer starts empty, so atof yields 0 when there is no window or no text comes back.
    char text[101] = "";
    if (HWND box = ZoomBox()) AskWindowText(box, text, sizeof text);
    return atof(text) / 100.0;
}

// The tolerance absorbs the box's rounding: 66.67 shown against a scale of 0.666667 differs by
// about 0.0033 and counts as equal.
bool ZoomBoxShows(double scale) { return fabs(ShownViewScale() * 100.0 - scale * 100.0) < 0.005; }

bool FitDemonstrationZoom(double scale)
{
    if (ZoomBoxShows(scale)) return true;
    const NoHistoryInput viewOnly;
    const CRect ps = g_PhotoshopRect.Get();
    // A takeover rewinds the step: nothing more of the zoom is typed.
    if (!DemoMoveTo(ps.left + 60, ps.bottom - 15)) return false;
    if (SimulateLeftClick(1) == 2) return false;
    StepPause(500);
    for (int i = 0; i < 9; ++i) {
        // Checked before every key press, so a takeover midway leaves the remaining backspaces
        // unsent.
        if (TakenOver()) return false;
        KeyPress(VK_BACK);
        StepPause(100);
    }
    if (TakenOver()) return false;
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    ::GetCursorPos(&vx, &vy);
    POINT cursor = {PluginCoord(vx), PluginCoord(vy)};
    // The text goes to the window under the cursor, which must therefore still be on the zoom box
    // where the click was made; the takeover check just above comes first for that reason.
    SendString(WindowFromPoint(cursor), ZoomText(scale));
    if (TakenOver()) return false;
    StepPause(333);
    if (FindWindowA("PSFloatC", "调整边缘") || FindWindowA("OWL.FrameDrawer", nullptr)) {
        // The refine-edge panel takes no Enter: a right click off the canvas
        // commits the zoom there (pressed and released, so that no button is
        // left held). Taken over on the way, nothing is pressed.
        if (!DemoMoveTo(80, GetSystemMetrics(SM_CYFULLSCREEN) - 100)) return false;
        RightDown();
        RightUp();
    } else {
        KeyPress(VK_RETURN);
    }
    StepPause(800);
    return true;
}
