// The paint manager's message handling on a real window: control timers and
// their window-timer ids, synchronous and queued notifications, mouse routing
// (hover, press, capture, release elsewhere, right click, wheel), and what a
// removed control may no longer receive.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "control_tree.h"
#include "wait_desktop.h"

using namespace KiteLib;

namespace {

class MessagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { WaitForDesktop(); }
    void SetUp() override
    {
        host_.Open(0, 0, 300, 200);
        root_ = new TestContainer("root");
        a_ = new RecordingControl("a");
        b_ = new RecordingControl("b");
        Place(a_, 10, 10, 100, 50);
        Place(b_, 150, 10, 100, 50);
        root_->Add(a_);
        root_->Add(b_);
        host_.pm.AttachDialog(root_);
        PumpFrameworkUntil([&] { return !root_->IsUpdateNeeded(); }, 5000);  // the first paint lays the tree out
    }
    LRESULT Send(UINT msg, WPARAM wParam, int x, int y)
    {
        return SendMessage(host_.GetHWND(), msg, wParam, MAKELPARAM(x, y));
    }

    HostWindow host_;
    TestContainer* root_ = nullptr;
    RecordingControl* a_ = nullptr;
    RecordingControl* b_ = nullptr;
};

// Counts one private message on its way through the framework's pre-processing.
struct PreMessageProbe : IMessageFilterUI {
    std::atomic<int> seen{0};
    LRESULT MessageHandler(UINT msg, WPARAM, LPARAM, bool& handled) override
    {
        if (msg == WM_APP + 7) {
            seen++;
            handled = true;
        }
        return 0;
    }
};

// Catches the window timers that the manager sets.
struct TimerProbe : IMessageFilterUI {
    std::vector<UINT> ids;
    LRESULT MessageHandler(UINT msg, WPARAM wParam, LPARAM, bool&) override
    {
        if (msg == WM_TIMER) ids.push_back(static_cast<UINT>(wParam));
        return 0;
    }
};

}  // namespace

TEST_F(MessagesTest, FirstLayoutAnnouncesTheWindowOnce)
{
    EXPECT_EQ(1, host_.CountNotes("windowinit:root"));
    PumpFrameworkUntil([&] { return host_.CountNotes("windowsize:root") > 0; }, 5000);
    EXPECT_EQ(1, host_.CountNotes("windowsize:root"));
    EXPECT_EQ(10, a_->GetPos().left);
    root_->NeedUpdate();
    PumpFrameworkUntil([&] { return host_.CountNotes("windowsize:root") > 1; }, 5000);
    EXPECT_EQ(1, host_.CountNotes("windowinit:root"));  // not repeated
}

TEST_F(MessagesTest, TimersGetIdsFrom17AndReuseTheirIdAfterAKill)
{
    TimerProbe probe;
    host_.pm.AddMessageFilter(&probe);
    EXPECT_TRUE(host_.pm.SetTimer(a_, 1, 10));
    EXPECT_FALSE(host_.pm.SetTimer(a_, 1, 10));  // already running
    EXPECT_TRUE(host_.pm.SetTimer(b_, 1, 10));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return a_->Count(EventTimer) > 0 && b_->Count(EventTimer) > 0; }, 5000));
    EXPECT_NE(probe.ids.end(), std::find(probe.ids.begin(), probe.ids.end(), 17u));
    EXPECT_NE(probe.ids.end(), std::find(probe.ids.begin(), probe.ids.end(), 18u));
    EXPECT_EQ(1u, a_->eventParams[std::find(a_->events.begin(), a_->events.end(), EventTimer) - a_->events.begin()]);
    EXPECT_GE(host_.CountNotes("timer:a"), 1);  // the base handling reports the tick

    EXPECT_TRUE(host_.pm.KillTimer(a_, 1));
    EXPECT_FALSE(host_.pm.KillTimer(a_, 1));
    EXPECT_FALSE(host_.pm.KillTimer(a_, 7));
    host_.pm.KillTimer(b_);
    PumpFrameworkPending();
    probe.ids.clear();
    const int before = a_->Count(EventTimer);
    EXPECT_TRUE(host_.pm.SetTimer(a_, 1, 10));  // restarted under its old window-timer id
    ASSERT_TRUE(PumpFrameworkUntil([&] { return a_->Count(EventTimer) > before; }, 5000));
    for (UINT id : probe.ids) EXPECT_EQ(17u, id);
    host_.pm.RemoveMessageFilter(&probe);
}

