// The Photoshop CS6 download against the local web service's stand-in package:
// a genuine package is unpacked and its silent-install script runs; a
// truncated, altered or missing one, or an unreachable host, leaves nothing
// unpacked or run.
#include <gtest/gtest.h>

#include <windows.h>

#include "install_fixture.h"
#include "installer_settings.h"
#include "photoshop_setup.h"
#include "registry_keys.h"
#include "tree_removal.h"
#include "web_test_support.h"

namespace {

class PhotoshopTest : public InstallFixture {
protected:
    void SetUp() override
    {
        InstallFixture::SetUp();
        ASSERT_GT(ServicePort("http"), 0) << "the local web service is not running";
        UseLocalService(nullptr, 5000);
        g_PhotoshopUrl = FilesUrl("soft/PhotoshopCS6.zip");
        g_PhotoshopMirrorUrl = FilesUrl("jxl/PhotoshopCS6_Extended_yh_32.zip");
        g_PhotoshopSha256 = ServiceEditorDigest();
        ASSERT_EQ(g_PhotoshopSha256.GetLength(), 64);
    }

    static CString Mark() { return PhotoshopPackageFolder() + "\\命令行示例\\installed_mark.txt"; }
};

TEST_F(PhotoshopTest, AGenuinePackageIsUnpackedAndItsScriptRuns)
{
    ProgressRecorder download;
    ASSERT_TRUE(RunPhotoshopDownload(download));
    std::vector<int> values = download.Values();
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), 100);
    for (size_t i = 0; i + 1 < values.size(); ++i) EXPECT_LE(values[i], 99) << "100 comes once the archive is checked";
    EXPECT_TRUE(IsPlainFile(Data("Photoshop CS6.zip")));

    ProgressRecorder unzip;
    ASSERT_TRUE(RunPhotoshopUnzip(unzip));
    EXPECT_EQ(unzip.Values().back(), 100);
    EXPECT_TRUE(IsPlainFile(PhotoshopScriptPath()));
    ASSERT_TRUE(StartPhotoshopSilentInstall());
    EXPECT_TRUE(WaitUntil([] { return IsPlainFile(Mark()); })) << "the script left its mark";
    // The script's command processor works in the package folder until it ends.
    EXPECT_TRUE(WaitUntil([] { return DeleteTreeWhole(PhotoshopPackageFolder()); }));
}

TEST_F(PhotoshopTest, NothingIsUnpackedOrRunFromABadDownload)
{
    CString truncated = FilesUrl("soft/PhotoshopCS6.zip", "truncate");
    CString missing = FilesUrl("soft/missing.zip");
    CString unreachable = "http://127.0.0.1:1/files/soft/PhotoshopCS6.zip";
    CString otherDigest = CString('0', 64);
    struct {
        CString url, mirror, digest;
        const char* why;
    } cases[] = {
        {truncated, truncated, g_PhotoshopSha256, "truncated"},
        {g_PhotoshopUrl, g_PhotoshopMirrorUrl, otherDigest, "another digest"},
        {missing, missing, g_PhotoshopSha256, "404"},
        {unreachable, unreachable, g_PhotoshopSha256, "unreachable"},
        {g_PhotoshopUrl, g_PhotoshopMirrorUrl, "", "no digest in the setting"},
    };
    for (const auto& c : cases) {
        g_PhotoshopUrl = c.url;
        g_PhotoshopMirrorUrl = c.mirror;
        g_PhotoshopSha256 = c.digest;
        g_PhotoshopZipName = "Photoshop CS6";
        ProgressRecorder download, unzip;
        EXPECT_FALSE(RunPhotoshopDownload(download)) << c.why;
        ASSERT_FALSE(download.Values().empty()) << c.why;
        EXPECT_EQ(download.Values().back(), kProgressDownloadFailed) << c.why;
        EXPECT_FALSE(download.Contains(100)) << c.why;
        EXPECT_FALSE(IsPlainFile(PhotoshopArchivePath())) << c.why << ": nothing of it stays";
        EXPECT_FALSE(RunPhotoshopUnzip(unzip)) << c.why;
        EXPECT_EQ(unzip.Values().back(), kProgressUnzipFailed) << c.why;
        EXPECT_FALSE(IsFolder(PhotoshopPackageFolder())) << c.why;
        EXPECT_FALSE(StartPhotoshopSilentInstall()) << c.why;
    }
}

