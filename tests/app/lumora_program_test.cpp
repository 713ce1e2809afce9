// Lumora.exe started for real, as the launcher starts it: from an install
// folder of its own (the program, its libraries and skin, the stand-ins for
// the updater and the novice program), with the launcher's shared memory
// and the course on the command line, against the local web service; and its
// start-up finishing an update that was killed part way.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "course_data_root.h"
#include "cstring.h"
#include "folders.h"
#include "full_path.h"
#include "globals.h"
#include "per_user_protocol.h"
#include "program_install.h"
#include "screen_capture.h"
#include "staged_files.h"
#include "test_fonts.h"
#include "web_test_support.h"

namespace {

const char kCourse[] = "35/1011/38/1022";   // course folder "1022"
const DWORD kStartMs = 120000;             // generous: a loaded 2-core machine

const InstallFolder kInstall("lumora_install");

std::string InstallPath(const char* relative = "") { return kInstall.Path(relative); }

void WriteServiceSettings(const char* fault, int timeoutSeconds)
{
    ASSERT_TRUE(kInstall.WriteServiceSettings(fault, timeoutSeconds));
}

class Program : public LumoraProcess {
public:
    explicit Program(const std::string& course) : LumoraProcess(kInstall, course) {}
};

std::string LogSince(size_t offset) { return LumoraLogSince(offset); }
bool LogShows(size_t offset, const std::string& text) { return LumoraLogShows(offset, text); }
HWND MainBar() { return LumoraMainBar(); }
// A message box of the image-matching plug-in (it names itself in the caption).
HWND PluginMessageBox() { return FindWindowA("#32770", "Lumora.ImageMatch"); }

std::string CourseFolder(const char* name)
{
    // The client chose its data root and logged it: "course <name> in <root>".
    const std::string log = ReadFileBytes(kLumoraLog);
    const std::string marker = std::string("course ") + name + " in ";
    const size_t at = log.rfind(marker);
    if (at == std::string::npos) return std::string();
    const size_t end = log.find_first_of("\r\n", at);
    return log.substr(at + marker.size(), end - at - marker.size()) + "\\Vesk\\PS\\" + name;
}

class LumoraProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(kInstall.LayOut());
        ASSERT_TRUE(kInstall.RegisterProtocol());
    }
    void SetUp() override { logStart_ = LumoraLogSize(); }

    size_t logStart_ = 0;
};

