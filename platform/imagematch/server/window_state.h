// GetWindowState's flags: 0 exists, 1 active (foreground), 2 visible,
// 3 minimised, 4 maximised, 5 topmost, 6 not responding, 7 enabled.
#pragma once

#include <windows.h>

long WindowStateHolds(HWND window, long flag);
// 1 and the client size, or 0 when `window` is not a window.
long WindowClientSize(HWND window, long* width, long* height);
