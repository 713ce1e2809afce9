#include "edit/ip_address_ex.h"

#include <stdlib.h>
#include <string.h>

#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

namespace {

const COLORREF kActiveBack = RGB(51, 153, 255);
const COLORREF kActiveText = RGB(255, 255, 255);

bool IsDigitKey(BYTE bKey) { return (bKey >= '0' && bKey <= '9') || (bKey >= VK_NUMPAD0 && bKey <= VK_NUMPAD9); }

}  // namespace

CIPAddressExUI::CIPAddressExUI()
    : m_nFirst(0), m_nSecond(0), m_nThird(0), m_nFourth(0), m_nActiveSection(0), m_chNum('0')
{
    m_strNum.Empty();
    CEditUI::SetReadOnly(true);
    UpdateText();
}

CControlUI* CIPAddressExUI::CreateControl() { return new CIPAddressExUI; }

LPCSTR CIPAddressExUI::GetClass() const { return "IPAddressExUI"; }

LPVOID CIPAddressExUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && strcmp(pstrName, "IPAddress") == 0) return this;
    return CEditUI::GetInterface(pstrName);
}

int CIPAddressExUI::GetActiveSection() const { return m_nActiveSection; }

int CIPAddressExUI::GetSection(int nSection) const { return const_cast<CIPAddressExUI*>(this)->Section(nSection); }

// Sections outside 1 to 4 read and write a scratch value.
int& CIPAddressExUI::Section(int nSection)
{
    static int s_nNone;
    switch (nSection) {
    case 1: return m_nFirst;
    case 2: return m_nSecond;
    case 3: return m_nThird;
    case 4: return m_nFourth;
    default: s_nNone = 0; return s_nNone;
    }
}

void CIPAddressExUI::UpdateText()
{
    CKiteString sText;
    sText.SmallFormat("%d.%d.%d.%d", m_nFirst, m_nSecond, m_nThird, m_nFourth);
    SetText(sText);
}

void CIPAddressExUI::IncreaseActive()
{
    if (m_nActiveSection >= 1 && m_nActiveSection <= 4 && Section(m_nActiveSection) < 255) Section(m_nActiveSection)++;
    UpdateText();
}

void CIPAddressExUI::DecreaseActive()
{
    if (m_nActiveSection >= 1 && m_nActiveSection <= 4 && Section(m_nActiveSection) > 0) Section(m_nActiveSection)--;
    UpdateText();
}

// The digits typed so far, as one number clamped to 0..255. Only their last
// nine digits can matter for the clamp, so no value can overflow.
void CIPAddressExUI::ApplyTypedNumber()
{
    long nValue = 0;
    const char* p = m_strNum;
    for (int i = 0; p[i] != '\0' && i < 259; i++) {
        if (p[i] < '0' || p[i] > '9') break;
        nValue = nValue * 10 + (p[i] - '0');
        if (nValue > 255) nValue = 256;
    }
    if (nValue > 255) nValue = 255;
    if (m_nActiveSection >= 1 && m_nActiveSection <= 4) Section(m_nActiveSection) = static_cast<int>(nValue);
    UpdateText();
}

void CIPAddressExUI::AppendDigit(BYTE bKey)
{
    if (bKey >= VK_NUMPAD0 && bKey <= VK_NUMPAD9) m_chNum = static_cast<char>('0' + (bKey - VK_NUMPAD0));
    else m_chNum = static_cast<char>(bKey);
    m_strNum += m_chNum;
    ApplyTypedNumber();
    if (m_strNum.GetLength() == 3 && m_nActiveSection < 4) {
        m_nActiveSection++;
        m_strNum.Empty();
    }
}

void CIPAddressExUI::MoveActive(int nTo)
{
    if (!m_strNum.IsEmpty()) {
        ApplyTypedNumber();
        m_strNum.Empty();
    }
    m_nActiveSection = nTo;
    Invalidate();
}

