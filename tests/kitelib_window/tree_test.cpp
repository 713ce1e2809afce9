// The tree view in a real window on the virtual screen, built from a skin and
// driven by the learner's mouse and keys (xdotool): rows in pre-order with
// their indents, folders collapsed and expanded by click, double click and
// the space key, check boxes that check and uncheck a subtree, selection with
// its notifications; and nodes added and removed in code, where a removed
// child leaves its parent's child list and leaves go as well as inner nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "label/label.h"
#include "learner_pointer.h"
#include "option/option.h"
#include "paint_manager.h"
#include "prerequisite.h"
#include "screen_capture.h"
#include "skin_fixture.h"
#include "tree/tree_view.h"
#include "wait_desktop.h"
#include "window_impl_base.h"

using namespace KiteLib;

namespace {

const DWORD kExpandedRgb = 0x20A040;   // folder button: expanded
const DWORD kCollapsedRgb = 0xFF8000;  // folder button selected: collapsed
const DWORD kBoxRgb = 0x808080;
const DWORD kCheckedRgb = 0x2040C0;
const DWORD kSelectedRgb = 0x3060C0;

// Layers > (Background, Effects > (Shadow, Glow)), Channels > Red.
std::string TreeSkin()
{
    const std::string look = "folderattr=\"normalimage=&quot;open.png&quot; selectedimage=&quot;closed.png&quot;\" "
                             "checkboxattr=\"normalimage=&quot;box.png&quot; selectedimage=&quot;checked.png&quot;\"";
    auto node = [&](const char* name, const char* text) {
        return std::string("<TreeNode name=\"") + name + "\" text=\"" + text + "\" " + look + ">";
    };
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Window size=\"300,260\">"
           "<VerticalLayout bkcolor=\"#FFFFFFFF\">"
           "<TreeView name=\"tree\" height=\"200\" visiblecheckbtn=\"true\" itemselectedbkcolor=\"#FF3060C0\" "
           "itemtextcolor=\"#FF000000\" selitemtextcolor=\"#FFFFFFFF\">" +
           node("layers", "Layers") + node("background", "Background") + "</TreeNode>" +
           node("effects", "Effects") + node("shadow", "Shadow") + "</TreeNode>" + node("glow", "Glow") +
           "</TreeNode></TreeNode></TreeNode>" + node("channels", "Channels") + node("red", "Red") +
           "<Label name=\"badge\" text=\"R\" width=\"20\"/></TreeNode></TreeNode>"
           "</TreeView><Button name=\"elsewhere\" height=\"40\" bkcolor=\"#FF80C080\"/>"
           "</VerticalLayout></Window>";
}

const char* const kPreOrder[] = {"layers", "background", "effects", "shadow", "glow", "channels", "red"};

class TreeWindow : public WindowImplBase {
public:
    void Notify(TNotifyUI& msg) override
    {
        const std::string type = msg.sType.GetData();
        if (type != "setfocus" && type != "killfocus" && type != "windowinit")
            notes.push_back(type + ":" + (msg.pSender != nullptr ? msg.pSender->GetName().GetData() : "") +
                            (type == "itemselect" ? ":" + std::to_string(msg.wParam) : ""));
        WindowImplBase::Notify(msg);
    }
    void InitWindow() override { inited = true; }
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        if (uMsg == WM_KEYDOWN) keys += std::to_string(wParam) + " ";
        return WindowImplBase::HandleMessage(uMsg, wParam, lParam);
    }
    std::vector<std::string> notes;
    std::string keys;  // the virtual-key codes of the key presses that reached the window
    bool inited = false;

protected:
    LPCSTR GetWindowClassName() const override { return "KiteTreeWindow"; }
    CKiteString GetSkinFile() override { return "tree.xml"; }
};

const int kLeft = 140;
const int kTop = 90;

class TreeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WaitForDesktop();
        folder_ = FreshFolder(std::string("tree_") + kRevision);
        ASSERT_TRUE(WriteText(folder_ + "tree.xml", TreeSkin()));
        ASSERT_TRUE(WriteSolidPng(folder_ + "open.png", 18, 18, 0xFF000000 | kExpandedRgb));
        ASSERT_TRUE(WriteSolidPng(folder_ + "closed.png", 18, 18, 0xFF000000 | kCollapsedRgb));
        ASSERT_TRUE(WriteSolidPng(folder_ + "box.png", 18, 18, 0xFF000000 | kBoxRgb));
        ASSERT_TRUE(WriteSolidPng(folder_ + "checked.png", 18, 18, 0xFF000000 | kCheckedRgb));
    }
    void SetUp() override
    {
        CPaintManagerUI::SetResourcePath(folder_.c_str());
        ASSERT_NE(nullptr, window_.Create(nullptr, "kite tree", WS_POPUP | WS_VISIBLE, 0, kLeft, kTop, 0, 0));
        SetWindowPos(window_.GetHWND(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ASSERT_TRUE(PumpFrameworkUntil([&] { return window_.inited; }, 5000));
        UpdateWindow(window_.GetHWND());
        PumpFrameworkPending();
        tree_ = static_cast<CTreeViewUI*>(window_.m_Manager.FindControl("tree")->GetInterface("TreeView"));
        ASSERT_NE(nullptr, tree_);
    }
    void TearDown() override
    {
        if (IsWindow(window_.GetHWND())) DestroyWindow(window_.GetHWND());
        CPaintManagerUI::SetResourcePath("");
        MoveLearnerPointer(5, 1000);
    }
    CTreeNodeUI* Node(const char* name) { return TreeNodeOf(window_.m_Manager.FindControl(name)); }
    // The middle of a control, in screen coordinates.
    POINT Middle(CControlUI* control)
    {
        const RECT rc = control->GetPos();
        return POINT({kLeft + (rc.left + rc.right) / 2, kTop + (rc.top + rc.bottom) / 2});
    }
    bool ClickOn(CControlUI* control) { return MoveLearnerPointer(Middle(control).x, Middle(control).y) && LearnerClick(); }
    bool DoubleClickOn(CControlUI* control)
    {
        return MoveLearnerPointer(Middle(control).x, Middle(control).y) && LearnerKeys("click --repeat 2 --delay 60 1");
    }
    bool Shows(CControlUI* control, DWORD rgb)
    {
        const POINT at = Middle(control);
        return PumpFrameworkUntil([&] { return ScreenArea(RECT({at.x, at.y, at.x + 1, at.y + 1})).At(at.x, at.y) == rgb; }, 20000);
    }
    // The names of the visible rows, top to bottom.
    std::string VisibleRows()
    {
        std::string rows;
        for (int i = 0; i < tree_->GetCount(); i++)
            if (tree_->GetItemAt(i)->IsVisible()) rows += std::string(tree_->GetItemAt(i)->GetName().GetData()) + " ";
        return rows;
    }
    bool HasRow(const char* name)
    {
        for (int i = 0; i < tree_->GetCount(); i++)
            if (tree_->GetItemAt(i)->GetName() == name) return true;
        return false;
    }
    bool RowsBecome(const std::string& rows)
    {
        return PumpFrameworkUntil([&] { return VisibleRows() == rows; }, 20000);
    }
    int Count(const std::string& note) const
    {
        int n = 0;
        for (const std::string& s : window_.notes) n += s == note ? 1 : 0;
        return n;
    }
    std::string Notes() const
    {
        std::string all;
        for (const std::string& n : window_.notes) all += n + " ";
        return all;
    }
    // Where the keys went, for a key that did not do its part.
    std::string KeyTrail()
    {
        CControlUI* focus = window_.m_Manager.GetFocus();
        return std::string(" (key presses that reached the window: ") + window_.keys +
               "; the focus on " + (focus ? focus->GetName().GetData() : "nothing") +
               (GetFocus() == window_.GetHWND() ? "" : "; the window without the keyboard focus") +
               (GetForegroundWindow() == window_.GetHWND() ? "" : "; another window in front") + ")";
    }
    std::string Checked()
    {
        std::string checked;
        for (const char* name : kPreOrder)
            if (Node(name)->IsCheckBoxSelected()) checked += std::string(name) + " ";
        return checked;
    }

    static std::string folder_;
    TreeWindow window_;
    CTreeViewUI* tree_ = nullptr;
};

std::string TreeTest::folder_;

// A node class of an application's own, named otherwise.
class OtherNode : public CTreeNodeUI {
public:
    LPCSTR GetClass() const override { return "OtherNodeUI"; }
};

}  // namespace

