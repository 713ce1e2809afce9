// Preparing and starting the editor for a lesson: its registry values, the
// main bar's preparation, the start-up thread and the start of a lesson's
// threads, against the stand-in editor installed as "Photoshop.exe".
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "guide_host.h"
#include "guide_stop.h"
#include "guide_threads.h"
#include "mouse_hook.h"
#include "photoshop_registry.h"
#include "photoshop_process.h"
#include "photoshop_startup.h"
#include "registry_value.h"
#include "scene_fixture.h"
#include "fixture_files.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const char kCs6Key[] = "Software\\Adobe\\Photoshop\\60.0";

// The main bar's side, as a test sees it: what was asked of it.
class RecordingHost : public GuideHost {
public:
    UINT ShowMessage(const char* title, const char* text) override
    {
        {
            std::lock_guard<std::mutex> hold(lock_);
            messages_.push_back(std::string(title) + "#" + text);
        }
        if (onMessage) onMessage();
        return 1;
    }
    bool OfferPhotoshopInstall() override
    {
        ++offers;
        return false;
    }
    std::vector<std::string> Messages()
    {
        std::lock_guard<std::mutex> hold(lock_);
        return messages_;
    }
    std::atomic<int> offers{0};
    std::function<void()> onMessage;

private:
    std::mutex lock_;
    std::vector<std::string> messages_;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// ---- the registry values ----------------------------------------------------

TEST(PhotoshopRegistry, SettingsFolderOnlyFromATextValue)
{
    RegistryValue value(HKEY_CURRENT_USER, kCs6Key, "SettingsFilePath");
    CString out("keep");
    value.Remove();
    EXPECT_EQ(0, FindPhotoshopCS6(out));
    EXPECT_STREQ("keep", out);

    ASSERT_TRUE(value.SetText("C:\\Users\\learner\\Settings\\"));
    EXPECT_EQ(1, FindPhotoshopCS6(out));
    EXPECT_STREQ("C:\\Users\\learner\\Settings\\", out);

    // Text stored without its terminator still reads as that text.
    out = "keep";
    ASSERT_TRUE(value.SetBinary("C:\\PS", 5, REG_SZ));
    EXPECT_EQ(1, FindPhotoshopCS6(out));
    EXPECT_STREQ("C:\\PS", out);

    // The longest text the 260-byte buffer holds, with its terminator.
    std::string longest(259, 'p');
    ASSERT_TRUE(value.SetText(longest.c_str()));
    EXPECT_EQ(1, FindPhotoshopCS6(out));
    EXPECT_STREQ(longest.c_str(), out);

    // Values that are no text, and text too long for the buffer, are not read.
    struct Case { const char* what; std::string data; DWORD type; } cases[] = {
        {"binary", std::string("C:\\PS\0", 6), REG_BINARY},
        {"number", std::string("\x01\x00\x00\x00", 4), REG_DWORD},
        {"too long", std::string(300, 'x') + '\0', REG_SZ},
        {"full buffer, no terminator", std::string(260, 'x'), REG_SZ},
    };
    for (const Case& c : cases) {
        out = "keep";
        ASSERT_TRUE(value.SetBinary(c.data.data(), (DWORD)c.data.size(), c.type)) << c.what;
        EXPECT_EQ(0, FindPhotoshopCS6(out)) << c.what;
        EXPECT_STREQ("keep", out) << c.what;
    }
}

TEST(PhotoshopRegistry, ProgramFromItsApplicationFolder)
{
    RegistryValue value(HKEY_CURRENT_USER, kCs6Key, "ApplicationPath");
    std::string folder = FullPath("ps_program_lookup");
    CreateDirectoryA(folder.c_str(), nullptr);
    CString out("keep");
    ASSERT_TRUE(value.SetText(folder.c_str()));
    EXPECT_EQ(0, FindPhotoshopExecutable(out));  // no Photoshop.exe there
    EXPECT_STREQ("keep", out);

    WriteFileBytes(folder + "\\Photoshop.exe", "MZ");
    EXPECT_EQ(1, FindPhotoshopExecutable(out));
    EXPECT_STREQ((folder + "\\Photoshop.exe").c_str(), out);
    ASSERT_TRUE(value.SetText((folder + "\\").c_str()));  // with its trailing backslash
    EXPECT_EQ(1, FindPhotoshopExecutable(out));
    EXPECT_STREQ((folder + "\\Photoshop.exe").c_str(), out);
    DeleteFileA((folder + "\\Photoshop.exe").c_str());
    RemoveDirectoryA(folder.c_str());
}

// ---- the stand-in installed as Photoshop --------------------------------------

// The stand-in copied to ps_app\Photoshop.exe with its scenario beside it, and
// the registry saying so; the settings folder ps_settings.
class InstalledEditor : public PhotoshopScene {
protected:
    void SetUp() override
    {
        PhotoshopScene::SetUp();
        SKIP_WITHOUT_PLUGIN();
        app_ = FullPath("ps_app");
        settings_ = FullPath("ps_settings");
        CreateDirectoryA(app_.c_str(), nullptr);
        CreateDirectoryA(settings_.c_str(), nullptr);
        ASSERT_TRUE(CopyFileA((ProgramFolder() + "\\editor_standin.exe").c_str(), (app_ + "\\Photoshop.exe").c_str(),
                              FALSE));
        DeleteFileA((app_ + "\\Photoshop.log").c_str());
        DeleteFileA(kInitPsIni);
        g_PhotoshopWaits.closeMs = 5000;
        g_PhotoshopWaits.startMs = 20000;
        g_PhotoshopWaits.findMs = 1000;
        g_PhotoshopWaits.dialogSettleMs = 1000;
        g_PhotoshopReady = 0;
        g_NoobMode = 0;
        SetGuideHost(&host_);
    }
    void TearDown() override
    {
        SetGuideHost(nullptr);
        CloseInstalledEditor();
        DeleteFileA(kInitPsIni);
        g_PhotoshopWaits = PhotoshopWaits();
        PhotoshopScene::TearDown();
    }

