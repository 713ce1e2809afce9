// CIPAddressUI: a label showing an IPv4 address as dotted text that lays the
// system's IP address control (CIPAddressWnd over "SysIPAddress32") over
// itself while the user edits. Unlike the other native editors the window is
// hidden, not closed, when the focus leaves it; Delete, Backspace or Escape
// released in it close it.
#pragma once

#include "edit/native_host.h"

namespace KiteLib {

class CIPAddressUI;

// The first IPv4 address of this computer's host name, first number in the
// highest byte; 0 when it cannot be found.
KITELIB_API DWORD QueryHostAddress();

class KITELIB_API CIPAddressWnd : public CNativeEditorWnd {
public:
    explicit CIPAddressWnd(CIPAddressUI* pOwner);

    virtual bool Init();
    RECT CalPos();

protected:
    virtual LPCSTR GetWindowClassName() const;
    virtual LPCSTR GetSuperClassName() const;
    virtual LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);

    LRESULT OnKillFocus(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    CIPAddressUI* Owner() const;
};

class KITELIB_API CIPAddressUI : public CNativeHostUI {
    friend class CIPAddressWnd;

public:
    CIPAddressUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);

    DWORD GetIP() const;
    void SetIP(DWORD dwIP);
    // With update flag 1 the text becomes the dotted address, with 2 it is
    // emptied; other values leave it.
    void UpdateText();

protected:
    virtual CNativeEditorWnd* NewNativeWindow();
    virtual void OpenOnFocus();
    virtual void OnPress(TEventUI& event);
    virtual bool TracksHotState() const;

    DWORD m_dwIP;
    int m_nIPUpdateFlag;
};

}  // namespace KiteLib
