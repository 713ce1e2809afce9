// What the Save As and the Open steps share: the waits and clicks of a step
// walked through a file dialog, and the lesson script's look-ahead for the
// step that presses Save.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "loop/runner_states.h"

// Field 4 of the first step record from number `from` up to the last step
// whose action is "S_DI" on "保存" (the format word, or the name
// a typed-path Save As puts into the dialog); "" when there is none.
CString LaterSaveStepField4(int from);

// Waits until the red menu frame is hidden (the learner clicked inside it),
// in 1 ms sleeps. true when the program stops meanwhile.
bool WaitFrameGone();
// Waits while the window is visible (100 ms), at most boundMs. true when
// the program stops.
bool WaitWindowGone(HWND wnd, DWORD boundMs = INFINITE);

// The demonstration's press and release at a point, and its double click.
// false when the learner took the demonstration over (nothing more is sent).
bool DemoPressAt(int x, int y);
bool DemoDoubleClickAt(int x, int y);
// A dialog's push button clicked at its centre (a demonstration doing what
// the bubble asks the learner to do); the dialog may have no such button, or
// the learner took the demonstration over (the step must run again).
enum class ButtonClick { Clicked, NoButton, TakenOver };
ButtonClick DemoClickDialogButton(HWND dialog, const char* caption);

// The bubble beside a dialog's right edge that asks for the click on its
// button (caption), spoken in the pieces given; a demonstration presses the
// button, the learner otherwise; waits while the dialog is open. NextStep
// once it closed, Stopped when the program stops, RedoStep when the learner
// took the demonstration over.
RunnerState GuideDialogConfirm(HWND dialog, int bubbleY, const char* text, const char* caption);

// A step of a file dialog refused for its record (a name that leaves the
// material folder, a dialog that is not open): logged with the record's key
// and why; the step ends through the end of the left-click actions.
class LessonRunner;
enum class RunnerState;
RunnerState RefuseFileDialogStep(LessonRunner& runner, const CString& why);
