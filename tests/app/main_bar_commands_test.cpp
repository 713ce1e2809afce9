// The main bar (CMainWnd from the product's skin folder, over a course
// prepared from the local web service's package) driven by the learner's real
// mouse and keys: its three menus with their items, the voice menu's ticks
// and what they do to the voice players, the go button with the lesson flags
// it sets, the close button with its progress report, and the system close
// (Alt+F4) that cancels the runner's open question and ends a running
// lesson's threads before its windows go.
// Screenshots of the open menus are kept.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "course_data_root.h"
#include "course_preparation/course_folder.h"
#include "folders.h"
#include "foreign_sender.h"
#include "globals.h"
#include "guide_stop.h"
#include "guide_threads.h"
#include "main_bar/main_bar_commands.h"
#include "main_bar_messages.h"
#include "main_bar/main_wnd.h"
#include "marks/round_wnd.h"
#include "overlay_dialog_set.h"
#include "photoshop_startup.h"
#include "prerequisite.h"
#include "program_install.h"
#include "resource_manager.h"
#include "loop/runner_services.h"
#include "slides/slide_deck.h"
#include "slides/slide_player_wnd.h"
#include "screen_capture.h"
#include "standin_client.h"
#include "task_bar.h"
#include "user_data_folder.h"
#include "voice/voice_playback.h"
#include "web_test_support.h"

using namespace KiteLib;

namespace {

const DWORD kWait = 60000;  // generous: a loaded 2-core machine
const char kCourse[] = "9931";
const char kLog[] = "C:\\vesk_log.txt";
const DWORD kTickRgb = 0x0065E2;  // the tick picture's blue

// The bar with its controls reachable by name for the test. It notes when it
// is activated while a lesson's guide threads run (they have started once
// g_DemoMayRun is 1; a test sets it to 0 before a start).
class TestBar : public CMainWnd {
public:
    CControlUI* Find(const char* name) { return m_Manager.FindControl(name); }
    std::atomic<bool> activatedBesideLesson{false};

protected:
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        if (uMsg == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && g_DemoMayRun == 1) activatedBesideLesson = true;
        return CMainWnd::HandleMessage(uMsg, wParam, lParam);
    }
};

TestBar* g_Bar = nullptr;
std::atomic<bool> g_QuitSeen{false};

// The test thread is the bar's UI thread; its pumps note the quit message the
// bar posts when it ends the client, which must not end anything here.
bool NoteQuit(MSG* msg)
{
    if (msg->message != WM_QUIT) return false;
    g_QuitSeen = true;
    return true;
}

std::string LogTail(size_t from)
{
    const std::string all = ReadFileBytes(kLog);
    return all.size() > from ? all.substr(from) : std::string();
}

POINT ControlCentre(const char* name)
{
    const RECT pos = g_Bar->Find(name)->GetPos();
    POINT p = {(pos.left + pos.right) / 2, (pos.top + pos.bottom) / 2};
    ClientToScreen(g_Bar->GetHWND(), &p);
    return p;
}

