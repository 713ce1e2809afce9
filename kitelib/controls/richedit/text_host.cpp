#include "text_host.h"

#include <new>

#include "paint_manager.h"
#include "render_engine.h"
#include "rich_edit.h"
#include "scrollbar/scroll_bar.h"

namespace KiteLib {

const IID IID_KiteTextServices = {0x8D33F740, 0xCF58, 0x11CE, {0xA8, 0x9D, 0x00, 0xAA, 0x00, 0x6C, 0xAD, 0xC5}};
const IID IID_KiteTextHost = {0xC5BDD8D0, 0xD26E, 0x11CE, {0xA8, 0x9E, 0x00, 0xAA, 0x00, 0x6C, 0xAD, 0xC5}};

namespace {

const LONG kDefaultMaxLength = 32767;
const DWORD kCharFormatMask = CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_OFFSET | CFM_CHARSET | CFM_BOLD | CFM_ITALIC |
                              CFM_UNDERLINE;
const DWORD kScrollStyles = WS_VSCROLL | WS_HSCROLL | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_DISABLENOSCROLL;


COLORREF ColorRefOf(DWORD argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

void ShowBar(CScrollBarUI* pBar, bool bShow)
{
    if (pBar != NULL) pBar->SetVisible(bShow);
}

}  // namespace

CTxtWinHost::CTxtWinHost()
    : m_re(NULL), m_cRefs(0), m_pServ(NULL), m_dwStyle(0), m_fWordWrap(false), m_fRich(false),
      m_fInplaceActive(false), m_fTransparent(false), m_fTimer(false), m_bCaptured(false), m_fShowCaret(false),
      m_fAutoWordSel(false), m_fAllowBeep(false), m_fSaveSelection(false), m_iCaretWidth(0), m_iCaretHeight(0),
      m_lSelBarWidth(0), m_lMaxLength(kDefaultMaxLength), m_laccelpos(-1), m_chPasswordChar(0)
{
    ::SetRectEmpty(&m_rcClient);
    m_sizelExtent.cx = 0;
    m_sizelExtent.cy = 0;
    ZeroMemory(&m_cf, sizeof(m_cf));
    ZeroMemory(&m_pf, sizeof(m_pf));
}

CTxtWinHost::~CTxtWinHost()
{
    if (m_pServ == NULL) return;
    m_pServ->OnTxInPlaceDeactivate();
    m_pServ->Release();
}

BOOL NewTextHost(CRichEditUI* re, const CREATESTRUCTA* pcs, CTxtWinHost** ppHost)
{
    CTxtWinHost* phost = new (std::nothrow) CTxtWinHost();
    if (phost == NULL) return TRUE;
    if (phost->Setup(re, pcs)) {
        *ppHost = phost;
    } else {
        delete phost;
    }
    return TRUE;
}

// --- Set-up ------------------------------------------------------------------------------

int CTxtWinHost::PixelsPerInch(int index) const
{
    HDC hdc = m_re->GetManager() != NULL ? m_re->GetManager()->GetPaintDC() : NULL;
    int n = hdc != NULL ? ::GetDeviceCaps(hdc, index) : 0;
    return n > 0 ? n : 96;
}

void CTxtWinHost::TakeFont(HFONT hFont)
{
    LOGFONTA lf;
    ZeroMemory(&lf, sizeof(lf));
    if (hFont == NULL || ::GetObjectA(hFont, sizeof(LOGFONTA), &lf) == 0) return;
    m_cf.yHeight = lf.lfHeight * -1440 / PixelsPerInch(LOGPIXELSY);
    m_cf.dwEffects &= ~(CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE);
    if (lf.lfWeight >= FW_BOLD) m_cf.dwEffects |= CFE_BOLD;
    if (lf.lfItalic) m_cf.dwEffects |= CFE_ITALIC;
    if (lf.lfUnderline) m_cf.dwEffects |= CFE_UNDERLINE;
    m_cf.bCharSet = lf.lfCharSet;
    m_cf.bPitchAndFamily = lf.lfPitchAndFamily;
    ::MultiByteToWideChar(CP_ACP, 0, lf.lfFaceName, LF_FACESIZE, m_cf.szFaceName, LF_FACESIZE);
}

void CTxtWinHost::BuildCharFormat(HFONT hFont)
{
    ZeroMemory(&m_cf, sizeof(m_cf));
    CPaintManagerUI* pManager = m_re->GetManager();
    if (hFont == NULL && pManager != NULL) hFont = pManager->GetFont(m_re->GetFont());
    DWORD dwColor = m_re->GetTextColor();
    if (pManager != NULL && pManager->IsLayered()) CRenderEngine::CheckAlphaColor(dwColor);
    m_cf.crTextColor = ColorRefOf(dwColor);
    m_cf.cbSize = sizeof(CHARFORMAT2W);
    m_cf.dwMask = kCharFormatMask;
    m_cf.yOffset = 0;
    TakeFont(hFont);
}

void CTxtWinHost::BuildParaFormat()
{
    ZeroMemory(&m_pf, sizeof(m_pf));
    m_pf.cbSize = sizeof(PARAFORMAT2);
    m_pf.dwMask = PFM_ALL;
    m_pf.wAlignment = PFA_LEFT;
    m_pf.cTabCount = 1;
    m_pf.rgxTabs[0] = 720;  // half an inch, in twips
}

BOOL CTxtWinHost::Setup(CRichEditUI* re, const CREATESTRUCTA* pcs)
{
    m_re = re;
    m_cRefs = 1;
    BuildCharFormat(NULL);
    BuildParaFormat();
    m_dwStyle = ES_MULTILINE;
    m_fRich = re->IsRich();
    m_lMaxLength = re->GetLimitText();
    if (pcs != NULL) {
        m_dwStyle = static_cast<DWORD>(pcs->style);
        m_fWordWrap = (m_dwStyle & (ES_AUTOHSCROLL | WS_HSCROLL)) == 0;
    }
    if ((m_dwStyle & ES_CENTER) != 0) m_pf.wAlignment = PFA_CENTER;
    else if ((m_dwStyle & ES_RIGHT) != 0) m_pf.wAlignment = PFA_RIGHT;
    m_fInplaceActive = true;

    // The library stays loaded: every host loads it once more.
    HMODULE hmod = ::LoadLibraryA("Riched20.dll");
    if (hmod == NULL) return FALSE;
    PCreateTextServices createTextServices =
        reinterpret_cast<PCreateTextServices>(reinterpret_cast<void*>(::GetProcAddress(hmod, "CreateTextServices")));
    if (createTextServices == NULL) return FALSE;
    IUnknown* pUnk = NULL;
    createTextServices(NULL, this, &pUnk);
    if (pUnk == NULL) return FALSE;
    HRESULT hr = pUnk->QueryInterface(IID_KiteTextServices, reinterpret_cast<void**>(&m_pServ));
    pUnk->Release();
    if (FAILED(hr) || m_pServ == NULL) {
        m_pServ = NULL;
        return FALSE;
    }
    PassLimitOn();

    if (pcs != NULL && pcs->lpszName != NULL && ::lstrlenA(pcs->lpszName) > 0) {
        const int n = ::lstrlenA(pcs->lpszName);
        WCHAR* pText = new (std::nothrow) WCHAR[n + 1];
        if (pText == NULL) return FALSE;
        ZeroMemory(pText, (n + 1) * sizeof(WCHAR));
        ::MultiByteToWideChar(CP_ACP, 0, pcs->lpszName, -1, pText, n + 1);
        hr = m_pServ->TxSetText(pText);
        delete[] pText;
        if (FAILED(hr)) return FALSE;
    }
    return TRUE;
}

void CTxtWinHost::PassLimitOn()
{
    if (m_pServ == NULL || m_lMaxLength <= 0) return;
    LRESULT lr = 0;
    m_pServ->TxSendMessage(EM_EXLIMITTEXT, 0, static_cast<LPARAM>(m_lMaxLength), &lr);
}

// --- IUnknown ---------------------------------------------------------------------------

HRESULT STDMETHODCALLTYPE CTxtWinHost::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == NULL) return E_POINTER;
    *ppvObject = NULL;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_KiteTextHost)) {
        AddRef();
        *ppvObject = static_cast<ITextHost*>(this);
        return S_OK;
    }
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE CTxtWinHost::AddRef() { return ++m_cRefs; }

