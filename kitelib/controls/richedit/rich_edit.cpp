#include "rich_edit.h"

#include <new>
#include <stdlib.h>
#include <string.h>

#include "attribute_values.h"
#include "paint_manager.h"
#include "text_host.h"

namespace KiteLib {

namespace {

const int kDefaultLimit = 32767;
const DWORD kEventMask = ENM_LINK | ENM_DROPFILES | ENM_CHANGE;

bool ValueIsFalse(LPCSTR pstrValue) { return pstrValue != NULL && _stricmp(pstrValue, "false") == 0; }

// ANSI text as a zeroed UTF-16 buffer of one more character than it has
// bytes; the caller deletes it. NULL when memory runs out.
WCHAR* WideCopy(LPCSTR pstrText)
{
    const int n = pstrText != NULL ? ::lstrlenA(pstrText) : 0;
    WCHAR* pw = new (std::nothrow) WCHAR[n + 1];
    if (pw == NULL) return NULL;
    ZeroMemory(pw, (n + 1) * sizeof(WCHAR));
    if (n > 0) ::MultiByteToWideChar(CP_ACP, 0, pstrText, n, pw, n);
    return pw;
}

}  // namespace

CRichEditUI::CRichEditUI()
    : m_pTwh(NULL), m_bVScrollBarFixing(false), m_bWantTab(true), m_bWantReturn(true), m_bWantCtrlReturn(true),
      m_bRich(true), m_bReadOnly(false), m_dwTextColor(0), m_iFont(-1), m_iLimitText(kDefaultLimit),
      m_lTwhStyle(ES_MULTILINE), m_bInited(false), m_fAccumulateDBC(true), m_chLeadByte(0), m_uButtonState(0),
      m_dwTipValueColor(0xFFBAC0C5), m_uTipValueAlign(DT_SINGLELINE)
{
    ::SetRectEmpty(&m_rcTextPadding);
}

CRichEditUI::~CRichEditUI()
{
    if (m_pTwh != NULL) {
        m_pTwh->Release();
        m_pTwh = NULL;
        if (m_pManager != NULL) m_pManager->RemoveMessageFilter(this);
    }
}

CControlUI* CRichEditUI::CreateControl() { return new (std::nothrow) CRichEditUI; }

LPCSTR CRichEditUI::GetClass() const { return "RichEditUI"; }

LPVOID CRichEditUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "RichEdit") == 0) return static_cast<CRichEditUI*>(this);
    return CContainerUI::GetInterface(pstrName);
}

UINT CRichEditUI::GetControlFlags() const
{
    return IsEnabled() ? (ControlFlagTabStop | ControlFlagSetCursor) : 0;
}

SIZE CRichEditUI::EstimateSize(SIZE szAvailable) { return CControlUI::EstimateSize(szAvailable); }

// --- State -----------------------------------------------------------------------------

bool CRichEditUI::IsMultiLine() const { return (m_lTwhStyle & ES_MULTILINE) == ES_MULTILINE; }
bool CRichEditUI::IsWantTab() const { return m_bWantTab; }
void CRichEditUI::SetWantTab(bool bWantTab) { m_bWantTab = bWantTab; }
bool CRichEditUI::IsWantReturn() const { return m_bWantReturn; }
void CRichEditUI::SetWantReturn(bool bWantReturn) { m_bWantReturn = bWantReturn; }
bool CRichEditUI::IsWantCtrlReturn() const { return m_bWantCtrlReturn; }
void CRichEditUI::SetWantCtrlReturn(bool bWantCtrlReturn) { m_bWantCtrlReturn = bWantCtrlReturn; }
bool CRichEditUI::IsRich() const { return m_bRich; }

void CRichEditUI::SetRich(bool bRich)
{
    m_bRich = bRich;
    if (m_pTwh != NULL) m_pTwh->SetRichFlag(bRich);
}

bool CRichEditUI::IsReadOnly() const { return m_bReadOnly; }
int CRichEditUI::GetFont() const { return m_iFont; }

void CRichEditUI::SetFont(int index)
{
    m_iFont = index;
    if (m_pTwh != NULL && m_pManager != NULL) m_pTwh->SetFontFormat(m_pManager->GetFont(m_iFont));
}

DWORD CRichEditUI::GetTextColor() const { return m_dwTextColor; }

void CRichEditUI::SetTextColor(DWORD dwTextColor)
{
    m_dwTextColor = dwTextColor;
    if (m_pTwh != NULL) m_pTwh->SetCharColor(dwTextColor);
}

int CRichEditUI::GetLimitText() const { return m_iLimitText; }

void CRichEditUI::SetLimitText(int iChars)
{
    m_iLimitText = iChars;
    if (m_pTwh != NULL) m_pTwh->SetMaxLength(m_iLimitText);
}

void CRichEditUI::SetEnabled(bool bEnabled)
{
    if (IsEnabled() == bEnabled) return;
    if (m_pTwh != NULL && m_pManager != NULL)
        m_pTwh->SetCharColor(bEnabled ? m_dwTextColor : m_pManager->GetDefaultDisabledColor());
    CContainerUI::SetEnabled(bEnabled);
}

