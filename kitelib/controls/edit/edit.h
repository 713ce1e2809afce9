// CEditUI: the single-line text box. It paints its text (masked in password
// mode, or its tip text while empty) like a label; while it has the focus a
// native edit window (CEditWnd, a superclass of the system's "Edit") lies
// over its text area and takes the typing. Each change is copied into the
// control's text and announced with "textchanged"; Enter announces "return".
#pragma once

#include "edit/native_host.h"

namespace KiteLib {

class CEditUI;

class KITELIB_API CEditWnd : public CNativeEditorWnd {
public:
    explicit CEditWnd(CEditUI* pOwner);
    virtual ~CEditWnd();

    virtual bool Init();
    RECT CalPos();

protected:
    virtual LPCSTR GetWindowClassName() const;
    virtual LPCSTR GetSuperClassName() const;
    virtual LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
    virtual void OnWindowEnded();

    LRESULT OnKillFocus(UINT uMsg, WPARAM wParam, LPARAM lParam);
    LRESULT OnEditChanged();
    LRESULT OnCtlColor(HDC hDC);
    // Double-byte characters typed on the keyboard come as two WM_CHAR bytes;
    // joined, they reach the edit as one character. True when handled.
    bool OnDoubleByteChar(WPARAM wParam, LPARAM lParam);
    CEditUI* Owner() const;

    HBRUSH m_hBkBrush;
    bool m_bInit;
    bool m_bDrawCaret;
    BYTE m_chLeadByte;  // a lead byte waiting for its trail byte, or 0
};

class KITELIB_API CEditUI : public CNativeHostUI {
    friend class CEditWnd;

public:
    CEditUI();
    virtual ~CEditUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual UINT GetControlFlags() const;
    virtual void SetText(LPCSTR pstrText);
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual void Move(SIZE szOffset, bool bNeedInvalidate = true);
    virtual void SetEnabled(bool bEnable = true);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual SIZE EstimateSize(SIZE szAvailable);
    virtual void PaintStatusImage(HDC hDC);
    virtual void PaintText(HDC hDC);

    void SetMaxChar(UINT uMax);
    UINT GetMaxChar() const;
    void SetReadOnly(bool bReadOnly);
    bool IsReadOnly() const;
    void SetPasswordMode(bool bPasswordMode);
    bool IsPasswordMode() const;
    void SetPasswordChar(char cPasswordChar);
    char GetPasswordChar() const;
    void SetNumberOnly(bool bNumberOnly);
    bool IsNumberOnly() const;
    int GetWindowStyls() const;

    void SetTipValue(LPCSTR pStrTipValue);
    // The tip text; with resource text on, the tip is an id looked up in the
    // resource manager. Returned by value, so it stays valid for the caller.
    CKiteString GetTipValue();
    void SetTipValueColor(LPCSTR pStrColor);
    DWORD GetTipValueColor() const;
    void SetNativeEditTextColor(LPCSTR pStrColor);
    DWORD GetNativeEditTextColor() const;
    void SetNativeEditBkColor(DWORD dwBkColor);
    DWORD GetNativeEditBkColor() const;

protected:
    virtual CNativeEditorWnd* NewNativeWindow();
    virtual void OnPress(TEventUI& event);
    // The open edit window, or NULL.
    HWND OpenEdit() const;
    // Selects the open window's whole text (one character when it is empty).
    void SelectAllInWindow();

    UINT m_uMaxChar;
    bool m_bReadOnly;
    bool m_bPasswordMode;
    char m_cPasswordChar;
    CKiteString m_sTipValue;
    DWORD m_dwTipValueColor;
    DWORD m_dwEditbkColor;
    DWORD m_dwEditTextColor;
    int m_iWindowStyls;
};

}  // namespace KiteLib
