// The rich edit's layout, painting and scrolling: the text rectangle inside
// the control, the services' scroll bars on the container's bars, the
// services' drawing, the children in one row, and the tip text.
#include "rich_edit.h"

#include "paint_manager.h"
#include "render_clip.h"
#include "render_engine.h"
#include "scrollbar/scroll_bar.h"
#include "text_host.h"

namespace KiteLib {

LONG CRichEditUI::NaturalHeight(LONG width) const
{
    if (m_pTwh == NULL || m_pManager == NULL) return 0;
    SIZEL szExtent = {-1, -1};
    LONG lHeight = 0;
    m_pTwh->GetTextServices()->TxGetNaturalSize(DVASPECT_CONTENT, m_pManager->GetPaintDC(), NULL, NULL,
                                                TXTNS_FITTOCONTENT, &szExtent, &width, &lHeight);
    return lHeight;
}

void CRichEditUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    CControlUI::SetPos(rc, bNeedInvalidate);
    rc = InnerRect(m_rcItem, GetInset());
    const bool bVScrollBarVisible = IsShown(m_pVerticalScrollBar);

    if (m_pTwh != NULL) {
        RECT rcText = rc;
        rcText.left += m_rcTextPadding.left;
        rcText.top += m_rcTextPadding.top;
        rcText.right -= m_rcTextPadding.right;
        rcText.bottom -= m_rcTextPadding.bottom;
        m_pTwh->SetTextRect(rcText);
        // The services may hide the bar at the new width although the text
        // only fits with the width the bar takes: then the bar is kept.
        if (bVScrollBarVisible && (!m_pVerticalScrollBar->IsVisible() || m_bVScrollBarFixing)) {
            const LONG lWidth = rcText.right - rcText.left + m_pVerticalScrollBar->GetFixedWidth();
            if (NaturalHeight(lWidth) > rcText.bottom - rcText.top) {
                m_pVerticalScrollBar->SetVisible(true);
                m_pVerticalScrollBar->SetScrollPos(0);
                m_bVScrollBarFixing = true;
            } else if (m_bVScrollBarFixing) {
                m_pVerticalScrollBar->SetVisible(false);
                m_bVScrollBarFixing = false;
            }
        }
    }

    if (IsShown(m_pVerticalScrollBar)) {
        RECT rcBar = {rc.right, rc.top, rc.right + m_pVerticalScrollBar->GetFixedWidth(), rc.bottom};
        m_pVerticalScrollBar->SetPos(rcBar);
    }
    if (IsShown(m_pHorizontalScrollBar)) {
        RECT rcBar = {rc.left, rc.bottom, rc.right, rc.bottom + m_pHorizontalScrollBar->GetFixedHeight()};
        m_pHorizontalScrollBar->SetPos(rcBar);
    }
    LayOutChildren(rc);
}

