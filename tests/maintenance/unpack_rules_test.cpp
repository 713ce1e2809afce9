// The unpacking rules the maintenance programs rely on: existing files kept or
// replaced as asked, every folder level made, over-long names refused before
// anything is written, and a checksum error leaving no partial file.
#include <gtest/gtest.h>

#include <string>

#include "maintenance_test_support.h"
#include "unpack.h"
#include "web_test_support.h"
#include "zip_maker.h"

namespace {

TEST(UnpackRulesTest, KeepModeLeavesExistingFilesAndAddsTheRest)
{
    ScratchFolder scratch("keep");
    CString archive = scratch / "update.zip";
    ASSERT_TRUE(MakeZipFile(archive.str(), {{"Lumora.exe", "new client"}, {"voice/新.wav", "new voice"}}));
    WriteText(scratch / "PS\\Lumora.exe", "installed client");

    EXPECT_EQ(UnzipFileToFolder(archive, scratch / "PS", ExistingFiles::kKeep), 1);
    EXPECT_EQ(ReadText(scratch / "PS\\Lumora.exe"), "installed client");
    EXPECT_EQ(ReadText(scratch / "PS\\voice\\新.wav"), "new voice");

    EXPECT_EQ(UnzipFileToFolder(archive, scratch / "PS"), 1);
    EXPECT_EQ(ReadText(scratch / "PS\\Lumora.exe"), "new client");

    CreateDirectoryA(scratch / "blocked", nullptr);
    CreateDirectoryA(scratch / "blocked\\Lumora.exe", nullptr);
    EXPECT_EQ(UnzipFileToFolder(archive, scratch / "blocked", ExistingFiles::kKeep), 0)
        << "a folder where a file belongs is a failure";
}

TEST(UnpackRulesTest, DeepEntriesGetEveryFolderLevelWithoutFolderEntries)
{
    ScratchFolder scratch("deep");
    CString archive = scratch / "deep.zip";
    ASSERT_TRUE(MakeZipFile(archive.str(), {{"a/b/c/d.txt", "deep"}, {"empty/", ""}}));
    EXPECT_EQ(UnzipFileToFolder(archive, scratch / "out", ExistingFiles::kKeep), 1);
    EXPECT_EQ(ReadText(scratch / "out\\a\\b\\c\\d.txt"), "deep");
    EXPECT_TRUE(IsFolder(scratch / "out\\empty"));
}

TEST(UnpackRulesTest, AnOverLongEntryNameRefusesTheWholeArchive)
{
    ScratchFolder scratch("longname");
    CString archive = scratch / "long.zip";
    ASSERT_TRUE(MakeZipFile(archive.str(), {{"good.txt", "fine"}, {std::string(5000, 'n') + ".txt", "cut"}}));
    EXPECT_EQ(UnzipFileToFolder(archive, scratch / "out"), 0);
    EXPECT_FALSE(IsPlainFile(scratch / "out\\good.txt")) << "nothing is written";
}

TEST(UnpackRulesTest, AChecksumErrorFailsAndLeavesNoPartialFile)
{
    ScratchFolder scratch("crc");
    CString archive = scratch / "crc.zip";
    std::string body(4000, 'c');
    // Stored, not deflated, so a changed byte still reads and only the checksum tells.
    ASSERT_TRUE(MakeZipFile(archive.str(), {{"first.txt", "fine"}, {"second.bin", body}}, nullptr, 0));
    std::string bytes = ReadFileBytes(archive);
    size_t at = bytes.find(body);
    ASSERT_NE(at, std::string::npos);
    bytes[at + 2000] = 'X';
    WriteFileBytes(archive, bytes);

    for (ExistingFiles mode : {ExistingFiles::kKeep, ExistingFiles::kReplace}) {
        CString out = scratch / (mode == ExistingFiles::kKeep ? "keep" : "replace");
        EXPECT_EQ(UnzipFileToFolder(archive, out, mode), 0);
        EXPECT_EQ(ReadText(out + "\\first.txt"), "fine");
        EXPECT_FALSE(IsPlainFile(out + "\\second.bin"));
        EXPECT_FALSE(IsPlainFile(out + "\\second.bin.unzip"));
    }
}

}  // namespace
