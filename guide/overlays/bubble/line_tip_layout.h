// The step bubble's layout: its background and inset for each of the five
// directions, its height from the line count of the instruction text, and
// the rectangles of its bottom controls. Line counts come from byte counts
// alone (nothing is measured with a font), so the window and its tests agree
// on every size.
//
// Directions: 0 box without a leader line; 1 to 4 a leader line from the
// lower-left, upper-left, upper-right or lower-right corner toward the point.
#pragma once

#include <windows.h>

#include "cstring.h"

// Background picture description and "root" inset of a direction; any other
// direction has no picture and the skin's inset 48, 16, 48, 16.
struct LineTipStyle {
    CString background;  // "res='imgs/linetip/1.png' corner='90,45,90,80'"
    RECT inset;          // left, top, right, bottom
};
LineTipStyle LineTipStyleFor(int direction);

// The number of lines the label draws for the (untrimmed) text at that many
// bytes per line: at least (bytes + perLine + 3) / perLine.
int LineTipLineCount(const CString& text, int bytesPerLine);

// The window's height for that many lines and the text label's fixed height,
// 0 where the label keeps the height it has (one or two lines).
struct LineTipHeights {
    int window;
    int label;
};
LineTipHeights LineTipHeightsFor(int lines, int lineHeight);

// Rectangles of the bottom controls in a client area of width w and height h.
struct LineTipControls {
    RECT editMessage, nextStep, bottomLabel, stepBack;
};
// false for a direction outside 0 to 4 (the controls stay where they are).
bool LineTipControlsFor(int direction, int w, int h, int lines, LineTipControls& out);

// Where the bubble points at the OK button of Photoshop's floating dialog:
// 100 pixels below the top of the first "PSFloatC" window's right edge.
// false when no such dialog is open (the bubble is then not moved or shown).
bool DialogOkPoint(POINT& point);
