// CControlUI's model: defaults, geometry, scaling, visibility and focus, the
// tree walk's flags, invalidation, events and their bubbling, notifications.
#include <gtest/gtest.h>

#include "control_tree.h"
#include "wait_desktop.h"

using namespace KiteLib;

// The header only declares this counter, which ~RecordingControl raises. It needs exactly one
// definition in the program, or the link fails. Nothing here sets it back to 0, so it runs on from
// test to test; compare differences, not totals.
int RecordingControl::destroyed = 0;

namespace {

class ControlModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { WaitForDesktop(); }
};

// A delegate target that counts and answers as told.
struct Listener {
    int calls = 0;
    // The answer goes back to the control that raised the event: true lets handling go on, false
    // ends it there.
    bool answer = true;
    CControlUI* seen = nullptr;
    bool OnCall(void* param)
    {
        ++calls;
        // The cast is unchecked. Only the OnDestroy test compares seen, where the parameter is the
        // control itself; do not rely on the pointer for other events.
        seen = static_cast<CControlUI*>(param);
        return answer;
    }
};

// Accepts whatever control it is offered, so a null result from FindControl can only come from the
// flags.
CControlUI* CALLBACK Self(CControlUI* p, LPVOID) { return p; }

// Re-enters SetPos from its OnSize listener.
struct Reentrant {
    CControlUI* control = nullptr;
    int calls = 0;
    bool OnSize(void*)
    {
        ++calls;
        RECT rc = {1, 1, 5, 5};
        // Without a guard in SetPos this would call itself without end, since setting a position
        // is what raises OnSize in the first place.
        control->SetPos(rc, false);
        return true;
    }
};

}  // namespace

TEST_F(ControlModelTest, NewControlDefaults)
{
    CControlUI c;
    EXPECT_TRUE(c.IsVisible());
    EXPECT_TRUE(c.IsEnabled());
    EXPECT_TRUE(c.IsMouseEnabled());
    EXPECT_TRUE(c.IsKeyboardEnabled());
    EXPECT_FALSE(c.IsFocused());
    EXPECT_FALSE(c.IsFloat());
    EXPECT_EQ(9999, c.GetMaxWidth());
    EXPECT_EQ(9999, c.GetMaxHeight());
    EXPECT_EQ(300, c.GetToolTipWidth());
    EXPECT_STREQ("ControlUI", c.GetClass());
    // An interface name that fits returns the control itself; one that belongs to another class
    // gives null.
    EXPECT_EQ(&c, c.GetInterface("control"));
    EXPECT_EQ(nullptr, c.GetInterface("Button"));
    EXPECT_TRUE(c.IsUpdateNeeded());
    // The factory returns a heap object that belongs to the caller, hence the delete at the end.
    CControlUI* made = CControlUI::CreateControl();
    ASSERT_NE(nullptr, made);
    EXPECT_STREQ("ControlUI", made->GetClass());
    delete made;
}

TEST_F(ControlModelTest, SetPosNormalisesAndFiresOnSizeOnce)
{
    HostWindow host;
    host.Open(0, 0, 200, 200);
    RecordingControl* c = new RecordingControl("c");
    host.pm.AttachDialog(c);
    Reentrant reentrant;
    reentrant.control = c;
    c->OnSize += MakeDelegate(&reentrant, &Reentrant::OnSize);
    RECT rc = {20, 10, 10, 5};  // right before left, bottom before top
    // The outer call raises OnSize, and the listener sets {1, 1, 5, 5} before it returns. The
    // outer call must not write its own rectangle again afterwards, or left would be 20 instead of
    // 1.
    c->SetPos(rc, false);
    EXPECT_EQ(1, reentrant.calls);   // the listener's own SetPos fires nothing
    EXPECT_EQ(1, c->GetPos().left);  // the listener's rectangle stands
    // The same reversed rectangle without a listener: once normalised, right is 20 instead of 10
    // and bottom is 10 instead of 5, so the width and height cannot be negative.
    RECT odd = {20, 10, 10, 5};
    CControlUI plain;
    plain.SetPos(odd, false);
    EXPECT_EQ(20, plain.GetPos().right);
    EXPECT_EQ(10, plain.GetPos().bottom);
    EXPECT_TRUE(plain.IsUpdateNeeded());  // without a manager SetPos stops after storing
}

TEST_F(ControlModelTest, SizeSettersIgnoreNegativeAndUnchangedValues)
{
    CControlUI c;
    c.SetFixedWidth(40);
    // The value is dropped, not clamped to 0: the width stays at 40.
    c.SetFixedWidth(-1);
    EXPECT_EQ(40, c.GetFixedWidth());
    c.SetMinWidth(-5);
    EXPECT_EQ(0, c.GetMinWidth());
    c.SetMaxHeight(120);
    EXPECT_EQ(120, c.GetMaxHeight());
    // The setter itself turns <n> into a line break, so callers in code get the same result as the
    // tooltip attribute.
    c.SetToolTip("a<n>b");
    EXPECT_STREQ("a\r\nb", c.GetToolTip().GetData());
}

