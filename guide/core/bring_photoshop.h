// Giving Photoshop (or its open filter or plug-in dialog) the foreground.
#pragma once

#include <windows.h>

// When a "PSFilter_WindowClass" or "StandardMultiplugin_WindowClass" window
// shows, each of them that shows (the filter first) is made the foreground
// window and given the focus; otherwise Photoshop's main window ("Photoshop"),
// or, when that is missing too, the window under the mouse cursor. Returns the
// window made the foreground last (nullptr when there was none).
HWND BringPhotoshopToFront();