void ClickAt(POINT p)
{
    LearnerInput("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " click 1");
}

void ClickControl(const char* name) { ClickAt(ControlCentre(name)); }

void ShowBar()
{
    ShowWindow(g_Bar->GetHWND(), SW_RESTORE);
    ShowWindow(g_Bar->GetHWND(), SW_SHOWNOACTIVATE);
    ASSERT_TRUE(PumpUntil([] { return IsWindowVisible(g_Bar->GetHWND()) && !IsIconic(g_Bar->GetHWND()); }, kWait, NoteQuit));
    PumpFor(200, NoteQuit);
}

HWND OpenMenu()
{
    HWND menu = nullptr;
    PumpUntil([&] { return (menu = FindWindowA("KiteMenuWnd", nullptr)) && IsWindowVisible(menu); }, kWait, NoteQuit);
    PumpFor(300, NoteQuit);  // painted
    return menu;
}

bool MenuGone()
{
    return PumpUntil([] { return FindWindowA("KiteMenuWnd", nullptr) == nullptr; }, kWait, NoteQuit);
}

// The centre of the menu's row (visible items only, 26 pixels each below the
// 4-pixel inset).
POINT MenuRow(HWND menu, int row)
{
    RECT area;
    GetWindowRect(menu, &area);
    return {area.left + 50, area.top + 4 + 26 * row + 13};
}

int TickPixelsInRow(HWND menu, int row)
{
    RECT area;
    GetWindowRect(menu, &area);
    ScreenArea screen(area);
    const RECT icon = {area.left + 8, area.top + 4 + 26 * row, area.left + 30, area.top + 4 + 26 * row + 26};
    return screen.Count(kTickRgb, icon);
}

bool Checked(const char* item)
{
    CStdStringPtrMap* map = CMenuWnd::GetGlobalContextMenuObserver().GetMenuCheckInfo();
    const MenuItemInfo* info = map ? static_cast<const MenuItemInfo*>(map->Find(item, false)) : nullptr;
    return info && info->bChecked;
}

// Records the voice players' device commands; every prompt file "exists".
class RecordingVoice : public VoiceDevice {
public:
    void Command(const char* command) override { commands.push_back(command); }
    int LengthMs(const char*) override { return 10; }
    bool FileExists(const char*) override { return true; }
    void Wait(DWORD) override {}
    std::vector<std::string> commands;
};

std::string PromptCommand()
{
    RecordingVoice voice;
    VoiceDevice* before = SetVoiceDevice(&voice);
    g_VoiceOn = 1;
    g_StepVoiceOn = 1;
    g_bRadio = 1;  // the demonstration: no guided-voice gate
    PlayVoicePrompt("提示");
    SetVoiceDevice(before);
    for (const std::string& c : voice.commands)
        if (c.rfind("open ", 0) == 0) return c;
    return "";
}

// A lesson runner that runs until the stop and notes whether the overlay
// windows it uses were still there when it ended.
std::atomic<int> g_RunnerRunning{0};
std::atomic<int> g_RunnerSawWindows{-1};
HWND g_RoundHwnd = nullptr;

DWORD WINAPI WatchfulRunner(LPVOID)
{
    g_RunnerRunning = 1;
    while (!SleepUnlessStopped(20)) {
    }
    g_RunnerSawWindows = IsWindow(g_RoundHwnd) ? 1 : 0;
    g_RunnerRunning = 0;
    return 0;
}

// The same, first asking the learner as the runner does when the editor is
// not open; the answer it got is noted.
std::atomic<int> g_RunnerAnswer{-1};

DWORD WINAPI QuestioningRunner(LPVOID)
{
    g_RunnerRunning = 1;
    g_RunnerAnswer = (int)RunnerShowTitledMessage("Vesk提示", "PS未打开，请先打开PS，然后点击确定按钮");
    return WatchfulRunner(nullptr);
}

// The browser as the shell finds it: a recording program in place of the
// https handler for the test's time.
class RecordingBrowser {
public:
    RecordingBrowser()
    {
        RegCreateKeyExA(HKEY_CLASSES_ROOT, "https\\shell\\open\\command", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &key_, nullptr);
        char old[1024] = {};
        DWORD size = sizeof old;
        had_ = RegQueryValueExA(key_, nullptr, nullptr, nullptr, (BYTE*)old, &size) == ERROR_SUCCESS;
        old_ = old;
        const std::string command = "\"" + FullPath("noob_standin\\login_noob.exe") + "\" \"%1\"";
        RegSetValueExA(key_, nullptr, 0, REG_SZ, (const BYTE*)command.c_str(), (DWORD)command.size() + 1);
        DeleteFileA(Launches().c_str());
    }
    ~RecordingBrowser()
    {
        if (had_) RegSetValueExA(key_, nullptr, 0, REG_SZ, (const BYTE*)old_.c_str(), (DWORD)old_.size() + 1);
        else RegDeleteValueA(key_, nullptr);
        RegCloseKey(key_);
    }
    static std::string Launches() { return FullPath("noob_launch.txt"); }
    bool Opened(const std::string& address)
    {
        const bool seen = PumpUntil([&] { return ReadFileBytes(Launches().c_str()).find(address) != std::string::npos; }, kWait, NoteQuit);
        DeleteFileA(Launches().c_str());
        return seen;
    }

private:
    HKEY key_ = nullptr;
    bool had_ = false;
    std::string old_;
};

// A top-level window of a given class and title standing for another
// program's window, noting the messages it gets (a system class such as
// "#32770" included: the window is subclassed).
class RecordingWindow {
public:
    RecordingWindow(const char* className, const char* title)
    {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = className;
        RegisterClassA(&windowClass);  // a system class serves as it is
        window_ = CreateWindowExA(0, className, title, WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        previous_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
    }
    ~RecordingWindow() { DestroyWindow(window_); }
    HWND Handle() const { return window_; }
    // Whether the message came (pumping meanwhile); its wParam in *wParam.
    bool Got(UINT message, WPARAM* wParam = nullptr)
    {
        return PumpUntil([&] {
            for (const MSG& m : received_) {
                if (m.message != message) continue;
                if (wParam) *wParam = m.wParam;
                return true;
            }
            return false;
        }, kWait, NoteQuit);
    }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<RecordingWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        if (message == WM_SYSCOMMAND || message == WM_CLOSE) {
            self->received_.push_back(MSG{hwnd, message, wParam, lParam});
            if (message == WM_CLOSE) return 0;  // the test closes it
        }
        return CallWindowProcA(self->previous_, hwnd, message, wParam, lParam);
    }

    HWND window_ = nullptr;
    WNDPROC previous_ = nullptr;
    std::vector<MSG> received_;
};

class MainBarCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!LearnerInputAvailable()) return;
        UseLocalService();
        CPaintManagerUI::SetInstance(GetModuleHandleA(nullptr));
        CPaintManagerUI::SetResourcePath(FullPath("Skin\\Player\\").c_str());
        ASSERT_TRUE(CResourceManager::GetInstance()->LoadResource("res.xml"));

        // A course whose package is in place: the bar's preparation unpacks it.
        InitCourseDataRoot();
        g_CourseName = kCourse;
        g_CoursePath = CString("35/1011/38/") + kCourse;
        const CString course = CourseFolder(g_CourseDataRoot, kCourse);
        DeleteFolderTree(course);
        CreateDirectoryPath(course);
        ASSERT_TRUE(CopyFileA(WebStateFolder() + "\\content\\course\\VX.vesk", course + "\\VX.vesk", FALSE));

        g_Bar = new TestBar;
        g_MainWnd = g_Bar;
        ASSERT_TRUE(g_Bar->Create(nullptr, "Lumora", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, WS_EX_TOPMOST, 0, 0,
                                  800, 572));
        g_Bar->CenterWindow();
        ShowBar();
        ASSERT_TRUE(PumpUntil([] { return g_GoButton.load() && g_GoButton.load()->IsEnabled(); }, kWait, NoteQuit))
            << "the course did not become ready";
        // The voice menu's button is hidden in the shipped layout; the handler
        // serves it wherever a layout shows it.
        g_Bar->Find("btn_huamai")->SetVisible(true);
        PumpFor(300, NoteQuit);
    }

    void SetUp() override
    {
        REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
        ASSERT_NE(nullptr, g_Bar);
        logStart_ = ReadFileBytes(kLog).size();
    }

    size_t logStart_ = 0;
};

