// The Photoshop CS6 download against the local web service's stand-in package:
// a genuine package is unpacked and its silent-install script runs; a
// truncated, altered or missing one, or an unreachable host, leaves nothing
// unpacked or run; a VeskSetup.ini cannot name another archive or digest; the
// checked archive is held while it is unpacked, into a folder made anew, and
// a script changed after its unpacking is not started.
#include <gtest/gtest.h>

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>
#include <stdio.h>

#include <atomic>

#include "install_fixture.h"
#include "installer_settings.h"
#include "package_check.h"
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

size_t JournalCount(const std::string& path)
{
    size_t count = 0;
    for (const JournalEntry& entry : FetchJournal())
        if (entry.path == path) ++count;
    return count;
}

TEST_F(PhotoshopTest, AnIniBesideTheInstallerCannotNameAnotherArchiveDigestOrPublisher)
{
    // The program's own sources fail here; the ini names a reachable archive
    // of other content with its true digest.
    const CString other = WebStateFolder() + "\\content\\update\\Lumora.zip";
    std::string otherDigest;
    ASSERT_TRUE(Sha256OfFile(other, otherDigest));
    g_PhotoshopUrl = FilesUrl("soft/missing.zip");
    g_PhotoshopMirrorUrl = FilesUrl("jxl/missing.zip");
    const CString builtInDigest = g_PhotoshopSha256;
    const CString builtInPublisher = g_Publisher;
    ScratchFolder folder("ini");
    const CString ini = folder.Path() + "\\VeskSetup.ini";
    WriteText(ini, "[Installer]\r\nPhotoshopUrl=" + FilesUrl("update/Lumora.zip") + "\r\nPhotoshopMirrorUrl=" +
                       FilesUrl("update/Lumora.zip") + "\r\nPhotoshopSha256=" + otherDigest.c_str() + "\r\nPublisher=Other\r\n");
    const size_t fetchedBefore = JournalCount("/files/update/Lumora.zip");

    LoadInstallerSettings(ini);
    EXPECT_EQ(g_PhotoshopUrl, FilesUrl("soft/missing.zip"));
    EXPECT_EQ(g_PhotoshopSha256, builtInDigest);
    EXPECT_EQ(g_Publisher, builtInPublisher) << "the uninstall entry's publisher is the program's own";
    ProgressRecorder download;
    EXPECT_FALSE(RunPhotoshopDownload(download));
    EXPECT_EQ(download.Values().back(), kProgressDownloadFailed);
    EXPECT_EQ(JournalCount("/files/update/Lumora.zip"), fetchedBefore) << "the ini's address was never asked";

    // What it may do: take the program's second source first.
    WriteText(ini, "[Installer]\r\nPhotoshopSource=2\r\n");
    LoadInstallerSettings(ini);
    EXPECT_EQ(g_PhotoshopUrl, FilesUrl("jxl/missing.zip"));
    EXPECT_EQ(g_PhotoshopMirrorUrl, FilesUrl("soft/missing.zip"));
}

