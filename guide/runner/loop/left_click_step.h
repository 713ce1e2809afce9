// Action "LB" of type "M": one left click. Field 2 says where: "DI" in the
// dialog the step before opened, "DI_LEAD" in a dialog or option pop-up with
// zone guidance, a tool id on the canvas with that tool, and "0" (or any text
// that is no number) nowhere, so that the step only ends.
//
//   record  M,LB,DI|DI_LEAD|<tool id>,<x>,<y>,<field 5>,<field 6>,<label>
//
//   RunLeftClickStep ─┬─ "DI": RunDialogClickStep (routed by the step before)
//                     ├─ "DI_LEAD": RunDialogZoneClick
//                     ├─ a tool id: RunCanvasToolClick (canvas_click.h)
//                     └─ 0: EndLeftClickAction
// Every branch that does not end its step earlier ends through
// EndLeftClickAction: the step's after tip, then the common step tail.
#pragma once

#include "runner_states.h"

RunnerState RunLeftClickStep(LessonRunner& runner);

// A click in the dialog the previous step opened (Save As, Open, the
// displacement map's file dialog, any other dialog): the step-back button
// hidden, the result picture cleared, a second for the dialog to open, then
// the route by the previous step's field 2 and label (dialog_click_routes.h).
RunnerState RunDialogClickStep(LessonRunner& runner);

// The end of every left-click action: in a novice lesson the voice a next
// step carries on is waited for and the step's after tip given (its bubble
// by placement table A, hidden at the end in both modes); then the common
// step tail, or the redo head when a redo was asked for meanwhile.
RunnerState EndLeftClickAction(LessonRunner& runner);

// A next step (number + 1) whose during tip carries this step's voice on
// ("继承0" in field 3) waits while a novice voice thread plays it. The wait
// also ends when the thread stops without a word, at a redo request and at
// the lesson's stop. true when a redo was asked for (or the lesson stops).
bool WaitInheritedVoice(int number);