TEST_F(ControlModelTest, DesignUnitsScaleWithTheWindowsDpi)
{
    HostWindow host;
    host.Open(0, 0, 100, 100);
    TestContainer* root = new TestContainer("root");
    RecordingControl* c = new RecordingControl("c");
    root->Add(c);
    host.pm.AttachDialog(root);
    c->SetFixedWidth(100);
    RECT padding = {2, 4, 6, 8};
    c->SetPadding(padding);
    // Sizes are stored in design units and scaled when read, so values set before the change
    // follow it. 144 / 96 = 1.5 turns 100 into 150, a padding of 2 into 3 and the default tooltip
    // width of 300 into 450.
    host.pm.GetDpiScale()->SetScale(144);
    EXPECT_EQ(150, c->GetFixedWidth());
    EXPECT_EQ(3, c->GetPadding().left);
    EXPECT_EQ(450, c->GetToolTipWidth());
    CControlUI alone;
    alone.SetFixedWidth(100);
#if KITE_SHARED_REVISION
    EXPECT_EQ(150, alone.GetFixedWidth());  // one scale for the whole process, manager or not
#else
    EXPECT_EQ(100, alone.GetFixedWidth());  // no manager: unscaled
#endif
    // Back to 96, the unscaled value. Where one scale serves the whole process, leaving 144 behind
    // would change the sizes read by every later test.
    host.pm.GetDpiScale()->SetScale(96);
}

TEST_F(ControlModelTest, HidingTheFocusedControlDropsTheFocus)
{
    HostWindow host;
    host.Open(0, 0, 100, 100);
    TestContainer* root = new TestContainer("root");
    RecordingControl* c = new RecordingControl("c", ControlFlagTabStop);
    root->Add(c);
    host.pm.AttachDialog(root);
    // Focus is held in two places, the manager's pointer and the control's own flag. The checks
    // below read both, as they must change together.
    c->SetFocus();
    EXPECT_EQ(c, host.pm.GetFocus());
    EXPECT_TRUE(c->IsFocused());
    c->SetVisible(false);
    EXPECT_EQ(nullptr, host.pm.GetFocus());
    EXPECT_FALSE(c->IsFocused());
    c->SetVisible(true);
    EXPECT_EQ(nullptr, host.pm.GetFocus());  // showing it again does not bring the focus back
    // The control is visible again by now, so being disabled is the only thing left that can make
    // SetFocus and Activate refuse.
    c->SetEnabled(false);
    c->SetFocus();
    EXPECT_EQ(nullptr, host.pm.GetFocus());  // a disabled control takes no focus
    EXPECT_FALSE(c->Activate());
}

TEST_F(ControlModelTest, FindControlAppliesItsFlags)
{
    RecordingControl c("c");
    RECT rc = {0, 0, 10, 10};
    c.SetPos(rc, false);
    POINT inside = {5, 5};
    // With FindHitTest the data pointer is read as a POINT, so it must not be null. The calls
    // without that flag can pass null.
    EXPECT_EQ(&c, c.FindControl(Self, &inside, FindHitTest));
    c.SetMouseEnabled(false);
    EXPECT_EQ(nullptr, c.FindControl(Self, &inside, FindHitTest));
    // The mouse is switched on again first, so that the next null result is due to the point
    // alone.
    c.SetMouseEnabled(true);
    POINT outside = {15, 5};
    EXPECT_EQ(nullptr, c.FindControl(Self, &outside, FindHitTest));
    c.SetEnabled(false);
    EXPECT_EQ(nullptr, c.FindControl(Self, nullptr, FindEnabled));
    // With no flags the state is not looked at, and even a disabled control is found.
    EXPECT_EQ(&c, c.FindControl(Self, nullptr, 0));
    c.SetVisible(false);
    // The control is still disabled here, but only FindVisible is asked for, so it is the hidden
    // state that rules it out.
    EXPECT_EQ(nullptr, c.FindControl(Self, nullptr, FindVisible));
}