void CRichEditUI::SetNormalImage(LPCSTR pStrImage)
{
    m_sNormalImage = pStrImage;
    Invalidate();
}

void CRichEditUI::SetHotImage(LPCSTR pStrImage)
{
    m_sHotImage = pStrImage;
    Invalidate();
}

void CRichEditUI::SetFocusedImage(LPCSTR pStrImage)
{
    m_sFocusedImage = pStrImage;
    Invalidate();
}

void CRichEditUI::SetDisabledImage(LPCSTR pStrImage)
{
    m_sDisabledImage = pStrImage;
    Invalidate();
}

RECT CRichEditUI::GetTextPadding() const { return m_rcTextPadding; }

void CRichEditUI::SetTextPadding(RECT rc)
{
    m_rcTextPadding = rc;
    Invalidate();
}

void CRichEditUI::SetTipValue(LPCSTR pStrTipValue) { m_sTipValue = pStrTipValue; }
CKiteString CRichEditUI::GetTipValue() const { return m_sTipValue; }
void CRichEditUI::SetTipValueColor(LPCSTR pStrColor) { m_dwTipValueColor = KiteReadColour(pStrColor); }
DWORD CRichEditUI::GetTipValueColor() const { return m_dwTipValueColor; }
UINT CRichEditUI::GetTipValueAlign() const { return m_uTipValueAlign; }
void CRichEditUI::SetAccumulateDBCMode(bool bDBCMode) { m_fAccumulateDBC = bDBCMode; }
bool CRichEditUI::IsAccumulateDBCMode() const { return m_fAccumulateDBC; }

// --- Attributes ------------------------------------------------------------------------------

void CRichEditUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "vscrollbar") == 0) {
        if (KiteIsTrue(pstrValue)) m_lTwhStyle |= ES_DISABLENOSCROLL | WS_VSCROLL;
    } else if (_stricmp(pstrName, "autovscroll") == 0) {
        if (KiteIsTrue(pstrValue)) m_lTwhStyle |= ES_AUTOVSCROLL;
    } else if (_stricmp(pstrName, "hscrollbar") == 0) {
        if (KiteIsTrue(pstrValue)) m_lTwhStyle |= ES_DISABLENOSCROLL | WS_HSCROLL;
    } else if (_stricmp(pstrName, "autohscroll") == 0) {
        if (KiteIsTrue(pstrValue)) m_lTwhStyle |= ES_AUTOHSCROLL;
    } else if (_stricmp(pstrName, "wanttab") == 0) {
        SetWantTab(KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "wantreturn") == 0) {
        SetWantReturn(KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "wantctrlreturn") == 0) {
        SetWantCtrlReturn(KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "rich") == 0) {
        SetRich(KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "multiline") == 0) {
        if (ValueIsFalse(pstrValue)) m_lTwhStyle &= ~ES_MULTILINE;
    } else if (_stricmp(pstrName, "readonly") == 0) {
        if (KiteIsTrue(pstrValue)) {
            m_lTwhStyle |= ES_READONLY;
            m_bReadOnly = true;
        }
    } else if (_stricmp(pstrName, "password") == 0) {
        if (KiteIsTrue(pstrValue)) m_lTwhStyle |= ES_PASSWORD;
    } else if (_stricmp(pstrName, "align") == 0) {
        if (strstr(pstrValue, "left") != NULL) m_lTwhStyle &= ~(ES_CENTER | ES_RIGHT);
        if (strstr(pstrValue, "center") != NULL) {
            m_lTwhStyle &= ~ES_RIGHT;
            m_lTwhStyle |= ES_CENTER;
        }
        if (strstr(pstrValue, "right") != NULL) {
            m_lTwhStyle &= ~ES_CENTER;
            m_lTwhStyle |= ES_RIGHT;
        }
    } else if (_stricmp(pstrName, "font") == 0) {
        SetFont(atoi(pstrValue));
    } else if (_stricmp(pstrName, "textcolor") == 0) {
        SetTextColor(KiteReadColour(pstrValue, true));
    } else if (_stricmp(pstrName, "maxchar") == 0) {
        SetLimitText(atoi(pstrValue));
    } else if (_stricmp(pstrName, "normalimage") == 0) {
        SetNormalImage(pstrValue);
    } else if (_stricmp(pstrName, "hotimage") == 0) {
        SetHotImage(pstrValue);
    } else if (_stricmp(pstrName, "focusedimage") == 0) {
        SetFocusedImage(pstrValue);
    } else if (_stricmp(pstrName, "disabledimage") == 0) {
        SetDisabledImage(pstrValue);
    } else if (_stricmp(pstrName, "textpadding") == 0) {
        SetTextPadding(KiteReadRect(pstrValue));
    } else if (_stricmp(pstrName, "tipvalue") == 0) {
        SetTipValue(pstrValue);
    } else if (_stricmp(pstrName, "tipvaluecolor") == 0) {
        SetTipValueColor(pstrValue);
    } else if (_stricmp(pstrName, "tipvaluealign") == 0) {
        if (strstr(pstrValue, "left") != NULL) m_uTipValueAlign = DT_SINGLELINE | DT_LEFT;
        if (strstr(pstrValue, "center") != NULL) m_uTipValueAlign = DT_SINGLELINE | DT_CENTER;
        if (strstr(pstrValue, "right") != NULL) m_uTipValueAlign = DT_SINGLELINE | DT_RIGHT;
    } else {
        CContainerUI::SetAttribute(pstrName, pstrValue);
    }
}

