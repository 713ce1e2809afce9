// The list family in a real window on the virtual screen, driven by the
// learner's mouse and keys (xdotool): rows selected by click, Up, Down, Home,
// End and the page keys, several rows with Ctrl, a column widened by dragging
// its separator, the "itemselect" notifications in order; and the list's
// safety with rows that vanish under the selection, empty lists and indexes
// out of range. A screenshot of the window is kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "learner_pointer.h"
#include "combo/combo.h"
#include "list/list.h"
#include "list/list_element.h"
#include "paint_manager.h"
#include "prerequisite.h"
#include "screen_capture.h"
#include "skin_fixture.h"
#include "wait_desktop.h"
#include "window_impl_base.h"

using namespace KiteLib;

namespace {

// This is the itemselectedbkcolor of the skins without its alpha byte, as ScreenShows compares it
// with a pixel of the screen.
const DWORD kSelectedRgb = 0x3060C0;

// The sizes make one list scroll and the other not. Twenty rows of 20 need 400 pixels, but the
// first list has 200 less its 24 pixel header, 176, so End, Home and the page keys have somewhere
// to go. The second list gets the remaining 120 pixels of the window, enough for its four rows, so
// all of them can be clicked without scrolling.
std::string ListSkin()
{
    std::string rows;
    for (int i = 0; i < 20; i++)
        rows += "<ListLabelElement name=\"row" + std::to_string(i) + "\" text=\"row " + std::to_string(i) +
                "\" height=\"20\"/>";
    std::string picks;
    for (int i = 0; i < 4; i++)
        picks += "<ListLabelElement name=\"pick" + std::to_string(i) + "\" text=\"pick " + std::to_string(i) +
                 "\" height=\"20\"/>";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Window size=\"300,320\">"
           "<VerticalLayout name=\"root\" bkcolor=\"#FFFFFFFF\">"
           "<List name=\"list\" height=\"200\" vscrollbar=\"true\" itembkcolor=\"#FFF0F0F0\" "
           "itemselectedbkcolor=\"#FF3060C0\" itemhotbkcolor=\"#FFE0E0E0\">"
           "<ListHeader height=\"24\" bkcolor=\"#FFC0C0C0\">"
           "<ListHeaderItem name=\"col0\" text=\"Name\" width=\"120\"/>"
           "<ListHeaderItem name=\"col1\" text=\"Size\" width=\"100\"/></ListHeader>" +
           rows +
           "</List>"
           "<List name=\"multi\" header=\"hidden\" multiselect=\"true\" itemselectedbkcolor=\"#FF3060C0\">" + picks +
           "</List></VerticalLayout></Window>";
}

// The dropboxsize caps the opened list at 100 pixels, less than its six rows of 24 need, so the
// keys have to scroll it. It opens under the 30 pixel combo and ends at 130, while the 150 pixel
// spacer puts the button at 180: a click on the button is therefore outside the drop-down.
std::string ComboSkin()
{
    std::string choices;
    for (int i = 0; i < 6; i++)
        choices += "<ListLabelElement name=\"c" + std::to_string(i) + "\" text=\"choice " + std::to_string(i) +
                   "\" height=\"24\"/>";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Window size=\"300,320\">"
           "<VerticalLayout name=\"root\" bkcolor=\"#FFFFFFFF\">"
           "<Combo name=\"combo\" height=\"30\" width=\"200\" dropboxsize=\"0,100\" bkcolor=\"#FFDDDDDD\" "
           "textpadding=\"6,0,0,0\" itemselectedbkcolor=\"#FF3060C0\" itemtextpadding=\"6,0,0,0\">" +
           choices +
           "</Combo><Control height=\"150\"/>"
           "<Button name=\"elsewhere\" height=\"60\" bkcolor=\"#FF80C080\"/>"
           "</VerticalLayout></Window>";
}

class ListWindow : public WindowImplBase {
public:
    // Turns the notifications of interest into short texts, such as "itemselect:list:3" for a
    // selection (sender, then wParam) or "itemclick:row2" for a click. The two drop-down
    // notifications are kept by their bare name and anything else is dropped. The message still
    // goes on to the base class afterwards, so recording does not change how the window behaves.
    void Notify(TNotifyUI& msg) override
    {
        std::string note = msg.sType.GetData();
        if (note == "itemselect") note += ":" + std::string(msg.pSender->GetName().GetData()) + ":" + std::to_string(msg.wParam);
        else if (note == "itemclick" || note == "headerclick" || note == "itemactivate")
            note += ":" + std::string(msg.pSender->GetName().GetData());
        else if (note != "dropdown" && note != "predropdown") note.clear();
        if (!note.empty()) notes.push_back(note);
        WindowImplBase::Notify(msg);
    }
    // Notes are only ever appended. NoteArrives relies on that, as it keeps an index into this
    // vector, and so do the tests that look back over the whole history.
    std::vector<std::string> notes;
    bool inited = false;
    // SetUp pumps messages until this flag is set, and looks up controls only after that.
    void InitWindow() override { inited = true; }

protected:
    LPCSTR GetWindowClassName() const override { return "KiteListWindow"; }
    CKiteString GetSkinFile() override { return skin.c_str(); }

public:
    // The skin's file name, to be set before Create; the fixture fills it in from Skin().
    std::string skin = "list.xml";
};

std::string Joined(const std::vector<std::string>& notes)
{
    std::string all;
    for (const std::string& n : notes) all += n + " ";
    return all;
}

// The window's place on the screen. It is a popup without caption or frame, so adding these to a
// control's position gives the screen point that xdotool and the screen capture need.
const int kLeft = 120;
const int kTop = 80;

// Each test gets its own window, built from the skin that Skin() names. ComboTest derives from
// this fixture and so reuses its set-up, its clicks, its keys and its matching of notifications.
class ListTest : public ::testing::Test {
protected:
    virtual const char* Skin() const { return "list.xml"; }
    // ComboTest inherits this function, so it runs for that suite as well; that is why both skins
    // are written here.
    static void SetUpTestSuite()
    {
        WaitForDesktop();
        folder_ = FreshFolder(std::string("list_") + kRevision);
        ASSERT_TRUE(WriteText(folder_ + "list.xml", ListSkin()));
        ASSERT_TRUE(WriteText(folder_ + "combo.xml", ComboSkin()));
    }
    void SetUp() override
    {
        CPaintManagerUI::SetResourcePath(folder_.c_str());
        window_.skin = Skin();
        // Width and height are passed as 0; the size is the 300 by 320 of the skin's Window
        // element, which the screenshots count on too.
        ASSERT_NE(nullptr, window_.Create(nullptr, "kite list", WS_POPUP | WS_VISIBLE, 0, kLeft, kTop, 0, 0));
        // Kept on top so that no other window covers the points that are clicked or read from the
        // screen. The zeros are ignored because of the two SWP flags.
        SetWindowPos(window_.GetHWND(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ASSERT_TRUE(PumpFrameworkUntil([&] { return window_.inited; }, 5000));
        // Painting and pumping what is left lets the layout settle, since the tests read control
        // positions at once.
        UpdateWindow(window_.GetHWND());
        PumpFrameworkPending();
        // The combo skin has no control named "list". For it the set-up ends here, and list_ and
        // multi_ stay null, so a ComboTest must not use RowIsVisible or either pointer.
        if (Named("list") == nullptr) return;
        list_ = static_cast<CListUI*>(Named("list")->GetInterface("List"));
        multi_ = static_cast<CListUI*>(Named("multi")->GetInterface("List"));
        ASSERT_NE(nullptr, list_);
        ASSERT_NE(nullptr, multi_);
    }
    void TearDown() override
    {
        if (IsWindow(window_.GetHWND())) DestroyWindow(window_.GetHWND());
        // The window covers 120 to 420 across and 80 to 400 down, so this point lies outside it
        // and the next window does not open under the pointer. The result is ignored, which lets
        // tests that need no xdotool finish without it.
        MoveLearnerPointer(5, 1000);
    }
    CControlUI* Named(const char* name) { return window_.m_Manager.FindControl(name); }
    // Clicks the middle of a control with the learner's mouse.
    bool ClickOn(CControlUI* control)
    {
        // The position is read once, before the pointer moves. A row scrolled out of view has a
        // place outside the list's body, so it has to be visible for the click to reach it.
        const RECT rc = control->GetPos();
        return MoveLearnerPointer(kLeft + (rc.left + rc.right) / 2, kTop + (rc.top + rc.bottom) / 2) && LearnerClick();
    }
    // xdotool lets go of its key a moment after pressing it, while the test
    // may already see its effect: a press of a key still held is lost, so
    // the next key goes once the navigation keys and letters are up (a held
    // Ctrl stays held).
    bool Key(const char* key)
    {
        const bool up = PumpFrameworkUntil([] {
            // The range from VK_PRIOR to 'Z' takes in the page keys, End, Home, the arrows, digits
            // and letters. Ctrl, Return and Escape have lower codes and are not waited for, which
            // is what allows Key("a") while Ctrl is held.
            for (int vk = VK_PRIOR; vk <= 'Z'; vk++)
                if ((GetAsyncKeyState(vk) & 0x8000) != 0) return false;
            return true;
        }, 5000);
        return up && LearnerKeys(std::string("key ") + key);
    }
    // A new notification, the one given, arrives.
    bool NoteArrives(const std::string& note)
    {
        // The search starts after the last note matched and moves seen_ just past the one it
        // finds. The same text expected twice thus needs two notifications: Home and then Up both
        // give "itemselect:list:0", and the second call cannot be satisfied by the first note.
        // Notes skipped on the way can't be matched later, and a timeout leaves seen_ as it was.
        const size_t before = seen_;
        const bool arrived = PumpFrameworkUntil([&] {
            for (size_t i = before; i < window_.notes.size(); i++)
                if (window_.notes[i] == note) {
                    seen_ = i + 1;
                    return true;
                }
            return false;
        }, 10000);
        return arrived;
    }
    // The whole row has to lie within the body; one cut off at the top or bottom does not count.
    bool RowIsVisible(const char* name)
    {
        const RECT row = Named(name)->GetPos();
        const RECT body = list_->GetList()->GetPos();
        return row.top >= body.top && row.bottom <= body.bottom;
    }
    // Takes window coordinates and captures a single pixel of the real screen. It tries again for
    // up to 5 seconds, as the paint that brings the colour may still be waiting among the
    // messages.
    bool ScreenShows(int x, int y, DWORD rgb)
    {
        return PumpFrameworkUntil([&] {
            return ScreenArea(RECT({kLeft + x, kTop + y, kLeft + x + 1, kTop + y + 1})).At(kLeft + x, kTop + y) == rgb;
        }, 5000);
    }

    static std::string folder_;
    ListWindow window_;
    CListUI* list_ = nullptr;
    CListUI* multi_ = nullptr;
    size_t seen_ = 0;  // notifications already matched
};

std::string ListTest::folder_;

}  // namespace

TEST_F(ListTest, TheSkinBuildsHeaderColumnsAndRows)
{
    EXPECT_EQ(20, list_->GetCount());
    EXPECT_EQ(2, list_->GetListInfo()->columnCount);
    EXPECT_EQ(120, list_->GetListInfo()->columnRects[0].right - list_->GetListInfo()->columnRects[0].left);
    EXPECT_EQ(Named("col1")->GetPos().left, list_->GetListInfo()->columnRects[1].left);
    for (int i = 0; i < list_->GetCount(); i++) {
        IListItemUI* item = ListItemOf(list_->GetItemAt(i));
        ASSERT_NE(nullptr, item);
        // A row's own idea of its index has to agree with its position in the list.
        EXPECT_EQ(i, item->GetIndex());
    }
    EXPECT_FALSE(multi_->GetHeader()->IsVisible());
    EXPECT_TRUE(multi_->IsMultiSelect());
    EXPECT_EQ(Named("row0")->GetPos().top, Named("col0")->GetPos().bottom) << "the body lies under the header";
    EXPECT_NE(nullptr, list_->GetVerticalScrollBar());
}

TEST_F(ListTest, MouseAndKeysMoveTheSelectionWithOneNotificationEach)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    ASSERT_TRUE(ClickOn(Named("row2")));
    ASSERT_TRUE(NoteArrives("itemclick:row2")) << Joined(window_.notes);
    EXPECT_EQ(2, list_->GetCurSel());
    const RECT row2 = Named("row2")->GetPos();
    EXPECT_TRUE(ScreenShows(row2.left + 3, row2.top + 3, kSelectedRgb)) << "the selected row's colour";