TEST_F(TreeTest, TheSkinGivesTheRowsInPreOrderWithTheirIndents)
{
    EXPECT_STREQ("TreeViewUI", tree_->GetClass());
    EXPECT_STREQ("TreeNodeUI", Node("layers")->GetClass());
    EXPECT_FALSE(tree_->GetHeader()->IsVisible());
    ASSERT_EQ(7, tree_->GetCount());
    for (int i = 0; i < 7; i++) EXPECT_STREQ(kPreOrder[i], tree_->GetItemAt(i)->GetName().GetData()) << i;

    struct Link {
        const char* node;
        const char* parent;
        int indent;
    };
    const Link links[] = {{"layers", nullptr, 2},   {"background", "layers", 18}, {"effects", "layers", 18},
                          {"shadow", "effects", 34}, {"glow", "effects", 34},      {"channels", nullptr, 2},
                          {"red", "channels", 18}};
    for (const Link& link : links) {
        CTreeNodeUI* node = Node(link.node);
        EXPECT_EQ(link.parent != nullptr ? Node(link.parent) : nullptr, node->GetParentNode()) << link.node;
        EXPECT_EQ(link.indent, node->GetDottedLine()->GetFixedWidth()) << link.node;
        EXPECT_EQ(link.parent != nullptr, node->GetDottedLine()->IsVisible()) << link.node;
        EXPECT_EQ(tree_, node->GetTreeView()) << link.node;
        EXPECT_TRUE(node->GetVisibleFolderBtn()) << link.node << ": leaves show a folder button too";
        EXPECT_TRUE(node->GetVisibleCheckBtn()) << link.node;
        EXPECT_EQ(0xFF000000, node->GetItemTextColor()) << link.node;
        EXPECT_TRUE(node->GetVisibleTag()) << link.node;
    }
    EXPECT_EQ(2, Node("effects")->GetCountChild());
    EXPECT_EQ(1, Node("glow")->GetNodeIndex());
    EXPECT_EQ(5, Node("channels")->GetNodeIndex()) << "a top node's place is its row";
    EXPECT_EQ(3, Node("shadow")->GetTreeIndex());
    EXPECT_EQ("Effects", std::string(Node("effects")->GetItemText().GetData()));
    // A plain control in a node joins the node's row after its four controls.
    CHorizontalLayoutUI* row = Node("red")->GetTreeNodeHoriznotal();
    ASSERT_EQ(5, row->GetCount());
    EXPECT_EQ(window_.m_Manager.FindControl("badge"), row->GetItemAt(4));
    EXPECT_TRUE(Shows(Node("layers")->GetFolderButton(), kExpandedRgb));
    EXPECT_TRUE(Shows(Node("glow")->GetCheckBox(), kBoxRgb));
    const RECT line = Node("shadow")->GetFolderButton()->GetPos();
    EXPECT_EQ(Node("shadow")->GetPos().left + 34, line.left) << "the indent is drawn as space";
}

