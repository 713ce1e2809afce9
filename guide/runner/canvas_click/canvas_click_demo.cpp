// The canvas tool click in a demonstration: the teacher's click, short drag
// or recorded stroke redone on the learner's canvas, its document points
// placed through Photoshop's rulers at the demonstration's zoom.
#include "canvas_click_parts.h"

#include <stdlib.h>

#include "canvas_click_model.h"
#include "demo_takeover.h"
#include "editor_view/canvas_demo_view.h"
#include "editor_view/canvas_drag_model.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/step_idioms.h"
#include "ini_fields.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"

namespace {

// A recorded stroke is a stroke of the teacher's: no record holds the
// lesson longer than this many points.
const int kMostClickStrokePoints = 5000;

// The recorded stroke of a step in draw_line.ini; count -1 without one.
struct ClickStroke {
    CString section;
    int count = -1;
};
ClickStroke FindClickStroke(int number, int toolId)
{
    ClickStroke stroke;
    stroke.section.Format("%d", toolId == 41 ? number + 1 : number);
    char num[32] = "";
    GetPrivateProfileStringA(stroke.section, "NUM", "", num, sizeof num, g_DrawLineIniPath.Get());
    if (num[0] == '\0') return stroke;
    stroke.count = atoi(num);
    if (stroke.count > kMostClickStrokePoints) {
        g_LogFile.Log("step %d: draw_line.ini section %s claims %d points; the first %d are drawn", number,
                      stroke.section.GetString(), stroke.count, kMostClickStrokePoints);
        stroke.count = kMostClickStrokePoints;
    }
    return stroke;
}

// One demonstration: the mapped points, the held key (released whenever
// the demonstration ends, a takeover too), and its input in the order the
// tools take it. Each step returns false when the learner took it over.
class ClickDemonstration {
public:
    ClickDemonstration(LessonRunner& runner, const CanvasClickStep& step, const RulerOrigin& o, float zoom)
        : runner_(runner), step_(step), o_(o), zoom_(zoom), key_(HeldKeyOf(step.modifier)),
          twice_(AsksDoubleClick(step.modifier)), s1_(Map(step.x1, step.y1)), s2_(Map(step.x2, step.y2))
    {
    }
    ~ClickDemonstration() { Release(); }
    ClickDemonstration(const ClickDemonstration&) = delete;
    ClickDemonstration& operator=(const ClickDemonstration&) = delete;

    POINT Start() const { return s1_; }
    POINT End() const { return s2_; }

    bool RecordedStroke(const ClickStroke& stroke)
    {
        if (TakenOver()) return false;
        StepPause(300);
        if (!MoveTo(s1_)) return false;
        StepPause(300);
        Hold();
        StepPause(333);
        SimulateLeftDown();
        StepPause(333);
        if (!VisitPoints(stroke)) return false;
        StepPause(333);
        SimulateLeftUp();
        if (twice_ && SimulateLeftClick() == 2) return false;  // the hand-over released what was held
        StepPause(333);
        Release();
        return true;
    }

    // Each step of an outline starts with an anchor at its start, unless the
    // step before left one there; the button is not held between anchors.
    bool MagneticLasso(const ClickStroke& stroke)
    {
        if (TakenOver()) return false;
        StepPause(300);
        if (!MoveTo(s1_)) return false;
        StepPause(300);
        if (!NearLassoStart(runner_.lasso_start, step_.x1, step_.y1) && SimulateLeftClick() == 2) return false;
        StepPause(333);
        runner_.lasso_start = {step_.x1, step_.y1};
        if (!VisitPoints(stroke)) return false;
        StepPause(333);
        return true;
    }

    // A stroke tool without its recorded stroke: a straight drag.
    bool StrokeWithoutRecord()
    {
        if (TakenOver()) return false;
        StepPause(100);
        if (!MoveTo(s1_)) return false;
        StepPause(100);
        if (TakenOver()) return false;
        Hold();
        StepPause(100);
        if (TakenOver()) return false;
        SimulateLeftDown();
        StepPause(100);
        if (!MoveTo(s2_)) return false;
        StepPause(100);  // the pointer settles first: a release at once lands short of the end
        SimulateLeftUp();
        if (twice_ && SimulateLeftClick() == 2) return false;  // the hand-over released what was held
        StepPause(100);
        Release();
        StepPause(100);
        return !TakenOver();
    }

