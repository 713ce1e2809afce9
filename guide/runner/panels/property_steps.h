// The property steps of Photoshop's panels: "TEXT_EDIT_PROPER" and
// "TEXT_EDIT_PROPER_DUAN" (one property of the Character or Paragraph panel,
// found by the panel group's sign picture) and "HUABI_EDIT_PROPER_1", "_2",
// "_3", "_6", "_7" (a page entry, the collapse button or a property of a page
// of the brush settings panel, window "OWL.FrameDrawer").
//
//   record refused (a word where a number belongs, a value outside the
//   field's range, edges that make no box): logged, common tail
//   panel not on the screen: the learner told, the step again (bounded retreats)
//   the control framed, the bubble and the spoken pieces (or the during tip);
//   demonstrated: clicked, and a number typed or a list entry picked;
//   guided: the click on the frame, then the field's number (a field showing
//   a word ends the step, logged) or the list's recognised entry awaited;
//   the after tip of a novice lesson, then the common tail.
#pragma once

#include <windows.h>

#include <vector>

#include "cstring.h"
#include "idioms/field_value_check.h"
#include "loop/runner_states.h"

// The handler of both text property types.
RunnerState RunTypePropertyStep(LessonRunner& runner);
// The handler of the five brush-settings page types.
RunnerState RunBrushPropertyStep(LessonRunner& runner);

// ---- Shared by both ------------------------------------------------------------

// Fields 0 to count - 1 of step record `number`.
std::vector<CString> StepFields(int number, int count);

// The pieces one after another: "#n" speaks n as a number, any other piece
// is a recorded prompt.
void SpeakPropertyPieces(const std::vector<CString>& pieces);

enum class PropertyWait { Reached, Redo, NoNumber };
// The guided wait for a number field: the window under `at`, taken once,
// read every 10 ms while the left button is up until its text shows the
// value. A text that is no number (a word, not an empty field or a sign
// being typed) ends the wait, logged with the record: the point holds no
// number field. Redo: a redo request or the lesson's stop.
PropertyWait WaitPropertyNumber(int number, POINT at, const FieldValueRule& rule);
// The guided wait for a drop-down: the entry recognised in the box (light
// panel text) until it is the value's text.
PropertyWait WaitPropertyListText(int number, const RECT& box, const FieldValueRule& rule);

// The record cannot be used: logged with its key, the common tail.
RunnerState RefusePropertyRecord(int number, const CString& why);
