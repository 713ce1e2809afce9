/*
 * Finds an open pop-up menu and works out the rectangle of one of its items. The window is asked
 * for its menu handle, and the system then measures the item by position; when that fails, the
 * item's label is searched for on the screen. The measuring object sits behind an atomic pointer
 * and can be replaced.
 */
#include "popup_menus.h"

#include <atomic>

#include "log_file.h"
#include "plugin_wrappers.h"

namespace {

const UINT kGetMenu = 0x01E1;  // MN_GETHMENU: the menu a "#32768" window shows
const int kItemHeight = 22;    // a menu item's height at the interface's text size

MenuItemMeasure g_SystemMeasure;
std::atomic<MenuItemMeasure*> g_Measure{&g_SystemMeasure};

}  // namespace

HWND FrontPopupMenu()
{
    return FindWindowA("#32768", nullptr);
}

MenuAnswer AskPopupMenu(HWND menuWindow, HMENU& menu)
{
    menu = nullptr;
    // A window that is gone counts as answered with a null menu; NoAnswer is kept for one that
    // still exists but did not reply. It is checked again below because the menu may close while
    // being asked.
    if (!menuWindow || !IsWindow(menuWindow)) return MenuAnswer::Answered;
    DWORD_PTR result = 0;
    if (!AskWindow(menuWindow, kGetMenu, 0, 0, &result))
        return IsWindow(menuWindow) ? MenuAnswer::NoAnswer : MenuAnswer::Answered;
    menu = (HMENU)result;
    return MenuAnswer::Answered;
}

HMENU PopupMenuOf(HWND menuWindow)
{
    HMENU menu = nullptr;
    if (AskPopupMenu(menuWindow, menu) == MenuAnswer::NoAnswer)
        g_LogFile.Log("the pop-up menu window did not tell its menu within %d ms", (int)kPopupMenuAnswerMs);
    return menu;
}

bool PopupMenuItemRect(HMENU menu, int position, RECT& rect)
{
    if (!menu || position < 0) return false;
    return g_Measure.load()->ItemRect(menu, position, rect);
}

bool PopupItemRectByLabel(HWND menuWindow, const char* label, RECT& rect)
{
    RECT menu = {};
    if (!menuWindow || !label || !*label || !GetWindowRect(menuWindow, &menu)) return false;
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    // Tries light text first and black text only when that misses; both need an exact match.
    if (FindStrFast(menu.left, menu.top, menu.right, menu.bottom, label, "c5c5c5-505050", 1.0, &x, &y) < 0 &&
        FindStrFast(menu.left, menu.top, menu.right, menu.bottom, label, "000000-000000", 1.0, &x, &y) < 0)
        return false;
    // A label found at y = 104 gives an item from 100 to 122.
    const int top = PluginCoord(y) - 4;
    rect = {menu.left + 2, top, menu.right - 2, top + kItemHeight};
    return true;
}

bool PopupItemRect(HWND menuWindow, HMENU menu, int position, const char* label, RECT& rect)
{
    return PopupMenuItemRect(menu, position, rect) || PopupItemRectByLabel(menuWindow, label, rect);
}

bool MenuItemMeasure::ItemRect(HMENU menu, int position, RECT& rect)
{
    // With a null window the system finds the pop-up's own window from the menu handle; the
    // rectangle is in screen coordinates.
    return GetMenuItemRect(nullptr, menu, (UINT)position, &rect) != FALSE;
}

MenuItemMeasure* SetMenuItemMeasure(MenuItemMeasure* measure)
{
    // Returns the previous measure so that the caller can restore it; null brings back the system
    // one. The caller keeps ownership and must keep the object alive while it is set.
    return g_Measure.exchange(measure ? measure : &g_SystemMeasure);
}
