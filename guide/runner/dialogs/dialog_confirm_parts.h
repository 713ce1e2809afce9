// The parts of the "S_DI" step shared by its files: the step's state from
// its entry on, the guided path after the teacher's screenshot
// (dialog_teacher_shot.cpp) and what follows the dialog
// (dialog_confirm_step.cpp).
#pragma once

#include <windows.h>

#include "cstring.h"
#include "loop/runner_states.h"

struct DialogConfirm {
    LessonRunner& runner;
    int number;            // the step's number (index + 1)
    CString caption;       // field 2: the button to press
    CString label;         // field 7
    HWND floating = nullptr;  // the editor's floating dialog in front
    RECT dialog = {};         // its rectangle: the origin of the fill's offsets
    bool okFound = false;     // "确定" in it at the entry
    POINT ok = {};
    POINT button = {};        // where the caption was found
    bool takenOver = false;   // the learner took the demonstration over: the step runs again
    bool gone = false;        // the dialog closed under the demonstration's click: nothing pressed
};

// The learner's single click on an OK button: until the bubble is closed or
// no "确定" is left on the screen (the dialog it points at is gone; the hook
// may keep the bubble up on presses), or a redo request or the lesson's stop;
// then the bubble hidden and the pause after it.
void WaitOkGone();

// Guided: the teacher's screenshot beside the dialog, or the bubble of a
// confirmation dialog. true with `end` set when the path ended the step;
// false to go on after the dialog.
bool GuideDialogByTeacher(DialogConfirm& d, RunnerState& end);

// The after tip, then the further action tests with the caption; a redo
// asked for meanwhile runs the step again.
RunnerState EndDialogStep(DialogConfirm& d);
