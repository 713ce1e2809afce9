// Operations that several overlay windows share.
#pragma once

#include <windows.h>

// Makes the rectangle (0, 0)-(width, height) the window's region, with
// redraw; the window owns the region from then on.
void SetWindowRectRegion(HWND window, int width, int height);

// Puts a shown topmost overlay back on top of the screen once the window just
// made the foreground has taken the activation (its thread answers a message
// sent after it). In Wine's own desktop the window taking the focus comes out
// on top of the screen, above the topmost overlays too, while the window
// order keeps the overlay first; the screen follows the order only for a
// window that comes out on top of all, which one already first does not.
void RaiseOnScreenOnceActivated(HWND overlay, HWND activated);
