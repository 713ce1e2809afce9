// Focus on a real window: Tab and Shift+Tab through the message loop's
// keyboard pre-processing, Alt+key on labels and controls, lookup by point
// and by name, and the focus notifications.
#include <gtest/gtest.h>

#include "control_tree.h"
#include "wait_desktop.h"

using namespace KiteLib;

namespace {

class FocusTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { WaitForDesktop(); }
    void SetUp() override
    {
        host_.Open(0, 0, 300, 200);
        root_ = new TestContainer("root");
        first_ = new RecordingControl("first", ControlFlagTabStop);
        label_ = new RecordingControl("label");
        label_->SetClass("LabelUI");
        label_->SetShortcut('n');
        second_ = new RecordingControl("second", ControlFlagTabStop);
        third_ = new RecordingControl("third", ControlFlagTabStop);
        third_->SetShortcut('T');
        Place(first_, 10, 10, 80, 30);
        Place(label_, 10, 50, 80, 30);
        Place(second_, 100, 50, 80, 30);
        Place(third_, 190, 50, 80, 30);
        root_->Add(first_);
        root_->Add(label_);
        root_->Add(second_);
        root_->Add(third_);
        host_.pm.AttachDialog(root_);
        PumpFrameworkUntil([&] { return !root_->IsUpdateNeeded(); }, 5000);
    }
    // Posts a key to the window and runs the loop, as a learner's key would.
    void Key(UINT message, WPARAM key, bool shift = false)
    {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        PostMessage(host_.GetHWND(), message, key, 0);
        PumpFrameworkPending();
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }

    HostWindow host_;
    TestContainer* root_ = nullptr;
    RecordingControl* first_ = nullptr;
    RecordingControl* label_ = nullptr;
    RecordingControl* second_ = nullptr;
    RecordingControl* third_ = nullptr;
};

}  // namespace

TEST_F(FocusTest, FirstPaintFocusesTheFirstTabStop)
{
    EXPECT_EQ(first_, host_.pm.GetFocus());
    EXPECT_EQ(1, host_.CountNotes("setfocus:first"));
}

TEST_F(FocusTest, TabAndShiftTabWrapAround)
{
    Key(WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(second_, host_.pm.GetFocus());
    Key(WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(third_, host_.pm.GetFocus());
    Key(WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(first_, host_.pm.GetFocus());  // from the last to the first
    Key(WM_KEYDOWN, VK_TAB, true);
    EXPECT_EQ(third_, host_.pm.GetFocus());  // Shift+Tab from the first to the last
    EXPECT_EQ(0, third_->Count(EventKeyDown));  // the manager consumed the Tab keys
    EXPECT_GE(host_.CountNotes("killfocus:first"), 1);

    host_.pm.SetFocus(nullptr);
    Key(WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(first_, host_.pm.GetFocus());  // no focus: Tab goes to the first tab stop
}

TEST_F(FocusTest, TabSkipsHiddenAndDisabledControls)
{
    second_->SetEnabled(false);
    Key(WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(third_, host_.pm.GetFocus());
    second_->SetEnabled(true);
    third_->SetVisible(false);
    PumpFrameworkUntil([&] { return !root_->IsUpdateNeeded(); }, 5000);
    Key(WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(first_, host_.pm.GetFocus());
}

// The Alt+key walk runs top-most first, so "the control after the label" is
// the next one in that order: here the one added before the label.
TEST_F(FocusTest, AltKeyOnALabelFocusesTheNextControlOfTheWalk)
{
    Key(WM_SYSCHAR, 'N');
    EXPECT_EQ(first_, host_.pm.GetFocus());
    EXPECT_EQ(1, first_->activations);
    EXPECT_EQ(0, label_->activations);
    Key(WM_SYSCHAR, 't');  // a control's own shortcut, either case
    EXPECT_EQ(third_, host_.pm.GetFocus());
    EXPECT_EQ(1, third_->activations);
    Key(WM_SYSCHAR, 'Z');  // nobody's
    EXPECT_EQ(third_, host_.pm.GetFocus());
    Key(WM_SYSKEYDOWN, 'Q');
    EXPECT_EQ(1, third_->Count(EventSysKey));
}

TEST_F(FocusTest, LookupByPointAndName)
{
    POINT onSecond = {120, 60};
    EXPECT_EQ(second_, host_.pm.FindControl(onSecond));
    POINT onRootOnly = {5, 190};
    EXPECT_EQ(root_, host_.pm.FindControl(onRootOnly));
    second_->SetMouseEnabled(false);
    EXPECT_EQ(root_, host_.pm.FindControl(onSecond));
    second_->SetMouseEnabled(true);
    // Overlapping controls: the top-most (added last) is found.
    RecordingControl* over = new RecordingControl("over");
    Place(over, 110, 55, 20, 10);
    root_->Add(over);
    PumpFrameworkUntil([&] { return !root_->IsUpdateNeeded(); }, 5000);
    EXPECT_EQ(over, host_.pm.FindControl(onSecond));

    EXPECT_EQ(second_, host_.pm.FindControl("second"));
    EXPECT_EQ(nullptr, host_.pm.FindControl("SECOND"));  // the name table keeps case
    EXPECT_EQ(second_, host_.pm.FindSubControlByName(nullptr, "SECOND"));
    EXPECT_EQ(nullptr, host_.pm.FindSubControlByName(first_, "second"));
    EXPECT_EQ(nullptr, host_.pm.FindControl(static_cast<LPCSTR>(nullptr)));
}

TEST_F(FocusTest, TwoControlsWithOneNameKeepTheLastRegistered)
{
    RecordingControl* twin = new RecordingControl("second");
    root_->Add(twin);
    EXPECT_EQ(twin, host_.pm.FindControl("second"));
    root_->Remove(twin);
    EXPECT_EQ(nullptr, host_.pm.FindControl("second"));  // the other is not registered again
}

TEST_F(FocusTest, SetFocusNeededMovesToTheControlAtTheNextPaint)
{
    host_.pm.SetFocusNeeded(third_);
    ASSERT_TRUE(PumpFrameworkUntil([&] { return host_.pm.GetFocus() == third_ && third_->IsFocused(); }, 5000));
    EXPECT_GE(third_->Count(EventSetFocus), 1);
}

TEST_F(FocusTest, ControlsOfAnotherWindowTakeNoFocus)
{
    HostWindow other;
    other.Open(0, 250, 100, 100);
    RecordingControl* stranger = new RecordingControl("stranger", ControlFlagTabStop);
    other.pm.AttachDialog(stranger);
    host_.pm.SetFocus(stranger);
    EXPECT_EQ(nullptr, host_.pm.GetFocus());
    EXPECT_EQ(1, host_.CountNotes("killfocus:first"));
}
