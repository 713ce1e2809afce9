// The extended list in a real window, driven by the learner's mouse
// (xdotool): a column widened by dragging its heading's separator, rows
// selected by click, the rows' texts and cell colours drawn, the check boxes
// of rows and heading kept in step, and the in-place drop-down and editor
// opened over the pressed cell with the choice or text written back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combo/combo.h"
#include "list/list_ex.h"
#include "prerequisite.h"
#include "widget_host.h"

using namespace KiteLib;

namespace {

// These colours have no alpha byte and must match values given elsewhere: 0x3060C0 is the skin's
// itemselectedbkcolor, 0x808080 and 0x20A040 fill the two images written in SetUpTestSuite, and
// 0xFF8000 is what the row test gives one cell. Change both places together, or ScreenShows waits
// for a pixel that is never drawn.
const DWORD kSelectedRgb = 0x3060C0;
const DWORD kBoxRgb = 0x808080;
const DWORD kCheckedRgb = 0x20A040;
const DWORD kCellRgb = 0xFF8000;

// Row and Heading find their controls by the names r0 to r3 and h0 to h2 given here. The order of
// the headings matters too: column 0 holds the check boxes, column 1 is both editable and
// comboable, and column 2 is comboable only. The flag table in IdentityAndColumns and the cells
// pressed later rely on it.
std::string ListExSkin()
{
    // Rows and the first heading share these attributes. The 14 by 14 size is also the size of the
    // images, and the expected box rectangle in IdentityAndColumns is worked out from it.
    const std::string box = "checkboxwidth=\"14\" checkboxheight=\"14\" checkboxnormalimage=\"box.png\" "
                            "checkboxselectedimage=\"checked.png\"";
    std::string rows;
    for (int i = 0; i < 4; i++)
        rows += "<ListTextExtElement name=\"r" + std::to_string(i) + "\" height=\"24\" " + box + "/>";
    return "<Window><VerticalLayout bkcolor=\"#FFFFFFFF\">"
           "<ListEx name=\"list\" height=\"200\" itembkcolor=\"#FFF0F0F0\" itemselectedbkcolor=\"#FF3060C0\" "
           "itemtextpadding=\"4,0,4,0\">"
           "<ListHeader height=\"24\" bkcolor=\"#FFC0C0C0\">"
           "<ListContainerHeaderItem name=\"h0\" text=\"Done\" width=\"80\" checkable=\"true\" " + box + "/>"
           "<ListContainerHeaderItem name=\"h1\" text=\"Name\" width=\"120\" editable=\"true\" comboable=\"true\"/>"
           "<ListContainerHeaderItem name=\"h2\" text=\"Kind\" width=\"120\" comboable=\"true\"/>"
           "</ListHeader>" + rows +
           "</ListEx><Button name=\"elsewhere\" height=\"40\" bkcolor=\"#FF80C080\"/></VerticalLayout></Window>";
}

// Fills the drop-down with three kinds and records the cells it was asked for.
class Kinds : public IListComboCallbackUI {
public:
    // The cell is recorded before the choices are added, so the length of asked is also the number
    // of times the list called back. Each call adds three more items and clears nothing itself.
    void GetItemText(CControlUI* pCtrl, int iItem, int iSubItem) override
    {
        asked.push_back({iItem, iSubItem});
        CComboUI* combo = static_cast<CComboUI*>(pCtrl->GetInterface("Combo"));
        for (const char* kind : {"circle", "square", "star"}) {
            CListLabelElementUI* choice = new CListLabelElementUI;
            choice->SetText(kind);
            combo->Add(choice);
        }
    }
    std::vector<std::pair<int, int>> asked;
};

// GoogleTest makes a new fixture object for each test, so list_ starts null each time, while
// folder_ is static and serves the whole suite. Control rectangles are relative to the window; a
// test that moves the pointer itself adds kLeft and kTop to reach the screen.
class ListExTest : public WidgetTest {
protected:
    static void SetUpTestSuite()
    {
        WidgetTest::SetUpTestSuite();
        folder_ = FreshFolder(std::string("list_ex_") + kRevision);
        ASSERT_TRUE(WriteSolidPng(folder_ + "box.png", 14, 14, 0xFF808080));
        ASSERT_TRUE(WriteSolidPng(folder_ + "checked.png", 14, 14, 0xFF20A040));
    }
    void SetUp() override
    {
        WidgetTest::SetUp();
        // The skin names its images without a folder, so the resource path has to be set before
        // Build reads them.
        CPaintManagerUI::SetResourcePath(folder_.c_str());
        ASSERT_NE(nullptr, Build(ListExSkin().c_str()));
        // GetInterface gives an untyped pointer, and for "List" it is the address of the CListUI
        // part. It must be cast to exactly that type first and only then down to CListExUI;
        // "ListEx" answers with the IListUI part instead, which may lie at another address.
        list_ = static_cast<CListExUI*>(static_cast<CListUI*>(host_.pm.FindControl("list")->GetInterface("List")));
        ASSERT_NE(nullptr, list_);
        list_->InitListCtrl();
        const char* names[] = {"apple", "pear", "plum", "fig"};
        for (int i = 0; i < 4; i++) {
            Row(i)->SetText(1, names[i]);
            Row(i)->SetText(2, "round");
        }
        // The tests read positions straight away, so the layout is brought up to date here, after
        // the texts are in.
        LayOutNow(host_);
    }
    void TearDown() override
    {
        // The resource path is static, shared by the whole process, so it is put back for whatever
        // test runs next.
        CPaintManagerUI::SetResourcePath("");
        WidgetTest::TearDown();
    }
    CListTextExtElementUI* Row(int i) { return Named<CListTextExtElementUI>(("r" + std::to_string(i)).c_str(), "ListTextExElement"); }
    CListContainerHeaderItemUI* Heading(int i)
    {
        return Named<CListContainerHeaderItemUI>(("h" + std::to_string(i)).c_str(), "ListContainerHeaderItem");
    }
    bool ClickIn(const RECT& rc) { return ClickAt((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2); }
    bool ClickBoxOf(CListTextExtElementUI* row)
    {
        RECT box;
        row->GetCheckBoxRect(0, box);
        return ClickIn(box);
    }
    RECT Cell(int row, int column)
    {
        // Starting from zeros means that a rectangle left unfilled reads as empty and not as stray
        // stack values.
        RECT rc = {0, 0, 0, 0};
        Row(row)->GetColumRect(column, rc);
        return rc;
    }

    static std::string folder_;
    CListExUI* list_ = nullptr;
};

std::string ListExTest::folder_;

}  // namespace

TEST_F(ListExTest, IdentityAndColumns)
{
    EXPECT_STREQ("XListUI", list_->GetClass());
    // The two names lead to different base parts of the same object, so each expected value is
    // cast to the matching base before the addresses are compared.
    EXPECT_EQ(static_cast<IListUI*>(list_), list_->GetInterface("ListEx"));
    EXPECT_EQ(static_cast<CListUI*>(list_), list_->GetInterface("List"));
    EXPECT_STREQ("ListContainerHeaderItem", Heading(0)->GetClass());
    EXPECT_EQ(nullptr, Heading(0)->GetInterface("HorizontalLayout"));
    EXPECT_STREQ("ListTextExElementUI", Row(0)->GetClass());
    EXPECT_EQ(4, list_->GetCount());
    EXPECT_EQ(3, list_->GetListInfo()->columnCount);
    struct Column {
        int editable, comboable, checkable;
    };
    // One entry for each heading of the skin, then a fourth for index 3, which is past the last
    // column and must answer 0 to all three questions.
    const Column columns[] = {{0, 0, 1}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(columns[i].editable, list_->CheckColumEditable(i)) << i;
        EXPECT_EQ(columns[i].comboable, list_->CheckColumComboBoxable(i)) << i;
        EXPECT_EQ(columns[i].checkable, list_->CheckColumCheckBoxable(i)) << i;
    }
    // Texts: only the list's columns; the same text leaves the row alone.
    Row(0)->SetText(3, "beyond");
    // Neither write may land in a real column: column 1 still reads "apple" and column 0, which
    // SetUp never fills, still reads empty.
    Row(0)->SetText(-1, "before");
    EXPECT_EQ("", std::string(Row(0)->GetText(3).GetData()));
    EXPECT_EQ("apple", std::string(Row(0)->GetText(1).GetData()));
    EXPECT_EQ("", std::string(Row(0)->GetText(0).GetData()));
    // The skin's itemtextpadding leaves 4 pixels free at the left of a cell. One pixel in is still
    // padding and gives -1; ten pixels in is past it and gives column 1.
    EXPECT_EQ(-1, Row(0)->HitTestColum(POINT({Cell(0, 1).left + 1, Cell(0, 1).top + 5}))) << "the text padding is in no column";
    EXPECT_EQ(1, Row(0)->HitTestColum(POINT({Cell(0, 1).left + 10, Cell(0, 1).top + 5})));
    // A box is at the row's left edge whatever column holds it.
    RECT box;
    Row(1)->GetCheckBoxRect(2, box);
    // The box is centred in the row's height: (24 - 14) / 2 = 5, so it runs from 5 to 19. It
    // starts 6 pixels from the row's left edge and ends at 6 + 14 = 20, although column 2 was
    // asked for.
    EXPECT_RECT(RECT({Row(1)->GetPos().left + 6, Row(1)->GetPos().top + 5, Row(1)->GetPos().left + 20, Row(1)->GetPos().top + 19}), box);
}

TEST_F(ListExTest, DraggingAHeadingsSeparatorSizesTheColumn)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    CListContainerHeaderItemUI* h1 = Heading(1);
    const RECT before = h1->GetPos();
    const int y = kTop + (before.top + before.bottom) / 2;
    // The press lands 2 pixels inside the heading's right edge, where the separator is caught. The
    // release is 40 pixels beyond the edge, so the pointer travels 42 in all and the 120 wide
    // column becomes 162.
    ASSERT_TRUE(MoveLearnerPointer(kLeft + before.right - 2, y));
    ASSERT_TRUE(LearnerButton(true));
    ASSERT_TRUE(MoveLearnerPointer(kLeft + before.right + 20, y));
    ASSERT_TRUE(MoveLearnerPointer(kLeft + before.right + 40, y));
    ASSERT_TRUE(LearnerButton(false));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return h1->GetPos().right == before.right + 42; }, kWait)) << RectText(h1->GetPos());
    EXPECT_EQ(before.right + 42, list_->GetListInfo()->columnRects[1].right) << "the rows' column follows";
    EXPECT_EQ(before.right + 42, Heading(2)->GetPos().left);
    EXPECT_EQ(before.right + 42, Cell(2, 1).right);
    EXPECT_EQ(0, Notes("listheaderclick:h1")) << "a drag is no click";

    // A move that would leave less than the least width changes nothing.
    const RECT wide = h1->GetPos();
    // The first move takes the pointer 28 pixels left, so 162 becomes 134. The second would leave
    // 162 - 158 = 4 and is refused as a whole: the width stays at 134 and is not cut to the least
    // one.
    ASSERT_TRUE(MoveLearnerPointer(kLeft + wide.right - 2, y));
    ASSERT_TRUE(LearnerButton(true));
    ASSERT_TRUE(MoveLearnerPointer(kLeft + wide.right - 30, y));
    ASSERT_TRUE(MoveLearnerPointer(kLeft + wide.left + 2, y));
    ASSERT_TRUE(LearnerButton(false));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return h1->GetPos().right == wide.right - 28; }, kWait)) << RectText(h1->GetPos());

    ASSERT_TRUE(ClickIn(Heading(2)->GetPos()));
    EXPECT_TRUE(PumpFrameworkUntil([&] { return Notes("listheaderclick:h2") == 1; }, kWait)) << Notes();
    Screenshot("kitelib_list_ex_columns");
}

