// The list's column header and its items: columns side by side, widths fixed,
// shared or in percent of the header, separators the learner can drag.
#include "list/list.h"

#include <stdlib.h>
#include <string.h>

#include "attribute_values.h"
#include "paint_manager.h"
#include "render_engine.h"
#include "scrollbar/scroll_bar.h"

namespace KiteLib {

namespace {

int Clamp(int v, int least, int most)
{
    if (v < least) v = least;
    if (v > most) v = most;
    return v;
}

int DefaultFontHeight(CPaintManagerUI* pManager)
{
    return pManager != NULL ? pManager->GetDefaultFontInfo()->tmMetrics.tmHeight : 0;
}

}  // namespace

// --- Header ------------------------------------------------------------------

CListHeaderUI::CListHeaderUI() : m_bIsScaleHeader(false) {}

CControlUI* CListHeaderUI::CreateControl() { return new CListHeaderUI; }

LPCSTR CListHeaderUI::GetClass() const { return "ListHeaderUI"; }

LPVOID CListHeaderUI::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "ListHeader") == 0) return this;
    return CHorizontalLayoutUI::GetInterface(pstrName);
}

void CListHeaderUI::SetScaleHeader(bool bIsScale) { m_bIsScaleHeader = bIsScale; }
bool CListHeaderUI::IsScaleHeader() const { return m_bIsScaleHeader; }

void CListHeaderUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "scaleheader") == 0) SetScaleHeader(KiteIsTrue(pstrValue));
    else CHorizontalLayoutUI::SetAttribute(pstrName, pstrValue);
}

SIZE CListHeaderUI::EstimateSize(SIZE szAvailable)
{
    SIZE cXY = {0, m_cxyFixed.cy};
    if (cXY.cy == 0 && m_pManager != NULL) {
        for (int i = 0; i < m_items.GetSize(); i++) {
            SIZE sz = static_cast<CControlUI*>(m_items[i])->EstimateSize(szAvailable);
            if (sz.cy > cXY.cy) cXY.cy = sz.cy;
        }
        int least = DefaultFontHeight(m_pManager) + 6;
        if (cXY.cy < least) cXY.cy = least;
    }
    for (int i = 0; i < m_items.GetSize(); i++)
        cXY.cx += static_cast<CControlUI*>(m_items[i])->EstimateSize(szAvailable).cx;
    return cXY;
}

void CListHeaderUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    CControlUI::SetPos(rc, bNeedInvalidate);
    rc = m_rcItem;
    rc.left += m_rcInset.left;
    rc.top += m_rcInset.top;
    rc.right -= m_rcInset.right;
    rc.bottom -= m_rcInset.bottom;
    if (m_items.GetSize() == 0) return;
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    SIZE available = {width, height};

    int adjustable = 0;
    int fixedTotal = 0;
    int shown = 0;
    for (int i = 0; i < m_items.GetSize(); i++) {
        CControlUI* pControl = static_cast<CControlUI*>(m_items[i]);
        if (!pControl->IsVisible() || pControl->IsFloat()) continue;
        SIZE sz = pControl->EstimateSize(available);
        if (sz.cx == 0) adjustable++;
        else sz.cx = Clamp(sz.cx, pControl->GetMinWidth(), pControl->GetMaxWidth());
        RECT rcPadding = pControl->GetPadding();
        fixedTotal += sz.cx + rcPadding.left + rcPadding.right;
        shown++;
    }
    if (shown > 0) fixedTotal += (shown - 1) * m_iChildPadding;
    int expand = 0;
    if (adjustable > 0) {
        expand = (width - fixedTotal) / adjustable;
        if (expand < 0) expand = 0;
    }

    int headerWidth = GetWidth();
    if (m_pParent != NULL) {
        CContainerUI* pParent = static_cast<CContainerUI*>(m_pParent->GetInterface("Container"));
        CScrollBarUI* pBar = pParent != NULL ? pParent->GetVerticalScrollBar() : NULL;
        if (pBar != NULL) headerWidth -= pBar->GetWidth();
    }

    int x = rc.left;
    int remaining = width;
    int fixedLeft = fixedTotal;
    int placed = 0;
    for (int i = 0; i < m_items.GetSize(); i++) {
        CControlUI* pControl = static_cast<CControlUI*>(m_items[i]);
        if (!pControl->IsVisible()) continue;
        if (pControl->IsFloat()) {
            SetFloatPos(i);
            continue;
        }
        RECT rcPadding = pControl->GetPadding();
        remaining -= rcPadding.left;
        int itemWidth;
        if (m_bIsScaleHeader) {
            CListHeaderItemUI* pItem = static_cast<CListHeaderItemUI*>(pControl->GetInterface("ListHeaderItem"));
            int scale = pItem != NULL ? pItem->GetScale() : 0;
            itemWidth = static_cast<int>(scale * static_cast<double>(headerWidth) / 100.0);
        } else {
            SIZE szRoom = {remaining, height};
            itemWidth = pControl->EstimateSize(szRoom).cx;
        }
        if (itemWidth == 0) {
            placed++;
            itemWidth = expand;
            if (placed == adjustable) {
                itemWidth = remaining - rcPadding.right - fixedLeft;
                if (itemWidth < 0) itemWidth = 0;
            }
            itemWidth = Clamp(itemWidth, pControl->GetMinWidth(), pControl->GetMaxWidth());
        } else {
            itemWidth = Clamp(itemWidth, pControl->GetMinWidth(), pControl->GetMaxWidth());
            fixedLeft -= itemWidth;
        }
        int itemHeight = pControl->GetFixedHeight();
        if (itemHeight == 0) itemHeight = height - rcPadding.top - rcPadding.bottom;
        if (itemHeight < 0) itemHeight = 0;
        itemHeight = Clamp(itemHeight, pControl->GetMinHeight(), pControl->GetMaxHeight());
        RECT rcItem = {x + rcPadding.left, rc.top + rcPadding.top, x + rcPadding.left + itemWidth + rcPadding.right,
                       rc.top + rcPadding.top + itemHeight};
        pControl->SetPos(rcItem, true);
        x += itemWidth + m_iChildPadding + rcPadding.left + rcPadding.right;
        remaining -= itemWidth + m_iChildPadding + rcPadding.right;
    }
}

