// Creating, counting and removing folders on the real file system.
#include <gtest/gtest.h>

#include <string>

#include "cfilefind.h"
#include "folders.h"
#include "temp_tree.h"

namespace {

int EntriesIn(const CString& folder)
{
    CFileFind find;
    int n = 0;
    BOOL more = find.FindFile(folder + "\\*.*");
    while (more) {
        more = find.FindNextFile();
        if (!find.IsDots()) ++n;
    }
    return n;
}

// A name of n bytes made of two-byte GBK characters (n even).
CString GbkName(int bytes)
{
    CString name;
    while (name.GetLength() + 2 <= bytes) name += "图";
    return name;
}

}  // namespace

TEST(CreateDirectoryPathTest, CreatesEveryMissingLevel)
{
    ASSERT_EQ(GetACP(), 936u) << "the GBK cases need the zh_CN locale";
    TempTree tree("mkpath");
    struct Case {
        const char* relative;
        const char* mustExist;
    } cases[] = {
        {"a\\b\\c", "a\\b\\c"},
        {"a\\b\\c", "a\\b\\c"},              // already there: nothing changes
        {"trailing\\slash\\", "trailing\\slash"},
        {"图层 2\\数据\\课程", "图层 2\\数据\\课程"},
        // "淺" ends in the byte 0x5C; it must not split the name.
        {"淺色\\籠子", "淺色\\籠子"},
    };
    for (const Case& c : cases) {
        CreateDirectoryPath(tree.Path(c.relative));
        EXPECT_TRUE(IsDir(tree.Path(c.mustExist))) << c.relative;
    }
    EXPECT_EQ(EntriesIn(tree.Root()), 4);  // a, trailing, 图层 2, 淺色: no stray halves
    CreateDirectoryPath("");                 // nothing, no crash
}

TEST(CreateDirectoryPathTest, LongPaths)
{
    TempTree tree("mkpath_long");
    // Over 100 bytes, GBK: created.
    CString medium = tree.Path(GbkName(60) + "\\" + GbkName(60));
    ASSERT_GT(medium.GetLength(), 100);
    CreateDirectoryPath(medium);
    EXPECT_TRUE(IsDir(medium));

    // Over 260 bytes: the levels that fit are made, the rest is passed over in silence.
    CString first = tree.Path(GbkName(100));
    CString deep = first + "\\" + GbkName(100) + "\\" + GbkName(100);
    ASSERT_GT(deep.GetLength(), 260);
    CreateDirectoryPath(deep);
    EXPECT_TRUE(IsDir(first));
}

TEST(DeleteFolderTreeTest, RemovesTreeAndReportsTheFinalRemoval)
{
    TempTree tree("delfolder");
    tree.MakeFile("course\\a.txt");
    tree.MakeFile("course\\截图\\vesk\\1.jpg");
    tree.MakeDir("course\\empty");
    EXPECT_TRUE(DeleteFolderTree(tree.Path("course")));
    EXPECT_FALSE(Exists(tree.Path("course")));

    EXPECT_FALSE(DeleteFolderTree(tree.Path("missing")));  // not an error, nothing removed
}

