// Operations that several overlay windows share.
#pragma once

#include <windows.h>

// Makes the rectangle (0, 0)-(width, height) the window's region, with
// redraw; the window owns the region from then on.
void SetWindowRectRegion(HWND window, int width, int height);