    void Install(const std::string& scenario)
    {
        WriteFileBytes(app_ + "\\Photoshop.ini", scenario);
        ASSERT_TRUE(settingsValue_.SetText((settings_ + "\\").c_str()));
        ASSERT_TRUE(appValue_.SetText(app_.c_str()));
    }
    // The editor's scenario: a dialog greeting the learner with "确定".
    static std::string WelcomeScenario()
    {
        return MainSection() +
               "[windows]\ncount=1\n0=#32770,Adobe Photoshop CS6 Extended,400,300,300,150\n"
               "[window0]\nbuttons=确定\ncloseon=确定\n";
    }
    std::string InstalledLog() { return ReadFile(app_ + "\\Photoshop.log"); }

    void CloseInstalledEditor()
    {
        for (int i = 0; i < 3; ++i) {
            HWND wnd = FindWindowA("Photoshop", nullptr);
            if (!wnd) return;
            DWORD pid = 0;
            GetWindowThreadProcessId(wnd, &pid);
            HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, pid);
            PostMessageA(wnd, WM_CLOSE, 0, 0);
            if (process && WaitForSingleObject(process, 5000) != WAIT_OBJECT_0) TerminateProcess(process, 1);
            if (process) {
                WaitForSingleObject(process, 5000);
                CloseHandle(process);
            }
        }
    }

    RecordingHost host_;
    std::string app_, settings_;
    RegistryValue settingsValue_{HKEY_CURRENT_USER, kCs6Key, "SettingsFilePath"};
    RegistryValue appValue_{HKEY_CURRENT_USER, kCs6Key, "ApplicationPath"};
};

TEST_F(InstalledEditor, NotInstalledOffersTheInstallation)
{
    settingsValue_.Remove();
    InitPhotoshop(host_);
    EXPECT_EQ(1, host_.offers);
    EXPECT_FALSE(Exists(kInitPsIni));
    EXPECT_EQ(nullptr, FindWindowA("Photoshop", nullptr));
}

