// Sliding a teacher picture out to the screen's left edge and back, 5 pixels
// a step without pauses, topmost and without resizing. Each step moves the
// window, so a window that drags a partner along on WM_MOVE takes it too.
#pragma once

#include <windows.h>

class CButton_two_type;
class CWnd;

// Left of the work area of the monitor that holds the window (the primary
// monitor when none does).
int WorkAreaLeft(HWND window);
// Moves left until the right edge is at most keep pixels right of the work
// area's left edge (nothing when it already is).
void SlideOutLeft(HWND window, int keep);
// Moves right until the left edge is at the work area's left edge or up to 4
// pixels right of it (nothing when it already is).
void SlideBackIn(HWND window);

// The slide-aside button of a teacher picture: 18 x 21 at the middle of the
// window's right edge, showing its "slide out" pictures.
void CreateSlideAsideButton(CWnd* window, CButton_two_type& button, UINT id);
// A click on that button: slides the window out, keeping keep pixels on the
// screen, or back in, and swaps the button's pictures.
void ToggleSlideAside(HWND window, CButton_two_type& button, int keep);
