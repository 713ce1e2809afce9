// Pop-up menus in real windows on the virtual screen, driven by the learner's
// mouse and keys (xdotool): a menu opened by a button click under the button,
// a sub-menu opened by hover beside its item, a check item toggled by a click
// and reported to the application, menus closed by a chosen item, Escape,
// Left and a click elsewhere, broadcasts reaching every open menu, and menu
// skins that cannot serve refused with a clear error. Screenshots of an open
// menu with its sub-menus are kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_tree.h"
#include "dialog_builder.h"
#include "label/label.h"
#include "learner_pointer.h"
#include "menu/menu.h"
#include "paint_manager.h"
#include "prerequisite.h"
#include "screen_capture.h"
#include "skin_fixture.h"
#include "wait_desktop.h"

using namespace KiteLib;

namespace {

const int kLeft = 120;
const int kTop = 80;
const DWORD kWait = 20000;
const DWORD kSelectedRgb = 0x3060C0;
const DWORD kIconRgb = 0xE02020;

std::string AppSkin()
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Window size=\"400,300\">"
           "<VerticalLayout bkcolor=\"#FFFFFFFF\"><HorizontalLayout height=\"40\">"
           "<Button name=\"open\" width=\"100\" height=\"30\" bkcolor=\"#FF8080C0\" text=\"Menu\"/></HorizontalLayout>"
           "<Control name=\"elsewhere\" bkcolor=\"#FF80C080\"/></VerticalLayout></Window>";
}

std::string MenuSkin()
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Window>"
           "<Default name=\"Menu\" shared=\"true\" value=\"bkcolor=&quot;#FFFFFFFF&quot; inset=&quot;0,2,0,2&quot; "
           "itemtextpadding=&quot;30,0,0,0&quot; itemselectedbkcolor=&quot;#FF3060C0&quot; "
           "itemiconpadding=&quot;5,0,0,0&quot;\"/>"
           "<Default name=\"ExplandIcon\" shared=\"true\" value=\"menu_arrow.png\"/>"
           "<Menu>"
           "<MenuElement name=\"open_file\" text=\"Open\" userdata=\"file:open\"/>"
           "<MenuElement name=\"recent\" text=\"Recent files\" expland=\"true\">"
           "<MenuElement name=\"recent1\" text=\"First\"/>"
           "<MenuElement name=\"recent2\" text=\"Second\"/>"
           "<MenuElement name=\"older\" text=\"Older\" expland=\"true\">"
           "<MenuElement name=\"older1\" text=\"Oldest\"/></MenuElement>"
           "</MenuElement>"
           "<MenuElement name=\"line\" linetype=\"true\"/>"
           "<MenuElement name=\"grid\" text=\"Show grid\" checkitem=\"true\" icon=\"menu_check.png\" iconsize=\"16,16\"/>"
           "<MenuElement name=\"snap\" text=\"Snap\" ischeck=\"true\"/>"
           "<MenuElement name=\"exit\" text=\"Exit\"/>"
           "</Menu></Window>";
}

// The application: a window with a button that opens the menu under it, and
// the chosen items it is told of.
class MenuApp final : public CWindowWnd, public INotifyUI {
public:
    ~MenuApp()
    {
        delete menu;
        for (int i = 0; i < checks.GetSize(); i++) delete static_cast<MenuItemInfo*>(checks.Find(checks.GetAt(i)));
    }
    void Notify(TNotifyUI& msg) override
    {
        if (msg.sType == "click" && msg.pSender != nullptr && msg.pSender->GetName() == "open") OpenMenu();
    }
    void OpenMenu()
    {
        delete menu;  // its window is gone: the application deletes it when it opens the next
        menu = new CMenuWnd;
        const RECT rc = pm.FindControl("open")->GetPos();
        POINT pt = {rc.left, rc.bottom};
        ClientToScreen(m_hWnd, &pt);
        menu->Init(nullptr, "menu.xml", pt, &pm, &checks);
    }

