// Tab layouts: pages added, inserted, removed and selected keep one current
// page, "tabselect" reports the switch, the current page alone is laid out,
// option buttons bound to the layout switch it under the learner's clicks,
// and the sliding tab layout slides and settles.
#include "widget_host.h"

#include "option/option.h"
#include "tab/animation_tab_layout.h"
#include "tab/tab_layout.h"

using namespace KiteLib;

namespace {

const DWORD kPageColours[] = {0xC02020, 0x20A020, 0x2020C0};

// Three option tabs bound to a tab layout of three coloured pages.
const char kTabs[] =
    "<Window><VerticalLayout>"
    "<HorizontalLayout height=\"30\">"
    "<Option name=\"t0\" width=\"80\" group=\"tabs\" selected=\"true\" bindtablayoutname=\"pages\" bindtabindex=\"0\" bkcolor=\"#FFDDDDDD\" selectedbkcolor=\"#FF808080\"/>"
    "<Option name=\"t1\" width=\"80\" group=\"tabs\" bindtablayoutname=\"pages\" bindtabindex=\"1\" bkcolor=\"#FFDDDDDD\" selectedbkcolor=\"#FF808080\"/>"
    "<Option name=\"t2\" width=\"80\" group=\"tabs\" bindtablayoutname=\"pages\" bindtabindex=\"2\" bkcolor=\"#FFDDDDDD\" selectedbkcolor=\"#FF808080\"/>"
    "</HorizontalLayout>"
    "<TabLayout name=\"pages\" inset=\"10,10,10,10\">"
    "<VerticalLayout name=\"p0\" bkcolor=\"#FFC02020\"/>"
    "<VerticalLayout name=\"p1\" bkcolor=\"#FF20A020\"/>"
    "<VerticalLayout name=\"p2\" bkcolor=\"#FF2020C0\" width=\"200\"/>"
    "</TabLayout>"
    "</VerticalLayout></Window>";

class PagingTest : public WidgetTest {
protected:
    CTabLayoutUI* Tabs() { return Named<CTabLayoutUI>("pages", "TabLayout"); }
    CControlUI* Page(const char* name) { return host_.pm.FindControl(name); }
    std::string Shown()
    {
        std::string s;
        for (int i = 0; i < Tabs()->GetCount(); i++) s += Tabs()->GetItemAt(i)->IsVisible() ? "V" : "-";
        return s;
    }
};

}  // namespace

TEST_F(PagingTest, BoundOptionsSwitchPagesUnderTheLearnersClicks)
{
    ASSERT_NE(nullptr, Build(kTabs));
    ASSERT_TRUE(LearnerPointerAvailable());
    EXPECT_EQ(0, Tabs()->GetCurSel());
    EXPECT_EQ("V--", Shown());
    ASSERT_TRUE(ScreenShows(200, 150, kPageColours[0]));
    Forget();

    ASSERT_TRUE(ClickAt(120, 15));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Tabs()->GetCurSel() == 1; }, kWait));
    EXPECT_EQ("-V-", Shown());
    EXPECT_EQ("click:t1 tabselect:pages selectchanged:t1 ", Notes());
    EXPECT_EQ(1u, Told()[1].second);
    EXPECT_TRUE(ScreenShows(200, 150, kPageColours[1]));

    // The third page has a fixed width: placed at the inset's left edge.
    ASSERT_TRUE(ClickAt(200, 15));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Tabs()->GetCurSel() == 2; }, kWait));
    EXPECT_TRUE(ScreenShows(100, 150, kPageColours[2]));
    const RECT& rcTabs = Tabs()->GetPos();
    const RECT& rcPage = Page("p2")->GetPos();
    EXPECT_EQ(rcTabs.left + 10, rcPage.left);
    EXPECT_EQ(200, rcPage.right - rcPage.left);
    EXPECT_EQ(rcTabs.top + 10, rcPage.top);
    EXPECT_EQ(rcTabs.bottom - 10, rcPage.bottom);
    Screenshot("tab_layout");
}

