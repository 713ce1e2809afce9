// The install procedure run for real with a small payload among this test
// program's resources: files, registry values, shortcuts and the protocol that
// the other programs read, an install over an earlier one, and failures that
// must not be reported as success.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "install_fixture.h"
#include "install_location.h"
#include "install_procedure.h"
#include "installer_settings.h"
#include "launcher_handover.h"
#include "previous_install.h"
#include "progress_ticker.h"
#include "registry_keys.h"

namespace {

const char kProtocolCommand[] = "zidado\\shell\\open\\command";

class InstallTest : public InstallFixture {};

TEST_F(InstallTest, InstallsTheTreeRegistersItAndReportsInOrder)
{
    ProgressRecorder progress;
    ASSERT_TRUE(RunInstall(progress));

    std::vector<int> values = progress.Values();
    ASSERT_GE(values.size(), 5u);
    EXPECT_EQ(std::vector<int>(values.begin(), values.begin() + 3), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(std::vector<int>(values.end() - 2, values.end()), (std::vector<int>{99, 100}));
    for (size_t i = 3; i + 2 < values.size(); ++i) {
        EXPECT_GE(values[i], 7);
        EXPECT_LE(values[i], 98) << "no value in between moves the wizard on";
    }

    // Files: the payload unpacked, the temporary archive gone, the voice copied
    // into a Documents folder that had no "vesk" folder yet.
    EXPECT_EQ(ReadText(Program("Lumora.exe")), "guide client stand-in\r\n");
    EXPECT_TRUE(IsPlainFile(Program("UnInstall\\卸载Vesk.exe")));
    EXPECT_FALSE(IsPlainFile(Base() + "\\Program Files (x86)\\vesk\\VESK.zip"));
    EXPECT_EQ(ReadText(DocumentsFolder() + "\\vesk\\voice\\女声\\1.wav"), ReadText(Program("voice\\女声\\1.wav")));
    EXPECT_TRUE(IsFolder(Data("PS")));
    // (The folder's read-only mark, the shell's sign to read desktop.ini, is not kept by Wine's file system.)
    EXPECT_TRUE(IsPlainFile(Data("项目1.ico")));
    char icon[64] = {};
    GetPrivateProfileStringA(".ShellClassInfo", "IconFile", "", icon, sizeof icon, Data("desktop.ini"));
    EXPECT_STREQ(icon, "项目1.ico");

    // The uninstall entry, as the uninstaller and the updater read it.
    const char* entry = UninstallKeyPath();
    CString location = Base() + "\\Program Files (x86)\\vesk";
    EXPECT_EQ(RegText(HKEY_LOCAL_MACHINE, entry, "InstallLocation"), location);
    EXPECT_EQ(RegText(HKEY_LOCAL_MACHINE, entry, "UninstallString"), "\"" + Program("UnInstall\\卸载Vesk.exe") + "\"");
    EXPECT_EQ(RegText(HKEY_LOCAL_MACHINE, entry, "DisplayName"), "Vesk");
    EXPECT_EQ(RegText(HKEY_LOCAL_MACHINE, entry, "DisplayIcon"), Program("res\\kitelib.ico"));
    EXPECT_EQ(RegText(HKEY_LOCAL_MACHINE, entry, "DisplayVersion"), "1.02");
    EXPECT_EQ(RegText(HKEY_LOCAL_MACHINE, entry, "RegCompany "), g_Publisher);
    CString psFolder;
    ASSERT_TRUE(GetInstallPsFolder(psFolder));
    EXPECT_EQ(psFolder, Program());

    // The protocol, whole under one key, and the guide client's reading of it.
    EXPECT_EQ(RegText(HKEY_CLASSES_ROOT, "zidado", nullptr), "URL:veskup Protocol Handler");
    EXPECT_EQ(RegText(HKEY_CLASSES_ROOT, "zidado", "URL Protocol"), "");
    CString command = RegText(HKEY_CLASSES_ROOT, kProtocolCommand, nullptr);
    EXPECT_EQ(command, "\"" + Program("login.exe") + "\" \"%1\"");
    EXPECT_EQ(InstallDirFromProtocolCommand(command), Program() + "\\");
    EXPECT_FALSE(RegKeyExists(HKEY_CLASSES_ROOT, "veskup"));

    // The lesson-file type, its command quoted.
    EXPECT_EQ(RegText(HKEY_CLASSES_ROOT, ".vesk", nullptr), "veskfile");
    EXPECT_EQ(RegText(HKEY_CLASSES_ROOT, "veskfile\\DefaultIcon", nullptr), Program("ICON\\项目3.ico"));
    EXPECT_EQ(RegText(HKEY_CLASSES_ROOT, "veskfile\\Shell\\Open\\Command", nullptr),
              "\"" + Program("Lumora.exe") + "\" \"%1\"");

    // Shortcuts: target and working folder.
    struct {
        CString link, target, folder;
    } links[] = {
        {ProgramsFolder() + "\\Vesk\\Vesk.lnk", Program("Vesk.exe"), Program()},
        {ProgramsFolder() + "\\Vesk\\卸载Vesk.lnk", Program("UnInstall\\卸载Vesk.exe"), Program("UnInstall")},
        {ProgramsFolder() + "\\Vesk.lnk", Program("Vesk.exe"), Program()},
        {DesktopFolder() + "\\Vesk资料.lnk", Data("PS"), Data()},
    };
    for (const auto& l : links) {
        CString target, folder;
        ASSERT_TRUE(ReadShortcut(l.link, target, folder)) << l.link;
        EXPECT_EQ(target.CompareNoCase(l.target), 0) << l.link << " points to " << target;
        EXPECT_EQ(folder.CompareNoCase(l.folder), 0) << l.link << " works in " << folder;
    }
}

TEST_F(InstallTest, AnInstallOverAnEarlierOneRemovesItFirst)
{
    ProgressRecorder first;
    ASSERT_TRUE(RunInstall(first));
    WriteText(Program("stale.txt"), "left by the earlier version");
    WriteText(Program("Lumora.exe"), "");
    ASSERT_TRUE(CopyStandin(Program("Lumora.exe")));
    HANDLE client = StartProgram(Program("Lumora.exe"));
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return !StandinStarts(Program()).empty(); }));

    ProgressRecorder second;
    ASSERT_TRUE(RunInstall(second));
    EXPECT_EQ(WaitForSingleObject(client, 0), WAIT_OBJECT_0) << "the running guide client was stopped";
    CloseHandle(client);
    EXPECT_FALSE(IsPlainFile(Program("stale.txt")));
    EXPECT_EQ(ReadText(Program("Lumora.exe")), "guide client stand-in\r\n");
    EXPECT_EQ(second.Values().back(), 100);
    EXPECT_EQ(RegText(HKEY_LOCAL_MACHINE, UninstallKeyPath(), "InstallLocation"),
              Base() + "\\Program Files (x86)\\vesk");
}