    struct Step {
        const char* key;
        int selected;
    };
    // The steps start from row 2, chosen by the click. The last one presses Up on row 0: the
    // selection can't move, yet one more notification with 0 is expected.
    const Step steps[] = {{"Down", 3}, {"Down", 4}, {"Up", 3}, {"End", 19}, {"Home", 0}, {"Up", 0}};
    for (const Step& step : steps) {
        ASSERT_TRUE(Key(step.key));
        ASSERT_TRUE(NoteArrives("itemselect:list:" + std::to_string(step.selected))) << step.key << ": " << Joined(window_.notes);
        EXPECT_EQ(step.selected, list_->GetCurSel()) << step.key;
        EXPECT_TRUE(RowIsVisible(("row" + std::to_string(step.selected)).c_str())) << step.key << " scrolls the row into view";
    }
    std::vector<std::string> selects;
    for (const std::string& n : window_.notes)
        if (n.rfind("itemselect", 0) == 0) selects.push_back(n);
    // NoteArrives passes over notes it was not asked for, so an extra selection would slip by in
    // the loop. Comparing the whole history shows that there were exactly seven, one for the click
    // and one for each of the six keys.
    const std::vector<std::string> expected = {"itemselect:list:2", "itemselect:list:3", "itemselect:list:4",
                                               "itemselect:list:3", "itemselect:list:19", "itemselect:list:0",
                                               "itemselect:list:0"};
    EXPECT_EQ(expected, selects);