// --- Initialisation ----------------------------------------------------------------------

void CRichEditUI::DoInit()
{
    if (m_bInited) return;
    CREATESTRUCTA cs;
    ZeroMemory(&cs, sizeof(cs));
    cs.style = m_lTwhStyle;
    cs.lpszName = m_sText.GetData();
    NewTextHost(this, &cs, &m_pTwh);
    if (m_pTwh != NULL) {
        m_pTwh->SetTransparentBack(true);
        LRESULT lResult = 0;
        m_pTwh->GetTextServices()->TxSendMessage(EM_SETLANGOPTIONS, 0, 0, &lResult);
        m_pTwh->GetTextServices()->TxSendMessage(EM_SETEVENTMASK, 0, kEventMask, &lResult);
        m_pTwh->ActivateInPlace(NULL);
        if (m_pManager != NULL) {
            m_pManager->AddMessageFilter(this);
            if (!m_bEnabled) m_pTwh->SetCharColor(m_pManager->GetDefaultDisabledColor());
        }
    }
    m_bInited = true;
}

// --- Text ----------------------------------------------------------------------------------

long CRichEditUI::GetTextLength(DWORD dwFlags) const
{
    GETTEXTLENGTHEX textLenEx;
    textLenEx.flags = dwFlags;
    textLenEx.codepage = CP_ACP;
    return static_cast<long>(Send(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&textLenEx)));
}

CKiteString CRichEditUI::GetText() const
{
    const long lLen = GetTextLength(GTL_DEFAULT);
    if (lLen <= 0) return CKiteString();
    // Two bytes for each character hold any text of the ANSI code page.
    const DWORD cb = static_cast<DWORD>(lLen) * 2 + 1;
    char* pBuf = new (std::nothrow) char[cb];
    if (pBuf == NULL) return CKiteString();
    ZeroMemory(pBuf, cb);
    GETTEXTEX gt;
    gt.cb = cb;
    gt.flags = GT_DEFAULT;
    gt.codepage = CP_ACP;
    gt.lpDefaultChar = NULL;
    gt.lpUsedDefChar = NULL;
    Send(EM_GETTEXTEX, reinterpret_cast<WPARAM>(&gt), reinterpret_cast<LPARAM>(pBuf));
    CKiteString sText(pBuf);
    delete[] pBuf;
    return sText;
}

void CRichEditUI::SetText(LPCSTR pstrText)
{
    m_sText = pstrText;
    if (m_pTwh == NULL) return;
    m_pTwh->SetCharColor(m_dwTextColor);
    SetSel(0, -1);
    ReplaceSel(pstrText, false);
}

LRESULT CRichEditUI::Send(UINT msg, WPARAM wParam, LPARAM lParam) const
{
    LRESULT lResult = 0;
    TxSendMessage(msg, wParam, lParam, &lResult);
    return lResult;
}

int CRichEditUI::SetSel(long nStartChar, long nEndChar)
{
    CHARRANGE cr;
    cr.cpMin = nStartChar;
    cr.cpMax = nEndChar;
    return static_cast<int>(Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr)));
}

int CRichEditUI::SetSelAll() { return SetSel(0, -1); }

WORD CRichEditUI::GetSelectionType() const { return static_cast<WORD>(Send(EM_SELECTIONTYPE)); }

void CRichEditUI::ReplaceSel(LPCSTR lpszNewText, bool bCanUndo)
{
    WCHAR* pw = WideCopy(lpszNewText);
    if (pw == NULL) return;
    Send(EM_REPLACESEL, bCanUndo ? TRUE : FALSE, reinterpret_cast<LPARAM>(pw));
    delete[] pw;
}

bool CRichEditUI::CanUndo() { return Send(EM_CANUNDO) == 1; }
bool CRichEditUI::CanRedo() { return Send(EM_CANREDO) == 1; }
bool CRichEditUI::Undo() { return Send(EM_UNDO) == 1; }
bool CRichEditUI::Redo() { return Send(EM_REDO) == 1; }
void CRichEditUI::Cut() { Send(WM_CUT); }
void CRichEditUI::Copy() { Send(WM_COPY); }
void CRichEditUI::Paste() { Send(WM_PASTE); }

void CRichEditUI::Clear()
{
    SetSel(0, -1);
    Send(WM_CLEAR);
}

bool CRichEditUI::SetParaFormat(PARAFORMAT2& pf)
{
    if (m_pTwh == NULL) return false;
    pf.cbSize = sizeof(PARAFORMAT2);
    if (Send(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf)) != 1) return false;
    m_pTwh->SetParaFormat(pf);
    return true;
}

}  // namespace KiteLib
