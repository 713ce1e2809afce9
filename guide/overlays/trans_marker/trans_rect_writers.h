// The step guidance's writers that show a green marker: each replaces the
// marker's hand-over record and then has the marker repaint and show itself
// without activation. Callable from any thread: the marker's own thread does
// the showing.
#pragma once

#include "cstring.h"

// Record of .//other_trans_rect.ini: x, y = the target point; width, height =
// the template picture's size plus 26 and plus 8 (32 and 24 when it cannot be
// loaded); bmp = 5. `out` receives "x|y|width|height". Shows g_TransDialog.
void WriteTransRect(int x, int y, const char* picture, CString& out);
// The same for .//other_trans_rect_up.ini with bmp = 4; shows g_TransDialogUp.
void WriteTransRectUp(int x, int y, const char* picture, CString& out);