    // The page keys scroll without moving the selection.
    ASSERT_TRUE(Key("Next"));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return list_->GetScrollPos().cy > 0; }, 5000));
    const int paged = list_->GetScrollPos().cy;
    ASSERT_TRUE(Key("Prior"));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return list_->GetScrollPos().cy < paged; }, 5000));
    EXPECT_EQ(0, list_->GetCurSel());

    // Enter activates the current row.
    ASSERT_TRUE(Key("Return"));
    EXPECT_TRUE(NoteArrives("itemactivate:row0")) << Joined(window_.notes);
    SaveScreenshot(std::string("kitelib_list_") + kRevision, RECT({kLeft, kTop, kLeft + 300, kTop + 320}));
}

TEST_F(ListTest, CtrlAddsRowsInAMultipleSelectionList)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    ASSERT_TRUE(ClickOn(Named("pick0")));
    ASSERT_TRUE(NoteArrives("itemclick:pick0"));
    ASSERT_TRUE(LearnerKeys("keydown ctrl"));
    // The click must not be sent before the system sees Ctrl down, or it would count as a plain
    // click and select pick2 alone.
    ASSERT_TRUE(PumpFrameworkUntil([] { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; }, 5000));
    ASSERT_TRUE(ClickOn(Named("pick2")));
    EXPECT_TRUE(NoteArrives("itemclick:pick2"));
    EXPECT_EQ(2, multi_->GetSelectItemCount());
    // GetNextSelItem looks after the index it is given: -1 starts from the beginning and finds 0,
    // then 0 leads to 2, and -1 says that there are no more.
    EXPECT_EQ(0, multi_->GetNextSelItem(-1));
    EXPECT_EQ(2, multi_->GetNextSelItem(0));
    EXPECT_EQ(-1, multi_->GetNextSelItem(2));
    // Ctrl + click on a selected row takes it out of the selection (a row
    // apart from the last click, so that it is no double click).
    ASSERT_TRUE(ClickOn(Named("pick0")));
    EXPECT_TRUE(PumpFrameworkUntil([&] { return !ListItemOf(Named("pick0"))->IsSelected(); }, 5000));
    EXPECT_EQ(1, multi_->GetSelectItemCount());
    EXPECT_EQ(2, multi_->GetCurSel());
    // Ctrl is still down from the keydown above, so this press reaches the list as Ctrl+A.
    ASSERT_TRUE(Key("a"));
    EXPECT_TRUE(PumpFrameworkUntil([&] { return multi_->GetSelectItemCount() == 4; }, 5000)) << "Ctrl+A selects every row";
    ASSERT_TRUE(LearnerKeys("keyup ctrl"));
    ASSERT_TRUE(PumpFrameworkUntil([] { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) == 0; }, 5000));
    for (int i = 0; i < 4; i++) EXPECT_TRUE(ListItemOf(multi_->GetItemAt(i))->IsSelected()) << i;

    // Without Ctrl a click selects that row alone; in the single-selection
    // list Ctrl+A does nothing.
    ASSERT_TRUE(ClickOn(Named("pick1")));
    EXPECT_TRUE(PumpFrameworkUntil([&] { return multi_->GetSelectItemCount() == 1 && multi_->GetCurSel() == 1; }, 5000));
}

