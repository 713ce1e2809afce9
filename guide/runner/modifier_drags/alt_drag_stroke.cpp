// The Alt drag's stroke replay for the painting tools.
#include "alt_drag_stroke.h"

#include <stdlib.h>

#include "demo_takeover.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/demo_pointer.h"
#include "idioms/step_idioms.h"
#include "ini_fields.h"
#include "log_file.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"

// Reads a step's stroke from the ini file and plays an Alt drag, along its points or straight.
// Both drags press Alt before the button and release it after the stroke's end, and both return
// false as soon as a takeover is reported. Points stay relative to the canvas origin until replay,
// so they follow the origin current at that moment.
RecordedStroke ReadRecordedStroke(const CString& file, int number)
{
    RecordedStroke stroke;
    CString section, num;
    section.Format("%d", number);
    if (!ReadIniField(file, section, "NUM", num, 0) || num.IsEmpty()) return stroke;
    stroke.present = true;
    // Text without a leading number gives 0, and a zero or negative count leaves the loop below
    // unentered.
    int count = atoi(num);
    if (count > kMostStrokePoints) {
        g_LogFile.Log("step %d: draw_line.ini section %s claims %d points; the first %d are replayed", number,
                      section.GetString(), count, kMostStrokePoints);
        count = kMostStrokePoints;
    }
    // Keys count from 1, so key 3 holding "12,40" becomes points[2] with x 12 and y 40.
    for (int i = 1; i <= count; ++i) {
        CString key, x, y;
        key.Format("%d", i);
        ReadIniField(file, section, key, x, 0);
        ReadIniField(file, section, key, y, 1);
        StrokePoint p;
        p.skipped = x.IsEmpty();
        p.x = atoi(x);
        p.y = atoi(y);
        stroke.points.push_back(p);
    }
    return stroke;
}

// With the origin at (300,120), the recorded point (15,40) lands on (315,160).
POINT StrokeScreenPoint(int x, int y) { return {x + g_standard_x.load(), y + g_standard_y.load()}; }

bool ReplayAltStroke(const RecordedStroke& stroke, POINT start, POINT end)
{
    // Nothing is pressed yet, so leaving here needs no release.
    if (DemoTakeoverCheck() == 2) return false;
    KeyDown(VK_MENU);
    StepPause(100);
    if (!DemoMoveTo(start.x, start.y, 200)) return false;
    SimulateLeftDown();
    StepPause(333);
    for (const StrokePoint& p : stroke.points) {
        // Leaves the loop, not the function: the stroke to the end and the release of Alt below
        // must still run.
        if (RedoOrStop()) break;  // the rest of a long stroke is not wanted any more
        if (DemoTakeoverCheck() == 2) return false;
        if (!p.skipped) {
            const POINT at = StrokeScreenPoint(p.x, p.y);
            if (MoveCursorHumanlike(at.x, at.y) == 2) return false;
        }
        // Skipped points pause too, which keeps the stroke's timing.
        StepPause(10);
    }
    StepPause(133);
    if (!DemoStrokeTo(end, 133)) return false;
    StepPause(200);
    // Alt goes up last, so it is still held when the stroke ends.
    KeyUp(VK_MENU);
    return true;
}

bool AltStraightPaintDrag(POINT start, POINT end)
{
    if (DemoTakeoverCheck() == 2) return false;
    KeyDown(VK_MENU);
    StepPause(100);
    if (!DemoMoveTo(start.x, start.y)) return false;
    SimulateLeftDown();
    StepPause(333);
    if (!DemoStrokeTo(end, 333)) return false;
    StepPause(500);
    KeyUp(VK_MENU);
    return true;
}
