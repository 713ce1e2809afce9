// The shape of the green markers: a 28 x 18 block inside a 40 x 30 window,
// with a small pointed tab in the middle of its top edge (kind 4) or of its
// bottom edge (kind 5).
#pragma once

#include <windows.h>

enum : int {
    kTransTabUp = 4,    // the "bmp" value of other_trans_rect_up.ini
    kTransTabDown = 5,  // the "bmp" value of other_trans_rect.ini
};

const int kTransMarkerWidth = 40;
const int kTransMarkerHeight = 30;

// The eight vertices of the shape in the client rectangle, in drawing order
// (the last one closes the outline). false, points untouched, for a kind
// without a tab.
bool TransTabPolygon(int kind, const RECT& client, POINT points[8]);