TEST_F(ListTest, DraggingASeparatorWidensTheColumnAndItsCells)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    CControlUI* col0 = Named("col0");
    const RECT before = col0->GetPos();
    const int y = kTop + (before.top + before.bottom) / 2;
    // The press is 2 pixels inside the right edge and the release 38 beyond it, so the column
    // grows by 40, from 120 to 160.
    ASSERT_TRUE(MoveLearnerPointer(kLeft + before.right - 2, y));
    ASSERT_TRUE(LearnerButton(true));
    ASSERT_TRUE(MoveLearnerPointer(kLeft + before.right + 20, y));
    ASSERT_TRUE(MoveLearnerPointer(kLeft + before.right + 38, y));
    ASSERT_TRUE(LearnerButton(false));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return col0->GetPos().right == before.right + 40; }, 5000)) << RectText(col0->GetPos());
    EXPECT_EQ(before.right + 40, list_->GetListInfo()->columnRects[0].right) << "the rows' column follows";
    EXPECT_EQ(before.right + 40, Named("col1")->GetPos().left);
    // By now the release has been handled, as the new width was waited for, so a click wrongly
    // taken from the drag would normally be among the notes.
    for (const std::string& n : window_.notes) EXPECT_NE("headerclick:col0", n) << "a drag is no click";

    // A press inside the caption is a click on the column.
    ASSERT_TRUE(ClickOn(Named("col1")));
    EXPECT_TRUE(NoteArrives("headerclick:col1")) << Joined(window_.notes);
}

