// The list's selection: single and multiple, re-entered from the rows that
// report their own selection; expansion; scrolling a row into view.
#include "list/list.h"

#include "paint_manager.h"
#include "scrollbar/scroll_bar.h"

namespace KiteLib {

namespace {

int IndexAt(const CStdPtrArray& a, int i) { return static_cast<int>(reinterpret_cast<LONG_PTR>(a[i])); }
void* AsEntry(int i) { return reinterpret_cast<void*>(static_cast<LONG_PTR>(i)); }

}  // namespace

bool CListUI::IsSelectedIndex(int iIndex) const { return m_aSelItems.Find(AsEntry(iIndex)) >= 0; }

void CListUI::AddSelectedIndex(int iIndex)
{
    if (!IsSelectedIndex(iIndex)) m_aSelItems.Add(AsEntry(iIndex));
}

bool CListUI::RemoveSelectedIndex(int iIndex)
{
    int at = m_aSelItems.Find(AsEntry(iIndex));
    return at >= 0 && m_aSelItems.Remove(at);
}

void CListUI::ShiftSelection(int iAt, int iDelta)
{
    for (int i = m_aSelItems.GetSize() - 1; i >= 0; i--) {
        int entry = IndexAt(m_aSelItems, i);
        if (iDelta < 0 && entry == iAt) m_aSelItems.Remove(i);
        else if (entry >= iAt) m_aSelItems.SetAt(i, AsEntry(entry + iDelta));
    }
}

int CListUI::GetCurSel() const { return m_aSelItems.GetSize() > 0 ? IndexAt(m_aSelItems, 0) : -1; }

int CListUI::GetSelectItemCount() const { return m_aSelItems.GetSize(); }

int CListUI::GetMinSelItemIndex() const
{
    if (m_aSelItems.GetSize() <= 0) return -1;
    int least = IndexAt(m_aSelItems, 0);
    for (int i = 1; i < m_aSelItems.GetSize(); i++)
        if (IndexAt(m_aSelItems, i) < least) least = IndexAt(m_aSelItems, i);
    return least;
}

int CListUI::GetMaxSelItemIndex() const
{
    if (m_aSelItems.GetSize() <= 0) return -1;
    int most = IndexAt(m_aSelItems, 0);
    for (int i = 1; i < m_aSelItems.GetSize(); i++)
        if (IndexAt(m_aSelItems, i) > most) most = IndexAt(m_aSelItems, i);
    return most;
}

int CListUI::GetNextSelItem(int nItem) const
{
    if (m_aSelItems.GetSize() <= 0) return -1;
    if (nItem < 0) return IndexAt(m_aSelItems, 0);
    int at = m_aSelItems.Find(AsEntry(nItem));
    if (at < 0 || at + 1 >= m_aSelItems.GetSize()) return -1;
    return IndexAt(m_aSelItems, at + 1);
}

void CListUI::UnSelectAllItems()
{
    // The array is copied: a row told to unselect may call back into the list.
    CStdPtrArray entries;
    for (int i = 0; i < m_aSelItems.GetSize(); i++) entries.Add(m_aSelItems[i]);
    for (int i = 0; i < entries.GetSize(); i++) {
        CControlUI* pControl = GetItemAt(IndexAt(entries, i));
        IListItemUI* pItem = ListItemOf(pControl);
        if (pControl != NULL && pControl->IsEnabled() && pItem != NULL) pItem->SelectMulti(false);
    }
    m_aSelItems.Empty();
    m_iCurSel = -1;
}

bool CListUI::SelectItem(int iIndex, bool bTakeFocus)
{
    UnSelectAllItems();
    if (iIndex < 0) return false;
    CControlUI* pControl = GetItemAt(iIndex);
    IListItemUI* pItem = ListItemOf(pControl);
    if (pItem == NULL) return false;
    if (!pItem->Select(true)) return false;
    // Read only now: the row's Select re-enters this function for a row that
    // was not selected, and that inner call notifies.
    const int iPrevious = m_iCurSel;
    m_iCurSel = iIndex;
    AddSelectedIndex(iIndex);
    EnsureVisible(iIndex);
    if (bTakeFocus) pControl->SetFocus();
    if (m_pManager != NULL && iPrevious != m_iCurSel) m_pManager->SendNotify(this, "itemselect", iIndex, 0);
    return true;
}

bool CListUI::SelectMultiItem(int iIndex, bool bTakeFocus)
{
    if (!m_bMultiSel) return SelectItem(iIndex, bTakeFocus);
    if (iIndex < 0) return false;
    CControlUI* pControl = GetItemAt(iIndex);
    IListItemUI* pItem = ListItemOf(pControl);
    if (pItem == NULL) return false;
    if (IsSelectedIndex(iIndex)) return false;
    if (!pItem->SelectMulti(true)) return false;
    m_iCurSel = iIndex;
    AddSelectedIndex(iIndex);
    EnsureVisible(iIndex);
    if (bTakeFocus) pControl->SetFocus();
    if (m_pManager != NULL) m_pManager->SendNotify(this, "itemselect", iIndex, 0);
    return true;
}

bool CListUI::UnSelectItem(int iIndex, bool bOthers)
{
    if (!m_bMultiSel) return false;
    if (bOthers) {
        for (int i = m_aSelItems.GetSize() - 1; i >= 0; i--) {
            int entry = IndexAt(m_aSelItems, i);
            if (entry == iIndex) continue;
            CControlUI* pControl = GetItemAt(entry);
            IListItemUI* pItem = ListItemOf(pControl);
            if (pControl == NULL || !pControl->IsEnabled() || pItem == NULL) continue;
            if (!pItem->SelectMulti(false)) continue;
            // The row's call may have changed the array: find the entry again.
            RemoveSelectedIndex(entry);
            if (i > m_aSelItems.GetSize()) i = m_aSelItems.GetSize();
        }
        return true;
    }
    if (iIndex < 0) return false;
    CControlUI* pControl = GetItemAt(iIndex);
    IListItemUI* pItem = ListItemOf(pControl);
    if (pControl == NULL || !pControl->IsEnabled() || pItem == NULL) return false;
    if (!IsSelectedIndex(iIndex)) return false;
    if (!pItem->SelectMulti(false)) return false;
    if (iIndex == m_iCurSel) m_iCurSel = -1;
    RemoveSelectedIndex(iIndex);
    return true;
}

void CListUI::SelectAllItems()
{
    for (int i = 0; i < GetCount(); i++) {
        CControlUI* pControl = GetItemAt(i);
        IListItemUI* pItem = ListItemOf(pControl);
        if (pControl == NULL || !pControl->IsVisible() || !pControl->IsEnabled() || pItem == NULL) continue;
        if (!pItem->SelectMulti(true)) continue;
        AddSelectedIndex(i);
        m_iCurSel = i;
    }
}

void CListUI::SetMultiSelect(bool bMultiSel)
{
    m_bMultiSel = bMultiSel;
    if (!bMultiSel) UnSelectAllItems();
}

bool CListUI::IsMultiSelect() const { return m_bMultiSel; }

bool CListUI::ExpandItem(int iIndex, bool bExpand)
{
    if (m_iExpandedItem >= 0 && !m_ListInfo.multiExpandable) {
        IListItemUI* pExpanded = ListItemOf(GetItemAt(m_iExpandedItem));
        if (pExpanded != NULL) pExpanded->Expand(false);
        m_iExpandedItem = -1;
    }
    if (bExpand) {
        CControlUI* pControl = GetItemAt(iIndex);
        IListItemUI* pItem = ListItemOf(pControl);
        if (pControl == NULL || !pControl->IsVisible() || pItem == NULL) return false;
        m_iExpandedItem = iIndex;
        if (!pItem->Expand(true)) {
            m_iExpandedItem = -1;
            return false;
        }
    }
    NeedUpdate();
    return true;
}

int CListUI::GetExpandedItem() const { return m_iExpandedItem; }

void CListUI::EnsureVisible(int iIndex)
{
    if (m_iCurSel < 0) return;
    CControlUI* pControl = GetItemAt(iIndex);
    if (pControl == NULL) return;  // no row there (course data may name rows that are gone)
    RECT rcItem = pControl->GetPos();
    RECT rcList = m_pList->GetPos();
    RECT rcInset = m_pList->GetInset();
    rcList.top += rcInset.top;
    rcList.bottom -= rcInset.bottom;
    CScrollBarUI* pHorizontal = m_pList->GetHorizontalScrollBar();
    if (pHorizontal != NULL && pHorizontal->IsVisible()) rcList.bottom -= pHorizontal->GetFixedHeight();
    if (rcItem.top >= rcList.top && rcItem.bottom < rcList.bottom) return;
    int dy = 0;
    if (rcItem.top < rcList.top) dy = rcItem.top - rcList.top;
    if (rcItem.bottom > rcList.bottom) dy = rcItem.bottom - rcList.bottom;
    Scroll(0, dy);
}

void CListUI::Scroll(int dx, int dy)
{
    if (dx == 0 && dy == 0) return;
    SIZE sz = m_pList->GetScrollPos();
    sz.cx += dx;
    sz.cy += dy;
    m_pList->SetScrollPos(sz, true);
}

bool CListUI::IsFixedScrollbar() const { return m_bFixedScrollbar; }

void CListUI::SetFixedScrollbar(bool bFixed)
{
    m_bFixedScrollbar = bFixed;
    Invalidate();
}

void CListUI::SetScrollSelect(bool bScrollSelect) { m_bScrollSelect = bScrollSelect; }
bool CListUI::GetScrollSelect() const { return m_bScrollSelect; }

}  // namespace KiteLib
