// The data drive choice and the WOW64 test on this system's real drives.
#include <gtest/gtest.h>

#include <windows.h>
#include <string.h>

#include "data_drive.h"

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

TEST(IsWow64Test, AgreesWithTheSystem)
{
    BOOL wow = FALSE;
    IsWow64Process(GetCurrentProcess(), &wow);
    EXPECT_EQ(IsWow64() != FALSE, wow != FALSE);
}
