// Containers, layouts and scroll bars on a real window: the exact rectangles
// the layout rules give (fixed and stretching children, padding, child
// padding, inset, minimum and maximum, hidden children, alignment, tiles,
// float children), the child list, hit-testing, scrolling and the bars'
// geometry.
#include <gtest/gtest.h>

#include "container/container.h"
#include "layout/horizontal_layout.h"
#include "layout/tile_layout.h"
#include "layout/vertical_layout.h"
#include "paint_manager.h"
#include "scrollbar/scroll_bar.h"
#include "skin_fixture.h"
#include "wait_desktop.h"

using namespace KiteLib;

namespace {

// The host is opened with a size of 200 by 300, and the expected rectangles in the tests below are
// worked out from these numbers.
class LayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { WaitForDesktop(); }
    void SetUp() override { host_.Open(40, 40, 200, 300); }

    CControlUI* Named(const char* name) { return host_.pm.FindControl(name); }
    CContainerUI* Container(const char* name)
    {
        // The tests ask for the container interface by name, because a lookup in the manager
        // yields only the base control type.
        return static_cast<CContainerUI*>(Named(name)->GetInterface("Container"));
    }

    HostWindow host_;
};

}  // namespace

TEST_F(LayoutTest, StretchingChildrenShareWhatTheFixedOnesLeave)
{
    // The inset leaves 290 pixels of height. Three gaps of 4, 58 for "a" with its paddings and 30
    // for "d" leave 190, or 95 for each stretching child. The hidden child takes neither height
    // nor a gap.
    ASSERT_NE(nullptr, BuildInto(host_,
                                 "<Window><VerticalLayout inset=\"10,5,10,5\" childpadding=\"4\">"
                                 "<Control name=\"a\" height=\"50\" padding=\"2,3,4,5\"/>"
                                 "<Control name=\"hidden\" height=\"70\" visible=\"false\"/>"
                                 "<Control name=\"b\" maxheight=\"40\"/>"
                                 "<Control name=\"c\"/>"
                                 "<Control name=\"d\" height=\"30\"/>"
                                 "</VerticalLayout></Window>"));
    // The padding is added to the inset: left 10 + 2, top 5 + 3, right 190 - 4.
    EXPECT_RECT(RECT({12, 8, 186, 58}), Named("a")->GetPos());
    // The top is 58 plus the bottom padding 5 and the gap 4.
    EXPECT_RECT(RECT({10, 67, 190, 107}), Named("b")->GetPos()) << "its share is cut to its maximum";
    // What "b" gives up is not lost: 190 - 40 leaves 150 for this child.
    EXPECT_RECT(RECT({10, 111, 190, 261}), Named("c")->GetPos()) << "the last stretching child takes the rest";
    EXPECT_RECT(RECT({10, 265, 190, 295}), Named("d")->GetPos());
}

TEST_F(LayoutTest, ThreeStretchingChildrenInAHundredPixels)
{
    // Integer division leaves a remainder, and the last stretching child takes it so that no gap
    // is left at the end.
    ASSERT_NE(nullptr, BuildInto(host_,
                                 "<Window><VerticalLayout><HorizontalLayout height=\"100\">"
                                 "<Control name=\"a\"/><Control name=\"b\"/><Control name=\"c\"/>"
                                 "</HorizontalLayout><VerticalLayout name=\"v\" height=\"100\">"
                                 "<Control name=\"x\"/><Control name=\"y\"/><Control name=\"z\"/>"
                                 "</VerticalLayout></VerticalLayout></Window>"));
    // 200 wide: 66, 66, 68; 100 high: 33, 33, 34.
    EXPECT_EQ(66, Named("a")->GetWidth());
    EXPECT_EQ(66, Named("b")->GetWidth());
    EXPECT_EQ(68, Named("c")->GetWidth());
    EXPECT_EQ(33, Named("x")->GetHeight());
    EXPECT_EQ(33, Named("y")->GetHeight());
    EXPECT_EQ(34, Named("z")->GetHeight());
    // The second block starts at 100 and its last child ends exactly at the block's edge.
    EXPECT_EQ(200, Named("z")->GetPos().bottom);
}

