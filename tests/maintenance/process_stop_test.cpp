// Stopping programs by executable name: every copy, any letter case, and
// waited for, so their files are free afterwards.
#include <gtest/gtest.h>

#include <windows.h>

#include "maintenance_test_support.h"
#include "process_stop.h"

namespace {

TEST(KillProcessByNameTest, StopsEveryCopyInAnyLetterCaseAndWaitsForThem)
{
    ScratchFolder scratch("stop");
    const char* programs[] = {"one\\StopMe.exe", "two\\StopMe.exe", "three\\STOPME.EXE", "keep\\KeepMe.exe"};
    HANDLE processes[4] = {};
    for (int i = 0; i < 4; ++i) {
        CString path = scratch / programs[i];
        CreateDirectoryA(path.Left(path.ReverseFind('\\')), nullptr);
        ASSERT_TRUE(CopyStandin(path));
        processes[i] = StartProgram(path);
        ASSERT_NE(processes[i], nullptr) << programs[i];
    }
    ASSERT_TRUE(WaitUntil([&] { return StandinStarts(scratch / "three").size() == 1; }));
    ASSERT_TRUE(IsProcessRunning("stopme.exe"));

    EXPECT_TRUE(KillProcessByName("StopMe.exe"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(WaitForSingleObject(processes[i], 0), WAIT_OBJECT_0) << programs[i] << " has ended";
    EXPECT_FALSE(IsProcessRunning("StopMe.exe"));
    // Ended, so its file can go at once.
    EXPECT_TRUE(DeleteFileA(scratch / "one\\StopMe.exe"));

    EXPECT_EQ(WaitForSingleObject(processes[3], 0), (DWORD)WAIT_TIMEOUT) << "another program keeps running";
    EXPECT_TRUE(KillProcessByName("KeepMe.exe"));
    for (HANDLE process : processes) CloseHandle(process);

    EXPECT_TRUE(KillProcessByName("NoSuchProgram.exe"));
    EXPECT_FALSE(KillProcessByName(""));
}

}  // namespace