void CIPAddressExUI::DoEvent(TEventUI& event)
{
    switch (event.nType) {
    case EventKillFocus:
        if (IsEnabled()) {
            m_nActiveSection = 0;
            Invalidate();
        }
        break;
    case EventButtonDown:
    case EventDblClick:
    case EventRButtonDown: {
        if (!IsEnabled()) return;
        m_strNum.Empty();
        const RECT rc = GetPos();
        const int nQuarter = (rc.right - rc.left) / 4;
        const int nOffset = event.ptCursor.x - rc.left;
        if (nOffset <= nQuarter) m_nActiveSection = 1;
        else if (nOffset <= nQuarter * 2) m_nActiveSection = 2;
        else if (nOffset <= nQuarter * 3) m_nActiveSection = 3;
        else m_nActiveSection = 4;
        UpdateText();
        break;
    }
    case EventScrollWheel:
        if (!IsEnabled()) return;
        if (event.wParam == 0) IncreaseActive();
        else DecreaseActive();
        break;
    case EventKeyDown: {
        if (!IsEnabled()) return;
        const BYTE bKey = static_cast<BYTE>(event.chKey);
        if (bKey == VK_DELETE || bKey == VK_BACK) {
            Section(m_nActiveSection) = 0;
            m_strNum.Empty();
            UpdateText();
        }
        if (m_nActiveSection != 0 && IsDigitKey(bKey)) AppendDigit(bKey);
        if (bKey == VK_UP) IncreaseActive();
        else if (bKey == VK_DOWN) DecreaseActive();
        else if (bKey == VK_LEFT) {
            if (m_nActiveSection > 1) MoveActive(m_nActiveSection - 1);
        } else if (bKey == VK_RIGHT || bKey == VK_DECIMAL || bKey == VK_OEM_PERIOD) {
            if (m_nActiveSection < 4) MoveActive(m_nActiveSection + 1);
        }
        break;
    }
    default:
        break;
    }
    CLabelUI::DoEvent(event);
}

void CIPAddressExUI::PaintText(HDC hDC)
{
    TakeDefaultColours();
    if (GetText().IsEmpty()) return;
    RECT rc = TextRect();
    const DWORD dwColour = IsEnabled() ? m_dwTextColor : m_dwDisabledTextColor;
    const COLORREF crText = KiteArgbToColorRef(dwColour);
    HGDIOBJ hOldFont = ::SelectObject(hDC, m_pManager->GetFont(m_iFont));
    ::SetBkMode(hDC, TRANSPARENT);
    ::SetTextColor(hDC, crText);
    const UINT uStyle = m_uTextStyle | DT_SINGLELINE | DT_NOPREFIX;
    const int nQuarter = (rc.right - rc.left) / 4;
    for (int i = 1; i <= 3; i++) {
        RECT rcDot = rc;
        rcDot.left = rc.left + nQuarter * i;
        ::DrawTextA(hDC, ".", 1, &rcDot, uStyle);
    }
    if (m_nFirst == 0 && m_nSecond == 0 && m_nThird == 0 && m_nFourth == 0 && m_nActiveSection == 0) {
        ::SelectObject(hDC, hOldFont);
        return;
    }
    const int nHalf = nQuarter / 2;
    for (int i = 1; i <= 4; i++) {
        RECT rcNumber = rc;
        rcNumber.left = rc.left + (i - 1) * nQuarter + nHalf;
        char szNumber[16];
        wsprintfA(szNumber, "%d", Section(i));
        const bool bActive = i == m_nActiveSection && IsEnabled();
        if (bActive) {
            ::SetBkMode(hDC, OPAQUE);
            ::SetBkColor(hDC, kActiveBack);
            ::SetTextColor(hDC, kActiveText);
        }
        ::DrawTextA(hDC, szNumber, -1, &rcNumber, uStyle);
        if (bActive) {
            ::SetBkMode(hDC, TRANSPARENT);
            ::SetTextColor(hDC, crText);
        }
    }
    ::SelectObject(hDC, hOldFont);
}

}  // namespace KiteLib