// --- Header item ---------------------------------------------------------------

CListHeaderItemUI::CListHeaderItemUI()
    : m_bDragable(true),
      m_uButtonState(0),
      m_iSepWidth(4),
      m_dwTextColor(0),
      m_iFont(-1),
      m_uTextStyle(DT_CENTER | DT_VCENTER | DT_SINGLELINE),
      m_bShowHtml(false),
      m_nScale(0)
{
    ptLastMouse.x = ptLastMouse.y = 0;
    SetRect(&m_rcTextPadding, 2, 0, 2, 0);
    SetMinWidth(16);
}

CListHeaderItemUI::~CListHeaderItemUI() {}

CControlUI* CListHeaderItemUI::CreateControl() { return new CListHeaderItemUI; }

LPCSTR CListHeaderItemUI::GetClass() const { return "ListHeaderItemUI"; }

LPVOID CListHeaderItemUI::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "ListHeaderItem") == 0) return this;
    return CContainerUI::GetInterface(pstrName);
}

UINT CListHeaderItemUI::GetControlFlags() const
{
    return IsEnabled() && m_iSepWidth != 0 ? ControlFlagSetCursor : 0;
}

void CListHeaderItemUI::SetEnabled(bool bEnable)
{
    CContainerUI::SetEnabled(bEnable);
    if (!IsEnabled()) m_uButtonState = 0;
}

bool CListHeaderItemUI::IsDragable() const { return m_bDragable; }

void CListHeaderItemUI::SetDragable(bool bDragable)
{
    m_bDragable = bDragable;
    if (!m_bDragable) m_uButtonState &= ~UISTATE_CAPTURED;
}

DWORD CListHeaderItemUI::GetSepWidth() const { return m_iSepWidth; }
void CListHeaderItemUI::SetSepWidth(int iWidth) { m_iSepWidth = iWidth; }
DWORD CListHeaderItemUI::GetTextStyle() const { return m_uTextStyle; }
void CListHeaderItemUI::SetTextStyle(UINT uStyle) { m_uTextStyle = uStyle; Invalidate(); }
DWORD CListHeaderItemUI::GetTextColor() const { return m_dwTextColor; }
void CListHeaderItemUI::SetTextColor(DWORD dwTextColor) { m_dwTextColor = dwTextColor; }
RECT CListHeaderItemUI::GetTextPadding() const { return m_rcTextPadding; }
void CListHeaderItemUI::SetTextPadding(RECT rc) { m_rcTextPadding = rc; Invalidate(); }
void CListHeaderItemUI::SetFont(int index) { m_iFont = index; }
bool CListHeaderItemUI::IsShowHtml() const { return m_bShowHtml; }

void CListHeaderItemUI::SetShowHtml(bool bShowHtml)
{
    if (m_bShowHtml == bShowHtml) return;
    m_bShowHtml = bShowHtml;
    Invalidate();
}