// Closes the about box, modal inside the bar's handler, from outside once it
// is shown; sets the std::atomic<bool> it is given. A thread procedure.
DWORD WINAPI CloseAboutBoxWhenShown(LPVOID seen)
{
    HWND about = nullptr;
    if (!WaitUntil([&] { return (about = FindWindowA("AboutWnd", nullptr)) != nullptr; }, kWait)) return 1;
    *static_cast<std::atomic<bool>*>(seen) = true;
    Sleep(300);
    PostMessageA(about, WM_CLOSE, 0, 0);
    return 0;
}

}  // namespace

TEST(LessonStartRules, CoursesThatPrepareTheEditorAgain)
{
    const struct {
        const char* course;
        bool forced;
    } cases[] = {{"1028", true}, {"1040", true}, {"1041", false}, {"1067", true}, {"1067abc", true},
                 {"1073", true}, {"1074", false}, {"1066", false}, {"abc1070", false}, {"", false},
                 {"01070", true}, {"10700", false}, {"99999999999999999999", false}};
    for (const auto& c : cases) EXPECT_EQ(c.forced, ForcesPhotoshopPreparation(c.course)) << c.course;
}

TEST_F(MainBarCommandsTest, TheVoiceMenuKeepsOneTickAndSetsWhatThePlayersDo)
{
    // Opened for the first time: no item ticked.
    ClickControl("btn_huamai");
    HWND menu = OpenMenu();
    ASSERT_NE(nullptr, menu);
    RECT button = g_Bar->Find("btn_huamai")->GetPos();
    POINT anchor = {button.right - 120, button.bottom};
    ClientToScreen(g_Bar->GetHWND(), &anchor);
    RECT area;
    GetWindowRect(menu, &area);
    EXPECT_EQ(anchor.x, area.left);
    EXPECT_EQ(anchor.y, area.top);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(0, TickPixelsInRow(menu, row)) << row;

    struct Choice {
        int row;
        const char* item;
        int pack;
        int muted;
        const char* folder;  // of the prompt then played; "" silent
    } choices[] = {
        {3, "menu_yueyu_nv", 2, 0, "粤语"},
        {0, "menu_jingyin", 2, 1, ""},
        {2, "menu_putonghua_nv", 0, 0, "女声"},
        {1, "menu_putonghua_nan", 1, 0, "男声"},
        {1, "menu_putonghua_nan", 1, 0, "男声"},  // chosen again: stays ticked
    };
    bool first = true;
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.item);
        if (!first) {
            ClickControl("btn_huamai");
            menu = OpenMenu();
            ASSERT_NE(nullptr, menu);
        }
        first = false;
        ClickAt(MenuRow(menu, c.row));
        ASSERT_TRUE(MenuGone());
        ASSERT_TRUE(PumpUntil([&] { return Checked(c.item); }, kWait, NoteQuit));
        for (const char* other : {"menu_jingyin", "menu_putonghua_nan", "menu_putonghua_nv", "menu_yueyu_nv"})
            EXPECT_EQ(strcmp(other, c.item) == 0, Checked(other)) << other;
        EXPECT_EQ(c.pack, g_VoicePack.load());
        EXPECT_EQ(c.muted, g_VoiceMuted.load());
        const std::string played = PromptCommand();
        if (*c.folder) EXPECT_NE(std::string::npos, played.find(std::string("//") + c.folder + "//提示.wav")) << played;
        else EXPECT_EQ("", played);

        // Reopened: the tick is on the chosen row only.
        ClickControl("btn_huamai");
        menu = OpenMenu();
        ASSERT_NE(nullptr, menu);
        for (int row = 0; row < 4; ++row) EXPECT_EQ(row == c.row, TickPixelsInRow(menu, row) > 10) << row;
        GetWindowRect(menu, &area);
        if (c.muted) SaveScreenshot("main_bar_voice_menu", area);
        LearnerInput("key Escape");
        ASSERT_TRUE(MenuGone());
    }
    g_bRadio = 0;
}

