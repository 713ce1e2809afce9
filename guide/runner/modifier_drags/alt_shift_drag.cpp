// The Alt with Shift drags ("DRAW_MOVE_ALT_SHIFT" and its three "_befor"
// forms): the free-transform step's own teacher picture, the keyword's hint,
// the tool's bubble and fragments, the teacher's drag with Shift and Alt
// held or the learner's, the shape layer recorded after a shape drag.
#include "alt_drag.h"

#include "alt_drag_plans.h"
#include "alt_drag_steps.h"
#include "globals.h"
#include "guide_stop.h"
#include "layers_panel_workers.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "modifier_drag.h"

namespace {

// The polygon's side count from the options bar; 0 when it cannot be read
// or reads as no polygon (the general instruction is given then).
int AltShiftPolygonSides(const ModifierDragStep& s)
{
    int sides = 0;
    const bool read = ReadPolygonSides(ReadShapeMode(), sides);
    if (read && sides >= 3) return sides;
    g_LogFile.Log("step %d: record %s: the polygon's side count %s; the general instruction is given", s.number,
                  StepRecordKey(s.number).GetString(),
                  read ? FormatString("reads as %d", sides).GetString() : "cannot be read (no options bar)");
    return 0;
}

// The hint of the row; a one-key hint's watcher list then names both keys
// (the learner holds the first and adds the second while dragging). true
// when the step is to run again.
bool ShowAltShiftRowHint(const AltShiftHint* hint)
{
    if (!hint) return false;
    if (ShowHeldKeyHint(hint->keys, false)) return true;
    if (hint->keyListAfter && !g_bRadio) g_key_press_name = hint->keyListAfter;
    return false;
}

// After a shape drag in shape mode the new shape layer is recorded.
void RecordAltShiftShapeLayer(int toolId)
{
    if (!AltShiftSyncsShapeLayer(toolId) || ReadShapeMode().word != "形状") return;
    if (HANDLE t = CreateThread(nullptr, 0, SyncSelectedLayerThread, nullptr, 0, nullptr)) CloseHandle(t);
    StepPause(500);
}

}  // namespace

RunnerState RunAltShiftDrag(LessonRunner& r)
{
    AltShiftDragCase c;
    if (!ParseAltShiftKeyword(r.step_field, c.keyword)) {
        g_LogFile.Log("step %d: record %s: \"%s\" is no Alt with Shift drag; the step ends through the common tail",
                      r.step_index + 1, StepRecordKey(r.step_index + 1).GetString(), r.step_field.GetString());
        return RunnerState::CommonStepTail;
    }
    c.modeWord = ReadShapeMode().word;
    ModifierDragStep s;
    ModifierDragPreamble(r, s);
    s.keyword = r.step_field;
    if (const int bad = FirstFieldWithoutNumber(s.fields, true)) return EndBadModifierRecord(s, bad);
    if (g_bRadio && !DemoDragStartsOnCanvas(s)) return RunnerState::CommonStepTail;
    g_LogFile.Log("step %d: Alt with Shift drag %s", s.number, DescribeModifierDrag(s).GetString());
    if (s.toolId == 1 && !NumberedTeacherPictureExists(s.number, "自由变换_step_result.jpg")) {
        g_LogFile.Log("step %d: record %s: no teacher picture %d.自由变换_step_result.jpg; the step is passed over",
                      s.number, StepRecordKey(s.number).GetString(), s.number);
        ForgetRetreats(r);
        return RunnerState::NextStep;
    }
    c.toolId = s.toolId;
    c.guided = g_bRadio == 0;

    if (s.tipText.IsEmpty()) {
        if (AltShiftNeedsSides(c.toolId)) c.sides = AltShiftPolygonSides(s);
        const AltShiftDragPlan plan = PlanAltShiftDrag(c);
        if (ShowAltShiftRowHint(plan.hint)) return RunnerState::RedoStep;
        ModifierDragPresentation p;
        p.bubble = plan.bubble;
        p.bubbleText = plan.bubbleText;
        p.fragments = plan.fragments;
        if (PresentModifierDrag(kAltShiftFamily, s, p)) return RunnerState::RedoStep;
    }
    const bool tipHint = c.keyword == AltShiftKeyword::BothBefore || c.toolId == 1;
    const AfterTipEnd end = RunModifierDragBody(r, kAltShiftFamily, s, tipHint);
    if (end != AfterTipEnd::Go) return ModifierDragEndState(end);
    RecordAltShiftShapeLayer(c.toolId);
    ForgetRetreats(r);
    return RunnerState::NextStep;
}
