// VeskSetup with a small payload, run for real and driven by the learner's
// clicks through every page of its wizard: the agreement, the path panel, the
// product's installation, the Photoshop question in the installer's message
// box, the download, unpacking and silent installation of the stand-in
// editor package from the local web service, and the finished page. What it
// installed is checked in the prefix afterwards.
#include <gtest/gtest.h>

#include <windows.h>

#include "data_drive.h"
#include "host_path.h"
#include "install_fixture.h"
#include "install_location.h"
#include "maintenance_programs.h"
#include "program_window.h"
#include "registry_keys.h"
#include "skin_mirror.h"
#include "standin_client.h"
#include "tree_removal.h"
#include "web_test_support.h"

namespace {

const char kDefaultBase[] = "C:\\Program Files (x86)";
// Colours of the skin's pictures and layouts (0x00RRGGBB) that show a page has painted.
const DWORD kWhite = 0xFFFFFF;
const DWORD kTitleBlue = 0x1175F1;
const DWORD kOrange = 0xF59A23;
const DWORD kDisabledGrey = 0xC4C9D1;
const POINT kBottomLeft = {5, 392};

class WizardTest : public InstallFixture {
protected:
    void SetUp() override
    {
        InstallFixture::SetUp();
        ASSERT_GT(ServicePort("http"), 0) << "the local web service is not running";
        DeleteTreeWhole(Installed());
        PickDataDrive(dataDrive_);
        WriteText(Beside("VeskSetup.ini").c_str(),
                  "[Installer]\r\nPhotoshopUrl=" + FilesUrl("soft/PhotoshopCS6.zip") + "\r\nPhotoshopMirrorUrl=" +
                      FilesUrl("jxl/PhotoshopCS6_Extended_yh_32.zip") + "\r\nPhotoshopSha256=" + ServiceEditorDigest() +
                      "\r\n");
    }
    void TearDown() override
    {
        DeleteFileA(Beside("VeskSetup.ini").c_str());
        ClearProductTraces();
        DeleteTreeWhole(Installed());
        DeleteTreeWhole(dataDrive_ + ":\\Vesk");
        InstallFixture::TearDown();
    }

    static CString Installed(const char* relative = nullptr)
    {
        CString path = CString(kDefaultBase) + "\\vesk";
        return relative ? path + "\\" + relative : path;
    }

    // Clicks the control of the wizard where the mirror has it.
    void Click(HWND window, SkinMirror& mirror, const char* name)
    {
        RECT place = mirror.Place(name);
        ASSERT_LT(place.left, place.right) << name << " is not in the layout";
        ASSERT_TRUE(ClickAt(ScreenCentre(window, place))) << "xdotool";
    }

    // The mirror unfolded (path panel shown, 480 high) or folded, as the wizard.
    static void MirrorPathPanel(SkinMirror& layout, bool unfolded)
    {
        layout.Resize(580, unfolded ? 480 : 400);
        layout.SetVisible("Wizard_UnFoldBtn", !unfolded);
        layout.SetVisible("Wizard_FoldBtn", unfolded);
        layout.SetVisible("Wizard_InstallPathPanel", unfolded);
    }