TEST_F(TreeTest, FoldersCollapseAndExpandByClickAndDoubleClick)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    const std::string all = "layers background effects shadow glow channels red ";
    ASSERT_EQ(all, VisibleRows());

    // The folder button of Effects hides its two children; Channels moves up.
    const int channelsTop = Node("channels")->GetPos().top;
    ASSERT_TRUE(ClickOn(Node("effects")->GetFolderButton()));
    ASSERT_TRUE(RowsBecome("layers background effects channels red ")) << VisibleRows();
    EXPECT_FALSE(Node("effects")->GetVisibleTag());
    EXPECT_TRUE(Shows(Node("effects")->GetFolderButton(), kCollapsedRgb));
    EXPECT_TRUE(PumpFrameworkUntil([&] { return Node("channels")->GetPos().top == channelsTop - 36; }, 20000));

    // Layers collapsed hides all its descendants; expanded again it shows
    // its children but not those of the collapsed Effects.
    ASSERT_TRUE(ClickOn(Node("layers")->GetFolderButton()));
    ASSERT_TRUE(RowsBecome("layers channels red ")) << VisibleRows();
    ASSERT_TRUE(ClickOn(Node("layers")->GetFolderButton()));
    ASSERT_TRUE(RowsBecome("layers background effects channels red ")) << VisibleRows();

    // A double click on the text sends "treeitemdbclick" and toggles the
    // folder once: Effects opens, then closes again.
    window_.notes.clear();
    ASSERT_TRUE(DoubleClickOn(Node("effects")->GetItemButton()));
    ASSERT_TRUE(RowsBecome(all)) << VisibleRows() << " / " << Notes();
    EXPECT_EQ(1, Count("treeitemdbclick:effects")) << Notes();
    EXPECT_FALSE(Node("effects")->GetFolderButton()->IsSelected());
    EXPECT_TRUE(Node("effects")->GetVisibleTag());
    EXPECT_TRUE(PumpFrameworkUntil([&] { return Node("channels")->GetPos().top == channelsTop; }, 20000));
    ASSERT_TRUE(DoubleClickOn(Node("effects")->GetItemButton()));
    ASSERT_TRUE(RowsBecome("layers background effects channels red ")) << VisibleRows();
    EXPECT_TRUE(Node("effects")->GetFolderButton()->IsSelected());
    SaveScreenshot(std::string("kitelib_tree_collapsed_") + kRevision, RECT({kLeft, kTop, kLeft + 300, kTop + 260}));
}

TEST_F(TreeTest, ClicksSelectNodesAndCollapsingDropsAHiddenSelection)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    ASSERT_TRUE(ClickOn(Node("shadow")->GetItemButton()));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return tree_->GetCurSel() == 3; }, 20000));
    EXPECT_EQ(1, Count("itemselect:tree:3")) << Notes();
    EXPECT_TRUE(Node("shadow")->IsSelected());
    EXPECT_EQ(0xFFFFFFFF, Node("shadow")->GetItemButton()->GetTextColor()) << "the selected text colour";
    const RECT row = Node("shadow")->GetPos();
    const POINT bk = {kLeft + row.right - 3, kTop + row.top + 3};
    EXPECT_TRUE(PumpFrameworkUntil([&] { return ScreenArea(RECT({bk.x, bk.y, bk.x + 1, bk.y + 1})).At(bk.x, bk.y) == kSelectedRgb; }, 20000));

    ASSERT_TRUE(ClickOn(Node("glow")->GetItemButton()));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return tree_->GetCurSel() == 4; }, 20000));
    EXPECT_FALSE(Node("shadow")->IsSelected());
    EXPECT_EQ(0xFF000000, Node("shadow")->GetItemButton()->GetTextColor()) << "back to the item text colour";

    // Collapsing Effects hides the selected Glow: the selection goes.
    ASSERT_TRUE(ClickOn(Node("effects")->GetFolderButton()));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return tree_->GetCurSel() == -1; }, 20000)) << tree_->GetCurSel();
    EXPECT_FALSE(Node("glow")->IsSelected());
}