TEST_F(LayoutTest, ChildAlignmentAcrossTheLayout)
{
    ASSERT_NE(nullptr, BuildInto(host_,
                                 "<Window><VerticalLayout><VerticalLayout height=\"40\" childalign=\"center\">"
                                 "<Control name=\"centre\" width=\"40\" height=\"20\" padding=\"10,0,10,0\"/>"
                                 "</VerticalLayout><VerticalLayout height=\"40\" childalign=\"right\">"
                                 "<Control name=\"right\" width=\"40\" height=\"20\" padding=\"10,0,10,0\"/>"
                                 "</VerticalLayout><HorizontalLayout height=\"60\" childvalign=\"bottom\">"
                                 "<Control name=\"bottom\" width=\"30\" height=\"20\" padding=\"0,5,0,5\"/>"
                                 "<Control name=\"full\" width=\"30\"/>"
                                 "</HorizontalLayout><HorizontalLayout height=\"60\" childvalign=\"vcenter\">"
                                 "<Control name=\"middle\" width=\"30\" height=\"20\"/></HorizontalLayout>"
                                 "</VerticalLayout></Window>"));
    // The position is (200 - 40) / 2 = 80. The paddings are equal on both sides, and the top stays
    // at the layout's edge.
    EXPECT_RECT(RECT({80, 0, 120, 20}), Named("centre")->GetPos()) << "centring ignores the side paddings";
    // 200 - 10 - 40 gives a left edge of 150.
    EXPECT_RECT(RECT({150, 40, 190, 60}), Named("right")->GetPos()) << "right alignment keeps the right padding";
    // This row spans 80 to 140, so the child ends at 135 and starts at 115.
    EXPECT_RECT(RECT({0, 115, 30, 135}), Named("bottom")->GetPos()) << "bottom alignment keeps the bottom padding";
    // With no height of its own a child fills the row, whatever the vertical alignment says.
    EXPECT_RECT(RECT({30, 80, 60, 140}), Named("full")->GetPos());
    // The row starts at 140, and (60 - 20) / 2 puts the child 20 below that.
    EXPECT_RECT(RECT({0, 160, 30, 180}), Named("middle")->GetPos());
}

TEST_F(LayoutTest, AFixedChildLargerThanTheLayoutBecomesScrollRange)
{
    ASSERT_NE(nullptr, BuildInto(host_,
                                 "<Window><VerticalLayout name=\"list\" vscrollbar=\"true\">"
                                 "<Control name=\"tall\" height=\"500\"/></VerticalLayout></Window>"));
    CContainerUI* list = Container("list");
    CScrollBarUI* bar = list->GetVerticalScrollBar();
    ASSERT_NE(nullptr, bar);
    EXPECT_TRUE(bar->IsVisible());
    // The range is the part that does not fit: 500 - 300.
    EXPECT_EQ(200, bar->GetScrollRange());
    EXPECT_EQ(0, bar->GetScrollPos());
    // The bar takes 16 pixels at the right edge, and the child is laid out in the 184 that remain.
    EXPECT_RECT(RECT({184, 0, 200, 300}), bar->GetPos());
    EXPECT_RECT(RECT({0, 0, 184, 500}), Named("tall")->GetPos());

    // Fits again: the bar goes, position and range 0.
    Named("tall")->SetFixedHeight(250);
    LayOutNow(host_);
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(0, bar->GetScrollRange());

    // Shrinking a range below the position clamps it and lays out again.
    Named("tall")->SetFixedHeight(500);
    LayOutNow(host_);
    // A position of 180 is valid for the range of 200. With a height of 400 the range falls to
    // 100, and the position has to follow it down.
    list->SetScrollPos(SIZE({0, 180}));
    Named("tall")->SetFixedHeight(400);
    LayOutNow(host_);
    EXPECT_EQ(100, bar->GetScrollRange());
    EXPECT_EQ(100, bar->GetScrollPos());
    EXPECT_EQ(-100, Named("tall")->GetPos().top) << "the child moves up by the position";
}

