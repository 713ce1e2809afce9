// How far the steps move a recorded place at the display scale of the
// learner's screen (g_DisplayScalePercent, AppliedDPI x 1.041666: a hair
// below the whole percent).
#pragma once

// The shift of a dialog position at a display scale: 0.4 px per percent above
// 100 (10 at 125 %, 20 at 150 %). The scale is AppliedDPI x 1.041666, a hair
// below the whole percent, so the product is taken to the nearest thousandth
// before it is truncated.
int DialogScaleShift(double scalePercent);
// The same rule for any factor per percent above 100 (0.4 above): 1.44 gives
// 36 at 125 %.
int ScaledShift(double scalePercent, double factor);

// The pixels a framed menu item is moved down at a display scale in percent
// (g_DisplayScalePercent): 0 up to 101 %, else (scale x 1.041666 - 100) x
// 0.16 truncated; 96, 120, 144 and 192 DPI give 0, 4, 8 and 17.
int MenuFrameDpiOffset(double scalePercent);
