// Starting the plug-in as the main bar does: silent registration of tq.dll,
// COM, and the object by its ProgID.
#include <gtest/gtest.h>

#include <string>

#include "image_plugin.h"
#include "plugin_wrappers.h"
#include "prerequisite.h"

namespace {

std::string ProgramFolder()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string p = path;
    return p.substr(0, p.find_last_of('\\'));
}

class ImagePluginStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = g_ImagePlugin;
        g_ImagePlugin = nullptr;
        SetCurrentDirectoryA(ProgramFolder().c_str());
        REQUIRE_PREREQUISITE(GetFileAttributesA("tq.dll") != INVALID_FILE_ATTRIBUTES, "tq.dll has not been built");
    }
    void TearDown() override
    {
        if (g_ImagePlugin) g_ImagePlugin->Release();
        g_ImagePlugin = saved_;
    }
    IImageMatch* saved_ = nullptr;
};

TEST_F(ImagePluginStart, RegistersTqDllSilentlyAndCreatesThePlugin)
{
    InitImagePlugin();
    ASSERT_NE(nullptr, g_ImagePlugin);
    // The object answers by dispatch identifier.
    CString colour = GetColor(1, 1);
    EXPECT_EQ(6, colour.GetLength());
    EXPECT_STREQ(colour, CString(colour).MakeLower());
    EXPECT_EQ(1, UseDict(0) == 0 || UseDict(0) == 1);

    // Created once: a second start keeps the object.
    IImageMatch* first = g_ImagePlugin;
    InitImagePluginWith("");
    EXPECT_EQ(first, g_ImagePlugin);
}

TEST_F(ImagePluginStart, RegistrationIsAwaitedBeforeCreation)
{
    DWORD start = GetTickCount();
    EXPECT_TRUE(RunHiddenAndWait("regsvr32 /s tq.dll", 10000));
    EXPECT_LT(GetTickCount() - start, 10000u);
    EXPECT_FALSE(RunHiddenAndWait("no_such_program_here.exe", 1000));
    EXPECT_FALSE(RunHiddenAndWait("", 1000));
}

TEST_F(ImagePluginStart, AFailedRegistrationLeavesTheStartGoing)
{
    // A registration command that cannot run is logged; the object is still
    // created from the registration that exists.
    InitImagePluginWith("regsvr32 /s no_such_plugin.dll");
    EXPECT_NE(nullptr, g_ImagePlugin);
}

}  // namespace