void CListHeaderItemUI::SetNormalImage(LPCSTR pStrImage) { m_sNormalImage = pStrImage; Invalidate(); }
void CListHeaderItemUI::SetHotImage(LPCSTR pStrImage) { m_sHotImage = pStrImage; Invalidate(); }
void CListHeaderItemUI::SetPushedImage(LPCSTR pStrImage) { m_sPushedImage = pStrImage; Invalidate(); }
void CListHeaderItemUI::SetFocusedImage(LPCSTR pStrImage) { m_sFocusedImage = pStrImage; Invalidate(); }
void CListHeaderItemUI::SetSepImage(LPCSTR pStrImage) { m_sSepImage = pStrImage; Invalidate(); }
void CListHeaderItemUI::SetScale(int nScale) { m_nScale = nScale; }
int CListHeaderItemUI::GetScale() const { return m_nScale; }

void CListHeaderItemUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "dragable") == 0) SetDragable(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "sepwidth") == 0) SetSepWidth(atoi(pstrValue));
    else if (_stricmp(pstrName, "align") == 0) {
        if (strstr(pstrValue, "left") != NULL) m_uTextStyle &= ~(DT_CENTER | DT_RIGHT);
        if (strstr(pstrValue, "center") != NULL) m_uTextStyle = (m_uTextStyle & ~DT_RIGHT) | DT_CENTER;
        if (strstr(pstrValue, "right") != NULL) m_uTextStyle = (m_uTextStyle & ~DT_CENTER) | DT_RIGHT;
    }
    else if (_stricmp(pstrName, "endellipsis") == 0) {
        if (KiteIsTrue(pstrValue)) m_uTextStyle |= DT_END_ELLIPSIS;
        else m_uTextStyle &= ~DT_END_ELLIPSIS;
    }
    else if (_stricmp(pstrName, "font") == 0) SetFont(atoi(pstrValue));
    else if (_stricmp(pstrName, "textcolor") == 0) SetTextColor(KiteReadColour(pstrValue));
    else if (_stricmp(pstrName, "textpadding") == 0) SetTextPadding(KiteReadRect(pstrValue));
    else if (_stricmp(pstrName, "showhtml") == 0) SetShowHtml(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "normalimage") == 0) SetNormalImage(pstrValue);
    else if (_stricmp(pstrName, "hotimage") == 0) SetHotImage(pstrValue);
    else if (_stricmp(pstrName, "pushedimage") == 0) SetPushedImage(pstrValue);
    else if (_stricmp(pstrName, "focusedimage") == 0) SetFocusedImage(pstrValue);
    else if (_stricmp(pstrName, "sepimage") == 0) SetSepImage(pstrValue);
    else if (_stricmp(pstrName, "scale") == 0) SetScale(atoi(pstrValue));
    else CContainerUI::SetAttribute(pstrName, pstrValue);
}

SIZE CListHeaderItemUI::EstimateSize(SIZE szAvailable)
{
    if (m_cxyFixed.cy == 0) {
        SIZE sz = {m_cxyFixed.cx, DefaultFontHeight(m_pManager) + 14};
        return sz;
    }
    return CContainerUI::EstimateSize(szAvailable);
}

RECT CListHeaderItemUI::GetThumbRect() const
{
    RECT rc = m_rcItem;
    if (m_iSepWidth >= 0) rc.left = m_rcItem.right - m_iSepWidth;
    else rc.right = m_rcItem.left - m_iSepWidth;
    return rc;
}

RECT CListHeaderItemUI::GrabRect() const
{
    RECT rc = GetThumbRect();
    if (m_iSepWidth >= 0) rc.left -= 4;
    else rc.right += 4;
    return rc;
}