// Past the 240th window-timer id the ids start again at 0: a new timer skips
// the ids that live timers still hold (sharing one would silence it).
TEST_F(MessagesTest, WindowTimerIdsWrapWithoutCollisions)
{
    std::vector<std::unique_ptr<RecordingControl>> controls;
    for (int i = 0; i < 240; ++i) controls.emplace_back(new RecordingControl);
    for (int i = 0; i < 230; ++i) ASSERT_TRUE(host_.pm.SetTimer(controls[i].get(), 1, 100000));  // ids 17..239, 0..6
    for (int i = 10; i < 230; ++i) host_.pm.KillTimer(controls[i].get());  // ids 17..26 stay alive
    for (int i = 230; i < 240; ++i) ASSERT_TRUE(host_.pm.SetTimer(controls[i].get(), 1, 100000));  // ids 7..16
    ASSERT_TRUE(host_.pm.SetTimer(a_, 9, 10));  // next would be 17, which controls[0] holds
    const int before = a_->Count(EventTimer);
    EXPECT_TRUE(PumpFrameworkUntil([&] { return a_->Count(EventTimer) > before; }, 5000));
    EXPECT_EQ(0, controls[0]->Count(EventTimer));
    for (auto& c : controls) host_.pm.KillTimer(c.get());
}

TEST_F(MessagesTest, QueuedNotificationsArriveInOrderAfterTheSenderReturns)
{
    host_.notes.clear();
    host_.pm.SendNotify(a_, "first", 0, 0, true);
    host_.pm.SendNotify(b_, "second", 0, 0, true);
    host_.pm.SendNotify(a_, "now");
    ASSERT_EQ(1u, host_.notes.size());
    EXPECT_EQ("now:a", host_.notes[0]);
    ASSERT_TRUE(PumpFrameworkUntil([&] { return host_.notes.size() == 3; }, 5000));
    EXPECT_EQ("first:a", host_.notes[1]);
    EXPECT_EQ("second:b", host_.notes[2]);
}

// A control removed while a queued notification names it and its timer runs:
// nothing reaches it afterwards; the notification arrives without a sender.
TEST_F(MessagesTest, ARemovedControlIsNeverReachedAgain)
{
    RecordingControl* doomed = new RecordingControl("doomed", ControlFlagTabStop);
    Place(doomed, 10, 100, 50, 50);
    root_->Add(doomed);
    PumpFrameworkUntil([&] { return !root_->IsUpdateNeeded(); }, 5000);
    ASSERT_TRUE(host_.pm.SetTimer(doomed, 3, 10));
    doomed->SetFocus();
    Send(WM_MOUSEMOVE, 0, 20, 110);  // hovered
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 20, 110);  // pressed: the click control, with capture
    host_.pm.SendNotify(doomed, "later", 0, 0, true);
    host_.notes.clear();
    const int destroyedBefore = RecordingControl::destroyed;
    root_->Remove(doomed);
    EXPECT_EQ(destroyedBefore + 1, RecordingControl::destroyed);
    EXPECT_EQ(nullptr, host_.pm.GetFocus());
    EXPECT_EQ(nullptr, host_.pm.FindControl("doomed"));
    // Pump for a while: timer ticks, the queued notification, mouse and keys.
    Send(WM_MOUSEMOVE, MK_LBUTTON, 25, 115);
    Send(WM_LBUTTONUP, 0, 25, 115);
    Send(WM_KEYDOWN, 'A', 0, 0);
    Send(WM_KEYUP, 'A', 0, 0);
    ASSERT_TRUE(PumpFrameworkUntil([&] { return host_.CountNotes("later:(none)") == 1; }, 5000));
    const DWORD start = GetTickCount();
    PumpFrameworkUntil([&] { return GetTickCount() - start > 200; }, 5000);
    EXPECT_EQ(0, host_.CountNotes("later:doomed"));
    EXPECT_EQ(0, host_.CountNotes("timer:doomed"));
}

