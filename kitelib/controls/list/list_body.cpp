// The list body: rows one below the other, as wide as the header's columns
// together; horizontal scrolling moves the header items with the rows.
#include "list/list.h"

#include "scrollbar/scroll_bar.h"

namespace KiteLib {

namespace {

int Clamp(int v, int least, int most)
{
    if (v < least) v = least;
    if (v > most) v = most;
    return v;
}

bool Shown(const CScrollBarUI* pBar) { return pBar != NULL && pBar->IsVisible(); }

}  // namespace

CListBodyUI::CListBodyUI(CListUI* pOwner) : m_pOwner(pOwner) {}

int CListBodyUI::GetScrollStepSize() const
{
    if (m_pOwner != NULL) return m_pOwner->GetScrollStepSize();
    return CVerticalLayoutUI::GetScrollStepSize();
}

void CListBodyUI::DoEvent(TEventUI& event)
{
    if (!IsMouseEnabled() && IsMouseEvent(event.nType)) {
        if (m_pOwner != NULL) m_pOwner->DoEvent(event);
        else CVerticalLayoutUI::DoEvent(event);
        return;
    }
    CVerticalLayoutUI::DoEvent(event);
}

void CListBodyUI::SetScrollPos(SIZE szPos, bool)
{
    int dx = 0;
    int dy = 0;
    if (Shown(m_pVerticalScrollBar)) {
        int old = m_pVerticalScrollBar->GetScrollPos();
        m_pVerticalScrollBar->SetScrollPos(szPos.cy);
        dy = m_pVerticalScrollBar->GetScrollPos() - old;
    }
    if (Shown(m_pHorizontalScrollBar)) {
        int old = m_pHorizontalScrollBar->GetScrollPos();
        m_pHorizontalScrollBar->SetScrollPos(szPos.cx);
        dx = m_pHorizontalScrollBar->GetScrollPos() - old;
    }
    for (int i = 0; i < m_items.GetSize(); i++) {
        CControlUI* pControl = static_cast<CControlUI*>(m_items[i]);
        if (!pControl->IsVisible() || pControl->IsFloat()) continue;
        RECT rc = pControl->GetPos();
        ::OffsetRect(&rc, -dx, -dy);
        pControl->SetPos(rc, true);
    }
    Invalidate();
    if (m_pOwner == NULL) return;
    CListHeaderUI* pHeader = m_pOwner->GetHeader();
    if (pHeader == NULL) return;
    TListInfoUI* pInfo = m_pOwner->GetListInfo();
    pInfo->columnCount = pHeader->GetCount() > kMaxListColumns ? kMaxListColumns : pHeader->GetCount();
    const bool hidden = !pHeader->IsVisible();
    if (hidden)
        for (int i = 0; i < pHeader->GetCount(); i++) pHeader->GetItemAt(i)->SetInternVisible(true);
    for (int i = 0; i < pInfo->columnCount; i++) {
        CControlUI* pItem = pHeader->GetItemAt(i);
        if (!pItem->IsVisible() || pItem->IsFloat()) continue;
        RECT rc = pItem->GetPos();
        rc.left -= dx;
        rc.right -= dx;
        pItem->SetPos(rc, true);
        pInfo->columnRects[i] = pItem->GetPos();
    }
    if (hidden)
        for (int i = 0; i < pHeader->GetCount(); i++) pHeader->GetItemAt(i)->SetInternVisible(false);
}

void CListBodyUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    CControlUI::SetPos(rc, bNeedInvalidate);
    rc = m_rcItem;
    rc.left += m_rcInset.left;
    rc.top += m_rcInset.top;
    rc.right -= m_rcInset.right;
    rc.bottom -= m_rcInset.bottom;
    if (m_pOwner != NULL && m_pOwner->IsFixedScrollbar() && m_pVerticalScrollBar != NULL)
        rc.right -= m_pVerticalScrollBar->GetFixedWidth();
    else if (Shown(m_pVerticalScrollBar))
        rc.right -= m_pVerticalScrollBar->GetFixedWidth();
    if (Shown(m_pHorizontalScrollBar)) rc.bottom -= m_pHorizontalScrollBar->GetFixedHeight();

    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    SIZE available = {width, height};
    if (Shown(m_pHorizontalScrollBar)) available.cx += m_pHorizontalScrollBar->GetScrollRange();

    // Measuring pass.
    int adjustable = 0;
    int fixedTotal = 0;
    int shown = 0;
    int widest = 0;
    for (int i = 0; i < m_items.GetSize(); i++) {
        CControlUI* pControl = static_cast<CControlUI*>(m_items[i]);
        if (!pControl->IsVisible() || pControl->IsFloat()) continue;
        SIZE sz = pControl->EstimateSize(available);
        if (sz.cy == 0) adjustable++;
        else sz.cy = Clamp(sz.cy, pControl->GetMinHeight(), pControl->GetMaxHeight());
        RECT rcPadding = pControl->GetPadding();
        fixedTotal += sz.cy + rcPadding.top + rcPadding.bottom;
        if (sz.cx < 0) sz.cx = 0;
        sz.cx = Clamp(sz.cx, pControl->GetMinWidth(), pControl->GetMaxWidth());
        if (sz.cx > widest) widest = sz.cx;
        shown++;
    }
    if (shown > 0) fixedTotal += (shown - 1) * m_iChildPadding;

