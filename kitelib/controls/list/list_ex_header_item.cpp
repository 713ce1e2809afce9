// The extended list's column heading: the shared caption, pictures and
// separator drag of a heading, the column's editable, comboable and
// checkable properties, and a check box that sets every row.
#include "list/list_ex.h"

#include <stdlib.h>
#include <string.h>

#include "attribute_values.h"
#include "paint_manager.h"

namespace KiteLib {

CListContainerHeaderItemUI::CListContainerHeaderItemUI()
    : m_bEditable(false), m_bComboable(false), m_bCheckBoxable(false)
{
    SetMinWidth(16);
}

CControlUI* CListContainerHeaderItemUI::CreateControl() { return new CListContainerHeaderItemUI; }

LPCSTR CListContainerHeaderItemUI::GetClass() const { return "ListContainerHeaderItem"; }

LPVOID CListContainerHeaderItemUI::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "ListContainerHeaderItem") == 0) return this;
    return CContainerUI::GetInterface(pstrName);
}

UINT CListContainerHeaderItemUI::GetControlFlags() const
{
    return IsEnabled() && m_parts.sepWidth != 0 ? ControlFlagSetCursor : 0;
}

void CListContainerHeaderItemUI::SetDragable(bool bDragable) { m_parts.SetDragable(bDragable); }
bool CListContainerHeaderItemUI::IsDragable() const { return m_parts.dragable; }
void CListContainerHeaderItemUI::SetSepWidth(int iWidth) { m_parts.sepWidth = iWidth; }
int CListContainerHeaderItemUI::GetSepWidth() const { return m_parts.sepWidth; }
void CListContainerHeaderItemUI::SetTextColor(DWORD dwTextColor) { m_parts.textColor = dwTextColor; }
void CListContainerHeaderItemUI::SetFont(int index) { m_parts.font = index; }

void CListContainerHeaderItemUI::SetShowHtml(bool bShowHtml)
{
    if (m_parts.showHtml == bShowHtml) return;
    m_parts.showHtml = bShowHtml;
    Invalidate();
}

void CListContainerHeaderItemUI::SetTextPadding(RECT rc) { m_parts.textPadding = rc; Invalidate(); }
void CListContainerHeaderItemUI::SetNormalImage(LPCSTR pStrImage) { m_parts.normalImage = pStrImage; Invalidate(); }
void CListContainerHeaderItemUI::SetHotImage(LPCSTR pStrImage) { m_parts.hotImage = pStrImage; Invalidate(); }
void CListContainerHeaderItemUI::SetPushedImage(LPCSTR pStrImage) { m_parts.pushedImage = pStrImage; Invalidate(); }
void CListContainerHeaderItemUI::SetFocusedImage(LPCSTR pStrImage) { m_parts.focusedImage = pStrImage; Invalidate(); }
void CListContainerHeaderItemUI::SetSepImage(LPCSTR pStrImage) { m_parts.sepImage = pStrImage; Invalidate(); }
RECT CListContainerHeaderItemUI::GetThumbRect() const { return m_parts.ThumbRect(m_rcItem); }

bool CListContainerHeaderItemUI::GetColumeEditable() const { return m_bEditable; }
void CListContainerHeaderItemUI::SetColumeEditable(bool bEnable) { m_bEditable = bEnable; }
bool CListContainerHeaderItemUI::GetColumeComboable() const { return m_bComboable; }
void CListContainerHeaderItemUI::SetColumeComboable(bool bEnable) { m_bComboable = bEnable; }
bool CListContainerHeaderItemUI::GetColumeCheckable() const { return m_bCheckBoxable; }
void CListContainerHeaderItemUI::SetColumeCheckable(bool bEnable) { m_bCheckBoxable = bEnable; }
bool CListContainerHeaderItemUI::GetCheck() const { return m_box.GetCheck(); }

void CListContainerHeaderItemUI::SetCheck(bool bCheck)
{
    if (m_box.SetCheck(bCheck)) Invalidate();
}

