// The uninstall procedure after a real install: the running programs stopped,
// every file, key and shortcut of ours gone, the report received by the web
// service; and an install location that is not the uninstaller's own deletes
// nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include "http_client.h"
#include "install_fixture.h"
#include "install_location.h"
#include "install_procedure.h"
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

    EXPECT_EQ(FinishUninstall(Uninstaller()), FinishResult::kRemoved);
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
        EXPECT_EQ(FinishUninstall(Uninstaller()), FinishResult::kRefused) << location;
        EXPECT_EQ(ReadText(Base() + "\\victim\\vesk\\keep.txt"), "not ours") << location;
        EXPECT_EQ(ReadText(Base() + "\\victim\\keep.txt"), "not ours") << location;
        EXPECT_TRUE(IsPlainFile(Uninstaller())) << location << ": the product stays too";
        EXPECT_TRUE(RegKeyExists(HKEY_LOCAL_MACHINE, UninstallKeyPath())) << location;
    }
    EXPECT_TRUE(IsFolder("C:\\windows"));

    DeleteUninstallEntry();
    EXPECT_EQ(FinishUninstall(Uninstaller()), FinishResult::kNoLocation);
    EXPECT_TRUE(IsPlainFile(Uninstaller()));
}

TEST_F(UninstallTest, WhatIsStillInUseGoesWhenWindowsNextStarts)
{
    // The running uninstaller holds its own file; here a file held open stands in for it.
    HANDLE held = CreateFileA(Uninstaller(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    FinishResult result = FinishUninstall(Uninstaller());
    CloseHandle(held);
    if (result == FinishResult::kRemoved) GTEST_SKIP() << "this file system deletes files that are open";
    EXPECT_EQ(result, FinishResult::kRemovedAtRestart);
    EXPECT_FALSE(IsPlainFile(Program("Lumora.exe"))) << "everything else went at once";
    EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, UninstallKeyPath()));
}

}  // namespace
