// The screen as a pixel buffer: a copy of the screen DC's pixels.
#pragma once

#include "pixel_image.h"

// Size of the primary screen in pixels.
int ScreenWidth();
int ScreenHeight();

// Copies the part of the screen `area` (screen coordinates, corners
// inclusive, already clipped to the screen) into `out`, whose (0, 0) is then
// the area's top-left. False when the area is empty or GDI fails.
bool CaptureScreen(const PixelRect& area, PixelImage* out);
