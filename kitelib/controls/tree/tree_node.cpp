// The tree node: a list row carrying the indent line, the folder button, the
// check box and the item button, with the links to its parent node and its
// child nodes. Child nodes are not owned by their parent: in a view every
// node is a row of the view's list, which owns it.
#include "tree/tree_view.h"

#include <stdlib.h>
#include <string.h>

#include "attribute_values.h"
#include "label/label.h"
#include "option/option.h"
#include "paint_manager.h"

namespace KiteLib {

namespace {
// Width of the indent of a node that has no parent, and what each level adds.
const int kRootIndent = 2;
const int kLevelIndent = 16;
const int kNodeHeight = 18;
const int kNodeWidth = 250;
}  // namespace

CTreeNodeUI::CTreeNodeUI(CTreeNodeUI* pParentNode)
    : m_bIsVisable(true),
      m_dwItemTextColor(0),
      m_dwItemHotTextColor(0),
      m_dwSelItemTextColor(0),
      m_dwSelItemHotTextColor(0),
      m_pTreeView(NULL),
      m_pHoriz(new CHorizontalLayoutUI),
      m_pFolderButton(new CCheckBoxUI),
      m_pDottedLine(new CLabelUI),
      m_pCheckBox(new CCheckBoxUI),
      m_pItemButton(new COptionUI),
      m_pParentTreeNode(NULL)
{
    SetFixedHeight(kNodeHeight);
    SetFixedWidth(kNodeWidth);
    m_pFolderButton->SetFixedWidth(GetFixedHeight());
    m_pDottedLine->SetFixedWidth(kRootIndent);
    m_pCheckBox->SetFixedWidth(GetFixedHeight());
    m_pItemButton->SetAttribute("align", "left");
    m_pDottedLine->SetVisible(false);
    m_pCheckBox->SetVisible(false);
    // A press on the text reaches the node, which selects it.
    m_pItemButton->SetMouseEnabled(false);

    // A parent that is no tree node is ignored; the row is built either way,
    // so that its controls always have an owner.
    if (pParentNode != NULL && _stricmp(pParentNode->GetClass(), "TreeNodeUI") == 0) {
        m_pDottedLine->SetVisible(pParentNode->IsVisible());
        m_pDottedLine->SetFixedWidth(pParentNode->GetDottedLine()->GetFixedWidth() + kLevelIndent);
        m_pParentTreeNode = pParentNode;
    }

    m_pHoriz->SetChildVAlign(DT_VCENTER);
    m_pHoriz->Add(m_pDottedLine);
    m_pHoriz->Add(m_pFolderButton);
    m_pHoriz->Add(m_pCheckBox);
    m_pHoriz->Add(m_pItemButton);
    Add(m_pHoriz);
}

CTreeNodeUI::~CTreeNodeUI() {}

CControlUI* CTreeNodeUI::CreateControl() { return new CTreeNodeUI; }

LPCSTR CTreeNodeUI::GetClass() const { return "TreeNodeUI"; }

LPVOID CTreeNodeUI::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "TreeNode") == 0) return static_cast<CTreeNodeUI*>(this);
    return CListContainerElementUI::GetInterface(pstrName);
}

void CTreeNodeUI::DoEvent(TEventUI& event)
{
    if (!IsMouseEnabled() && IsMouseEvent(event.nType)) {
        if (m_row.owner != NULL) m_row.owner->DoEvent(event);
        else CContainerUI::DoEvent(event);
        return;
    }
    CListContainerElementUI::DoEvent(event);
    switch (event.nType) {
    case EventDblClick:
        if (IsEnabled()) {
            if (m_pManager != NULL) m_pManager->SendNotify(this, "treeitemdbclick");
            Invalidate();
        }
        break;
    case EventMouseEnter:
        if (!IsEnabled()) m_pItemButton->SetTextColor(m_pItemButton->GetDisabledTextColor());
        else if (IsSelected() && m_dwSelItemHotTextColor != 0) m_pItemButton->SetTextColor(m_dwSelItemHotTextColor);
        else m_pItemButton->SetTextColor(m_dwItemHotTextColor);
        break;
    case EventMouseLeave:
        if (!IsEnabled()) m_pItemButton->SetTextColor(m_pItemButton->GetDisabledTextColor());
        else if (!IsSelected()) m_pItemButton->SetTextColor(m_dwItemTextColor);
        else if (m_dwSelItemTextColor != 0) m_pItemButton->SetTextColor(m_dwSelItemTextColor);
        break;
    default:
        break;
    }
}

void CTreeNodeUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "text") == 0) m_pItemButton->SetText(pstrValue);
    else if (_stricmp(pstrName, "horizattr") == 0) m_pHoriz->ApplyAttributeList(pstrValue);
    else if (_stricmp(pstrName, "dotlineattr") == 0) m_pDottedLine->ApplyAttributeList(pstrValue);
    else if (_stricmp(pstrName, "folderattr") == 0) m_pFolderButton->ApplyAttributeList(pstrValue);
    else if (_stricmp(pstrName, "checkboxattr") == 0) m_pCheckBox->ApplyAttributeList(pstrValue);
    else if (_stricmp(pstrName, "itemattr") == 0) m_pItemButton->ApplyAttributeList(pstrValue);
    else if (_stricmp(pstrName, "itemtextcolor") == 0) SetItemTextColor(KiteReadColour(pstrValue));
    else if (_stricmp(pstrName, "itemhottextcolor") == 0) SetItemHotTextColor(KiteReadColour(pstrValue));
    else if (_stricmp(pstrName, "selitemtextcolor") == 0) SetSelItemTextColor(KiteReadColour(pstrValue));
    else if (_stricmp(pstrName, "selitemhottextcolor") == 0) SetSelItemHotTextColor(KiteReadColour(pstrValue));
    else CListContainerElementUI::SetAttribute(pstrName, pstrValue);
}

// --- The row ----------------------------------------------------------------------

CHorizontalLayoutUI* CTreeNodeUI::GetTreeNodeHoriznotal() const { return m_pHoriz; }
CLabelUI* CTreeNodeUI::GetDottedLine() const { return m_pDottedLine; }
CCheckBoxUI* CTreeNodeUI::GetFolderButton() const { return m_pFolderButton; }
CCheckBoxUI* CTreeNodeUI::GetCheckBox() const { return m_pCheckBox; }
COptionUI* CTreeNodeUI::GetItemButton() const { return m_pItemButton; }

void CTreeNodeUI::SetItemText(LPCSTR pstrValue) { m_pItemButton->SetText(pstrValue); }
CKiteString CTreeNodeUI::GetItemText() { return m_pItemButton->GetText(); }
void CTreeNodeUI::SetVisibleTag(bool bIsVisible) { m_bIsVisable = bIsVisible; }
bool CTreeNodeUI::GetVisibleTag() const { return m_bIsVisable; }
void CTreeNodeUI::SetVisibleFolderBtn(bool bIsVisible) { m_pFolderButton->SetVisible(bIsVisible); }
bool CTreeNodeUI::GetVisibleFolderBtn() const { return m_pFolderButton->IsVisible(); }
void CTreeNodeUI::SetVisibleCheckBtn(bool bIsVisible) { m_pCheckBox->SetVisible(bIsVisible); }
bool CTreeNodeUI::GetVisibleCheckBtn() const { return m_pCheckBox->IsVisible(); }
void CTreeNodeUI::CheckBoxSelected(bool bSelected) { m_pCheckBox->Selected(bSelected); }
bool CTreeNodeUI::IsCheckBoxSelected() const { return m_pCheckBox->IsSelected(); }

bool CTreeNodeUI::Select(bool bSelect)
{
    const bool result = CListContainerElementUI::Select(bSelect);
    m_pItemButton->SetTextColor(IsSelected() ? m_dwSelItemTextColor : m_dwItemTextColor);
    return result;
}

bool CTreeNodeUI::SelectMulti(bool bSelect)
{
    const bool result = CListContainerElementUI::SelectMulti(bSelect);
    m_pItemButton->SetTextColor(IsSelected() ? m_dwSelItemTextColor : m_dwItemTextColor);
    return result;
}

// --- Colours ------------------------------------------------------------------------

void CTreeNodeUI::SetItemTextColor(DWORD dwItemTextColor)
{
    m_dwItemTextColor = dwItemTextColor;
    m_pItemButton->SetTextColor(m_dwItemTextColor);
}

DWORD CTreeNodeUI::GetItemTextColor() const { return m_dwItemTextColor; }

void CTreeNodeUI::SetItemHotTextColor(DWORD dwItemHotTextColor)
{
    m_dwItemHotTextColor = dwItemHotTextColor;
    Invalidate();
}

DWORD CTreeNodeUI::GetItemHotTextColor() const { return m_dwItemHotTextColor; }

void CTreeNodeUI::SetSelItemTextColor(DWORD dwSelItemTextColor)
{
    m_dwSelItemTextColor = dwSelItemTextColor;
    Invalidate();
}

DWORD CTreeNodeUI::GetSelItemTextColor() const { return m_dwSelItemTextColor; }

void CTreeNodeUI::SetSelItemHotTextColor(DWORD dwSelHotItemTextColor)
{
    m_dwSelItemHotTextColor = dwSelHotItemTextColor;
    Invalidate();
}

DWORD CTreeNodeUI::GetSelItemHotTextColor() const { return m_dwSelItemHotTextColor; }

// --- Links ------------------------------------------------------------------------

void CTreeNodeUI::SetParentNode(CTreeNodeUI* pParentNode) { m_pParentTreeNode = pParentNode; }
CTreeNodeUI* CTreeNodeUI::GetParentNode() const { return m_pParentTreeNode; }
void CTreeNodeUI::SetTreeView(CTreeViewUI* pTreeView) { m_pTreeView = pTreeView; }
CTreeViewUI* CTreeNodeUI::GetTreeView() const { return m_pTreeView; }
bool CTreeNodeUI::IsHasChild() const { return !m_aTreeNodes.IsEmpty(); }
int CTreeNodeUI::GetCountChild() const { return m_aTreeNodes.GetSize(); }
CStdPtrArray CTreeNodeUI::GetTreeNodes() const { return m_aTreeNodes; }

