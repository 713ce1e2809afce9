// A payload whose archive holds an entry outside the program folder: the
// install refuses it whole, writes nothing outside, registers nothing and says so.
#include <gtest/gtest.h>

#include "install_fixture.h"
#include "install_location.h"
#include "install_procedure.h"

namespace {

class HostilePayloadTest : public InstallFixture {};

TEST_F(HostilePayloadTest, IsRefusedWithNothingWrittenOutside)
{
    ProgressRecorder progress;
    EXPECT_FALSE(RunInstall(progress));
    ASSERT_FALSE(progress.Values().empty());
    EXPECT_EQ(progress.Values().back(), kProgressInstallFailed);
    EXPECT_FALSE(IsPlainFile(Base() + "\\Program Files (x86)\\vesk\\escaped.txt"));
    EXPECT_FALSE(IsPlainFile(Base() + "\\escaped.txt"));
    EXPECT_FALSE(IsPlainFile(Program("Lumora.exe"))) << "nothing of the archive is unpacked";
    EXPECT_FALSE(IsFolder(Program()));
    EXPECT_FALSE(IsPlainFile(Base() + "\\Program Files (x86)\\vesk\\VESK.zip"));
    EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, UninstallKeyPath()));
    EXPECT_FALSE(IsFolder(ProgramsFolder() + "\\Vesk"));
}

}  // namespace
