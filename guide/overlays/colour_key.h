// The colour the layered overlays (frames, the other frame, the key-cap hint)
// fill where they are see-through: their window's colour key.
#pragma once

#include <windows.h>

const COLORREF kOverlayColourKey = RGB(255, 255, 255);