TEST_F(ListExTest, RowsSelectDrawTheirCellsAndKeepTheCheckBoxesInStep)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    ASSERT_TRUE(ClickIn(Cell(2, 2)));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return list_->GetCurSel() == 2; }, kWait));
    // The sampled point is near the cell's right edge, away from the text that starts at the left,
    // so it shows the background.
    EXPECT_TRUE(ScreenShows(Cell(2, 2).right - 3, Cell(2, 2).top + 3, kSelectedRgb));
    // Row 2 is the selected one, so row 1 shows its cell colour without the selection colour
    // taking part.
    Row(1)->SetColumItemColor(2, 0xFFFF8000);
    EXPECT_TRUE(ScreenShows(Cell(1, 2).right - 3, Cell(1, 2).top + 3, kCellRgb)) << "a cell's own colour";
    RECT box;
    Row(0)->GetCheckBoxRect(0, box);
    EXPECT_TRUE(ScreenShows(box.left + 3, box.top + 3, kBoxRgb));

    // A box click checks the row and tells the list; the heading follows
    // once every row is checked.
    Forget();
    for (int i = 0; i < 4; i++) {
        ASSERT_TRUE(ClickBoxOf(Row(i)));
        ASSERT_TRUE(PumpFrameworkUntil([&] { return Row(i)->GetCheck(); }, kWait)) << i;
        // Only the last of the four clicks completes the set, so the heading must still be
        // unchecked after rows 0, 1 and 2.
        EXPECT_EQ(i == 3, Heading(0)->GetCheck()) << i;
    }
    EXPECT_EQ(4, Notes("listitemchecked:r0") + Notes("listitemchecked:r1") + Notes("listitemchecked:r2") + Notes("listitemchecked:r3"));
    // The rectangle in box is still that of row 0, read before the clicks.
    EXPECT_TRUE(ScreenShows(box.left + 3, box.top + 3, kCheckedRgb));
    ASSERT_TRUE(ClickBoxOf(Row(2)));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return !Row(2)->GetCheck(); }, kWait));
    EXPECT_FALSE(Heading(0)->GetCheck()) << "one unchecked row unchecks the heading";

    // The heading's box sets every row, and is a click on the heading too.
    RECT headingBox;
    Heading(0)->GetCheckBoxRect(headingBox);
    // Rows 0, 1 and 3 are checked and row 2 is not, so this click has to set a mixed list to
    // checked rather than flip each row.
    ASSERT_TRUE(ClickIn(headingBox));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Heading(0)->GetCheck(); }, kWait));
    for (int i = 0; i < 4; i++) EXPECT_TRUE(Row(i)->GetCheck()) << i;
    EXPECT_EQ(1, Notes("listheaderclick:h0"));
    EXPECT_EQ(1, Notes("listheaditemchecked:h0"));
    Screenshot("kitelib_list_ex_rows");
    ASSERT_TRUE(ClickIn(headingBox));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return !Heading(0)->GetCheck(); }, kWait));
    for (int i = 0; i < 4; i++) EXPECT_FALSE(Row(i)->GetCheck()) << i;
}

