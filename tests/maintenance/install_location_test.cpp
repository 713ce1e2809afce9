// The checks a registry install location must pass before anything there is
// deleted or rewritten.
#include <gtest/gtest.h>

#include "install_location.h"

namespace {

TEST(InstallLocationTest, OnlyTheInstallersOwnFormIsWellFormed)
{
    struct {
        const char* location;
        bool wellFormed;
    } cases[] = {
        {"C:\\Program Files (x86)\\vesk", true},
        {"D:\\\\vesk", true},  // a drive-root base, as the installer writes it
        {"d:\\软件\\VESK", true},
        {"C:\\Program Files (x86)\\vesk\\", true},
        {"C:\\", false},
        {"C:\\vesk\\..", false},
        {"C:\\Windows\\..\\vesk", false},
        {"C:\\Program Files (x86)", false},
        {"C:\\Program Files (x86)\\vesk2", false},
        {"vesk", false},
        {"\\vesk", false},
        {"\\\\server\\share\\vesk", false},
        {"C:vesk", false},
        {"", false},
        {"C:\\a\" & rd /s /q C:\\ & \"\\vesk", false},
        {"C:\\100%\\vesk", false},
        {"C:\\a|b\\vesk", false},
        {"C:\\a^b\\vesk", false},
        {"C:\\a>b\\vesk", false},
        {"C:/Program Files/vesk", false},
        {"C:\\a\\vesk:stream", false},
        {"C:\\a\nb\\vesk", false},
        {"C:\\apps.\\vesk", false},  // the file system opens C:\apps
        {"C:\\apps \\vesk", false},
        {"C:\\apps\\vesk.", false},
        // GBK names whose trail byte equals '|' (0x7C) or '\' (0x5C) are names, not separators or commands.
        {"C:\\\xD7\x7C\\vesk", true},
        {"C:\\\xB6\x5C\\vesk", true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsWellFormedInstallLocation(c.location), c.wellFormed) << c.location;
}

TEST(InstallLocationTest, TheUninstallerMustLieInsideTheLocation)
{
    struct {
        const char* location;
        const char* program;
        bool matches;
    } cases[] = {
        {"C:\\Program Files (x86)\\vesk", "C:\\Program Files (x86)\\vesk\\PS\\UnInstall\\卸载Vesk.exe", true},
        {"c:\\program files (x86)\\VESK", "C:\\Program Files (x86)\\vesk\\PS\\UnInstall\\卸载Vesk.exe", true},
        {"D:\\\\vesk", "D:\\vesk\\PS\\UnInstall\\vesk_UnInstaller.exe", true},
        {"C:\\Other\\vesk", "C:\\Program Files (x86)\\vesk\\PS\\UnInstall\\卸载Vesk.exe", false},
        {"C:\\Program Files (x86)\\vesk", "C:\\Program Files (x86)\\vesk\\PS\\卸载Vesk.exe", false},
        {"C:\\Program Files (x86)\\vesk", "C:\\Temp\\卸载Vesk.exe", false},
        {"C:\\", "C:\\PS\\UnInstall\\卸载Vesk.exe", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InstallLocationMatchesProgram(c.location, c.program), c.matches) << c.location << " / " << c.program;
    EXPECT_EQ(NormalizeInstallLocation("D:\\\\vesk\\"), "D:\\vesk");
}

}  // namespace
