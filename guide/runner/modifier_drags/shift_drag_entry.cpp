// The Shift drag's entry: the options bar's mode, Photoshop in front, the
// canvas origin while it is unknown, the step's fields and the dispatch on
// the tool id.
#include "shift_drag_entry.h"

#include <stdlib.h>

#include "bring_photoshop.h"
#include "demo_takeover.h"
#include "editor_view/canvas_origin.h"
#include "editor_view/options_bar.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/step_idioms.h"
#include "layers_panel_workers.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "plugin_wrappers.h"

ShiftDragCase ShiftDragCaseFor(int toolId)
{
    switch (toolId) {
    case 1: return ShiftDragCase::FreeTransform;
    case 3:
    case 77:
    case 78:
    case 79:
    case 80:
    case 81: return ShiftDragCase::RectangleShape;
    case 4: return ShiftDragCase::Gradient;
    case 10:
    case 37: return ShiftDragCase::Marquee;
    default: return ShiftDragCase::General;
    }
}

const char* ShiftDragCaseName(ShiftDragCase c)
{
    switch (c) {
    case ShiftDragCase::FreeTransform: return "free-transform";
    case ShiftDragCase::RectangleShape: return "rectangle-shape";
    case ShiftDragCase::Gradient: return "gradient";
    case ShiftDragCase::Marquee: return "marquee";
    case ShiftDragCase::General: break;
    }
    return "general";
}

CString DescribeShiftDrag(const ShiftDragHandOver& h)
{
    return FormatString("\"%s\", tool %d (\"%s\"), options bar \"%s\" (mode %d), from (%s,%s) to (%s,%s)",
                        h.keyword.GetString(), h.toolId, h.fields[0].GetString(), h.modeWord.GetString(), h.mode,
                        h.fields[1].GetString(), h.fields[2].GetString(), h.fields[3].GetString(),
                        h.fields[4].GetString());
}

namespace {

// After a shape or pen drag in shape mode the new shape layer is recorded.
void RecordShapeLayer(int toolId)
{
    if (toolId != 20 && ShiftDragCaseFor(toolId) != ShiftDragCase::RectangleShape) return;
    if (ReadShapeMode().word != "形状") return;
    if (HANDLE t = CreateThread(nullptr, 0, SyncSelectedLayerThread, nullptr, 0, nullptr)) CloseHandle(t);
    StepPause(500);
}

}  // namespace

RunnerState RunShiftDragEntry(LessonRunner& r)
{
    const int number = r.step_index + 1;
    ShiftDragHandOver h;
    h.keyword = r.step_field;  // field 1, as the dispatch read it
    const ShapeModeReading mode = ReadShapeMode();
    h.modeWord = mode.word;
    h.mode = mode.code;
    h.markerFound = mode.found;
    h.markerX = mode.markerX;
    h.markerY = mode.markerY;
    ModifierDragStep step;
    ModifierDragPreamble(r, step);  // Photoshop in front, the canvas origin, the fields, the takeover check
    step.keyword = h.keyword;
    for (int field = 2; field <= 6; ++field) h.fields[field - 2] = step.fields[field];
    h.toolId = step.toolId;
    h.tipKey = TipRecordKey(TipKind::During, number);
    h.tipText = step.tipText;
    const CString where = h.tipText.IsEmpty()
                              ? FormatString("the %s guidance", ShiftDragCaseName(ShiftDragCaseFor(h.toolId)))
                              : CString("the during tip's continuation");
    g_LogFile.Log("step %d: record %s: Shift drag %s goes on in %s", number, StepRecordKey(number).GetString(),
                  DescribeShiftDrag(h).GetString(), where.GetString());

    if (h.tipText.IsEmpty()) {
        int sides = -1;
        if (h.toolId == 79 && !ReadPolygonSides(mode, sides)) {
            sides = -1;
            g_LogFile.Log("step %d: record %s: the polygon's side count cannot be read (no options bar); the "
                          "general instruction is given",
                          number, StepRecordKey(number).GetString());
        }
        const ModifierDragPresentation p = PlanShiftDrag(h, g_bRadio != 0, sides);
        if (PresentModifierDrag(kShiftFamily, step, p)) return RunnerState::RedoStep;
    }
    const AfterTipEnd end = RunModifierDragBody(r, kShiftFamily, step, ShiftDuringTipHint(h));
    if (end != AfterTipEnd::Go) return ModifierDragEndState(end);
    RecordShapeLayer(h.toolId);
    ForgetRetreats(r);
    return RunnerState::NextStep;
}