TEST_F(LayoutTest, ScrollStepsKeysAndTheScrollNotification)
{
    ASSERT_NE(nullptr, BuildInto(host_,
                                 "<Window><VerticalLayout name=\"list\" vscrollbar=\"true\" inset=\"10,10,10,10\">"
                                 "<Control height=\"1000\"/></VerticalLayout></Window>"));
    CContainerUI* list = Container("list");
    // Taken from the font at run time, since its height depends on the system's default font.
    const int fontLine = host_.pm.GetDefaultFontInfo()->tmMetrics.tmHeight + 8;
    list->LineDown();
    EXPECT_EQ(fontLine, list->GetScrollPos().cy) << "a line is the default font's height plus 8";
    // Going back to the top first lets the page step be read directly as the new position.
    list->HomeUp();
    list->PageDown();
    EXPECT_EQ(280, list->GetScrollPos().cy) << "a page is the height less the insets";
    list->EndDown();
    EXPECT_EQ(list->GetScrollRange().cy, list->GetScrollPos().cy);

    host_.notes.clear();
    // The line size of the bar only scales the number reported with the notification. The steps
    // the container scrolls by do not depend on it, as the wheel check below shows.
    list->GetVerticalScrollBar()->SetLineSize(8);
    list->SetScrollPos(SIZE({0, 40}));
    // Asserting the count first makes sure that the last parameter belongs to this scroll.
    ASSERT_EQ(1, host_.CountNotes("scroll:list"));
    EXPECT_EQ(6u, host_.noteParams.back()) << "(40 + 8) / 8";
    list->SetScrollPos(SIZE({0, 40}));
    EXPECT_EQ(1, host_.CountNotes("scroll:list")) << "no change, no notification";

    // A line size of 0 reports the position itself instead of dividing by 0.
    list->GetVerticalScrollBar()->SetLineSize(0);
    list->SetScrollPos(SIZE({0, 70}));
    // This matches the formula above with a line size of 1: (70 + 1) / 1.
    EXPECT_EQ(71u, host_.noteParams.back());

    TEventUI key = {};
    key.nType = EventKeyDown;
    key.chKey = VK_HOME;
    list->DoEvent(key);
    EXPECT_EQ(0, list->GetScrollPos().cy);
    TEventUI wheel = {};
    wheel.nType = EventScrollWheel;
    // A wParam of 1 scrolls down by one line, the same step as LineDown.
    wheel.wParam = 1;
    list->DoEvent(wheel);
    EXPECT_EQ(fontLine, list->GetScrollPos().cy);
    // A step size set on the container replaces the height taken from the font.
    list->SetScrollStepSize(20);
    list->LineDown();
    EXPECT_EQ(fontLine + 20, list->GetScrollPos().cy);
}

