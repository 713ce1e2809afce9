// The tree view: a list (its header hidden) whose rows are tree nodes in
// depth-first pre-order. Nodes enter with their subtrees; the folder
// buttons, check boxes and double clicks of the nodes reach the view through
// delegates on the controls' notify event sources.
#include "tree/tree_view.h"

#include <stdlib.h>
#include <string.h>

#include "attribute_values.h"
#include "delegate.h"
#include "option/option.h"
#include "paint_manager.h"

namespace KiteLib {

CTreeViewUI::CTreeViewUI() : m_uItemMinWidth(0), m_bVisibleFolderBtn(true), m_bVisibleCheckBtn(false)
{
    CListHeaderUI* pHeader = GetHeader();
    if (pHeader != NULL) pHeader->SetVisible(false);
}

CTreeViewUI::~CTreeViewUI() {}

CControlUI* CTreeViewUI::CreateControl() { return new CTreeViewUI; }

LPCSTR CTreeViewUI::GetClass() const { return "TreeViewUI"; }

LPVOID CTreeViewUI::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "TreeView") == 0) return static_cast<CTreeViewUI*>(this);
    return CListUI::GetInterface(pstrName);
}

void CTreeViewUI::Notify(TNotifyUI&) {}

CTreeNodeUI* CTreeViewUI::NodeAt(int iIndex) const { return TreeNodeOf(GetItemAt(iIndex)); }

void CTreeViewUI::Adopt(CTreeNodeUI* pNode)
{
    pNode->OnNotify += MakeDelegate(this, &CTreeViewUI::OnDBClickItem);
    pNode->GetFolderButton()->OnNotify += MakeDelegate(this, &CTreeViewUI::OnFolderChanged);
    pNode->GetCheckBox()->OnNotify += MakeDelegate(this, &CTreeViewUI::OnCheckBoxChanged);
    pNode->SetVisibleFolderBtn(m_bVisibleFolderBtn);
    pNode->SetVisibleCheckBtn(m_bVisibleCheckBtn);
    if (m_uItemMinWidth > 0) pNode->SetMinWidth(static_cast<int>(m_uItemMinWidth));
}

// --- Rows ---------------------------------------------------------------------------

bool CTreeViewUI::Add(CTreeNodeUI* pControl)
{
    CTreeNodeUI* pNode = TreeNodeOf(pControl);
    if (pNode == NULL) return false;
    Adopt(pNode);
    CListUI::Add(pNode);
    for (int i = 0; i < pNode->GetCountChild(); i++) {
        CTreeNodeUI* pChild = pNode->GetChildNode(i);
        if (pChild != NULL) Add(pChild);
    }
    pNode->SetTreeView(this);
    return true;
}

long CTreeViewUI::AddAt(CTreeNodeUI* pControl, int iIndex)
{
    CTreeNodeUI* pNode = TreeNodeOf(pControl);
    if (pNode == NULL) return -1;
    Adopt(pNode);
    CListUI::AddAt(pNode, iIndex);
    long position = iIndex + 1;
    for (int i = 0; i < pNode->GetCountChild(); i++) {
        CTreeNodeUI* pChild = pNode->GetChildNode(i);
        if (pChild != NULL) position = AddAt(pChild, static_cast<int>(position));
    }
    pNode->SetTreeView(this);
    return position;
}

bool CTreeViewUI::AddAt(CTreeNodeUI* pControl, CTreeNodeUI* pIndexNode)
{
    if (pControl == NULL && pIndexNode == NULL) return false;
    for (int i = 0; i < GetCount(); i++)
        if (GetItemAt(i) == pIndexNode) return AddAt(pControl, i) >= 0;
    return false;
}

bool CTreeViewUI::Remove(CTreeNodeUI* pControl)
{
    if (pControl == NULL) return false;
    // Unlinked from its parent first: the row about to go destroys the node,
    // and the parent's child list must not keep it.
    CTreeNodeUI* pParent = pControl->GetParentNode();
    if (pParent != NULL) pParent->UnlinkChild(pControl);
    while (pControl->IsHasChild()) {
        const int before = pControl->GetCountChild();
        pControl->Remove(pControl->GetChildNode(0));
        if (pControl->GetCountChild() == before) break;
    }
    const int iIndex = GetItemIndex(pControl);
    return iIndex >= 0 && CListUI::RemoveAt(iIndex);
}

