#include "edit/edit.h"

#include <stdlib.h>
#include <string.h>

#include "attribute_values.h"
#include "paint_manager.h"
#include "resource_manager.h"

namespace KiteLib {

CEditUI::CEditUI()
    : m_uMaxChar(255),
      m_bReadOnly(false),
      m_bPasswordMode(false),
      m_cPasswordChar('*'),
      m_dwTipValueColor(0xFFBAC0C5),
      m_dwEditbkColor(0xFFFFFFFF),
      m_dwEditTextColor(0),
      m_iWindowStyls(0)
{
    RECT rcPadding = {4, 3, 4, 3};
    SetTextPadding(rcPadding);
    SetBkColor(0xFFFFFFFF);
}

CEditUI::~CEditUI() {}

CControlUI* CEditUI::CreateControl() { return new CEditUI; }

LPCSTR CEditUI::GetClass() const { return "EditUI"; }

LPVOID CEditUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "Edit") == 0) return this;
    return CLabelUI::GetInterface(pstrName);
}

UINT CEditUI::GetControlFlags() const { return IsEnabled() ? (ControlFlagTabStop | ControlFlagSetCursor) : 0; }

CNativeEditorWnd* CEditUI::NewNativeWindow() { return new CEditWnd(this); }

HWND CEditUI::OpenEdit() const { return m_pNativeWnd != NULL ? m_pNativeWnd->GetHWND() : NULL; }

void CEditUI::SelectAllInWindow()
{
    HWND hWnd = OpenEdit();
    if (hWnd == NULL) return;
    const int nLength = ::GetWindowTextLength(hWnd);
    ::SendMessage(hWnd, EM_SETSEL, 0, nLength == 0 ? 1 : nLength);
}

void CEditUI::OnPress(TEventUI& event)
{
    if (IsFocused() && m_pNativeWnd == NULL) {
        if (!OpenNativeWindow()) return;
        if (::PtInRect(&m_rcItem, event.ptCursor)) SelectAllInWindow();
    } else if (m_pNativeWnd != NULL) {
        SelectAllInWindow();
    }
}

void CEditUI::SetText(LPCSTR pstrText)
{
    m_sText = pstrText;
    // The open window's EN_CHANGE copies the text back and says "textchanged".
    if (OpenEdit() != NULL) ::SetWindowText(OpenEdit(), m_sText);
    Invalidate();
}

void CEditUI::SetMaxChar(UINT uMax)
{
    m_uMaxChar = uMax;
    if (OpenEdit() != NULL) ::SendMessage(OpenEdit(), EM_LIMITTEXT, m_uMaxChar, 0);
}

UINT CEditUI::GetMaxChar() const { return m_uMaxChar; }

void CEditUI::SetReadOnly(bool bReadOnly)
{
    if (m_bReadOnly == bReadOnly) return;
    m_bReadOnly = bReadOnly;
    if (OpenEdit() != NULL) ::SendMessage(OpenEdit(), EM_SETREADONLY, m_bReadOnly, 0);
    Invalidate();
}

bool CEditUI::IsReadOnly() const { return m_bReadOnly; }

void CEditUI::SetNumberOnly(bool bNumberOnly)
{
    if (bNumberOnly) m_iWindowStyls |= ES_NUMBER;
    else m_iWindowStyls &= ~ES_NUMBER;
}

bool CEditUI::IsNumberOnly() const { return (m_iWindowStyls & ES_NUMBER) != 0; }

int CEditUI::GetWindowStyls() const { return m_iWindowStyls; }

void CEditUI::SetPasswordMode(bool bPasswordMode)
{
    if (m_bPasswordMode == bPasswordMode) return;
    m_bPasswordMode = bPasswordMode;
    Invalidate();
    HWND hWnd = OpenEdit();
    if (hWnd == NULL) return;
    LONG styleValue = ::GetWindowLong(hWnd, GWL_STYLE);
    if (bPasswordMode) styleValue |= ES_PASSWORD;
    else styleValue &= ~ES_PASSWORD;
    ::SetWindowLong(hWnd, GWL_STYLE, styleValue);
}

bool CEditUI::IsPasswordMode() const { return m_bPasswordMode; }

void CEditUI::SetPasswordChar(char cPasswordChar)
{
    if (m_cPasswordChar == cPasswordChar) return;
    m_cPasswordChar = cPasswordChar;
    if (OpenEdit() != NULL) ::SendMessage(OpenEdit(), EM_SETPASSWORDCHAR, static_cast<BYTE>(m_cPasswordChar), 0);
    Invalidate();
}