// Tries, at the unpacking's first report, to write to and to replace the
// archive being unpacked.
class ArchiveMeddler : public InstallProgress {
public:
    void Report(int value) override
    {
        if (value >= 100 || tried_.exchange(true)) return;
        const CString archive = PhotoshopArchivePath();
        HANDLE writer = CreateFileA(archive, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
        written_ = writer != INVALID_HANDLE_VALUE;
        if (written_) CloseHandle(writer);
        replaced_ = MoveFileExA(archive, archive + ".moved", 0) != 0;
        if (replaced_) MoveFileExA(archive + ".moved", archive, 0);
    }
    bool Tried() const { return tried_; }
    bool Written() const { return written_; }
    bool Replaced() const { return replaced_; }

private:
    std::atomic<bool> tried_{false};
    bool written_ = false;
    bool replaced_ = false;
};

TEST_F(PhotoshopTest, TheCheckedArchiveIsHeldWhileItIsUnpackedIntoAFolderMadeAnew)
{
    ProgressRecorder download;
    ASSERT_TRUE(RunPhotoshopDownload(download));
    // Something planted in the package folder beforehand does not stay.
    WriteText(PhotoshopPackageFolder() + "\\命令行示例\\planted.cmd", "echo planted");
    ArchiveMeddler meddler;
    ASSERT_TRUE(RunPhotoshopUnzip(meddler));
    ASSERT_TRUE(meddler.Tried());
    EXPECT_FALSE(meddler.Written()) << "writing is denied while the checked archive is unpacked";
    EXPECT_FALSE(meddler.Replaced()) << "and so is putting another file in its place";
    EXPECT_FALSE(IsPlainFile(PhotoshopPackageFolder() + "\\命令行示例\\planted.cmd"));
}

namespace {

// The entries of a protected access list as "SID:mask", in order; "" when
// the list inherits from above or there is none.
std::string ProtectedAccess(PSECURITY_DESCRIPTOR descriptor)
{
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    if (!GetSecurityDescriptorControl(descriptor, &control, &revision) || !(control & SE_DACL_PROTECTED) ||
        !GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted) || !present || !dacl)
        return "";
    std::string entries;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        ACCESS_ALLOWED_ACE* ace = nullptr;
        if (!GetAce(dacl, i, reinterpret_cast<void**>(&ace)) || ace->Header.AceType != ACCESS_ALLOWED_ACE_TYPE) {
            entries += "?;";
            continue;
        }
        char* sid = nullptr;
        ConvertSidToStringSidA(&ace->SidStart, &sid);
        char mask[16];
        sprintf(mask, "%lx", (unsigned long)ace->Mask);
        entries += std::string(sid ? sid : "?") + ":" + mask + ";";
        LocalFree(sid);
    }
    return entries;
}

}  // namespace

TEST_F(PhotoshopTest, ThePackageFolderHasAnAccessListOfItsOwn)
{
    ProgressRecorder download, unzip;
    ASSERT_TRUE(RunPhotoshopDownload(download));
    ASSERT_TRUE(RunPhotoshopUnzip(unzip));
    // Full control for the system and administrators, reading and running for
    // users; nothing comes from the data folder above.
    const std::string expected = "S-1-5-18:1f01ff;S-1-5-32-544:1f01ff;S-1-5-32-545:1200a9;";
    PSECURITY_DESCRIPTOR made = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA(kPackageFolderAccess, SDDL_REVISION_1, &made,
                                                                     nullptr));
    EXPECT_EQ(expected, ProtectedAccess(made)) << "the list the folder is made with";
    LocalFree(made);
    PSECURITY_DESCRIPTOR stored = nullptr;
    PACL dacl = nullptr;
    ASSERT_EQ(GetNamedSecurityInfoA(PhotoshopPackageFolder(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                    nullptr, &dacl, nullptr, &stored), (DWORD)ERROR_SUCCESS);
    const std::string kept = ProtectedAccess(stored);
    LocalFree(stored);
    // Wine keeps no access list of a folder's own: there, the list it was made
    // with is what can be checked.
    if (!kept.empty()) {
        EXPECT_EQ(expected, kept) << "the folder's own list";
    }
}

TEST_F(PhotoshopTest, AScriptChangedAfterItsUnpackingIsNotStarted)
{
    ProgressRecorder download, unzip;
    ASSERT_TRUE(RunPhotoshopDownload(download));
    ASSERT_TRUE(RunPhotoshopUnzip(unzip));
    WriteText(PhotoshopScriptPath(), "@echo off\r\necho changed> installed_mark.txt\r\n");
    EXPECT_FALSE(StartPhotoshopSilentInstall());
    Sleep(1000);  // nothing was started: there is nothing to wait for
    EXPECT_FALSE(IsPlainFile(Mark()));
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