    CPaintManagerUI pm;
    CStdStringPtrMap checks;
    CMenuWnd* menu = nullptr;
    std::vector<MenuItemClickInfo> chosen;
    std::vector<std::string> chosenItems;  // the item each click named (lParam's name)
    int foreignClicks = 0;                  // messages whose wParam was no record of the menus

protected:
    LPCSTR GetWindowClassName() const override { return "KiteMenuApp"; }
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        if (uMsg == WM_CREATE) {
            pm.Init(m_hWnd);
            CDialogBuilder builder;
            CControlUI* root = builder.Create("app.xml", static_cast<LPCSTR>(nullptr), nullptr, &pm);
            if (root == nullptr) return -1;
            pm.AttachDialog(root);
            pm.AddNotifier(this);
            return 0;
        }
        if (uMsg == WM_MENU_ITEM_CLICK) {
            MenuItemClickInfo* info = KiteTakeMenuItemClick(wParam);
            if (info == nullptr) {
                ++foreignClicks;  // no record of the menus: not touched
                return 0;
            }
            chosen.push_back(*info);
            CPaintManagerUI::DeletePtr(info);  // the record is the framework's allocation
            return 0;
        }
        LRESULT lRes = 0;
        if (pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
        return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
    }
};

CMenuElementUI* FindItem(CContainerUI* in, const char* name)
{
    for (int i = 0; i < in->GetCount(); i++) {
        CControlUI* c = in->GetItemAt(i);
        CMenuElementUI* item = static_cast<CMenuElementUI*>(c->GetInterface("MenuElement"));
        if (item == nullptr) continue;
        if (item->GetName() == name) return item;
        if (CMenuElementUI* inner = FindItem(item, name)) return inner;
    }
    return nullptr;
}

RECT WindowRect(HWND hwnd)
{
    RECT rc = {};
    GetWindowRect(hwnd, &rc);
    return rc;
}

bool IsOpen(CMenuWnd* menu) { return menu != nullptr && IsWindow(menu->GetHWND()) && IsWindowVisible(menu->GetHWND()); }

int OpenMenus() { return CMenuWnd::GetGlobalContextMenuObserver().GetReceiverCount(); }

class MenuTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WaitForDesktop();
        folder_ = FreshFolder(std::string("menus_") + kRevision);
        ASSERT_TRUE(WriteText(folder_ + "app.xml", AppSkin()));
        ASSERT_TRUE(WriteText(folder_ + "menu.xml", MenuSkin()));
        ASSERT_TRUE(WriteSolidPng(folder_ + "menu_check.png", 16, 16, 0xFF000000 | kIconRgb));
        ASSERT_TRUE(WriteSolidPng(folder_ + "menu_arrow.png", 6, 10, 0xFF202020));
    }
    void SetUp() override
    {
        CPaintManagerUI::SetResourcePath(folder_.c_str());
        app_ = new MenuApp;
        ASSERT_NE(nullptr, app_->Create(nullptr, "kite menus", WS_POPUP | WS_VISIBLE, 0, kLeft, kTop, 400, 300));
        SetWindowPos(app_->GetHWND(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        UpdateWindow(app_->GetHWND());
        PumpFrameworkPending();
    }
    void TearDown() override
    {
        // Menus a failed step left open close with every other menu.
        ContextMenuParam all = {MenuCloseAll, nullptr};
        CMenuWnd::GetGlobalContextMenuObserver().RBroadcast(all);
        PumpFrameworkUntil([] { return OpenMenus() == 0; }, kWait);
        CMenuWnd::GetGlobalContextMenuObserver().SetMenuCheckInfo(nullptr);
        if (IsWindow(app_->GetHWND())) DestroyWindow(app_->GetHWND());
        delete app_;
        MoveLearnerPointer(5, 1000);
    }
    bool OpenByClick()
    {
        const RECT rc = app_->pm.FindControl("open")->GetPos();
        return MoveLearnerPointer(kLeft + (rc.left + rc.right) / 2, kTop + (rc.top + rc.bottom) / 2) &&
               LearnerClick() && PumpFrameworkUntil([&] { return IsOpen(app_->menu); }, kWait);
    }
    CMenuElementUI* Item(const char* name) { return FindItem(app_->menu->GetMenuUI(), name); }
    // The middle of an item shown in a menu window, on the screen.
    POINT Middle(CMenuElementUI* item)
    {
        const RECT window = WindowRect(item->GetManager()->GetPaintWindow());
        const RECT rc = item->GetPos();
        return POINT{window.left + (rc.left + rc.right) / 2, window.top + (rc.top + rc.bottom) / 2};
    }
    bool Hover(CMenuElementUI* item)
    {
        const POINT pt = Middle(item);
        return MoveLearnerPointer(pt.x, pt.y);
    }
    bool ClickItem(CMenuElementUI* item) { return Hover(item) && LearnerClick(); }
    // Opens an item's sub-menu by resting the mouse on it.
    CMenuWnd* HoverOpen(const char* name)
    {
        CMenuElementUI* item = Item(name);
        if (item == nullptr || !Hover(item)) return nullptr;
        if (!PumpFrameworkUntil([&] { return IsOpen(item->GetSubMenuWnd()); }, kWait)) return nullptr;
        return item->GetSubMenuWnd();
    }
    bool AllClosed() { return PumpFrameworkUntil([] { return OpenMenus() == 0; }, kWait); }
    bool Key(const char* key) { return LearnerKeys(std::string("key ") + key); }
    bool ScreenShows(POINT pt, DWORD rgb)
    {
        return PumpFrameworkUntil([&] { return ScreenArea(RECT({pt.x, pt.y, pt.x + 1, pt.y + 1})).At(pt.x, pt.y) == rgb; },
                         kWait);
    }
    // One pixel of the screen now, after the windows have painted.
    DWORD PixelAt(POINT pt)
    {
        PumpFrameworkUntil([] { return false; }, 300);
        return ScreenArea(RECT({pt.x, pt.y, pt.x + 1, pt.y + 1})).At(pt.x, pt.y);
    }
    bool Chosen(size_t count) { return PumpFrameworkUntil([&] { return app_->chosen.size() >= count; }, kWait); }

    static std::string folder_;
    MenuApp* app_ = nullptr;
};
std::string MenuTest::folder_;

}  // namespace