    if (m_pOwner != NULL) {
        CListHeaderUI* pHeader = m_pOwner->GetHeader();
        if (pHeader != NULL && pHeader->GetCount() > 0) {
            SIZE szHeader = {width, height};
            int headerWidth = pHeader->EstimateSize(szHeader).cx;
            widest = headerWidth > 0 ? headerWidth : 0;
            if (Shown(m_pHorizontalScrollBar)) {
                RECT rcHeader = pHeader->GetPos();
                rcHeader.left = rc.left - m_pHorizontalScrollBar->GetScrollPos();
                pHeader->SetPos(rcHeader, true);
            }
        }
    }

    int expand = 0;
    if (adjustable > 0) {
        expand = (height - fixedTotal) / adjustable;
        if (expand < 0) expand = 0;
    }

    // Placing pass.
    int y = rc.top;
    if (Shown(m_pVerticalScrollBar)) y -= m_pVerticalScrollBar->GetScrollPos();
    int x = rc.left;
    if (Shown(m_pHorizontalScrollBar)) x -= m_pHorizontalScrollBar->GetScrollPos();
    int remaining = height;
    int fixedLeft = fixedTotal;
    int needed = 0;
    int placed = 0;
    for (int i = 0; i < m_items.GetSize(); i++) {
        CControlUI* pControl = static_cast<CControlUI*>(m_items[i]);
        if (!pControl->IsVisible()) continue;
        if (pControl->IsFloat()) {
            SetFloatPos(i);
            continue;
        }
        RECT rcPadding = pControl->GetPadding();
        remaining -= rcPadding.top;
        SIZE szRoom = {available.cx, remaining};
        SIZE sz = pControl->EstimateSize(szRoom);
        if (sz.cy == 0) {
            placed++;
            sz.cy = expand;
            if (placed == adjustable) {
                sz.cy = remaining - rcPadding.bottom - fixedLeft;
                if (sz.cy < 0) sz.cy = 0;
            }
            sz.cy = Clamp(sz.cy, pControl->GetMinHeight(), pControl->GetMaxHeight());
        } else {
            sz.cy = Clamp(sz.cy, pControl->GetMinHeight(), pControl->GetMaxHeight());
            fixedLeft -= sz.cy;
        }
        int rowWidth = available.cx - rcPadding.left - rcPadding.right;
        if (widest > rowWidth) rowWidth = widest;
        rowWidth = Clamp(rowWidth, pControl->GetMinWidth(), pControl->GetMaxWidth());
        RECT rcRow = {x + rcPadding.left, y + rcPadding.top, x + rcPadding.left + rowWidth,
                      y + rcPadding.top + sz.cy + rcPadding.bottom};
        pControl->SetPos(rcRow, true);
        y += sz.cy + m_iChildPadding + rcPadding.top + rcPadding.bottom;
        needed += sz.cy + rcPadding.top + rcPadding.bottom;
        remaining -= sz.cy + m_iChildPadding + rcPadding.bottom;
    }
    if (shown > 0) needed += (shown - 1) * m_iChildPadding;

    if (m_pHorizontalScrollBar != NULL) {
        if (widest > width) {
            if (m_pHorizontalScrollBar->IsVisible()) {
                m_pHorizontalScrollBar->SetScrollRange(widest - width);
            } else {
                m_pHorizontalScrollBar->SetVisible(true);
                m_pHorizontalScrollBar->SetScrollRange(widest - width);
                m_pHorizontalScrollBar->SetScrollPos(0);
                rc.bottom -= m_pHorizontalScrollBar->GetFixedHeight();
            }
        } else if (m_pHorizontalScrollBar->IsVisible()) {
            m_pHorizontalScrollBar->SetVisible(false);
            m_pHorizontalScrollBar->SetScrollRange(0);
            m_pHorizontalScrollBar->SetScrollPos(0);
            rc.bottom += m_pHorizontalScrollBar->GetFixedHeight();
        }
    }

    // A plain list whose rows have a fixed width reports the height they would
    // take in columns.
    if (m_pOwner != NULL && m_pOwner->GetOwnerKind() == ListOwnerList && m_items.GetSize() > 0) {
        CControlUI* pFirst = static_cast<CControlUI*>(m_items[0]);
        int w = pFirst->GetFixedWidth();
        if (w > 0 && width / w > 0) {
            int perColumn = width / w;
            needed = pFirst->GetFixedHeight() * ((m_items.GetSize() - 1) / perColumn + 1);
        }
    }
    ProcessScrollBar(rc, widest, needed);
}

}  // namespace KiteLib