CTreeNodeUI* CTreeNodeUI::GetChildNode(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_aTreeNodes.GetSize()) return NULL;
    return static_cast<CTreeNodeUI*>(m_aTreeNodes.GetAt(nIndex));
}

int CTreeNodeUI::GetTreeIndex()
{
    if (m_pTreeView == NULL) return -1;
    for (int i = 0; i < m_pTreeView->GetCount(); i++)
        if (m_pTreeView->GetItemAt(i) == this) return i;
    return -1;
}

int CTreeNodeUI::GetNodeIndex()
{
    if (m_pParentTreeNode == NULL) return m_pTreeView != NULL ? GetTreeIndex() : -1;
    return m_pParentTreeNode->m_aTreeNodes.Find(this);
}

CTreeNodeUI* CTreeNodeUI::GetLastNode()
{
    CTreeNodeUI* pLast = this;
    for (int i = 0; i < GetCountChild(); i++) {
        CTreeNodeUI* pChild = GetChildNode(i);
        if (pChild == NULL) continue;
        pLast = pChild->IsHasChild() ? pChild->GetLastNode() : pChild;
    }
    return pLast;
}

CTreeNodeUI* CTreeNodeUI::CalLocation(CTreeNodeUI* pTreeNode)
{
    pTreeNode->GetDottedLine()->SetVisible(true);
    pTreeNode->GetDottedLine()->SetFixedWidth(m_pDottedLine->GetFixedWidth() + kLevelIndent);
    pTreeNode->IndentChildren();
    pTreeNode->SetParentNode(this);
    pTreeNode->GetItemButton()->SetGroup(m_pItemButton->GetGroup());
    pTreeNode->SetTreeView(m_pTreeView);
    return pTreeNode;
}

// A skin links a node's children before the node itself gets its parent:
// the subtree's indents follow the node's new one.
void CTreeNodeUI::IndentChildren()
{
    for (int i = 0; i < GetCountChild(); i++) {
        CTreeNodeUI* pChild = GetChildNode(i);
        if (pChild == NULL) continue;
        pChild->GetDottedLine()->SetFixedWidth(m_pDottedLine->GetFixedWidth() + kLevelIndent);
        pChild->IndentChildren();
    }
}

bool CTreeNodeUI::UnlinkChild(CTreeNodeUI* pNode)
{
    const int index = m_aTreeNodes.Find(pNode);
    return index >= 0 && m_aTreeNodes.Remove(index);
}

// --- Children -----------------------------------------------------------------------

bool CTreeNodeUI::AddChildNode(CTreeNodeUI* pNode)
{
    if (TreeNodeOf(pNode) == NULL) return false;
    CalLocation(pNode);
    bool ok = true;
    if (m_pTreeView != NULL) {
        CTreeNodeUI* pLast = GetChildNode(GetCountChild() - 1);
        CTreeNodeUI* pLastDescendant = pLast != NULL ? pLast->GetLastNode() : NULL;
        const int row = (pLastDescendant != NULL ? pLastDescendant->GetTreeIndex() : GetTreeIndex()) + 1;
        ok = m_pTreeView->AddAt(pNode, row) >= 0;
    }
    if (ok) m_aTreeNodes.Add(pNode);
    return ok;
}

bool CTreeNodeUI::Add(CControlUI* pControl)
{
    CTreeNodeUI* pNode = TreeNodeOf(pControl);
    if (pNode != NULL) return AddChildNode(pNode);
    return CListContainerElementUI::Add(pControl);
}

bool CTreeNodeUI::AddAt(CControlUI* pControl, int iIndex)
{
    CTreeNodeUI* pNode = TreeNodeOf(pControl);
    if (pNode == NULL) return false;

    CTreeNodeUI* pAnchor = GetChildNode(iIndex);
    if (pAnchor != NULL) {
        if (!m_aTreeNodes.InsertAt(iIndex, pNode)) return false;
    } else {
        // Appended: it goes in front of the row that follows this node's
        // descendants, or at the end of the list.
        if (m_pTreeView != NULL) {
            const int after = GetLastNode()->GetTreeIndex();
            pAnchor = after >= 0 ? TreeNodeOf(m_pTreeView->GetItemAt(after + 1)) : NULL;
        }
        if (!m_aTreeNodes.Add(pNode)) return false;
    }
    CalLocation(pNode);
    if (m_pTreeView == NULL) return true;
    if (pAnchor != NULL) return m_pTreeView->AddAt(pNode, pAnchor);
    return m_pTreeView->Add(pNode);
}

bool CTreeNodeUI::Remove(CControlUI* pControl) { return RemoveAt(TreeNodeOf(pControl)); }

bool CTreeNodeUI::RemoveAt(CTreeNodeUI* pNode)
{
    if (pNode == NULL || m_aTreeNodes.Find(pNode) < 0) return false;
    while (pNode->IsHasChild()) pNode->RemoveAt(pNode->GetChildNode(0));
    UnlinkChild(pNode);
    if (m_pTreeView != NULL) m_pTreeView->Remove(pNode);
    return true;
}

}  // namespace KiteLib
