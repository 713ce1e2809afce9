// What the lesson thread waits on: the step clock's own cost beside the
// steps' pauses and the learner's time; a window of another thread that does
// not answer, asked within its bound, and moved, scrolled or typed into
// without waiting on it; a step's message in a demonstration, which shows no
// box, and the file dialog list's box, which the UI thread shows.
#include <gtest/gtest.h>

#include <windows.h>

#include <string.h>

#include <atomic>
#include <string>

#include "client_log.h"
#include "dialogs/dialog_edit_step.h"
#include "editor_view/canvas_demo_view.h"
#include "dialog_children.h"
#include "editor_view/material_screen.h"
#include "file_dialogs/file_dialog_list.h"
#include "file_dialogs/material_steps.h"
#include "globals.h"
#include "guide_stop.h"
#include "image_plugin.h"
#include "imagematch_test_support.h"
#include "loop/runner_services.h"
#include "loop/step_clock.h"
#include "prerequisite.h"
#include "ui_thread.h"
#include "window_answers.h"
#include "window_moves.h"

namespace {

// Keeps the lesson thread busy (no pause) for about ms.
void Work(DWORD ms)
{
    const DWORD start = GetTickCount();
    volatile unsigned spin = 0;
    while (GetTickCount() - start < ms) ++spin;
}

TEST(StepClock, OwnCostIsTheWallTimeLessThePausesAndTheLearnersTime)
{
    StepClock clock;
    clock.Start(7);
    SleepUnlessStopped(200);
    StepPause(150);
    Work(120);
    {
        const LearnersTime answering;
        Sleep(250);               // the learner's time even where no counted pause is taken
        SleepUnlessStopped(100);  // a pause inside it is counted once
    }
    const StepCost cost = clock.Read();
    printf("step of 350 ms of pauses, 350 ms of the learner's and 120 ms of work: took %d ms, paused %d ms (the "
           "learner's %d ms), own cost %d ms\n",
           (int)cost.wallMs, (int)cost.pausedMs, (int)cost.learnerMs, (int)cost.OwnMs());
    EXPECT_GE(cost.pausedMs, 340u + 340u);
    EXPECT_GE(cost.learnerMs, 340u);
    EXPECT_LE(cost.learnerMs, cost.pausedMs);
    EXPECT_LE(cost.pausedMs, cost.wallMs);
    EXPECT_EQ(cost.OwnMs(), cost.wallMs - cost.pausedMs);
    EXPECT_GE(cost.OwnMs(), 100u);  // the work is the runner's own

    const std::streamoff from = ClientLogSize();
    clock.Stop(true);
    const std::string log = ClientLogSince(from);
    EXPECT_NE(log.find("step 7 took "), std::string::npos) << log;
    EXPECT_NE(log.find("the runner's own cost "), std::string::npos) << log;
}


// A demonstration keeps many short pauses (the retyped field's key presses,
// the pointer's stages): what each lasts beyond a whole millisecond is
// paused time too, never the runner's own cost.
TEST(StepClock, ManyShortPausesCountWhole)
{
    StepClock clock;
    clock.Start(8);
    for (int i = 0; i < 150; ++i) {
        const CountedPause pause;
        LARGE_INTEGER start, now, perSecond;
        QueryPerformanceFrequency(&perSecond);
        QueryPerformanceCounter(&start);
        do QueryPerformanceCounter(&now);  // 0.9 ms, a pause of under a millisecond
        while ((now.QuadPart - start.QuadPart) * 10000 < perSecond.QuadPart * 9);
    }
    const StepCost cost = clock.Read();
    printf("150 pauses of 0.9 ms: took %d ms, paused %d ms, own cost %d ms\n", (int)cost.wallMs, (int)cost.pausedMs,
           (int)cost.OwnMs());
    EXPECT_GE(cost.pausedMs, 130u) << "the pauses' parts of a millisecond were dropped";
    EXPECT_LE(cost.pausedMs, cost.wallMs);
}

// A bounded wait ends on the clock: each look here costs 40 ms of work, as
// a loaded machine stretches every pause and look, and the wait still ends
// near its bound (a count of its 10 ms pauses would take 2 s for 400 ms).
TEST(BoundedWait, EndsOnTheClockHoweverLongItsLooksAndPausesTake)
{
    int looks = 0;
    DWORD start = GetTickCount();
    EXPECT_FALSE(PauseUntil([&] { ++looks; Work(40); return false; }, 400));
    const DWORD took = GetTickCount() - start;
    printf("a 400 ms wait with 40 ms looks: %u ms, %d looks\n", (unsigned)took, looks);
    EXPECT_LT(took, 1000u);
    EXPECT_GE(took, 400u);

    start = GetTickCount();
    EXPECT_TRUE(PauseUntil([&] { return GetTickCount() - start >= 100; }, 5000)) << "it ends when its event comes";
    EXPECT_LT(GetTickCount() - start, 4000u);
}
// A window whose thread serves no message for busyMs once it is shown (a
// busy or hung editor; INFINITE: until the fixture ends), then serves them.
class BusyWindow : public ::testing::Test {
protected:
    void Show(DWORD busyMs)
    {
        busyMs_ = busyMs;
        shown_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        release_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        thread_ = CreateThread(nullptr, 0, Run, this, 0, &threadId_);
        ASSERT_EQ(WaitForSingleObject(shown_, 10000), WAIT_OBJECT_0);
        ASSERT_TRUE(window_);
    }
    void TearDown() override
    {
        if (!thread_) return;
        SetEvent(release_);
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        WaitForSingleObject(thread_, 10000);
        CloseHandle(thread_);
        CloseHandle(shown_);
        CloseHandle(release_);
    }
    static DWORD WINAPI Run(LPVOID self)
    {
        auto* t = static_cast<BusyWindow*>(self);
        t->window_ = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "EDIT", "100", WS_POPUP | WS_VISIBLE, 200, 200,
                                     120, 40, nullptr, nullptr, nullptr, nullptr);
        // Two scroll bars, as Explorer's list shows them, the second at the end.
        for (int i = 0; i < 2 && t->withScrollBars_; ++i) {
            HWND bar = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_VERT, i * 20, 0, 16, 40,
                                       t->window_, nullptr, nullptr, nullptr);
            SetScrollRange(bar, SB_CTL, 0, 100, FALSE);
            SetScrollPos(bar, SB_CTL, 100, FALSE);
            t->scrollBar_ = bar;
        }
        SetEvent(t->shown_);
        // Answers nothing until then; the silent one is gone before its thread
        // serves again, so no message that timed out reaches it late (its
        // buffer would be gone).
        if (WaitForSingleObject(t->release_, t->busyMs_) == WAIT_OBJECT_0) DestroyWindow(t->window_);
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
        if (IsWindow(t->window_)) DestroyWindow(t->window_);
        return 0;
    }
    DWORD busyMs_ = INFINITE;
    HANDLE shown_ = nullptr, release_ = nullptr, thread_ = nullptr;
    DWORD threadId_ = 0;
    std::atomic<HWND> window_{nullptr};
    bool withScrollBars_ = false;
    std::atomic<HWND> scrollBar_{nullptr};  // the second of them
};

