// Photoshop's open pop-up menus as the lesson runner reads them: the menu
// windows ("#32768", one per open level, the newest in front), the menu each
// window shows, and the screen rectangle of an item by its position.
#pragma once

#include <windows.h>

#include "window_answers.h"

// The pop-up menu window in front (FindWindow "#32768", no title), or null.
HWND FrontPopupMenu();

// The menu a pop-up menu window shows (MN_GETHMENU). The menu's thread is
// Photoshop's: a busy or hung Photoshop would hold the caller, so the answer
// is awaited at most kPopupMenuAnswerMs.
//   Answered  menu is the window's menu, or null when the window is gone or
//             no longer a menu (the menu has closed);
//   NoAnswer  the window is there but did not answer in time; menu is null.
enum class MenuAnswer { Answered, NoAnswer };
const DWORD kPopupMenuAnswerMs = kWindowAnswerMs;
MenuAnswer AskPopupMenu(HWND menuWindow, HMENU& menu);
// The same where no answer counts as no menu; a missing answer is logged.
HMENU PopupMenuOf(HWND menuWindow);

// The screen rectangle of the item at a position (counted from 0, separators
// included) of an open menu; false when the menu has no such item or is not
// on the screen.
bool PopupMenuItemRect(HMENU menu, int position, RECT& rect);

// The rectangle of the item whose label reads `label` on the menu window as
// it shows (the editor's own light text, else the system's black), found by
// the plug-in's text search: the window's width, from 4 px above the label to
// the item's usual height. For the menus whose items cannot be read (on Wine
// another process's menus are; an owner-drawn menu may carry no text). false
// when the label is not on it.
bool PopupItemRectByLabel(HWND menuWindow, const char* label, RECT& rect);
// PopupMenuItemRect, else PopupItemRectByLabel.
bool PopupItemRect(HWND menuWindow, HMENU menu, int position, const char* label, RECT& rect);

// How PopupMenuItemRect measures. The program's measure is the system's
// GetMenuItemRect without an owner window, which on Windows reads the menus
// of every process. Wine keeps a menu's items in the process that made it,
// so tests over the stand-in editor install one that asks the editor.
class MenuItemMeasure {
public:
    virtual ~MenuItemMeasure() = default;
    virtual bool ItemRect(HMENU menu, int position, RECT& rect);
};
// Installs a measure (null: the system's); returns the one before.
MenuItemMeasure* SetMenuItemMeasure(MenuItemMeasure* measure);