void CRichEditUI::LayOutChildren(const RECT& rc)
{
    SIZE szAvailable = {rc.right - rc.left, rc.bottom - rc.top};
    if (IsShown(m_pHorizontalScrollBar)) szAvailable.cx += m_pHorizontalScrollBar->GetScrollRange();

    int nAdjustables = 0;
    int cxFixed = 0;
    int nEstimateNum = 0;
    for (int it1 = 0; it1 < m_items.GetSize(); it1++) {
        CControlUI* pControl = static_cast<CControlUI*>(m_items[it1]);
        if (!pControl->IsVisible() || pControl->IsFloat()) continue;
        SIZE sz = pControl->EstimateSize(szAvailable);
        if (sz.cx == 0) {
            nAdjustables++;
        } else {
            if (sz.cx < pControl->GetMinWidth()) sz.cx = pControl->GetMinWidth();
            if (sz.cx > pControl->GetMaxWidth()) sz.cx = pControl->GetMaxWidth();
        }
        const RECT rcPadding = pControl->GetPadding();
        cxFixed += sz.cx + rcPadding.left + rcPadding.right;
        nEstimateNum++;
    }
    if (nEstimateNum > 0) cxFixed += (nEstimateNum - 1) * GetChildPadding();

    int cxExpand = 0;
    if (nAdjustables > 0) {
        cxExpand = (szAvailable.cx - cxFixed) / nAdjustables;
        if (cxExpand < 0) cxExpand = 0;
    }

    SIZE szRemaining = szAvailable;
    int iPosX = rc.left;
    if (IsShown(m_pHorizontalScrollBar)) iPosX -= m_pHorizontalScrollBar->GetScrollPos();
    int cxNeeded = 0;
    for (int it2 = 0; it2 < m_items.GetSize(); it2++) {
        CControlUI* pControl = static_cast<CControlUI*>(m_items[it2]);
        if (!pControl->IsVisible()) continue;
        if (pControl->IsFloat()) {
            SetFloatPos(it2);
            continue;
        }
        const RECT rcPadding = pControl->GetPadding();
        szRemaining.cx -= rcPadding.left;
        SIZE sz = pControl->EstimateSize(szRemaining);
        if (sz.cx == 0) sz.cx = cxExpand;
        if (sz.cx < pControl->GetMinWidth()) sz.cx = pControl->GetMinWidth();
        if (sz.cx > pControl->GetMaxWidth()) sz.cx = pControl->GetMaxWidth();
        sz.cy = pControl->GetFixedHeight();
        if (sz.cy == 0) sz.cy = rc.bottom - rc.top - rcPadding.top - rcPadding.bottom;
        if (sz.cy < 0) sz.cy = 0;
        if (sz.cy < pControl->GetMinHeight()) sz.cy = pControl->GetMinHeight();
        if (sz.cy > pControl->GetMaxHeight()) sz.cy = pControl->GetMaxHeight();
        RECT rcCtrl = {iPosX + rcPadding.left, rc.top + rcPadding.top, iPosX + rcPadding.left + sz.cx,
                       rc.top + rcPadding.top + sz.cy};
        pControl->SetPos(rcCtrl);
        iPosX += sz.cx + GetChildPadding() + rcPadding.left + rcPadding.right;
        cxNeeded += sz.cx + rcPadding.left + rcPadding.right;
        szRemaining.cx -= sz.cx + GetChildPadding() + rcPadding.right;
    }
    if (nEstimateNum > 0) cxNeeded += (nEstimateNum - 1) * GetChildPadding();

    if (m_pHorizontalScrollBar != NULL && cxNeeded > rc.right - rc.left) {
        if (m_pHorizontalScrollBar->IsVisible()) {
            m_pHorizontalScrollBar->SetScrollRange(cxNeeded - (rc.right - rc.left));
        } else {
            m_pHorizontalScrollBar->SetVisible(true);
            m_pHorizontalScrollBar->SetScrollRange(cxNeeded - (rc.right - rc.left));
            m_pHorizontalScrollBar->SetScrollPos(0);
        }
    }
}

void CRichEditUI::Move(SIZE szOffset, bool bNeedInvalidate)
{
    CContainerUI::Move(szOffset, bNeedInvalidate);
    if (m_pTwh != NULL) m_pTwh->SetTextRect(InnerRect(m_rcItem, GetInset()));
}

// --- Painting --------------------------------------------------------------------------------

void CRichEditUI::DoPaint(HDC hDC, const RECT& rcPaint)
{
    RECT rcTemp = {0, 0, 0, 0};
    if (!::IntersectRect(&rcTemp, &rcPaint, &m_rcItem)) return;
    CRenderClip clip;
    CRenderClip::GenerateClip(hDC, rcTemp, clip);
    CControlUI::DoPaint(hDC, rcPaint);

    if (m_pTwh != NULL) {
        RECT rc;
        m_pTwh->GetTextRect(&rc);
        RECTL rcBounds = {rc.left, rc.top, rc.right, rc.bottom};
        RECT rcUpdate = rcPaint;
        m_pTwh->GetTextServices()->TxDraw(DVASPECT_CONTENT, 0, NULL, NULL, hDC, NULL, &rcBounds, NULL, &rcUpdate,
                                          NULL, 0, TXTVIEW_ACTIVE);
        if (m_bVScrollBarFixing && m_pVerticalScrollBar != NULL) {
            const LONG lWidth = rc.right - rc.left + m_pVerticalScrollBar->GetFixedWidth();
            if (NaturalHeight(lWidth) <= rc.bottom - rc.top) NeedUpdate();
        }
    }

    if (!m_items.IsEmpty()) {
        const RECT rc = InnerRect(m_rcItem, GetInset());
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
                } else if (::IntersectRect(&rcTemp, &rc, &pControl->GetPos())) {
                    pControl->DoPaint(hDC, rcPaint);
                }
            }
        }
    }

    if (IsShown(m_pVerticalScrollBar) && ::IntersectRect(&rcTemp, &rcPaint, &m_pVerticalScrollBar->GetPos()))
        m_pVerticalScrollBar->DoPaint(hDC, rcPaint);
    if (IsShown(m_pHorizontalScrollBar) && ::IntersectRect(&rcTemp, &rcPaint, &m_pHorizontalScrollBar->GetPos()))
        m_pHorizontalScrollBar->DoPaint(hDC, rcPaint);

    // The tip text stands in for the empty text until the control has the focus.
    if (!IsFocused() && !m_sTipValue.IsEmpty() && GetText().IsEmpty()) {
        RECT rc = m_rcItem;
        rc.left += m_rcTextPadding.left;
        rc.top += m_rcTextPadding.top;
        rc.right -= m_rcTextPadding.right;
        rc.bottom -= m_rcTextPadding.bottom;
        const UINT uStyle = m_uTipValueAlign | (IsMultiLine() ? 0 : DT_VCENTER);
        CRenderEngine::DrawText(hDC, m_pManager, rc, m_sTipValue.GetData(), m_dwTipValueColor, m_iFont, uStyle);
    }
    // The text services fill the text rectangle, which reaches the edge when
    // the control has no inset: the border goes on last, over everything.
    PaintBorder(hDC);
}

