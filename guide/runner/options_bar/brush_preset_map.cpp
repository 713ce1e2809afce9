/*
 * Turns one recognised picture into the screen position of every brush preset. The picker's window
 * rectangle bounds the picture search, the index the search reports selects a number from the
 * anchor table, and that number with the match's position fixes the whole grid. No state is kept
 * between calls: the caller holds the rectangle, the picture set, the match and the map.
 */
#include "brush_preset_map.h"

#include <stdlib.h>
#include <string.h>

#include "globals.h"
#include "plugin_wrappers.h"

namespace {

const int kCell = 32;            // cells are 32 px apart both ways
const int kGridMargin = 71;      // the picker's width beside its columns
const int kColumnOrigin = 12;    // the first column's x from the picker's left
const int kAnchorInset = 13;     // an anchor picture's x within its cell, from the picker's left
const int kAnchorDrop = 2;       // an anchor picture's y within its cell
const POINT kPickerPoint = {140, 140};  // a point that lies in the open picker
const int kGuidedCursorDrop = 140;

// Both the picture list and the index lookup follow this order, so a match's index is a position
// here. A number added needs its .bmp in both picture folders.
const int kAnchorNumbers[] = {11, 16, 31, 42, 47, 54, 61, 72};

CRect WindowRectAt(POINT at)
{
    CRect r(0, 0, 0, 0);
    if (HWND window = WindowFromPoint(at)) GetWindowRect(window, &r);
    return r;
}

}  // namespace

CRect BrushPickerRect(bool signFound, bool demonstration)
{
    if (signFound) return WindowRectAt(kPickerPoint);
    POINT cursor = {0, 0};
    ::GetCursorPos(&cursor);
    if (!demonstration) cursor.y += kGuidedCursorDrop;
    HWND window = WindowFromPoint(cursor);
    char cls[101] = "";
    CRect r(0, 0, 0, 0);
    if (window) {
        GetWindowRect(window, &r);
        GetClassNameA(window, cls, sizeof(cls));
    }
    // With no window under the point, cls is still empty and the fixed point decides as well.
    if (strcmp(cls, "PSViewC") != 0) return WindowRectAt(kPickerPoint);
    return r;
}

CString BrushAnchorList(int set)
{
    const CString folder = set == 2 ? "画笔预设器2" : "画笔预设器";
    CString list;
    for (int number : kAnchorNumbers) {
        if (!list.IsEmpty()) list += "|";
        list += FormatString("%s\\findpic\\%s\\%d.bmp", g_AppDir.Get().GetString(), folder.GetString(), number);
    }
    return list;
}

int BrushAnchorNumber(int index)
{
    const int count = (int)(sizeof(kAnchorNumbers) / sizeof(kAnchorNumbers[0]));
    return index >= 0 && index < count ? kAnchorNumbers[index] : -1;
}

bool ParseFirstAnchorMatch(const CString& result, BrushAnchorMatch& match)
{
    if (result.GetLength() <= 2) return false;
    const int bar = result.Find('|');
    const CString first = bar < 0 ? result : result.Left(bar);
    int values[3] = {0, 0, 0};
    int start = 0;
    // "1,250,340|4,90,200" gives index 1, x 250, y 340; a field the text lacks stays 0.
    for (int k = 0; k < 3 && start <= first.GetLength(); ++k) {
        int comma = first.Find(',', start);
        if (comma < 0) comma = first.GetLength();
        values[k] = atoi(first.Mid(start, comma - start));
        start = comma + 1;
    }
    match.index = values[0];
    match.x = values[1];
    match.y = values[2];
    return true;
}

bool FindBrushAnchor(const CRect& picker, int& set, BrushAnchorMatch& match)
{
    CString result = FindPicEx(picker.left, picker.top, picker.right, picker.bottom, BrushAnchorList(set), "000000", 1.0, 0);
    if (result.IsEmpty() && set != 2) {
        set = 2;
        result = FindPicEx(picker.left, picker.top, picker.right, picker.bottom, BrushAnchorList(set), "000000", 1.0, 0);
    }
    return ParseFirstAnchorMatch(result, match);
}

// The division drops leftover pixels: a width of 263 or 270 gives 6 columns.
int BrushPickerColumns(const CRect& picker) { return (picker.right - picker.left - kGridMargin) / kCell; }

int BuildBrushPresetMap(const CRect& picker, const BrushAnchorMatch& match, BrushPresetMap& map)
{
    map.RemoveAll();
    const int columns = BrushPickerColumns(picker);
    // Also keeps the divisions by columns below from dividing by zero; an all-zero rectangle ends
    // here.
    if (columns < 1) return 0;
    const int anchor = BrushAnchorNumber(match.index);
    const int anchorColumn = (match.x - (picker.left + kAnchorInset)) / kCell;
    const int rowFirst = anchor - anchorColumn;  // the first preset of the anchor's row
    const int x0 = picker.left + kColumnOrigin;
    // Worked example with 6 columns: anchor 16 found at picker.left + 109 is in column 3, so its
    // row starts with 13; (13 - 1) / 6 = 2 rows lie above, and preset 1 is 64 px higher. y0 may
    // fall above the picker when the list is scrolled.
    const int y0 = (match.y - kAnchorDrop) - ((rowFirst - 1) / columns) * kCell;
    int row = 0;
    for (int n = 1; n <= kBrushPresetCount; ++n) {
        Huabiyushe_map_info cell;
        cell.num = n;
        cell.x = x0 + kCell * ((n - 1) % columns);
        cell.y = y0 + kCell * row;
        map.AddTail(cell);
        if (n % columns == 0) ++row;
    }
    return anchor;
}

bool LookupBrushPreset(const BrushPresetMap& map, int number, int& x, int& y)
{
    // Scrolled cells can have negative y, so only the return value tells a miss.
    x = -1;
    y = -1;
    for (POSITION at = map.GetHeadPosition(); at;) {
        const Huabiyushe_map_info& cell = map.GetNext(at);
        if (cell.num != number) continue;
        x = cell.x;
        y = cell.y;
        return true;
    }
    return false;
}
