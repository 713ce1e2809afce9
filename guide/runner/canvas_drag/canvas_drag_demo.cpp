// The canvas drag in a demonstration: the teacher's stroke redone on the
// learner's canvas through the rulers.
#include "canvas_drag_parts.h"

#include <stdio.h>
#include <stdlib.h>

#include <vector>

#include "demo_takeover.h"
#include "editor_view/canvas_demo_view.h"
#include "editor_view/canvas_drag_model.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/demo_pointer.h"
#include "idioms/step_idioms.h"
#include "ini_fields.h"
#include "log_file.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"

namespace {

POINT Shifted(POINT p, POINT by)
{
    p.x += by.x;
    p.y += by.y;
    return p;
}

// The hand tool (Space held) drags the canvas by the amounts; the left
// button must be down for the canvas to move. false when the learner took
// the demonstration over (on the way there nothing is pressed).
bool PanCanvas(POINT by)
{
    const NoHistoryInput viewOnly;
    RECT r = {};
    if (HWND ps = FindWindowA("Photoshop", nullptr)) GetWindowRect(ps, &r);
    if (!DemoMoveTo((r.left + r.right) / 2, (r.top + r.bottom) / 2)) return false;
    KeyDown(VK_SPACE);
    SimulateLeftDown();
    MoveR(by.x, by.y);
    SimulateLeftUp();
    KeyUp(VK_SPACE);
    return !TakenOver();
}

// The points of the recorded path of section n (or n - 1 after a step that
// was not a drag); empty without one.
// A recorded path is a stroke of the teacher's: no record holds the lesson
// longer than this many points.
const int kMostPathPoints = 5000;

struct RecordedPath {
    CString section;
    int count = -1;  // no recorded path
};
RecordedPath FindRecordedPath(int number, const CString& previousAction)
{
    const CString file = g_DrawLineIniPath.Get();
    RecordedPath path;
    char num[32] = "";
    path.section.Format("%d", number);
    GetPrivateProfileStringA(path.section, "NUM", "", num, sizeof num, file);
    if (num[0] == '\0' && previousAction != "DRAW_MOVE") {
        path.section.Format("%d", number - 1);
        GetPrivateProfileStringA(path.section, "NUM", "", num, sizeof num, file);
    }
    path.count = num[0] ? atoi(num) : -1;
    if (path.count > kMostPathPoints) {
        g_LogFile.Log("step %d: draw_line.ini section %s claims %d points; the first %d are drawn", number,
                      path.section.GetString(), path.count, kMostPathPoints);
        path.count = kMostPathPoints;
    }
    return path;
}

bool TakeoverSeen() { return DemoTakeoverCheck() == 2; }

bool StraightDrag(POINT s, POINT e)
{
    if (TakeoverSeen()) return false;
    if (!DemoMoveTo(s.x, s.y)) return false;
    SimulateLeftDown();
    StepPause(333);
    if (!DemoStrokeTo(e, 333)) return false;
    return !TakeoverSeen();
}

// The recorded path's points on the screen, after the pan; a point with an
// empty coordinate is left out.
std::vector<POINT> PathScreenPoints(const RecordedPath& path, const RulerOrigin& o, double k, POINT pan)
{
    std::vector<POINT> points;
    const CString file = g_DrawLineIniPath.Get();
    for (int i = 1; i <= path.count; ++i) {
        CString key, x, y;
        key.Format("%d", i);
        ReadIniField(file, path.section, key, x, 0);
        ReadIniField(file, path.section, key, y, 1);
        if (!x.IsEmpty() && !y.IsEmpty()) points.push_back(Shifted(MapRulerPoint(o, k, atof(x), atof(y)), pan));
    }
    return points;
}

bool PathDrag(const std::vector<POINT>& points, POINT s, POINT e)
{
    if (TakeoverSeen()) return false;
    if (!DemoMoveTo(s.x, s.y)) return false;
    SimulateLeftDown();
    StepPause(333);
    for (const POINT& p : points) {
        if (TakeoverSeen()) return false;
        if (MoveCursorHumanlike(p.x, p.y) == 2) return false;
        StepPause(13);
        if (TakeoverSeen()) return false;
    }
    StepPause(333);
    if (!DemoStrokeTo(e, 333)) return false;
    return !TakeoverSeen();
}

// A point beyond the screen even after the pan would be dragged to the
// screen's edge instead, a stroke the teacher never made: such a drag is not
// demonstrated. The first such point is logged.
bool DragOnScreen(const CanvasDragStep& step, POINT pan, POINT s, POINT e, const std::vector<POINT>& path)
{
    std::vector<POINT> all = {s, e};
    all.insert(all.end(), path.begin(), path.end());
    for (const POINT& p : all) {
        if (CursorCanReach(p)) continue;
        g_LogFile.Log("step %d: record %s: the drag's point (%d,%d) lies off the screen after the pan (%d,%d); the drag "
                      "is not demonstrated",
                      step.number, StepRecordKey(step.number).GetString(), (int)p.x, (int)p.y, (int)pan.x, (int)pan.y);
        return false;
    }
    return true;
}

// The type tool's text box gets the step's paragraph text (its first line),
// unless the box is already committed (the transform's Done on the screen).
// false when the learner took the demonstration over.
bool TypeParagraphText(int number)
{
    if (TransformOnScreen()) return true;
    CString file;
    file.Format("%s\\段落文本\\%s%d.txt", g_AppDir.Get().GetString(), g_CourseIniSection.Get().GetString(), number);
    std::vector<char> line(4096, '\0');
    if (FILE* f = fopen(file, "rb")) {
        if (!fgets(line.data(), (int)line.size(), f)) line[0] = '\0';
        fclose(f);
    } else {
        g_LogFile.Log("step %d: paragraph text %s cannot be read; nothing is typed", number, file.GetString());
    }
    CString text = line.data();
    text.TrimRight("\r\n");
    // Taken over: the step was rewound (the text box is gone); nothing is typed.
    if (!DemoMoveTo(g_ScreenWidth / 2, g_ScreenHeight / 2)) return false;
    if (SimulateLeftClick(0) == 2) return false;
    StepPause(300);
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    ::GetCursorPos(&vx, &vy);
    if (DemoTakeoverCheck() == 2) return false;
    POINT cursor = {PluginCoord(vx), PluginCoord(vy)};
    if (!text.IsEmpty()) SendString(WindowFromPoint(cursor), text);
    return true;
}

}  // namespace