void CListContainerHeaderItemUI::SetCheckBoxNormalImage(LPCSTR pStrImage) { m_box.normalImage = pStrImage; }
void CListContainerHeaderItemUI::SetCheckBoxHotImage(LPCSTR pStrImage) { m_box.hotImage = pStrImage; }
void CListContainerHeaderItemUI::SetCheckBoxPushedImage(LPCSTR pStrImage) { m_box.pushedImage = pStrImage; }
void CListContainerHeaderItemUI::SetCheckBoxFocusedImage(LPCSTR pStrImage) { m_box.focusedImage = pStrImage; }
void CListContainerHeaderItemUI::SetCheckBoxDisabledImage(LPCSTR pStrImage) { m_box.disabledImage = pStrImage; }
void CListContainerHeaderItemUI::SetCheckBoxSelectedImage(LPCSTR pStrImage) { m_box.selectedImage = pStrImage; }
void CListContainerHeaderItemUI::SetCheckBoxForeImage(LPCSTR pStrImage) { m_box.foreImage = pStrImage; }
int CListContainerHeaderItemUI::GetCheckBoxWidth() const { return m_box.width; }
void CListContainerHeaderItemUI::SetCheckBoxWidth(int cx) { m_box.SetWidth(cx); }
int CListContainerHeaderItemUI::GetCheckBoxHeight() const { return m_box.height; }
void CListContainerHeaderItemUI::SetCheckBoxHeight(int cy) { m_box.SetHeight(cy); }
void CListContainerHeaderItemUI::GetCheckBoxRect(RECT& rc) const { rc = m_box.BoxRect(m_rcItem); }

void CListContainerHeaderItemUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (m_parts.SetAttribute(this, pstrName, pstrValue) || m_box.SetAttribute(pstrName, pstrValue)) return;
    if (_stricmp(pstrName, "editable") == 0) SetColumeEditable(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "comboable") == 0) SetColumeComboable(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "checkable") == 0) SetColumeCheckable(KiteIsTrue(pstrValue));
    else CContainerUI::SetAttribute(pstrName, pstrValue);
}

SIZE CListContainerHeaderItemUI::EstimateSize(SIZE szAvailable)
{
    if (m_cxyFixed.cy == 0) {
        SIZE sz = {m_cxyFixed.cx, (m_pManager != NULL ? m_pManager->GetDefaultFontInfo()->tmMetrics.tmHeight : 0) + 14};
        return sz;
    }
    return CContainerUI::EstimateSize(szAvailable);
}

void CListContainerHeaderItemUI::DoEvent(TEventUI& event)
{
    if (!IsMouseEnabled() && IsMouseEvent(event.nType)) {
        if (m_pParent != NULL) m_pParent->DoEvent(event);
        else CContainerUI::DoEvent(event);
        return;
    }
    // The check box comes first and does not look at the enabled state.
    if (m_bCheckBoxable) {
        bool bToggled = false;
        if (m_box.DoEvent(event, m_box.BoxRect(m_rcItem), true, bToggled) || event.nType == EventMouseMove) Invalidate();
        if (bToggled && m_pParent != NULL && m_pManager != NULL) {
            IContainerUI* pHeader = static_cast<IContainerUI*>(m_pParent->GetInterface("IContainer"));
            const int index = pHeader != NULL ? pHeader->GetItemIndex(this) : -1;
            m_pManager->SendNotify(this, "listheaditemchecked", static_cast<WPARAM>(index), m_box.GetCheck() ? 1 : 0);
        }
    }
    if (event.nType == EventSetFocus || event.nType == EventKillFocus) Invalidate();
    int nNewWidth = 0;
    if (m_parts.DoEvent(this, event, "listheaderclick", nNewWidth)) {
        if (nNewWidth > 0) {
            // The skin's design width: the drag is in window pixels.
            m_cxyFixed.cx = ScaledBack(nNewWidth);
            if (m_pParent != NULL) m_pParent->NeedParentUpdate();
        }
        return;
    }
    CContainerUI::DoEvent(event);
}

void CListContainerHeaderItemUI::PaintStatusImage(HDC hDC)
{
    m_parts.PaintStatusImage(this, hDC);
    if (m_bCheckBoxable) m_box.Paint(this, hDC, m_box.BoxRect(m_rcItem), m_rcPaint);
}

void CListContainerHeaderItemUI::PaintText(HDC hDC)
{
    RECT rcText = m_rcItem;
    rcText.left += m_parts.textPadding.left;
    rcText.top += m_parts.textPadding.top;
    rcText.right -= m_parts.textPadding.right;
    rcText.bottom -= m_parts.textPadding.bottom;
    if (m_bCheckBoxable) rcText.left += m_box.width;
    m_parts.PaintText(this, hDC, rcText);
}

}  // namespace KiteLib