TEST_F(LumoraProgramTest, PreparesTheCourseShowsTheBarAndHandsTheNoviceBack)
{
    WriteServiceSettings("", 30);
    RemoveInstalledFont("TestFontA.ttf", "TestFontA");
    DeleteFileA(InstallPath("noob_launch.txt").c_str());
    // The course starts from nothing: the client picks the same data root.
    InitCourseDataRoot();
    DeleteFolderTree(g_CourseDataRoot.Get() + "\\Vesk\\PS\\1022");
    LauncherSharedMemory launcher("1,u123");
    // The user's own registration of the protocol (which overrides the
    // machine's) names a folder with a novice program of its own: the
    // client must start only the one beside it.
    const std::string decoy = FullPath("lumora_decoy");
    CreateDirectoryA(decoy.c_str(), nullptr);
    ASSERT_TRUE(CopyFileA(InstallPath("login_noob.exe").c_str(), (decoy + "\\login_noob.exe").c_str(), FALSE));
    DeleteFileA((decoy + "\\noob_launch.txt").c_str());
    PerUserProtocol perUser("\"" + decoy + "\\login.exe\" \"%1\"");
    ASSERT_TRUE(perUser.Written());

    Program lumora(std::string(kCourse) + "#Noob");
    ASSERT_TRUE(lumora.Started());
    ASSERT_TRUE(WaitUntil([] { return MainBar() != nullptr; }, kStartMs)) << LogSince(logStart_);
    HWND bar = MainBar();

    // The updater was started from the install folder, without arguments.
    ASSERT_TRUE(WaitUntil([] { return FileExists(InstallPath("noob_launch.txt").c_str()); }, kStartMs));
    EXPECT_NE(std::string::npos, ReadFileBytes(InstallPath("noob_launch.txt").c_str()).find("Update.exe"));
    DeleteFileA(InstallPath("noob_launch.txt").c_str());

    // The course: downloaded, stripped, unpacked; its font installed.
    ASSERT_TRUE(WaitUntil([&] { return LogShows(logStart_, "course ready"); }, kStartMs)) << LogSince(logStart_);
    EXPECT_TRUE(LogShows(logStart_, "course addresses: package 1, slides 1"));
    const std::string course = CourseFolder("1022");
    ASSERT_FALSE(course.empty());
    EXPECT_TRUE(FileExists((course + "\\VX.vesk").c_str()));
    EXPECT_FALSE(FileExists((course + "\\VX2.vesk").c_str()));  // the unpacker's copy is gone
    EXPECT_TRUE(FileExists((course + "\\ppt.zip").c_str()));
    EXPECT_TRUE(FileExists(WindowsFontPath("TestFontA.ttf")));
    EXPECT_FALSE(FontRegistryValue("TestFontA").IsEmpty());

    // The plug-in loaded the install's dictionaries and showed no box of its own.
    EXPECT_FALSE(LogShows(logStart_, "not loaded")) << LogSince(logStart_);
    EXPECT_EQ(nullptr, PluginMessageBox());

    // Once the course is ready the two slide players exist, hidden until the
    // lesson brings one up; the step panel and the short tip bubble were made
    // at start-up and hidden at once.
    const char* const hiddenWindows[][2] = {
        {"CYPlayWnd", "课前说明"}, {"CYPlayWnd", "课后总结"}, {"XGWnd", nullptr}, {"TipWnd2", nullptr}};
    for (const auto& window : hiddenWindows) {
        HWND found = nullptr;
        EXPECT_TRUE(WaitUntil([&] { return (found = FindWindowA(window[0], window[1])) != nullptr; }, kStartMs))
            << window[0];
        if (found) EXPECT_FALSE(IsWindowVisible(found)) << window[0];
    }

    // What the service received: the play check and the addresses, with the
    // launcher's type and uid and the course path, signed.
    JournalEntry play, urls;
    ASSERT_TRUE(FindJournalEntry("/api/soft/check_play", "uid=u123", play));
    EXPECT_TRUE(play.goodToken);
    EXPECT_EQ(0u, play.body.find("path=35%2F1011%2F38%2F1022&type=1&uid=u123&token=")) << play.body;
    ASSERT_TRUE(FindJournalEntry("/api/soft/get_play_urls", "uid=u123", urls));
    EXPECT_TRUE(urls.goodToken);
    EXPECT_EQ(0u, urls.body.find("path=35%2F1011%2F38%2F1022&uid=u123&token=")) << urls.body;

    RECT area;
    GetWindowRect(bar, &area);
    EXPECT_EQ(835, area.right - area.left);
    EXPECT_EQ(84, area.bottom - area.top);
    SaveScreenshot("lumora_main_bar", area);

    // A second start brings the running bar back and ends.
    ShowWindow(bar, SW_MINIMIZE);
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(bar) != FALSE; }, 10000));
    {
        Program second(kCourse);
        EXPECT_EQ(0, second.WaitExit(kStartMs));
    }
    EXPECT_TRUE(WaitUntil([&] { return IsIconic(bar) == FALSE; }, 10000));
    EXPECT_EQ(bar, MainBar());

    // Messages whose pointers no thread of the client handed over are ignored.
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(bar, 1149, (WPARAM)0x1234, 0, SMTO_ABORTIFHUNG, 10000, &answer);
    SendMessageTimeoutA(bar, 1526, (WPARAM)0x10, (LPARAM)0x20, SMTO_ABORTIFHUNG, 10000, &answer);
    SendMessageTimeoutA(bar, 1527, (WPARAM)0x10, (LPARAM)0x20, SMTO_ABORTIFHUNG, 10000, &answer);
    EXPECT_TRUE(lumora.Running());
    EXPECT_TRUE(LogShows(logStart_, "titled message ignored"));
    EXPECT_TRUE(LogShows(logStart_, "message 1526 ignored"));
    EXPECT_TRUE(LogShows(logStart_, "message 1527 ignored"));
    EXPECT_EQ(nullptr, FindWindowA("MsgWnd", nullptr));
    // Nor are the records of the bar's menus, the slide players' titles and
    // the UI thread's work: each comes here with an address that means
    // nothing in the client, which would crash on touching it.
    PostMessageA(bar, 1145, (WPARAM)0x41414141, 0);
    for (HWND player = FindWindowExA(nullptr, nullptr, "CYPlayWnd", nullptr); player;
         player = FindWindowExA(nullptr, player, "CYPlayWnd", nullptr))
        SendMessageTimeoutA(player, WM_APP + 0x1579, 0, (LPARAM)0x41414141, SMTO_ABORTIFHUNG, 10000, &answer);
    HWND work = FindWindowExA(HWND_MESSAGE, nullptr, "LumoraUiThreadWork", nullptr);
    ASSERT_NE(nullptr, work);
    SendMessageTimeoutA(work, WM_APP + 0x2A1, (WPARAM)0x41414141, 0, SMTO_ABORTIFHUNG, 10000, &answer);
    SendMessageTimeoutA(work, WM_APP + 0x2A1, 1, (LPARAM)0x41414141, SMTO_ABORTIFHUNG, 10000, &answer);
    PostMessageA(work, WM_APP + 0x2A1, 1, (LPARAM)0x41414141);
    EXPECT_TRUE(WaitUntil([&] { return LogShows(logStart_, "menu click ignored"); }, kStartMs)) << LogSince(logStart_);
    EXPECT_TRUE(LogShows(logStart_, "slide player: a title no thread of this program handed over is ignored"));
    EXPECT_TRUE(LogShows(logStart_, "ui thread: work that no thread of this program handed over is ignored"));
    EXPECT_TRUE(lumora.Running());
    char title[64] = {};
    GetWindowTextA(FindWindowA("CYPlayWnd", "课后总结"), title, sizeof title);
    EXPECT_STREQ("课后总结", title);

    // Closing the bar ends the client cleanly (the bar deleted once) and the
    // novice lesson hands the learner back to the novice program.
    PostMessageA(bar, WM_CLOSE, 0, 0);
    EXPECT_EQ(0, lumora.WaitExit(kStartMs));
    ASSERT_TRUE(WaitUntil([] { return FileExists(InstallPath("noob_launch.txt").c_str()); }, kStartMs));
    const std::string launch = ReadFileBytes(InstallPath("noob_launch.txt").c_str());
    EXPECT_NE(std::string::npos, launch.find("\"" + std::string(kCourse) + "#NoobBack\"")) << launch;
    EXPECT_NE(std::string::npos, launch.find(InstallPath("login_noob.exe"))) << "by its full path: " << launch;
    EXPECT_FALSE(FileExists((decoy + "\\noob_launch.txt").c_str()));
}

