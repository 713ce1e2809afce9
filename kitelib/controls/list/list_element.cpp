#include "list/list_element.h"

#include <string.h>

#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

// --- Row base ----------------------------------------------------------------

CListElementUI::CListElementUI() {}

LPCSTR CListElementUI::GetClass() const { return "ListElementUI"; }

LPVOID CListElementUI::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "ListItem") == 0) return static_cast<IListItemUI*>(this);
    if (_stricmp(pstrName, "ListElement") == 0) return static_cast<CListElementUI*>(this);
    return CControlUI::GetInterface(pstrName);
}

UINT CListElementUI::GetControlFlags() const { return 4; }

bool CListElementUI::Activate()
{
    if (!CControlUI::Activate()) return false;
    if (m_pManager != NULL) m_pManager->SendNotify(this, "itemactivate");
    return true;
}

void CListElementUI::SetVisible(bool bVisible)
{
    CControlUI::SetVisible(bVisible);
    m_row.AfterVisibilityChange(this);
}

void CListElementUI::SetEnabled(bool bEnable)
{
    CControlUI::SetEnabled(bEnable);
    if (!IsEnabled()) m_row.buttonState = 0;
}

int CListElementUI::GetIndex() const { return m_row.index; }
void CListElementUI::SetIndex(int iIndex) { m_row.index = iIndex; }
IListOwnerUI* CListElementUI::GetOwner() { return m_row.owner; }
void CListElementUI::SetOwner(CControlUI* pOwner) { m_row.SetOwner(pOwner); }
bool CListElementUI::IsSelected() const { return m_row.selected; }
bool CListElementUI::Select(bool bSelect) { return m_row.Select(this, bSelect); }
bool CListElementUI::SelectMulti(bool bSelect) { return m_row.SelectMulti(this, bSelect); }
bool CListElementUI::IsExpanded() const { return false; }
bool CListElementUI::Expand(bool) { return false; }
void CListElementUI::Invalidate() { InvalidateListRow(this); }
void CListElementUI::DrawItemBk(HDC hDC, const RECT&) { m_row.DrawItemBk(this, hDC, GetBkImage()); }

void CListElementUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "selected") == 0) Select(true);
    else CControlUI::SetAttribute(pstrName, pstrValue);
}

void CListElementUI::DoEvent(TEventUI& event)
{
    if (!(!IsMouseEnabled() && IsMouseEvent(event.nType))) {
        if (event.nType == EventDblClick) {
            if (IsEnabled()) {
                Activate();
                Invalidate();
            }
            return;
        }
        if (event.nType == EventKeyDown && event.chKey == VK_RETURN && IsEnabled()) {
            Activate();
            Invalidate();
            return;
        }
    }
    if (m_row.owner != NULL) m_row.owner->DoEvent(event);
    else CControlUI::DoEvent(event);
}

// --- Label row ----------------------------------------------------------------

CListLabelElementUI::CListLabelElementUI() {}

CControlUI* CListLabelElementUI::CreateControl() { return new CListLabelElementUI; }

LPCSTR CListLabelElementUI::GetClass() const { return "ListLabelElementUI"; }

LPVOID CListLabelElementUI::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "ListLabelElement") == 0) return static_cast<CListLabelElementUI*>(this);
    return CListElementUI::GetInterface(pstrName);
}

void CListLabelElementUI::DoEvent(TEventUI& event)
{
    if (!IsMouseEnabled() && IsMouseEvent(event.nType)) {
        if (m_row.owner != NULL) m_row.owner->DoEvent(event);
        else CListElementUI::DoEvent(event);
        return;
    }
    if (m_row.HandlePress(this, event)) return;
    if (event.nType == EventButtonUp) {
        if (IsEnabled() && m_pManager != NULL) m_pManager->SendNotify(this, "itemclick");
        return;
    }
    if (event.nType == EventMouseMove) return;
    if (m_row.HandleHot(this, event)) return;
    CListElementUI::DoEvent(event);
}

SIZE CListLabelElementUI::EstimateSize(SIZE)
{
    SIZE sz = {0, 0};
    if (m_row.owner == NULL) return sz;
    const TListInfoUI* pInfo = m_row.owner->GetListInfo();
    sz = m_cxyFixed;
    if (sz.cy == 0 && m_pManager != NULL)
        sz.cy = m_row.ItemFontHeight(this) + 8 + pInfo->textPadding.top + pInfo->textPadding.bottom;
    if (sz.cx == 0 && m_pManager != NULL) {
        RECT rcText = {0, 0, 9999, sz.cy};
        CKiteString sText = GetText();
        const UINT style = (pInfo->textStyle & ~(DT_CENTER | DT_RIGHT)) | DT_CALCRECT | DT_SINGLELINE;
        if (pInfo->showHtml) {
            int nLinks = 0;
            CRenderEngine::DrawHtmlText(m_pManager->GetPaintDC(), m_pManager, rcText, sText.GetData(), 0, NULL, NULL,
                                        nLinks, KITE_HTML_FONT_AND_STYLE(pInfo->font, style));
        } else {
            CRenderEngine::DrawText(m_pManager->GetPaintDC(), m_pManager, rcText, sText.GetData(), 0, pInfo->font, style);
        }
        sz.cx = rcText.right - rcText.left + pInfo->textPadding.left + pInfo->textPadding.right;
    }
    return sz;
}

void CListLabelElementUI::DoPaint(HDC hDC, const RECT& rcPaint)
{
    if (!::IntersectRect(&m_rcPaint, &rcPaint, &m_rcItem)) return;
    DrawItemBk(hDC, m_rcItem);
    DrawItemText(hDC, m_rcItem);
}

void CListLabelElementUI::DrawItemText(HDC hDC, const RECT& rcItem)
{
    CKiteString sText = GetText();
    if (sText.IsEmpty() || m_row.owner == NULL) return;
    const TListInfoUI* pInfo = m_row.owner->GetListInfo();
    RECT rcText = rcItem;
    rcText.left += pInfo->textPadding.left;
    rcText.right -= pInfo->textPadding.right;
    rcText.top += pInfo->textPadding.top;
    rcText.bottom -= pInfo->textPadding.bottom;
    const DWORD colour = m_row.TextColour(this);
    if (pInfo->showHtml) {
        int nLinks = 0;
        CRenderEngine::DrawHtmlText(hDC, m_pManager, rcText, sText.GetData(), colour, NULL, NULL, nLinks,
                                    KITE_HTML_FONT_AND_STYLE(pInfo->font, pInfo->textStyle));
    } else {
        CRenderEngine::DrawText(hDC, m_pManager, rcText, sText.GetData(), colour, pInfo->font, pInfo->textStyle);
    }
}

}  // namespace KiteLib