char CEditUI::GetPasswordChar() const { return m_cPasswordChar; }

void CEditUI::SetTipValue(LPCSTR pStrTipValue) { m_sTipValue = pStrTipValue; }

CKiteString CEditUI::GetTipValue()
{
    if (!IsResourceText()) return m_sTipValue;
    return CResourceManager::GetInstance()->GetText(m_sTipValue);
}

void CEditUI::SetTipValueColor(LPCSTR pStrColor) { m_dwTipValueColor = KiteReadColour(pStrColor); }

DWORD CEditUI::GetTipValueColor() const { return m_dwTipValueColor; }

void CEditUI::SetNativeEditTextColor(LPCSTR pStrColor) { m_dwEditTextColor = KiteReadColour(pStrColor); }

DWORD CEditUI::GetNativeEditTextColor() const { return m_dwEditTextColor; }

void CEditUI::SetNativeEditBkColor(DWORD dwBkColor) { m_dwEditbkColor = dwBkColor; }

DWORD CEditUI::GetNativeEditBkColor() const { return m_dwEditbkColor; }

void CEditUI::SetEnabled(bool bEnable)
{
    CControlUI::SetEnabled(bEnable);
    if (!IsEnabled()) m_uButtonState = 0;
}

void CEditUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    CControlUI::SetPos(rc, bNeedInvalidate);
    if (m_pNativeWnd == NULL) return;
    const RECT rcPos = static_cast<CEditWnd*>(m_pNativeWnd)->CalPos();
    ::SetWindowPos(m_pNativeWnd->GetHWND(), NULL, rcPos.left, rcPos.top, rcPos.right - rcPos.left,
                   rcPos.bottom - rcPos.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CEditUI::Move(SIZE szOffset, bool bNeedInvalidate)
{
    CControlUI::Move(szOffset, bNeedInvalidate);
    if (m_pNativeWnd == NULL) return;
    const RECT rcPos = static_cast<CEditWnd*>(m_pNativeWnd)->CalPos();
    ::SetWindowPos(m_pNativeWnd->GetHWND(), NULL, rcPos.left, rcPos.top, 0, 0,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
}

void CEditUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "readonly") == 0) SetReadOnly(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "numberonly") == 0) SetNumberOnly(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "password") == 0) SetPasswordMode(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "passwordchar") == 0) SetPasswordChar(*pstrValue);
    else if (_stricmp(pstrName, "maxchar") == 0) SetMaxChar(static_cast<UINT>(atoi(pstrValue)));
    else if (SetStateImageAttribute(pstrName, pstrValue, false)) {
    } else if (_stricmp(pstrName, "tipvalue") == 0) SetTipValue(pstrValue);
    else if (_stricmp(pstrName, "tipvaluecolor") == 0) SetTipValueColor(pstrValue);
    else if (_stricmp(pstrName, "nativetextcolor") == 0) SetNativeEditTextColor(pstrValue);
    else if (_stricmp(pstrName, "nativebkcolor") == 0) SetNativeEditBkColor(KiteReadColour(pstrValue));
    else CLabelUI::SetAttribute(pstrName, pstrValue);
}

SIZE CEditUI::EstimateSize(SIZE szAvailable) { return EstimateOneLine(szAvailable); }

void CEditUI::PaintStatusImage(HDC hDC) { PaintStateImages(hDC); }

// Password mode masks every text that is not empty, also one that equals the
// tip text: drawing such a text as the tip would show the password in the
// clear. Without password mode, a text equal to the tip is drawn as the tip.
void CEditUI::PaintText(HDC hDC)
{
    TakeDefaultColours();
    const CKiteString sText = GetText();
    const CKiteString sTip = GetTipValue();
    const bool bShowTip = sText.IsEmpty() || (!m_bPasswordMode && sText == sTip);
    CKiteString sShown;
    DWORD dwColour = m_dwTextColor;
    if (bShowTip) {
        sShown = sTip;
        dwColour = m_dwTipValueColor;
    } else if (m_bPasswordMode) {
        for (LPCSTR p = sText; *p != '\0'; p = ::CharNextA(p)) sShown += m_cPasswordChar;
    } else {
        sShown = sText;
    }
    if (sShown.IsEmpty()) return;
    PaintSingleLine(hDC, sShown, dwColour, TextRect());
}

}  // namespace KiteLib