TEST_F(InstalledEditor, InstalledButNotRunningIsStartedAndPrepared)
{
    Install(WelcomeScenario());
    CreateDirectoryA("配置文件", nullptr);
    CreateDirectoryA("配置文件\\WorkSpaces", nullptr);
    WriteFileBytes("配置文件\\Adobe Photoshop CS6 Prefs.psp", "lesson prefs");
    WriteFileBytes("配置文件\\WorkSpaces\\学习.psw", "lesson workspace");
    WriteFileBytes(settings_ + "\\Adobe Photoshop CS6 Prefs.psp", "the learner's own prefs");
    DeleteFileA((settings_ + "\\vesk_backup\\Adobe Photoshop CS6 Prefs.psp").c_str());

    InitPhotoshop(host_);

    EXPECT_TRUE(host_.Messages().empty());
    EXPECT_NE(nullptr, FindWindowA("Photoshop", nullptr));
    EXPECT_NE(std::string::npos, InstalledLog().find("button 确定 Adobe Photoshop CS6 Extended"));
    HWND welcome = FindWindowA("#32770", "Adobe Photoshop CS6 Extended");
    EXPECT_TRUE(welcome == nullptr || !IsWindowVisible(welcome));
    char marker[8] = "";
    GetPrivateProfileStringA("init_ps", "init_ps", "", marker, sizeof(marker), kInitPsIni);
    EXPECT_STREQ("1", marker);
    EXPECT_TRUE(PhotoshopPrepared());
    EXPECT_EQ("lesson prefs", ReadFile(settings_ + "\\Adobe Photoshop CS6 Prefs.psp"));
    EXPECT_EQ("lesson workspace", ReadFile(settings_ + "\\WorkSpaces\\学习.psw"));
    EXPECT_EQ("the learner's own prefs", ReadFile(settings_ + "\\vesk_backup\\Adobe Photoshop CS6 Prefs.psp"));

    // A second preparation keeps the learner's own file as the backup.
    InitPhotoshop(host_);
    EXPECT_EQ("the learner's own prefs", ReadFile(settings_ + "\\vesk_backup\\Adobe Photoshop CS6 Prefs.psp"));
}

TEST_F(InstalledEditor, RunningEditorIsRestartedWithTheLessonSettings)
{
    Install(WelcomeScenario());
    ASSERT_TRUE(editor_.Start("running_editor", MainSection()));
    HWND before = editor_.MainWindow();

    InitPhotoshop(host_);

    EXPECT_TRUE(editor_.LogHas("close"));  // asked to close, and closed
    EXPECT_FALSE(IsWindow(before));
    EXPECT_NE(nullptr, FindWindowA("Photoshop", nullptr));  // the installed one, started again
    EXPECT_NE(std::string::npos, InstalledLog().find("ready"));
    EXPECT_TRUE(PhotoshopPrepared());
}

TEST_F(InstalledEditor, EditorThatStaysOpenIsLeftAloneAndTheLearnerTold)
{
    Install(WelcomeScenario());
    ASSERT_TRUE(editor_.Start("unsaved_work", MainSection() + "refuseclose=1\n"));

    InitPhotoshop(host_);

    EXPECT_TRUE(editor_.LogHas("close refused"));
    EXPECT_TRUE(IsWindow(editor_.MainWindow()));  // never killed
    ASSERT_EQ(1u, host_.Messages().size());
    EXPECT_EQ(0u, host_.Messages()[0].find("Vesk提示#"));
    EXPECT_FALSE(PhotoshopPrepared());
    EXPECT_FALSE(Exists(app_ + "\\Photoshop.log"));  // nothing else was started
}

// ---- the start-up thread ---------------------------------------------------------

class StartupThread : public InstalledEditor {
protected:
    // Runs the thread; how long it took to set g_PhotoshopReady (-1: never).
    long RunUntilEnded(DWORD timeoutMs = 30000)
    {
        DWORD start = GetTickCount();
        HANDLE thread = CreateThread(nullptr, 0, PhotoshopStartupThread, nullptr, 0, nullptr);
        long ready = -1;
        while (WaitForSingleObject(thread, 10) == WAIT_TIMEOUT && GetTickCount() - start < timeoutMs) {
            if (ready < 0 && g_PhotoshopReady) ready = (long)(GetTickCount() - start);
            PumpFor(0);
        }
        EXPECT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(thread, 0));
        if (ready < 0 && g_PhotoshopReady) ready = (long)(GetTickCount() - start);
        CloseHandle(thread);
        return ready;
    }
};

TEST_F(StartupThread, RunningPreparedEditorIsReadyAfterThreeSeconds)
{
    WriteFileBytes(kInitPsIni, "[init_ps]\r\ninit_ps=1\r\n");
    ASSERT_TRUE(editor_.Start("prepared", WelcomeScenario()));
    long ready = RunUntilEnded();
    EXPECT_GE(ready, 3000);
    EXPECT_TRUE(editor_.LogHas("button 确定 Adobe Photoshop CS6 Extended"));
    EXPECT_TRUE(editor_.LogHas("keydown 27"));  // Escape
    EXPECT_TRUE(editor_.LogHas("keydown 68"));  // D: the default colours
    EXPECT_TRUE(host_.Messages().empty());
}

