// The overlays as a lesson thread asks for them: the thread goes on while the
// UI thread is busy (it never waits for a show or hide), the UI thread makes
// the changes in the order they were asked once it pumps, and what the thread
// reads back right after asking is what it asked for. The overlays never take
// activation from the window in front.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>

#include "globals.h"
#include "guide_stop.h"
#include "guide_window.h"
#include "focus.h"
#include "marks/rect_other.h"
#include "marks/round_wnd.h"
#include "menu_frame/dia_rect_model.h"
#include "message_pump.h"
#include "overlay_requests.h"
#include "overlay_resource_ids.h"
#include "shortcut/shortcut_key.h"
#include "shortcuts/shortcut_steps.h"
#include "idioms/step_idioms.h"
#include "trans_marker/trans_marker.h"
#include "ui_thread.h"

namespace {

LRESULT CALLBACK PlainProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcA(wnd, msg, wp, lp); }

// A top-level window of that class and title, as the program's own are found.
// A system class (the dialogs' "#32770") is used as it is: a class of this
// module by that name would stand in for it in every dialog made afterwards.
HWND MakeWindow(const char* cls, const char* title, DWORD style = WS_POPUP, DWORD exStyle = WS_EX_TOOLWINDOW)
{
    const HINSTANCE module = GetModuleHandleA(nullptr);
    WNDCLASSA wc = {};
    if (!GetClassInfoA(nullptr, cls, &wc)) {
        wc.lpfnWndProc = PlainProc;
        wc.hInstance = module;
        wc.lpszClassName = cls;
        wc.hbrBackground = (HBRUSH)GetStockObject(GRAY_BRUSH);
        RegisterClassA(&wc);
    }
    return CreateWindowExA(exStyle, cls, title, style, 40, 40, 200, 100, nullptr, nullptr, module, nullptr);
}

bool Visible(HWND wnd) { return IsWindowVisible(wnd) != FALSE; }

}  // namespace

class OverlaysFromALessonThread : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AttachUiThread()) << "this thread is the UI thread";
        ASSERT_TRUE(hint_.Create(IDD_SHORTCUT_KEY));
        hint_.ShowWindow(SW_HIDE);
        g_ShortcutKeyWnd = &hint_;
        guide_ = MakeWindow("MainWnd", "Lumora");
        bubble_ = MakeWindow("LineTipWnd", "LineTipWnd");
        frame_ = MakeWindow("#32770", "矩形选框");
        ASSERT_TRUE(guide_ && bubble_ && frame_);
        PumpFor(100);
    }
    void TearDown() override
    {
        PumpFor(100);
        g_ShortcutKeyWnd = nullptr;
        hint_.DestroyWindow();
        for (HWND wnd : {guide_, bubble_, frame_}) DestroyWindow(wnd);
        // The program's own windows of these classes, made by later tests, get their own procedures.
        for (const char* cls : {"MainWnd", "LineTipWnd"}) UnregisterClassA(cls, GetModuleHandleA(nullptr));
        DetachUiThread();
    }

    // Runs the request on a lesson thread while this, the UI thread, pumps
    // nothing, then readBack there (when given): what the thread sees right
    // after asking. true when both returned meanwhile; a request that waits
    // for this thread is let through afterwards.
    bool ReturnsWhileTheUiThreadIsBusy(const std::function<void()>& request, const std::function<bool()>& readBack,
                                       bool& seen)
    {
        call_ = Call{&request, &readBack, false};
        HANDLE thread = CreateThread(nullptr, 0, &OverlaysFromALessonThread::RunCall, &call_, 0, nullptr);
        // Busy: no message of this thread runs until the lesson thread ended.
        const bool returned = WaitForSingleObject(thread, 10000) == WAIT_OBJECT_0;
        if (!returned) PumpUntil([&] { return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0; }, 60000);
        CloseHandle(thread);
        seen = call_.seen;
        return returned;
    }

    struct Call {
        const std::function<void()>* request;
        const std::function<bool()>* readBack;
        bool seen;
    };
    static DWORD WINAPI RunCall(LPVOID p)
    {
        auto* call = static_cast<Call*>(p);
        (*call->request)();
        if (*call->readBack) call->seen = (*call->readBack)();
        return 0;
    }

    Call call_ = {};
    CShortcutKey hint_;
    HWND guide_ = nullptr, bubble_ = nullptr, frame_ = nullptr;
};

