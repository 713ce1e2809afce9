// What the value steps share (the options bar's fields, the Layers panel's,
// the brush and type panels', the filter sliders'): the demonstration's
// typing, the guided wait for the field's value, the element that is not on
// the screen, and the novice after tip.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "field_value_check.h"
#include "loop/runner_states.h"
#include "step_idioms.h"

// The demonstration's typing into a field: a click at (x, y), eight times
// Backspace and Delete, the text sent to the window under the pointer, Enter;
// a click within 100 px of the screen's top moves the pointer 100 px down
// after it. cursorY: the pointer's y when the text was sent. false when the
// learner took the demonstration over (the step must run again).
bool TypeIntoFieldDemo(int x, int y, const CString& text, int& cursorY);

// The guided wait for a field's value: the text of the window at the point,
// read every second until it shows the value with the left button released.
// The wait also ends at a redo request or the lesson's stop (true).
bool WaitFieldValue(POINT at, const FieldValueRule& rule, int number);

// The message that an element is not on the screen, then the step again (at
// most the retreats of RetreatOrEnd, then the common tail).
RunnerState ReportElementHidden(LessonRunner& runner, const CString& element, const CString& why);

// The novice after tip of a value step: position 1 by the caller's placer,
// 2 and 4 beside the Photoshop panel in front, 3 at the Layers-panel anchor;
// "完成1" offers the free-practice bar; guided, the learner closes it. true
// when a redo was asked for meanwhile.
bool ShowValueStepAfterTip(int number, BubblePlacer firstPosition);