TEST_F(MainBarCommandsTest, TheLessonAndHelpMenusOpenUnderTheirButtonsAndAct)
{
    // "关于": the about box, modal inside the bar's handler; closed from outside.
    std::atomic<bool> aboutSeen{false};
    HANDLE closer = CreateThread(nullptr, 0, CloseAboutBoxWhenShown, &aboutSeen, 0, nullptr);
    ClickControl("btn_jiahao");
    HWND menu = OpenMenu();
    ASSERT_NE(nullptr, menu);
    ClickAt(MenuRow(menu, 2));
    ASSERT_TRUE(PumpUntil([&] { return WaitForSingleObject(closer, 0) == WAIT_OBJECT_0; }, kWait, NoteQuit));
    CloseHandle(closer);
    EXPECT_TRUE(aboutSeen);
    ASSERT_TRUE(PumpUntil([] { return FindWindowA("AboutWnd", nullptr) == nullptr; }, kWait, NoteQuit));

    // The lesson menu, at the button's left edge: "课前说明" minimises the bar
    // (no second slide in this course: nothing is shown).
    ClickControl("btn_caidan");
    menu = OpenMenu();
    ASSERT_NE(nullptr, menu);
    RECT area;
    GetWindowRect(menu, &area);
    RECT button = g_Bar->Find("btn_caidan")->GetPos();
    POINT anchor = {button.left, button.bottom};
    ClientToScreen(g_Bar->GetHWND(), &anchor);
    EXPECT_EQ(anchor.x, area.left);
    EXPECT_EQ(anchor.y, area.top);
    SaveScreenshot("main_bar_lesson_menu", area);
    ClickAt(MenuRow(menu, 0));
    ASSERT_TRUE(MenuGone());
    EXPECT_TRUE(PumpUntil([] { return IsIconic(g_Bar->GetHWND()) != FALSE; }, kWait, NoteQuit));
    EXPECT_NE(std::string::npos, LogTail(logStart_).find("menu item chosen: menu_kaishi"));
    ShowBar();

    // The help menu's web pages and the logo's home page (a program takes the
    // focus each time: last).
    RecordingBrowser browser;
    // The help menu, 120 pixels left of its button's right edge.
    const struct {
        int row;
        const char* address;
    } pages[] = {{0, "https://vesk.example/about/soft"}, {1, "https://vesk.example/feedback"}};
    for (const auto& page : pages) {
        ClickControl("btn_jiahao");
        HWND menu = OpenMenu();
        ASSERT_NE(nullptr, menu);
        RECT area;
        GetWindowRect(menu, &area);
        RECT button = g_Bar->Find("btn_jiahao")->GetPos();
        POINT anchor = {button.right - 120, button.bottom};
        ClientToScreen(g_Bar->GetHWND(), &anchor);
        EXPECT_EQ(anchor.x, area.left);
        SaveScreenshot("main_bar_help_menu", area);
        ClickAt(MenuRow(menu, page.row));
        ASSERT_TRUE(MenuGone());
        EXPECT_TRUE(browser.Opened(page.address)) << page.address;
    }
    ClickControl("btn_logo");
    EXPECT_TRUE(browser.Opened("https://vesk.example/"));
}