ULONG STDMETHODCALLTYPE CTxtWinHost::Release()
{
    const ULONG c = --m_cRefs;
    if (c == 0) delete this;
    return c;
}

// --- ITextHost ----------------------------------------------------------------------------

HDC CTxtWinHost::TxGetDC() { return m_re->GetManager()->GetPaintDC(); }

INT CTxtWinHost::TxReleaseDC(HDC) { return 1; }

BOOL CTxtWinHost::TxShowScrollBar(INT fnBar, BOOL fShow)
{
    CScrollBarUI* pVBar = m_re->GetVerticalScrollBar();
    CScrollBarUI* pHBar = m_re->GetHorizontalScrollBar();
    const bool bShow = fShow == 1;
    if (fnBar == SB_VERT) {
        ShowBar(pVBar, bShow);
    } else if (fnBar == SB_HORZ) {
        ShowBar(pHBar, bShow);
    } else if (fnBar == SB_BOTH) {
        ShowBar(pVBar, bShow);
        ShowBar(pHBar, bShow);
    }
    return TRUE;
}

BOOL CTxtWinHost::TxEnableScrollBar(INT fuSBFlags, INT fuArrowflags)
{
    const bool bShow = fuArrowflags != ESB_DISABLE_BOTH;
    if (fuSBFlags == SB_VERT) {
        m_re->EnableScrollBar(true, m_re->GetHorizontalScrollBar() != NULL);
        ShowBar(m_re->GetVerticalScrollBar(), bShow);
    } else if (fuSBFlags == SB_HORZ) {
        m_re->EnableScrollBar(m_re->GetVerticalScrollBar() != NULL, true);
        ShowBar(m_re->GetHorizontalScrollBar(), bShow);
    } else if (fuSBFlags == SB_BOTH) {
        m_re->EnableScrollBar(true, true);
        ShowBar(m_re->GetVerticalScrollBar(), bShow);
        ShowBar(m_re->GetHorizontalScrollBar(), bShow);
    }
    return TRUE;
}

