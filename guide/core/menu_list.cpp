#include "menu_list.h"

#include <stdio.h>
#include <stdlib.h>

#include "globals.h"

void LoadMenuListFrom(const char* path, CMenuList& list)
{
    list.RemoveAll();
    FILE* f = fopen(path, "rb");
    if (!f) return;

    MenuListMenu menu;
    bool inMenu = false;
    auto flush = [&]() {
        if (inMenu && !menu.items.IsEmpty()) list.Add(menu);
        menu = MenuListMenu();
    };

    char buffer[4096];
    while (fgets(buffer, sizeof buffer, f)) {
        CString line(buffer);
        line.Trim();
        if (line.IsEmpty()) continue;
        if (line[0] == '[' && line[line.GetLength() - 1] == ']') {
            flush();
            menu.name = line.Mid(1, line.GetLength() - 2);
            inMenu = true;
            continue;
        }
        int eq = line.Find('=');
        if (eq < 0 || !inMenu) continue;
        MenuListItem item;
        item.number = atoi(line.Left(eq));
        item.text = line.Mid(eq + 1);
        if (item.number >= 0 && !item.text.IsEmpty()) menu.items.Add(item);
    }
    flush();
    fclose(f);
}

void LoadMenuList()
{
    CMenuList list;
    LoadMenuListFrom(".\\MenuList.ini", list);
    g_MenuList = list;
}

int FindMenuItemIdIn(const CMenuList& list, const char* menuName, const char* itemText)
{
    for (const MenuListMenu& menu : list) {
        if (menu.name != menuName) continue;
        for (const MenuListItem& item : menu.items)
            if (item.text == itemText) return item.number;
        return -1;  // only the first menu of that name is searched
    }
    return -1;
}

int FindMenuItemId(const char* menuName, const char* itemText)
{
    return g_MenuList.Read([&](const CMenuList& list) { return FindMenuItemIdIn(list, menuName, itemText); });
}