TEST_F(TreeTest, KeysMoveTheSelectionAndSpaceTogglesAFolder)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    ASSERT_TRUE(ClickOn(Node("effects")->GetFolderButton()));
    ASSERT_TRUE(RowsBecome("layers background effects channels red ")) << VisibleRows();
    ASSERT_TRUE(ClickOn(Node("background")->GetItemButton()));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return tree_->GetCurSel() == 1; }, 20000));

    // Down and Up walk the visible rows: the hidden children of the
    // collapsed Effects are skipped.
    struct Step {
        const char* key;
        int row;
    };
    const Step steps[] = {{"Down", 2}, {"Down", 5}, {"Down", 6}, {"Up", 5}, {"Up", 2}, {"Home", 0}, {"End", 6}};
    for (const Step& step : steps) {
        ASSERT_TRUE(LearnerKeys(std::string("key ") + step.key));
        ASSERT_TRUE(PumpFrameworkUntil([&] { return tree_->GetCurSel() == step.row; }, 20000))
            << step.key << " gave " << tree_->GetCurSel() << KeyTrail();
        EXPECT_TRUE(tree_->GetItemAt(step.row)->IsVisible()) << step.key;
    }

    // Tab reaches the folder buttons; Space opens and closes a folder.
    CCheckBoxUI* folder = Node("layers")->GetFolderButton();
    folder->SetFocus();
    ASSERT_TRUE(PumpFrameworkUntil([&] { return window_.m_Manager.GetFocus() == folder; }, 20000));
    ASSERT_TRUE(LearnerKeys("key space"));
    ASSERT_TRUE(RowsBecome("layers channels red ")) << VisibleRows();
    ASSERT_TRUE(LearnerKeys("key space"));
    ASSERT_TRUE(RowsBecome("layers background effects channels red ")) << VisibleRows();
    ASSERT_TRUE(LearnerKeys("key Tab"));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return window_.m_Manager.GetFocus() != folder; }, 20000));
    CControlUI* focused = window_.m_Manager.GetFocus();
    ASSERT_TRUE(focused == Node("layers")->GetCheckBox() || focused == Node("background")->GetFolderButton())
        << (focused != nullptr ? focused->GetClass() : "nothing");
}

TEST_F(TreeTest, CheckBoxesCheckAndUncheckTheSubtree)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    ASSERT_TRUE(ClickOn(Node("effects")->GetCheckBox()));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Checked() == "effects shadow glow "; }, 20000)) << Checked();
    EXPECT_TRUE(Shows(Node("glow")->GetCheckBox(), kCheckedRgb));
    EXPECT_FALSE(Node("layers")->IsCheckBoxSelected()) << "ancestors keep their state";

    // One child unchecked alone leaves its parent and sibling checked.
    ASSERT_TRUE(ClickOn(Node("shadow")->GetCheckBox()));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Checked() == "effects glow "; }, 20000)) << Checked();

    // Layers checks the whole subtree, including the unchecked Shadow;
    // unchecked, it clears it all.
    ASSERT_TRUE(ClickOn(Node("layers")->GetCheckBox()));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Checked() == "layers background effects shadow glow "; }, 20000)) << Checked();
    EXPECT_TRUE(Shows(Node("shadow")->GetCheckBox(), kCheckedRgb));
    SaveScreenshot(std::string("kitelib_tree_checked_") + kRevision, RECT({kLeft, kTop, kLeft + 300, kTop + 260}));
    ASSERT_TRUE(ClickOn(Node("layers")->GetCheckBox()));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Checked().empty(); }, 20000)) << Checked();

    // A subtree checked in code (hidden rows too) and the whole tree.
    tree_->SetItemCheckBox(true, Node("channels"));
    EXPECT_EQ("red ", Checked());
    tree_->SetItemCheckBox(true);
    EXPECT_EQ("layers background effects shadow glow channels red ", Checked());
}

