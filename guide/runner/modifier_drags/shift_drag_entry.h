// Actions "DRAW_MOVE_SHIFT" (Shift held while dragging) and
// "DRAW_MOVE_SHIFT_befor" (Shift held before the drag) of type "M": the
// entry both share. It reads what every tool's guidance of the drag needs
// (the options bar's mode, the canvas origin, the drag's recorded points,
// the tool id, the during tip) and hands the step to the guidance of the
// tool's case, or to the during tip's continuation when the step has one;
// then the modifier drag's body (modifier_drag.h) with Shift held, and the
// shape layer recorded after a shape drawn in shape mode.
//
//   record  M,DRAW_MOVE_SHIFT,<tool id>,<x1>,<y1>,<x2>,<y2>,<label>
#pragma once

#include "cstring.h"
#include "loop/runner_states.h"
#include "modifier_drag.h"

RunnerState RunShiftDragEntry(LessonRunner& runner);

// The guidance a Shift drag's tool id leads to.
enum class ShiftDragCase {
    FreeTransform,   // 1
    RectangleShape,  // 3, and the other shape tools 77 to 81
    Gradient,        // 4
    Marquee,         // 10 and 37, the rectangular and elliptical marquee
    General,         // every other id, also below 1 and above 81
};
ShiftDragCase ShiftDragCaseFor(int toolId);
const char* ShiftDragCaseName(ShiftDragCase c);

// What the entry hands to the tool's guidance.
struct ShiftDragHandOver {
    CString keyword;     // "DRAW_MOVE_SHIFT" or "DRAW_MOVE_SHIFT_befor"
    int mode = 3;        // the options bar's mode (OptionsBarMode, options_bar.h)
    CString modeWord;    // the text it showed ("" without the options bar)
    CString fields[5];   // fields 2 to 6 of the step record as written
    int toolId = 0;      // atoi of field 2
    CString tipKey;      // "_%s%d中" of the section and the step number
    CString tipText;     // empty: the tip continuation takes a step that has one
    bool markerFound = false;      // the options bar's marker, for the polygon's side count
    int markerX = 0, markerY = 0;
};
// One line for the log: the keyword, the tool and its case, the mode, the
// recorded points.
CString DescribeShiftDrag(const ShiftDragHandOver& h);

// The word of a shape drawn in proportion (Shift held) by a shape tool other
// than the polygon: 3 "正方形", 77 "圆角正方形", 78 "正圆", 80 "径向直线",
// 81 "等比自定义"; "" for any other tool.
const char* ProportionalShapeWord(int toolId);

// The tool row's hint, bubble and fragments for the mode (demonstration or
// guided); polygonSides the polygon tool's side count, -1 when it could not
// be read (the general row then speaks for it).
ModifierDragPresentation PlanShiftDrag(const ShiftDragHandOver& h, bool demonstration, int polygonSides);
// Whether the during tip shows the Shift hint (guided): tools 1 and 4, and
// "DRAW_MOVE_SHIFT_befor" with any tool but the crop tools 13 and 43.
bool ShiftDuringTipHint(const ShiftDragHandOver& h);