TEST_F(LayoutTest, TilesInRowsOfEqualWidth)
{
    // There are eight children: with seven columns, t6 closes the first row and t7 opens the
    // second.
    ASSERT_NE(nullptr, BuildInto(host_,
                                 "<Window><VerticalLayout><TileLayout name=\"tiles\" itemsize=\"28,40\" columns=\"3\">"
                                 "<Control name=\"t0\" width=\"20\" height=\"20\"/><Control width=\"20\" height=\"30\"/>"
                                 "<Control/><Control/><Control/><Control/><Control name=\"t6\" width=\"20\" height=\"20\"/>"
                                 "<Control name=\"t7\" width=\"20\" height=\"20\"/></TileLayout></VerticalLayout></Window>"));
    CTileLayoutUI* tiles = static_cast<CTileLayoutUI*>(Named("tiles")->GetInterface("TileLayout"));
    // Seven tiles of 28 take 196 pixels and the last 4 stay free. Only the width of itemsize shows
    // in these results, as the first row is 30 high and not 40.
    EXPECT_EQ(7, tiles->GetColumns()) << "200 / 28, the columns attribute overwritten";
    // Tiles 28 wide; the first row is 30 high (its tallest child), the 20-high
    // child centred in it.
    EXPECT_RECT(RECT({4, 5, 24, 25}), Named("t0")->GetPos());
    // The seventh tile starts at 6 * 28 = 168, plus the margin of 4.
    EXPECT_RECT(RECT({172, 5, 192, 25}), Named("t6")->GetPos());
    // The second row begins at 30. Its tallest child is 20 high, so there is no margin above this
    // one.
    EXPECT_RECT(RECT({4, 30, 24, 50}), Named("t7")->GetPos());
}

TEST_F(LayoutTest, FloatChildrenByPercentAndAlignment)
{
    ASSERT_NE(nullptr, BuildInto(host_,
                                 "<Window><VerticalLayout inset=\"0,50,0,0\"><Container name=\"box\" height=\"100\">"
                                 "<Control name=\"pct\" float=\"0.5,0,0.5,0\" width=\"40\" height=\"20\"/>"
                                 "</Container></VerticalLayout></Window>"));
    // The box spans y 50 to 150. Half of its width is 100, and the fixed position then acts as an
    // offset: 100 - 20 = 80 across and 50 + 10 = 60 down.
    CControlUI* pct = Named("pct");
    pct->SetFixedXY(SIZE({-20, 10}));
    host_.pm.GetRoot()->NeedUpdate();
    LayOutNow(host_);
    EXPECT_RECT(RECT({80, 60, 120, 80}), pct->GetPos());
#if !KITE_SHARED_REVISION
    pct->SetAttribute("floatalign", "center,bottom");
    host_.pm.GetRoot()->NeedUpdate();
    LayOutNow(host_);
    // The alignment takes over from the percentages and the offset: the child is centred at (200 -
    // 40) / 2 and ends at the box's bottom edge of 150.
    EXPECT_RECT(RECT({80, 130, 120, 150}), pct->GetPos());
#endif
}

TEST_F(LayoutTest, TheChildList)
{
    // The children are created with new and handed to the container, which deletes them by
    // default. That ownership is what the removals below switch off and on.
    CContainerUI* box = new CContainerUI;
    CControlUI* a = new CControlUI;
    CControlUI* b = new CControlUI;
    CControlUI* c = new CControlUI;
    EXPECT_FALSE(box->Add(nullptr));
    EXPECT_TRUE(box->Add(a));
    EXPECT_TRUE(box->AddAt(b, 0));
    // Place 5 does not exist in a list of two. The refused control stays with the caller, so it
    // can be added properly on the next line.
    EXPECT_FALSE(box->AddAt(c, 5));
    EXPECT_TRUE(box->Add(c));
    EXPECT_EQ(b, box->GetItemAt(0));
    EXPECT_EQ(nullptr, box->GetItemAt(-1));
    // The list goes from b, a, c to a, c, b: the index given is the place after the move.
    EXPECT_TRUE(box->SetItemIndex(b, 2));
    EXPECT_EQ(b, box->GetItemAt(2));
    EXPECT_FALSE(box->SetItemIndex(b, 7)) << "a bad place leaves the control where it was";
    EXPECT_EQ(2, box->GetItemIndex(b));
    EXPECT_EQ(nullptr, a->GetManager()) << "a container without a manager hands none down";

    // With automatic destruction off, a removal only takes the control out of the list, and the
    // caller becomes responsible for deleting it.
    box->SetAutoDestroy(false);
    EXPECT_TRUE(box->Remove(a));
    EXPECT_EQ(-1, box->GetItemIndex(a));
    delete a;  // still ours
    box->SetAutoDestroy(true);
    // Without the delay the removed control is deleted at once, so the pointer c must not be used
    // after RemoveAt. Only b remains.
    box->SetDelayedDestroy(false);
    EXPECT_TRUE(box->RemoveAt(0));
    EXPECT_EQ(1, box->GetCount());

    // A child added to a hidden container takes over the hidden state and shows again together
    // with it.
    box->SetVisible(false);
    CControlUI* late = new CControlUI;
    box->Add(late);
    EXPECT_FALSE(late->IsVisible());
    box->SetVisible(true);
    EXPECT_TRUE(late->IsVisible());
    // The child was disabled on its own beforehand. The container does not remember that, so
    // switching it off and on leaves the child enabled.
    late->SetEnabled(false);
    box->SetEnabled(false);
    box->SetEnabled(true);
    EXPECT_TRUE(late->IsEnabled()) << "enabling a container enables its children again";
    delete box;
}

