// The slide player's own controls in a hidden window built from a small skin:
// the tab strip's layout, the pager's page stepping, the thumbnail entry and
// the frame animation's frames.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "list/list_owner.h"
#include "reference_picture/ani_image.h"
#include "slides/browser_tabs.h"
#include "slides/common_pager.h"
#include "slides/slide_list_controls.h"
#include "window_impl_base.h"

using namespace KiteLib;

namespace {

// A hidden window of the skin given inline, making the player's tags.
class ControlsHost : public WindowImplBase {
public:
    explicit ControlsHost(const char* skin) : skin_(skin) {
        Create(nullptr, "ControlsHost", WS_POPUP, WS_EX_TOOLWINDOW, 0, 0, 600, 100);
    }
    ~ControlsHost() override {
        if (IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
    }
    CControlUI* CreateControl(LPCSTR pstrClass) override {
        if (lstrcmpiA(pstrClass, "CommonPager") == 0) return new CCommonPager;
        if (lstrcmpiA(pstrClass, "BrowserTabBar") == 0) return new CBrowserTabBar;
        if (lstrcmpiA(pstrClass, "PPTElement") == 0) return new CPPTElement;
        return nullptr;
    }
    void Notify(TNotifyUI& msg) override {
        if (msg.sType == "canvas_pagechanged") {
            ++pageChanges;
            lastPage = (int)msg.wParam;
            lastCount = (int)msg.lParam;
        }
        WindowImplBase::Notify(msg);
    }
    int pageChanges = 0, lastPage = -1, lastCount = -1;

protected:
    LPCSTR GetWindowClassName() const override { return "LumoraControlsHost"; }
    CKiteString GetSkinFile() override { return skin_; }

private:
    const char* skin_;
};

const char kTabBarSkin[] =
    "<Window size=\"600,100\"><HorizontalLayout>"
    "<BrowserTabBar name=\"bar\" childpadding=\"0\"><Button name=\"newtab\" width=\"30\" height=\"26\"/></BrowserTabBar>"
    "</HorizontalLayout></Window>";

TEST(BrowserTabBarTest, TabsShareTheWidthShrinkHideFromTheRightAndKeepTheNewTabButtonAtTheEnd) {
    struct Case {
        int tabs, width;
        int tabWidth;       // of every visible tab but the last
        int lastRight;      // right edge of the last visible tab
        int visible;        // tabs shown
        int newTabLeft;
    } cases[] = {
        {1, 500, 180, 180, 1, 180},   // full width: the new-tab button follows
        {4, 400, 92, 370, 4, 370},    // squeezed: the last tab ends at the button
        {12, 400, 41, 370, 9, 370},   // 41 is the first width above the minimum 40
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabs);
        ControlsHost host(kTabBarSkin);
        auto* bar = static_cast<CBrowserTabBar*>(host.m_Manager.FindControl("bar"));
        ASSERT_NE(bar, nullptr);
        for (int i = 0; i < c.tabs; ++i) {
            CBrowserTab* tab = new CBrowserTab;
            tab->SetName("browsertab");
            tab->SetMinWidth(40);
            tab->SetMaxWidth(180);
            bar->AddAt(tab, bar->GetCount() - 1);
        }
        bar->SetPos({0, 0, c.width, 38});
        EXPECT_EQ(bar->GetTabCount(), c.tabs);
        int visible = 0;
        for (int i = 0; i < c.tabs; ++i) {
            CBrowserTab* tab = bar->GetTab(i);
            if (!tab->IsVisible()) continue;
            ++visible;
            if (i + 1 < c.visible) EXPECT_EQ(tab->GetPos().right - tab->GetPos().left, c.tabWidth) << i;
            else EXPECT_EQ(tab->GetPos().right, c.lastRight);
        }
        EXPECT_EQ(visible, c.visible);
        RECT newTab = host.m_Manager.FindControl("newtab")->GetPos();
        EXPECT_EQ(newTab.left, c.newTabLeft);
        EXPECT_EQ(newTab.right, c.newTabLeft + 30);
    }
}

TEST(BrowserTabBarTest, ATabTaggedOneIsKeptOutAndIndexesOutsideTheTabsSelectNothing) {
    ControlsHost host(kTabBarSkin);
    auto* bar = static_cast<CBrowserTabBar*>(host.m_Manager.FindControl("bar"));
    for (int i = 0; i < 3; ++i) {
        CBrowserTab* tab = new CBrowserTab;
        tab->SetName("browsertab");
        tab->SetMaxWidth(180);
        if (i == 0) tab->SetTag(1);
        bar->AddAt(tab, bar->GetCount() - 1);
    }
    EXPECT_EQ(bar->GetArrangedTabCount(), 2);
    bar->SetPos({0, 0, 500, 38});
    EXPECT_FALSE(bar->GetTab(0)->IsVisible());
    EXPECT_EQ(bar->GetTab(1)->GetPos().left, 0);
    EXPECT_EQ(bar->GetTab(2)->GetPos().left, 180);
    EXPECT_EQ(bar->GetTab(3), nullptr);   // the new-tab button
    EXPECT_EQ(bar->GetTab(-1), nullptr);
    bar->SelectTab(3);
    bar->SelectTab(1);
    EXPECT_TRUE(bar->GetTab(1)->IsSelected());
    EXPECT_EQ(bar->GetTab(1)->GetInterface("browsertab"), bar->GetTab(1));
}

TEST(BrowserTabTest, TheCloseBoxSitsAtTheTopRightByItsPaddings) {
    CBrowserTab tab;
    tab.SetAttribute("closesize", "18,18");
    tab.SetAttribute("closepadding", "0,4,3,0");
    tab.SetAttribute("iconsize", "16,16");
    tab.SetAttribute("iconpadding", "2,6");  // missing numbers read 0
    tab.SetPos({100, 10, 280, 38});
    RECT close = tab.CloseRect();
    EXPECT_EQ(close.left, 259);
    EXPECT_EQ(close.top, 14);
    EXPECT_EQ(close.right, 277);
    EXPECT_EQ(close.bottom, 32);
    EXPECT_TRUE(tab.HitCloseButton({259, 14}));
    EXPECT_FALSE(tab.HitCloseButton({277, 20}));  // right edge outside
    RECT icon = tab.IconRect();
    EXPECT_EQ(icon.left, 102);
    EXPECT_EQ(icon.top, 16);
    EXPECT_EQ(icon.right, 118);
}

TEST(CommonPagerTest, ButtonsFollowThePageAndEveryStepNotifies) {
    ControlsHost host("<Window size=\"400,50\"><HorizontalLayout><CommonPager name=\"pager\"/></HorizontalLayout></Window>");
    auto* pager = static_cast<CCommonPager*>(host.m_Manager.FindControl("pager"));
    ASSERT_NE(pager, nullptr);
    CControlUI* previous = pager->GetItemAt(1);
    CControlUI* next = pager->GetItemAt(3);
    EXPECT_EQ(std::string(pager->GetItemAt(2)->GetText()), "{c #e78608}0{/c}/0");

    struct Case {
        int count, page;
        bool previousEnabled, nextEnabled;
    } states[] = {{0, 1, false, false}, {1, 1, false, false}, {5, 1, false, true},
                  {5, 5, true, false},  {5, 7, true, true},   {3, 0, true, true}};
    for (const Case& c : states) {
        pager->SetPageCount(c.count);
        pager->SetCurrentPage(c.page);
        EXPECT_EQ(previous->IsEnabled(), c.previousEnabled) << c.count << " " << c.page;
        EXPECT_EQ(next->IsEnabled(), c.nextEnabled) << c.count << " " << c.page;
    }

    // Four clicks on next from page 1 of 5, each notified once.
    pager->SetPageCount(5);
    pager->SetCurrentPage(1);
    host.pageChanges = 0;
    for (int i = 0; i < 4; ++i) host.m_Manager.SendNotify(next, "click");
    EXPECT_EQ(pager->GetCurrentPage(), 5);
    EXPECT_EQ(host.pageChanges, 4);
    EXPECT_FALSE(next->IsEnabled());
    EXPECT_EQ(std::string(pager->GetItemAt(2)->GetText()), "{c #e78608}5{/c}/5");

    // Beyond the count: next stays and notifies again, previous steps.
    pager->SetCurrentPage(7);
    host.m_Manager.SendNotify(next, "click");
    EXPECT_EQ(host.lastPage, 7);
    EXPECT_EQ(host.lastCount, 5);
    host.m_Manager.SendNotify(previous, "click");
    EXPECT_EQ(pager->GetCurrentPage(), 6);
    // Page 0: previous does not step, next goes to 1.
    pager->SetPageCount(3);
    pager->SetCurrentPage(0);
    host.m_Manager.SendNotify(previous, "click");
    EXPECT_EQ(pager->GetCurrentPage(), 0);
    host.m_Manager.SendNotify(next, "click");
    EXPECT_EQ(pager->GetCurrentPage(), 1);
}

TEST(SlideListElementTest, CarriesItsThumbnailAndReadsItsItemAttributes) {
    CPPTElement element;
    EXPECT_EQ(element.GetInterface("pptelement"), &element);
    EXPECT_NE(element.GetInterface("ListItem"), nullptr);
    CControlUI* thumb = element.FindSubControl("thumb");
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->GetInterface("pptthumb"), thumb);
    EXPECT_EQ(thumb->GetFixedWidth(), 115);
    EXPECT_EQ(thumb->GetFixedHeight(), 77);
    EXPECT_EQ(thumb->GetFixedXY().cx, 12);
    EXPECT_EQ(thumb->GetFixedXY().cy, 5);
    EXPECT_TRUE(thumb->IsFloat());