TEST_F(ListExTest, APressOnACellOpensTheDropDownOrTheEditorThere)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    Kinds kinds;
    list_->SetTextArrayCallback(&kinds);
    // The first press focuses the list; the cell is pressed while it has it.
    ASSERT_TRUE(ClickIn(Cell(1, 2)));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return list_->IsFocused() || Row(1)->IsFocused(); }, kWait));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return list_->GetEditedRow() == 1; }, kWait));
    CComboBoxUI* combo = list_->GetComboBoxUI();
    ASSERT_NE(nullptr, combo);
    RECT expected = Cell(1, 2);
    // The drop-down sits 2 pixels inside the cell on every side: a cell 120 wide and 24 high
    // leaves 116 by 20.
    InflateRect(&expected, -2, -2);
    EXPECT_RECT(expected, combo->GetPos());
    EXPECT_EQ(2, list_->GetEditedColumn());
    EXPECT_STREQ("ListEx_Combo", combo->GetName().GetData());
    ASSERT_EQ(1u, kinds.asked.size());
    EXPECT_EQ(std::make_pair(1, 2), kinds.asked[0]);
    EXPECT_EQ(3, combo->GetCount());

    // A choice goes into the cell.
    ASSERT_TRUE(combo->SelectItem(2));
    // This is read without pumping messages, so the choice must be written back before SelectItem
    // returns. Index 2 is the third kind added, "star".
    EXPECT_EQ("star", std::string(Row(1)->GetText(2).GetData()));
    EXPECT_RECT(RECT({0, 0, 0, 0}), combo->GetPos()) << "the drop-down closes over the cell";

    // A "scroll" from anywhere closes it again.
    ASSERT_TRUE(ClickIn(Cell(3, 2)));
    // A closed drop-down keeps an empty rectangle, so right > 0 tells that it has opened again
    // over the new cell.
    ASSERT_TRUE(PumpFrameworkUntil([&] { return combo->GetPos().right > 0 && list_->GetEditedRow() == 3; }, kWait));
    host_.pm.SendNotify(Named<CControlUI>("elsewhere", "Button"), "scroll");
    EXPECT_RECT(RECT({0, 0, 0, 0}), combo->GetPos());

    // The name column is editable and comboable: the editor wins.
    ASSERT_TRUE(ClickIn(Cell(0, 1)));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return list_->GetEditedRow() == 0 && list_->GetEditedColumn() == 1; }, kWait));
    CControlUI* editor = host_.pm.FindControl("ListEx_Edit");
    ASSERT_NE(nullptr, editor);
    RECT cell = Cell(0, 1);
    InflateRect(&cell, -2, -2);
    EXPECT_RECT(cell, editor->GetPos());
    EXPECT_EQ("apple", std::string(editor->GetText().GetData()));
    EXPECT_RECT(RECT({0, 0, 0, 0}), combo->GetPos());
    // The editor needs the focus first, because it is losing the focus to the button that writes
    // the text back and ends the editing, after which the edited row is -1.
    editor->SetFocus();
    editor->SetText("apricot");
    Named<CControlUI>("elsewhere", "Button")->SetFocus();
    EXPECT_TRUE(PumpFrameworkUntil([&] { return std::string(Row(0)->GetText(1).GetData()) == "apricot"; }, kWait));
    EXPECT_EQ(-1, list_->GetEditedRow());
}
