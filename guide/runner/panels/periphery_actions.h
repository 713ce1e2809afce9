// The small actions of "M" steps that come first in the action dispatch:
// they prepare their step and then hand it on to the further action tests.
//
//   "WHEEL"        demonstration: the wheel turned a number of notches at a
//                  place (the canvas's left, the right-hand panels, or beside
//                  the History panel's icon)
//   "LB_DI"        a filter dialog's OK button, or the Texturizer's Invert
//                  option, for the learner to click (both modes)
//   "LJ_S"         an item of a filter dialog's drop-down list, for the
//                  learner to choose (both modes)
//   "LB_OWL"       demonstration: a click at an offset inside the floating
//                  panel found by its marker
//   "MOVE_DI_OWL"  demonstration: a drag between two offsets inside the panel
//                  of the history brush's symbol
//   "M_LISHI"      the History panel's source box of the history brush (the
//                  document's snapshot or a named state), for the learner to
//                  click (both modes)
//
// A record they cannot follow (a word where a number belongs, a missing or
// overlong name) ends its step through the common tail, logged with the
// record's key.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "idioms/record_fields.h"
#include "idioms/scale_shifts.h"
#include "loop/runner_states.h"

// The floating panels' marker picture (findpic) that the panel actions find
// their panel by.
inline constexpr char kPanelMarker[] = "面板表标志";

RunnerState RunWheelStep(LessonRunner& runner);                 // "WHEEL"
RunnerState RunFilterButtonStep(LessonRunner& runner);          // "LB_DI"
RunnerState RunFilterListStep(LessonRunner& runner);            // "LJ_S"
RunnerState RunFloatingPanelClick(LessonRunner& runner);        // "LB_OWL"
RunnerState RunFloatingPanelDrag(LessonRunner& runner);         // "MOVE_DI_OWL"
RunnerState RunHistoryBrushSourceAction(LessonRunner& runner);  // "M_LISHI"

// ---- The geometry and the records' reading (pure) -----------------------------

// Where the wheel turns, by field 4: "Left", "Right", "Middle" (beside the
// History panel's icon 27_1), anything else where the pointer is.
enum class WheelPlace { Left, Right, Middle, Pointer };
WheelPlace ReadWheelPlace(const CString& field);
// The point for Left and Right on a screen that wide; for Middle beside the
// icon found at `icon` (100 px left of it, at y 166). Pointer: the pointer
// stays where it is (the icon's point is given back, unused).
POINT WheelPoint(WheelPlace place, int screenWidth, POINT icon);
// The most notches a record may ask for (each takes a third of a second).
const int kMaxWheelNotches = 99;

// The red frame over a filter dialog's drop-down list: from `rightToLeft` px
// left of the dialog's right edge, `rightToLeft - rightToRight + 10` wide and
// 20 high at `listY` + 10 + the scale shift.
RECT FilterListFrame(const RECT& dialog, int rightToLeft, int listY, int rightToRight, int shift);

// The start of a drag in a floating panel at an offset from its top-left: a
// point below the panel is taken 5 px below its bottom edge.
POINT PanelDragStart(const RECT& panel, int dx, int dy);

// The History panel's row of the document's snapshot is found by the first
// three characters of the document's name: its first 6 bytes, never half a
// double-byte character.
CString DocumentNameKey(const CString& documentName);
