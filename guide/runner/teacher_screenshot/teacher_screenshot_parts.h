// The presentation of a dialog after the teacher's screenshot, split by its
// branches: the common flow (teacher_screenshot.cpp), the adjustment-layer
// Properties panel (teacher_screenshot_adjust.cpp) and the small floating
// panel confirmed with Enter (teacher_screenshot_small_panel.cpp).
#pragma once

#include <windows.h>

#include "cstring.h"
#include "teacher_screenshot.h"

class LessonRunner;

// The title of the bubbles that ask for the dialog set after the screenshot.
const char kReferDialogTitle[] = "参考老师对话框";

// What one presentation has found so far.
struct Presentation {
    LessonRunner& runner;
    ScreenshotForm form;
    int number;           // the current step's number
    HWND dialog = nullptr;
    CString title;        // the dialog's title
    CString label;        // the screenshot's label
    CString field4;       // field 4 of the labelled step (the gradient editor's name)
    long okResult = -1;   // the OK-button search: < 0 none found
    POINT lastFound = {0, 0};  // the point the last successful search gave
};

// The adjustment-layer Properties panel: the preset list, the pages' picture
// window until the panel is done, the clipping button of a following step.
// false when the program stops.
bool PresentAdjustmentPanel(Presentation& p);

// The small panel (no dialog, or no OK button in view): the tool case with
// the teacher picture and the Enter wait, then the step index past the
// dialog steps. NextStep, GoOn or Stopped.
PresentedEnd PresentSmallPanel(Presentation& p);

// Waits while a window made on the UI thread is up: first up to waitUpMs for
// it to appear, then while it exists and `beside` (when given) stays shown.
// true when the program stops.
bool WaitWindowUp(HWND (*find)(), HWND beside, DWORD waitUpMs = 3000);

// A plug-in picture search over the whole screen (the height + 20 the editor's
// dialogs may reach below it); true with the point when found.
bool FindOnScreen(const CString& pictures, const char* delta, double similarity, POINT& at);
// The same search over a window's rectangle only.
bool FindInWindow(HWND wnd, const CString& pictures, const char* delta, double similarity, POINT& at);
