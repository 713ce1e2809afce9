// The uninstall procedure after a real install: the running programs stopped,
// every file, key and shortcut of ours gone, the report received by the web
// service; an install location that is not the uninstaller's own deletes
// nothing; files in use keep the entry. And the one install-folder rule, as
// one table across the installer and the uninstaller.
#include <gtest/gtest.h>

#include <windows.h>

#include "http_client.h"
#include "install_fixture.h"
#include "install_location.h"
#include "install_procedure.h"
#include "installer_settings.h"
#include "product_removal.h"
#include "registry_keys.h"
#include "uninstall_procedure.h"
#include "uninstall_report.h"
#include "web_test_support.h"

namespace {

class UninstallTest : public InstallFixture {
protected:
    void SetUp() override
    {
        InstallFixture::SetUp();
        ProgressRecorder progress;
        ASSERT_TRUE(RunInstall(progress));
    }
    CString Uninstaller() const { return Program("UnInstall\\卸载Vesk.exe"); }
    CString Location() const { return Base() + "\\Program Files (x86)\\vesk"; }
};

TEST_F(UninstallTest, LeavesNoFileKeyOrShortcutOfOursAndReportsTheRemoval)
{
    ASSERT_GT(ServicePort("http"), 0) << "the local web service is not running";
    UseLocalService(nullptr, 5000);
    const char* programs[] = {"Lumora.exe", "Vesk.exe"};
    HANDLE running[2] = {};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(CopyStandin(Program(programs[i])));
        running[i] = StartProgram(Program(programs[i]));
        ASSERT_NE(running[i], nullptr);
    }
    ASSERT_TRUE(WaitUntil([&] { return StandinStarts(Program()).size() == 2; }));

    UninstallWorker worker;
    ASSERT_TRUE(worker.Start());
    ASSERT_TRUE(worker.Wait(60000)) << "the window waits for the worker before it shows the finish page";
    for (HANDLE process : running) {
        EXPECT_EQ(WaitForSingleObject(process, 0), WAIT_OBJECT_0) << "stopped before anything was removed";
        CloseHandle(process);
    }
    EXPECT_FALSE(IsFolder(ProgramsFolder() + "\\Vesk"));
    EXPECT_FALSE(RegKeyExists(HKEY_CLASSES_ROOT, "zidado"));
    EXPECT_FALSE(IsFolder(DocumentsFolder() + "\\vesk"));

    CHttpClient client(kWebUserAgent);
    EXPECT_EQ(client.ReportUninstall(), 1);
    JournalEntry report;
    ASSERT_TRUE(FindJournalEntry("/api/soft/install_data", "type=2", report));
    EXPECT_TRUE(report.goodToken);
    CString mac;
    if (GetMacAddress(mac)) EXPECT_NE(report.body.find("mac=" + mac.str()), std::string::npos) << report.body;

    EXPECT_EQ(RemoveInstallLocation(Uninstaller()), FinishResult::kRemoved);
    EXPECT_FALSE(IsFolder(Location()));
    EXPECT_TRUE(IsFolder(Base())) << "only the install location goes";
    EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, UninstallKeyPath()));
    for (CString link : {ProgramsFolder() + "\\Vesk.lnk", DesktopFolder() + "\\Vesk资料.lnk", DesktopFolder() + "\\Vesk.lnk"})
        EXPECT_FALSE(IsPlainFile(link)) << link;
}

TEST_F(UninstallTest, AnInstallLocationThatIsNotItsOwnDeletesNothing)
{
    WriteText(Base() + "\\victim\\vesk\\keep.txt", "not ours");
    WriteText(Base() + "\\victim\\keep.txt", "not ours");
    const CString locations[] = {
        Base() + "\\victim\\vesk",                   // well-formed, but not where the uninstaller lies
        Base() + "\\victim",                         // not the product's folder
        "C:\\",                                      // a drive root
        Location() + "\" & rd /s /q \"C:\\victim",   // a command in disguise
        Location() + "\\..\\..\\victim\\vesk",       // climbs out
    };
    for (const CString& location : locations) {
        ASSERT_EQ(WriteRegString(HKEY_LOCAL_MACHINE, UninstallKeyPath(), "InstallLocation", location), 1);
        CString read;
        EXPECT_EQ(CheckOwnInstallLocation(Uninstaller(), read), LocationCheck::kRefused) << location;
        EXPECT_NE(UninstallRefusalText(LocationCheck::kRefused, read).Find(location), -1) << "the message names it";
        EXPECT_EQ(FinishUninstall(Uninstaller()), FinishResult::kRefused) << location;
        EXPECT_EQ(RemoveInstallLocation(Uninstaller()), FinishResult::kRefused) << location;
        EXPECT_EQ(ReadText(Base() + "\\victim\\vesk\\keep.txt"), "not ours") << location;
        EXPECT_EQ(ReadText(Base() + "\\victim\\keep.txt"), "not ours") << location;
        EXPECT_TRUE(IsPlainFile(Uninstaller())) << location << ": the product stays too";
        EXPECT_TRUE(RegKeyExists(HKEY_LOCAL_MACHINE, UninstallKeyPath())) << location;
    }
    EXPECT_TRUE(IsFolder("C:\\windows"));

    DeleteUninstallEntry();
    EXPECT_EQ(FinishUninstall(Uninstaller()), FinishResult::kNoLocation);
    EXPECT_EQ(RemoveInstallLocation(Uninstaller()), FinishResult::kNoLocation);
    EXPECT_TRUE(IsPlainFile(Uninstaller()));
}

