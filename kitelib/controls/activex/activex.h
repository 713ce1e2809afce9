// CActiveXUI: hosts an OLE control (named by CLSID or ProgID, created through
// COM or from a module file the skin names) in a window's control tree. The
// site objects (activex_site.h) decide at activation whether the control runs
// windowless, drawn by this control and fed the paint window's messages
// through the manager's message filters, or windowed, in a child window that
// this control places and shows.
//   activex.cpp         creation, release, layout, painting, message filter
//   activex_site.cpp    the site (client, in-place and control site, container)
//   activex_window.cpp  the site's child window, frame object and enumerator
// OLE must be initialised on the UI thread before the first control is created.
#pragma once

#include <ole2.h>
#include <ocidl.h>

#include "control.h"

namespace KiteLib {

class CActiveXCtrl;

class KITELIB_API CActiveXUI : public CControlUI, public IMessageFilterUI {
    friend class CActiveXCtrl;
    friend class CActiveXWnd;

public:
    CActiveXUI();
    virtual ~CActiveXUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual void Move(SIZE szOffset, bool bNeedInvalidate = true);
    virtual void SetVisible(bool bVisible = true);
    virtual void SetInternVisible(bool bVisible = true);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual void DoPaint(HDC hDC, const RECT& rcPaint);

    virtual bool IsDelayCreate() const;
    virtual void SetDelayCreate(bool bDelayCreate = true);
    virtual bool IsMFC() const;
    virtual void SetMFC(bool bMFC = false);

    // Stores the class (CLSID_NULL is refused) and, without delay, creates now.
    bool CreateControl(const CLSID clsid);
    // "{...}" as a CLSID, anything else as a ProgID.
    bool CreateControl(LPCSTR pstrCLSID);
    void SetModuleName(LPCSTR pstrText);
    CKiteString GetModuleName() const;
    HRESULT GetControl(const IID iid, LPVOID* ppRet);
    CLSID GetClisd() const;
    // The window the OLE control is active in (paint window or the site's
    // child window); NULL when none.
    HWND GetHostWindow() const;

    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);

protected:
    virtual void ReleaseControl();
    virtual bool DoCreateControl();

    // The rectangle the OLE control is given: the control's own, or at the
    // origin when it lives in the site's child window.
    RECT ObjectRect() const;
    void PlaceChildWindow();
    void ShowChildWindow();
    // Hands a key message to the object's in-place active face when the
    // keyboard focus lies in the host window or below it; S_FALSE otherwise.
    LRESULT TranslateForHostWindow(IUnknown* pObject, MSG* pMsg) const;
    // Advises (or unadvises, with the cookie given back) a sink on the
    // source's connection point for the events; the last step's result.
    static HRESULT ConnectEvents(IUnknown* pSource, REFIID riidEvents, IUnknown* pSink, bool bAdvise, DWORD& dwCookie);
    // Adds the message filter once, however often the control activates
    // windowless; ReleaseControl removes it.
    void RegisterMessageFilter();

    CLSID m_clsid;
    CKiteString m_sModuleName;
    bool m_bCreated;
    bool m_bDelayCreate;
    bool m_bMFC;
    IOleObject* m_pUnk;
    CActiveXCtrl* m_pControl;
    HWND m_hwndHost;
    bool m_bFilterRegistered;
    bool m_bReleasing;
};

}  // namespace KiteLib
