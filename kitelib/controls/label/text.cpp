#include "text.h"

#include <new>

#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

CTextUI::CTextUI() : m_nLinks(0), m_nHoverLink(-1)
{
    m_uTextStyle = DT_WORDBREAK;
    m_rcTextPadding.left = 2;
    m_rcTextPadding.right = 2;
    for (int i = 0; i < MAX_LINK; i++) ::SetRectEmpty(&m_rcLinks[i]);
}

CTextUI::~CTextUI() {}

CControlUI* CTextUI::CreateControl() { return new (std::nothrow) CTextUI; }

LPCSTR CTextUI::GetClass() const { return "TextUI"; }

LPVOID CTextUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "Text") == 0) return this;
    return CLabelUI::GetInterface(pstrName);
}

UINT CTextUI::GetControlFlags() const { return IsEnabled() && m_nLinks > 0 ? ControlFlagSetCursor : 0; }

CKiteString* CTextUI::GetLinkContent(int iIndex)
{
    if (iIndex < 0 || iIndex >= m_nLinks) return NULL;
    return &m_sLinks[iIndex];
}

int CTextUI::LinkAt(const POINT& pt) const
{
    for (int i = 0; i < m_nLinks && i < MAX_LINK; i++) {
        if (::PtInRect(&m_rcLinks[i], pt)) return i;
    }
    return -1;
}

void CTextUI::DoEvent(TEventUI& event)
{
    if (!IsMouseEnabled() && event.nType > EventMouseBegin && event.nType < EventMouseEnd) {
        if (m_pParent != NULL) m_pParent->DoEvent(event);
        else CLabelUI::DoEvent(event);
        return;
    }
    const int link = LinkAt(event.ptCursor);
    switch (event.nType) {
    case EventSetCursor:
        if (link >= 0) {
            ::SetCursor(::LoadCursor(NULL, IDC_HAND));
            return;
        }
        break;
    case EventButtonDown:
    case EventDblClick:
        if (event.nType == EventDblClick && !IsEnabled()) break;
        if (link >= 0) {
            Invalidate();
            return;
        }
        break;
    case EventButtonUp:
        if (IsEnabled() && link >= 0) {
            if (m_pManager != NULL) m_pManager->SendNotify(this, "link", static_cast<WPARAM>(link));
            return;
        }
        break;
    case EventContextMenu:
        return;
    case EventMouseMove:
        if (m_nLinks > 0 && IsEnabled() && link != m_nHoverLink) {
            m_nHoverLink = link;
            Invalidate();
            return;
        }
        break;
    case EventMouseLeave:
        if (m_nLinks > 0 && IsEnabled() && m_nHoverLink != -1) {
            m_nHoverLink = -1;
            Invalidate();
            return;
        }
        break;
    default:
        break;
    }
    CLabelUI::DoEvent(event);
}

SIZE CTextUI::EstimateSize(SIZE szAvailable)
{
    if (m_pManager == NULL) return CControlUI::EstimateSize(szAvailable);
    const CKiteString sText = GetText();
    const int limit = GetAutoCalcWidth() ? 9999 : Scaled(static_cast<int>(m_cxyFixed.cx));
    RECT rcText = {m_rcTextPadding.left, 0, limit - m_rcTextPadding.right, 9999};
    DrawLabelText(m_pManager->GetPaintDC(), rcText, sText, m_dwTextColor, DT_CALCRECT);
    if (GetAutoCalcWidth()) {
        m_cxyFixed.cx = ScaledBack(rcText.right - rcText.left + m_rcTextPadding.left + m_rcTextPadding.right);
    }
    return CControlUI::EstimateSize(szAvailable);
}

void CTextUI::PaintText(HDC hDC)
{
    const CKiteString sText = GetText();
    if (sText.IsEmpty()) {
        m_nLinks = 0;
        return;
    }
    TakeDefaultColours();
    RECT rc = m_rcItem;
    rc.left += m_rcTextPadding.left;
    rc.right -= m_rcTextPadding.right;
    rc.top += m_rcTextPadding.top;
    rc.bottom -= m_rcTextPadding.bottom;
    m_nLinks = MAX_LINK;
    const DWORD dwColour = IsEnabled() ? m_dwTextColor : m_dwDisabledTextColor;
    if (m_bShowHtml) {
        CRenderEngine::DrawHtmlText(hDC, m_pManager, rc, sText, dwColour, m_rcLinks, m_sLinks, m_nLinks,
                                    KITE_HTML_FONT_AND_STYLE(m_iFont, m_uTextStyle));
    } else {
        CRenderEngine::DrawText(hDC, m_pManager, rc, sText, dwColour, m_iFont, m_uTextStyle);
    }
}

}  // namespace KiteLib