    bool PressDragRelease()
    {
        runner_.lasso_start = {0, 0};
        if (TakenOver()) return false;
        StepPause(100);
        if (!MoveTo(s1_)) return false;
        StepPause(500);
        if (TakenOver()) return false;
        Hold();
        StepPause(100);
        SimulateLeftDown();
        StepPause(100);
        if (!MoveTo(s2_)) return false;
        StepPause(100);
        SimulateLeftUp();
        if (twice_) {
            SimulateLeftDown();
            SimulateLeftUp();
        }
        StepPause(100);
        Release();
        StepPause(100);
        return !TakenOver();
    }

    // The type tool's text (field 6 after '|') into the window under the
    // pointer, where the click opened the text box.
    void TypeText()
    {
        VARIANT vx, vy;
        VariantInit(&vx);
        VariantInit(&vy);
        ::GetCursorPos(&vx, &vy);
        const POINT pointer = {PluginCoord(vx), PluginCoord(vy)};
        HWND window = WindowFromPoint(pointer);
        DemoTakeoverCheck();
        CanvasClickStep again;
        again.fields[6] = StepField(step_.number, 6);
        again.fields[2] = step_.fields[2];
        ParseCanvasClickFields(again);
        if (!again.typedText.IsEmpty() && window) SendString(window, again.typedText);
    }

private:
    POINT Map(int x, int y) const { return MapRulerPoint(o_, zoom_, x, y); }
    static bool MoveTo(POINT p) { return MoveCursorHumanlike(p.x, p.y) != 2; }
    void Hold()
    {
        if (key_ == 0) return;
        KeyDown(key_);
        held_ = true;
    }
    void Release()
    {
        if (!held_) return;
        KeyUp(key_);
        held_ = false;
    }
    // The recorded points 2 to count - 1, after the step's own start.
    bool VisitPoints(const ClickStroke& stroke)
    {
        const CString file = g_DrawLineIniPath.Get();
        for (int i = 2; i <= stroke.count - 1; ++i) {
            if (TakenOver()) return false;
            CString key, x, y;
            key.Format("%d", i);
            ReadIniField(file, stroke.section, key, x, 0);
            ReadIniField(file, stroke.section, key, y, 1);
            if (x.IsEmpty() || y.IsEmpty()) {
                // NUM claims more points than the section holds: the stroke
                // ends with the points there are.
                g_LogFile.Log("step %d: draw_line.ini section %s has no point %d of %d", step_.number,
                              stroke.section.GetString(), i, stroke.count);
                return true;
            }
            if (!MoveTo(Map(atoi(x), atoi(y)))) return false;
            StepPause(10);
            if (TakenOver()) return false;
        }
        return true;
    }

    LessonRunner& runner_;
    const CanvasClickStep& step_;
    const RulerOrigin o_;
    const float zoom_;
    const int key_;
    const bool twice_;
    const POINT s1_, s2_;
    bool held_ = false;
};

}  // namespace

CanvasClickEnd DemonstrateCanvasClick(LessonRunner& runner, const CanvasClickStep& step)
{
    const float zoom = CanvasClickZoom(step);
    const RulerOrigin o = FindRulerOrigin(80);
    ClickDemonstration demo(runner, step, o, zoom);
    const POINT s = demo.Start(), e = demo.End();
    g_LogFile.Log("step %d: record %s: demonstrated click of tool %d at zoom %s from (%d,%d) to (%d,%d), rulers at "
                  "(%d,%d) for (%d,%d)",
                  step.number, StepRecordKey(step.number).GetString(), step.toolId, ZoomText(zoom).GetString(),
                  (int)s.x, (int)s.y, (int)e.x, (int)e.y, o.ox, o.oy, o.vx, o.vy);
    if (step.x1 < 0 || step.y1 < 0) {
        g_LogFile.Log("step %d: record %s: the recorded point lies off the document; nothing is demonstrated",
                      step.number, StepRecordKey(step.number).GetString());
        return CanvasClickEnd::Next;
    }
    DemoTakeoverCheck();
    bool done = false;
    if (PathCapableTool(step.toolId)) {
        const ClickStroke stroke = FindClickStroke(step.number, step.toolId);
        if (stroke.count < 0)
            done = demo.StrokeWithoutRecord();
        else if (step.toolId == 41)
            done = demo.MagneticLasso(stroke);
        else
            done = demo.RecordedStroke(stroke);
    } else {
        done = demo.PressDragRelease();
        if (done && step.toolId == 6) demo.TypeText();
    }
    return done ? CanvasClickEnd::Finish : CanvasClickEnd::Redo;
}