BOOL CTxtWinHost::TxSetScrollRange(INT fnBar, LONG nMinPos, INT nMaxPos, BOOL)
{
    CScrollBarUI* pVBar = m_re->GetVerticalScrollBar();
    CScrollBarUI* pHBar = m_re->GetHorizontalScrollBar();
    if (fnBar == SB_VERT && pVBar != NULL) {
        const LONG d = nMaxPos - nMinPos - (m_rcClient.bottom - m_rcClient.top);
        if (d > 0) {
            pVBar->SetVisible(true);
            pVBar->SetScrollRange(d);
        } else {
            pVBar->SetVisible(false);
        }
    } else if (fnBar == SB_HORZ && pHBar != NULL) {
        const LONG d = nMaxPos - nMinPos - (m_rcClient.right - m_rcClient.left);
        if (d > 0) {
            pHBar->SetVisible(true);
            pHBar->SetScrollRange(d);
        } else {
            pHBar->SetVisible(false);
        }
    }
    return TRUE;
}

BOOL CTxtWinHost::TxSetScrollPos(INT fnBar, INT nPos, BOOL)
{
    CScrollBarUI* pVBar = m_re->GetVerticalScrollBar();
    CScrollBarUI* pHBar = m_re->GetHorizontalScrollBar();
    if (fnBar == SB_VERT && pVBar != NULL) pVBar->SetScrollPos(nPos);
    else if (fnBar == SB_HORZ && pHBar != NULL) pHBar->SetScrollPos(nPos);
    return TRUE;
}

void CTxtWinHost::TxInvalidateRect(LPCRECT prc, BOOL)
{
    RECT rc = prc != NULL ? *prc : m_rcClient;
    m_re->GetManager()->Invalidate(rc);
}

void CTxtWinHost::TxViewChange(BOOL fUpdate)
{
    if (m_re->OnTxViewChanged(fUpdate)) m_re->Invalidate();
}

BOOL CTxtWinHost::TxCreateCaret(HBITMAP hbmp, INT xWidth, INT yHeight)
{
    m_iCaretWidth = xWidth;
    m_iCaretHeight = yHeight;
    CPaintManagerUI* pManager = m_re->GetManager();
    if (pManager->IsLayered()) return pManager->CreateCaret(hbmp, xWidth, yHeight);
    return ::CreateCaret(pManager->GetPaintWindow(), hbmp, xWidth, yHeight);
}

BOOL CTxtWinHost::TxShowCaret(BOOL fShow)
{
    m_fShowCaret = fShow != FALSE;
    CPaintManagerUI* pManager = m_re->GetManager();
    if (pManager->IsLayered()) {
        if (pManager->GetCurrentCaretObject() == m_re && (m_re->IsReadOnly() || !m_re->Activate())) {
            pManager->ShowCaret(false);
            return TRUE;
        }
        return pManager->ShowCaret(fShow == 1);
    }
    return fShow ? ::ShowCaret(pManager->GetPaintWindow()) : ::HideCaret(pManager->GetPaintWindow());
}

BOOL CTxtWinHost::TxSetCaretPos(INT x, INT y)
{
    CPaintManagerUI* pManager = m_re->GetManager();
    if (pManager->IsLayered()) {
        pManager->SetCaretPos(m_re, x, y);
        return TRUE;
    }
    return ::SetCaretPos(x, y);
}

