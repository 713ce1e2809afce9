// The extended list's text row: the list's text row with a check box in the
// checkable columns (one box at the row's left edge, however many columns are
// checkable), a background colour per cell, and a press on a cell handed to
// the list, which opens its editor or drop-down there.
#include "list/list_ex.h"

#include <string.h>

#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

CListTextExtElementUI::CListTextExtElementUI() : m_pListEx(NULL)
{
    ::ZeroMemory(m_aColumnColours, sizeof(m_aColumnColours));
}

CControlUI* CListTextExtElementUI::CreateControl() { return new CListTextExtElementUI; }

LPCSTR CListTextExtElementUI::GetClass() const { return "ListTextExElementUI"; }

LPVOID CListTextExtElementUI::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "ListTextExElement") == 0) return static_cast<CListTextExtElementUI*>(this);
    return CListTextElementUI::GetInterface(pstrName);
}

void CListTextExtElementUI::SetOwner(CControlUI* pOwner)
{
    CListTextElementUI::SetOwner(pOwner);
    m_pListEx = NULL;
    if (pOwner != NULL && pOwner->GetInterface("ListEx") != NULL)
        m_pListEx = static_cast<CListExUI*>(static_cast<CListUI*>(pOwner->GetInterface("List")));
}

int CListTextExtElementUI::ColumnCount() const { return m_pOwner != NULL ? m_pOwner->GetListInfo()->columnCount : 0; }

bool CListTextExtElementUI::IsCheckable(int iColumn) const
{
    return m_pListEx != NULL && m_pListEx->CheckColumCheckBoxable(iColumn);
}

bool CListTextExtElementUI::GetCheck() const { return m_box.GetCheck(); }

void CListTextExtElementUI::SetCheck(bool bCheck)
{
    if (m_box.SetCheck(bCheck)) Invalidate();
}

int CListTextExtElementUI::GetCheckBoxWidth() const { return m_box.width; }
void CListTextExtElementUI::SetCheckBoxWidth(int cx) { m_box.SetWidth(cx); }
int CListTextExtElementUI::GetCheckBoxHeight() const { return m_box.height; }
void CListTextExtElementUI::SetCheckBoxHeight(int cy) { m_box.SetHeight(cy); }
void CListTextExtElementUI::SetCheckBoxNormalImage(LPCSTR pStrImage) { m_box.normalImage = pStrImage; }
void CListTextExtElementUI::SetCheckBoxHotImage(LPCSTR pStrImage) { m_box.hotImage = pStrImage; }
void CListTextExtElementUI::SetCheckBoxPushedImage(LPCSTR pStrImage) { m_box.pushedImage = pStrImage; }
void CListTextExtElementUI::SetCheckBoxFocusedImage(LPCSTR pStrImage) { m_box.focusedImage = pStrImage; }
void CListTextExtElementUI::SetCheckBoxDisabledImage(LPCSTR pStrImage) { m_box.disabledImage = pStrImage; }
void CListTextExtElementUI::SetCheckBoxSelectedImage(LPCSTR pStrImage) { m_box.selectedImage = pStrImage; }
void CListTextExtElementUI::SetCheckBoxForeImage(LPCSTR pStrImage) { m_box.foreImage = pStrImage; }
void CListTextExtElementUI::GetCheckBoxRect(int, RECT& rc) const { rc = m_box.BoxRect(m_rcItem); }

bool CListTextExtElementUI::GetColumRect(int nColum, RECT& rc) const
{
    if (m_pOwner == NULL || nColum < 0 || nColum >= ColumnCount()) return false;
    const TListInfoUI* pInfo = m_pOwner->GetListInfo();
    ::SetRect(&rc, pInfo->columnRects[nColum].left, m_rcItem.top, pInfo->columnRects[nColum].right, m_rcItem.bottom);
    return true;
}

int CListTextExtElementUI::HitTestColum(POINT ptMouse) const
{
    if (m_pOwner == NULL) return -1;
    const TListInfoUI* pInfo = m_pOwner->GetListInfo();
    for (int i = 0; i < pInfo->columnCount; i++) {
        RECT rc;
        GetColumRect(i, rc);
        rc.left += pInfo->textPadding.left;
        rc.top += pInfo->textPadding.top;
        rc.right -= pInfo->textPadding.right;
        rc.bottom -= pInfo->textPadding.bottom;
        if (::PtInRect(&rc, ptMouse)) return i;
    }
    return -1;
}

bool CListTextExtElementUI::GetColumItemColor(int nColum, DWORD& iBkColor) const
{
    if (nColum < 0 || nColum >= kMaxListColumns || !m_aColumnColours[nColum].set) return false;
    iBkColor = m_aColumnColours[nColum].colour;
    return true;
}

void CListTextExtElementUI::SetColumItemColor(int nColum, DWORD iBkColor)
{
    if (nColum < 0 || nColum >= kMaxListColumns) return;
    m_aColumnColours[nColum].set = true;
    m_aColumnColours[nColum].colour = iBkColor;
    Invalidate();
}

void CListTextExtElementUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (!m_box.SetAttribute(pstrName, pstrValue)) CListTextElementUI::SetAttribute(pstrName, pstrValue);
}

void CListTextExtElementUI::DoEvent(TEventUI& event)
{
    if (!IsMouseEnabled() && IsMouseEvent(event.nType)) {
        if (m_pOwner != NULL) m_pOwner->DoEvent(event);
        else CListLabelElementUI::DoEvent(event);
        return;
    }
    if (DoLinkEvent(event)) return;
    const int nColum = HitTestColum(event.ptCursor);
    if (event.nType == EventButtonDown && m_pListEx != NULL && m_pListEx->IsFocused()) {
        RECT rcCell = {0, 0, 0, 0};
        if (nColum >= 0) {
            GetColumRect(nColum, rcCell);
            ::InflateRect(&rcCell, -2, -2);
        }
        m_pListEx->OnListItemClicked(GetIndex(), nColum, &rcCell, GetText(nColum).GetData());
    }
    for (int i = 0; i < ColumnCount(); i++) {
        if (!IsCheckable(i)) continue;
        bool bToggled = false;
        if (m_box.DoEvent(event, m_box.BoxRect(m_rcItem), false, bToggled)) Invalidate();
        if (bToggled && m_pManager != NULL)
            m_pManager->SendNotify(this, "listitemchecked", MAKEWPARAM(GetIndex(), 0), m_box.GetCheck() ? 1 : 0);
    }
    CListLabelElementUI::DoEvent(event);
}

void CListTextExtElementUI::DoPaint(HDC hDC, const RECT& rcPaint)
{
    if (!::IntersectRect(&m_rcPaint, &rcPaint, &m_rcItem)) return;
    DrawItemBk(hDC, m_rcItem);
    PaintStatusImage(hDC);
    DrawItemText(hDC, m_rcItem);
}

void CListTextExtElementUI::PaintStatusImage(HDC hDC)
{
    for (int i = 0; i < ColumnCount(); i++) {
        if (IsCheckable(i) && m_box.Paint(this, hDC, m_box.BoxRect(m_rcItem), m_rcPaint)) return;
    }
}

void CListTextExtElementUI::PrepareCell(HDC hDC, int iColumn, RECT& rcText)
{
    DWORD colour = 0;
    RECT rcCell;
    if (GetColumItemColor(iColumn, colour) && GetColumRect(iColumn, rcCell)) CRenderEngine::DrawColor(hDC, rcCell, colour);
    if (IsCheckable(iColumn)) rcText.left += m_box.width;
}

}  // namespace KiteLib
