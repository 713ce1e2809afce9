// What the launcher hands over: shared memory, command line, protocol registration.
#include <gtest/gtest.h>

#include <string.h>
#include <string>

#include "globals.h"
#include "launcher_handover.h"
#include "registry_value.h"
#include "scoped.h"

namespace {

// The launcher's side: a named mapping of the given size holding bytes.
class LauncherBlock {
public:
    LauncherBlock(DWORD size, const std::string& bytes)
        : mapping_(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, LAUNCHER_SHARED_MEMORY_NAME))
    {
        void* view = MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, size);
        if (view) {
            memcpy(view, bytes.data(), bytes.size() < size ? bytes.size() : size);
            UnmapViewOfFile(view);
        }
    }

private:
    AutoCloseHandle mapping_;
};

}  // namespace

TEST(ReadLauncherSharedTextTest, CopiesTheTextUpToItsEndOrHundredBytes)
{
    std::string full(100, 'u');             // the launcher filled every byte
    std::string longer(150, 'v');
    struct Case {
        DWORD size;
        std::string bytes;
        std::string expected;
    } cases[] = {
        {100, std::string("1,123456\0junk", 13), "1,123456"},
        {100, "课程,用户甲", "课程,用户甲"},
        {100, full, full},
        {4096, longer, std::string(100, 'v')},
        {100, std::string(1, '\0'), ""},
    };
    for (const Case& c : cases) {
        LauncherBlock block(c.size, c.bytes);
        CString out = "before";
        EXPECT_EQ(ReadLauncherSharedText(&out), 0);
        EXPECT_EQ(std::string(out.GetString()), c.expected);
    }
}

TEST(ReadLauncherSharedTextTest, MissingBlockLeavesTheTextAlone)
{
    CString out = "before";
    EXPECT_EQ(ReadLauncherSharedText(&out), 0);
    EXPECT_EQ(out, "before");
    EXPECT_EQ(ReadLauncherSharedText(nullptr), 0);
}

TEST(LaunchCommandLineTest, NoobSuffixAndCoursePath)
{
    struct Case {
        const char* commandLine;
        int noob;
        const char* course;
    } cases[] = {
        {"\"C:\\vesk\\Lumora.exe\" D:\\Vesk\\PS\\课程一", 0, "D:\\Vesk\\PS\\课程一"},
        {"\"C:\\vesk\\Lumora.exe\" D:\\Vesk\\PS\\课程一#Noob", 1, "D:\\Vesk\\PS\\课程一"},
        {"\"C:\\vesk\\Lumora.exe\"  课程二#NoobBack  ", 2, "课程二"},
        {"\"C:\\vesk\\Lumora.exe\" 课程#noob", 0, "课程"},          // case-sensitive
        {"\"C:\\vesk\\Lumora.exe\" 课程#NoobBackX", 0, "课程"},
        {"\"C:\\vesk\\Lumora.exe\"", 0, ""},
        {"Lumora.exe x#Noob", 1, "Lumora.exe x"},                  // no quote: the whole line
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        g_NoobMode = -1;
        ApplyLaunchCommandLine(c.commandLine);
        EXPECT_EQ(g_NoobMode, c.noob) << c.commandLine;
        EXPECT_EQ(g_CoursePath, c.course) << c.commandLine;
    }
    g_NoobMode = 0;
    g_CoursePath = "";
}

TEST(LaunchCommandLineTest, ParseNoobSuffixStripsOnlyTheSuffix)
{
    struct Case {
        const char* argument;
        int mode;
        const char* rest;
    } cases[] = {{"a#Noob", 1, "a"}, {"a#NoobBack", 2, "a"}, {"#Noob", 1, ""},
                 {"a#Noobb", 0, "a#Noobb"}, {"a#NOOB", 0, "a#NOOB"}, {"", 0, ""}};
    for (const Case& c : cases) {
        CString argument = c.argument;
        EXPECT_EQ(ParseNoobSuffix(argument), c.mode) << c.argument;
        EXPECT_EQ(argument, c.rest) << c.argument;
    }
}

TEST(InstallDirTest, TextBeforeLoginExeWithoutQuotes)
{
    struct Case {
        const char* command;
        const char* folder;
    } cases[] = {
        {"\"C:\\Program Files (x86)\\vesk\\PS\\login.exe\" \"%1\"", "C:\\Program Files (x86)\\vesk\\PS\\"},
        {"\"D:\\维斯课堂\\vesk\\PS\\login.exe\" \"%1\"", "D:\\维斯课堂\\vesk\\PS\\"},
        {"D:\\a\\login.exe %1", "D:\\a\\"},
        {"\"D:\\a\\other.exe\" \"%1\"", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(InstallDirFromProtocolCommand(c.command), c.folder) << c.command;
}

TEST(InstallDirTest, ReadFromTheUrlProtocolRegistration)
{
    RegistryValue command(HKEY_CLASSES_ROOT, "zidado\\shell\\open\\command", nullptr);
    g_InstallDir = "unchanged";
    command.Remove();
    EXPECT_EQ(LoadInstallDir(), 0);
    EXPECT_EQ(g_InstallDir, "unchanged");

    ASSERT_TRUE(command.SetText("\"C:\\维斯\\vesk\\PS\\login.exe\" \"%1\""));
    EXPECT_EQ(LoadInstallDir(), 1);
    EXPECT_EQ(g_InstallDir, "C:\\维斯\\vesk\\PS\\");

    ASSERT_TRUE(command.SetText("\"C:\\维斯\\vesk\\PS\\vesk.exe\" \"%1\""));
    g_InstallDir = "unchanged";
    EXPECT_EQ(LoadInstallDir(), 0);
    EXPECT_EQ(g_InstallDir, "unchanged");
    g_InstallDir = "";
}

TEST(CourseFolderTest, ForbiddenCharactersRemoved)
{
    EXPECT_EQ(CourseFolderFromTitle("课：图层\\基础/入门:*?\"<>|一"), "课：图层基础入门一");
    EXPECT_EQ(CourseFolderFromTitle(""), "");
    EXPECT_EQ(CourseFolderFromTitle(nullptr), "");
}