// A tree replaced while its old root is alive: the old tree dies at the
// queued-work message, not at once.
TEST_F(MessagesTest, AttachDialogDeletesTheOldTreeLater)
{
    const int before = RecordingControl::destroyed;
    TestContainer* fresh = new TestContainer("fresh");
    EXPECT_TRUE(host_.pm.AttachDialog(fresh));
    EXPECT_EQ(before, RecordingControl::destroyed);
    EXPECT_EQ(fresh, host_.pm.GetRoot());
    ASSERT_TRUE(PumpFrameworkUntil([&] { return RecordingControl::destroyed == before + 3; }, 5000));
    EXPECT_FALSE(host_.pm.AttachDialog(nullptr));
}

TEST_F(MessagesTest, PressOnOneReleaseOverAnother)
{
    Send(WM_MOUSEMOVE, 0, 20, 20);
    EXPECT_EQ(1, a_->Count(EventMouseEnter));
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 20, 20);
    EXPECT_EQ(1, a_->Count(EventButtonDown));
    EXPECT_TRUE(host_.pm.IsCaptured());
    Send(WM_MOUSEMOVE, MK_LBUTTON, 160, 20);
    EXPECT_EQ(1, a_->Count(EventMouseLeave));
    EXPECT_EQ(1, b_->Count(EventMouseEnter));
    EXPECT_EQ(0, b_->Count(EventMouseMove));  // the pressed control follows the mouse
    EXPECT_EQ(2, a_->Count(EventMouseMove));
    Send(WM_LBUTTONUP, 0, 160, 20);
    EXPECT_EQ(1, a_->Count(EventButtonUp));
    EXPECT_EQ(0, b_->Count(EventButtonUp));
    EXPECT_FALSE(host_.pm.IsCaptured());
    EXPECT_EQ(160, host_.pm.GetMousePos().x);
    Send(WM_MOUSEMOVE, 0, 170, 20);
    EXPECT_EQ(1, b_->Count(EventMouseMove));
}

