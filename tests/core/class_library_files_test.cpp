// CFileFind, CFile and CStdioFile over real files under Wine.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cfile.h"
#include "cfilefind.h"
#include "scoped.h"
#include "temp_tree.h"

TEST(CFileFindTest, ListsEveryEntryOnceWithPathsAndKinds)
{
    TempTree tree("cfilefind");
    tree.MakeFile("a.txt");
    tree.MakeFile("图层 2.bmp");
    tree.MakeDir("子目录");

    CFileFind find;
    ASSERT_TRUE(find.FindFile(tree.Path("*.*")));
    std::set<std::string> files, dirs, dots;
    BOOL more = TRUE;
    while (more) {
        more = find.FindNextFile();
        std::string name = find.GetFileName().GetString();
        EXPECT_EQ(find.GetFilePath(), tree.Path(name.c_str()));
        if (find.IsDots()) dots.insert(name);
        else if (find.IsDirectory()) dirs.insert(name);
        else files.insert(name);
    }
    EXPECT_EQ(files, (std::set<std::string>{"a.txt", "图层 2.bmp"}));
    EXPECT_EQ(dirs, (std::set<std::string>{"子目录"}));
    EXPECT_EQ(dots, (std::set<std::string>{".", ".."}));
    EXPECT_FALSE(find.FindNextFile());  // stays at the end
}

TEST(CFileFindTest, MissingFolderAndNoMatchGiveFalse)
{
    TempTree tree("cfilefind_none");
    CFileFind find;
    EXPECT_FALSE(find.FindFile(tree.Path("missing\\*.*")));
    EXPECT_FALSE(find.FindFile(tree.Path("*.nothing")));
    EXPECT_FALSE(find.FindNextFile());
}

TEST(CFileFindTest, SingleMatchIsValidAfterTheLastStep)
{
    TempTree tree("cfilefind_one");
    tree.MakeFile("only.ini", "12345");
    CFileFind find;
    ASSERT_TRUE(find.FindFile(tree.Path("*.ini")));
    EXPECT_FALSE(find.FindNextFile());  // no entry after this one...
    EXPECT_EQ(find.GetFileName(), "only.ini");  // ...but this one is current
    EXPECT_EQ(find.GetFileTitle(), "only");
    EXPECT_EQ(find.GetLength(), 5u);
    EXPECT_FALSE(find.IsDirectory());
}

TEST(CFileTest, WritesReadsSeeksAndRefusesWhatItCannotOpen)
{
    TempTree tree("cfile");
    CString path = tree.Path("数据.bin");
    {
        CFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        EXPECT_TRUE(file.Write("abc\ndef", 7));
        EXPECT_EQ(file.GetLength(), 7u);
    }
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 7u);
    EXPECT_STREQ(buffer, "abc\ndef");
    EXPECT_EQ(file.Seek(4, CFile::begin), 4u);
    EXPECT_EQ(file.Read(buffer, 3), 3u);
    EXPECT_EQ(std::string(buffer, 3), "def");
    file.Close();

    CFile missing;
    EXPECT_FALSE(missing.Open(tree.Path("missing.bin"), CFile::modeRead));
    {
        // Held open by someone else with no sharing: refused, content kept.
        AutoCloseHandle holder(CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(holder.Valid());
        CFile locked;
        EXPECT_FALSE(locked.Open(path, CFile::modeCreate | CFile::modeWrite));
        CStdioFile lockedText;
        EXPECT_FALSE(lockedText.Open(path, CFile::modeCreate | CFile::modeWrite));
    }
    EXPECT_EQ(ReadAll(path), "abc\ndef");
}

TEST(CStdioFileTest, TextModeTranslatesLineEndsAndBinaryKeepsThem)
{
    TempTree tree("cstdiofile");
    CString text = tree.Path("text.txt"), binary = tree.Path("binary.txt");
    {
        CStdioFile t(text, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        t.WriteString("图层 2,a\n第二行\n");
        CStdioFile b(binary, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        b.WriteString("x\ny\n");
    }
    EXPECT_EQ(ReadAll(text), "图层 2,a\r\n第二行\r\n");
    EXPECT_EQ(ReadAll(binary), "x\ny\n");

    CStdioFile in(text, CFile::modeRead | CFile::typeText);
    CString line;
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, "图层 2,a");
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, "第二行");
    EXPECT_FALSE(in.ReadString(line));
}

TEST(CStdioFileTest, NoTruncateKeepsContentAndCreatesMissingFile)
{
    TempTree tree("cstdiofile_append");
    CString path = tree.Path("log.txt");
    for (const char* record : {"one\n", "two\n"}) {
        CStdioFile f;
        ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::typeBinary));
        f.SeekToEnd();
        f.WriteString(record);
    }
    EXPECT_EQ(ReadAll(path), "one\ntwo\n");

    CStdioFile missing;
    EXPECT_FALSE(missing.Open(tree.Path("none.txt"), CFile::modeRead));
}

TEST(CStdioFileTest, ReadsLinesLongerThanItsBuffer)
{
    TempTree tree("cstdiofile_long");
    std::string content(5000, 'a');
    content += "\nend\n";
    WriteAll(tree.Path("long.txt"), CString(content));
    CStdioFile in(tree.Path("long.txt"), CFile::modeRead | CFile::typeText);
    CString line;
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line.GetLength(), 5000);
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, "end");
}
