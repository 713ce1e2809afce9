// The data drive choice and the WOW64 test on this system's real drives.
#include <gtest/gtest.h>

#include <windows.h>
#include <string.h>

#include <string>

#include "course_data_root.h"
#include "data_drive.h"
#include "globals.h"
#include "shell_folders.h"

TEST(PickDataDriveTest, LowestFixedNtfsDriveOtherThanTheSystemOne)
{
    char system[128] = {};
    GetSystemDirectoryA(system, sizeof system);
    CharUpperA(system);

    // What the four tests must find, asked here without the bus query (a
    // drive whose bus reads as USB is the only one it could pass over).
    char expected = system[0];
    DWORD drives = GetLogicalDrives();
    for (int bit = 0; bit < 26; ++bit) {
        char ch = (char)('A' + bit);
        char name[4] = {ch, ':', 0, 0}, root[4] = {ch, ':', '\\', 0};
        char fs[512] = {};
        if (!(drives & (1u << bit)) || GetDriveTypeA(name) != DRIVE_FIXED || ch == system[0]) continue;
        if (QueryDriveBusType(ch) == 7) continue;
        if (!GetVolumeInformationA(root, nullptr, 0, nullptr, nullptr, nullptr, fs, sizeof fs) || strcmp(fs, "NTFS")) continue;
        expected = ch;
        break;
    }

    CString letter = "old";
    ASSERT_EQ(PickDataDrive(letter), 1);
    ASSERT_EQ(letter.GetLength(), 1);
    EXPECT_EQ(letter[0], expected);
    EXPECT_TRUE(letter[0] >= 'A' && letter[0] <= 'Z');
}

// The test prefixes (scripts/env.sh) keep the guide's course data apart: each
// has a data drive of its own, the one the guide picks, and no drive shows the
// host's root, where every prefix on the machine would meet.
TEST(PickDataDriveTest, TheTestPrefixHasADataDriveOfItsOwn)
{
    typedef char*(CDECL * UnixNameFn)(const WCHAR*);
    const UnixNameFn unixName =
        (UnixNameFn)(void*)GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name");
    char prefix[MAX_PATH] = {};
    if (!unixName || !GetEnvironmentVariableA("WINEPREFIX", prefix, sizeof prefix)) GTEST_SKIP() << "not a test prefix";

    CString letter;
    ASSERT_EQ(PickDataDrive(letter), 1);
    const WCHAR root[] = {(WCHAR)letter[0], L':', L'\\', 0};
    char* path = unixName(root);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(std::string(prefix) + "/dosdevices/d:/", path) << "the data drive is D:, the prefix's own";
    HeapFree(GetProcessHeap(), 0, path);

    const DWORD drives = GetLogicalDrives();
    for (int bit = 0; bit < 26; ++bit) {
        const std::string hostOnly = std::string(1, (char)('A' + bit)) + ":\\proc\\self";
        if (drives & (1u << bit)) EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(hostOnly.c_str())) << hostOnly;
    }
}

TEST(IsWow64Test, AgreesWithTheSystem)
{
    BOOL wow = FALSE;
    IsWow64Process(GetCurrentProcess(), &wow);
    EXPECT_EQ(IsWow64() != FALSE, wow != FALSE);
}

TEST(InitCourseDataRootTest, RootIsTheDriveWithItsFoldersOrDocuments)
{
    // A drive letter of its own for a scratch folder, so nothing lands on a real drive.
    char cwd[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof cwd, cwd);
    CString folder = CString(cwd) + "\\tmp_data_drive";
    CreateDirectoryA(folder, nullptr);
    CString saved = g_CourseDataRoot;
    DWORD a;
    if (DefineDosDeviceA(0, "Q:", folder) && GetFileAttributesA("Q:\\") != INVALID_FILE_ATTRIBUTES) {
        InitCourseDataRootOn("Q");
        EXPECT_EQ(g_CourseDataRoot, "Q:");
        a = GetFileAttributesA(folder + "\\Vesk\\PS");
        EXPECT_TRUE(a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY));
    }
    DefineDosDeviceA(DDD_REMOVE_DEFINITION, "Q:", nullptr);
    RemoveDirectoryA(folder + "\\Vesk\\PS");
    RemoveDirectoryA(folder + "\\Vesk");
    RemoveDirectoryA(folder);

    char documents[1024] = {};
    ASSERT_TRUE(GetDocumentsPath(documents));
    InitCourseDataRootOn("");
    EXPECT_EQ(g_CourseDataRoot, documents);
    a = GetFileAttributesA(g_CourseDataRoot + "\\Vesk\\PS");
    EXPECT_TRUE(a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY));
    g_CourseDataRoot = saved;
}
