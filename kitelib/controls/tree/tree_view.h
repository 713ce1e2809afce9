// The tree: CTreeNodeUI is one node, a list row holding an indent line, a
// folder button (selected = collapsed), a check box and the item button with
// the node's text, linked to its parent node and its child nodes.
// CTreeViewUI is a list whose rows are the nodes of its trees in depth-first
// pre-order (each node directly followed by its descendants' rows); it hides
// and shows the rows of collapsed and expanded nodes, checks and unchecks
// subtrees, and hands its view-wide settings to its nodes.
//   tree_node.cpp   the node: its row, links, colours and events
//   tree_view.cpp   the view: rows in pre-order, folders, check boxes
#pragma once

#include "list/list.h"
#include "list/list_element.h"
#include "ptr_array.h"

namespace KiteLib {

class CCheckBoxUI;
class CLabelUI;
class COptionUI;
class CTreeViewUI;

class KITELIB_API CTreeNodeUI : public CListContainerElementUI {
public:
    explicit CTreeNodeUI(CTreeNodeUI* pParentNode = NULL);
    virtual ~CTreeNodeUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);

    // IContainerUI: tree nodes become child nodes, other controls go into
    // the node's own container.
    virtual bool Add(CControlUI* pControl);
    virtual bool AddAt(CControlUI* pControl, int iIndex);
    virtual bool Remove(CControlUI* pControl);
    using CListContainerElementUI::RemoveAt;
    // IListItemUI: the item button's text colour follows the selection.
    virtual bool Select(bool bSelect = true);
    virtual bool SelectMulti(bool bSelect = true);

    // The row and its four controls.
    CHorizontalLayoutUI* GetTreeNodeHoriznotal() const;
    CLabelUI* GetDottedLine() const;
    CCheckBoxUI* GetFolderButton() const;
    CCheckBoxUI* GetCheckBox() const;
    COptionUI* GetItemButton() const;

    void SetItemText(LPCSTR pstrValue);
    CKiteString GetItemText();
    void SetVisibleTag(bool bIsVisible);
    bool GetVisibleTag() const;
    void SetVisibleFolderBtn(bool bIsVisible);
    bool GetVisibleFolderBtn() const;
    void SetVisibleCheckBtn(bool bIsVisible);
    bool GetVisibleCheckBtn() const;
    void CheckBoxSelected(bool bSelected);
    bool IsCheckBoxSelected() const;

    void SetParentNode(CTreeNodeUI* pParentNode);
    CTreeNodeUI* GetParentNode() const;
    void SetTreeView(CTreeViewUI* pTreeView);
    CTreeViewUI* GetTreeView() const;

    bool IsHasChild() const;
    int GetCountChild() const;
    CTreeNodeUI* GetChildNode(int nIndex) const;
    CStdPtrArray GetTreeNodes() const;
    // The node's row in its view (-1 without a view or when not among its rows).
    int GetTreeIndex();
    // The node's place among its parent's children (its row without a parent).
    int GetNodeIndex();

    bool AddChildNode(CTreeNodeUI* pNode);
    // Unlinks a child with its whole subtree (deepest first); in a view their
    // rows go too, which destroys them.
    bool RemoveAt(CTreeNodeUI* pNode);

    void SetItemTextColor(DWORD dwItemTextColor);
    DWORD GetItemTextColor() const;
    void SetItemHotTextColor(DWORD dwItemHotTextColor);
    DWORD GetItemHotTextColor() const;
    void SetSelItemTextColor(DWORD dwSelItemTextColor);
    DWORD GetSelItemTextColor() const;
    void SetSelItemHotTextColor(DWORD dwSelHotItemTextColor);
    DWORD GetSelItemHotTextColor() const;

private:
    // The node's last descendant in pre-order (the node itself without children).
    CTreeNodeUI* GetLastNode();
    // Links a node below this one: indent, parent, group name, view.
    CTreeNodeUI* CalLocation(CTreeNodeUI* pTreeNode);
    // The indents of the descendants, one level deeper each.
    void IndentChildren();
    // Takes a node out of the child list; false when it is not there.
    bool UnlinkChild(CTreeNodeUI* pNode);

    friend class CTreeViewUI;

    bool m_bIsVisable;
    DWORD m_dwItemTextColor;
    DWORD m_dwItemHotTextColor;
    DWORD m_dwSelItemTextColor;
    DWORD m_dwSelItemHotTextColor;
    CTreeViewUI* m_pTreeView;
    CHorizontalLayoutUI* m_pHoriz;
    CCheckBoxUI* m_pFolderButton;
    CLabelUI* m_pDottedLine;
    CCheckBoxUI* m_pCheckBox;
    COptionUI* m_pItemButton;
    CTreeNodeUI* m_pParentTreeNode;
    CStdPtrArray m_aTreeNodes;
};

class KITELIB_API CTreeViewUI : public CListUI, public INotifyUI {
public:
    CTreeViewUI();
    virtual ~CTreeViewUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);

    // Through the container interface rows are the list's, without any of
    // the tree handling; these take a node with its whole subtree.
    using CListUI::Add;
    using CListUI::AddAt;
    using CListUI::Remove;
    virtual bool Add(CTreeNodeUI* pControl);
    // Before the row of pIndexNode.
    virtual bool AddAt(CTreeNodeUI* pControl, CTreeNodeUI* pIndexNode);
    // At a row index; answers the row after the inserted subtree, -1 for no node.
    virtual long AddAt(CTreeNodeUI* pControl, int iIndex);
    virtual bool Remove(CTreeNodeUI* pControl);
    virtual bool RemoveAt(int iIndex);

    virtual bool OnCheckBoxChanged(void* param);
    virtual bool OnFolderChanged(void* param);
    virtual bool OnDBClickItem(void* param);
    // Checks or unchecks the descendants of a node (every row without one).
    virtual bool SetItemCheckBox(bool bSelected, CTreeNodeUI* pTreeNode = NULL);
    // Shows or hides the descendants of a node (every row without one); the
    // descendants of collapsed children stay hidden.
    virtual void SetItemExpand(bool bExpanded, CTreeNodeUI* pTreeNode = NULL);
    virtual void SetVisibleFolderBtn(bool bIsVisible);
    virtual bool GetVisibleFolderBtn() const;
    virtual void SetVisibleCheckBtn(bool bIsVisible);
    virtual bool GetVisibleCheckBtn() const;
    virtual void SetItemMinWidth(UINT uItemMinWidth);
    virtual UINT GetItemMinWidth() const;
    virtual void SetItemTextColor(DWORD dwItemTextColor);
    virtual void SetItemHotTextColor(DWORD dwItemHotTextColor);
    virtual void SetSelItemTextColor(DWORD dwSelItemTextColor);
    virtual void SetSelItemHotTextColor(DWORD dwSelHotItemTextColor);

    virtual void Notify(TNotifyUI& msg);

private:
    // The node at a row, or NULL.
    CTreeNodeUI* NodeAt(int iIndex) const;
    // The delegates and the view's flags a node gets on entering the view.
    void Adopt(CTreeNodeUI* pNode);

    UINT m_uItemMinWidth;
    bool m_bVisibleFolderBtn;
    bool m_bVisibleCheckBtn;
};

// The node interface of a control, or NULL when it is none.
inline CTreeNodeUI* TreeNodeOf(CControlUI* pControl)
{
    return pControl != NULL ? static_cast<CTreeNodeUI*>(pControl->GetInterface("TreeNode")) : NULL;
}

}  // namespace KiteLib