bool CTreeViewUI::RemoveAt(int iIndex)
{
    CControlUI* pRow = GetItemAt(iIndex);
    if (pRow == NULL) return false;
    CTreeNodeUI* pNode = TreeNodeOf(pRow);
    // Leaves go as well as inner nodes; a row that is no node goes as a row.
    return pNode != NULL ? Remove(pNode) : CListUI::RemoveAt(iIndex);
}

// --- Handlers -----------------------------------------------------------------------

namespace {
// The node whose row holds a control of the row (folder button or check box).
CTreeNodeUI* NodeOfRowControl(CControlUI* pControl)
{
    CControlUI* pRow = pControl != NULL ? pControl->GetParent() : NULL;
    return pRow != NULL ? TreeNodeOf(pRow->GetParent()) : NULL;
}

CCheckBoxUI* CheckBoxOf(CControlUI* pControl)
{
    return pControl != NULL ? static_cast<CCheckBoxUI*>(pControl->GetInterface("CheckBox")) : NULL;
}
}  // namespace

bool CTreeViewUI::OnCheckBoxChanged(void* param)
{
    TNotifyUI* pMsg = static_cast<TNotifyUI*>(param);
    if (pMsg->sType == "selectchanged") {
        CCheckBoxUI* pCheckBox = CheckBoxOf(pMsg->pSender);
        CTreeNodeUI* pNode = NodeOfRowControl(pMsg->pSender);
        if (pCheckBox != NULL && pNode != NULL) SetItemCheckBox(pCheckBox->GetCheck(), pNode);
    }
    return true;
}

bool CTreeViewUI::OnFolderChanged(void* param)
{
    TNotifyUI* pMsg = static_cast<TNotifyUI*>(param);
    if (pMsg->sType == "selectchanged") {
        CCheckBoxUI* pFolder = CheckBoxOf(pMsg->pSender);
        CTreeNodeUI* pNode = NodeOfRowControl(pMsg->pSender);
        if (pFolder != NULL && pNode != NULL) {
            const bool expanded = !pFolder->GetCheck();
            pNode->SetVisibleTag(expanded);
            SetItemExpand(expanded, pNode);
        }
    }
    return true;
}

bool CTreeViewUI::OnDBClickItem(void* param)
{
    TNotifyUI* pMsg = static_cast<TNotifyUI*>(param);
    if (_stricmp(pMsg->sType, "treeitemdbclick") != 0) return false;
    CTreeNodeUI* pNode = TreeNodeOf(pMsg->pSender);
    if (pNode == NULL) return true;
    CCheckBoxUI* pFolder = pNode->GetFolderButton();
    // The toggle's own "selectchanged" already expands or collapses; the
    // second application below changes nothing.
    pFolder->Selected(!pFolder->IsSelected());
    pNode->SetVisibleTag(!pFolder->GetCheck());
    SetItemExpand(!pFolder->GetCheck(), pNode);
    return true;
}

bool CTreeViewUI::SetItemCheckBox(bool bSelected, CTreeNodeUI* pTreeNode)
{
    const int count = pTreeNode != NULL ? pTreeNode->GetCountChild() : GetCount();
    for (int i = 0; i < count; i++) {
        CTreeNodeUI* pNode = pTreeNode != NULL ? pTreeNode->GetChildNode(i) : NodeAt(i);
        if (pNode == NULL) continue;
        pNode->GetCheckBox()->Selected(bSelected);
        if (pNode->IsHasChild()) SetItemCheckBox(bSelected, pNode);
    }
    return true;
}

