// The keyboard-shortcut hint's text and where its parts are drawn.
//
// A hint text is a title, "(", one to four key names separated by "+", and
// ")": "打开(Ctrl+O)". Lengths are in bytes of the GBK text; the positions
// are client pixels of the hint window.
#pragma once

#include "cstring.h"

struct ShortcutText {
    CString title;        // the text before the first "(" (empty without one)
    int plusCount = 0;    // "+" in the whole text
    int keyCount = 0;     // 0 (four or more "+"), else 1 to 4
    CString names[4];     // the keys' names, spaces kept
};

// Splits the hint text. Without "(" the names start at the text's start;
// without a "+" (or with "+" first) the rest less trailing ")" is one key.
ShortcutText SplitShortcutText(const CString& text);

struct ShortcutLayout {
    int titleX = 0, titleY = 0;  // origin of the title (client top-left + offsets)
    int keyOrigin = 0;           // K: (title bytes x 12.5 + 50), truncated
    int capX[4] = {};            // key caps, at y = kCapY
    int plusX[3] = {};           // plus signs between caps, at y = kPlusY
    int labelX[4] = {};          // left edge of each key's label, from y = kLabelTop
    int badgeX = 0, badgeY = 0;  // the badge picture
    int countX = 0, countY = 0;  // left-top of the number on the badge
};

const int kCapY = 85;
const int kPlusY = 100;
const int kLabelTop = 100;

ShortcutLayout LayOutShortcut(const ShortcutText& text);

// Font sizes at a display scale in percent; a scale of 0 or less (no
// AppliedDPI value could be read) counts as 100.
int ShortcutLabelPointTenths(double scalePercent);   // 150 at 100 %
int ShortcutBadgePointTenths(double scalePercent);   // 220 at 100 %
float ShortcutTitlePoints(double scalePercent);      // 16 at 100 %