TEST_F(MenuTest, AButtonClickOpensTheMenuUnderItWithItemsOfOneWidth)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    ASSERT_TRUE(OpenByClick());
    const RECT menu = WindowRect(app_->menu->GetHWND());
    EXPECT_EQ(kLeft, menu.left) << "at the button's left edge";
    EXPECT_EQ(kTop + 30, menu.top) << "under the button";
    EXPECT_EQ(150, menu.right - menu.left) << "the default item width; no inset added to the width";
    EXPECT_EQ(5 * 30 + 6 + 4, menu.bottom - menu.top) << "five items, a separator and the inset";
    EXPECT_EQ(app_->menu->GetHWND(), GetForegroundWindow());
    EXPECT_EQ(1, OpenMenus());

    CMenuUI* list = app_->menu->GetMenuUI();
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(6, list->GetCount()) << "the sub-items stay inside their item";
    for (int i = 0; i < list->GetCount(); i++)
        EXPECT_EQ(150, list->GetItemAt(i)->GetFixedWidth()) << "all as wide as the widest, item " << i;
    CMenuElementUI* line = Item("line");
    EXPECT_TRUE(line->IsLine());
    EXPECT_EQ(6, line->GetPos().bottom - line->GetPos().top);
    EXPECT_FALSE(line->IsEnabled());
    EXPECT_FALSE(Item("recent1")->IsVisible()) << "hidden until the sub-menu opens";
    // The separator paints its line half way down, inset 29 on the left.
    const RECT rcLine = line->GetPos();
    const POINT onLine = {menu.left + rcLine.left + 40, menu.top + rcLine.top + 3};
    EXPECT_TRUE(ScreenShows(onLine, 0xBCBFC4));
    EXPECT_EQ(0xFFFFFFu, PixelAt(POINT{menu.left + rcLine.left + 20, onLine.y})) << "left of the line's padding";

    // Hovering an item selects it.
    CMenuElementUI* open = Item("open_file");
    ASSERT_TRUE(Hover(open));
    EXPECT_TRUE(ScreenShows(POINT{menu.left + 3, Middle(open).y}, kSelectedRgb));
    EXPECT_TRUE(open->IsSelected());
}

