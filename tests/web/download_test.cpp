// Plain downloads from the local web service.
#include <gtest/gtest.h>

#include <windows.h>

#include "downloads.h"
#include "files/folder_tree.h"
#include "files/long_path.h"
#include "text/code_page.h"
#include "web_test_support.h"

namespace {

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(ServicePort("http"), 0) << "the local web service is not running";
        UseLocalService(nullptr, 2000);
        folder_ = NewScratchFolder("download");
    }
    std::string Served(const char* relative) {
        CString path = WebStateFolder() + "\\content\\" + relative;
        path.Replace('/', '\\');
        return ReadFileBytes(path);
    }
    CString folder_;
};

TEST_F(DownloadTest, DownloadsTheWholeBodyIntoTheFile) {
    CString target = folder_ + "\\ppt.zip";
    WriteFileBytes(target, std::string(100000, 'x'));  // replaced
    ASSERT_EQ(HttpDownloadToFile(FilesUrl("course/ppt.zip"), target), 1);
    EXPECT_TRUE(ReadFileBytes(target) == Served("course/ppt.zip"));
    EXPECT_FALSE(FileExists(target + ".download"));
}

TEST_F(DownloadTest, AFailedOrShortDownloadLeavesTheGoodFileInPlace) {
    CString target = folder_ + "\\VX.vesk";
    const std::string good = "the good package that was here before";
    for (const char* fault : {"404", "500", "truncate", "slow"}) {
        UseLocalService(nullptr, 1000);
        WriteFileBytes(target, good);
        EXPECT_EQ(HttpDownloadToFile(FilesUrl("big.bin", fault), target), 0) << fault;
        EXPECT_EQ(ReadFileBytes(target), good) << fault;
        EXPECT_FALSE(FileExists(target + ".download")) << fault;
    }
    EXPECT_EQ(HttpDownloadToFile(FilesUrl("no/such/file"), target), 0);
    EXPECT_EQ(HttpDownloadToFile("http://127.0.0.1:1/files/x", target), 0);
    EXPECT_EQ(ReadFileBytes(target), good);
}

TEST_F(DownloadTest, AFileThatCannotBeCreatedIsAFailure) {
    EXPECT_EQ(HttpDownloadToFile(FilesUrl("course/ppt.zip"), folder_ + "\\missing folder\\ppt.zip"), 0);
}

TEST_F(DownloadTest, AddressesAndPathsLongerThan255CharactersWork) {
    CString url = FilesUrl("course/ppt.zip") + "?pad=" + CString('a', 300);
    CString deep = folder_;
    for (int i = 0; i < 6; ++i) deep += "\\" + CString('d', 50) + FormatString("%d", i);
    ASSERT_TRUE(CreateFolderTreeW(ToLongWidePath(deep)));
    CString target = deep + "\\ppt.zip";
    ASSERT_GT(target.GetLength(), 300);
    ASSERT_EQ(HttpDownloadToFile(url, target), 1);
    EXPECT_EQ(GetFileAttributesW(ToLongWidePath(target).c_str()) != INVALID_FILE_ATTRIBUTES, true);
}

}  // namespace