    element.SetAttribute("itemalign", "left right");
    EXPECT_EQ(element.GetItemInfo().textStyle & (DT_CENTER | DT_RIGHT), (UINT)DT_RIGHT);
    element.SetAttribute("itemtextcolor", "#FF0065e2");
    const DWORD withHash = element.GetItemInfo().textColor;
    element.SetAttribute("itemtextcolor", "FF0065e2");
    EXPECT_EQ(element.GetItemInfo().textColor, withHash);
    EXPECT_EQ(withHash, 0xFF0065E2u);
    element.SetAttribute("itemendellipsis", "TRUE");
    EXPECT_TRUE(element.GetItemInfo().textStyle & DT_END_ELLIPSIS);
    element.SetAttribute("itemtype", "3");
    EXPECT_EQ(element.GetItemType(), 3);
}

TEST(AniImageTest, FramesAreCutFromTheStripCentredAndTicksOfTimer100StepThem) {
    struct Case {
        SIZE control, frame;
        int index;
        const char* modifier;
    } cases[] = {
        {{51, 51}, {51, 51}, 3, "dest='0,0,51,51' source='153,0,204,51'"},
        {{60, 40}, {51, 51}, 0, "dest='4,-5,55,46' source='0,0,51,51'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(CAniImageUI::FrameModifier(c.control, c.frame, c.index)), c.modifier);

    CAniImageUI image;
    image.SetAttribute("anicount", "10");
    image.SetAttribute("beginimage", "file='loading.png' source='0,0,51,51'");
    EXPECT_EQ(std::string(image.GetCurImage()), "file='loading.png' source='0,0,51,51'");
    TEventUI tick = {};
    tick.nType = EventTimer;
    tick.wParam = CAniImageUI::kFrameTimer;
    for (int i = 1; i <= 10; ++i) {
        image.DoEvent(tick);
        EXPECT_EQ(image.GetFrame(), i % 10);
    }
    tick.wParam = 7;
    image.DoEvent(tick);
    EXPECT_EQ(image.GetFrame(), 0);
}

}  // namespace