TEST(DeleteFolderTreeTest, ReadOnlyFileStaysAndFolderWithIt)
{
    TempTree tree("delfolder_ro");
    CString locked = tree.MakeFile("course\\sub\\locked.txt");
    tree.MakeFile("course\\free.txt");
    SetFileAttributesA(locked, FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(DeleteFolderTree(tree.Path("course")));
    EXPECT_TRUE(Exists(locked));
    EXPECT_FALSE(Exists(tree.Path("course\\free.txt")));
}

TEST(DeleteDirectoryTreeTest, RemovesReadOnlyAndAttributedEntries)
{
    TempTree tree("deldir");
    CString ro = tree.MakeFile("t\\ro.txt");
    SetFileAttributesA(ro, FILE_ATTRIBUTE_READONLY);
    // Folders with more than the directory bit: still folders, emptied and removed.
    CString roDir = tree.MakeDir("t\\只读目录");
    tree.MakeFile("t\\只读目录\\inner.txt");
    SetFileAttributesA(roDir, FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY);
    CString archived = tree.MakeDir("t\\archived");
    tree.MakeFile("t\\archived\\deep\\x.bin");
    SetFileAttributesA(archived, FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE);

    EXPECT_EQ(DeleteDirectoryTree(tree.Path("t")), 1);
    EXPECT_FALSE(Exists(tree.Path("t")));
}

TEST(DeleteDirectoryTreeTest, DotEntriesStayAndTheResultSaysSo)
{
    TempTree tree("deldir_dots");
    CString kept = tree.MakeFile("t\\.keep");
    tree.MakeFile("t\\gone.txt");
    EXPECT_EQ(DeleteDirectoryTree(tree.Path("t")), 0);
    EXPECT_EQ(RemoveDirectoryTree(tree.Path("t")), 0);
    EXPECT_TRUE(Exists(kept));
    EXPECT_FALSE(Exists(tree.Path("t\\gone.txt")));

    EXPECT_EQ(DeleteDirectoryTree(tree.Path("missing")), 0);
    EXPECT_EQ(RemoveDirectoryTree(tree.Path("missing")), 0);
}

TEST(RemoveDirectoryTreeTest, RemovesTreeWithGbkNamesAndEmptyFolder)
{
    TempTree tree("rmtree");
    tree.MakeFile("t\\图层 2\\图层 3.psd");
    tree.MakeDir("empty");
    EXPECT_EQ(RemoveDirectoryTree(tree.Path("t")), 1);
    EXPECT_FALSE(Exists(tree.Path("t")));
    EXPECT_EQ(RemoveDirectoryTree(tree.Path("empty\\")), 1);
    EXPECT_FALSE(Exists(tree.Path("empty")));
}

TEST(RemoveDirectoryTreeTest, NeverFollowsALinkOutOfTheTree)
{
    TempTree tree("rmtree_link");
    CString outside = tree.MakeFile("outside\\keep.txt");
    tree.MakeFile("t\\own.txt");
    CString link = tree.Path("t\\link");
    if (!CreateSymbolicLinkA(link, tree.Path("outside"), SYMBOLIC_LINK_FLAG_DIRECTORY) || !Exists(link))
        GTEST_SKIP() << "this file system makes no directory links";
    ASSERT_TRUE(GetFileAttributesA(link) & FILE_ATTRIBUTE_REPARSE_POINT);

    EXPECT_EQ(RemoveDirectoryTree(tree.Path("t")), 1);
    EXPECT_FALSE(Exists(tree.Path("t")));
    EXPECT_TRUE(Exists(outside));

    // The other two walks leave the target alone as well.
    tree.MakeFile("u\\own.txt");
    ASSERT_TRUE(CreateSymbolicLinkA(tree.Path("u\\link"), tree.Path("outside"), SYMBOLIC_LINK_FLAG_DIRECTORY));
    EXPECT_TRUE(DeleteFolderTree(tree.Path("u")));
    EXPECT_TRUE(Exists(outside));
}

TEST(DeleteDirectoryTreeTest, TreeDeeperThanMaxPathGivesAnHonestResult)
{
    TempTree tree("deldir_deep");
    std::wstring deep = L"\\\\?\\" + tree.Path("t").ToWide();
    CreateDirectoryW(deep.c_str(), nullptr);
    for (int i = 0; i < 4; ++i) {
        deep += L"\\" + GbkName(90).ToWide();
        ASSERT_TRUE(CreateDirectoryW(deep.c_str(), nullptr));
    }
    ASSERT_TRUE(CloseHandle(CreateFileW((deep + L"\\f.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)));

    // Whether the system reaches that deep or not, the result tells the truth.
    int result = DeleteDirectoryTree(tree.Path("t"));
    EXPECT_EQ(result == 1, !Exists(tree.Path("t")));
}

TEST(CountFilesRecursiveTest, CountsOnlyFilesDirectlyInTheFolder)
{
    TempTree tree("count");
    tree.MakeFile("ppt\\1.jpg");
    tree.MakeFile("ppt\\2.jpg");
    tree.MakeFile("ppt\\说明.txt");
    tree.MakeFile("ppt\\sub\\3.jpg");
    tree.MakeFile("ppt\\sub\\4.jpg");
    struct Case {
        CString path;
        int files;
    } cases[] = {
        {tree.Path("ppt"), 3},
        {tree.Path("ppt\\"), 3},
        {tree.Path("ppt\\sub"), 2},
        {tree.Path("missing"), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CountFilesRecursive(c.path), c.files) << c.path.GetString();
}
