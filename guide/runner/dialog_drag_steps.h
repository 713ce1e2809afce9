// The "M" actions that drag in an editor dialog or set it as a whole after
// the teacher's screenshot:
//
//   "MOVE_DI"           after a step that opened Save As ("存储为"), Open
//                       ("打开") or the displacement map's file dialog (a
//                       label with "置换"): that dialog's handling; else a
//                       drag inside the dialog in front
//       record  M,MOVE_DI,<kind>,<x1>,<y1>,<x2>,<y2>,<label>
//               (points from the dialog's top-left corner; kind 4 the
//               gradient editor, 90 the adjustment layer's Properties)
//   "MOVE_DI_LEAD"      the same drag; the dialog may be the small panel
//                       found by its logo
//   "MOVE_DI|TS"        the dialog set as a whole: the demonstration types
//                       the value (after the unit an earlier "新建" step chose),
//                       the learner sets it after the teacher's screenshot;
//                       then the dialog steps that follow are passed over
//       record  M,MOVE_DI|TS,<kind>|<value>,<x>,<y>,<w>,<h>,<label>
//   "MOVE_DI_POSITION"  the dialog dragged aside by an offset (demonstration
//                       only), from wherever the pointer stands
//       record  M,MOVE_DI_POSITION,<unused>,<dx>,<dy>
//
// In guided mode the drags present the teacher's screenshot too
// (teacher_screenshot.h). A record they cannot follow (a word where a
// number belongs) ends its step through the common tail, logged with the
// record's key.
#pragma once

#include <atomic>

#include "cstring.h"
#include "runner_states.h"

RunnerState RunDialogDrag(LessonRunner& runner);               // "MOVE_DI"
RunnerState RunDialogDragLead(LessonRunner& runner);           // "MOVE_DI_LEAD"
RunnerState RunDialogSetAfterScreenshot(LessonRunner& runner);  // "MOVE_DI|TS"
RunnerState RunDialogDragByOffset(LessonRunner& runner);       // "MOVE_DI_POSITION"

// 1 once a demonstration has switched the New dialog's unit (never cleared
// in a run of the program): no later demonstration of this run types a size
// value or clicks that list again.
extern std::atomic<int> g_NewDocUnitChosen;

// ---- Pure pieces -----------------------------------------------------------

// The value a "MOVE_DI|TS" step types: field 2 after its first '|'; "".
CString DialogSetValue(const CString& field2);
// Whether the New dialog's value box at recorded y is one of its two rows
// (y strictly between 124 and 147, or 154 and 178).
bool NewDialogValueRow(int y);
// The y of a unit's item in the New dialog's opened unit list, from the
// dialog's top; 0 for a unit the list is not clicked for.
int NewDialogUnitItemY(const CString& unit);
// The unit the New dialog is to show: field 6 of the first "S_DI" step from
// number - 1 to number + 28 whose label ends in "新建", else field 6 of step
// number + 28.
CString WantedNewDialogUnit(int number);
// Whether a demonstrated drag of step `number` that starts above y 30 (the
// title bar) is to be left out: after a takeover rewound the lesson, with
// the Layer Style or Refine Edge dialog open.
bool SkipsTitleBarDrag(int startY);