void CTreeViewUI::SetItemExpand(bool bExpanded, CTreeNodeUI* pTreeNode)
{
    const int count = pTreeNode != NULL ? pTreeNode->GetCountChild() : GetCount();
    for (int i = 0; i < count; i++) {
        CControlUI* pRow = pTreeNode != NULL ? pTreeNode->GetChildNode(i) : GetItemAt(i);
        if (pRow == NULL) continue;
        pRow->SetVisible(bExpanded);
        CTreeNodeUI* pNode = TreeNodeOf(pRow);
        if (pNode != NULL && pNode->IsHasChild() && !pNode->GetFolderButton()->IsSelected())
            SetItemExpand(bExpanded, pNode);
    }
}

// --- View-wide settings -----------------------------------------------------------------

void CTreeViewUI::SetVisibleFolderBtn(bool bIsVisible)
{
    m_bVisibleFolderBtn = bIsVisible;
    for (int i = 0; i < GetCount(); i++)
        if (CTreeNodeUI* pNode = NodeAt(i)) pNode->SetVisibleFolderBtn(bIsVisible);
}

bool CTreeViewUI::GetVisibleFolderBtn() const { return m_bVisibleFolderBtn; }

void CTreeViewUI::SetVisibleCheckBtn(bool bIsVisible)
{
    m_bVisibleCheckBtn = bIsVisible;
    for (int i = 0; i < GetCount(); i++)
        if (CTreeNodeUI* pNode = NodeAt(i)) pNode->SetVisibleCheckBtn(bIsVisible);
}

bool CTreeViewUI::GetVisibleCheckBtn() const { return m_bVisibleCheckBtn; }

void CTreeViewUI::SetItemMinWidth(UINT uItemMinWidth)
{
    m_uItemMinWidth = uItemMinWidth;
    for (int i = 0; i < GetCount(); i++) GetItemAt(i)->SetMinWidth(static_cast<int>(GetItemMinWidth()));
    CControlUI::Invalidate();
}

UINT CTreeViewUI::GetItemMinWidth() const { return m_uItemMinWidth; }

void CTreeViewUI::SetItemTextColor(DWORD dwItemTextColor)
{
    for (int i = 0; i < GetCount(); i++)
        if (CTreeNodeUI* pNode = NodeAt(i)) pNode->SetItemTextColor(dwItemTextColor);
}

void CTreeViewUI::SetItemHotTextColor(DWORD dwItemHotTextColor)
{
    for (int i = 0; i < GetCount(); i++)
        if (CTreeNodeUI* pNode = NodeAt(i)) pNode->SetItemHotTextColor(dwItemHotTextColor);
}

void CTreeViewUI::SetSelItemTextColor(DWORD dwSelItemTextColor)
{
    for (int i = 0; i < GetCount(); i++)
        if (CTreeNodeUI* pNode = NodeAt(i)) pNode->SetSelItemTextColor(dwSelItemTextColor);
}

void CTreeViewUI::SetSelItemHotTextColor(DWORD dwSelHotItemTextColor)
{
    for (int i = 0; i < GetCount(); i++)
        if (CTreeNodeUI* pNode = NodeAt(i)) pNode->SetSelItemHotTextColor(dwSelHotItemTextColor);
}

void CTreeViewUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "visiblefolderbtn") == 0) SetVisibleFolderBtn(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "visiblecheckbtn") == 0) SetVisibleCheckBtn(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "itemminwidth") == 0) SetItemMinWidth(static_cast<UINT>(atoi(pstrValue)));
    else if (_stricmp(pstrName, "itemtextcolor") == 0) SetItemTextColor(KiteReadColour(pstrValue));
    else if (_stricmp(pstrName, "itemhottextcolor") == 0) SetItemHotTextColor(KiteReadColour(pstrValue));
    else if (_stricmp(pstrName, "selitemtextcolor") == 0) SetSelItemTextColor(KiteReadColour(pstrValue));
    else if (_stricmp(pstrName, "selitemhottextcolor") == 0) SetSelItemHotTextColor(KiteReadColour(pstrValue));
    else CListUI::SetAttribute(pstrName, pstrValue);
}

}  // namespace KiteLib