// Both starts of a lesson beside a prepared editor: the go button of a course
// without before-class slides, and the restart message that the slides'
// hand-over (or the end message's play-again) posts. Each ends with the runner
// going, the bar minimised with its go button off, and the editor maximised
// and in front: the guide's start-up sends the editor its first keys then, so
// the bar's last minimise must not take the foreground.
TEST_F(MainBarCommandsTest, EachLessonStartLeavesThePreparedEditorInFrontOfTheMinimisedBar)
{
    const struct {
        const char* start;
        bool goButton;
    } starts[] = {{"the go button", true}, {"the restart message", false}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.start);
        const size_t logStart = ReadFileBytes(kLog).size();
        RecordingWindow photoshop("Photoshop", "Adobe Photoshop CS6");
        ShowWindow(photoshop.Handle(), SW_SHOWNOACTIVATE);
        WritePrivateProfileStringA("init_ps", "init_ps", "1", kInitPsIni);
        DeleteFolderTree(UserDataBaseFolder() + "\\vesk\\temp\\ppt");  // no before-class slides
        g_LessonStarted = 0;
        g_DemoMayRun = 0;
        g_VoiceOn = 0;
        g_Bar->activatedBesideLesson = false;

        if (start.goButton) ClickControl("btn_go");
        else PostRestartLesson(g_Bar->GetHWND());
        // The start runs in one go on this (the bar's) thread: once the runner
        // is seen, the bar has made its last move.
        ASSERT_TRUE(PumpUntil([&] { return LogTail(logStart).find("lesson runner started") != std::string::npos; },
                              kWait, NoteQuit))
            << LogTail(logStart);
        EXPECT_EQ(start.goButton ? 1 : 0, g_LessonStarted.load());
        EXPECT_FALSE(g_GoButton.load()->IsEnabled());
        EXPECT_TRUE(IsIconic(g_Bar->GetHWND()));
        EXPECT_EQ(1, g_DemoMayRun.load());
        EXPECT_EQ(1, g_VoiceOn.load());
        EXPECT_EQ(1, g_VoicePack.load());  // the voice chosen before stays
        EXPECT_TRUE(PhotoshopPrepared());  // course 9931 keeps the editor as it is
        WPARAM command = 0;
        EXPECT_TRUE(photoshop.Got(WM_SYSCOMMAND, &command));
        EXPECT_EQ((WPARAM)SC_MAXIMIZE, command & 0xFFF0);
        PumpFor(500, NoteQuit);
        EXPECT_FALSE(g_Bar->activatedBesideLesson.load()) << "the bar took the foreground beside the lesson's threads";
        EXPECT_EQ(photoshop.Handle(), GetForegroundWindow()) << "the bar is " << g_Bar->GetHWND();

        // As the lesson end would: the lesson is over, the go button back.
        EXPECT_TRUE(StopLessonThreads(kWait));
        g_LessonStarted = 0;
        g_GoButton.load()->SetEnabled(true);
        ShowBar();
    }
}

