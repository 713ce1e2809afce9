// Scrolling of a container: positions and ranges kept by its two bars, the
// children moved when the position changes, the "scroll" notification, the
// line, page, home and end steps with their keys and the wheel, and the
// showing, hiding and ranging of the bars from what a layout's content needs.
#include "container.h"

#include <new>

#include "paint_manager.h"
#include "scrollbar/scroll_bar.h"

namespace KiteLib {

SIZE CContainerUI::GetScrollPos() const
{
    SIZE sz = {0, 0};
    if (IsShown(m_pVerticalScrollBar)) sz.cy = m_pVerticalScrollBar->GetScrollPos();
    if (IsShown(m_pHorizontalScrollBar)) sz.cx = m_pHorizontalScrollBar->GetScrollPos();
    return sz;
}

SIZE CContainerUI::GetScrollRange() const
{
    SIZE sz = {0, 0};
    if (IsShown(m_pVerticalScrollBar)) sz.cy = m_pVerticalScrollBar->GetScrollRange();
    if (IsShown(m_pHorizontalScrollBar)) sz.cx = m_pHorizontalScrollBar->GetScrollRange();
    return sz;
}

void CContainerUI::SetScrollPos(SIZE szPos, bool bMsg)
{
    int cx = 0;
    int cy = 0;
    if (IsShown(m_pVerticalScrollBar)) {
        const int iLastScrollPos = m_pVerticalScrollBar->GetScrollPos();
        m_pVerticalScrollBar->SetScrollPos(szPos.cy);
        cy = m_pVerticalScrollBar->GetScrollPos() - iLastScrollPos;
    }
    if (IsShown(m_pHorizontalScrollBar)) {
        const int iLastScrollPos = m_pHorizontalScrollBar->GetScrollPos();
        m_pHorizontalScrollBar->SetScrollPos(szPos.cx);
        cx = m_pHorizontalScrollBar->GetScrollPos() - iLastScrollPos;
    }
    if (cx == 0 && cy == 0) return;

    for (int i = 0; i < m_items.GetSize(); i++) {
        CControlUI* pControl = static_cast<CControlUI*>(m_items[i]);
        if (!pControl->IsVisible() || pControl->IsFloat()) continue;
        RECT rcPos = pControl->GetPos();
        ::OffsetRect(&rcPos, -cx, -cy);
        pControl->SetPos(rcPos, true);
    }
    Invalidate();

    if (m_pVerticalScrollBar != NULL && m_pManager != NULL && bMsg) {
        // A line size of 0 counts as 1: the position itself is reported.
        int nLine = m_pVerticalScrollBar->GetLineSize();
        if (nLine == 0) nLine = 1;
        const int nPage = (m_pVerticalScrollBar->GetScrollPos() + nLine) / nLine;
        m_pManager->SendNotify(this, "scroll", static_cast<WPARAM>(nPage));
    }
}

void CContainerUI::SetScrollStepSize(int nSize)
{
    if (nSize > 0) m_nScrollStepSize = nSize;
}

int CContainerUI::GetScrollStepSize() const { return m_nScrollStepSize > 0 ? Scaled(m_nScrollStepSize) : 0; }

namespace {

// A step of pos.cy or pos.cx.
SIZE WithCy(SIZE sz, LONG cy)
{
    sz.cy = cy;
    return sz;
}

SIZE WithCx(SIZE sz, LONG cx)
{
    sz.cx = cx;
    return sz;
}

}  // namespace

void CContainerUI::LineUp()
{
    int cyLine = GetScrollStepSize();
    if (cyLine == 0) {
        cyLine = 8;
        if (m_pManager != NULL) cyLine = m_pManager->GetDefaultFontInfo()->tmMetrics.tmHeight + 8;
    }
    const SIZE sz = GetScrollPos();
    SetScrollPos(WithCy(sz, sz.cy - cyLine));
}

void CContainerUI::LineDown()
{
    int cyLine = GetScrollStepSize();
    if (cyLine == 0) {
        cyLine = 8;
        if (m_pManager != NULL) cyLine = m_pManager->GetDefaultFontInfo()->tmMetrics.tmHeight + 8;
    }
    const SIZE sz = GetScrollPos();
    SetScrollPos(WithCy(sz, sz.cy + cyLine));
}

namespace {

int VerticalPage(const RECT& rcItem, const RECT& rcInset, const CScrollBarUI* pHorizontal)
{
    int page = rcItem.bottom - rcItem.top - rcInset.top - rcInset.bottom;
    if (pHorizontal != NULL && pHorizontal->IsVisible()) page -= pHorizontal->GetFixedHeight();
    return page;
}

int HorizontalPage(const RECT& rcItem, const RECT& rcInset, const CScrollBarUI* pVertical)
{
    int page = rcItem.right - rcItem.left - rcInset.left - rcInset.right;
    if (pVertical != NULL && pVertical->IsVisible()) page -= pVertical->GetFixedWidth();
    return page;
}

}  // namespace

void CContainerUI::PageUp()
{
    const SIZE sz = GetScrollPos();
    SetScrollPos(WithCy(sz, sz.cy - VerticalPage(m_rcItem, m_rcInset, m_pHorizontalScrollBar)));
}

void CContainerUI::PageDown()
{
    const SIZE sz = GetScrollPos();
    SetScrollPos(WithCy(sz, sz.cy + VerticalPage(m_rcItem, m_rcInset, m_pHorizontalScrollBar)));
}

void CContainerUI::HomeUp() { SetScrollPos(WithCy(GetScrollPos(), 0)); }

void CContainerUI::EndDown() { SetScrollPos(WithCy(GetScrollPos(), GetScrollRange().cy)); }

void CContainerUI::LineLeft()
{
    int cxLine = GetScrollStepSize();
    if (cxLine == 0) cxLine = 8;
    const SIZE sz = GetScrollPos();
    SetScrollPos(WithCx(sz, sz.cx - cxLine));
}

void CContainerUI::LineRight()
{
    int cxLine = GetScrollStepSize();
    if (cxLine == 0) cxLine = 8;
    const SIZE sz = GetScrollPos();
    SetScrollPos(WithCx(sz, sz.cx + cxLine));
}

void CContainerUI::PageLeft()
{
    const SIZE sz = GetScrollPos();
    SetScrollPos(WithCx(sz, sz.cx - HorizontalPage(m_rcItem, m_rcInset, m_pVerticalScrollBar)));
}

void CContainerUI::PageRight()
{
    const SIZE sz = GetScrollPos();
    SetScrollPos(WithCx(sz, sz.cx + HorizontalPage(m_rcItem, m_rcInset, m_pVerticalScrollBar)));
}

void CContainerUI::HomeLeft() { SetScrollPos(WithCx(GetScrollPos(), 0)); }

void CContainerUI::EndRight() { SetScrollPos(WithCx(GetScrollPos(), GetScrollRange().cx)); }

// The keys and the wheel, vertical first; the left and right arrows are not
// scroll keys.
bool CContainerUI::DoScrollEvent(const TEventUI& event)
{
    if (event.nType != EventKeyDown && event.nType != EventScrollWheel) return false;
    CScrollBarUI* bars[2] = {m_pVerticalScrollBar, m_pHorizontalScrollBar};
    for (int axis = 0; axis < 2; axis++) {
        CScrollBarUI* pBar = bars[axis];
        if (pBar == NULL || !pBar->IsVisible() || !pBar->IsEnabled()) continue;
        const bool vertical = axis == 0;
        if (event.nType == EventKeyDown) {
            switch (static_cast<BYTE>(event.chKey)) {
            case VK_PRIOR: vertical ? PageUp() : PageLeft(); return true;
            case VK_NEXT: vertical ? PageDown() : PageRight(); return true;
            case VK_END: vertical ? EndDown() : EndRight(); return true;
            case VK_HOME: vertical ? HomeUp() : HomeLeft(); return true;
            case VK_UP: vertical ? LineUp() : LineLeft(); return true;
            case VK_DOWN: vertical ? LineDown() : LineRight(); return true;
            default: break;
            }
        } else {
            switch (LOWORD(event.wParam)) {
            case 0: vertical ? LineUp() : LineLeft(); return true;
            case 1: vertical ? LineDown() : LineRight(); return true;
            default: break;
            }
        }
    }
    return false;
}

void CContainerUI::EnableScrollBar(bool bEnableVertical, bool bEnableHorizontal)
{
    if (bEnableVertical && m_pVerticalScrollBar == NULL) {
        m_pVerticalScrollBar = new (std::nothrow) CScrollBarUI;
        if (m_pVerticalScrollBar != NULL) {
            m_pVerticalScrollBar->SetOwner(this);
            m_pVerticalScrollBar->SetManager(m_pManager, NULL, false);
            if (m_pManager != NULL) {
                LPCSTR pDefaultAttributes = m_pManager->GetDefaultAttributeList("VScrollBar");
                if (pDefaultAttributes != NULL) m_pVerticalScrollBar->ApplyAttributeList(pDefaultAttributes);
            }
        }
    } else if (!bEnableVertical && m_pVerticalScrollBar != NULL) {
        delete m_pVerticalScrollBar;
        m_pVerticalScrollBar = NULL;
    }

    if (bEnableHorizontal && m_pHorizontalScrollBar == NULL) {
        m_pHorizontalScrollBar = new (std::nothrow) CScrollBarUI;
        if (m_pHorizontalScrollBar != NULL) {
            m_pHorizontalScrollBar->SetHorizontal(true);
            m_pHorizontalScrollBar->SetOwner(this);
            m_pHorizontalScrollBar->SetManager(m_pManager, NULL, false);
            if (m_pManager != NULL) {
                LPCSTR pDefaultAttributes = m_pManager->GetDefaultAttributeList("HScrollBar");
                if (pDefaultAttributes != NULL) m_pHorizontalScrollBar->ApplyAttributeList(pDefaultAttributes);
            }
        }
    } else if (!bEnableHorizontal && m_pHorizontalScrollBar != NULL) {
        delete m_pHorizontalScrollBar;
        m_pHorizontalScrollBar = NULL;
    }
    NeedUpdate();
}

CScrollBarUI* CContainerUI::GetVerticalScrollBar() const { return m_pVerticalScrollBar; }

CScrollBarUI* CContainerUI::GetHorizontalScrollBar() const { return m_pHorizontalScrollBar; }

// One axis of ProcessScrollBar: shows, hides, places and ranges the bar from
// what the content needs; true when the container must be laid out again.
namespace {

bool FitBar(CScrollBarUI* pBar, int available, int required, const RECT& rcBar)
{
    if (pBar == NULL) return false;
    if (required > available && !pBar->IsVisible()) {
        pBar->SetVisible(true);
        pBar->SetScrollRange(required - available);
        pBar->SetScrollPos(0);
        return true;
    }
    if (!pBar->IsVisible()) return false;
    const int overflow = required - available;
    if (overflow <= 0) {
        pBar->SetVisible(false);
        pBar->SetScrollPos(0);
        pBar->SetScrollRange(0);
        return true;
    }
    pBar->SetPos(rcBar, true);
    if (pBar->GetScrollRange() != overflow) {
        const int iLastScrollPos = pBar->GetScrollPos();
        pBar->SetScrollRange(overflow);
        if (pBar->GetScrollPos() < iLastScrollPos) return true;
    }
    return false;
}

}  // namespace

// A layout again from inside ProcessScrollBar normally settles at once; a
// skin whose content grows whenever a bar appears could go on for ever, so
// such nested layouts stop at a fixed depth.
namespace {
thread_local int g_nNestedScrollLayouts = 0;  // per UI thread, like the builder's state
const int kMaxNestedScrollLayouts = 16;
}  // namespace

void CContainerUI::ProcessScrollBar(RECT rc, int cxRequired, int cyRequired)
{
    if (m_pHorizontalScrollBar != NULL) {
        const RECT rcBar = {rc.left, rc.bottom, rc.right, rc.bottom + m_pHorizontalScrollBar->GetFixedHeight()};
        if (FitBar(m_pHorizontalScrollBar, rc.right - rc.left, cxRequired, rcBar) &&
            g_nNestedScrollLayouts < kMaxNestedScrollLayouts) {
            ++g_nNestedScrollLayouts;
            SetPos(m_rcItem, true);
            --g_nNestedScrollLayouts;
        }
    }
    if (m_pVerticalScrollBar != NULL) {
        const RECT rcBar = {rc.right, rc.top, rc.right + m_pVerticalScrollBar->GetFixedWidth(), rc.bottom};
        if (FitBar(m_pVerticalScrollBar, rc.bottom - rc.top, cyRequired, rcBar) &&
            g_nNestedScrollLayouts < kMaxNestedScrollLayouts) {
            ++g_nNestedScrollLayouts;
            SetPos(m_rcItem, true);
            --g_nNestedScrollLayouts;
        }
    }
}

}  // namespace KiteLib