TEST_F(TreeTest, NodesAddedAndRemovedInCodeKeepThePreOrder)
{
    // Appended beyond the child list: after the rows of Effects' subtree.
    CTreeNodeUI* blur = new CTreeNodeUI;
    blur->SetName("blur");
    ASSERT_TRUE(Node("effects")->AddAt(blur, 9));
    EXPECT_EQ(5, blur->GetTreeIndex());
    EXPECT_EQ(Node("effects"), blur->GetParentNode());
    EXPECT_EQ(34, blur->GetDottedLine()->GetFixedWidth());
    EXPECT_TRUE(blur->GetVisibleCheckBtn()) << "the view's flags reach a node added later";
    EXPECT_EQ(0u, blur->GetItemTextColor()) << "the view's colours do not";
    // Inserted in front of the first child, with a child of its own.
    CTreeNodeUI* noise = new CTreeNodeUI;
    CTreeNodeUI* grain = new CTreeNodeUI;
    ASSERT_TRUE(noise->Add(grain));
    EXPECT_EQ(nullptr, grain->GetTreeView()) << "only linked while its parent is in no view";
    ASSERT_TRUE(Node("layers")->AddAt(noise, 0));
    EXPECT_EQ(1, noise->GetTreeIndex());
    EXPECT_EQ(2, grain->GetTreeIndex());
    EXPECT_EQ(34, grain->GetDottedLine()->GetFixedWidth());
    EXPECT_EQ(tree_, grain->GetTreeView());
    // A node added through AddChildNode goes after the last descendant.
    CTreeNodeUI* alpha = new CTreeNodeUI;
    ASSERT_TRUE(Node("channels")->AddChildNode(alpha));
    EXPECT_EQ(tree_->GetCount() - 1, alpha->GetTreeIndex());
    EXPECT_FALSE(Node("channels")->AddChildNode(nullptr));
    CLabelUI label;
    EXPECT_FALSE(Node("channels")->AddAt(&label, 0)) << "only nodes are inserted";
    EXPECT_EQ(-1, tree_->AddAt(static_cast<CTreeNodeUI*>(nullptr), 0));

    // The view's Remove on a child node: the node leaves its parent's list
    // before its row goes (the parent never keeps a destroyed node).
    const int rows = tree_->GetCount();
    ASSERT_TRUE(tree_->Remove(Node("effects")));
    EXPECT_EQ(rows - 4, tree_->GetCount()) << "Effects, Shadow, Glow and Blur";
    EXPECT_EQ(2, Node("layers")->GetCountChild());
    EXPECT_EQ(noise, Node("layers")->GetChildNode(0));
    EXPECT_EQ(Node("background"), Node("layers")->GetChildNode(1));
    EXPECT_FALSE(HasRow("shadow"));
    Node("layers")->AddChildNode(new CTreeNodeUI);  // walks the child list: no freed node in it

    // RemoveAt of a leaf row removes it too; no row there, nothing, and false.
    const int redRow = Node("red")->GetTreeIndex();
    ASSERT_EQ(tree_->GetCount() - 2, redRow);
    ASSERT_TRUE(tree_->RemoveAt(redRow));
    EXPECT_FALSE(HasRow("red"));
    EXPECT_EQ(1, Node("channels")->GetCountChild()) << "only Alpha is left";
    EXPECT_FALSE(tree_->RemoveAt(99));
    // The parent's RemoveAt unlinks and removes a subtree; a stranger is refused.
    EXPECT_FALSE(Node("channels")->RemoveAt(noise));
    ASSERT_TRUE(Node("layers")->RemoveAt(noise));
    EXPECT_EQ(-1, tree_->GetItemIndex(grain)) << "the grain row went with its parent";
    EXPECT_EQ(2, Node("layers")->GetCountChild());

    // A node made under a parent of another class still has its row.
    OtherNode other;
    CTreeNodeUI orphan(&other);
    EXPECT_EQ(nullptr, orphan.GetParentNode());
    ASSERT_EQ(1, orphan.GetCount());
    EXPECT_EQ(orphan.GetTreeNodeHoriznotal(), orphan.GetItemAt(0));
    EXPECT_EQ(4, orphan.GetTreeNodeHoriznotal()->GetCount());
}
