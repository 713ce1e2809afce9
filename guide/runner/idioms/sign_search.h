// A small panel's sign picture searched first where it was last seen: while
// the window that showed it is the same and has not moved, the sign stands
// where it stood, and one look at that place spares a search of the screen.
#pragma once

#include <windows.h>

#include "cstring.h"

// Where a sign was last found, and the window under it with its rectangle
// then. Kept by its caller (the lesson thread only).
struct SignSighting {
    bool seen = false;
    POINT at = {0, 0};
    HWND window = nullptr;
    RECT rect = {0, 0, 0, 0};
};

// The first of the pictures in `area` (tolerance `delta`, similarity 1.0,
// rows top to bottom): at the last sighting first, when its window is the
// same and unmoved, then the whole area. A find is noted in `last`; a miss
// forgets it.
bool FindSignAgain(SignSighting& last, const RECT& area, const CString& pictures, const char* delta, POINT& at);
