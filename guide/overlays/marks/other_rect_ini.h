// The hand-over record of the rectangle frame: section [RECT] of
// .//other_rect.ini in the working folder. The step guidance writes the area
// and the frame kind key by key, then asks the frame to repaint; the frame
// reads the record again at every paint.
#pragma once

#include "menu_frame/menu_rect_ini.h"

extern const char kOtherRectIniPath[];  // ".//other_rect.ini"

// Each key as decimal text (at most 99 characters); the section and keys
// match without regard to case; what is missing or not a number reads as 0.
RectIni ReadOtherRectIni();
