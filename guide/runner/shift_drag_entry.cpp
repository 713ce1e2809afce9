// The Shift drag's entry: the options bar's mode, Photoshop in front, the
// canvas origin while it is unknown, the step's fields and the dispatch on
// the tool id.
#include "shift_drag_entry.h"

#include <stdlib.h>

#include "bring_photoshop.h"
#include "canvas_origin.h"
#include "demo_takeover.h"
#include "globals.h"
#include "lesson_runner.h"
#include "log_file.h"
#include "options_bar.h"
#include "plugin_wrappers.h"
#include "step_idioms.h"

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

RunnerState RunShiftDragEntry(LessonRunner& r)
{
    const int number = r.step_index + 1;
    ShiftDragHandOver h;
    h.keyword = r.step_field;  // field 1, as the dispatch read it
    h.modeWord = ReadOptionsBarModeWord();
    h.mode = OptionsBarModeOf(h.modeWord);
    BringPhotoshopToFront();
    FindCanvasOrigin(number);
    for (int field = 3; field <= 6; ++field) h.fields[field - 2] = StepField(number, field);
    DemoTakeoverCheck();
    h.fields[0] = StepField(number, 2);
    h.toolId = atoi(h.fields[0]);
    h.tipKey = TipRecordKey(TipKind::During, number);

    const CString tip = TipField(TipKind::During, number, 7);
    const CString where = tip.IsEmpty() ? FormatString("the %s guidance", ShiftDragCaseName(ShiftDragCaseFor(h.toolId)))
                                        : CString("the during tip's continuation");
    g_LogFile.Log("step %d: record %s: Shift drag %s goes on in %s, which is not part of this build; the step ends "
                  "through the common tail",
                  number, StepRecordKey(number).GetString(), DescribeShiftDrag(h).GetString(), where.GetString());
    return RunnerState::CommonStepTail;
}