TEST_F(PhotoshopTest, TheMirrorServesWhenTheFirstSourceFails)
{
    g_PhotoshopUrl = FilesUrl("soft/missing.zip");
    ProgressRecorder download;
    EXPECT_TRUE(RunPhotoshopDownload(download));
    EXPECT_EQ(download.Values().back(), 100);
}

TEST_F(PhotoshopTest, ALeftoverStaysAndTheDownloadTakesTheNextName)
{
    WriteText(Data("Photoshop CS6.zip"), "an earlier download that broke off");
    ProgressRecorder download, unzip;
    ASSERT_TRUE(RunPhotoshopDownload(download));
    EXPECT_EQ(ReadText(Data("Photoshop CS6.zip")), "an earlier download that broke off");
    EXPECT_EQ(g_PhotoshopZipName, "Photoshop CS6_2");
    EXPECT_TRUE(IsPlainFile(Data("Photoshop CS6_2.zip")));
    EXPECT_TRUE(RunPhotoshopUnzip(unzip));
}

TEST_F(PhotoshopTest, AGenuineArchiveAlreadyThereIsTakenWithoutADownload)
{
    WriteBytes(Data("Photoshop CS6.zip"), ReadFileBytes(WebStateFolder() + "\\content\\soft\\PhotoshopCS6.zip"));
    g_PhotoshopUrl = g_PhotoshopMirrorUrl = FilesUrl("soft/missing.zip");
    ProgressRecorder download;
    EXPECT_TRUE(RunPhotoshopDownload(download));
    EXPECT_EQ(download.Values(), std::vector<int>{100});
}

TEST_F(PhotoshopTest, AnArchiveChangedAfterItsDownloadIsNotUnpacked)
{
    ProgressRecorder download, unzip;
    ASSERT_TRUE(RunPhotoshopDownload(download));
    // Another package, with a script of its own, put in the downloaded one's place.
    WriteFileBytes(Data("Photoshop CS6.zip"), ReadFileBytes(WebStateFolder() + "\\content\\update\\Lumora.zip"));
    EXPECT_FALSE(RunPhotoshopUnzip(unzip));
    EXPECT_EQ(unzip.Values().back(), kProgressUnzipFailed);
    EXPECT_FALSE(IsPlainFile(Data("Lumora.exe")));
    EXPECT_FALSE(StartPhotoshopSilentInstall());
}

TEST(FindPhotoshopCS6Test, SetUpWhenTheSettingsPathIsRecorded)
{
    const char* key = "Software\\Adobe\\Photoshop\\60.0";
    CString saved;
    bool had = ReadRegString(HKEY_CURRENT_USER, key, "SettingsFilePath", saved);

    ASSERT_EQ(WriteRegString(HKEY_CURRENT_USER, key, "SettingsFilePath", "C:\\Users\\x\\Adobe Photoshop CS6 Settings\\"), 1);
    CString value = "unchanged";
    EXPECT_EQ(FindPhotoshopCS6(value), 1);
    EXPECT_EQ(value, "C:\\Users\\x\\Adobe Photoshop CS6 Settings\\");

    RegDeleteKeyValueA(HKEY_CURRENT_USER, key, "SettingsFilePath");
    value = "unchanged";
    EXPECT_EQ(FindPhotoshopCS6(value), 0);
    EXPECT_EQ(value, "unchanged");
    if (had) WriteRegString(HKEY_CURRENT_USER, key, "SettingsFilePath", saved);
}

}  // namespace