// In Wine's desktop the minimised bar keeps its button on the task bar, and
// the learner's click on that button brings the bar back in front.
TEST_F(MainBarCommandsTest, TheMinimisedBarComesBackByItsTaskBarButton)
{
    if (!TaskBar()) GTEST_SKIP() << "no task bar: Wine's own desktop shows one";
    HWND bar = g_Bar->GetHWND();
    SendMessageA(bar, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(PumpUntil([&] { return IsIconic(bar) != FALSE; }, kWait, NoteQuit));
    RECT button = {};
    ASSERT_TRUE(PumpUntil([&] { return !IsRectEmpty(&(button = TaskBarButtonOf(bar))); }, kWait, NoteQuit))
        << "the minimised bar has no task-bar button";
    SaveScreenshot("main_bar_task_bar_button", RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    ClickAt({(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    EXPECT_TRUE(PumpUntil([&] { return !IsIconic(bar) && IsWindowVisible(bar) && GetForegroundWindow() == bar; }, kWait,
                          NoteQuit))
        << "the click on the bar's button did not bring it back";
    ShowBar();
}

// Any program on the desktop can post the bar 1579: only a request of this
// program's own hand-over restarts the lesson, none from another process.
TEST_F(MainBarCommandsTest, ARestartPostedByAnotherProgramStartsNoLesson)
{
    RecordingWindow photoshop("Photoshop", "Adobe Photoshop CS6");
    WritePrivateProfileStringA("init_ps", "init_ps", "1", kInitPsIni);
    g_LessonStarted = 0;
    for (LPARAM lParam : {(LPARAM)0, (LPARAM)0x41414141}) {
        const size_t logStart = ReadFileBytes(kLog).size();
        ForeignMessage post(true, g_Bar->GetHWND(), WM_RESTART_LESSON, 0, lParam);
        ASSERT_TRUE(PumpUntil([&] { return post.Ended(); }, kWait, NoteQuit));
        EXPECT_TRUE(post.Delivered());
        ASSERT_TRUE(PumpUntil([&] { return LogTail(logStart).find("lesson restart ignored") != std::string::npos; },
                              kWait, NoteQuit))
            << LogTail(logStart);
        EXPECT_EQ(std::string::npos, LogTail(logStart).find("lesson runner started")) << LogTail(logStart);
    }
}

TEST_F(MainBarCommandsTest, TheAfterClassSlidesTheRunnerAsksForComeUpOnTheUiThreadAndOutliveTheRunner)
{
    // Three pages after the lesson (any pictures of the skin will do), and the
    // player's window closed by the learner's Escape: the player makes it again.
    const CString deck = SlideFolder(kSlidesAfterLesson);
    DeleteFolderTree(deck);
    CreateDirectoryPath(deck);
    for (int page = 1; page <= 3; ++page)
        ASSERT_TRUE(CopyFileA(FullPath("Skin\\Player\\imgs\\player\\btn_again.png").c_str(),
                              SlidePagePath(kSlidesAfterLesson, page), FALSE));
    CCYPlayWnd* player = g_SlidesAfter;
    ASSERT_NE(nullptr, player);
    if (IsWindow(player->GetHWND())) DestroyWindow(player->GetHWND());

    // The runner's lesson end asks for them from its own thread, which then ends.
    std::thread runner([] { RunnerShowAfterClassSlides(); });
    runner.join();
    HWND slides = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (slides = FindWindowA("CYPlayWnd", "课后总结")) && IsWindowVisible(slides); },
                          kWait, NoteQuit));
    PumpFor(500, NoteQuit);
    ASSERT_TRUE(IsWindow(slides)) << "the player went with the runner's thread";
    EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(slides, nullptr));
    EXPECT_EQ(slides, player->GetHWND());
    EXPECT_EQ(4, player->GetPageCount());  // the three pages and the summary page
    // A working window: the learner turns to the summary page, which offers the lesson again.
    SetForegroundWindow(slides);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == slides; }, kWait, NoteQuit))
        << "foreground: " << GetForegroundWindow();
    ASSERT_TRUE(LearnerKeysTo(slides, "key Right Right Right"));
    // The bar's loop hands keys to the framework's filters, where the player takes them.
    const auto barLoop = [](MSG* msg) { return NoteQuit(msg) || CPaintManagerUI::TranslateMessage(msg); };
    EXPECT_TRUE(PumpUntil([&] { return player->GetCurImage() == CKiteString(SlidePagePath(kSlidesAfterLesson, 4)); },
                          kWait, barLoop))
        << "shows " << player->GetCurImage().GetData();
    RECT area;
    GetWindowRect(slides, &area);
    SaveScreenshot("after_class_slides_from_runner", area);

    DestroyWindow(slides);
    DeleteFolderTree(deck);
    ShowBar();
}

