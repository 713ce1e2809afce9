/*
 * Reads button labels from an ini file and turns a frame's text plus a found point into the
 * bubble's place.
 */
#include "preset_buttons.h"

#include <stdlib.h>

#include "bubble_placers.h"
#include "globals.h"
#include "ini_fields.h"

CString ButtonLabel(const CString& toolFolder, int number)
{
    char folder[MAX_PATH] = "";
    // Asked at each call, so the ini file follows the process's current directory.
    GetCurrentDirectoryA(MAX_PATH, folder);
    CString path, key;
    path.Format("%s\\button_name.ini", folder);
    key.Format("%d", number);
    CString label;
    ReadIniField(path, toolFolder, key, label, 0);
    return label;
}

POINT TwoThirdsBubblePoint(const CString& rectText, POINT found, int screenWidth)
{
    const int x = atoi(SplitField(rectText, '|', 0));
    // With a 1920-wide screen the limit is 1280: x = 1280 still gets the offset, 1281 does not.
    if (x > 2 * screenWidth / 3) return found;
    POINT at = {found.x + atoi(SplitField(rectText, '|', 2)), found.y + atoi(SplitField(rectText, '|', 3))};
    return at;
}

void ShowBubbleByTwoThirds(const CString& rectText, POINT found, const CString& text, const CString& title)
{
    const POINT at = TwoThirdsBubblePoint(rectText, found, g_ScreenWidth);
    ShowLineTip(at.x, at.y, text, title);
}