void CListHeaderItemUI::DoEvent(TEventUI& event)
{
    if (!IsMouseEnabled() && IsMouseEvent(event.nType)) {
        if (m_pParent != NULL) m_pParent->DoEvent(event);
        else CContainerUI::DoEvent(event);
        return;
    }
    if (event.nType == EventSetFocus || event.nType == EventKillFocus) Invalidate();
    switch (event.nType) {
    case EventButtonDown:
    case EventDblClick: {
        if (!IsEnabled()) return;
        RECT rcGrab = GrabRect();
        if (::PtInRect(&rcGrab, event.ptCursor)) {
            if (m_bDragable) {
                m_uButtonState |= UISTATE_CAPTURED;
                ptLastMouse = event.ptCursor;
            }
        } else {
            m_uButtonState |= UISTATE_PUSHED;
            if (m_pManager != NULL) m_pManager->SendNotify(this, "headerclick");
            Invalidate();
        }
        return;
    }
    case EventButtonUp:
        if ((m_uButtonState & UISTATE_CAPTURED) != 0) {
            m_uButtonState &= ~UISTATE_CAPTURED;
            if (m_pParent != NULL) m_pParent->NeedParentUpdate();
        } else if ((m_uButtonState & UISTATE_PUSHED) != 0) {
            m_uButtonState &= ~UISTATE_PUSHED;
            Invalidate();
        }
        return;
    case EventMouseMove:
        if ((m_uButtonState & UISTATE_CAPTURED) != 0) {
            RECT rc = m_rcItem;
            if (m_iSepWidth >= 0) rc.right += event.ptCursor.x - ptLastMouse.x;
            else rc.left += event.ptCursor.x - ptLastMouse.x;
            if (rc.right - rc.left > GetMinWidth()) {
                // The skin's design width: the drag is in window pixels.
                m_cxyFixed.cx = ScaledBack(rc.right - rc.left);
                ptLastMouse = event.ptCursor;
                if (m_pParent != NULL) m_pParent->NeedParentUpdate();
            }
        }
        return;
    case EventSetCursor: {
        RECT rcGrab = GrabRect();
        if (IsEnabled() && m_bDragable && ::PtInRect(&rcGrab, event.ptCursor)) {
            ::SetCursor(::LoadCursor(NULL, IDC_SIZEWE));
            return;
        }
        break;
    }
    case EventMouseEnter:
        if (IsEnabled()) {
            m_uButtonState |= UISTATE_HOT;
            Invalidate();
        }
        return;
    case EventMouseLeave:
        if (IsEnabled()) {
            m_uButtonState &= ~UISTATE_HOT;
            Invalidate();
        }
        return;
    default:
        break;
    }
    CContainerUI::DoEvent(event);
}

void CListHeaderItemUI::DrawStateImage(HDC hDC, const CKiteString& sImage)
{
    if (sImage.IsEmpty() && !m_sNormalImage.IsEmpty()) DrawImage(hDC, m_sNormalImage.GetData());
    DrawImage(hDC, sImage.GetData());
}

void CListHeaderItemUI::PaintStatusImage(HDC hDC)
{
    if (IsFocused()) m_uButtonState |= UISTATE_FOCUSED;
    else m_uButtonState &= ~UISTATE_FOCUSED;
    if ((m_uButtonState & UISTATE_PUSHED) != 0) DrawStateImage(hDC, m_sPushedImage);
    else if ((m_uButtonState & UISTATE_HOT) != 0) DrawStateImage(hDC, m_sHotImage);
    else if ((m_uButtonState & UISTATE_FOCUSED) != 0) DrawStateImage(hDC, m_sFocusedImage);
    else if (!m_sNormalImage.IsEmpty()) DrawImage(hDC, m_sNormalImage.GetData());
    if (m_sSepImage.IsEmpty()) return;
    RECT rcThumb = GetThumbRect();
    ::OffsetRect(&rcThumb, -m_rcItem.left, -m_rcItem.top);
    m_sSepImageModify.SmallFormat("dest='%d,%d,%d,%d'", rcThumb.left, rcThumb.top, rcThumb.right, rcThumb.bottom);
    DrawImage(hDC, m_sSepImage.GetData(), m_sSepImageModify.GetData());
}

void CListHeaderItemUI::PaintText(HDC hDC)
{
    if (m_dwTextColor == 0 && m_pManager != NULL) m_dwTextColor = m_pManager->GetDefaultFontColor();
    RECT rcText = m_rcItem;
    rcText.left += m_rcTextPadding.left;
    rcText.top += m_rcTextPadding.top;
    rcText.right -= m_rcTextPadding.right;
    rcText.bottom -= m_rcTextPadding.bottom;
    CKiteString sText = GetText();
    if (sText.IsEmpty()) return;
    if (m_bShowHtml) {
        int nLinks = 0;
        CRenderEngine::DrawHtmlText(hDC, m_pManager, rcText, sText.GetData(), m_dwTextColor, NULL, NULL, nLinks,
                                    KITE_HTML_FONT_AND_STYLE(m_iFont, m_uTextStyle));
    } else {
        CRenderEngine::DrawText(hDC, m_pManager, rcText, sText.GetData(), m_dwTextColor, m_iFont, m_uTextStyle);
    }
}

}  // namespace KiteLib
