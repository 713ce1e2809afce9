#include <gtest/gtest.h>

#include <string>

#include <windows.h>

namespace {

DWORD RunProbe(const std::string& args, const std::string& program = "app_probe.exe")
{
    std::string cmd = "\"" + program + "\" " + args;
    STARTUPINFOA si = {sizeof si};
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return 0xFFFFFFFF;
    WaitForSingleObject(pi.hProcess, 20000);
    DWORD code = 0xFFFFFFFE;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return code;
}

}  // namespace

TEST(WinApp, RunReturnsTheQuitCodeThroughExitInstance)
{
    EXPECT_EQ(7u, RunProbe("quit 7"));
    EXPECT_EQ(0u, RunProbe("quit 0"));
}

TEST(WinApp, FailedInitInstanceEndsWithExitInstanceCode)
{
    EXPECT_EQ(3u, RunProbe("fail"));
}

// "乗" is 81 5C in GBK: its second byte is the byte of '\'.
TEST(WinApp, ExeNameOfAProgramInAFolderEndingInA5CTrailByte)
{
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    std::string folder = std::string(temp) + "乗乗";
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string program = folder + "\\乗乗.exe";
    ASSERT_TRUE(CopyFileA("app_probe.exe", program.c_str(), FALSE));
    EXPECT_EQ(0u, RunProbe("name 乗乗", program));
    EXPECT_EQ(0u, RunProbe("name app_probe"));
    DeleteFileA(program.c_str());
    RemoveDirectoryA(folder.c_str());
}
