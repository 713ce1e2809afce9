// VeskSetup with a small payload, run for real and driven by the learner's
// clicks through every page of its wizard: the agreement, the path panel, the
// product's installation, the Photoshop question in the installer's message
// box, the download, unpacking and silent installation of the stand-in
// editor package (from the sources built into that installer, which the local
// web service serves as the machine's proxy; a VeskSetup.ini beside it only
// picks the source), and the finished page. What it installed is checked in
// the prefix afterwards. And the release installer with the whole product.
#include <gtest/gtest.h>

#include <windows.h>

#include "data_drive.h"
#include "host_path.h"
#include "install_fixture.h"
#include "install_location.h"
#include "maintenance_programs.h"
#include "package_check.h"
#include "prerequisite.h"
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
        // What an ini beside the installer may no longer do: name another
        // archive with its digest. What it may: take the second built-in source.
        std::string otherDigest;
        ASSERT_TRUE(Sha256OfFile(WebStateFolder() + "\\content\\update\\Lumora.zip", otherDigest));
        WriteText(Beside("VeskSetup.ini").c_str(),
                  "[Installer]\r\nPhotoshopUrl=" + FilesUrl("update/Lumora.zip") + "\r\nPhotoshopMirrorUrl=" +
                      FilesUrl("update/Lumora.zip") + "\r\nPhotoshopSha256=" + otherDigest.c_str() +
                      "\r\nPhotoshopSource=2\r\n");
        UseServiceAsProxy(true);
    }
    void TearDown() override
    {
        UseServiceAsProxy(false);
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

    // The machine's proxy (read by the installer's downloads) is the local web
    // service, which serves the built-in sources' names.
    static void UseServiceAsProxy(bool on)
    {
        const char* key = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
        HKEY settings = nullptr;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &settings, nullptr))
            return;
        const DWORD enable = on ? 1 : 0;
        RegSetValueExA(settings, "ProxyEnable", 0, REG_DWORD, (const BYTE*)&enable, sizeof enable);
        const std::string server = "127.0.0.1:" + std::to_string(ServicePort("http"));
        if (on) RegSetValueExA(settings, "ProxyServer", 0, REG_SZ, (const BYTE*)server.c_str(), (DWORD)server.size() + 1);
        else RegDeleteValueA(settings, "ProxyServer");
        RegCloseKey(settings);
    }

    static size_t Requests(const std::string& path)
    {
        size_t count = 0;
        for (const JournalEntry& entry : FetchJournal())
            if (entry.path == path) ++count;
        return count;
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
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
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

    ASSERT_TRUE(wizardLayout.Has("Wizard_InstallPathEdit")) << "the wizard's skin has no path box";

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
    const size_t firstBefore = Requests("/files/soft/PhotoshopCS6.zip");
    const size_t mirrorBefore = Requests("/files/jxl/PhotoshopCS6_Extended_yh_32.zip");
    const size_t otherBefore = Requests("/files/update/Lumora.zip");
    Click(question, boxLayout, "confirm_btn");
    EXPECT_TRUE(WaitUntil([&] { return setup.FindWindowOf("MsgWnd") == nullptr; }, 20000));
    const CString mark = dataDrive_ + ":\\Vesk\\PhotoshopCS6_Extended_yh\\命令行示例\\installed_mark.txt";
    EXPECT_TRUE(WaitUntil([&] { return IsPlainFile(mark); }, 120000)) << "the package's script left its mark";
    EXPECT_GT(Requests("/files/jxl/PhotoshopCS6_Extended_yh_32.zip"), mirrorBefore) << "the second built-in source";
    EXPECT_EQ(Requests("/files/soft/PhotoshopCS6.zip"), firstBefore) << "was the one the ini picked";
    EXPECT_EQ(Requests("/files/update/Lumora.zip"), otherBefore) << "the ini's own address was never asked";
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

// The release installer with the payload this build makes: everything the
// product's programs read is installed, and nothing is missing for the
// install to finish.
TEST_F(WizardTest, TheReleaseInstallerInstallsTheWholeProduct)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    const std::string skin = HostPath(SETUP_SKIN_DIR);
    SkinMirror wizardLayout(skin, "main.xml", 580, 400);
    ASSERT_TRUE(wizardLayout.Built());
    // Photoshop CS6 counts as set up: the install page leads to the finished page.
    const char* photoshopKey = "Software\\Adobe\\Photoshop\\60.0";
    CString savedSettings;
    const bool hadSettings = ReadRegString(HKEY_CURRENT_USER, photoshopKey, "SettingsFilePath", savedSettings);
    ASSERT_EQ(WriteRegString(HKEY_CURRENT_USER, photoshopKey, "SettingsFilePath", "C:\\PhotoshopSettings\\"), 1);

    ProgramRun setup(Beside("VeskSetup.exe"), "");
    ASSERT_TRUE(setup.Started());
    HWND wizard = setup.WaitForWindow("MainWnd");
    ASSERT_NE(wizard, nullptr) << "the wizard did not show";
    ASSERT_TRUE(WaitForPaint(wizard, kBottomLeft, kWhite)) << "the first page painted";
    Click(wizard, wizardLayout, "Wizard_StartInstallBtn");
    wizardLayout.SelectPage("WizardTab", 5);
    const RECT run = wizardLayout.Place("Wizard_RunBtn");
    const POINT runFace = {run.left + 8, (run.top + run.bottom) / 2};
    WaitUntil([&] { return ColourAt(wizard, runFace) == kOrange || setup.FindWindowOf("MsgWnd"); }, 300000);
    if (HWND box = setup.FindWindowOf("MsgWnd")) ShootWindow(box, "setup_release_failure", POINT{5, 10}, 0x1175F1);
    ASSERT_EQ(setup.FindWindowOf("MsgWnd"), nullptr) << "the install failed";
    ASSERT_EQ(ColourAt(wizard, runFace), kOrange) << "the finished page";
    ShootWindow(wizard, "setup_release_finished", runFace, kOrange);
    Click(wizard, wizardLayout, "Wizard_FinishedBtn");
    DWORD code = 1;
    EXPECT_TRUE(setup.WaitForExit(code)) << "完成安装 ends the installer";
    if (hadSettings) WriteRegString(HKEY_CURRENT_USER, photoshopKey, "SettingsFilePath", savedSettings);
    else RegDeleteKeyValueA(HKEY_CURRENT_USER, photoshopKey, "SettingsFilePath");

    // The programs of the product, the launchers among them.
    for (const char* program : {"Lumora.exe", "Vesk.exe", "login.exe", "login_noob.exe", "Update.exe", "KiteLibA.dll",
                                "Norvatix.dll", "msc.dll", "tq.dll", "xldl.dll", "UnInstall\\卸载Vesk.exe",
                                "UnInstall\\KiteLibA.dll"})
        EXPECT_TRUE(IsPlainFile(Installed(CString("PS\\") + program))) << program;
    // What the registration, the client and the uninstall entry read.
    for (const char* file : {"ICON\\项目1.ico", "ICON\\项目3.ico", "res\\kitelib.ico", "res\\VXInstaller.ico",
                             "UnInstall\\Res\\VXUnInstaller.ico", "voice\\Windows_erro.wav", "speech.ini",
                             "espeak-ng-data\\phondata", "Skin\\Player\\main.xml", "Skin\\update\\main.xml"})
        EXPECT_TRUE(IsPlainFile(Installed(CString("PS\\") + file))) << file;
    // A clip of every prompt pack, and the packs copied into the learner's Documents folder.
    for (const char* pack : {"女声", "男声", "粤语"}) {
        const CString clip = CString("voice\\") + pack + "\\点击红框提示位置.wav";
        EXPECT_EQ(ReadText(Installed(CString("PS\\") + clip)).Left(4), "RIFF") << clip;
        EXPECT_TRUE(IsPlainFile(DocumentsFolder() + "\\vesk\\" + clip)) << clip;
    }
    EXPECT_TRUE(IsPlainFile(dataDrive_ + ":\\Vesk\\项目1.ico")) << "the data folder's icon";
    EXPECT_EQ(RegText(HKEY_LOCAL_MACHINE, UninstallKeyPath(), "InstallLocation"), Installed());
    EXPECT_EQ(RegText(HKEY_LOCAL_MACHINE, UninstallKeyPath(), "DisplayIcon"), Installed("PS\\res\\kitelib.ico"));
    CString target, folder;
    ASSERT_TRUE(ReadShortcut(DesktopFolder() + "\\Vesk.lnk", target, folder));
    EXPECT_EQ(target, Installed("PS\\Vesk.exe"));
}

}  // namespace
