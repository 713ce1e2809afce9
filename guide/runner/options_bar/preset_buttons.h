// What the options-bar and pop-up preset steps share: the buttons' labels
// from button_name.ini and the step bubble placed beside the frame written
// around the found button.
//
//   <current folder>\button_name.ini   [<tool picture folder>] <number>=<label>,<kind>
#pragma once

#include <windows.h>

#include "cstring.h"

// The label of button `number` of a tool's picture folder (field 0 of the
// value); "" when the file, the section or the key is missing.
CString ButtonLabel(const CString& toolFolder, int number);

// Where the bubble stands beside a frame ("x|y|w|h"): at the found point when
// the frame's x lies right of two thirds of the screen, else past the frame's
// size from it (found point + width and height).
POINT TwoThirdsBubblePoint(const CString& rectText, POINT found, int screenWidth);
// The bubble shown there (ShowLineTip).
void ShowBubbleByTwoThirds(const CString& rectText, POINT found, const CString& text, const CString& title);

