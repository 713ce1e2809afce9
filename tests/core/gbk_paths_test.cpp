// Paths through a folder whose name ends in "乗" (81 5C in GBK): the second
// byte of its last character is the byte of '\', yet no separator follows.
// Every join must still add one, and every helper must work in that folder.
#include <gtest/gtest.h>

#include <windows.h>

#include "cfilefind.h"
#include "file_search.h"
#include "files/path_join.h"
#include "folders.h"
#include "shell_folders.h"
#include "temp_tree.h"

TEST(GbkPathTest, JoinSeesWholeCharactersOnly)
{
    ASSERT_EQ(GetACP(), 936u);
    struct Case {
        const char* folder;
        const char* name;
        const char* joined;
    } cases[] = {
        {"C:\\乗", "a.txt", "C:\\乗\\a.txt"},
        {"C:\\乗\\", "a.txt", "C:\\乗\\a.txt"},
        {"C:\\表", "乗.txt", "C:\\表\\乗.txt"},  // 表 is B1 ED
        {"C:\\x/", "a", "C:\\x/a"},
        {"C:\\", "a", "C:\\a"},
        {"", "a", "a"},
    };
    for (const Case& c : cases) EXPECT_EQ(JoinPath(c.folder, c.name), c.joined) << c.folder;

    EXPECT_FALSE(EndsWithPathSeparator("乗"));
    EXPECT_TRUE(EndsWithPathSeparator("乗\\"));
    EXPECT_EQ(PathFolder("C:\\乗乗\\乗.exe"), "C:\\乗乗");
    EXPECT_EQ(PathFileName("C:\\乗乗\\乗.exe"), "乗.exe");
    EXPECT_EQ(PathFolder("乗"), "");
    EXPECT_EQ(PathFileName("乗"), "乗");
}

TEST(GbkPathTest, CreateFindLinkAndDeleteInAFolderEndingIn5C)
{
    TempTree tree("gbk_paths");
    CString folder = tree.Path("课程乗");
    CString inner = folder + "\\图层乗";
    CreateDirectoryPath(inner);
    ASSERT_TRUE(IsDir(inner));
    // A missing separator would have made "课程乗图层乗" beside it.
    EXPECT_FALSE(Exists(tree.Path("课程乗图层乗")));

    WriteAll(inner + "\\xresult乗.txt", "r");
    WriteAll(folder + "\\画笔乗.bmp", "b");

    CString found;
    FindResultFile(folder, found);
    EXPECT_EQ(found, inner + "\\xresult乗.txt");
    CString name;
    FindFileByNamePart(folder, "画笔", name);
    EXPECT_EQ(name, "画笔乗.bmp");
    EXPECT_EQ(CountFilesRecursive(folder), 1);

    CFileFind find;
    ASSERT_TRUE(find.FindFile(folder + "\\*.bmp"));
    find.FindNextFile();
    EXPECT_EQ(find.GetFilePath(), folder + "\\画笔乗.bmp");
    find.Close();

    ASSERT_TRUE(CreateLinkInFolder(folder, folder + "\\画笔乗.bmp", "快捷乗"));
    EXPECT_TRUE(Exists(folder + "\\快捷乗.lnk"));
    EXPECT_FALSE(Exists(tree.Path("课程乗快捷乗.lnk")));

    // Each removal empties the folder through joins of its own.
    CString copy = tree.Path("副本乗");
    CreateDirectoryPath(copy + "\\子乗");
    WriteAll(copy + "\\子乗\\f.txt", "f");
    EXPECT_EQ(RemoveDirectoryTree(copy), 1);
    EXPECT_FALSE(Exists(copy));
    EXPECT_TRUE(DeleteFolderTree(folder));
    EXPECT_FALSE(Exists(folder));
}