// The start-up brings the editor forward while its thread is busy (loading,
// or a loaded machine): the editor takes the foreground only when it is done,
// and keys sent before are lost. They go once it has.
TEST_F(StartupThread, InitialisationKeysWaitUntilABusyEditorHasTheForeground)
{
    WriteFileBytes(kInitPsIni, "[init_ps]\r\ninit_ps=1\r\n");
    ASSERT_TRUE(editor_.Start("busy_editor", MainSection() + "[reactions]\ncount=1\n0=key 66: busy 2000\n"));
    HWND other = CreateWindowA("STATIC", "in front", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, nullptr, nullptr,
                               nullptr, nullptr);
    SetForegroundWindow(other);
    PumpFor(200);
    REQUIRE_PREREQUISITE(GetForegroundWindow() == other, "no foreground window on this screen");
    PostMessageA(editor_.MainWindow(), WM_KEYDOWN, 'B', 1);
    ASSERT_TRUE(editor_.WaitForLog("keydown 66"));  // its reaction, two busy seconds, runs next

    EXPECT_GE(RunUntilEnded(), 3000);

    const std::vector<std::string> keys = editor_.KeyEvents();
    const std::vector<std::string> initialisation = {"keydown 27", "keyup 27", "keydown 68", "keyup 68"};
    EXPECT_NE(keys.end(), std::search(keys.begin(), keys.end(), initialisation.begin(), initialisation.end()))
        << "the editor got: " << ::testing::PrintToString(keys);
    DestroyWindow(other);
}

TEST_F(StartupThread, OpenDocumentsAreToBeClosedFirst)
{
    WriteFileBytes(kInitPsIni, "[init_ps]\r\ninit_ps=1\r\n");
    WriteTemplateBmp("findpic\\x_0.bmp", 12, 12, 1);
    ASSERT_TRUE(editor_.Start("open_document", MainSection() +
                                                   "[pictures]\ncount=1\n0=findpic\\x_0.bmp,300,40\n"
                                                   "[reactions]\ncount=1\n0=key 88: hide 0\n"));
    HWND main = editor_.MainWindow();
    // The learner closes the document after the first request.
    host_.onMessage = [main] { PostMessageA(main, WM_KEYDOWN, 'X', 1); };
    long ready = RunUntilEnded();
    std::vector<std::string> messages = host_.Messages();
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ("关闭文件#请关闭PS中在编辑的文件，然后点击确定按钮", messages[0]);
    EXPECT_GE(ready, 3000);
    EXPECT_TRUE(editor_.LogHas("effect hide 0"));
}

TEST_F(StartupThread, WithoutTheEditorTheLearnerIsAskedToOpenIt)
{
    long ready = RunUntilEnded();
    ASSERT_EQ(1u, host_.Messages().size());
    EXPECT_EQ("Vesk提示#PS未打开，请先打开PS，然后点击确定按钮", host_.Messages()[0]);
    EXPECT_GE(ready, 3000);  // the runner goes on and asks again itself
}

TEST_F(StartupThread, StopEndsItWithoutReadiness)
{
    g_PhotoshopWaits.findMs = 60000;
    HANDLE thread = CreateThread(nullptr, 0, PhotoshopStartupThread, nullptr, 0, nullptr);
    EXPECT_EQ((DWORD)WAIT_TIMEOUT, WaitForSingleObject(thread, 500));
    RequestGuideStop();
    EXPECT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(thread, 3000));
    CloseHandle(thread);
    ResetGuideStop();
    EXPECT_EQ(0, g_PhotoshopReady);
    EXPECT_TRUE(host_.Messages().empty());
}

// ---- a lesson's threads ------------------------------------------------------------

std::atomic<int> g_RunnerStarts{0};
DWORD WINAPI CountingRunner(LPVOID)
{
    ++g_RunnerStarts;
    return 0;
}

