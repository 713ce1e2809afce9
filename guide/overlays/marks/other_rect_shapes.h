// Where the rectangle frame goes around its area and what it draws, by the
// frame kind of the hand-over record.
//
//   kind  place                         outline (client coordinates)
//   1     (x-15, y-10), (width+28) x 27  dotted green (6, 6, W-6, H-6)
//   2     (x-10, y-10), 30 x 30          solid green 2 px (6, 6, W-6, H-6)
//   3     (x-15, y-10), (width+28) x 35  dotted green (6, 6, W-6, H-6)
//   6     (x-15, y-10), (width+28) x 12  dotted green line (6, 6)-(W-6, 6)
//   8     (x, y), width x height         dotted green (6, 6, W-6, H-6)
//   12    (x, y), width x height         solid red 2 px (3, 3, W-3, H-3)
//   15    (x, y), width x height         solid yellow 2 px (3, 3, W-3, H-3)
//   other as kind 1
#pragma once

#include "gdi.h"
#include "geometry.h"
#include "menu_frame/menu_rect_ini.h"

const COLORREF kFrameGreen = RGB(0, 255, 0);
const COLORREF kFrameRed = RGB(255, 0, 0);
const COLORREF kFrameYellow = RGB(230, 232, 20);

// The frame window's screen rectangle for the record.
CRect OtherRectPlacement(const RectIni& record);

// Whether the frame hands the focus back to the editor after painting this
// kind (all but 2, 4, 5 and 12).
bool OtherRectReturnsFocus(int kind);

// Draws the kind's outline into a client area of width x height with the DC's
// brush and background (white, the colour key). A kind-15 frame under the
// learner's pointer (hoverState 1 or 2) grows a green bracket from its left
// edge as progress rises to 9, and turns green at 9. The DC's pen is restored.
void DrawOtherRectOutline(CDC& dc, int kind, int width, int height, int hoverState, int progress);
