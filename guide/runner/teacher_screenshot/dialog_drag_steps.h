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

#include "cstring.h"
#include "loop/runner_states.h"

RunnerState RunDialogDrag(LessonRunner& runner);               // "MOVE_DI"
RunnerState RunDialogDragLead(LessonRunner& runner);           // "MOVE_DI_LEAD"
RunnerState RunDialogSetAfterScreenshot(LessonRunner& runner);  // "MOVE_DI|TS"
RunnerState RunDialogDragByOffset(LessonRunner& runner);       // "MOVE_DI_POSITION"

// ---- Pure pieces -----------------------------------------------------------

// Whether a demonstrated drag of step `number` that starts above y 30 (the
// title bar) is to be left out: after a takeover rewound the lesson, with
// the Layer Style or Refine Edge dialog open.
bool SkipsTitleBarDrag(int startY);
