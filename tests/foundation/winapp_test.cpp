#include <gtest/gtest.h>

#include <string>

#include <windows.h>

namespace {

DWORD RunProbe(const std::string& args)
{
    std::string cmd = "app_probe.exe " + args;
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
