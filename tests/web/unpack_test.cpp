// Unpacking of archives: a package the test makes, archives downloaded from the
// local service (traversal entries among them) and the course unpacker.
#include <gtest/gtest.h>

#include <windows.h>

#include "course_unpacker.h"
#include "lesson_folders.h"
#include "downloads.h"
#include "globals.h"
#include "files/folder_tree.h"
#include "files/long_path.h"
#include "message_pump.h"
#include "text/code_page.h"
#include "unpack.h"
#include "web_test_support.h"

#include <zip.h>

namespace {

// Writes a zip with the given (name, content) entries; names are GBK bytes as
// Chinese Windows tools write them.
bool MakeZip(const char* path, const std::vector<std::pair<std::string, std::string>>& entries) {
    zipFile zip = zipOpen(path, APPEND_STATUS_CREATE);
    if (!zip) return false;
    for (const auto& entry : entries) {
        zip_fileinfo info = {};
        if (zipOpenNewFileInZip(zip, entry.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION) != ZIP_OK)
            return false;
        zipWriteInFileInZip(zip, entry.second.data(), (unsigned)entry.second.size());
        zipCloseFileInZip(zip);
    }
    return zipClose(zip, nullptr) == ZIP_OK;
}

class UnpackTest : public ::testing::Test {
protected:
    void SetUp() override { folder_ = NewScratchFolder("unpack"); }
    CString folder_;
};

TEST_F(UnpackTest, UnpacksAPackageWithGbkNamesAndNestedFolders) {
    CString archive = folder_ + "\\package.zip";
    std::string big(100000, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = (char)(i * 13 + i / 7);
    ASSERT_TRUE(MakeZip(archive, {{"lesson.ini", "[lesson]\r\nname=图层\r\n"},
                                  {"截图/", ""},
                                  {"截图/1.新建_result.jpg", big},
                                  {"voice/小白模式/1.wav", "RIFF"}}));
    CString out = folder_ + "\\out\\deeper";
    ASSERT_EQ(UnzipFileToFolder(archive, out), 1);
    EXPECT_TRUE(ReadFileBytes(out + "\\截图\\1.新建_result.jpg") == big);
    EXPECT_EQ(ReadFileBytes(out + "\\voice\\小白模式\\1.wav"), "RIFF");

    // Unpacking again replaces the files.
    WriteFileBytes(out + "\\voice\\小白模式\\1.wav", "changed");
    ASSERT_EQ(UnzipFileToFolder(archive, out), 1);
    EXPECT_EQ(ReadFileBytes(out + "\\voice\\小白模式\\1.wav"), "RIFF");
}

TEST_F(UnpackTest, DownloadedArchivesWithEntriesOutsideTheFolderAreRefusedWhole) {
    ASSERT_GT(ServicePort("http"), 0);
    UseLocalService();
    for (const char* name : {"dotdot", "nested_dotdot", "absolute", "drive", "unc", "backslash_dotdot", "device",
                             "nested_device"}) {
        CString archive = folder_ + "\\" + name + ".zip";
        ASSERT_EQ(HttpDownloadToFile(FilesUrl(FormatString("evil/%s.zip", name)), archive), 1) << name;
        CString out = folder_ + "\\inner\\" + name;
        EXPECT_EQ(UnzipFileToFolder(archive, out), 0) << name;
        EXPECT_FALSE(FileExists(out + "\\good.txt")) << name << ": nothing is written";
        EXPECT_FALSE(FileExists(folder_ + "\\inner\\escaped.txt")) << name;
        EXPECT_FALSE(FileExists(folder_ + "\\escaped.txt")) << name;
    }
    EXPECT_FALSE(FileExists("C:\\escaped.txt"));
}

TEST_F(UnpackTest, DamagedOrMissingArchivesReportFailure) {
    ASSERT_GT(ServicePort("http"), 0);
    UseLocalService();
    CString archive = folder_ + "\\damaged.zip";
    ASSERT_EQ(HttpDownloadToFile(FilesUrl("evil/damaged.zip"), archive), 1);
    EXPECT_EQ(UnzipFileToFolder(archive, folder_ + "\\out"), 0);
    EXPECT_EQ(UnzipFileToFolder(folder_ + "\\missing.zip", folder_ + "\\out2"), 0);
    WriteFileBytes(folder_ + "\\text.zip", "this is no archive");
    EXPECT_EQ(UnzipFileToFolder(folder_ + "\\text.zip", folder_ + "\\out3"), 0);
}

TEST(ZipEntryPathTest, OnlyPlainRelativeNamesAreAccepted) {
    struct { const wchar_t* name; const wchar_t* path; } cases[] = {
        {L"a.txt", L"a.txt"},
        {L"dir/sub/a.txt", L"dir\\sub\\a.txt"},
        {L"dir/", L"dir"},
        {L"a..b.txt", L"a..b.txt"},
        {L"../a.txt", L""},
        {L"dir/../../a.txt", L""},
        {L"dir\\..\\a.txt", L""},
        {L"/a.txt", L""},
        {L"\\a.txt", L""},
        {L"//server/share/a.txt", L""},
        {L"C:/a.txt", L""},
        {L"C:a.txt", L""},
        {L"a.txt:stream", L""},
        {L"dir/./a.txt", L""},
        {L"dir/.../a.txt", L""},
        {L"dir//a.txt", L""},
        {L"CON", L""},
        {L"con.txt", L""},
        {L"dir/Nul", L""},
        {L"dir/aux .png/", L""},
        {L"PRN.tar.gz", L""},
        {L"a/COM1.wav", L""},
        {L"LPT9", L""},
        {L"COM0.txt", L"COM0.txt"},
        {L"CONSOLE.txt", L"CONSOLE.txt"},
        {L"dir/nul/", L""},
        {L"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(SafeZipEntryPath(c.name), std::wstring(c.path)) << (const char*)CString(c.name);
}

TEST_F(UnpackTest, CourseUnpackerUnpacksIntoTheLessonFolderAndReportsTheResult) {
    ASSERT_GT(ServicePort("http"), 0);
    UseLocalService();
    // The package as served, stripped of its 23-byte header as the preparation does.
    std::string package = ReadFileBytes(WebStateFolder() + "\\content\\course\\VX.vesk");
    ASSERT_GT(package.size(), 23u);
    CString stripped = folder_ + "\\VX2.vesk";
    WriteFileBytes(stripped, package.substr(23));

    CString lessons = folder_ + "\\temp";
    EXPECT_EQ(UnpackCoursePackage(stripped, lessons), 1);
    EXPECT_STREQ(g_CurrentLessonName.Get(), "测试课程");
    EXPECT_TRUE(FileExists(lessons + "\\截图\\1.新建_result.jpg"));
    EXPECT_TRUE(FileExists(lessons + "\\findpic\\90.bmp"));

    // Through the unpacker object: the thread runs on, deletes the copy and reports.
    g_CourseUnpacked = 0;
    g_CourseUnpackResult = 0;
    CDuxiyong* unpacker = new CDuxiyong;
    unpacker->StartUnpack(stripped, folder_ + "\\vx\\");
    delete unpacker;
    WaitUntil([] { return g_CourseUnpacked != 0; }, 5000);
    ASSERT_EQ(g_CourseUnpacked, 1);
    EXPECT_EQ(g_CourseUnpackResult, 1);
    EXPECT_STREQ(g_UnpackOutputFolder.Get(), folder_ + "\\vx");
    EXPECT_FALSE(FileExists(stripped));
    EXPECT_TRUE(FileExists(LessonTempFolder() + "\\findpic\\90.bmp"));

    // A damaged package is reported as a failure, not as done.
    WriteFileBytes(stripped, package.substr(23, package.size() / 2));
    g_CourseUnpacked = 0;
    g_CourseUnpackResult = 1;
    CDuxiyong().StartUnpack(stripped, folder_ + "\\vx");
    WaitUntil([] { return g_CourseUnpacked != 0; }, 5000);
    ASSERT_EQ(g_CourseUnpacked, 1);
    EXPECT_EQ(g_CourseUnpackResult, 0);
    EXPECT_FALSE(FileExists(stripped));
}

}  // namespace