namespace {

// The lesson runner's question, asked on a thread of its own as the runner
// asks it; its answer lands in answer (-1 until then).
std::thread AskAsTheRunner(const char* text, std::atomic<int>& answer)
{
    return std::thread([text, &answer] { answer = (int)RunnerShowTitledMessage("Vesk提示", text); });
}

// The titled message box once it is shown and painted (null after the wait).
HWND ShownQuestionBox()
{
    HWND box = nullptr;
    WaitUntil([&] {
        return (box = FindWindowA("MsgWnd", nullptr)) && IsWindowVisible(box) && !GetUpdateRect(box, nullptr, FALSE);
    }, kWait);
    return box && IsWindowVisible(box) ? box : nullptr;
}

// The learner clicks a button of the box.
void ClickBoxButton(HWND box, const char* name)
{
    auto* dialog = dynamic_cast<WindowImplBase*>(reinterpret_cast<CWindowWnd*>(GetWindowLongPtrA(box, GWLP_USERDATA)));
    CControlUI* button = dialog ? dialog->m_Manager.FindControl(name) : nullptr;
    if (!button) return;
    const RECT pos = button->GetPos();
    POINT p = {(pos.left + pos.right) / 2, (pos.top + pos.bottom) / 2};
    ClientToScreen(box, &p);
    ClickAt(p);
}

}  // namespace

TEST_F(MainBarCommandsTest, EachOfTheRunnersQuestionsGetsItsOwnBoxsAnswerAndOneNotShownGetsNone)
{
    ShowBar();
    ResetGuideStop();  // a question of a lesson that is not stopping
    std::atomic<int> confirmed{-1}, closed{-1}, refused{-1};
    std::atomic<bool> refusedWhileOpen{false}, done{false};
    std::thread first, second, third;
    // The boxes run modally on this (the UI) thread: the learner's part is
    // played from another thread.
    std::thread learner([&] {
        first = AskAsTheRunner("第一问：请点击确定按钮", confirmed);
        HWND box = ShownQuestionBox();
        if (box) ClickBoxButton(box, "confirm_btn");
        if (!WaitUntil([&] { return confirmed != -1 && !IsWindow(box); }, kWait)) {
            done = true;
            return;
        }

        second = AskAsTheRunner("第二问：请关闭本窗口", closed);
        box = ShownQuestionBox();
        if (box) {
            RECT area;
            GetWindowRect(box, &area);
            SaveScreenshot("main_bar_runner_second_question", area);
        }
        // Asked while the second box is open: not shown.
        third = AskAsTheRunner("第三问：不会显示", refused);
        refusedWhileOpen = WaitUntil([&] { return refused != -1; }, kWait) && IsWindow(box) && closed == -1;
        if (box) ClickBoxButton(box, "closebtn");
        WaitUntil([&] { return closed != -1; }, kWait);
        done = true;
    });
    PumpUntil([&] { return done.load(); }, 4 * kWait, NoteQuit);
    learner.join();
    for (std::thread* t : {&first, &second, &third})
        if (t->joinable()) t->join();

    EXPECT_EQ(1, confirmed.load());
    EXPECT_EQ(2, closed.load());
    EXPECT_TRUE(refusedWhileOpen.load()) << "the third question waited for the open box";
    EXPECT_EQ(0, refused.load()) << "a question not shown has no answer, least of all the first box's";
    EXPECT_NE(std::string::npos, LogTail(logStart_).find("message not shown, another box is open: Vesk提示#第三问"));
}