TEST_F(PagingTest, SelectingAddingAndRemovingKeepOneCurrentPage)
{
    ASSERT_NE(nullptr, Build("<Window><TabLayout name=\"pages\"/></Window>"));
    CTabLayoutUI* tabs = Tabs();
    EXPECT_EQ(-1, tabs->GetCurSel());
    CControlUI* hidden = new CControlUI;
    hidden->SetVisible(false);
    tabs->Add(hidden);
    EXPECT_EQ(-1, tabs->GetCurSel());
    for (int i = 0; i < 3; i++) tabs->Add(new CControlUI);
    EXPECT_EQ(1, tabs->GetCurSel()) << "the first visible page";
    EXPECT_EQ("-V--", Shown());

    Forget();
    tabs->AddAt(new CControlUI, 0);
    EXPECT_EQ(2, tabs->GetCurSel()) << "the same page stays current";
    EXPECT_EQ("--V--", Shown());

    EXPECT_FALSE(tabs->SelectItem(5));
    EXPECT_FALSE(tabs->SelectItem(-1));
    EXPECT_TRUE(tabs->SelectItem(2));
    EXPECT_EQ("", Notes()) << "adding and reselecting send nothing";

    EXPECT_TRUE(tabs->SelectItem(4));
    EXPECT_EQ("----V", Shown());
    ASSERT_EQ("tabselect:pages ", Notes());
    EXPECT_EQ(4u, Told()[0].second);

    tabs->Remove(tabs->GetItemAt(0));
    EXPECT_EQ(3, tabs->GetCurSel()) << "removing an earlier page keeps the same page";
    tabs->Remove(tabs->GetItemAt(3));
    EXPECT_EQ(0, tabs->GetCurSel()) << "removing the current page makes page 0 current";
    EXPECT_TRUE(tabs->GetItemAt(0)->IsVisible());
    EXPECT_FALSE(tabs->Remove(nullptr));
    tabs->RemoveAll();
    EXPECT_EQ(-1, tabs->GetCurSel());
    EXPECT_FALSE(tabs->SelectItem(0)) << "an empty layout selects nothing";
    EXPECT_EQ(1, host_.CountNotes("tabselect:pages"));
}

TEST_F(PagingTest, SelectedIdChoosesTheSkinsPage)
{
    ASSERT_NE(nullptr, Build("<Window><TabLayout name=\"pages\" selectedid=\"1\">"
                             "<Control/><Control/><Control/></TabLayout></Window>"));
    EXPECT_EQ(1, Tabs()->GetCurSel());
    EXPECT_EQ("-V-", Shown());
}

TEST_F(PagingTest, TheSlidingLayoutSlidesAndSettles)
{
    ASSERT_NE(nullptr, Build("<Window><VerticalLayout><AnimationTabLayout name=\"pages\" width=\"300\" height=\"200\">"
                             "<VerticalLayout name=\"p0\" bkcolor=\"#FFC02020\"/>"
                             "<VerticalLayout name=\"p1\" bkcolor=\"#FF20A020\"/>"
                             "</AnimationTabLayout></VerticalLayout></Window>"));
    CAnimationTabLayoutUI* tabs = Named<CAnimationTabLayoutUI>("pages", "AnimationTabLayout");
    ASSERT_NE(nullptr, tabs);
    const RECT home = tabs->GetPos();
    Forget();

    // Every tick moves the layout; record where it has been.
    struct Track {
        CControlUI* control;
        LONG leftmost;
        bool OnSize(void*)
        {
            if (control->GetPos().left < leftmost) leftmost = control->GetPos().left;
            return true;
        }
    } track = {tabs, home.left};
    tabs->OnSize += MakeDelegate(&track, &Track::OnSize);
    ASSERT_TRUE(tabs->SelectItem(1));
    ASSERT_EQ("tabselect:pages ", Notes()) << "reported before the slide runs";
    EXPECT_TRUE(tabs->IsAnimationRunning(1));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return !tabs->IsAnimationRunning(1); }, kWait));
    LayOutNow(host_);
    EXPECT_RECT(home, tabs->GetPos());
    EXPECT_LT(track.leftmost, home.left) << "the slide passes its place before it settles";
    EXPECT_TRUE(host_.pm.FindControl("p1")->IsVisible());
    EXPECT_FALSE(host_.pm.FindControl("p0")->IsVisible());
    EXPECT_GE(host_.CountNotes("timer:pages"), 15) << "each tick is also a timer notification";
    EXPECT_TRUE(ScreenShows(150, 100, kPageColours[1]));
    EXPECT_TRUE(tabs->SelectItem(1));
    EXPECT_FALSE(tabs->IsAnimationRunning(1)) << "the current page starts no slide";
    EXPECT_FALSE(tabs->SelectItem(2));
}