TEST_F(ControlModelTest, VirtualWindowNamesComeFromTheNearestAncestor)
{
    HostWindow host;
    host.Open(0, 0, 100, 100);
    TestContainer* root = new TestContainer("root");
    TestContainer* panel = new TestContainer("panel");
    RecordingControl* leaf = new RecordingControl("leaf");
    panel->Add(leaf);
    root->Add(panel);
    host.pm.AttachDialog(root);
    // Neither the leaf nor any ancestor has a name yet, which gives an empty string, not a null
    // pointer.
    EXPECT_STREQ("", leaf->GetVirtualWnd().GetData());
    panel->SetVirtualWnd("settings");
    EXPECT_STREQ("settings", leaf->GetVirtualWnd().GetData());
    // With virtual windows in use, notifications carry the name.
    struct Catch : INotifyUI {
        CKiteString virtualWnd;
        void Notify(TNotifyUI& msg) override { virtualWnd = msg.sVirtualWnd; }
    } catcher;
    host.pm.AddNotifier(&catcher);
    host.pm.SendNotify(leaf, "click");
    EXPECT_STREQ("settings", catcher.virtualWnd.GetData());
    // The catcher is declared after the host and so is destroyed before it. Left registered, it
    // would leave the manager with a dangling pointer while the host is taken down.
    host.pm.RemoveNotifier(&catcher);
}

TEST_F(ControlModelTest, InvalidationStopsAtHiddenOrDisjointParents)
{
    HostWindow host;
    host.Open(0, 0, 200, 200);
    TestContainer* root = new TestContainer("root");
    TestContainer* panel = new TestContainer("panel");
    RecordingControl* leaf = new RecordingControl("leaf");
    panel->Add(leaf);
    root->Add(panel);
    host.pm.AttachDialog(root);
    PumpFrameworkPending();
    // Waits for the first layout to finish, because an update still pending could invalidate the
    // window later and spoil the check.
    PumpFrameworkUntil([&] { return !root->IsUpdateNeeded(); }, 5000);
    ValidateRect(host.GetHWND(), nullptr);
    panel->SetVisible(false);
    // Hiding the panel may itself invalidate the window, so the update region is emptied once
    // more. Anything found in it below can then only come from the leaf's SetPos.
    ValidateRect(host.GetHWND(), nullptr);
    RECT rc = {10, 10, 30, 30};
    leaf->SetPos(rc, true);  // inside a hidden parent: stored, nothing invalidated
    RECT update;
    EXPECT_FALSE(GetUpdateRect(host.GetHWND(), &update, FALSE));
    EXPECT_EQ(10, leaf->GetPos().left);
}

TEST_F(ControlModelTest, EventsPassListenersThenBubbleToTheParentsDoEvent)
{
    // Neither control has a manager here; listeners and bubbling need only the parent link that
    // Add sets. The parent deletes the child in its destructor.
    TestContainer parent("parent");
    RecordingControl* child = new RecordingControl("child");
    parent.Add(child);
    Listener listener;
    child->OnEvent += MakeDelegate(&listener, &Listener::OnCall);
    TEventUI event = {};
    event.nType = EventButtonDown;
    child->Event(event);
    EXPECT_EQ(1, listener.calls);
    EXPECT_EQ(1, child->Count(EventButtonDown));
    EXPECT_EQ(1, parent.Count(EventButtonDown));  // the parent's DoEvent
    Listener parentListener;
    parent.OnEvent += MakeDelegate(&parentListener, &Listener::OnCall);
    // The second event raises the child's and the parent's counts to 2. They must still be 2 after
    // the swallowed third one, which shows that neither DoEvent ran for it.
    child->Event(event);
    EXPECT_EQ(0, parentListener.calls);  // bubbling skips the parent's listeners

    listener.answer = false;  // a listener that says no swallows the event
    child->Event(event);
    EXPECT_EQ(2, child->Count(EventButtonDown));
    EXPECT_EQ(2, parent.Count(EventButtonDown));
}

