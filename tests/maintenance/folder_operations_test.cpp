// The maintenance library's folder operations on real files: creating the
// folders of a path, measuring trees, copying trees and removing them whole.
#include <gtest/gtest.h>

#include <windows.h>

#include "folder_copy.h"
#include "folder_ops.h"
#include "maintenance_test_support.h"
#include "tree_removal.h"

namespace {

TEST(CreateParentFoldersTest, CreatesTheFoldersBeforeTheLastBackslash)
{
    ScratchFolder scratch("parents");
    struct {
        const char* path;
        const char* made;
        const char* notMade;
    } cases[] = {
        {"a\\b\\", "a\\b", nullptr},
        {"c\\d\\file.zip", "c\\d", "c\\d\\file.zip"},
        {"中文\\层\\x", "中文\\层", "中文\\层\\x"},
    };
    for (const auto& c : cases) {
        CreateParentFolders(scratch / c.path);
        EXPECT_TRUE(IsFolder(scratch / c.made)) << c.path;
        if (c.notMade) EXPECT_FALSE(IsFolder(scratch / c.notMade)) << c.path;
    }
    CreateParentFolders("");
    CreateParentFolders("nofolder.txt");
    EXPECT_FALSE(IsFolder("nofolder.txt"));
}

TEST(AddTreeSizeTest, CountsEveryFileBelowWhateverTheFoldersAttributes)
{
    ScratchFolder scratch("size");
    WriteText(scratch / "a.txt", "12345");
    WriteText(scratch / "sub\\b.bin", "1234567890");
    WriteText(scratch / "sub\\.hidden", "123");
    WriteText(scratch / "locked\\c.txt", "1234");
    SetFileAttributesA(scratch / "locked", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY);

    unsigned long long total = 0;
    AddTreeSize(scratch.Path(), total);
    EXPECT_EQ(total, 22u);
    AddTreeSize(scratch / "a.txt", total);  // adds to what the caller holds
    EXPECT_EQ(total, 27u);
    AddTreeSize(scratch / "missing", total);
    EXPECT_EQ(total, 27u);
    SetFileAttributesA(scratch / "locked", FILE_ATTRIBUTE_DIRECTORY);

    EXPECT_EQ(GetFileSizeOrMinusOne(scratch / "a.txt"), 5);
    EXPECT_EQ(GetFileSizeOrMinusOne(scratch / "sub"), -1);
    EXPECT_EQ(GetFileSizeOrMinusOne(scratch / "missing.txt"), -1);
}

TEST(CopyDirectoryTreeTest, CreatesEveryLevelOfTheDestinationAndOverwrites)
{
    ScratchFolder scratch("copy");
    WriteText(scratch / "voice\\1.wav", "new one");
    WriteText(scratch / "voice\\女声\\2.wav", "two");
    CString destination = scratch / "Documents\\vesk\\voice";  // none of its levels exists yet
    ASSERT_TRUE(CopyDirectoryTree(scratch / "voice", destination));
    EXPECT_EQ(ReadText(destination + "\\女声\\2.wav"), "two");

    WriteText(destination + "\\1.wav", "old one");
    WriteText(destination + "\\own.wav", "stays");
    ASSERT_TRUE(CopyDirectoryTree(scratch / "voice", destination));
    EXPECT_EQ(ReadText(destination + "\\1.wav"), "new one");
    EXPECT_EQ(ReadText(destination + "\\own.wav"), "stays");

    EXPECT_FALSE(CopyDirectoryTree(scratch / "missing", scratch / "made"));
    EXPECT_FALSE(IsFolder(scratch / "made"));
}

TEST(CopyFolderTreeTest, NeedsAnExistingDestination)
{
    ScratchFolder scratch("copyfolder");
    WriteText(scratch / "staged\\login.exe", "new login");
    WriteText(scratch / "staged\\voice\\女声\\3.wav", "three");
    EXPECT_FALSE(CopyFolderTree(scratch / "staged", scratch / "absent"));
    EXPECT_FALSE(IsFolder(scratch / "absent"));

    WriteText(scratch / "launcher\\login.exe", "old login");
    ASSERT_TRUE(CopyFolderTree(scratch / "staged", scratch / "launcher"));
    EXPECT_EQ(ReadText(scratch / "launcher\\login.exe"), "new login");
    EXPECT_EQ(ReadText(scratch / "launcher\\voice\\女声\\3.wav"), "three");
}

TEST(DeleteTreeWholeTest, RemovesEveryEntryWhateverItsNameOrAttributes)
{
    ScratchFolder scratch("whole");
    CString tree = scratch / "vesk";
    WriteText(tree + "\\PS\\Lumora.exe", "x");
    WriteText(tree + "\\PS\\.settings", "dot name");
    WriteText(tree + "\\PS\\只读.txt", "read-only");
    SetFileAttributesA(tree + "\\PS\\只读.txt", FILE_ATTRIBUTE_READONLY);
    WriteText(tree + "\\PS\\.git\\config", "dot folder");
    WriteText(tree + "\\PS\\hidden\\a.txt", "in a hidden, read-only folder");
    SetFileAttributesA(tree + "\\PS\\hidden", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(DeleteTreeWhole(tree));
    EXPECT_FALSE(IsFolder(tree));
    EXPECT_TRUE(IsFolder(scratch.Path()));

    EXPECT_TRUE(DeleteTreeWhole(tree));  // already gone
    EXPECT_FALSE(DeleteTreeWhole("C:\\"));
    EXPECT_FALSE(DeleteTreeWhole(""));
    EXPECT_TRUE(IsFolder("C:\\windows"));
}

}  // namespace
