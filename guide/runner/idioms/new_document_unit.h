// The New dialog's unit list as the demonstrations of the dialog steps set
// it: the unit an earlier "新建" step chose, picked from the list before a
// value is typed.
#pragma once

#include <windows.h>

#include <atomic>

#include "cstring.h"

// 1 once a demonstration has switched the New dialog's unit (never cleared
// in a run of the program): no later demonstration of this run types a size
// value or clicks that list again.
extern std::atomic<int> g_NewDocUnitChosen;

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
// The demonstration opens the New dialog's unit list (the dialog at r) and
// clicks the item at itemY from the dialog's top. false when the learner
// took it over (the step is rewound; nothing more is sent).
bool DemoPickNewDialogUnit(const RECT& r, int itemY);