    CString dataDrive_;
};

TEST_F(WizardTest, EveryPageByClicksToAnInstalledProduct)
{
    if (!LearnerInputAvailable()) GTEST_SKIP() << "no xdotool";
    const std::string skin = HostPath(SETUP_SKIN_DIR);
    SkinMirror wizardLayout(skin, "main.xml", 580, 400);
    SkinMirror boxLayout(skin, "msg.xml", 400, 170);
    ASSERT_TRUE(wizardLayout.Built() && boxLayout.Built());

    ProgramRun setup(Beside("VeskSetup_small.exe"), "");
    ASSERT_TRUE(setup.Started());
    HWND wizard = setup.WaitForWindow("MainWnd");
    ASSERT_NE(wizard, nullptr) << "the wizard did not show";
    char title[64] = {};
    GetWindowTextA(wizard, title, sizeof title);
    EXPECT_STREQ(title, "Vesk安装程序");
    EXPECT_EQ(ClientSize(wizard).cx, 580);
    EXPECT_EQ(ClientSize(wizard).cy, 400);
    ASSERT_TRUE(WaitForPaint(wizard, kBottomLeft, kWhite)) << "the first page painted";
    ShootWindow(wizard, "setup_wizard_page0_start", kBottomLeft, kWhite);

    // The path panel unfolds the window to 480 and folds it back.
    Click(wizard, wizardLayout, "Wizard_UnFoldBtn");
    EXPECT_TRUE(WaitUntil([&] { return ClientSize(wizard).cy == 480; }, 20000)) << "unfolded";
    MirrorPathPanel(wizardLayout, true);
    ShootWindow(wizard, "setup_wizard_page0_path", POINT{5, 470}, kWhite);
    Click(wizard, wizardLayout, "Wizard_FoldBtn");
    EXPECT_TRUE(WaitUntil([&] { return ClientSize(wizard).cy == 400; }, 20000)) << "folded";
    MirrorPathPanel(wizardLayout, false);

    // Clearing the agreement disables the start button: a click does nothing.
    Click(wizard, wizardLayout, "Wizard_UserServiceBtn");
    const RECT start = wizardLayout.Place("Wizard_StartInstallBtn");
    const POINT startFace = {start.left + 12, (start.top + start.bottom) / 2};
    EXPECT_TRUE(WaitUntil([&] { return ColourAt(wizard, startFace) == kDisabledGrey; }, 20000)) << "the start button greys";
    Click(wizard, wizardLayout, "Wizard_StartInstallBtn");
    Sleep(500);  // a disabled button must not start anything: nothing to wait for
    EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, UninstallKeyPath()));
    Click(wizard, wizardLayout, "Wizard_UserServiceBtn");
    EXPECT_TRUE(WaitUntil([&] { return ColourAt(wizard, startFace) != kDisabledGrey; }, 20000)) << "enabled again";

    if (!wizardLayout.Has("Wizard_InstallPathEdit")) {
        Click(wizard, wizardLayout, "closebtn");
        DWORD code = 1;
        EXPECT_TRUE(setup.WaitForExit(code));
        GTEST_SKIP() << "the framework has no rich edit for the path box yet: nothing can be installed";
    }

    // Install: page 1 runs to 100, then Photoshop CS6 is missing: the question.
    Click(wizard, wizardLayout, "Wizard_StartInstallBtn");
    HWND question = setup.WaitForWindow("MsgWnd", 120000);
    ASSERT_NE(question, nullptr) << "the Photoshop question did not come";
    EXPECT_EQ(GetWindow(question, GW_OWNER), wizard);
    // The box shows first, then disables its owner.
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowEnabled(wizard); }, 10000)) << "the wizard waits for the answer";
    ASSERT_TRUE(WaitForPaint(question, POINT{5, 10}, kTitleBlue)) << "the question painted";
    ShootWindow(question, "setup_wizard_photoshop_question", POINT{5, 10}, kTitleBlue);
    wizardLayout.SelectPage("WizardTab", 1);
    ShootWindow(wizard, "setup_wizard_page1_installed", kBottomLeft, kWhite);
    EXPECT_TRUE(IsPlainFile(Installed("PS\\Lumora.exe")));

    // 立即安装: download, unpack, silent install, finished.
    Click(question, boxLayout, "confirm_btn");
    EXPECT_TRUE(WaitUntil([&] { return setup.FindWindowOf("MsgWnd") == nullptr; }, 20000));
    const CString mark = dataDrive_ + ":\\Vesk\\PhotoshopCS6_Extended_yh\\命令行示例\\installed_mark.txt";
    EXPECT_TRUE(WaitUntil([&] { return IsPlainFile(mark); }, 120000)) << "the package's script left its mark";
    wizardLayout.SelectPage("WizardTab", 4);
    ShootWindow(wizard, "setup_wizard_page4_photoshop_install", kBottomLeft, kWhite);
    wizardLayout.SelectPage("WizardTab", 5);
    const RECT run = wizardLayout.Place("Wizard_RunBtn");
    const POINT runFace = {run.left + 8, (run.top + run.bottom) / 2};
    ASSERT_TRUE(WaitUntil([&] { return ColourAt(wizard, runFace) == kOrange; }, 60000)) << "the finished page";
    ShootWindow(wizard, "setup_wizard_page5_finished", runFace, kOrange);

    Click(wizard, wizardLayout, "Wizard_FinishedBtn");
    DWORD code = 1;
    ASSERT_TRUE(setup.WaitForExit(code)) << "完成安装 ends the installer";
    EXPECT_EQ(code, 0u);

    // What the installer left in the prefix.
    EXPECT_EQ(ReadText(Installed("PS\\Lumora.exe")), "guide client stand-in\r\n");
    EXPECT_TRUE(IsPlainFile(Installed("PS\\UnInstall\\卸载Vesk.exe")));
    EXPECT_EQ(RegText(HKEY_LOCAL_MACHINE, UninstallKeyPath(), "InstallLocation"), Installed());
    EXPECT_EQ(RegText(HKEY_CLASSES_ROOT, "zidado\\shell\\open\\command", nullptr),
              "\"" + Installed("PS\\login.exe") + "\" \"%1\"");
    CString target, folder;
    ASSERT_TRUE(ReadShortcut(DesktopFolder() + "\\Vesk.lnk", target, folder)) << "the finished page's shortcut";
    EXPECT_EQ(target, Installed("PS\\Vesk.exe"));
}

}  // namespace