void CRichEditUI::PaintStatusImage(HDC hDC)
{
    if (IsFocused()) m_uButtonState |= UISTATE_FOCUSED;
    else m_uButtonState &= ~UISTATE_FOCUSED;
    if (!IsEnabled()) m_uButtonState |= UISTATE_DISABLED;
    else m_uButtonState &= ~UISTATE_DISABLED;

    const CKiteString* pImage = NULL;
    if ((m_uButtonState & UISTATE_DISABLED) != 0) pImage = &m_sDisabledImage;
    else if ((m_uButtonState & UISTATE_FOCUSED) != 0) pImage = &m_sFocusedImage;
    else if ((m_uButtonState & UISTATE_HOT) != 0) pImage = &m_sHotImage;
    if (pImage != NULL && !pImage->IsEmpty() && DrawImage(hDC, pImage->GetData())) return;
    if (!m_sNormalImage.IsEmpty()) DrawImage(hDC, m_sNormalImage.GetData());
}

// --- Scrolling -------------------------------------------------------------------------------

void CRichEditUI::SetScrollPos(SIZE szPos, bool)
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
    if (cy != 0) {
        // Plain text: the services may answer a position with an earlier
        // line's; a bar moved forward keeps the position it was given.
        const bool bPlain = !m_bRich && m_pTwh != NULL && IsShown(m_pVerticalScrollBar);
        const int iGiven = bPlain ? m_pVerticalScrollBar->GetScrollPos() : 0;
        const WPARAM wParam = MAKEWPARAM(SB_THUMBPOSITION, m_pVerticalScrollBar->GetScrollPos());
        Send(WM_VSCROLL, wParam);
        if (bPlain && cy > 0 && m_pVerticalScrollBar->GetScrollPos() <= iGiven)
            m_pVerticalScrollBar->SetScrollPos(iGiven);
    }
    if (cx != 0) {
        const WPARAM wParam = MAKEWPARAM(SB_THUMBPOSITION, m_pHorizontalScrollBar->GetScrollPos());
        Send(WM_HSCROLL, wParam);
    }
}

void CRichEditUI::LineUp() { Send(WM_VSCROLL, SB_LINEUP); }

void CRichEditUI::LineDown()
{
    const bool bPlain = !m_bRich && m_pTwh != NULL && IsShown(m_pVerticalScrollBar);
    const int iBefore = bPlain ? m_pVerticalScrollBar->GetScrollPos() : 0;
    Send(WM_VSCROLL, SB_LINEDOWN);
    // Plain text on its last line: the services stop short of the end.
    if (bPlain && m_pVerticalScrollBar->GetScrollPos() <= iBefore)
        m_pVerticalScrollBar->SetScrollPos(m_pVerticalScrollBar->GetScrollRange());
}

void CRichEditUI::PageUp() { Send(WM_VSCROLL, SB_PAGEUP); }
void CRichEditUI::PageDown() { Send(WM_VSCROLL, SB_PAGEDOWN); }
void CRichEditUI::HomeUp() { Send(WM_VSCROLL, SB_TOP); }
void CRichEditUI::EndDown() { Send(WM_VSCROLL, SB_BOTTOM); }
void CRichEditUI::LineLeft() { Send(WM_HSCROLL, SB_LINELEFT); }
void CRichEditUI::LineRight() { Send(WM_HSCROLL, SB_LINERIGHT); }
void CRichEditUI::PageLeft() { Send(WM_HSCROLL, SB_PAGELEFT); }
void CRichEditUI::PageRight() { Send(WM_HSCROLL, SB_PAGERIGHT); }
void CRichEditUI::HomeLeft() { Send(WM_HSCROLL, SB_LEFT); }
void CRichEditUI::EndRight() { Send(WM_HSCROLL, SB_RIGHT); }

}  // namespace KiteLib
