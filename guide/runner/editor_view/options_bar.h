// Photoshop's tool options bar as the runner's steps find it: the marker
// picture at its left end, and the mode word the shape and pen tools show
// beside it ("路径", "形状", "像素").
#pragma once

#include <windows.h>

#include "cstring.h"

// The marker at the options bar's left end ("%s\findpic\小工具栏左边标识0.bmp"
// or "...1.bmp" under the program folder), searched exactly (delta
// "000000", similarity 1.0, top to bottom) inside the area, the rows down to
// its last place first (TopBandPictureSearch: the answer is the area's). true
// when it is there; x, y its top-left corner (16-bit signed, as the plug-in
// reports).
bool FindOptionsBarMarker(const RECT& area, int& x, int& y);

// The mode the options bar shows: 1 for "路径", 2 for "形状", 3 for any
// other text, none, or no options bar.
enum OptionsBarMode { kModePath = 1, kModeShape = 2, kModeOther = 3 };
int OptionsBarModeOf(const CString& word);

// The mode word: the text recognised 60 to 110 px right of the marker, 30 px
// high ("c5c5c5-505050", similarity 1.0), the marker searched over the whole
// screen and 20 px below it; "" without the marker.
CString ReadOptionsBarModeWord();

// The text recognised from `left` to `right` px right of the marker, 30 px
// high, as the mode word is read; "" without the marker.
CString ReadOptionsBarText(int left, int right);
