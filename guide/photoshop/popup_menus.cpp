#include "popup_menus.h"

#include <atomic>

#include "log_file.h"

namespace {

const UINT kGetMenu = 0x01E1;  // MN_GETHMENU: the menu a "#32768" window shows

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
    if (!menuWindow || !IsWindow(menuWindow)) return MenuAnswer::Answered;
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(menuWindow, kGetMenu, 0, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG, kPopupMenuAnswerMs,
                             &result))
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

bool MenuItemMeasure::ItemRect(HMENU menu, int position, RECT& rect)
{
    return GetMenuItemRect(nullptr, menu, (UINT)position, &rect) != FALSE;
}

MenuItemMeasure* SetMenuItemMeasure(MenuItemMeasure* measure)
{
    return g_Measure.exchange(measure ? measure : &g_SystemMeasure);
}
