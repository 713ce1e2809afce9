// Actions "DIALOG_EDIT" (values typed into a shape-geometry pop-up or the
// size dialog in front) and "DIALOG_EDIT_2" (the rounded rectangle's radius
// or the polygon's sides in the dialog in front), and the field work the two
// share: reading the fields another process shows, waiting until they hold
// the step's values, and the demonstration's typing into a field.
#pragma once

#include <windows.h>

#include <vector>

#include "dialog_edit_plan.h"
#include "loop/runner_states.h"

RunnerState RunDialogEdit(LessonRunner& runner);
RunnerState RunDialogEdit2(LessonRunner& runner);

// The plan's pop-up or dialog and its screen rectangle: looked for every
// kPopUpPollMs until it is there, for at most kPopUpWaitMs (a dialog still
// opening, or a rerun after a takeover), ended early by a redo request or the
// lesson's stop (Redo). Only a shown window of the editor's own other than
// its main window is taken, never merely what is in front.
enum class PopUpSearch { Found, NoTemplate, NotTheEditors, Redo };
const DWORD kPopUpWaitMs = 5000, kPopUpPollMs = 250;
PopUpSearch FindGeometryPopUp(const DialogEditPlan& plan, HWND& popUp, RECT& window);
// The log's reason for a search that did not find it.
const char* PopUpMissing(const DialogEditPlan& plan, PopUpSearch search);

// The first value of the plan that is no number (a word, or more than 15
// characters), or "" when all are; an empty value counts as 0.
CString UnreadableValue(const DialogEditPlan& plan);

// The instruction spoken piece by piece: words through the voice prompts,
// the prompt pause, values as spoken numbers.
void SpeakInstruction(const std::vector<SpokenPiece>& speech);

// A field's text (WM_GETTEXT, at most 99 bytes; "" from a window that does
// not answer within kFieldAnswerMs: a busy editor must not hold the watch).
const UINT kFieldAnswerMs = 100;
// How long the fields of a dialog that has just closed may take to answer.
const DWORD kClosedFieldsAnswerMs = 3000;
CString ReadFieldText(HWND field);
// The same; false (text unchanged) when there is no window or no answer.
bool TryReadFieldText(HWND field, CString& text);

// The field of the dialog at a screen point: its deepest shown child there,
// never a window of another (the canvas under a closed dialog); null when
// the dialog is gone or has no child there.
HWND FieldWindowOf(HWND dialog, POINT at);

// A field's screen point: the window's top-left and the field's offset.
POINT FieldPoint(const RECT& window, const EditField& field);

// The guided wait: every kFieldPollMs the dialog's fields (its children at
// the window's offsets; those from index `retakenFrom` on are looked up again
// each round) are read until all hold their values for kFieldsSteadyMs (a
// field emptied to be retyped reads 0 a moment), so that values typed and
// confirmed at once are seen. When the dialog closes (hidden or destroyed)
// the step is judged by what its fields held then: read once more where they
// still exist, else their last texts; Held when those are the values, Gone
// (logged) when not. It also ends on a redo request or the lesson's stop.
enum class FieldWait { Held, Redo, Gone };
const DWORD kFieldPollMs = 25, kFieldsSteadyMs = 300;
FieldWait WaitFieldsHold(HWND dialog, const RECT& window, const std::vector<EditField>& fields, size_t retakenFrom);
// The step's end after a wait that did not see the values: Redo runs the step
// again, Gone runs it again as a bounded retreat.
RunnerState AfterFieldWait(LessonRunner& runner, FieldWait wait);

// The instruction beside the pop-up's right edge, 60 px below its top: the
// during tip when the lesson has one, else the step's own bubble (shown by
// `show`) and spoken instruction; logged with what follows it.
void ShowDialogEditInstruction(int number, const RECT& window, const DialogEditPlan& plan,
                               void (*show)(int x, int y, CString text, CString title));

