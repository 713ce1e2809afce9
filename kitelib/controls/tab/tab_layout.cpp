#include "tab_layout.h"

#include <new>
#include <stdlib.h>

#include "paint_manager.h"

namespace KiteLib {

CTabLayoutUI::CTabLayoutUI() : m_iCurSel(-1) {}

CControlUI* CTabLayoutUI::CreateControl() { return new (std::nothrow) CTabLayoutUI; }

LPCSTR CTabLayoutUI::GetClass() const { return "TabLayoutUI"; }

LPVOID CTabLayoutUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "TabLayout") == 0) return this;
    return CContainerUI::GetInterface(pstrName);
}

int CTabLayoutUI::GetCurSel() const { return m_iCurSel; }

// --- Pages -------------------------------------------------------------------------------

void CTabLayoutUI::TakeNewPage(CControlUI* pControl, bool bInserted, int iIndex)
{
    if (m_iCurSel == -1 && pControl->IsVisible()) {
        m_iCurSel = GetItemIndex(pControl);
        return;
    }
    if (bInserted && m_iCurSel != -1 && iIndex <= m_iCurSel) m_iCurSel++;
    pControl->SetVisible(false);
}

bool CTabLayoutUI::Add(CControlUI* pControl)
{
    if (!CContainerUI::Add(pControl)) return false;
    TakeNewPage(pControl, false, 0);
    return true;
}

bool CTabLayoutUI::AddAt(CControlUI* pControl, int iIndex)
{
    if (!CContainerUI::AddAt(pControl, iIndex)) return false;
    TakeNewPage(pControl, true, iIndex);
    return true;
}

bool CTabLayoutUI::Remove(CControlUI* pControl)
{
    if (pControl == NULL) return false;
    const int index = GetItemIndex(pControl);
    if (!CContainerUI::Remove(pControl)) return false;  // may destroy the page
    if (index == m_iCurSel) {
        if (GetCount() > 0) {
            m_iCurSel = 0;
            GetItemAt(0)->SetVisible(true);
        } else {
            m_iCurSel = -1;
        }
        NeedParentUpdate();
    } else if (index < m_iCurSel) {
        m_iCurSel--;
    }
    return true;
}

void CTabLayoutUI::RemoveAll()
{
    m_iCurSel = -1;
    CContainerUI::RemoveAll();
    NeedParentUpdate();
}

bool CTabLayoutUI::SelectItem(CControlUI* pControl)
{
    const int index = GetItemIndex(pControl);
    if (index == -1) return false;
    return SelectItem(index);
}

bool CTabLayoutUI::SelectItem(int iIndex)
{
    if (iIndex < 0 || iIndex >= m_items.GetSize()) return false;
    if (iIndex == m_iCurSel) return true;
    const int iOldSel = m_iCurSel;
    m_iCurSel = iIndex;
    for (int i = 0; i < m_items.GetSize(); i++) {
        CControlUI* pPage = static_cast<CControlUI*>(m_items[i]);
        if (i == iIndex) {
            pPage->SetVisible(true);
            pPage->SetFocus();
            SetPos(m_rcItem);
        } else {
            pPage->SetVisible(false);
        }
    }
    NeedParentUpdate();
    if (m_pManager != NULL) {
        m_pManager->SetNextTabControl();
        m_pManager->SendNotify(this, "tabselect", m_iCurSel, iOldSel);
    }
    return true;
}

// --- Layout ------------------------------------------------------------------------------

// Only the current page is measured and placed; floating pages keep their
// own places and hidden ones cost nothing.
void CTabLayoutUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    CControlUI::SetPos(rc, bNeedInvalidate);
    rc = m_rcItem;
    const RECT rcInset = GetInset();
    rc.left += rcInset.left;
    rc.top += rcInset.top;
    rc.right -= rcInset.right;
    rc.bottom -= rcInset.bottom;

    for (int i = 0; i < m_items.GetSize(); i++) {
        CControlUI* pPage = static_cast<CControlUI*>(m_items[i]);
        if (!pPage->IsVisible()) continue;
        if (pPage->IsFloat()) {
            SetFloatPos(i);
            continue;
        }
        if (i != m_iCurSel) continue;

        const RECT rcPadding = pPage->GetPadding();
        RECT rcPage = rc;
        rcPage.left += rcPadding.left;
        rcPage.top += rcPadding.top;
        rcPage.right -= rcPadding.right;
        rcPage.bottom -= rcPadding.bottom;
        const SIZE szAvailable = {rcPage.right - rcPage.left, rcPage.bottom - rcPage.top};
        SIZE sz = pPage->EstimateSize(szAvailable);
        if (sz.cx == 0) sz.cx = szAvailable.cx > 0 ? szAvailable.cx : 0;
        if (sz.cx < pPage->GetMinWidth()) sz.cx = pPage->GetMinWidth();
        if (sz.cx > pPage->GetMaxWidth()) sz.cx = pPage->GetMaxWidth();
        if (sz.cy == 0) sz.cy = szAvailable.cy > 0 ? szAvailable.cy : 0;
        if (sz.cy < pPage->GetMinHeight()) sz.cy = pPage->GetMinHeight();
        if (sz.cy > pPage->GetMaxHeight()) sz.cy = pPage->GetMaxHeight();
        const RECT rcPlace = {rcPage.left, rcPage.top, rcPage.left + sz.cx, rcPage.top + sz.cy};
        pPage->SetPos(rcPlace);
    }
}

void CTabLayoutUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "selectedid") == 0) SelectItem(atoi(pstrValue));
    CContainerUI::SetAttribute(pstrName, pstrValue);
}

}  // namespace KiteLib