// Calls the lists directly and needs no xdotool. The steps build on each other: the first list
// loses two rows before it is emptied, and the second is down to three rows by the time its first
// row is hidden.
TEST_F(ListTest, RowsThatVanishNeverLeaveAStaleSelection)
{
    // Removing the current row selects the one that took its place.
    ASSERT_TRUE(list_->SelectItem(5));
    ASSERT_TRUE(list_->RemoveAt(5));
    EXPECT_EQ(5, list_->GetCurSel());
    EXPECT_EQ("row6", std::string(list_->GetItemAt(5)->GetName().GetData()));
    EXPECT_TRUE(ListItemOf(list_->GetItemAt(5))->IsSelected());
    EXPECT_EQ(1, list_->GetSelectItemCount());

    // The selection follows rows that move up under it.
    ASSERT_TRUE(list_->SelectItem(10));
    ASSERT_TRUE(list_->RemoveAt(0));
    EXPECT_EQ(9, list_->GetCurSel());
    EXPECT_TRUE(ListItemOf(list_->GetItemAt(9))->IsSelected());

    // Multiple selection: a removed row leaves the set, later ones shift.
    ASSERT_TRUE(multi_->SelectMultiItem(1));
    // Rows 1 and 3 are selected. Once row 1 is removed, the old row 3 moves to index 2 and is the
    // only one left in the set.
    ASSERT_TRUE(multi_->SelectMultiItem(3));
    ASSERT_TRUE(multi_->RemoveAt(1));
    EXPECT_EQ(1, multi_->GetSelectItemCount());
    EXPECT_EQ(2, multi_->GetCurSel());
    multi_->UnSelectAllItems();
    EXPECT_EQ(0, multi_->GetSelectItemCount());

    // Out-of-range indexes and an empty list are refused quietly.
    EXPECT_FALSE(list_->SelectItem(500));
    EXPECT_FALSE(list_->SelectItem(-3));
    EXPECT_FALSE(list_->RemoveAt(500));
    EXPECT_FALSE(list_->UnSelectItem(500));
    EXPECT_EQ(nullptr, list_->GetItemAt(-1));
    // There is no result to check here; the call only has to cope with an index past the end.
    list_->EnsureVisible(500);
    // A row is selected first so that RemoveAll has a live selection to clear.
    ASSERT_TRUE(list_->SelectItem(3));
    list_->RemoveAll();
    EXPECT_EQ(-1, list_->GetCurSel());
    EXPECT_EQ(0, list_->GetSelectItemCount());
    // The keys are handed straight to the list as events made by hand, with all other fields zero.
    // On an empty list none of them may select anything.
    TEventUI key = {};
    key.nType = EventKeyDown;
    for (char k : {char(VK_DOWN), char(VK_UP), char(VK_HOME), char(VK_END), char(VK_RETURN), char(VK_NEXT)}) {
        key.chKey = k;
        list_->DoEvent(key);
    }
    EXPECT_EQ(-1, list_->GetCurSel());

    // Hiding the selected row clears the list's selection.
    ASSERT_TRUE(multi_->SelectItem(0));
    multi_->GetItemAt(0)->SetVisible(false);
    EXPECT_EQ(-1, multi_->GetCurSel());
    EXPECT_FALSE(ListItemOf(multi_->GetItemAt(0))->IsSelected());
}

