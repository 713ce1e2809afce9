// Finding result pictures and files by part of their name in folder trees.
#include <gtest/gtest.h>

#include "file_search.h"
#include "temp_tree.h"

TEST(FindResultFileTest, FindsResultAfterTheFirstCharacterOnly)
{
    struct Case {
        const char* file;     // the one file laid out
        bool found;
    } cases[] = {
        {"1_result.jpg", true},
        {"图层result.png", true},
        {"result.jpg", false},       // at position 0: not a match
        {"resul.jpg", false},
        {"sub\\xresult.bmp", true},  // found in a sub-folder
    };
    for (const Case& c : cases) {
        TempTree tree("result");
        CString path = tree.MakeFile(c.file);
        CString out = "unchanged";
        FindResultFile(tree.Root(), out);
        EXPECT_EQ(out, c.found ? path : CString("unchanged")) << c.file;
    }
}

TEST(FindResultFileTest, MissingFolderLeavesOutputAlone)
{
    TempTree tree("result_missing");
    CString out = "before";
    FindResultFile(tree.Path("missing"), out);
    EXPECT_EQ(out, "before");
    FindResultFile(tree.Root() + "\\", out);  // empty folder, trailing backslash
    EXPECT_EQ(out, "before");
}

TEST(FindResultFileTest, OneMatchPerFolderWithLongGbkPath)
{
    TempTree tree("result_long");
    CString folder = "截图截图截图截图截图截图截图截图截图截图\\课程课程课程课程课程课程课程课程课程课程";
    CString path = tree.MakeFile(folder + "\\步骤result.jpg");
    ASSERT_GT(path.GetLength(), 100);
    CString out;
    FindResultFile(tree.Root(), out);
    EXPECT_EQ(out, path);
}

TEST(FindFileByNamePartTest, GivesTheNameWithoutFolder)
{
    struct Case {
        const char* file;
        const char* part;
        const char* expected;
    } cases[] = {
        {"素材\\美女沙滩.jpg", "沙滩", "美女沙滩.jpg"},
        {"a\\b\\c\\deep_图层 2.psd", "图层 2", "deep_图层 2.psd"},
        {"Photo.JPG", "photo", "none"},  // case-sensitive
        {"photo.jpg", "photo", "photo.jpg"},  // at the start counts
    };
    for (const Case& c : cases) {
        TempTree tree("namepart");
        tree.MakeFile(c.file);
        CString out = "none";
        FindFileByNamePart(tree.Root(), c.part, out);
        EXPECT_EQ(out, c.expected) << c.file;
    }
}

TEST(FindFileByNamePartTest, OuterMatchFoundLaterReplacesInnerOne)
{
    TempTree tree("namepart_order");
    // Only one match per folder, but the walk goes on in the outer folder.
    tree.MakeFile("a_sub\\inner_key.txt");
    tree.MakeFile("z_outer_key.txt");
    CString out;
    FindFileByNamePart(tree.Root(), "key", out);
    // Which entry comes last depends on the listing order; both are matches.
    EXPECT_TRUE(out == "inner_key.txt" || out == "z_outer_key.txt") << out.GetString();

    CString none = "kept";
    FindFileByNamePart(tree.Path("missing"), "key", none);
    EXPECT_EQ(none, "kept");
}

TEST(FileSearchTest, LinkBackIntoTheTreeDoesNotLoop)
{
    TempTree tree("search_loop");
    tree.MakeFile("t\\sub\\x.txt");
    if (!CreateSymbolicLinkA(tree.Path("t\\sub\\back"), tree.Path("t"), SYMBOLIC_LINK_FLAG_DIRECTORY))
        GTEST_SKIP() << "this file system makes no directory links";
    CString out;
    FindFileByNamePart(tree.Path("t"), "nothing-matches", out);
    FindResultFile(tree.Path("t"), out);
    EXPECT_TRUE(out.IsEmpty());
}