TEST_F(MenuTest, HoverOpensSubMenusBesideTheirItemsAndAPlainItemClosesThem)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    ASSERT_TRUE(OpenByClick());
    const RECT top = WindowRect(app_->menu->GetHWND());
    CMenuWnd* sub = HoverOpen("recent");
    ASSERT_NE(nullptr, sub);
    const RECT rcSub = WindowRect(sub->GetHWND());
    const RECT rcRecent = Item("recent")->GetPos();
    EXPECT_EQ(top.right, rcSub.left) << "beside the parent menu";
    EXPECT_EQ(top.top + rcRecent.top, rcSub.top) << "level with its item";
    EXPECT_EQ(3 * 30 + 4, rcSub.bottom - rcSub.top) << "three items and the inset";
    EXPECT_TRUE(Item("recent1")->IsVisible());
    EXPECT_EQ(sub->GetHWND(), Item("recent1")->GetManager()->GetPaintWindow()) << "the items move into the sub-menu";
    EXPECT_TRUE(ScreenShows(POINT{top.left + 3, Middle(Item("recent")).y}, kSelectedRgb)) << "its item stays selected";

    // The sub-menu's own sub-menu cascades on to the right.
    CMenuWnd* subsub = HoverOpen("older");
    ASSERT_NE(nullptr, subsub);
    EXPECT_EQ(rcSub.right, WindowRect(subsub->GetHWND()).left);
    EXPECT_EQ(3, OpenMenus());
    EXPECT_TRUE(IsOpen(sub)) << "moving into a sub-menu keeps it";
    const RECT shot = {top.left, top.top, WindowRect(subsub->GetHWND()).right + 10, top.bottom + 10};
    PumpFrameworkUntil([] { return false; }, 300);
    SaveScreenshot(std::string("kitelib_menu_submenus_") + kRevision, shot);

    // A plain item of the top menu closes both sub-menus; the top one stays.
    ASSERT_TRUE(Hover(Item("exit")));
    ASSERT_TRUE(PumpFrameworkUntil([] { return OpenMenus() == 1; }, kWait));
    EXPECT_TRUE(IsOpen(app_->menu));
    EXPECT_EQ(nullptr, Item("recent")->GetSubMenuWnd());
    EXPECT_FALSE(Item("recent1")->IsVisible()) << "back inside their item, hidden";
    EXPECT_EQ(app_->menu->GetHWND(), Item("recent1")->GetManager()->GetPaintWindow());
    EXPECT_TRUE(app_->chosen.empty());
}

TEST_F(MenuTest, ChoosingALeafTellsTheApplicationAndClosesEveryMenu)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    ASSERT_TRUE(OpenByClick());
    CMenuWnd* top = app_->menu;
    ASSERT_NE(nullptr, HoverOpen("recent"));
    // Clicking an item with sub-items opens nothing new and tells nobody.
    ASSERT_TRUE(ClickItem(Item("recent")));
    PumpFrameworkUntil([] { return false; }, 300);
    EXPECT_TRUE(app_->chosen.empty());
    ASSERT_NE(nullptr, HoverOpen("recent"));
    ASSERT_TRUE(ClickItem(Item("recent2")));
    ASSERT_TRUE(Chosen(1));
    EXPECT_STREQ("recent2", app_->chosen[0].szName);
    EXPECT_STREQ("Second", app_->chosen[0].szText);
    EXPECT_EQ(1, app_->chosen[0].nChecked) << "every leaf toggles its recorded state";
    EXPECT_TRUE(AllClosed());
    EXPECT_EQ(top, app_->menu) << "the top-level object stays with the application";
    EXPECT_FALSE(IsWindow(top->GetHWND()));

    // The item's user data goes with it.
    ASSERT_TRUE(OpenByClick());
    ASSERT_TRUE(ClickItem(Item("open_file")));
    ASSERT_TRUE(Chosen(2));
    EXPECT_STREQ("open_file", app_->chosen[1].szName);
    EXPECT_STREQ("file:open", app_->chosen[1].szUserData);
    EXPECT_TRUE(AllClosed());
    EXPECT_EQ(2u, app_->chosen.size());

    // Any program can post the message with any number in it: a record the
    // menus did not post is not handed over, and what it points at stays.
    MenuItemClickInfo forged = {};
    strcpy(forged.szName, "forged");
    forged.szName[255] = 'x';
    ::PostMessageA(app_->GetHWND(), WM_MENU_ITEM_CLICK, reinterpret_cast<WPARAM>(&forged), 0);
    ::PostMessageA(app_->GetHWND(), WM_MENU_ITEM_CLICK, 0x41414141, 0);
    ASSERT_TRUE(PumpFrameworkUntil([&] { return app_->foreignClicks == 2; }, kWait));
    EXPECT_EQ(2u, app_->chosen.size());
    EXPECT_EQ('x', forged.szName[255]);
}

