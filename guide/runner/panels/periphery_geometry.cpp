// The geometry of the periphery actions and the reading of their records.
#include "periphery_actions.h"

#include <math.h>

#include "idioms/field_value_check.h"
#include "idioms/step_idioms.h"
#include "log_file.h"

WheelPlace ReadWheelPlace(const CString& field)
{
    if (field == "Left") return WheelPlace::Left;
    if (field == "Right") return WheelPlace::Right;
    if (field == "Middle") return WheelPlace::Middle;
    return WheelPlace::Pointer;
}

POINT WheelPoint(WheelPlace place, int screenWidth, POINT icon)
{
    switch (place) {
    case WheelPlace::Left: return POINT{156, 232};
    case WheelPlace::Right: return POINT{screenWidth - 100, 515};
    case WheelPlace::Middle: return POINT{icon.x - 100, 166};
    case WheelPlace::Pointer: break;
    }
    return icon;
}

RECT FilterListFrame(const RECT& dialog, int rightToLeft, int listY, int rightToRight, int shift)
{
    // With a right edge of 800, rightToLeft 200, rightToRight 50, listY 100 and no shift, the
    // frame runs from (602, 110) to (762, 130).
    const int left = dialog.right - rightToLeft + 2, top = listY + 10 + shift;
    return RECT{left, top, left + rightToLeft - rightToRight + 10, top + 20};
}

POINT PanelDragStart(const RECT& panel, int dx, int dy)
{
    const int y = panel.top + dy;
    // Only a point strictly below the bottom edge is moved; one exactly on the edge stays.
    return POINT{panel.left + dx, y > panel.bottom ? panel.bottom + 5 : y};
}

CString DocumentNameKey(const CString& documentName)
{
    int end = 0;
    while (end < documentName.GetLength()) {
        // A lead byte that ends the name has no partner and counts as one byte, so the cut never
        // passes the name's end. One single-byte character before three double-byte ones gives 5
        // bytes, since the third pair would reach 7.
        const int width = IsDBCSLeadByte((BYTE)documentName[end]) && end + 1 < documentName.GetLength() ? 2 : 1;
        if (end + width > 6) break;
        end += width;
    }
    return documentName.Left(end);
}
