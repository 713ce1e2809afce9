// CTxtWinHost: the windowless host of the system's rich-text services
// (ITextServices, created by Riched20.dll's CreateTextServices) for one rich
// edit control. The services own no window; they ask the host for a DC, the
// client rectangle, formats, style bits, the caret, timers, scroll bars,
// capture and focus, and the host answers from the control, the control's
// container scroll bars and the control's paint manager, so that the text
// draws into the paint manager's window like any other control.
//
// The host is reference counted: the control holds one reference from DoInit
// to its destructor, the services may take more; the last Release destroys the
// host, which deactivates and releases the services.
#pragma once

#include <windows.h>
#include <richedit.h>
#include <textserv.h>

namespace KiteLib {

class CRichEditUI;

// The services' interface identifiers, as the platform defines them.
extern const IID IID_KiteTextServices;  // {8D33F740-CF58-11CE-A89D-00AA006CADC5}
extern const IID IID_KiteTextHost;      // {C5BDD8D0-D26E-11CE-A89E-00AA006CADC5}

class CTxtWinHost : public ITextHost {
public:
    CTxtWinHost();
    virtual ~CTxtWinHost();

    // Creates the host for a control from a creation record (only its style
    // and window name are read); out is written only on success. Returns TRUE.
    friend BOOL NewTextHost(CRichEditUI* re, const CREATESTRUCTA* pcs, CTxtWinHost** ppHost);

    ITextServices* GetTextServices() const { return m_pServ; }

    // IUnknown.
    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppvObject);
    virtual ULONG STDMETHODCALLTYPE AddRef();
    virtual ULONG STDMETHODCALLTYPE Release();

    // ITextHost, in the platform's slot order.
    virtual HDC TxGetDC();
    virtual INT TxReleaseDC(HDC hdc);
    virtual BOOL TxShowScrollBar(INT fnBar, BOOL fShow);
    virtual BOOL TxEnableScrollBar(INT fuSBFlags, INT fuArrowflags);
    virtual BOOL TxSetScrollRange(INT fnBar, LONG nMinPos, INT nMaxPos, BOOL fRedraw);
    virtual BOOL TxSetScrollPos(INT fnBar, INT nPos, BOOL fRedraw);
    virtual void TxInvalidateRect(LPCRECT prc, BOOL fMode);
    virtual void TxViewChange(BOOL fUpdate);
    virtual BOOL TxCreateCaret(HBITMAP hbmp, INT xWidth, INT yHeight);
    virtual BOOL TxShowCaret(BOOL fShow);
    virtual BOOL TxSetCaretPos(INT x, INT y);
    virtual BOOL TxSetTimer(UINT idTimer, UINT uTimeout);
    virtual void TxKillTimer(UINT idTimer);
    virtual void TxScrollWindowEx(INT dx, INT dy, LPCRECT lprcScroll, LPCRECT lprcClip, HRGN hrgnUpdate,
                                  LPRECT lprcUpdate, UINT fuScroll);
    virtual void TxSetCapture(BOOL fCapture);
    virtual void TxSetFocus();
    virtual void TxSetCursor(HCURSOR hcur, BOOL fText);
    virtual BOOL TxScreenToClient(LPPOINT lppt);
    virtual BOOL TxClientToScreen(LPPOINT lppt);
    virtual HRESULT TxActivate(LONG* plOldState);
    virtual HRESULT TxDeactivate(LONG lNewState);
    virtual HRESULT TxGetClientRect(LPRECT prc);
    virtual HRESULT TxGetViewInset(LPRECT prc);
    virtual HRESULT TxGetCharFormat(const CHARFORMATW** ppCF);
    virtual HRESULT TxGetParaFormat(const PARAFORMAT** ppPF);
    virtual COLORREF TxGetSysColor(int nIndex);
    virtual HRESULT TxGetBackStyle(TXTBACKSTYLE* pstyle);
    virtual HRESULT TxGetMaxLength(DWORD* plength);
    virtual HRESULT TxGetScrollBars(DWORD* pdwScrollBar);
    virtual HRESULT TxGetPasswordChar(TCHAR* pch);
    virtual HRESULT TxGetAcceleratorPos(LONG* pcp);
    virtual HRESULT TxGetExtent(LPSIZEL lpExtent);
    virtual HRESULT OnTxCharFormatChange(const CHARFORMATW* pcf);
    virtual HRESULT OnTxParaFormatChange(const PARAFORMAT* ppf);
    virtual HRESULT TxGetPropertyBits(DWORD dwMask, DWORD* pdwBits);
    virtual HRESULT TxNotify(DWORD iNotify, void* pv);
    virtual HIMC TxImmGetContext();
    virtual void TxImmReleaseContext(HIMC himc);
    virtual HRESULT TxGetSelectionBarWidth(LONG* lSelBarWidth);

    // Called by the control.
    BOOL Setup(CRichEditUI* re, const CREATESTRUCTA* pcs);
    void SetFontFormat(HFONT hFont);
    void SetCharColor(DWORD dwColor);
    void SetMaxLength(LONG nMax);
    void SetRichFlag(bool bRich);
    void SetTextRect(const RECT& rc);
    void GetTextRect(RECT* prc) const;
    HRESULT ActivateInPlace(const RECT* prc);
    BOOL UpdateCursor(const RECT* prc, POINT pt);
    void SetTransparentBack(bool bTransparent);
    bool HasCapture() const { return m_bCaptured; }
    LONG GetMaxLength() const { return m_lMaxLength; }
    void SetParaFormat(const PARAFORMAT2& pf) { m_pf = pf; }

private:
    CTxtWinHost(const CTxtWinHost&);
    CTxtWinHost& operator=(const CTxtWinHost&);

    // The character format of a font (the control's font id's when NULL).
    void BuildCharFormat(HFONT hFont);
    void BuildParaFormat();
    // Height, effects, character set, family and face of the format from a font.
    void TakeFont(HFONT hFont);
    // The services honour the limit through their own message as well: some
    // of them never ask the host for it again after creation.
    void PassLimitOn();
    int PixelsPerInch(int index) const;

    CRichEditUI* m_re;
    ULONG m_cRefs;
    ITextServices* m_pServ;
    DWORD m_dwStyle;
    bool m_fWordWrap;
    bool m_fRich;
    bool m_fInplaceActive;
    bool m_fTransparent;
    bool m_fTimer;
    bool m_bCaptured;
    bool m_fShowCaret;
    bool m_fAutoWordSel;
    bool m_fAllowBeep;
    bool m_fSaveSelection;
    INT m_iCaretWidth;
    INT m_iCaretHeight;
    LONG m_lSelBarWidth;
    LONG m_lMaxLength;
    RECT m_rcClient;
    SIZEL m_sizelExtent;
    CHARFORMAT2W m_cf;
    PARAFORMAT2 m_pf;
    LONG m_laccelpos;
    WCHAR m_chPasswordChar;
};

BOOL NewTextHost(CRichEditUI* re, const CREATESTRUCTA* pcs, CTxtWinHost** ppHost);

}  // namespace KiteLib
