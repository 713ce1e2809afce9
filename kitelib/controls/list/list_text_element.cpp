// The text row: one text per column of the list's header, drawn inside its
// column, with marked-up links that the row records, hit-tests and reports.
#include "list/list_element.h"

#include <string.h>

#include "paint_manager.h"
#include "render_engine.h"
#include "resource_manager.h"

namespace KiteLib {

CListTextElementUI::CListTextElementUI() : m_nLinks(0), m_nHoverLink(-1), m_pOwner(NULL)
{
    ::ZeroMemory(m_rcLinks, sizeof(m_rcLinks));
}

CListTextElementUI::~CListTextElementUI()
{
    for (int i = 0; i < m_aTexts.GetSize(); i++) delete static_cast<CKiteString*>(m_aTexts[i]);
    m_aTexts.Empty();
}

CControlUI* CListTextElementUI::CreateControl() { return new CListTextElementUI; }

LPCSTR CListTextElementUI::GetClass() const { return "ListTextElementUI"; }

LPVOID CListTextElementUI::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "ListTextElement") == 0) return static_cast<CListTextElementUI*>(this);
    return CListLabelElementUI::GetInterface(pstrName);
}

UINT CListTextElementUI::GetControlFlags() const
{
    return IsEnabled() && m_nLinks > 0 ? (ControlFlagSetCursor | 4) : 4;
}

void CListTextElementUI::SetOwner(CControlUI* pOwner)
{
    CListElementUI::SetOwner(pOwner);
    m_pOwner = pOwner != NULL ? static_cast<IListUI*>(pOwner->GetInterface("IList")) : NULL;
}

CKiteString CListTextElementUI::GetText(int iIndex) const
{
    CKiteString* pText = static_cast<CKiteString*>(m_aTexts.GetAt(iIndex));
    if (pText == NULL) return CKiteString();
    if (IsResourceText()) return CResourceManager::GetInstance()->GetText(pText->GetData());
    return *pText;
}

void CListTextElementUI::SetText(int iIndex, LPCSTR pstrText)
{
    if (m_pOwner == NULL) return;
    const TListInfoUI* pInfo = m_pOwner->GetListInfo();
    if (iIndex < 0 || iIndex >= pInfo->columnCount) return;
    while (m_aTexts.GetSize() < pInfo->columnCount) m_aTexts.Add(NULL);
    CKiteString* pText = static_cast<CKiteString*>(m_aTexts[iIndex]);
    if ((pText == NULL && pstrText == NULL) || (pText != NULL && pstrText != NULL && *pText == pstrText)) return;
    delete pText;
    m_aTexts.SetAt(iIndex, new CKiteString(pstrText != NULL ? pstrText : ""));
    Invalidate();
}

CKiteString* CListTextElementUI::GetLinkContent(int iIndex)
{
    if (iIndex < 0 || iIndex >= m_nLinks) return NULL;
    return &m_sLinks[iIndex];
}

int CListTextElementUI::LinkAt(POINT pt) const
{
    for (int i = 0; i < m_nLinks; i++)
        if (::PtInRect(&m_rcLinks[i], pt)) return i;
    return -1;
}

bool CListTextElementUI::DoLinkEvent(TEventUI& event)
{
    if (event.nType == EventSetCursor && LinkAt(event.ptCursor) >= 0) {
        ::SetCursor(::LoadCursor(NULL, IDC_HAND));
        return true;
    }
    if (event.nType == EventButtonUp && IsEnabled()) {
        int link = LinkAt(event.ptCursor);
        if (link >= 0) {
            if (m_pManager != NULL) m_pManager->SendNotify(this, "link", link, 0);
            return true;
        }
    }
    if (m_nLinks > 0 && event.nType == EventMouseMove) {
        int hover = LinkAt(event.ptCursor);
        if (hover != m_nHoverLink) {
            Invalidate();
            m_nHoverLink = hover;
        }
    }
    if (m_nLinks > 0 && event.nType == EventMouseLeave && m_nHoverLink != -1) {
        Invalidate();
        m_nHoverLink = -1;
    }
    return false;
}

void CListTextElementUI::DoEvent(TEventUI& event)
{
    if (!IsMouseEnabled() && IsMouseEvent(event.nType)) {
        if (m_pOwner != NULL) m_pOwner->DoEvent(event);
        else CListLabelElementUI::DoEvent(event);
        return;
    }
    if (DoLinkEvent(event)) return;
    CListLabelElementUI::DoEvent(event);
}

void CListTextElementUI::PrepareCell(HDC, int, RECT&) {}

SIZE CListTextElementUI::EstimateSize(SIZE)
{
    SIZE sz = m_cxyFixed;
    if (sz.cy == 0 && m_pManager != NULL && m_pOwner != NULL) {
        const TListInfoUI* pInfo = m_pOwner->GetListInfo();
        sz.cy = m_row.ItemFontHeight(this) + pInfo->textPadding.bottom + pInfo->textPadding.top + 8;
    }
    return sz;
}

void CListTextElementUI::DrawItemText(HDC hDC, const RECT&)
{
    if (m_pOwner == NULL) return;
    const TListInfoUI* pInfo = m_pOwner->GetListInfo();
    IListCallbackUI* pCallback = m_pOwner->GetTextCallback();
    const DWORD colour = m_row.TextColour(this);
    m_nLinks = 0;
    int nFree = kMaxLinks;
    for (int i = 0; i < pInfo->columnCount; i++) {
        RECT rcCell = {pInfo->columnRects[i].left + pInfo->textPadding.left, m_rcItem.top + pInfo->textPadding.top,
                       pInfo->columnRects[i].right - pInfo->textPadding.right,
                       m_rcItem.bottom - pInfo->textPadding.bottom};
        PrepareCell(hDC, i, rcCell);
        CKiteString sText;
        if (pCallback != NULL) {
            LPCSTR p = pCallback->GetItemText(this, m_row.index, i);
            sText = p != NULL ? p : "";
        } else {
            sText = GetText(i);
        }
        if (pInfo->showHtml) {
            int nCell = nFree;
            CRenderEngine::DrawHtmlText(hDC, m_pManager, rcCell, sText.GetData(), colour, &m_rcLinks[m_nLinks],
                                        &m_sLinks[m_nLinks], nCell, KITE_HTML_FONT_AND_STYLE(pInfo->font, pInfo->textStyle));
            if (nCell < 0) nCell = 0;
            if (nCell > nFree) nCell = nFree;
            m_nLinks += nCell;
            nFree = kMaxLinks - m_nLinks;
        } else {
            CRenderEngine::DrawText(hDC, m_pManager, rcCell, sText.GetData(), colour, pInfo->font, pInfo->textStyle);
        }
    }
    for (int i = m_nLinks; i < kMaxLinks; i++) {
        ::ZeroMemory(&m_rcLinks[i], sizeof(RECT));
        m_sLinks[i].Empty();
    }
}

}  // namespace KiteLib