TEST_F(MessagesTest, RightClickThenContextMenuCarriesTheControl)
{
    Send(WM_RBUTTONDOWN, MK_RBUTTON, 20, 20);
    Send(WM_RBUTTONUP, 0, 20, 20);
    EXPECT_EQ(1, a_->Count(EventRButtonDown));
    EXPECT_EQ(1, a_->Count(EventRButtonUp));
    POINT screen = {20, 20};
    ClientToScreen(host_.GetHWND(), &screen);
    SendMessage(host_.GetHWND(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(host_.GetHWND()), MAKELPARAM(screen.x, screen.y));
    EXPECT_EQ(1, a_->Count(EventContextMenu));
    // Without a click control the context menu reaches nobody.
    SendMessage(host_.GetHWND(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(host_.GetHWND()), MAKELPARAM(screen.x, screen.y));
    EXPECT_EQ(1, a_->Count(EventContextMenu));
}

TEST_F(MessagesTest, WheelDirectionAndKeyRouting)
{
    POINT screen = {20, 20};
    ClientToScreen(host_.GetHWND(), &screen);
    SendMessage(host_.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), MAKELPARAM(screen.x, screen.y));
    SendMessage(host_.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(screen.x, screen.y));
    ASSERT_EQ(2, a_->Count(EventScrollWheel));
    std::vector<WPARAM> wheel;
    for (size_t i = 0; i < a_->events.size(); ++i)
        if (a_->events[i] == EventScrollWheel) wheel.push_back(a_->eventParams[i]);
    EXPECT_EQ(static_cast<WPARAM>(SB_LINEDOWN), wheel[0]);  // toward the user
    EXPECT_EQ(static_cast<WPARAM>(SB_LINEUP), wheel[1]);

    SendMessage(host_.GetHWND(), WM_KEYDOWN, 'K', 0);
    EXPECT_EQ(0, a_->Count(EventKeyDown));  // no focused control
    host_.pm.SetFocus(a_);
    SendMessage(host_.GetHWND(), WM_KEYDOWN, 'K', 0);
    SendMessage(host_.GetHWND(), WM_CHAR, 'k', 0);
    host_.pm.SetFocus(b_);
    SendMessage(host_.GetHWND(), WM_KEYUP, 'K', 0);  // the key-up goes where the key went down
    EXPECT_EQ(1, a_->Count(EventKeyDown));
    EXPECT_EQ(1, a_->Count(EventChar));
    EXPECT_EQ(1, a_->Count(EventKeyUp));
    EXPECT_EQ(0, b_->Count(EventKeyUp));
}

TEST_F(MessagesTest, MouseLeaveOutsideTheWindowLeavesTheHoveredControl)
{
    Send(WM_MOUSEMOVE, 0, 20, 20);
    SetCursorPos(1000, 700);  // far outside the window
    SendMessage(host_.GetHWND(), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(1, a_->Count(EventMouseLeave));
}

TEST_F(MessagesTest, KeyStateWordFollowsButtonsAndKeys)
{
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE saved[256];
    memcpy(saved, keys, sizeof(saved));
    keys[VK_LBUTTON] = 0x80;
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    EXPECT_EQ(0x0009u, CPaintManagerUI::GetKeyStateFlags());
    SetKeyboardState(saved);
}

TEST_F(MessagesTest, MessageFiltersComeFirstAndListsAreKeptInOrder)
{
    struct Eater : IMessageFilterUI {
        UINT eat = 0;
        LRESULT MessageHandler(UINT msg, WPARAM, LPARAM, bool& handled) override
        {
            handled = msg == eat;
            return 77;
        }
    } eater;
    eater.eat = WM_LBUTTONDOWN;
    host_.pm.AddMessageFilter(&eater);
    LRESULT lRes = 0;
    EXPECT_TRUE(host_.pm.MessageHandler(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20), lRes));
    EXPECT_EQ(77, lRes);
    EXPECT_EQ(0, a_->Count(EventButtonDown));
    EXPECT_TRUE(host_.pm.RemoveMessageFilter(&eater));
    EXPECT_FALSE(host_.pm.RemoveMessageFilter(&eater));
    EXPECT_FALSE(host_.pm.RemoveNotifier(nullptr));
    HWND child = CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE, 5, 5, 20, 20, host_.GetHWND(), nullptr, nullptr, nullptr);
    EXPECT_TRUE(host_.pm.AddPaintChildWnd(child));
    EXPECT_FALSE(host_.pm.AddPaintChildWnd(child));
    EXPECT_TRUE(host_.pm.RemovePaintChildWnd(child));
    DestroyWindow(child);
}

// Overlays and dialogs bind and free their managers on UI threads of their
// own while another thread's loop translates messages: the shared list of
// managers must not change under that loop, and each loop still finds its own.
TEST_F(MessagesTest, ManagersComeAndGoOnOtherThreadsWhileThisLoopTranslates)
{
    PreMessageProbe probe;
    host_.pm.AddPreMessageFilter(&probe);
    const int kThreads = 3, kWindows = 40;
    std::atomic<int> finished{0}, ownSeen{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; t++) {
        threads.emplace_back([&] {
            for (int i = 0; i < kWindows; i++) {
                HostWindow other;
                PreMessageProbe otherProbe;
                other.Open(400 + 60 * (i % 4), 300, 50, 50);
                other.pm.AddPreMessageFilter(&otherProbe);
                PostMessage(other.GetHWND(), WM_APP + 7, 0, 0);
                PumpFrameworkUntil([&] { return otherProbe.seen > 0; }, 2000);
                if (otherProbe.seen > 0) ownSeen++;
                other.pm.RemovePreMessageFilter(&otherProbe);
            }
            finished++;
        });
    }
    int posted = 0;
    while (finished < kThreads) {
        PostMessage(host_.GetHWND(), WM_APP + 7, 0, 0);
        posted++;
        PumpFrameworkPending();
    }
    for (std::thread& t : threads) t.join();
    PumpFrameworkUntil([&] { return probe.seen == posted; }, 5000);
    EXPECT_EQ(posted, probe.seen.load()) << "this loop's manager got each of its messages";
    EXPECT_EQ(kThreads * kWindows, ownSeen.load()) << "every other thread's manager got its own";
    host_.pm.RemovePreMessageFilter(&probe);
}
