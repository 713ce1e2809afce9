// The "M" actions that open an editor dialog which the learner then sets
// after the teacher's screenshot, shown beside it until the dialog closes:
//
//   "S|TS"   a menu item found by its text (field 2 "<text>|<value>"),
//            clicked when field 3 is "LB"; a demonstration then puts the
//            value into the box the dialog has selected
//       record  M,S|TS,<text>|<value>,LB,<unused>,<unused>,<value>,<label>
//   "LB|TS"  the New dialog's size box at an offset from the window in
//            front (fields 3 and 4); a demonstration switches the unit the
//            lesson's New step wants, or types the value (field 2
//            "<word>|<value>") into the box
//       record  M,LB|TS,<word>|<value>,<x>,<y>,<unused>,<unused>,<label>
//
// Both end with the dialog's closing after tip and go on with the next
// step; neither uses the common step tail.
#pragma once

#include "cstring.h"
#include "loop/runner_states.h"

RunnerState RunMenuDialogAfterTeacher(LessonRunner& runner);   // "S|TS"
RunnerState RunClickDialogAfterTeacher(LessonRunner& runner);  // "LB|TS"

// ---- Rules (pure) ---------------------------------------------------------------

// The virtual key that types a byte of a value: digits and capital letters
// are their own codes, small letters their capital's, '.' and '-' the main
// keyboard's; 0 for a byte no key types.
int KeyForValueByte(char byte);