bool DemonstrateCanvasDrag(LessonRunner& runner, const CanvasDragStep& step)
{
    const double k = CanvasDragViewScale(step);
    const RulerOrigin o = FindRulerOrigin(88);
    POINT s = MapRulerPoint(o, k, step.x1, step.y1), e = MapRulerPoint(o, k, step.x2, step.y2);
    const int visibleWidth = GetSystemMetrics(SM_CXFULLSCREEN) - 358;
    const int visibleHeight = GetSystemMetrics(SM_CYFULLSCREEN) - 100;
    const POINT pan = PanAmounts(o, k, step.x1, step.y1, step.x2, step.y2, s, e, visibleWidth, visibleHeight);
    s = Shifted(s, pan);  // the canvas moves under the rulers by the pan
    e = Shifted(e, pan);
    const bool refine = FindWindowA("PSFloatC", "调整边缘") != nullptr;
    RecordedPath path;
    if (PathCapableTool(step.toolId) || refine) path = FindRecordedPath(step.number, StepField(runner.step_index, 1));
    const std::vector<POINT> points = path.count >= 0 ? PathScreenPoints(path, o, k, pan) : std::vector<POINT>();
    if (!DragOnScreen(step, pan, s, e, points)) return true;

    if ((pan.x != 0 || pan.y != 0) && !PanCanvas(pan)) return false;
    g_LogFile.Log("step %d: record %s: demonstrated drag of tool %d at zoom %s from (%d,%d) to (%d,%d), rulers at "
                  "(%d,%d) for (%d,%d), pan (%d,%d)",
                  step.number, StepRecordKey(step.number).GetString(), step.toolId, ZoomText(k).GetString(), (int)s.x,
                  (int)s.y, (int)e.x, (int)e.y, o.ox, o.oy, o.vx, o.vy, (int)pan.x, (int)pan.y);

    if (path.count >= 0) return PathDrag(points, s, e);
    if (PathCapableTool(step.toolId) || refine) return StraightDrag(s, e);
    if (!StraightDrag(s, e)) return false;
    return step.toolId != 6 || TypeParagraphText(step.number);
}