TEST_F(LayoutTest, DelayedDestructionWaitsForTheQueuedWork)
{
    ASSERT_NE(nullptr, BuildInto(host_, "<Window><VerticalLayout name=\"v\"><Label name=\"gone\"/></VerticalLayout></Window>"));
    CContainerUI* v = Container("v");
    CControlUI* gone = Named("gone");
    EXPECT_TRUE(v->Remove(gone));
    // Reading the removed control is still valid here, because its deletion is queued and has not
    // run yet.
    EXPECT_EQ(nullptr, gone->GetParent()) << "queued for deletion with no parent";
    // After the pending work has run the pointer must no longer be used, so the last check looks
    // the control up by name.
    PumpFrameworkPending();
    EXPECT_EQ(nullptr, Named("gone"));
}

TEST_F(LayoutTest, HitTestsLeaveTheInsetToTheContainer)
{
    // The inner rectangle is 20,20 to 180,280, so 10,10 falls in the margin and 100,100 on the
    // child.
    ASSERT_NE(nullptr, BuildInto(host_,
                                 "<Window><VerticalLayout name=\"v\" inset=\"20,20,20,20\">"
                                 "<Control name=\"inner\"/></VerticalLayout></Window>"));
    // The child spans the inner rectangle only; a point in the margin finds the layout.
    EXPECT_EQ(Named("v"), host_.pm.FindControl(POINT({10, 10})));
    EXPECT_EQ(Named("inner"), host_.pm.FindControl(POINT({100, 100})));
    // With mouse input to its children off, the container itself is the result even above a child.
    Container("v")->SetMouseChildEnabled(false);
    EXPECT_EQ(Named("v"), host_.pm.FindControl(POINT({100, 100})));
}