TEST_F(OverlaysFromALessonThread, ShowsAndHidesNeverWaitForTheUiThreadAndRunInOrder)
{
    HWND hint = hint_.GetSafeHwnd();
    const auto hintShown = [] { return ShortcutHintVisible(); };
    // The runner's waits for a bubble or frame the learner closes: they end at
    // once when the window was just asked to hide.
    const auto bubbleWaitEnds = [] { return !WaitBubbleHidden(10, false); };
    const auto frameWaitEnds = [] { return !WaitFrameHidden(FrameWait::WithoutRedoCheck); };
    struct Case {
        const char* what;
        HWND window;
        bool shownBefore;
        std::function<void()> request;
        std::function<bool()> readBack;  // on the lesson thread right after: true as asked
        bool shownAfter;
    } cases[] = {
        {"the hint shown released", hint, false, [] { ShowShortcutHintReleased("存储(Ctrl+S)", true); }, hintShown,
         true},
        {"the hint hidden", hint, true, [] { HideShortcutHint(); }, [] { return !ShortcutHintVisible(); }, false},
        {"the hint flashed: shown, then hidden", hint, false, [] { FlashShortcutHint("Down(↓)", 0, true); },
         [] { return !ShortcutHintVisible(); }, false},
        {"the hint hidden, then shown again", hint, true,
         [] {
             HideShortcutHint();
             ShowShortcutHintReleased("存储(Ctrl+S)", false);
         },
         hintShown, true},
        {"the guide's main window hidden", guide_, true, [] { HideGuideWindow(); }, nullptr, false},
        {"the step bubble hidden", bubble_, true, [] { HideStepBubble(); }, bubbleWaitEnds, false},
        {"the menu frame hidden", frame_, true, [this] { HideWnd(frame_); }, frameWaitEnds, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowWindow(c.window, c.shownBefore ? SW_SHOWNOACTIVATE : SW_HIDE);
        PumpFor(50);
        ASSERT_EQ(c.shownBefore, Visible(c.window));
        bool seen = false;
        EXPECT_TRUE(ReturnsWhileTheUiThreadIsBusy(c.request, c.readBack, seen))
            << "the lesson thread waited for the UI thread";
        if (c.readBack) {
            EXPECT_TRUE(seen) << "read back on the lesson thread as asked, before the UI thread ran it";
        }
        EXPECT_TRUE(PumpUntil([&] { return Visible(c.window) == c.shownAfter; }, 10000))
            << "the UI thread made the change, the last request last";
        PumpFor(100);
        EXPECT_EQ(c.shownAfter, Visible(c.window)) << "and nothing undid it";
    }
}

namespace {

DWORD WINAPI WaitForTheBubble(LPVOID ended)
{
    WaitBubbleHidden();
    static_cast<std::atomic<bool>*>(ended)->store(true);
    return 0;
}

}  // namespace

// The program's stop ends a lesson thread's wait for the step bubble, which
// the learner has not closed: the runner's loop can then stop.
TEST_F(OverlaysFromALessonThread, BubbleWaitEndsAtTheProgramsStop)
{
    ResetGuideStop();
    g_RedoStepRequest = 0;
    ShowWindow(bubble_, SW_SHOWNOACTIVATE);
    PumpFor(50);
    std::atomic<bool> ended{false};
    HANDLE thread = CreateThread(nullptr, 0, &WaitForTheBubble, &ended, 0, nullptr);
    PumpFor(300);
    EXPECT_FALSE(ended.load()) << "it waits while the bubble is up";
    RequestGuideStop();
    EXPECT_TRUE(PumpUntil([&] { return ended.load(); }, 5000));
    WaitForSingleObject(thread, 5000);
    CloseHandle(thread);
    ResetGuideStop();
}

// The overlay dialogs the lesson threads show and hide, made as the main bar
// makes them: none takes the foreground from the window in front, none can be
// activated by a click, and none is a window the window manager frames (a
// system menu or a caption makes one; under X11 each hide of such a window
// waits for the window manager).
TEST(OverlayDialogs, NeverTakeActivation)
{
    // The editor in front, as a learner works in it (the hint gives it the
    // keyboard back when it paints).
    HWND front = MakeWindow("Photoshop", "Adobe Photoshop CS6", WS_OVERLAPPEDWINDOW, 0);
    ShowWindow(front, SW_SHOW);
    SetForegroundWindow(front);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == front; }, 5000));

    CShortcutKey hint;
    CDiaRectModel menuFrame;
    CRect_Other otherFrame;
    CRoundWnd round;
    CTransDialog marker;
    struct Case {
        const char* what;
        CDialog* dialog;
        UINT id;
    } cases[] = {
        {"the shortcut hint", &hint, IDD_SHORTCUT_KEY},
        {"the menu frame", &menuFrame, IDD_DIA_RECT_MODEL},
        {"the rectangle frame", &otherFrame, IDD_DIA_RECT_MODEL},
        {"the round marker", &round, IDD_ROUND_WND},
        {"the transform marker", &marker, IDD_TRANS_MARKER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(front, GetForegroundWindow()) << "the editor in front before it is made";
        ASSERT_TRUE(c.dialog->Create(c.id));
        EXPECT_EQ(front, GetForegroundWindow()) << "made without taking the foreground";
        c.dialog->ShowWindow(SW_HIDE);
        HWND wnd = c.dialog->GetSafeHwnd();
        ShowOverlay(wnd, true);  // as the lesson threads show them
        PumpFor(200);
        char cls[64] = "";
        GetClassNameA(GetForegroundWindow(), cls, sizeof cls);
        EXPECT_EQ(front, GetForegroundWindow()) << "shown without taking the foreground; in front: " << cls;
        EXPECT_FALSE(IsIconic(wnd)) << "shown in its place, not as made (minimised)";
        EXPECT_TRUE(GetWindowLongA(wnd, GWL_EXSTYLE) & WS_EX_NOACTIVATE);
        EXPECT_FALSE(GetWindowLongA(wnd, GWL_STYLE) & WS_SYSMENU);
        EXPECT_NE(WS_CAPTION, (DWORD)GetWindowLongA(wnd, GWL_STYLE) & WS_CAPTION);
        c.dialog->DestroyWindow();
    }
    DestroyWindow(front);
}