namespace {

// Runs the fixture on the combo skin. The combo's open list is a window of its own, so the helpers
// here wait for that window and measure from it.
class ComboTest : public ListTest {
protected:
    const char* Skin() const override { return "combo.xml"; }
    void SetUp() override
    {
        ListTest::SetUp();
        combo_ = static_cast<CComboUI*>(Named("combo")->GetInterface("Combo"));
        ASSERT_NE(nullptr, combo_);
    }
    void TearDown() override
    {
        // A drop-down left open by a failed step closes with its combo.
        if (combo_ != nullptr && combo_->IsDropped()) SendMessage(combo_->GetDropWindow(), WM_CLOSE, 0, 0);
        ListTest::TearDown();
    }
    bool Drop()
    {
        // Being dropped is not enough: the window must also be visible before keys or clicks are
        // sent to it.
        return ClickOn(combo_) && PumpFrameworkUntil([&] { return combo_->IsDropped() && IsWindowVisible(combo_->GetDropWindow()); }, 10000);
    }
    bool Closed() { return PumpFrameworkUntil([&] { return !combo_->IsDropped(); }, 10000); }
    // Clicks the middle of an item shown in the open drop-down.
    bool ClickOnDropped(CControlUI* item)
    {
        RECT window;
        // While the list is open, item positions are relative to the drop-down window and not to
        // the test window, so its screen position takes the place of kLeft and kTop.
        GetWindowRect(combo_->GetDropWindow(), &window);
        const RECT rc = item->GetPos();
        return MoveLearnerPointer(window.left + (rc.left + rc.right) / 2, window.top + (rc.top + rc.bottom) / 2) &&
               LearnerClick();
    }

    CComboUI* combo_ = nullptr;
};

}  // namespace

TEST_F(ComboTest, DroppedByTheMouseChosenByKeysClosedByEnter)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    ASSERT_TRUE(Drop());
    EXPECT_TRUE(NoteArrives("dropdown"));
    RECT drop;
    GetWindowRect(combo_->GetDropWindow(), &drop);
    // The combo is the first control in the window and 30 high, so its list starts 30 below the
    // window's top.
    EXPECT_EQ(kTop + 30, drop.top) << "under the box";
    EXPECT_EQ(100, drop.bottom - drop.top) << "six rows need 148: the drop box's 100";
    EXPECT_EQ(200, drop.right - drop.left) << "as wide as the combo";
    // The drop-down has to be the foreground window, or the keys sent next would go elsewhere.
    EXPECT_EQ(combo_->GetDropWindow(), GetForegroundWindow());

    // Nothing is chosen at first, so the first Down goes to item 0 and the second to item 1.
    ASSERT_TRUE(Key("Down"));
    ASSERT_TRUE(NoteArrives("itemselect:combo:0")) << Joined(window_.notes);
    ASSERT_TRUE(Key("Down"));
    ASSERT_TRUE(NoteArrives("itemselect:combo:1"));
    ASSERT_TRUE(Key("End"));
    ASSERT_TRUE(NoteArrives("itemselect:combo:5"));
    // Both rectangles are relative to the drop-down window, so they can be compared directly.
    const RECT last = Named("c5")->GetPos();
    RECT client;
    GetClientRect(combo_->GetDropWindow(), &client);
    EXPECT_LE(last.bottom, client.bottom) << "the chosen row is scrolled into view";
    SaveScreenshot(std::string("kitelib_combo_") + kRevision,
                   RECT({kLeft, kTop, kLeft + 300, kTop + 160}));
    ASSERT_TRUE(Key("Up"));
    ASSERT_TRUE(NoteArrives("itemselect:combo:4"));
    ASSERT_TRUE(Key("Return"));
    ASSERT_TRUE(Closed());
    EXPECT_EQ(4, combo_->GetCurSel());
    EXPECT_EQ("choice 4", std::string(combo_->GetText().GetData()));
    // A closed list leaves its items with an empty rectangle, so a right edge of 0 shows that c4
    // no longer keeps its place in the drop-down.
    EXPECT_EQ(0, Named("c4")->GetPos().right) << "the items leave the drop-down's places";
    EXPECT_EQ(&window_.m_Manager, Named("c4")->GetManager()) << "and come back to the combo's window";
}