TEST_F(StartupThread, StartGuideThreadsStartsEverythingAndStopsInBoundedTime)
{
    const char* handOver[] = {"xg_hwnd.ini", "LineTipWnd.ini", "short_key_rect.ini", "rect_hwnd_rect.ini",
                              "rect_hwnd_rect_other.ini", "lishi_hwnd.ini", "history.ini", "SetPropertyList.ini"};
    for (const char* f : handOver) WriteFileBytes(f, "[x]\r\nx=1\r\n");
    WriteFileBytes("menu_rect.ini", "[RECT]\r\nx=1\r\n");  // not a per-lesson file
    g_DemoMayRun = 0;
    g_HintsEnabled = 0;
    g_VoiceOn = 0;
    g_VoicePack = 2;
    g_RunnerStarts = 0;

    EXPECT_EQ(TRUE, StartGuideThreads(CountingRunner));
    EXPECT_EQ(1, g_DemoMayRun);
    EXPECT_EQ(1, g_HintsEnabled);
    EXPECT_EQ(1, g_VoiceOn);
    EXPECT_EQ(2, g_VoicePack);  // the learner's choice of voice stays
    for (const char* f : handOver) EXPECT_FALSE(Exists(f)) << f;
    EXPECT_TRUE(Exists("menu_rect.ini"));
    EXPECT_TRUE(PumpUntil([] { return g_RunnerStarts == 1; }, 3000));

    // A restart ends the first lesson's threads before it starts new ones.
    EXPECT_EQ(TRUE, StartGuideThreads(CountingRunner));
    EXPECT_TRUE(PumpUntil([] { return g_RunnerStarts == 2; }, 3000));

    DWORD start = GetTickCount();
    EXPECT_EQ(TRUE, StopGuideThreads(5000));
    EXPECT_LT(GetTickCount() - start, 5000u);
    EXPECT_TRUE(RemoveMouseHook());
    ResetGuideStop();
    DeleteFileA("menu_rect.ini");
}


// A runner that takes a while to end once asked to (it finishes the piece of
// work it is in), noting how many runners run at once.
std::atomic<int> g_RunnersNow{0};
std::atomic<int> g_MostRunnersAtOnce{0};
std::atomic<DWORD> g_RunnerFinishMs{0};

DWORD WINAPI SlowlyEndingRunner(LPVOID)
{
    const int now = ++g_RunnersNow;
    if (now > g_MostRunnersAtOnce) g_MostRunnersAtOnce = now;
    ++g_RunnerStarts;
    while (!SleepUnlessStopped(20)) {
    }
    Sleep(g_RunnerFinishMs);
    --g_RunnersNow;
    return 0;
}

TEST_F(StartupThread, ARestartedLessonStartsItsRunnerOnlyOnceThePreviousOneHasEnded)
{
    g_RunnerStarts = 0;
    g_MostRunnersAtOnce = 0;
    g_RunnerFinishMs = 800;
    EXPECT_EQ(TRUE, StartGuideThreads(SlowlyEndingRunner));
    ASSERT_TRUE(PumpUntil([] { return g_RunnersNow == 1; }, 5000));

    // Restarted: the start waits for the first runner to finish.
    EXPECT_EQ(TRUE, StartGuideThreads(SlowlyEndingRunner));
    EXPECT_TRUE(PumpUntil([] { return g_RunnerStarts == 2; }, 5000));
    EXPECT_EQ(1, g_MostRunnersAtOnce.load());

    // A runner busier than the start's bounded wait: the start returns, and
    // the new runner begins only once the old one has ended.
    g_RunnerFinishMs = 7000;
    const DWORD start = GetTickCount();
    EXPECT_EQ(TRUE, StartGuideThreads(SlowlyEndingRunner));
    EXPECT_LT(GetTickCount() - start, 7000u);
    EXPECT_TRUE(PumpUntil([] { return g_RunnerStarts == 3; }, 20000));
    EXPECT_EQ(1, g_MostRunnersAtOnce.load());

    g_RunnerFinishMs = 0;
    EXPECT_EQ(TRUE, StopLessonThreads(20000));
    EXPECT_EQ(0, g_RunnersNow.load());
    EXPECT_TRUE(RemoveMouseHook());
    ResetGuideStop();
}

// A runner that, once asked to end, finishes the piece of work it is in and
// notes its end in a file: the file outlives the process.
const char kRunnerEndMark[] = "runner_end_mark.txt";

DWORD WINAPI NotingRunner(LPVOID)
{
    while (!SleepUnlessStopped(20)) {
    }
    Sleep(300);
    WriteFileBytes(kRunnerEndMark, "ended");
    return 0;
}

// The client's process ends (in a process of its own here) only once the
// lesson's threads have: no static object goes while a runner still runs.
TEST_F(StartupThread, TheProcessEndsOnlyOnceTheLessonThreadsHaveEnded)
{
    DeleteFileA(kRunnerEndMark);
    EXPECT_EXIT(
        {
            StartGuideThreads(NotingRunner);
            EndProcessAfterLessonThreads(3);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_TRUE(Exists(kRunnerEndMark)) << "the runner was cut off";
    DeleteFileA(kRunnerEndMark);
}

}  // namespace
