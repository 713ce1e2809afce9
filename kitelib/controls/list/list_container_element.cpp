// The container row: child controls laid out from left to right and, in a
// list that shows its header, each aligned to its column.
#include "list/list_element.h"

#include <string.h>

#include "list/list.h"
#include "paint_manager.h"
#include "render_clip.h"
#include "scrollbar/scroll_bar.h"

namespace KiteLib {

CListContainerElementUI::CListContainerElementUI() {}

CControlUI* CListContainerElementUI::CreateControl() { return new CListContainerElementUI; }

LPCSTR CListContainerElementUI::GetClass() const { return "ListContainerElementUI"; }

LPVOID CListContainerElementUI::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "ListItem") == 0) return static_cast<IListItemUI*>(this);
    if (_stricmp(pstrName, "ListContainerElement") == 0) return static_cast<CListContainerElementUI*>(this);
    return CContainerUI::GetInterface(pstrName);
}

UINT CListContainerElementUI::GetControlFlags() const { return 4; }

bool CListContainerElementUI::Activate()
{
    if (!CControlUI::Activate()) return false;
    if (m_pManager != NULL) m_pManager->SendNotify(this, "itemactivate");
    return true;
}

int CListContainerElementUI::GetIndex() const { return m_row.index; }
void CListContainerElementUI::SetIndex(int iIndex) { m_row.index = iIndex; }
IListOwnerUI* CListContainerElementUI::GetOwner() { return m_row.owner; }
void CListContainerElementUI::SetOwner(CControlUI* pOwner) { m_row.SetOwner(pOwner); }
bool CListContainerElementUI::IsSelected() const { return m_row.selected; }
bool CListContainerElementUI::Select(bool bSelect) { return m_row.Select(this, bSelect); }
bool CListContainerElementUI::SelectMulti(bool bSelect) { return m_row.SelectMulti(this, bSelect); }
bool CListContainerElementUI::IsExpanded() const { return false; }
bool CListContainerElementUI::Expand(bool) { return false; }
void CListContainerElementUI::DrawItemText(HDC, const RECT&) {}
void CListContainerElementUI::Invalidate() { InvalidateListRow(this); }
void CListContainerElementUI::DrawItemBk(HDC hDC, const RECT&) { m_row.DrawItemBk(this, hDC, GetBkImage()); }

void CListContainerElementUI::SetVisible(bool bVisible)
{
    CContainerUI::SetVisible(bVisible);
    m_row.AfterVisibilityChange(this);
}

void CListContainerElementUI::SetEnabled(bool bEnable)
{
    // The children keep their own enabled state.
    CControlUI::SetEnabled(bEnable);
    if (!IsEnabled()) m_row.buttonState = 0;
}

void CListContainerElementUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "selected") == 0) Select(true);
    else CContainerUI::SetAttribute(pstrName, pstrValue);
}

void CListContainerElementUI::DoEvent(TEventUI& event)
{
    if (!IsMouseEnabled() && IsMouseEvent(event.nType)) {
        if (m_row.owner != NULL) m_row.owner->DoEvent(event);
        else CContainerUI::DoEvent(event);
        return;
    }
    switch (event.nType) {
    case EventDblClick:
        if (IsEnabled()) {
            Activate();
            Invalidate();
        }
        return;
    case EventKeyDown:
        if (event.chKey == VK_RETURN && IsEnabled()) {
            Activate();
            Invalidate();
            return;
        }
        break;
    case EventButtonUp:
        if (IsEnabled() && m_pManager != NULL) m_pManager->SendNotify(this, "itemclick");
        return;
    case EventMouseMove:
        return;
    case EventTimer:
        if (m_pManager != NULL) m_pManager->SendNotify(this, "timer", event.wParam, event.lParam);
        return;
    case EventContextMenu:
        if (IsContextMenuUsed()) {
            if (m_pManager != NULL) m_pManager->SendNotify(this, "menu", event.wParam, event.lParam);
            return;
        }
        break;
    default:
        if (m_row.HandlePress(this, event) || m_row.HandleHot(this, event)) return;
        break;
    }
    if (m_row.owner != NULL) m_row.owner->DoEvent(event);
    else CControlUI::DoEvent(event);
}

void CListContainerElementUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    CHorizontalLayoutUI::SetPos(rc, bNeedInvalidate);
    if (m_row.owner == NULL || m_row.owner->GetOwnerKind() != ListOwnerList) return;
    IListUI* pList = static_cast<IListUI*>(m_row.owner);
    CListHeaderUI* pHeader = pList->GetHeader();
    if (pHeader == NULL || !pHeader->IsVisible()) return;
    const int count = m_items.GetSize();
    for (int i = 0; i < count; i++) {
        CControlUI* pColumn = pHeader->GetItemAt(i);
        if (pColumn == NULL) return;
        RECT rcColumn = pColumn->GetPos();
        if (rcColumn.left == 0 && rcColumn.right == 0) continue;
        CControlUI* pChild = static_cast<CControlUI*>(m_items[i]);
        RECT rcChild = pChild->GetPos();
        rcChild.left = rcColumn.left;
        rcChild.right = rcColumn.right;
        pChild->SetPos(rcChild, true);
    }
}

void CListContainerElementUI::DoPaint(HDC hDC, const RECT& rcPaint)
{
    if (!::IntersectRect(&m_rcPaint, &rcPaint, &m_rcItem)) return;
    CRenderClip clip;
    CRenderClip::GenerateClip(hDC, m_rcPaint, clip);
    CControlUI::DoPaint(hDC, rcPaint);
    DrawItemBk(hDC, m_rcItem);
    if (m_items.GetSize() > 0) {
        RECT rc = m_rcItem;
        rc.left += m_rcInset.left;
        rc.top += m_rcInset.top;
        rc.right -= m_rcInset.right;
        rc.bottom -= m_rcInset.bottom;
        if (IsShown(m_pVerticalScrollBar)) rc.right -= m_pVerticalScrollBar->GetFixedWidth();
        if (IsShown(m_pHorizontalScrollBar)) rc.bottom -= m_pHorizontalScrollBar->GetFixedHeight();
        RECT rcTemp;
        if (!::IntersectRect(&rcTemp, &rcPaint, &rc)) {
            for (int i = 0; i < m_items.GetSize(); i++) {
                CControlUI* pControl = static_cast<CControlUI*>(m_items[i]);
                if (!pControl->IsVisible() || !pControl->IsFloat()) continue;
                if (!::IntersectRect(&rcTemp, &rcPaint, &pControl->GetPos())) continue;
                if (!::IntersectRect(&rcTemp, &m_rcItem, &pControl->GetPos())) continue;
                pControl->DoPaint(hDC, rcPaint);
            }
        } else {
            CRenderClip childClip;
            CRenderClip::GenerateClip(hDC, rcTemp, childClip);
            for (int i = 0; i < m_items.GetSize(); i++) {
                CControlUI* pControl = static_cast<CControlUI*>(m_items[i]);
                if (!pControl->IsVisible()) continue;
                if (!::IntersectRect(&rcTemp, &rcPaint, &pControl->GetPos())) continue;
                if (pControl->IsFloat()) {
                    if (!::IntersectRect(&rcTemp, &m_rcItem, &pControl->GetPos())) continue;
                    CRenderClip::UseOldClipBegin(hDC, childClip);
                    pControl->DoPaint(hDC, rcPaint);
                    CRenderClip::UseOldClipEnd(hDC, childClip);
                } else {
                    if (!::IntersectRect(&rcTemp, &rc, &pControl->GetPos())) continue;
                    pControl->DoPaint(hDC, rcPaint);
                }
            }
        }
    }
    RECT rcTemp;
    if (IsShown(m_pVerticalScrollBar) && ::IntersectRect(&rcTemp, &rcPaint, &m_pVerticalScrollBar->GetPos()))
        m_pVerticalScrollBar->DoPaint(hDC, rcPaint);
    if (IsShown(m_pHorizontalScrollBar) && ::IntersectRect(&rcTemp, &rcPaint, &m_pHorizontalScrollBar->GetPos()))
        m_pHorizontalScrollBar->DoPaint(hDC, rcPaint);
}

}  // namespace KiteLib