TEST_F(MainBarCommandsTest, TheCloseButtonReportsEndsTheLessonThreadsAndQuits)
{
    LauncherSharedMemory launcher("1,u555");
    RecordingWindow shadow("#32770", "ShadowWnd");
    RecordingWindow reference("#32770", "参考");
    WritePrivateProfileStringA("x", "x", "1", ".//diaolog_compare.ini");
    const CString temp = UserDataBaseFolder() + "\\vesk\\temp";
    CreateDirectoryPath(temp + "\\findpic");
    g_CurrentStep = 4;
    g_StepCount = 10;
    g_RunnerSawWindows = -1;
    g_RoundHwnd = g_RoundWnd.load() ? g_RoundWnd.load()->GetSafeHwnd() : nullptr;
    StartGuideThreads(WatchfulRunner);
    ASSERT_TRUE(PumpUntil([] { return g_RunnerRunning == 1; }, kWait, NoteQuit));
    g_QuitSeen = false;

    ClickControl("closebtn");
    ASSERT_TRUE(PumpUntil([] { return g_QuitSeen.load(); }, kWait, NoteQuit)) << LogTail(logStart_);
    EXPECT_EQ(0, g_RunnerRunning.load());
    EXPECT_EQ(1, g_RunnerSawWindows.load());  // the close button leaves the windows
    EXPECT_FALSE(IsWindowVisible(g_Bar->GetHWND()));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(temp));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(".//diaolog_compare.ini"));
    EXPECT_TRUE(shadow.Got(WM_CLOSE));
    EXPECT_TRUE(reference.Got(WM_CLOSE));
    // The layer-model lock is still usable by whatever runs until the end.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(g_LayerInfoMutex, 0));
    ReleaseMutex(g_LayerInfoMutex);
    JournalEntry report;
    ASSERT_TRUE(FindJournalEntry("/api/soft/part_process", "uid=u555", report));
    EXPECT_TRUE(report.goodToken);
    EXPECT_EQ(0u, report.body.find("path=35%2F1011%2F38%2F9931&process=50&uid=u555&token=")) << report.body;
}

TEST_F(MainBarCommandsTest, AltF4CancelsTheRunnersQuestionAndEndsTheLessonThreadsBeforeTheWindowsGo)
{
    ShowBar();
    const CString temp = UserDataBaseFolder() + "\\vesk\\temp";
    CreateDirectoryPath(temp + "\\findpic");
    g_RunnerSawWindows = -1;
    g_RunnerAnswer = -1;
    ASSERT_NE(nullptr, g_RoundWnd.load());
    g_RoundHwnd = g_RoundWnd.load()->GetSafeHwnd();
    ASSERT_TRUE(IsWindow(g_RoundHwnd));
    g_QuitSeen = false;
    // The question's box runs modally on this (the UI) thread: the learner's
    // part is played from another thread. While the box is up, the learner
    // makes the bar the active window and presses Alt+F4.
    std::atomic<HWND> question{nullptr};
    std::atomic<int> answerWhileOpen{0};
    std::atomic<bool> barActive{false};
    std::thread learner([&] {
        HWND box = nullptr;
        if (!WaitUntil([&] { return (box = FindWindowA("MsgWnd", nullptr)) && IsWindowVisible(box); }, kWait)) return;
        question = box;
        Sleep(300);  // painted
        RECT area;
        GetWindowRect(box, &area);
        SaveScreenshot("main_bar_runner_question", area);
        answerWhileOpen = g_RunnerAnswer.load();
        RECT bar;
        GetWindowRect(g_Bar->GetHWND(), &bar);
        ClickAt({bar.left + 300, bar.top + 10});
        barActive = WaitUntil([] { return GetForegroundWindow() == g_Bar->GetHWND(); }, kWait);
        if (barActive) LearnerKeysTo(g_Bar->GetHWND(), "key alt+F4");
        // A box that outlives the close is closed here, so the test can end.
        if (!WaitUntil([&] { return !IsWindow(box); }, kWait)) PostMessageA(box, WM_CLOSE, 1, 0);
    });
    StartGuideThreads(QuestioningRunner);
    const bool quit = PumpUntil([] { return g_QuitSeen.load(); }, kWait, NoteQuit);
    learner.join();
    ASSERT_NE(nullptr, question.load()) << "the runner's question did not show";
    EXPECT_EQ(-1, answerWhileOpen.load()) << "the runner waits while the question is open";
    ASSERT_TRUE(barActive.load());
    ASSERT_TRUE(quit) << LogTail(logStart_);

    EXPECT_EQ(1, g_RunnerSawWindows.load());  // ended while its windows were still there
    EXPECT_EQ(0, g_RunnerRunning.load());
    EXPECT_EQ(2, g_RunnerAnswer.load());  // the question cancelled
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(question.load()); }, kWait, NoteQuit));
    EXPECT_FALSE(IsWindow(g_RoundHwnd));
    EXPECT_EQ(nullptr, g_RoundWnd.load());
    EXPECT_EQ(nullptr, g_DiaRectModelWnd.load());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(temp));
    EXPECT_NE(std::string::npos, LogTail(logStart_).find("closed by the system"));

    // The application object's end: the bar's window goes and the bar with it.
    DestroyWindow(g_Bar->GetHWND());
    PumpFor(200, NoteQuit);
    g_Bar = nullptr;
}