TEST_F(ControlModelTest, BaseHandlingOfFocusTimerMenuAndCursor)
{
    HostWindow host;
    host.Open(0, 0, 100, 100);
    TestContainer* root = new TestContainer("root");
    // A bare CControlUI, so the base class handling is what gets tested, while the root records
    // whatever is passed up to it.
    CControlUI* plain = new CControlUI;
    plain->SetName("plain");
    root->Add(plain);
    host.pm.AttachDialog(root);

    TEventUI event = {};
    // The event alone sets the flag; the manager's SetFocus is not involved.
    event.nType = EventSetFocus;
    plain->Event(event);
    EXPECT_TRUE(plain->IsFocused());
    event.nType = EventKillFocus;
    plain->Event(event);
    EXPECT_FALSE(plain->IsFocused());

    event.nType = EventTimer;
    // The timer's number travels in wParam and must reach the notification unchanged.
    event.wParam = 42;
    plain->Event(event);
    ASSERT_EQ(1, host.CountNotes("timer:plain"));
    EXPECT_EQ(42u, host.noteParams.back());

    event.nType = EventContextMenu;
    plain->Event(event);
    EXPECT_EQ(0, host.CountNotes("menu:plain"));
    EXPECT_EQ(1, root->Count(EventContextMenu));  // not used: passed to the parent
    // Once the menu is used, the control sends a notification and keeps the event, so the root's
    // count stays at 1.
    plain->SetContextMenuUsed(true);
    plain->Event(event);
    EXPECT_EQ(1, host.CountNotes("menu:plain"));
    EXPECT_EQ(1, root->Count(EventContextMenu));

    event.nType = EventSetCursor;
    plain->SetAttribute("cursor", "hand");
    plain->Event(event);
    // LoadCursor returns the same shared handle each time for a system cursor, so comparing
    // handles is enough.
    EXPECT_EQ(LoadCursor(nullptr, IDC_HAND), GetCursor());
    EXPECT_EQ(0, root->Count(EventSetCursor));
    // Cursor 0 means none was chosen, and the control falls back to the arrow. It still handles
    // the event itself.
    plain->SetCursor(0);
    plain->Event(event);
    EXPECT_EQ(LoadCursor(nullptr, IDC_ARROW), GetCursor());
}

TEST_F(ControlModelTest, DestroyedControlsTellTheirListenersAndLeaveTheManager)
{
    HostWindow host;
    host.Open(0, 0, 100, 100);
    TestContainer* root = new TestContainer("root");
    RecordingControl* c = new RecordingControl("gone");
    root->Add(c);
    host.pm.AttachDialog(root);
    Listener onDestroy;
    c->OnDestroy += MakeDelegate(&onDestroy, &Listener::OnCall);
    EXPECT_EQ(c, host.pm.FindControl("gone"));
    // Remove deletes the control, and its destructor raises OnDestroy with the control as the
    // parameter. From here on c and seen dangle: they may be compared but not dereferenced.
    root->Remove(c);
    EXPECT_EQ(1, onDestroy.calls);
    EXPECT_EQ(c, onDestroy.seen);
    EXPECT_EQ(nullptr, host.pm.FindControl("gone"));
}

#if KITE_SHARED_REVISION
// The shared library places a float control relative to its parent and
// derives its fixed place and size from the rectangle given.
TEST_F(ControlModelTest, SharedLibraryFloatSetPosIsRelativeToTheParent)
{
    HostWindow host;
    host.Open(0, 0, 300, 300);
    TestContainer* root = new TestContainer("root");
    RecordingControl* f = new RecordingControl("float");
    root->Add(f);
    host.pm.AttachDialog(root);
    RECT rcRoot = {100, 50, 300, 250};
    // The root is placed before the child becomes a float control. The later SetPos reads the
    // root's rectangle for both the offset and the percentages, so it must already be 200 wide and
    // start at (100, 50).
    root->SetPos(rcRoot, false);
    f->SetFloat(true);
    TPercentInfo percent = {0.5, 0.0, 0.5, 0.0};
    f->SetFloatPercent(percent);
    RECT rc = {10, 20, 60, 40};
    // The rectangle is moved by the root's corner: 10 + 100 = 110, 20 + 50 = 70, 60 + 100 = 160.
    // The fixed size comes from the rectangle as given, 60 - 10 = 50 and 40 - 20 = 20.
    f->SetPos(rc, false);
    EXPECT_EQ(110, f->GetPos().left);
    EXPECT_EQ(70, f->GetPos().top);
    EXPECT_EQ(160, f->GetPos().right);
    EXPECT_EQ(-90, f->GetFixedXY().cx);  // 10 - 200 * 0.5
    EXPECT_EQ(20, f->GetFixedXY().cy);
    EXPECT_EQ(50, f->GetFixedWidth());
    EXPECT_EQ(20, f->GetFixedHeight());
    CControlUI orphan;
    orphan.SetFloat(true);
    orphan.SetPos(rc, false);
    EXPECT_EQ(0, orphan.GetPos().right);  // without a parent the rectangle stays
    // Timers through the control itself.
    EXPECT_TRUE(f->SetTimer(5, 1000));
    // A timer needs a manager, and the orphan has none, so the call reports failure.
    EXPECT_FALSE(orphan.SetTimer(5, 1000));
}
#else
TEST_F(ControlModelTest, InstallerRevisionFloatSetPosIsAbsolute)
{
    RecordingControl f("float");
    f.SetFloat(true);
    RECT rc = {10, 20, 60, 40};
    // Here a float control without a parent still stores the rectangle just as given, and its
    // fixed size keeps the default of 0.
    f.SetPos(rc, false);
    EXPECT_EQ(10, f.GetPos().left);
    EXPECT_EQ(0, f.GetFixedWidth());  // nothing written back
}
#endif