BOOL CTxtWinHost::TxSetTimer(UINT idTimer, UINT uTimeout)
{
    m_fTimer = true;
    return m_re->GetManager()->SetTimer(m_re, idTimer, uTimeout) ? TRUE : FALSE;
}

void CTxtWinHost::TxKillTimer(UINT idTimer)
{
    m_re->GetManager()->KillTimer(m_re, idTimer);
    m_fTimer = false;
}

void CTxtWinHost::TxScrollWindowEx(INT, INT, LPCRECT, LPCRECT, HRGN, LPRECT, UINT) {}

void CTxtWinHost::TxSetCapture(BOOL fCapture)
{
    if (fCapture) m_re->GetManager()->SetCapture();
    else m_re->GetManager()->ReleaseCapture();
    m_bCaptured = fCapture != FALSE;
}

void CTxtWinHost::TxSetFocus() { m_re->SetFocus(); }

void CTxtWinHost::TxSetCursor(HCURSOR hcur, BOOL) { ::SetCursor(hcur); }

BOOL CTxtWinHost::TxScreenToClient(LPPOINT lppt)
{
    return ::ScreenToClient(m_re->GetManager()->GetPaintWindow(), lppt);
}

BOOL CTxtWinHost::TxClientToScreen(LPPOINT lppt)
{
    return ::ClientToScreen(m_re->GetManager()->GetPaintWindow(), lppt);
}

HRESULT CTxtWinHost::TxActivate(LONG*) { return S_OK; }

HRESULT CTxtWinHost::TxDeactivate(LONG) { return S_OK; }

HRESULT CTxtWinHost::TxGetClientRect(LPRECT prc)
{
    *prc = m_rcClient;
    return S_OK;
}

HRESULT CTxtWinHost::TxGetViewInset(LPRECT prc)
{
    ::SetRectEmpty(prc);
    return S_OK;
}

HRESULT CTxtWinHost::TxGetCharFormat(const CHARFORMATW** ppCF)
{
    *ppCF = reinterpret_cast<const CHARFORMATW*>(&m_cf);
    return S_OK;
}

HRESULT CTxtWinHost::TxGetParaFormat(const PARAFORMAT** ppPF)
{
    *ppPF = reinterpret_cast<const PARAFORMAT*>(&m_pf);
    return S_OK;
}

COLORREF CTxtWinHost::TxGetSysColor(int nIndex)
{
    DWORD dwColor = ::GetSysColor(nIndex);
    CRenderEngine::CheckAlphaColor(dwColor);
    return dwColor;
}

HRESULT CTxtWinHost::TxGetBackStyle(TXTBACKSTYLE* pstyle)
{
    *pstyle = m_fTransparent ? TXTBACK_TRANSPARENT : TXTBACK_OPAQUE;
    return S_OK;
}

HRESULT CTxtWinHost::TxGetMaxLength(DWORD* plength)
{
    *plength = static_cast<DWORD>(m_lMaxLength);
    return S_OK;
}

HRESULT CTxtWinHost::TxGetScrollBars(DWORD* pdwScrollBar)
{
    *pdwScrollBar = m_dwStyle & kScrollStyles;
    return S_OK;
}

HRESULT CTxtWinHost::TxGetPasswordChar(TCHAR* pch)
{
    char ch = 0;
    ::WideCharToMultiByte(CP_ACP, 0, &m_chPasswordChar, 1, &ch, 1, NULL, NULL);
    *pch = static_cast<TCHAR>(ch);
    return S_OK;
}

HRESULT CTxtWinHost::TxGetAcceleratorPos(LONG* pcp)
{
    *pcp = m_laccelpos;
    return S_OK;
}

HRESULT CTxtWinHost::TxGetExtent(LPSIZEL lpExtent)
{
    *lpExtent = m_sizelExtent;
    return S_OK;
}

HRESULT CTxtWinHost::OnTxCharFormatChange(const CHARFORMATW*) { return S_OK; }

HRESULT CTxtWinHost::OnTxParaFormatChange(const PARAFORMAT*) { return S_OK; }

HRESULT CTxtWinHost::TxGetPropertyBits(DWORD dwMask, DWORD* pdwBits)
{
    DWORD dwProperties = 0;
    if (m_fRich) dwProperties = TXTBIT_RICHTEXT;
    if ((m_dwStyle & ES_MULTILINE) != 0) dwProperties |= TXTBIT_MULTILINE;
    if ((m_dwStyle & ES_READONLY) != 0) dwProperties |= TXTBIT_READONLY;
    if ((m_dwStyle & ES_PASSWORD) != 0) dwProperties |= TXTBIT_USEPASSWORD;
    if ((m_dwStyle & ES_NOHIDESEL) == 0) dwProperties |= TXTBIT_HIDESELECTION;
    if (m_fSaveSelection) dwProperties |= TXTBIT_SAVESELECTION;
    if (m_fAutoWordSel) dwProperties |= TXTBIT_AUTOWORDSEL;
    if (m_fWordWrap) dwProperties |= TXTBIT_WORDWRAP;
    if (m_fAllowBeep) dwProperties |= TXTBIT_ALLOWBEEP;
    *pdwBits = dwProperties & dwMask;
    return S_OK;
}