TEST_F(MenuTest, ACheckItemShowsItsMarkOnlyWhileChecked)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    // What the application recorded wins over the skin's "ischeck".
    CMenuWnd::GetGlobalContextMenuObserver().SetMenuCheckInfo(&app_->checks);
    ASSERT_NE(nullptr, CMenuWnd::SetMenuItemInfoA("snap", false));
    ASSERT_TRUE(OpenByClick());
    EXPECT_FALSE(Item("snap")->GetChecked());
    EXPECT_FALSE(Item("grid")->GetChecked());
    const RECT menu = WindowRect(app_->menu->GetHWND());
    const RECT grid = Item("grid")->GetPos();
    // The icon: 5 units in (the list's icon padding), centred in the 30 high item.
    const POINT mark = {menu.left + grid.left + 5 + 8, menu.top + grid.top + 7 + 8};
    EXPECT_NE(kIconRgb, PixelAt(mark)) << "no mark before it is checked";

    for (int round = 1; round <= 2; round++) {
        const bool checked = round == 1;
        ASSERT_TRUE(ClickItem(Item("grid")));
        ASSERT_TRUE(Chosen(round));
        EXPECT_STREQ("grid", app_->chosen.back().szName);
        EXPECT_EQ(checked ? 1 : 0, app_->chosen.back().nChecked) << round;
        const MenuItemInfo* record = static_cast<MenuItemInfo*>(app_->checks.Find("grid"));
        ASSERT_NE(nullptr, record);
        EXPECT_EQ(checked, record->bChecked);
        ASSERT_TRUE(AllClosed());
        ASSERT_TRUE(OpenByClick());
        if (checked) {
            EXPECT_TRUE(ScreenShows(mark, kIconRgb)) << "the mark shows once checked";
        } else {
            // The pointer rests elsewhere: the item is drawn unselected.
            EXPECT_NE(kIconRgb, PixelAt(mark)) << "and goes once unchecked";
        }
        EXPECT_EQ(checked, Item("grid")->GetChecked());
    }
    EXPECT_FALSE(Item("snap")->GetChecked());
}

TEST_F(MenuTest, KeysWalkTheMenuAndEscapeOrLeftCloseOneLevel)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    ASSERT_TRUE(OpenByClick());
    ASSERT_TRUE(Hover(Item("open_file")));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Item("open_file")->IsSelected(); }, kWait));
    // The pointer leaves the menu's items alone: keys move the selection.
    ASSERT_TRUE(Key("Down"));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Item("recent")->IsSelected(); }, kWait));
    ASSERT_TRUE(Key("Right"));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return IsOpen(Item("recent")->GetSubMenuWnd()); }, kWait));
    EXPECT_EQ(2, OpenMenus());
    // Left closes the sub-menu only and gives its item the focus back.
    ASSERT_TRUE(Key("Left"));
    ASSERT_TRUE(PumpFrameworkUntil([] { return OpenMenus() == 1; }, kWait));
    EXPECT_TRUE(IsOpen(app_->menu));
    EXPECT_TRUE(PumpFrameworkUntil([&] { return app_->menu->GetPaintManager().GetFocus() == Item("recent"); }, kWait));
    // Escape in a sub-menu, then in the top menu.
    ASSERT_TRUE(Key("Right"));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return IsOpen(Item("recent")->GetSubMenuWnd()); }, kWait));
    ASSERT_TRUE(Key("Escape"));
    ASSERT_TRUE(PumpFrameworkUntil([] { return OpenMenus() == 1; }, kWait));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return GetForegroundWindow() == app_->menu->GetHWND(); }, kWait));
    ASSERT_TRUE(Key("Escape"));
    EXPECT_TRUE(AllClosed());
    EXPECT_TRUE(app_->chosen.empty());
}

TEST_F(MenuTest, AClickElsewhereClosesEveryMenu)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    ASSERT_TRUE(OpenByClick());
    ASSERT_NE(nullptr, HoverOpen("recent"));
    ASSERT_NE(nullptr, HoverOpen("older"));
    // A right click in a menu does nothing.
    ASSERT_TRUE(Hover(Item("older1")));
    ASSERT_TRUE(LearnerKeys("click 3"));
    PumpFrameworkUntil([] { return false; }, 300);
    EXPECT_EQ(3, OpenMenus());
    const RECT rc = app_->pm.FindControl("elsewhere")->GetPos();
    ASSERT_TRUE(MoveLearnerPointer(kLeft + rc.right - 20, kTop + rc.bottom - 20));
    ASSERT_TRUE(LearnerClick());
    EXPECT_TRUE(AllClosed());
    EXPECT_TRUE(app_->chosen.empty());
}

