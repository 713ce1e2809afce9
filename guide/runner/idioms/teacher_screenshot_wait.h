// What the dialog steps set after the teacher's screenshot share: which of
// the following steps still belong to the dialog (the learner sets the whole
// dialog at once, so they are passed over), which label names the
// screenshot, the OK buttons that say a dialog is up, and the comparison
// window kept up beside the dialog until the learner closes the dialog.
//
// The record tests are pure; the rest runs on the runner's thread.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "cstring.h"

struct ComparisonRequest;

// The three ways a step record is told to be one of a dialog's steps:
//  Place            field 2 "DI" or holding "DI|", field 1 holding "WHEEL",
//                   or the record holding "MOVE_DI" or "S_DI" (the Place
//                   dialog's pass over the dialog steps after it);
//  PlaceOrLead      the same, and field 2 "DI_LEAD" too (after a dialog set
//                   beside the teacher's screenshot);
//  Exact            field 1 "S_DI", "MOVE_DI_LEAD" or "MOVE_DI", or field 2
//                   "DI" or "DI_LEAD" (after the adjustment-layer panel).
enum class DialogStepTest { Place, PlaceOrLead, Exact };
bool IsDialogStepRecord(const CString& record, DialogStepTest test);

// The first step from `from` to `last` (step numbers) whose record is no
// dialog step by the test; 0 when there is none.
int FirstNonDialogStep(int from, int last, DialogStepTest test);

// Field 7 of the nearest step from `from` up to the lesson's last step that
// has one; "" when none has.
CString NextStepLabelFrom(int from);
// Field 7 of the nearest step from `from` down to step 0 that has one.
CString LabelBackwardsFrom(int from);

// One of the program's template pictures (findpic\<name> of each) anywhere
// on the screen (0, 0)-(width, height + 20), with the colour delta and
// similarity; its point in `at` when asked. The editor's OK buttons with
// "303030" say that a dialog is up.
bool PicturesOnScreen(std::initializer_list<const char*> names, const char* delta, double similarity,
                      POINT* at = nullptr);

// Whether the pointer still shows the editor's busy shape ("4056da97") in a
// wait begun at `since` (GetTickCount): false once it does not, or once it
// has for 30 s (logged).
bool PointerStillBusy(DWORD since);

// After a dialog closes the editor may still work on it: 500 ms, then while
// the pointer shows the busy shape ("4056da97"), 300 ms at a time, 30 s at
// most (logged). true when the program asked the lesson to stop.
bool WaitDialogBusyCursor();

// A comparison window ("ShadowWnd" or the layer-style picture "参考") is
// shown.
bool ComparisonUp();

// Waits for a window a lesson thread has asked the UI thread for: until it
// shows (a few seconds at most: one that never shows ends the wait), then
// while it stays up. true when the program asked the lesson to stop.
bool WaitShownThenClosed(bool (*up)(), const char* what);

// Opens the comparison window with the request and waits until it has gone:
// the dialog watcher or the mouse hook closes it when the dialog it stands
// beside closes. The window is asked to open without waiting for the UI
// thread; one that never shows (no UI thread, no picture) ends the wait
// after a few seconds. true when the program asked the lesson to stop.
bool ShowComparisonUntilDialogCloses(const ComparisonRequest& request);
