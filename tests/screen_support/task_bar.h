// Wine's task bar, as its own desktop shows it (on a bare screen Wine keeps
// a tray window of that class too, hidden): the bar and the buttons it shows
// for the top-level windows that have one.
#pragma once

#include <windows.h>

// The shown task bar, or nullptr.
HWND TaskBar();

// The buttons the task bar shows.
int TaskBarButtons();

// The screen rectangle of the shown button the task bar has for the window
// (Wine's task bar gives the button the window's handle as its id; the
// button paints the title but holds no text); empty for none.
RECT TaskBarButtonOf(HWND window);