TEST(ScrollBarGeometryTest, PartsFollowTheRangeAndPosition)
{
    // No window is needed: the parts are computed from the bar's rectangle, range and position
    // alone.
    CScrollBarUI bar;
    bar.SetPos(RECT({0, 0, 16, 100}), false);
    EXPECT_RECT(RECT({0, 0, 16, 16}), bar.GetButton1Rect());
    EXPECT_RECT(RECT({0, 84, 16, 100}), bar.GetButton2Rect());
    // The two buttons of 16 leave 68 of the 100 pixels. The divisor is the range plus the bar's
    // length, so the thumb is 34 long and ends at 50.
    EXPECT_RECT(RECT({0, 16, 16, 50}), bar.GetThumbRect()) << "track 68, thumb 100 * 68 / 200";
    bar.SetScrollPos(100);
    // At the end of the range the thumb has moved by its full travel, 68 - 34 = 34.
    EXPECT_RECT(RECT({0, 50, 16, 84}), bar.GetThumbRect());
    bar.SetScrollRange(1000);
    // The formula alone would give 100 * 68 / 1100, about 6 pixels, so the minimum of 16 applies.
    EXPECT_EQ(16, bar.GetThumbRect().bottom - bar.GetThumbRect().top) << "never shorter than the breadth";
    bar.SetScrollRange(0);
    // Setting the range to 0 also pulls back the position, which was 100.
    EXPECT_EQ(0, bar.GetScrollPos());
    EXPECT_RECT(RECT({0, 16, 16, 84}), bar.GetThumbRect()) << "no range: the thumb fills the track";
    bar.SetScrollPos(-5);
    EXPECT_EQ(0, bar.GetScrollPos());
    bar.SetScrollRange(-1);
    EXPECT_EQ(0, bar.GetScrollRange());

    CScrollBarUI horizontal;
    horizontal.SetHorizontal(true);
    EXPECT_EQ(16, horizontal.GetFixedHeight());
    // Two full buttons would need 32 pixels. At a length of 30 they share it as 15 each, and
    // nothing is left for a track.
    horizontal.SetPos(RECT({0, 0, 30, 16}), false);
    EXPECT_RECT(RECT({0, 0, 0, 0}), horizontal.GetThumbRect()) << "too short for a thumb";
    EXPECT_RECT(RECT({0, 0, 15, 16}), horizontal.GetButton1Rect());
    EXPECT_RECT(RECT({15, 0, 30, 16}), horizontal.GetButton2Rect());

    // Huge ranges and positions do not overflow the thumb's arithmetic.
    bar.SetScrollRange(2000000000);
    // The position times the track length of 68 is far beyond 32 bits, so the product needs a
    // wider type. The bounds checked below are the two ends of the track.
    bar.SetScrollPos(1999999999);
    EXPECT_GE(bar.GetThumbRect().top, 16);
    EXPECT_LE(bar.GetThumbRect().bottom, 84);
}

TEST_F(LayoutTest, TheSeparatorResizesTheLayout)
{
    // The separator is the lowest 6 pixels of the layout, y 94 to 100, so the press at 97 falls on
    // it.
    ASSERT_NE(nullptr, BuildInto(host_,
                                 "<Window><VerticalLayout><VerticalLayout name=\"top\" height=\"100\" sepheight=\"6\" "
                                 "sepimm=\"true\" minheight=\"60\"/><Control name=\"rest\"/></VerticalLayout></Window>"));
    CControlUI* top = Named("top");
    // The flag appears because a layout with a separator changes the pointer's shape over it.
    EXPECT_EQ(static_cast<UINT>(ControlFlagSetCursor), top->GetControlFlags());
    TEventUI e = {};
    e.nType = EventButtonDown;
    e.ptCursor = POINT({50, 97});
    top->DoEvent(e);
    e.nType = EventMouseMove;
    // The edge moves by the distance dragged, 130 - 97 = 33, which takes the height from 100 to
    // 133. The 3 pixels between pointer and edge are kept.
    e.ptCursor = POINT({50, 130});
    top->DoEvent(e);
    e.nType = EventButtonUp;
    top->DoEvent(e);
    LayOutNow(host_);
    EXPECT_EQ(133, top->GetHeight()) << "the bottom edge follows the pointer";
    EXPECT_EQ(133, Named("rest")->GetPos().top);

    // Dragging far up stops at the minimum height.
    e.nType = EventButtonDown;
    // The separator has moved along with the edge and now covers 127 to 133, so the second press
    // has to aim there.
    e.ptCursor = POINT({50, 130});
    top->DoEvent(e);
    e.nType = EventMouseMove;
    // A drag of -120 would leave 13 pixels, and the minimum height of 60 holds instead.
    e.ptCursor = POINT({50, 10});
    top->DoEvent(e);
    e.nType = EventButtonUp;
    top->DoEvent(e);
    LayOutNow(host_);
    EXPECT_EQ(60, top->GetHeight());
}