TEST_F(BusyWindow, ASilentWindowIsAskedWithinItsBoundAndLoggedOnce)
{
    Show(INFINITE);
    const std::streamoff from = ClientLogSize();
    char text[100] = "x";
    DWORD start = GetTickCount();
    EXPECT_FALSE(AskWindowText(window_, text, sizeof text));
    printf("a window that does not answer, its text asked: %d ms (%d looks of at most %u ms)\n",
           (int)(GetTickCount() - start), kWindowAnswerLooks, kWindowAnswerMs);
    EXPECT_STREQ(text, "");

    // The canvas's zoom box read from the editor's status bar (a demonstration
    // fitting its zoom): under a window that does not answer it reads as no
    // scale, and returns within its looks.
    g_PhotoshopRect = CRect(200 - 60, 0, 800, 200 + 15 + 10);
    start = GetTickCount();
    EXPECT_EQ(ShownViewScale(), 0.0);
    const DWORD took = GetTickCount() - start;
    printf("the zoom box asked under a window that does not answer: %d ms\n", (int)took);
    EXPECT_LT(took, 1900u);  // ten looks of at most 100 ms; the read waited 2 s in one send before

    const std::string log = ClientLogSince(from);
    size_t lines = 0;
    for (size_t at = log.find("did not answer"); at != std::string::npos; at = log.find("did not answer", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log;
}

TEST_F(BusyWindow, ABusyWindowIsReadOnALaterLook)
{
    Show(3 * kWindowAnswerMs);  // misses the first looks
    g_PhotoshopRect = CRect(200 - 60, 0, 800, 200 + 15 + 10);
    EXPECT_EQ(ShownViewScale(), 1.0) << "the zoom box's 100 read";
}

// A dialog field's read waits on the editor only while it goes unanswered:
// that wait is the step's pause, an answered read none.
TEST_F(BusyWindow, AnUnansweredFieldReadIsTheStepsWait)
{
    Show(INFINITE);
    StepClock clock;
    clock.Start(3);
    LARGE_INTEGER before, after, perSecond;
    QueryPerformanceCounter(&before);
    CString text;
    EXPECT_FALSE(TryReadFieldText(window_, text));
    QueryPerformanceCounter(&after);
    QueryPerformanceFrequency(&perSecond);
    const ULONGLONG waitedMs = (ULONGLONG)((after.QuadPart - before.QuadPart) * 1000 / perSecond.QuadPart);
    const StepCost silent = clock.Read();
    EXPECT_GE(silent.pausedMs + 1, waitedMs) << "the wait on the silent field is the step's pause";

    HWND own = CreateWindowExA(0, "EDIT", "8", WS_POPUP, 0, 0, 40, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(own);
    EXPECT_TRUE(TryReadFieldText(own, text));
    EXPECT_EQ(text, "8");
    EXPECT_EQ(clock.Read().pausedMs, silent.pausedMs) << "an answered read is no pause";
    DestroyWindow(own);
    clock.Stop(false);
}

// Explorer docked over the editor by a material step: while its window does
// not answer, the step waits no longer than the bound, as its pause, and goes
// on; the window takes its place once it answers, and one that answers is in
// its place, in the z-order asked, when the docking returns.
TEST_F(BusyWindow, ExplorerIsDockedWithoutWaitingOnItsThread)
{
    const DWORD busyMs = 4000;
    Show(busyMs);
    g_PhotoshopRect = CRect(100, 50, 1000, 700);
    const RECT dock = {150, 140, 800, 540};
    auto docked = [this, &dock] {
        RECT r;
        return GetWindowRect(window_, &r) && EqualRect(&r, &dock);
    };

    StepClock clock;
    clock.Start(4);
    const std::streamoff from = ClientLogSize();
    const DWORD start = GetTickCount();
    DockExplorer(window_, HWND_TOPMOST);
    const DWORD took = GetTickCount() - start;
    const StepCost cost = clock.Read();
    printf("Explorer docked while its window does not answer: returned in %u ms (paused %u ms)\n", (unsigned)took,
           (unsigned)cost.pausedMs);
    EXPECT_LT(took, busyMs / 2) << "the docking waited on the busy window";
    EXPECT_FALSE(docked());
    EXPECT_LT(cost.OwnMs(), cost.pausedMs) << "the wait on the window is the step's pause";
    EXPECT_NE(ClientLogSince(from).find("did not take its place"), std::string::npos);
    const DWORD raising = GetTickCount();
    RaiseOtherWindow(window_);  // the editor's window brought up at the start-up
    EXPECT_LT(GetTickCount() - raising, busyMs / 2) << "the raise waited on the busy window";

    EXPECT_TRUE(PauseUntil(docked, 4 * busyMs)) << "moved once it answers";
    DockExplorer(window_, HWND_NOTOPMOST);
    EXPECT_TRUE(docked());
    EXPECT_EQ(GetWindowLongA(window_, GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "out of the topmost band";
    clock.Stop(false);
}

// A window of a thread that serves its messages, for as long as it lives.
class AnsweringWindow {
public:
    AnsweringWindow()
    {
        shown_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        thread_ = CreateThread(nullptr, 0, Run, this, 0, &threadId_);
        WaitForSingleObject(shown_, 10000);
    }
    ~AnsweringWindow()
    {
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        WaitForSingleObject(thread_, 10000);
        CloseHandle(thread_);
        CloseHandle(shown_);
    }
    HWND Window() const { return window_; }

private:
    static DWORD WINAPI Run(LPVOID self)
    {
        auto* t = static_cast<AnsweringWindow*>(self);
        t->window_ = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, nullptr,
                                     nullptr, nullptr, nullptr);
        SetEvent(t->shown_);
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
        DestroyWindow(t->window_);
        return 0;
    }
    HANDLE shown_ = nullptr, thread_ = nullptr;
    DWORD threadId_ = 0;
    std::atomic<HWND> window_{nullptr};
};

// The editor's window moved while an Explorer window does not answer: the
// silent window holds back only the moves of its own thread's windows.
TEST_F(BusyWindow, ASilentWindowHoldsBackNoOtherThreadsMoves)
{
    Show(INFINITE);
    EXPECT_FALSE(RaiseOtherWindow(window_));
    AnsweringWindow other;
    ASSERT_TRUE(other.Window());
    const RECT place = {300, 320, 420, 400};
    PlaceOtherWindow(other.Window(), HWND_TOP, place);
    EXPECT_TRUE(PauseUntil(
        [&] {
            RECT r;
            return GetWindowRect(other.Window(), &r) && EqualRect(&r, &place);
        },
        10000))
        << "the move waited behind the silent window's";
}

// Explorer's list scrolled to the selected file while Explorer does not
// answer: the step waits no longer than the bound, logged, and the bar is set
// once it answers.
TEST_F(BusyWindow, ExplorersListIsScrolledWithoutWaitingOnItsThread)
{
    withScrollBars_ = true;
    const DWORD busyMs = 4000;
    Show(busyMs);
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    lstrcatA(folder, "scroll_material");
    CreateDirectoryA(folder, nullptr);
    std::string selected;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg", "g.jpg", "h.jpg", "i.jpg"}) {
        selected = std::string(folder) + "\\" + name;
        CloseHandle(CreateFileA(selected.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    }
    selected = std::string(folder) + "\\c.jpg";
    int expected = 0;
    ComputeOpenDialogScroll(selected.c_str(), 0, 100, expected);
    ASSERT_NE(expected, 100) << "the selected file needs the bar moved";

    StepClock clock;
    clock.Start(6);
    const std::streamoff from = ClientLogSize();
    const DWORD start = GetTickCount();
    EXPECT_FALSE(ScrollSelectedIntoView(window_, selected.c_str()));
    const DWORD took = GetTickCount() - start;
    const StepCost cost = clock.Read();
    printf("Explorer's list scrolled while it does not answer: returned in %u ms (paused %u ms)\n", (unsigned)took,
           (unsigned)cost.pausedMs);
    EXPECT_LT(took, busyMs / 2) << "the scroll waited on the busy window";
    EXPECT_LT(cost.OwnMs(), cost.pausedMs) << "the wait on the window is the step's pause";
    EXPECT_NE(ClientLogSince(from).find("was not scrolled to the selected file"), std::string::npos);
    EXPECT_TRUE(PauseUntil([this, expected] { return GetScrollPos(scrollBar_, SB_CTL) == expected; }, 4 * busyMs))
        << "scrolled once it answers";
    clock.Stop(false);
}

// The plug-in the Place dialog's typing goes through; null when it is not built.
IImageMatch* TypingPlugin()
{
    static IImageMatch* plugin = [] {
        CoInitialize(nullptr);
        char dll[MAX_PATH] = "";
        GetModuleFileNameA(nullptr, dll, MAX_PATH);
        lstrcpyA(strrchr(dll, '\\') + 1, "tq.dll");
        return RegisterImageMatchForTests(dll) ? (IImageMatch*)CreateImageMatchForTests() : nullptr;
    }();
    return plugin;
}

// The Place dialog's folder typed, a character a round trip, into a dialog
// that does not answer: the step waits on it no longer than the bound, as its
// pause (the plug-in waited a second on the first character).
TEST_F(BusyWindow, ThePlaceDialogsTypingWaitsNoLongerThanItsBound)
{
    REQUIRE_PREREQUISITE(TypingPlugin() != nullptr, "the plug-in server tq.dll has not been built");
    IImageMatch* saved = g_ImagePlugin;
    g_ImagePlugin = TypingPlugin();
    Show(4000);
    HWND edit = CreateWindowExA(0, "EDIT", "", WS_POPUP, 0, 0, 200, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(edit);
    StepClock clock;
    clock.Start(9);
    const std::streamoff from = ClientLogSize();
    TypeFolderText(window_, edit, "D:\\Vesk\\PS\\课程\\素材");
    const StepCost cost = clock.Read();
    printf("the Place dialog's folder typed while it does not answer: own cost %u ms (paused %u ms)\n",
           (unsigned)cost.OwnMs(), (unsigned)cost.pausedMs);
    EXPECT_LT(cost.OwnMs(), 5 * kWindowAnswerMs) << "the typing waited on the busy dialog";
    EXPECT_NE(ClientLogSince(from).find("took no typed folder"), std::string::npos) << ClientLogSince(from);
    clock.Stop(false);
    DestroyWindow(edit);
    g_ImagePlugin = saved;
}

// A file dialog pointed at the folder while it does not answer: the name box
// asked to take the focus and given the text, the dialog brought to the
// front, each waited on no longer than the bound (a focus and a text once
// waited through all the looks of a read), and one line logged for it.
TEST_F(BusyWindow, AFileDialogIsPointedAtTheFolderWithinItsBounds)
{
    Show(INFINITE);
    const DWORD kTypingPausesMs = 300 + 300 + 1500;  // the pauses around the set text and the Enter
    const std::streamoff from = ClientLogSize();
    const DWORD start = GetTickCount();
    TypeFolderIntoDialog(window_, window_, "D:\\Vesk\\PS\\课程\\素材", FolderTypingPace{0, 0, 0, false});
    const DWORD took = GetTickCount() - start;
    printf("a file dialog that does not answer pointed at the folder: %u ms, %u ms of them its pauses\n",
           (unsigned)took, (unsigned)kTypingPausesMs);
    EXPECT_LT(took, kTypingPausesMs + kWindowAnswerLooks * kWindowAnswerMs + 9 * kWindowLookPauseMs)
        << "waited on the silent box longer than its bounds";
    const std::string log = ClientLogSince(from);
    size_t lines = 0;
    for (size_t at = log.find("the step goes on"); at != std::string::npos; at = log.find("the step goes on", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log;
    EXPECT_EQ(log.find("did not answer"), std::string::npos) << log;
}

// A message box the file dialog steps show (a list that is not there) is
// shown by the UI thread, in either mode: the lesson's thread goes on at once.
TEST(FileDialogList, AMissingListIsToldInABoxOfTheUiThread)
{
    static std::atomic<bool> returned{false};
    struct Threads {
        static DWORD WINAPI Ui(LPVOID ready)
        {
            const BOOL attached = AttachUiThread();
            SetEvent(ready);
            MSG msg;
            while (attached && GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
            if (attached) DetachUiThread();
            return 0;
        }
        // Closes the box once it shows: the thread that shows it, and whether
        // the list's search had returned by then.
        static DWORD WINAPI Closer(LPVOID seen)
        {
            for (int i = 0; i < 400; ++i) {
                if (HWND box = FindWindowA("#32770", "错误！")) {
                    *(DWORD*)seen = GetWindowThreadProcessId(box, nullptr) | (returned ? 0x80000000u : 0);
                    PostMessageA(box, WM_COMMAND, IDOK, 0);
                    return 0;
                }
                Sleep(25);
            }
            return 0;
        }
    };
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    DWORD uiId = 0;
    HANDLE ui = CreateThread(nullptr, 0, Threads::Ui, ready, 0, &uiId);
    ASSERT_EQ(WaitForSingleObject(ready, 10000), WAIT_OBJECT_0);
    for (int demonstration : {0, 1}) {
        SCOPED_TRACE(demonstration ? "demonstration" : "guided");
        g_bRadio = demonstration;
        returned = false;
        DWORD seen = 0;
        HANDLE closer = CreateThread(nullptr, 0, Threads::Closer, &seen, 0, nullptr);
        const std::streamoff from = ClientLogSize();
        RECT rect = {1, 2, 3, 4};
        EXPECT_FALSE(FindListViewItem(nullptr, "海滩", ListMatch::Contains, rect));
        returned = true;
        WaitForSingleObject(closer, 20000);
        CloseHandle(closer);
        EXPECT_EQ(seen & 0x7fffffffu, uiId) << "the box is the UI thread's";
        EXPECT_TRUE(seen & 0x80000000u) << "the search waited on the box";
        EXPECT_NE(ClientLogSince(from).find("file dialog list: [打开对话框] 尚未显示！"), std::string::npos);
        EXPECT_TRUE(PauseUntil([] { return FindWindowA("#32770", "错误！") == nullptr; }, 10000));
    }
    g_bRadio = 0;
    PostThreadMessageA(uiId, WM_QUIT, 0, 0);
    WaitForSingleObject(ui, 10000);
    CloseHandle(ui);
    CloseHandle(ready);
}

BOOL CALLBACK CountOwnDialog(HWND w, LPARAM count)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    char cls[32] = "";
    GetClassNameA(w, cls, sizeof cls);
    if (pid == GetCurrentProcessId() && IsWindowVisible(w) && strcmp(cls, "#32770") == 0) ++*(int*)count;
    return TRUE;
}

// The process's own top-level dialog windows shown now (a message box).
int OwnDialogsShown()
{
    int dialogs = 0;
    EnumWindows(CountOwnDialog, (LPARAM)&dialogs);
    return dialogs;
}

// Answers "yes" on the message box titled "Vesk提示" once it shows.
DWORD WINAPI AnswerYes(LPVOID)
{
    for (int i = 0; i < 200; ++i) {
        if (HWND box = FindWindowA("#32770", "Vesk提示")) {
            PostMessageA(box, WM_COMMAND, IDYES, 0);
            return 0;
        }
        Sleep(50);
    }
    return 0;
}

TEST(StepNotice, ADemonstrationLogsTheMessageAndShowsNoBox)
{
    // The learner's box stands in as a real message box, answered "yes" by
    // the test once it shows.
    int asked = 0;
    RunnerServices services;
    services.showTitledMessage = [&asked](const char* title, const char* text) -> UINT {
        ++asked;
        HANDLE closer = CreateThread(nullptr, 0, AnswerYes, nullptr, 0, nullptr);
        const int answer = MessageBoxA(nullptr, text, title, MB_YESNO);
        WaitForSingleObject(closer, 10000);
        CloseHandle(closer);
        return answer == IDYES ? 1 : 0;
    };
    SetRunnerServices(services);

    struct Case {
        int demonstration;
        UINT answer;
        int asked;
    } cases[] = {{1, 0, 0}, {0, 1, 1}};
    for (const Case& c : cases) {
        asked = 0;
        g_bRadio = c.demonstration;
        const std::streamoff from = ClientLogSize();
        EXPECT_EQ(RunnerStepNotice(12, "Vesk提示", "操作错误，Vesk将重新引导你操作一遍"), c.answer);
        EXPECT_EQ(asked, c.asked) << "demonstration " << c.demonstration;
        EXPECT_EQ(OwnDialogsShown(), 0);
        const bool logged = ClientLogSince(from).find("step 12: in a demonstration no message is shown: 操作错误") != std::string::npos;
        EXPECT_EQ(logged, c.demonstration == 1);
    }
    g_bRadio = 0;
    SetRunnerServices(RunnerServices());
}

}  // namespace