TEST_F(MenuTest, ABroadcastReachesEveryOpenMenu)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    ASSERT_TRUE(OpenByClick());
    ASSERT_NE(nullptr, HoverOpen("recent"));
    ASSERT_NE(nullptr, HoverOpen("older"));
    ASSERT_EQ(3, OpenMenus());
    // Kind 2: the menus under the top menu close, the top menu stays.
    ContextMenuParam under = {MenuCloseDescendants, app_->menu->GetHWND()};
    CMenuWnd::GetGlobalContextMenuObserver().RBroadcast(under);
    ASSERT_TRUE(PumpFrameworkUntil([] { return OpenMenus() == 1; }, kWait));
    EXPECT_TRUE(IsOpen(app_->menu));
    // Unknown kinds are ignored; kind 1 closes all.
    ASSERT_NE(nullptr, HoverOpen("recent"));
    ContextMenuParam unknown = {7, nullptr};
    CMenuWnd::GetGlobalContextMenuObserver().RBroadcast(unknown);
    ContextMenuParam all = {MenuCloseAll, nullptr};
    CMenuWnd::GetGlobalContextMenuObserver().RBroadcast(all);
    // A second broadcast while the first is in flight (the windows closing).
    CMenuWnd::GetGlobalContextMenuObserver().RBroadcast(all);
    EXPECT_TRUE(AllClosed());
    EXPECT_FALSE(IsWindow(app_->menu->GetHWND()));
    // Closing what is closed does nothing.
    app_->menu->Close();
    CMenuWnd::GetGlobalContextMenuObserver().RBroadcast(all);
    EXPECT_EQ(0, OpenMenus());
}

TEST_F(MenuTest, MenuSkinsThatCannotServeOpenNothingAndSayWhy)
{
    ASSERT_TRUE(WriteText(folder_ + "menu_malformed.xml", "<Window><Menu><MenuElement name=\"a\" text=\"A\"></Window>"));
    ASSERT_TRUE(WriteText(folder_ + "menu_empty.xml", ""));
    ASSERT_TRUE(WriteText(folder_ + "menu_not_a_menu.xml",
                          "<Window><VerticalLayout><Label text=\"x\"/></VerticalLayout></Window>"));
    struct Case {
        const char* file;
        const char* says;
    } cases[] = {
        {"menu_missing.xml", "menu_missing.xml"},
        {"menu_malformed.xml", "menu_malformed.xml"},
        {"menu_empty.xml", "menu_empty.xml"},
        {"menu_not_a_menu.xml", "Menu"},
    };
    for (const Case& c : cases) {
        CMenuWnd menu;
        POINT pt = {kLeft + 20, kTop + 40};
        menu.Init(nullptr, c.file, pt, &app_->pm, &app_->checks);
        EXPECT_FALSE(IsWindow(menu.GetHWND())) << c.file;
        EXPECT_NE(std::string::npos, std::string(menu.GetLoadError().GetData()).find(c.says))
            << c.file << ": " << menu.GetLoadError().GetData();
        EXPECT_EQ(0, OpenMenus()) << c.file;
        EXPECT_EQ(nullptr, menu.GetMenuUI()) << c.file;
    }
    // A menu list takes menu items only.
    CMenuUI list;
    CLabelUI* label = new CLabelUI;
    EXPECT_FALSE(list.Add(label));
    EXPECT_FALSE(list.AddAt(label, 0));
    EXPECT_EQ(0, list.GetCount());
    EXPECT_EQ(-1, list.GetItemIndex(label));
    delete label;
    // Without a map or a name nothing is recorded.
    CMenuWnd::GetGlobalContextMenuObserver().SetMenuCheckInfo(nullptr);
    EXPECT_EQ(nullptr, CMenuWnd::SetMenuItemInfoA("grid", true));
    CMenuWnd::GetGlobalContextMenuObserver().SetMenuCheckInfo(&app_->checks);
    EXPECT_EQ(nullptr, CMenuWnd::SetMenuItemInfoA("", true));
    // A name longer than the record holds is cut, the map keeps the whole name.
    const std::string longName(300, 'n');
    MenuItemInfo* record = CMenuWnd::SetMenuItemInfoA(longName.c_str(), true);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(255u, strlen(record->szName));
    EXPECT_EQ(record, app_->checks.Find(longName.c_str()));
}