TEST_F(InstallTest, RemovalOfTheEarlierInstallUndoesItsRegistration)
{
    ProgressRecorder progress;
    ASSERT_TRUE(RunInstall(progress));
    RemovePreviousInstall();
    EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, UninstallKeyPath()));
    EXPECT_FALSE(RegKeyExists(HKEY_CLASSES_ROOT, "zidado"));
    EXPECT_FALSE(IsFolder(ProgramsFolder() + "\\Vesk"));
    EXPECT_FALSE(IsPlainFile(ProgramsFolder() + "\\Vesk.lnk"));
    EXPECT_FALSE(IsPlainFile(DesktopFolder() + "\\Vesk资料.lnk"));
    EXPECT_FALSE(IsFolder(Program()));
}

TEST_F(InstallTest, ATamperedInstallLocationDeletesNothing)
{
    const char* locations[] = {"victim", "", "vesk\\..\\victim", "victim\" & rd /s /q C:\\ & \"\\vesk"};
    WriteText(Base() + "\\victim\\PS\\keep.txt", "not ours");
    for (const char* tail : locations) {
        CString location = *tail ? Base() + "\\" + tail : CString("C:\\");
        ASSERT_EQ(WriteRegString(HKEY_LOCAL_MACHINE, UninstallKeyPath(), "InstallLocation", location), 1);
        RemovePreviousInstall();
        EXPECT_EQ(ReadText(Base() + "\\victim\\PS\\keep.txt"), "not ours") << location;
        EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, UninstallKeyPath())) << "the stale entry itself goes";
    }
    EXPECT_TRUE(IsFolder("C:\\windows"));
}

TEST_F(InstallTest, AFailedInstallIsReportedAndRegistersNothing)
{
    struct {
        CString base;
        const char* why;
    } cases[] = {
        {"", "an empty base folder"},
        {"relative\\folder", "a relative base folder"},
        {"C:\\a<b", "a name Windows cannot hold"},
        {Base() + "\\afile.txt\\below", "a base below a file, where nothing can be written"},
    };
    WriteText(Base() + "\\afile.txt", "a file, not a folder");
    for (const auto& c : cases) {
        g_InstallBase = c.base;
        ProgressRecorder progress;
        EXPECT_FALSE(RunInstall(progress)) << c.why;
        ASSERT_FALSE(progress.Values().empty());
        EXPECT_EQ(progress.Values().back(), kProgressInstallFailed) << c.why;
        EXPECT_FALSE(progress.Contains(100)) << c.why;
        EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, UninstallKeyPath())) << c.why;
        EXPECT_FALSE(RegKeyExists(HKEY_CLASSES_ROOT, "zidado")) << c.why;
    }
}

TEST(InstallProgressTest, PercentagesOfTheMeasuredFolders)
{
    const unsigned long long MiB = 1 << 20;
    struct {
        int (*toValue)(unsigned long long);
        unsigned long long mib;
        int value;
    } cases[] = {
        {PayloadProgress, 0, 7},          {PayloadProgress, 64, 40},        {PayloadProgress, 128, 74},
        {PayloadProgress, 129, 75},       {PayloadProgress, 177, 75},       {PayloadProgress, 4000, 75},
        {VoiceProgress, 6, 76},           {VoiceProgress, 61, 86},          {VoiceProgress, 129, 98},
        {VoiceProgress, 4000, 98},        {PhotoshopUnzipProgress, 414, 98}, {PhotoshopUnzipProgress, 415, 99},
        {PhotoshopUnzipProgress, 419, 99}, {PhotoshopUnzipProgress, 424, 99},
    };
    for (const auto& c : cases) EXPECT_EQ(c.toValue(c.mib * MiB + MiB / 2), c.value) << c.mib << " MiB";
}

}  // namespace
