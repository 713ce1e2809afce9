// MenuList.ini: menus in file order and item numbers by text.
#include <gtest/gtest.h>

#include "globals.h"
#include "menu_list.h"
#include "temp_tree.h"

namespace {

const char kMenuList[] =
    "  [文件]  \r\n"
    "0=新建(N)...\r\n"
    "1=打开(O)...\r\n"
    "2=\r\n"                      // a separator: takes a number, has no text
    "3=存储为(A)...\r\n"
    "\r\n"
    "no equals sign here\r\n"
    "[空菜单]\r\n"                // no items: not kept
    "[编辑]\n"
    "  0 = 还原  \n"
    "5=填充(L)...,带逗号\n"
    "-1=负数\n"
    "[文件]\n"                    // a second menu of the same name
    "7=另一个\n"
    "[图层]\n"
    "12=新建";

}  // namespace

TEST(MenuListTest, ParsesMenusInFileOrder)
{
    TempTree tree("menulist");
    CString path = tree.MakeFile("MenuList.ini", kMenuList);
    CMenuList list;
    LoadMenuListFrom(path, list);
    ASSERT_EQ(list.GetSize(), 4);
    EXPECT_EQ(list[0].name, "文件");
    EXPECT_EQ(list[0].items.GetSize(), 3);
    EXPECT_EQ(list[1].name, "编辑");
    EXPECT_EQ(list[2].name, "文件");
    EXPECT_EQ(list[3].name, "图层");

    struct Case {
        const char* menu;
        const char* item;
        int id;
    } cases[] = {
        {"文件", "新建(N)...", 0},
        {"文件", "存储为(A)...", 3},
        {"文件", "另一个", -1},          // only the first 文件 menu is searched
        {"编辑", "= 还原", -1},
        {"编辑", "还原", -1},            // "0 = 还原" keeps the blank after '='
        {"编辑", " 还原", 0},
        {"编辑", "填充(L)...,带逗号", 5},
        {"编辑", "负数", -1},            // negative numbers are not kept
        {"图层", "新建", 12},           // last line without a line end
        {"视图", "新建", -1},
        {"文件", "", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(FindMenuItemIdIn(list, c.menu, c.item), c.id) << c.menu << "/" << c.item;
}

TEST(MenuListTest, GlobalListFromTheWorkingFolder)
{
    WriteAll(".\\MenuList.ini", kMenuList);
    LoadMenuList();
    EXPECT_EQ(FindMenuItemId("图层", "新建"), 12);
    DeleteFileA(".\\MenuList.ini");

    LoadMenuList();  // missing file: an empty list
    EXPECT_TRUE(g_MenuList.Get().IsEmpty());
    EXPECT_EQ(FindMenuItemId("图层", "新建"), -1);
}