// An update killed in the middle of its replace (here: stopped at a file
// another program holds, and never put back) leaves a journal; the client's
// start-up finishes it before anything else, the version record with it.
TEST_F(LumoraProgramTest, AnUpdateKilledPartWayIsFinishedAtStartUp)
{
    WriteServiceSettings("", 30);
    const std::string stage = InstallPath("Lumora.update");
    ASSERT_TRUE(CreateDirectoryA(stage.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    ASSERT_TRUE(CopyFileA(InstallPath("Lumora.exe").c_str(), (stage + "\\Lumora.exe").c_str(), FALSE));
    for (const char* name : {"updated_1.txt", "updated_2.txt"}) {
        ASSERT_TRUE(WriteFileBytes(InstallPath(name).c_str(), std::string("old ") + name));
        ASSERT_TRUE(WriteFileBytes((stage + "\\" + name).c_str(), std::string("new ") + name));
    }
    ASSERT_TRUE(WriteFileBytes(InstallPath("version.ini").c_str(), "[version]\r\nversion=1054\r\n"));
    {
        HANDLE held = CreateFileA((stage + "\\updated_2.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        StagedFiles files(InstallPath().c_str(), InstallPath(kUpdateBackupName).c_str());
        EXPECT_FALSE(files.MoveIn(stage.c_str(), "1060"));
        CloseHandle(held);
    }
    ASSERT_TRUE(FileExists(InstallPath("update.backup.journal").c_str()));

    LauncherSharedMemory launcher("1,u123");
    {
        Program lumora(kCourse);
        ASSERT_TRUE(lumora.Started());
        EXPECT_TRUE(WaitUntil([&] { return LogShows(logStart_, "an interrupted update was finished"); }, kStartMs))
            << LogSince(logStart_);
        ASSERT_TRUE(WaitUntil([] { return MainBar() != nullptr; }, kStartMs)) << LogSince(logStart_);
        for (const char* name : {"updated_1.txt", "updated_2.txt"})
            EXPECT_EQ(ReadFileBytes(InstallPath(name).c_str()), std::string("new ") + name);
        char version[16] = {};
        GetPrivateProfileStringA("version", "version", "", version, sizeof version, InstallPath("version.ini").c_str());
        EXPECT_STREQ(version, "1060");
        EXPECT_FALSE(FileExists(InstallPath("update.backup.journal").c_str()));
        EXPECT_FALSE(FileExists(InstallPath(kUpdateBackupName).c_str()));
        PostMessageA(MainBar(), WM_CLOSE, 0, 0);
        EXPECT_EQ(0, lumora.WaitExit(kStartMs));
    }
    for (const char* name : {"updated_1.txt", "updated_2.txt", "version.ini"}) DeleteFileA(InstallPath(name).c_str());
}

TEST_F(LumoraProgramTest, AMissingDictionaryIsLoggedOnceAndNoBoxCoversTheEditor)
{
    WriteServiceSettings("", 30);
    const std::string dictionary = InstallPath("st.txt");
    ASSERT_TRUE(DeleteFileA(dictionary.c_str()));
    LauncherSharedMemory launcher("1,u123");
    {
        Program lumora(kCourse);
        EXPECT_TRUE(lumora.Started());
        const bool ready = WaitUntil([&] { return LogShows(logStart_, "course ready"); }, kStartMs);
        const std::string log = LogSince(logStart_);
        EXPECT_TRUE(ready) << log;
        const std::string line = "recognition dictionary 1 not loaded (missing or unreadable): " + dictionary;
        const size_t first = log.find(line);
        EXPECT_NE(std::string::npos, first) << log;
        if (first != std::string::npos) EXPECT_EQ(std::string::npos, log.find(line, first + 1)) << log;
        // The start-up and the course preparation are over: a box of the
        // plug-in would be up by now.
        EXPECT_EQ(nullptr, PluginMessageBox());
        PostMessageA(MainBar(), WM_CLOSE, 0, 0);
        EXPECT_EQ(0, lumora.WaitExit(kStartMs));
    }
    EXPECT_TRUE(CopyFileA(FullPath("st.txt").c_str(), dictionary.c_str(), FALSE));
}

TEST_F(LumoraProgramTest, ServiceFaultsEndInTheirMessageWithNothingWritten)
{
    struct Case {
        const char* fault;
        const char* shared;
        const char* message;
        int exitCode;
    } cases[] = {
        {"", "1,refused", "没有观看权限", 4},
        {"404", "1,u123", "下载失败", 2},
        {"truncate", "1,u123", "下载失败", 2},
        {"slow", "1,u123", "下载失败", 2},       // the service stalls past the 2 s time-out
        {"badtoken", "1,u123", "下载失败", 2},
        {"", "1,u;process:100", "下载失败", 2},  // a uid that would forge a signed field: not sent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fault) + " " + c.shared);
        const size_t logStart = LumoraLogSize();
        WriteServiceSettings(c.fault, 2);
        LauncherSharedMemory launcher(c.shared);
        Program lumora("35/1011/38/1099");
        ASSERT_TRUE(lumora.Started());
        HWND box = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (box = FindWindowA("MsgWnd", nullptr)) != nullptr; }, kStartMs))
            << LogSince(logStart);
        EXPECT_TRUE(LogShows(logStart, std::string("message box: ") + c.message)) << LogSince(logStart);
        EXPECT_EQ(nullptr, MainBar());
        PostMessageA(box, WM_CLOSE, 0, 0);
        EXPECT_EQ(c.exitCode, lumora.WaitExit(kStartMs));
        const std::string course = CourseFolder("1099");
        EXPECT_FALSE(FileExists((course + "\\VX.vesk").c_str()));
        EXPECT_FALSE(FileExists((course + "\\VX2.vesk").c_str()));
    }
    JournalEntry forged;
    EXPECT_FALSE(FindJournalEntry("/api/soft/check_play", "process%3A100", forged));
}

}  // namespace
