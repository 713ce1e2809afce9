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

CListHeaderItemUI::CListHeaderItemUI() : m_nScale(0) { SetMinWidth(16); }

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
    return IsEnabled() && m_parts.sepWidth != 0 ? ControlFlagSetCursor : 0;
}

void CListHeaderItemUI::SetEnabled(bool bEnable)
{
    CContainerUI::SetEnabled(bEnable);
    if (!IsEnabled()) m_parts.buttonState = 0;
}

bool CListHeaderItemUI::IsDragable() const { return m_parts.dragable; }
void CListHeaderItemUI::SetDragable(bool bDragable) { m_parts.SetDragable(bDragable); }
DWORD CListHeaderItemUI::GetSepWidth() const { return m_parts.sepWidth; }
void CListHeaderItemUI::SetSepWidth(int iWidth) { m_parts.sepWidth = iWidth; }
DWORD CListHeaderItemUI::GetTextStyle() const { return m_parts.textStyle; }
void CListHeaderItemUI::SetTextStyle(UINT uStyle) { m_parts.textStyle = uStyle; Invalidate(); }
DWORD CListHeaderItemUI::GetTextColor() const { return m_parts.textColor; }
void CListHeaderItemUI::SetTextColor(DWORD dwTextColor) { m_parts.textColor = dwTextColor; }
RECT CListHeaderItemUI::GetTextPadding() const { return m_parts.textPadding; }
void CListHeaderItemUI::SetTextPadding(RECT rc) { m_parts.textPadding = rc; Invalidate(); }
void CListHeaderItemUI::SetFont(int index) { m_parts.font = index; }
bool CListHeaderItemUI::IsShowHtml() const { return m_parts.showHtml; }

void CListHeaderItemUI::SetShowHtml(bool bShowHtml)
{
    if (m_parts.showHtml == bShowHtml) return;
    m_parts.showHtml = bShowHtml;
    Invalidate();
}

void CListHeaderItemUI::SetNormalImage(LPCSTR pStrImage) { m_parts.normalImage = pStrImage; Invalidate(); }
void CListHeaderItemUI::SetHotImage(LPCSTR pStrImage) { m_parts.hotImage = pStrImage; Invalidate(); }
void CListHeaderItemUI::SetPushedImage(LPCSTR pStrImage) { m_parts.pushedImage = pStrImage; Invalidate(); }
void CListHeaderItemUI::SetFocusedImage(LPCSTR pStrImage) { m_parts.focusedImage = pStrImage; Invalidate(); }
void CListHeaderItemUI::SetSepImage(LPCSTR pStrImage) { m_parts.sepImage = pStrImage; Invalidate(); }
void CListHeaderItemUI::SetScale(int nScale) { m_nScale = nScale; }
int CListHeaderItemUI::GetScale() const { return m_nScale; }

void CListHeaderItemUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (m_parts.SetAttribute(this, pstrName, pstrValue)) return;
    if (_stricmp(pstrName, "scale") == 0) SetScale(atoi(pstrValue));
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

RECT CListHeaderItemUI::GetThumbRect() const { return m_parts.ThumbRect(m_rcItem); }

void CListHeaderItemUI::DoEvent(TEventUI& event)
{
    if (!IsMouseEnabled() && IsMouseEvent(event.nType)) {
        if (m_pParent != NULL) m_pParent->DoEvent(event);
        else CContainerUI::DoEvent(event);
        return;
    }
    if (event.nType == EventSetFocus || event.nType == EventKillFocus) Invalidate();
    int nNewWidth = 0;
    if (m_parts.DoEvent(this, event, "headerclick", nNewWidth)) {
        if (nNewWidth > 0) {
            // The skin's design width: the drag is in window pixels.
            m_cxyFixed.cx = ScaledBack(nNewWidth);
            if (m_pParent != NULL) m_pParent->NeedParentUpdate();
        }
        return;
    }
    CContainerUI::DoEvent(event);
}

void CListHeaderItemUI::PaintStatusImage(HDC hDC) { m_parts.PaintStatusImage(this, hDC); }

void CListHeaderItemUI::PaintText(HDC hDC)
{
    RECT rcText = m_rcItem;
    rcText.left += m_parts.textPadding.left;
    rcText.top += m_parts.textPadding.top;
    rcText.right -= m_parts.textPadding.right;
    rcText.bottom -= m_parts.textPadding.bottom;
    m_parts.PaintText(this, hDC, rcText);
}

}  // namespace KiteLib