HRESULT CTxtWinHost::TxNotify(DWORD iNotify, void* pv)
{
    if (iNotify == EN_REQUESTRESIZE && pv != NULL) {
        const REQRESIZE* pReq = static_cast<const REQRESIZE*>(pv);
        RECT rc = m_rcClient;
        rc.right = rc.left + pReq->rc.right;
        rc.bottom = rc.top + pReq->rc.bottom;
        SetTextRect(rc);
    }
    m_re->OnTxNotify(iNotify, pv);
    return S_OK;
}

HIMC CTxtWinHost::TxImmGetContext() { return NULL; }

void CTxtWinHost::TxImmReleaseContext(HIMC) {}

HRESULT CTxtWinHost::TxGetSelectionBarWidth(LONG* lSelBarWidth)
{
    *lSelBarWidth = m_lSelBarWidth;
    return S_OK;
}

// --- The control's side ---------------------------------------------------------------

void CTxtWinHost::SetFontFormat(HFONT hFont)
{
    if (hFont == NULL) return;
    TakeFont(hFont);
    if (m_pServ != NULL) m_pServ->OnTxPropertyBitsChange(TXTBIT_CHARFORMATCHANGE, TXTBIT_CHARFORMATCHANGE);
}

void CTxtWinHost::SetCharColor(DWORD dwColor)
{
    CRenderEngine::CheckAlphaColor(dwColor);
    m_cf.crTextColor = ColorRefOf(dwColor);
    if (m_pServ != NULL) m_pServ->OnTxPropertyBitsChange(TXTBIT_CHARFORMATCHANGE, TXTBIT_CHARFORMATCHANGE);
}

void CTxtWinHost::SetMaxLength(LONG nMax)
{
    m_lMaxLength = nMax > 0 ? nMax : kDefaultMaxLength;
    if (m_pServ != NULL) m_pServ->OnTxPropertyBitsChange(TXTBIT_MAXLENGTHCHANGE, TXTBIT_MAXLENGTHCHANGE);
    PassLimitOn();
}

void CTxtWinHost::SetRichFlag(bool bRich)
{
    m_fRich = bRich;
    if (m_pServ != NULL) m_pServ->OnTxPropertyBitsChange(TXTBIT_RICHTEXT, bRich ? TXTBIT_RICHTEXT : 0);
}

void CTxtWinHost::SetTextRect(const RECT& rc)
{
    m_rcClient = rc;
    m_sizelExtent.cx = ::MulDiv(m_rcClient.right - m_rcClient.left, 2540, PixelsPerInch(LOGPIXELSX));
    m_sizelExtent.cy = ::MulDiv(m_rcClient.bottom - m_rcClient.top, 2540, PixelsPerInch(LOGPIXELSY));
    if (m_pServ != NULL) m_pServ->OnTxPropertyBitsChange(TXTBIT_VIEWINSETCHANGE, TXTBIT_VIEWINSETCHANGE);
}

void CTxtWinHost::GetTextRect(RECT* prc) const { *prc = m_rcClient; }

HRESULT CTxtWinHost::ActivateInPlace(const RECT* prc)
{
    m_fInplaceActive = true;
    HRESULT hr = m_pServ->OnTxInPlaceActivate(prc);
    if (FAILED(hr)) m_fInplaceActive = false;
    return hr;
}

BOOL CTxtWinHost::UpdateCursor(const RECT* prc, POINT pt)
{
    const RECT rc = prc != NULL ? *prc : m_rcClient;
    if (!::PtInRect(&rc, pt)) return FALSE;
    const RECT* prcClient = (m_fInplaceActive && prc == NULL) ? NULL : &rc;
    m_pServ->OnTxSetCursor(DVASPECT_CONTENT, -1, NULL, NULL, m_re->GetManager()->GetPaintDC(), NULL, prcClient,
                           pt.x, pt.y);
    return TRUE;
}

void CTxtWinHost::SetTransparentBack(bool bTransparent)
{
    m_fTransparent = bTransparent;
    if (m_pServ != NULL) m_pServ->OnTxPropertyBitsChange(TXTBIT_BACKSTYLECHANGE, 0);
}

}  // namespace KiteLib