TEST_F(UninstallTest, FilesInUseKeepTheEntryAndTheUninstallerSoItCanRunAgain)
{
    // Another program holds a file of the product; everything else goes.
    HANDLE held = CreateFileA(Program("Lumora.exe"), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const FinishResult whileHeld = RemoveInstallLocation(Uninstaller());
    if (whileHeld == FinishResult::kRemoved) {
        CloseHandle(held);
        GTEST_SKIP() << "this file system deletes files that are open";
    }
    EXPECT_EQ(whileHeld, FinishResult::kInUse);
    EXPECT_TRUE(IsPlainFile(Program("Lumora.exe")));
    EXPECT_FALSE(IsFolder(Program("voice"))) << "what was free went";
    EXPECT_TRUE(IsPlainFile(Uninstaller())) << "the uninstaller stays for the next run";
    EXPECT_TRUE(RegKeyExists(HKEY_LOCAL_MACHINE, UninstallKeyPath())) << "and the entry that names it";

    CloseHandle(held);
    EXPECT_EQ(RemoveInstallLocation(Uninstaller()), FinishResult::kRemoved) << "the next run removes the rest";
    EXPECT_FALSE(IsFolder(Location()));
    EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, UninstallKeyPath()));
}

// The folders a learner may type on the installer's start page: the installer
// refuses or normalises each, and whatever it installs into, the uninstaller
// removes and the updater finds.
class InstallFolderRuleTest : public InstallFixture {};

TEST_F(InstallFolderRuleTest, WhatTheInstallerAcceptsTheUninstallerAndUpdaterAcceptToo)
{
    const CString base = Base();
    CString forward = base;
    forward.Replace('\\', '/');
    struct {
        CString typed;
        InstallLocationCheck check;
        CString installedBase;  // the normalised base when accepted
    } cases[] = {
        {base + "\\Tom & Jerry", InstallLocationCheck::kUnsafeCharacter, ""},
        {base + "\\100%", InstallLocationCheck::kUnsafeCharacter, ""},
        {base + "\\a^b", InstallLocationCheck::kUnsafeCharacter, ""},
        {"apps", InstallLocationCheck::kNotAbsolute, ""},
        {"C:apps", InstallLocationCheck::kNotAbsolute, ""},
        {forward + "/apps", InstallLocationCheck::kAccepted, base + "\\apps"},
        {base + "\\a\\..\\b", InstallLocationCheck::kAccepted, base + "\\b"},
        {base + "\\\\twice\\", InstallLocationCheck::kAccepted, base + "\\twice"},
        {base + "\\软件 目录", InstallLocationCheck::kAccepted, base + "\\软件 目录"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.GetString());
        CString normalised;
        ASSERT_EQ(NormalizeInstallBase(c.typed, normalised), c.check);
        ProgressRecorder progress;
        if (c.check != InstallLocationCheck::kAccepted) {
            EXPECT_STRNE(InstallLocationRefusalText(c.check), "") << "the wizard says why";
            // Even when the folder reaches the install as typed, nothing goes there.
            g_InstallBase = c.typed;
            EXPECT_FALSE(RunInstall(progress));
            EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, UninstallKeyPath()));
            continue;
        }
        EXPECT_EQ(normalised, c.installedBase);
        g_InstallBase = normalised;
        ASSERT_TRUE(RunInstall(progress));
        const CString location = normalised + "\\vesk";
        CString psFolder;
        ASSERT_TRUE(GetInstallPsFolder(psFolder)) << "the updater finds it";
        EXPECT_EQ(psFolder, location + "\\PS");
        EXPECT_EQ(RemoveInstallLocationAsFilesAreLetGo(location + "\\PS\\UnInstall\\卸载Vesk.exe"), FinishResult::kRemoved)
            << "the uninstaller removes it";
        EXPECT_FALSE(IsFolder(location));
        ClearProductTraces();
    }
}

}  // namespace
