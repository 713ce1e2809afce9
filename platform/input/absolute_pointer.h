// Mouse input that carries its own place on the screen.
#pragma once

#include <windows.h>

// A mouse input with the MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE flags added
// to `flags` and the point (x, y) of the primary screen in the 0..65535
// coordinates such input takes. A button flag sent in this one input lands at
// the point whatever the system believes of the cursor just then: under Wine
// a report of the X server's pointer from before our last move can take the
// cursor back to where it stood, and a bare press would land there.
// A point beyond the screen is taken to its nearest edge.
INPUT AbsoluteMouseInput(DWORD flags, int x, int y);

// Sends one AbsoluteMouseInput; false when the system refused it.
bool SendAbsoluteMouse(DWORD flags, int x, int y);
