// The launchers: which course links and novice arguments they take, and
// login.exe run for real as the URL protocol starts it: the user goes into
// "VXSharedMemory", the course onto the client's command line, and the block
// lives until the client has ended.
#include <gtest/gtest.h>

#include <windows.h>

#include "launch_request.h"
#include "maintenance_test_support.h"
#include "process_stop.h"

namespace {

TEST(LaunchRequestTest, OnlyAWellFormedCourseLinkIsTaken)
{
    struct {
        const char* url;
        bool taken;
        // Compared only for rows with taken set; a refused row leaves it empty.
        const char* course;
    } cases[] = {
        {"zidado://start/?type=1&uid=u123&course=35%2F1011%2F38%2Fdemo", true, "35/1011/38/demo"},
        {"ZIDADO://start/?course=35/1011/38/demo&uid=u123&type=1&extra=x", true, "35/1011/38/demo"},
        {"zidado://start/?type=1&uid=u123&course=%E8%AF%BE%E7%A8%8B%2F1", true, "课程/1"},
        {"zidado://start/?type=1&uid=u123", false, ""},
        {"zidado://start/?type=1&uid=u1%3Bx%3Ay&course=a", false, ""},  // ';' and ':' would forge signed fields
        {"zidado://start/?type=1&uid=u123&course=a%22%20-x", false, ""},  // a quote would end the argument
        {"zidado://start/?type=1&uid=u123&course=a%23NoobBack", false, ""},
        {"zidado://start/?type=1&uid=u123&course=a%0Db", false, ""},
        {"zidado://start/?type=1&uid=u123&course=a%2", false, ""},
        {"http://start/?type=1&uid=u123&course=a", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        // A fresh request for each row, so that fields parsed from an earlier link cannot satisfy
        // the checks of a later one.
        LaunchRequest request;
        EXPECT_EQ(ParseProtocolUrl(c.url, request), c.taken) << c.url;
        if (c.taken) {
            EXPECT_EQ(request.course, c.course) << c.url;
            // The uid is fixed here, not a column of the table: a new accepted row must carry
            // uid=u123.
            EXPECT_EQ(request.uid, "u123") << c.url;
        }
    }
    EXPECT_TRUE(IsNoviceArgument("35/1011/30/1017#第05课：移动工具#Noob"));
    EXPECT_TRUE(IsNoviceArgument("35/1011/38/demo#NoobBack"));
    EXPECT_FALSE(IsNoviceArgument("35/1011/38/demo"));
    // The #Noob ending alone is not enough: the quote before it has the argument refused.
    EXPECT_FALSE(IsNoviceArgument("a\" -x#Noob"));
}

// The block as the guide client reads it.
CString SharedText()
{
    // Opens and never creates, so once no process holds the block this fails and the caller gets
    // an empty string.
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, "VXSharedMemory");
    if (!mapping) return CString();
    const char* view = (const char*)MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 100);
    // The length is bounded by the 100 mapped bytes, so text without a terminator is not read past
    // them.
    CString text = view ? CString(view, (int)strnlen(view, 100)) : CString();
    if (view) UnmapViewOfFile(view);
    // A handle left open here would itself keep the block alive, and the test's last check would
    // fail.
    CloseHandle(mapping);
    return text;
}

TEST(LoginProgramTest, HandsTheUserAndTheCourseToTheClientAndKeepsTheBlockWhileItRuns)
{
    KillProcessByName("Lumora.exe");
    ScratchFolder folder("launcher");
    const CString login = folder / "login.exe";
    // The source path is relative: the test has to run from the folder that holds launcher.
    ASSERT_TRUE(CopyFileA("launcher\\login.exe", login, FALSE));
    ASSERT_TRUE(CopyStandin(folder / "Lumora.exe"));

    const CString line = "\"" + login + "\" \"zidado://start/?type=1&uid=u123&course=35%2F1011%2F38%2Fdemo\"";
    STARTUPINFOA startup = {sizeof startup};
    PROCESS_INFORMATION launcher = {};
    ASSERT_TRUE(CreateProcessA(login, (LPSTR)line.GetString(), nullptr, nullptr, FALSE, 0, nullptr, folder.Path(),
                               &startup, &launcher));
    CloseHandle(launcher.hThread);
    ASSERT_TRUE(WaitUntil([&] { return StandinStarts(folder.Path()).size() == 1; })) << "the client started";
    const std::string started = StandinStarts(folder.Path())[0];
    // The pattern starts at the quote closing the program's path, so the course must follow as the
    // first argument, decoded: 35%2F1011 has become 35/1011.
    EXPECT_NE(started.find("Lumora.exe\" 35/1011/38/demo"), std::string::npos) << started;
    EXPECT_EQ(SharedText(), "1,u123");
    // Must come before the client is killed: a launcher that had already ended would give
    // WAIT_OBJECT_0 instead of the timeout.
    EXPECT_EQ(WaitForSingleObject(launcher.hProcess, 500), (DWORD)WAIT_TIMEOUT) << "it waits for the client";

    KillProcessByName("Lumora.exe");
    EXPECT_EQ(WaitForSingleObject(launcher.hProcess, 20000), (DWORD)WAIT_OBJECT_0) << "and ends after it";
    // Starts at 1, so that a failed GetExitCodeProcess does not pass for a clean exit.
    DWORD code = 1;
    GetExitCodeProcess(launcher.hProcess, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(launcher.hProcess);
    EXPECT_EQ(SharedText(), "") << "the block went with it";
}

}  // namespace
