// Update run for real in an installed product's program folder, as the guide
// client starts it: a signed update from the local web service shown with
// its version, notes and progress and applied, the new client started; a
// badly signed one refused with the window's message, the old client
// untouched and running; nothing newer: no window at all.
#include <gtest/gtest.h>

#include <windows.h>

#include "folder_copy.h"
#include "maintenance_programs.h"
#include "maintenance_test_support.h"
#include "program_window.h"
#include "skin_mirror.h"
#include "standin_client.h"
#include "update_fixture.h"
#include "update_messages.h"
#include "web_test_support.h"

namespace {

class UpdateWindowTest : public UpdateFixture {
protected:
    void SetUp() override
    {
        UpdateFixture::SetUp();
        // The updater as the installer places it: beside the guide client, with
        // its skin folder, its key setting and the service's address.
        ASSERT_TRUE(PlaceProgram("Update.exe", Program(), "Update.exe"));
        ASSERT_TRUE(CopyDirectoryTree(Beside("Skin\\update").c_str(), Program("Skin\\update")));
        WriteText(Program("update.ini"), "[Update]\r\nPublicKey=" + key_ + "\r\n");
    }
};

TEST_F(UpdateWindowTest, ASignedUpdateIsShownAndApplied)
{
    // The second package comes slowly: the window shows the first one done.
    ServeArchives("window_good");
    ServeReply("window_good", ServedUrl("window_good", "Lumora.zip"),
               ServedUrl("window_good", "pkg1.zip") + "," + ServedUrl("window_good", "pkg2.zip", "slow"));
    WriteWebServiceIni(Program(), ScenarioAddress("window_good"));

    ProgramRun run(Program("Update.exe").str(), Program().str());
    HWND window = run.WaitForWindow("MainWndInstall");
    ASSERT_NE(window, nullptr) << "an update shows the window";
    SkinMirror layout(Beside("Skin\\update"), "main.xml", 580, 400);
    const RECT bar = layout.Place("Wizard_InstallProgress");
    const POINT half = {bar.left + (bar.right - bar.left) * 45 / 100, (bar.top + bar.bottom) / 2};
    EXPECT_TRUE(WaitUntil([&] { return ColourAt(window, half) == 0x0065E2; }, 60000)) << "the bar at 50%";
    ShootWindow(window, "update_notes_and_progress", half, 0x0065E2);
    DWORD code = 1;
    ASSERT_TRUE(run.WaitForExit(code, 120000)) << "the updater ends once the update is applied";
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(InstalledVersion(), "1060");
    EXPECT_TRUE(ReadFileBytes(Program("Lumora.exe")) == newBytes_);
    EXPECT_TRUE(WaitUntil([this] { return StandinStarts(Program()).size() == 2; })) << "the new client was started";
}

TEST_F(UpdateWindowTest, ABadlySignedUpdateIsRefusedWithItsMessage)
{
    ServeArchives("window_bad");
    WriteFileBytes(Served("window_bad", "Lumora.zip.sig"), std::string(64, '\x5a'));
    ServeReply("window_bad", ServedUrl("window_bad", "Lumora.zip"), Packages("window_bad"));
    WriteWebServiceIni(Program(), ScenarioAddress("window_bad"));

    ProgramRun run(Program("Update.exe").str(), Program().str());
    HWND window = run.WaitForWindow("MainWndInstall");
    ASSERT_NE(window, nullptr);
    char title[256] = {};
    ASSERT_TRUE(WaitUntil([&] {
        GetWindowTextA(window, title, sizeof title);
        return lstrcmpA(title, kUpdateNotAppliedText) == 0;
    }, 60000)) << "the window says why: " << title;
    ShootWindow(window, "update_refused", POINT{5, 392}, 0xFFFFFF);
    EXPECT_TRUE(ClientStillRuns());
    EXPECT_TRUE(ReadFileBytes(Program("Lumora.exe")) == oldBytes_);
    EXPECT_EQ(InstalledVersion(), "1054");
    EXPECT_FALSE(IsPlainFile(Program("Lumora.zip")));

    // The learner closes it.
    if (LearnerInputAvailable()) {
        SkinMirror layout(Beside("Skin\\update"), "main.xml", 580, 400);
        ASSERT_TRUE(ClickAt(ScreenCentre(window, layout.Place("closebtn"))));
    } else {
        PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    DWORD code = 1;
    ASSERT_TRUE(run.WaitForExit(code));
    EXPECT_EQ(code, 0u);
}

TEST_F(UpdateWindowTest, NothingNewerEndsWithoutAWindow)
{
    WriteText(Program("version.ini"), "[version]\r\nversion=1060#1.0.6\r\n");
    ServeReply("window_same", "", "", "1060");
    WriteWebServiceIni(Program(), ScenarioAddress("window_same"));
    ProgramRun run(Program("Update.exe").str(), Program().str());
    DWORD code = 1;
    ASSERT_TRUE(run.WaitForExit(code));
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(run.FindWindowOf("MainWndInstall"), nullptr);
}

}  // namespace
