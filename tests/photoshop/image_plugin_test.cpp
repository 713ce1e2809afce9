// Starting the plug-in as the main bar does: silent registration of the
// tq.dll beside the program by the system's regsvr32, COM, and the object by
// its ProgID.
#include <gtest/gtest.h>

#include <string>

#include "image_plugin.h"
#include "imagematch_test_support.h"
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

std::string RegisteredServer()
{
    char value[MAX_PATH] = "";
    LONG size = sizeof value;
    if (RegQueryValueA(HKEY_CLASSES_ROOT, "CLSID\\" IMAGEMATCH_CLSID_TEXT "\\InprocServer32", value, &size) !=
        ERROR_SUCCESS)
        return "";
    return value;
}

// Removes the class's registration, as on a machine where the plug-in was
// never registered.
bool Unregister()
{
    HMODULE mod = LoadLibraryA((ProgramFolder() + "\\tq.dll").c_str());
    if (!mod) return false;
    typedef HRESULT(STDAPICALLTYPE * UnregisterFn)();
    UnregisterFn unregister = (UnregisterFn)(void*)GetProcAddress(mod, "DllUnregisterServer");
    HRESULT hr = unregister ? unregister() : E_FAIL;
    FreeLibrary(mod);
    return SUCCEEDED(hr) && RegisteredServer().empty();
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
        SetCurrentDirectoryA(ProgramFolder().c_str());
        // Leave the class registered for the tests that follow.
        if (RegisteredServer().empty()) RegisterImageMatchForTests((ProgramFolder() + "\\tq.dll").c_str());
    }
    IImageMatch* saved_ = nullptr;
};

TEST_F(ImagePluginStart, RegistersTqDllSilentlyAndCreatesThePlugin)
{
    ASSERT_TRUE(Unregister());
    InitImagePlugin();
    ASSERT_NE(nullptr, g_ImagePlugin);
    EXPECT_EQ(0, _stricmp(RegisteredServer().c_str(), (ProgramFolder() + "\\tq.dll").c_str()));
    // The object answers by dispatch identifier.
    CString colour = GetColor(1, 1);
    EXPECT_EQ(6, colour.GetLength());
    EXPECT_STREQ(colour, CString(colour).MakeLower());
    EXPECT_EQ(0, UseDict(0));  // a new object has no dictionary

    // Created once: a second start keeps the object.
    IImageMatch* first = g_ImagePlugin;
    InitImagePluginWith("");
    EXPECT_EQ(first, g_ImagePlugin);
}

TEST_F(ImagePluginStart, TheCurrentFolderChoosesNeitherRegsvr32NorTheDll)
{
    // A folder of someone else's with a regsvr32.exe of its own; the start
    // runs there, as when the program is started from a shortcut or a
    // file dialog has moved the current folder.
    std::string elsewhere = ProgramFolder() + "\\plugin_start_elsewhere";
    CreateDirectoryA(elsewhere.c_str(), nullptr);
    std::string planted = elsewhere + "\\regsvr32.exe", mark = elsewhere + "\\planted_regsvr32_ran.txt";
    ASSERT_TRUE(CopyFileA((ProgramFolder() + "\\planted_regsvr32.exe").c_str(), planted.c_str(), FALSE));
    DeleteFileA(mark.c_str());
    ASSERT_TRUE(SetCurrentDirectoryA(elsewhere.c_str()));
    ASSERT_TRUE(Unregister());

    InitImagePlugin();
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(mark.c_str())) << "the planted regsvr32.exe ran";
    EXPECT_NE(nullptr, g_ImagePlugin);
    EXPECT_EQ(0, _stricmp(RegisteredServer().c_str(), (ProgramFolder() + "\\tq.dll").c_str()))
        << RegisteredServer();
}

TEST_F(ImagePluginStart, RegistrationIsAwaitedBeforeCreation)
{
    EXPECT_TRUE(RunHiddenAndWait(PluginRegisterCommand().c_str(), 10000));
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
