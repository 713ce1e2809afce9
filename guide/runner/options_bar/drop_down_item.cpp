// The item of a drop-down list that has just opened: found by its text (light,
// dark, then its leading number in white), its row read back until a row
// reads exactly the item, framed, then clicked by the runner or awaited.
#include <stdlib.h>

#include "drop_down_step.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "options_bar_menu.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"

namespace {

// A recognition that keeps differing (or a list that closed) ends the
// reading back after this many rows: the item counts as not found.
const int kMaxRowReads = 12;
const char kItemLight[] = "c5c5c5-505050";
const char kItemDark[] = "000000-505050";
const char kItemWhite[] = "ffffff-000000";

bool FindItemText(const RECT& area, const CString& text, const char* colour, int& y)
{
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    if (FindStrFast(area.left, area.top, area.right, area.bottom, text, colour, 1.0, &vx, &vy) < 0) return false;
    y = PluginCoord(vy);
    return true;
}

// The open list of a combo box, shown; null when there is none.
HWND OpenComboList()
{
    HWND list = FindWindowA("ComboLBox", nullptr);
    return list && IsWindowVisible(list) ? list : nullptr;
}

// The first search: light text, dark text, then the item's leading number
// in white (a highlighted row).
bool FindItem(const RECT& area, const CString& text, bool demonstrate, int& y)
{
    UseDict(1);
    if (FindItemText(area, text, kItemLight, y)) return true;
    UseDict(0);
    const bool dark = FindItemText(area, text, kItemDark, y);
    if (!demonstrate) UseDict(1);
    if (dark) return true;
    const int number = atoi(text);
    if (number <= 0) return false;
    UseDict(1);
    return FindItemText(area, FormatString("%d", number), kItemWhite, y);
}

// The row as light text, else as dark text. The light colours take in a
// white row's background, whose read is stray marks ("."), not nothing: the
// dark read follows every light read that is not the item.
CString ReadItemRow(const DropDownItemAreas& a, int y, const CString& text)
{
    UseDict(1);
    const CString light = Ocr(a.rowLeft, y - 5, a.rowRight, y + 20, kItemLight, 1.0);
    if (light == text) return light;
    UseDict(0);
    const CString dark = Ocr(a.rowLeft, y - 5, a.rowRight, y + 20, kItemDark, 1.0);
    return dark.IsEmpty() ? light : dark;
}

// Reads the row at y back; a row that reads otherwise (a longer item that
// holds the text) sends the search below it. false when no row reads the
// item.
bool ConfirmItemRow(const DropDownItemAreas& a, const CString& text, int number, int& y)
{
    for (int pass = 0; pass < kMaxRowReads; ++pass) {
        const CString read = ReadItemRow(a, y, text);
        if (read == text) return true;
        const RECT below = {a.rowLeft, y + 10, a.rowRight, g_ScreenHeight + 30};
        UseDict(1);
        if (!FindItemText(below, text, kItemLight, y) && !FindItemText(below, text, kItemDark, y)) {
            g_LogFile.Log("step %d: record %s: no row of the list reads \"%s\" (the last one read \"%s\")", number,
                          StepRecordKey(number).GetString(), text.GetString(), read.Left(60).GetString());
            return false;
        }
    }
    g_LogFile.Log("step %d: record %s: %d rows found for \"%s\" read otherwise", number,
                  StepRecordKey(number).GetString(), kMaxRowReads, text.GetString());
    return false;
}

ItemChoice DemonstrateItemClick(const DropDownStep& s, int y)
{
    const int left = CRect(g_PhotoshopRect).left + s.left;
    if (TakenOver()) return ItemChoice::Redo;
    WriteMenuRect(left + 8, y - 2, s.right - s.left, 20, 0);
    StepPause(1000);
    // A takeover before the move, on the way or in the rest after it: the
    // item is not pressed.
    if (!DemoMoveTo(left + 19, y + 8)) return ItemChoice::Redo;
    if (SimulateLeftClick(0) == 2) return ItemChoice::Redo;
    StepPause(500);
    if (y < 100) MoveR(0, 100);  // off the options bar
    return ItemChoice::Chosen;
}

ItemChoice GuideItemClick(const DropDownStep& s, int y)
{
    const HWND list = OpenComboList();
    if (list) {
        RECT r;
        GetWindowRect(list, &r);
        WriteMenuRect(r.left + 10, y - 2, r.right - r.left, 20, 0);
    } else {
        WriteMenuRect(CRect(g_PhotoshopRect).left + s.left + 8, y - 2, s.right - s.left, 20, 0);
    }
    switch (WaitEntryChosen(list)) {
    case EntryChoice::Chosen: return ItemChoice::Chosen;
    case EntryChoice::Redo: return ItemChoice::Redo;
    case EntryChoice::MenuClosed: break;
    }
    return ItemChoice::ListClosed;
}

}  // namespace

CString DropDownSearchText(const CString& item)
{
    return item == "101x101平均" ? CString("101101平均") : item;
}

DropDownItemAreas PlaceItemSearches(const DropDownStep& s, bool demonstrate, const RECT* list, int photoshopLeft,
                                    int photoshopTop, int screenHeight, int markerY)
{
    DropDownItemAreas a;
    const int left = photoshopLeft + s.left, right = photoshopLeft + s.right;
    if (demonstrate) {
        a.first = {left - 20, markerY, right + 20, screenHeight + 30};
        a.rowLeft = left - 20;
        a.rowRight = right + 20;
    } else if (list) {
        a.first = {list->left, photoshopTop + 40, list->right, screenHeight + 30};
        a.rowLeft = list->left;
        a.rowRight = list->right;
    } else {
        a.first = {left - 10, photoshopTop + 40, right + 80, screenHeight + 30};
        a.rowLeft = left - 10;
        a.rowRight = right + 20;
    }
    return a;
}

ItemChoice ChooseDropDownItem(const DropDownStep& s, int number, int markerY, bool demonstrate)
{
    const CString text = DropDownSearchText(s.item);
    RECT listRect = {};
    const HWND list = demonstrate ? nullptr : OpenComboList();
    if (list) GetWindowRect(list, &listRect);
    const CRect photoshop = g_PhotoshopRect;
    const DropDownItemAreas a = PlaceItemSearches(s, demonstrate, list ? &listRect : nullptr, photoshop.left,
                                                  photoshop.top, g_ScreenHeight, markerY);
    int y = 0;
    bool found = FindItem(a.first, text, demonstrate, y);
    if (!found)
        g_LogFile.Log("step %d: record %s: the item \"%s\" is not on the screen", number,
                      StepRecordKey(number).GetString(), text.GetString());
    else if (text != "降低饱和度")  // that item's row is taken as found
        found = ConfirmItemRow(a, text, number, y);
    UseDict(1);
    if (!found) return ItemChoice::NotFound;
    return demonstrate ? DemonstrateItemClick(s, y) : GuideItemClick(s, y);
}
