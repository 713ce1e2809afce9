#include "label/roll_text.h"

#include <new>

#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

CRollTextUI::CRollTextUI() : m_nStep(5), m_nScrollPos(0), m_bUseRoll(FALSE), m_nRollDirection(ROLLTEXT_LEFT), m_nText_W_H(0)
{
}

CRollTextUI::~CRollTextUI()
{
    if (m_pManager != NULL) {
        m_pManager->KillTimer(this, ROLLTEXT_ROLL_END);
        m_pManager->KillTimer(this, ROLLTEXT_TIMERID);
    }
}

CControlUI* CRollTextUI::CreateControl() { return new (std::nothrow) CRollTextUI; }

LPCSTR CRollTextUI::GetClass() const { return "RollTextUI"; }

LPVOID CRollTextUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "RollText") == 0) return this;
    return CLabelUI::GetInterface(pstrName);
}

void CRollTextUI::BeginRoll(int nDirect, LONG lTimeSpan, LONG lMaxTimeLimited)
{
    m_nRollDirection = nDirect;
    if (m_bUseRoll) EndRoll();
    m_nText_W_H = 0;
    if (m_pManager == NULL) return;  // timers need the window
    m_pManager->KillTimer(this, ROLLTEXT_TIMERID);
    m_pManager->SetTimer(this, ROLLTEXT_TIMERID, lTimeSpan);
    m_pManager->KillTimer(this, ROLLTEXT_ROLL_END);
    m_pManager->SetTimer(this, ROLLTEXT_ROLL_END, lMaxTimeLimited * 1000);
    m_bUseRoll = TRUE;
}

void CRollTextUI::EndRoll()
{
    if (!m_bUseRoll) return;
    if (m_pManager != NULL) {
        m_pManager->KillTimer(this, ROLLTEXT_ROLL_END);
        m_pManager->KillTimer(this, ROLLTEXT_TIMERID);
    }
    m_bUseRoll = FALSE;
}

void CRollTextUI::SetPos(RECT rc)
{
    CControlUI::SetPos(rc, true);
    m_nText_W_H = 0;
}

void CRollTextUI::SetText(LPCSTR pstrText)
{
    CLabelUI::SetText(pstrText);
    m_nText_W_H = 0;
}

void CRollTextUI::DoEvent(TEventUI& event)
{
    if (event.nType == EventTimer && event.wParam == ROLLTEXT_ROLL_END) {
        if (m_pManager != NULL) {
            m_pManager->KillTimer(this, ROLLTEXT_ROLL_END);
            m_pManager->SendNotify(this, "textrollend");
        }
    } else if (event.nType == EventTimer && event.wParam == ROLLTEXT_TIMERID) {
        CControlUI::Invalidate();
        return;
    }
    CLabelUI::DoEvent(event);
}

// The text moves at every painting, not at every tick: the step timer only
// makes paintings happen at its interval. The first painting after a reset
// measures the text and draws nothing.
void CRollTextUI::PaintText(HDC hDC)
{
    if (m_pManager == NULL) return;
    TakeDefaultColours();
    const DWORD dwColour = IsEnabled() ? m_dwTextColor : m_dwDisabledTextColor;
    const CKiteString sText = GetText();
    if (sText.IsEmpty()) return;

    const bool bAcross = m_nRollDirection == ROLLTEXT_LEFT || m_nRollDirection == ROLLTEXT_RIGHT;
    RECT rcClient = m_rcItem;
    rcClient.left += m_rcTextPadding.left;
    rcClient.top += m_rcTextPadding.top;
    rcClient.right -= m_rcTextPadding.right;
    rcClient.bottom -= m_rcTextPadding.bottom;
    const int W = rcClient.right - rcClient.left;
    const int H = rcClient.bottom - rcClient.top;

    RECT rc = rcClient;
    UINT uStyle = DT_EDITCONTROL | DT_WORDBREAK;
    if (m_nText_W_H > 0) {
        switch (m_nRollDirection) {
        case ROLLTEXT_LEFT:
            rc.left = rcClient.left + W - m_nScrollPos;
            rc.right = rc.left + m_nText_W_H;
            break;
        case ROLLTEXT_RIGHT:
            rc.left = rcClient.left - W + m_nScrollPos;
            rc.right = rc.left + m_nText_W_H;
            break;
        case ROLLTEXT_UP:
            rc.top = rcClient.top + H - m_nScrollPos;
            rc.bottom = rc.top + m_nText_W_H;
            break;
        default:
            rc.top = rcClient.top - H + m_nScrollPos;
            rc.bottom = rc.top + m_nText_W_H;
            break;
        }
        m_nScrollPos += m_nStep;
        if (m_nScrollPos > (bAcross ? W : H) + m_nText_W_H) m_nScrollPos = 0;
    } else {
        uStyle |= DT_CALCRECT;
        if (bAcross) rc.right += 10000;
        else rc.bottom += 10000;
    }

    if (m_bShowHtml) {
        int nLinks = 0;
        CRenderEngine::DrawHtmlText(hDC, m_pManager, rc, sText, dwColour, NULL, NULL, nLinks,
                                    KITE_HTML_FONT_AND_STYLE(m_iFont, uStyle));
    } else {
        CRenderEngine::DrawText(hDC, m_pManager, rc, sText, dwColour, m_iFont, uStyle);
    }
    if (m_nText_W_H == 0) m_nText_W_H = bAcross ? rc.right - rc.left : rc.bottom - rc.top;
}

}  // namespace KiteLib