TEST_F(ComboTest, EscapeRestoresTheChoiceAndAClickOnAnItemChoosesIt)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    // The choice is made before opening, which gives Escape something to go back to: Down moves it
    // to 2 and Escape returns it to 1.
    ASSERT_TRUE(combo_->SelectItem(1));
    ASSERT_TRUE(Drop());
    ASSERT_TRUE(Key("Down"));
    ASSERT_TRUE(NoteArrives("itemselect:combo:2"));
    ASSERT_TRUE(Key("Escape"));
    ASSERT_TRUE(Closed());
    EXPECT_EQ(1, combo_->GetCurSel()) << "Escape restores the choice the list opened with";

    ASSERT_TRUE(Drop());
    // The first four rows take 4 * 24 = 96 of the 100 pixels, so c3 can be clicked without
    // scrolling.
    ASSERT_TRUE(ClickOnDropped(Named("c3")));
    ASSERT_TRUE(Closed());
    EXPECT_EQ(3, combo_->GetCurSel());
}

TEST_F(ComboTest, AClickOutsideClosesTheDropDown)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    ASSERT_TRUE(combo_->SelectItem(2));
    ASSERT_TRUE(Drop());
    ASSERT_TRUE(ClickOn(Named("elsewhere")));
    ASSERT_TRUE(Closed());
    EXPECT_EQ(2, combo_->GetCurSel()) << "the choice stays";
}

TEST_F(ComboTest, ItemsThatChangeNeverLeaveAStaleChoice)
{
    struct Case {
        int ask;
        bool ok;
        int selected;
    };
    // With six items, 7 is brought back to the last index, 5, and still succeeds. -1 returns false
    // but clears the choice. Choosing 0 twice shows that asking for the current item again is a
    // success too. ListTest expects otherwise of the plain list, which refuses an index past the
    // end.
    const Case cases[] = {{7, true, 5}, {-1, false, -1}, {0, true, 0}, {0, true, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.ok, combo_->SelectItem(c.ask)) << c.ask;
        EXPECT_EQ(c.selected, combo_->GetCurSel()) << c.ask;
    }
    // Removing the chosen item chooses the one that took its place.
    ASSERT_TRUE(combo_->SelectItem(2));
    ASSERT_TRUE(combo_->RemoveAt(2));
    EXPECT_EQ(2, combo_->GetCurSel());
    // The box's text follows the item now at index 2, the former "choice 3".
    EXPECT_EQ("choice 3", std::string(combo_->GetText().GetData()));
    EXPECT_FALSE(combo_->RemoveAt(40));

    // Items removed, or the combo itself, while the drop-down is open.
    ASSERT_TRUE(combo_->Activate());
    ASSERT_TRUE(combo_->IsDropped());
    ASSERT_TRUE(combo_->RemoveAt(0));
    EXPECT_FALSE(combo_->IsDropped()) << "the drop-down closes before an item goes";
    ASSERT_TRUE(combo_->Activate());
    combo_->RemoveAll();
    EXPECT_FALSE(combo_->IsDropped());
    EXPECT_EQ(-1, combo_->GetCurSel());
    EXPECT_EQ("", std::string(combo_->GetText().GetData()));
    TEventUI key = {};
    key.nType = EventKeyDown;
    for (char k : {char(VK_DOWN), char(VK_UP), char(VK_HOME), char(VK_END)}) {
        key.chKey = k;
        combo_->DoEvent(key);
    }
    EXPECT_EQ(-1, combo_->GetCurSel());
    // RemoveAll left the combo empty, so it gets one item before it is opened for the last check.
    ASSERT_TRUE(combo_->Add(CListLabelElementUI::CreateControl()));
    ASSERT_TRUE(combo_->Activate());
    CContainerUI* root = static_cast<CContainerUI*>(Named("root")->GetInterface("Container"));
    // The handle is taken while the combo still exists; after Remove there is no combo to ask for
    // it.
    HWND drop = combo_->GetDropWindow();
    ASSERT_TRUE(root->Remove(combo_));
    // Cleared so that TearDown does not use the removed combo.
    combo_ = nullptr;
    EXPECT_TRUE(PumpFrameworkUntil([&] { return !IsWindow(drop); }, 5000)) << "the drop-down goes with its combo";
}
