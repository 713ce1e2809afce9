// vesk_UnInstaller run for real in an installed product: the question page,
// Cancel removing nothing, and OK with the learner's clicks through the timed
// progress to the finish page, whose button hands the install location to the
// removal helper, which leaves no folder and then no entry; the report
// reaches the local web service. An entry that names another folder gets a
// message and removes nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include "host_path.h"
#include "install_fixture.h"
#include "install_location.h"
#include "install_procedure.h"
#include "maintenance_programs.h"
#include "prerequisite.h"
#include "program_window.h"
#include "registry_keys.h"
#include "skin_mirror.h"
#include "standin_client.h"
#include "web_test_support.h"

namespace {

// A point of the title bar: its blue there shows the question page has painted.
const POINT kTitle = {5, 10};

size_t UninstallReports()
{
    size_t count = 0;
    for (const JournalEntry& entry : FetchJournal())
        if (entry.path == "/api/soft/install_data" && entry.body.find("type=2") != std::string::npos) ++count;
    return count;
}

class UninstallWindowTest : public InstallFixture {
protected:
    void SetUp() override
    {
        InstallFixture::SetUp();
        ASSERT_GT(ServicePort("http"), 0) << "the local web service is not running";
        ProgressRecorder progress;
        ASSERT_TRUE(RunInstall(progress));
        // The real uninstaller where the installer puts it, and the service's address.
        ASSERT_TRUE(PlaceProgram("vesk_UnInstaller.exe", Program("UnInstall"), "卸载Vesk.exe"));
        WriteWebServiceIni(Program(), HttpBase());
    }
    CString Location() const { return Base() + "\\Program Files (x86)\\vesk"; }

    void Click(HWND window, SkinMirror& mirror, const char* name)
    {
        RECT place = mirror.Place(name);
        ASSERT_LT(place.left, place.right) << name << " is not in the layout";
        ASSERT_TRUE(ClickAt(ScreenCentre(window, place))) << "xdotool";
    }
};

TEST_F(UninstallWindowTest, CancelRemovesNothingAndOkRemovesTheProductAndReports)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    SkinMirror layout(HostPath(UNINSTALL_SKIN_DIR), "main.xml", 584, 232);
    ASSERT_TRUE(layout.Built());
    const size_t reportsBefore = UninstallReports();
    const std::string uninstaller = (Program("UnInstall\\卸载Vesk.exe")).str();

    {
        ProgramRun run(uninstaller, Program("UnInstall").str());
        HWND window = run.WaitForWindow("MainWnd");
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(WaitForPaint(window, kTitle, kTitleBlue)) << "the question painted";
        ShootWindow(window, "uninstall_question", kTitle, kTitleBlue);
        Click(window, layout, "reason_quxiao");
        DWORD code = 1;
        ASSERT_TRUE(run.WaitForExit(code)) << "Cancel ends the uninstaller";
        EXPECT_EQ(code, 0u);
        EXPECT_TRUE(IsPlainFile(Program("Lumora.exe"))) << "Cancel removes nothing";
        EXPECT_TRUE(RegKeyExists(HKEY_LOCAL_MACHINE, UninstallKeyPath()));
        EXPECT_EQ(UninstallReports(), reportsBefore) << "and reports nothing";
    }

    ProgramRun run(uninstaller, Program("UnInstall").str());
    HWND window = run.WaitForWindow("MainWnd");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitForPaint(window, kTitle, kTitleBlue)) << "the question painted";
    Click(window, layout, "reason_queding");
    layout.Resize(580, 230);
    layout.SelectPage("WizardTab", 1);
    const RECT bar = layout.Place("Wizard_UnInstallProgress");
    const POINT filled = {bar.left + 4, (bar.top + bar.bottom) / 2};
    ShootWindow(window, "uninstall_progress", filled, 0x0065E2);
    // The finish page comes once the worker is done and the report was sent.
    layout.SelectPage("WizardTab", 2);
    const RECT finish = layout.Place("Wizard_UnInstallFinishBtn");
    const POINT face = {finish.left + 8, (finish.top + finish.bottom) / 2};
    ASSERT_TRUE(WaitUntil([&] { return ColourAt(window, face) == 0x0065E2; }, 60000)) << "the finish page";
    EXPECT_EQ(UninstallReports(), reportsBefore + 1) << "the removal was reported before the finish page";
    EXPECT_FALSE(IsFolder(ProgramsFolder() + "\\Vesk")) << "the worker's steps are done";
    EXPECT_FALSE(RegKeyExists(HKEY_CLASSES_ROOT, "zidado"));
    ShootWindow(window, "uninstall_finished", face, 0x0065E2);

    Click(window, layout, "Wizard_UnInstallFinishBtn");
    DWORD code = 1;
    ASSERT_TRUE(run.WaitForExit(code)) << "Finish ends the uninstaller";
    EXPECT_EQ(code, 0u);
    // The running program and its library cannot delete themselves: the
    // helper removes them once the uninstaller has ended, then the entry.
    EXPECT_TRUE(WaitUntil([&] { return !IsFolder(Location()); }, 60000)) << "the whole install location goes";
    EXPECT_TRUE(WaitUntil([&] { return !RegKeyExists(HKEY_LOCAL_MACHINE, UninstallKeyPath()); }, 20000));
    EXPECT_TRUE(IsFolder(Base())) << "only the install location goes";
}

TEST_F(UninstallWindowTest, AnEntryNamingAnotherFolderIsRefusedWithAMessage)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    SkinMirror layout(HostPath(UNINSTALL_SKIN_DIR), "main.xml", 584, 232);
    SkinMirror boxLayout(HostPath(UNINSTALL_SKIN_DIR), "msg.xml", 440, 200);
    ASSERT_TRUE(layout.Built() && boxLayout.Built());
    const CString other = Base() + "\\other\\vesk";
    WriteText(other + "\\keep.txt", "not ours");
    ASSERT_EQ(WriteRegString(HKEY_LOCAL_MACHINE, UninstallKeyPath(), "InstallLocation", other), 1);
    const size_t reportsBefore = UninstallReports();

    ProgramRun run(Program("UnInstall\\卸载Vesk.exe").str(), Program("UnInstall").str());
    HWND window = run.WaitForWindow("MainWnd");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitForPaint(window, kTitle, kTitleBlue)) << "the question painted";
    Click(window, layout, "reason_queding");
    HWND box = run.WaitForWindow("MsgWnd");
    ASSERT_NE(box, nullptr) << "the uninstaller says why it removes nothing";
    ASSERT_TRUE(WaitForPaint(box, POINT{5, 10}, kTitleBlue)) << "the message painted";
    ShootWindow(box, "uninstall_refused_message", POINT{5, 10}, kTitleBlue);
    Click(box, boxLayout, "confirm_btn");
    DWORD code = 1;
    ASSERT_TRUE(run.WaitForExit(code)) << "the uninstaller ends after the message";
    EXPECT_EQ(ReadText(other + "\\keep.txt"), "not ours");
    EXPECT_TRUE(IsPlainFile(Program("Lumora.exe"))) << "nothing of the product went either";
    EXPECT_TRUE(IsFolder(ProgramsFolder() + "\\Vesk"));
    EXPECT_TRUE(RegKeyExists(HKEY_LOCAL_MACHINE, UninstallKeyPath()));
    EXPECT_EQ(UninstallReports(), reportsBefore) << "and no removal was reported";
}

}  // namespace
