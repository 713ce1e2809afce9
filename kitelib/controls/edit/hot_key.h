// CHotKeyUI: the field for entering a keyboard shortcut. Drawn like a label
// with state images; while it has the focus the system's hot-key control
// (CHotKeyWnd over "msctls_hotkey32") lies over its text area. The keys
// pressed there are copied into the control as a virtual key and modifier
// bits, and its text becomes their names joined by " + "; "textchanged"
// follows each change, "return" the Return key.
#pragma once

#include "edit/native_host.h"

namespace KiteLib {

class CHotKeyUI;

class KITELIB_API CHotKeyWnd : public CNativeEditorWnd {
public:
    explicit CHotKeyWnd(CHotKeyUI* pOwner);

    virtual bool Init();
    RECT CalPos();

    void SetHotKey(WORD wVirtualKeyCode, WORD wModifiers);
    DWORD GetHotKey() const;
    void GetHotKey(WORD& wVirtualKeyCode, WORD& wModifiers) const;
    void SetRules(WORD wInvalidComb, WORD wModifiers);
    // The system's name of a key in the current keyboard layout.
    static CKiteString GetKeyName(UINT vk, BOOL fExtended);
    // The modifiers' names and the key's name, each modifier followed by " + ".
    CKiteString GetHotKeyName() const;

protected:
    virtual LPCSTR GetWindowClassName() const;
    virtual LPCSTR GetSuperClassName() const;
    virtual LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);

    LRESULT OnKillFocus(UINT uMsg, WPARAM wParam, LPARAM lParam);
    LRESULT OnEditChanged();
    void PaintEditor();
    CHotKeyUI* Owner() const;

    bool m_bInit;
};

class KITELIB_API CHotKeyUI : public CNativeHostUI {
    friend class CHotKeyWnd;

public:
    CHotKeyUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual UINT GetControlFlags() const;
    virtual void SetText(LPCSTR pstrText);
    virtual void SetEnabled(bool bEnable = true);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual SIZE EstimateSize(SIZE szAvailable);
    virtual void PaintStatusImage(HDC hDC);
    virtual void PaintText(HDC hDC);

    void SetPos(RECT rc);
    void SetNativeBkColor(DWORD dwBkColor);
    DWORD GetNativeBkColor() const;
    void SetHotKey(WORD wVirtualKeyCode, WORD wModifiers);
    DWORD GetHotKey() const;
    void GetHotKey(WORD& wVirtualKeyCode, WORD& wModifiers) const;

protected:
    virtual CNativeEditorWnd* NewNativeWindow();

    DWORD m_dwHotKeybkColor;
    WORD m_wVirtualKeyCode;
    WORD m_wModifiers;
};

}  // namespace KiteLib
