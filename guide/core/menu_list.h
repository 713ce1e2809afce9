// Photoshop's menu items by position, from MenuList.ini.
#pragma once

#include "carray.h"
#include "cstring.h"

struct MenuListItem {
    int number = 0;                 // the item's position in its popup menu
    CString text;
};

struct MenuListMenu {
    CString name;
    CArray<MenuListItem, const MenuListItem&> items;
};

typedef CArray<MenuListMenu, const MenuListMenu&> CMenuList;

// Empties g_MenuList and fills it from ".\MenuList.ini".
void LoadMenuList();
// The same from a named file into a given list (tests, tools).
void LoadMenuListFrom(const char* path, CMenuList& list);

// Number of the first item with this text in the first menu of this name;
// -1 when the list is empty, no menu has that name or it has no such item.
int FindMenuItemId(const char* menuName, const char* itemText);
int FindMenuItemIdIn(const CMenuList& list, const char* menuName, const char* itemText);
