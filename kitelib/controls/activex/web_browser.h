// CWebBrowserUI: the ActiveX host preset to the system's web browser control.
// It adds a home page, an event sink on DWebBrowserEvents2 that hands the
// browser's events to an optional application handler, the host interfaces
// the browser asks its site for (no script error dialogs, every user-interface
// question to the handler), and accelerator translation for the browser.
//   web_browser.cpp         the control: creation, navigation, accelerators
//   web_browser_host.cpp    the COM faces: UI handler, command target, events
#pragma once

#include <exdisp.h>
#include <mshtmhst.h>
#include <downloadmgr.h>

#include "activex/activex.h"

namespace KiteLib {

class CWebBrowserUI;

// The application's handler of the browser's events and questions. The
// defaults answer as the host does without a handler.
class KITELIB_API CWebBrowserEventHandler {
public:
    CWebBrowserEventHandler() {}
    virtual ~CWebBrowserEventHandler() {}

    virtual void BeforeNavigate2(CWebBrowserUI*, IDispatch*, VARIANT*&, VARIANT*&, VARIANT*&, VARIANT*&,
                                 VARIANT*&, VARIANT_BOOL*&) {}
    virtual void NavigateError(CWebBrowserUI*, IDispatch*, VARIANT*&, VARIANT*&, VARIANT*&, VARIANT_BOOL*&) {}
    virtual void NavigateComplete2(CWebBrowserUI*, IDispatch*, VARIANT*&) {}
    virtual void ProgressChange(CWebBrowserUI*, LONG, LONG) {}
    virtual void NewWindow3(CWebBrowserUI*, IDispatch**, VARIANT_BOOL*&, DWORD, BSTR, BSTR) {}
    virtual void CommandStateChange(CWebBrowserUI*, long, VARIANT_BOOL) {}
    virtual void TitleChange(CWebBrowserUI*, BSTR) {}
    virtual void DocumentComplete(CWebBrowserUI*, IDispatch*, VARIANT*&) {}

    virtual HRESULT STDMETHODCALLTYPE ShowContextMenu(CWebBrowserUI*, DWORD, POINT*, IUnknown*, IDispatch*)
    {
        return S_FALSE;
    }
    virtual HRESULT STDMETHODCALLTYPE GetHostInfo(CWebBrowserUI*, DOCHOSTUIINFO*) { return S_OK; }
    virtual HRESULT STDMETHODCALLTYPE ShowUI(CWebBrowserUI*, DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*,
                                             IOleInPlaceFrame*, IOleInPlaceUIWindow*)
    {
        return S_OK;
    }
    virtual HRESULT STDMETHODCALLTYPE HideUI(CWebBrowserUI*) { return S_OK; }
    virtual HRESULT STDMETHODCALLTYPE UpdateUI(CWebBrowserUI*) { return S_OK; }
    virtual HRESULT STDMETHODCALLTYPE EnableModeless(CWebBrowserUI*, BOOL) { return E_NOTIMPL; }
    virtual HRESULT STDMETHODCALLTYPE OnDocWindowActivate(CWebBrowserUI*, BOOL) { return E_NOTIMPL; }
    virtual HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(CWebBrowserUI*, BOOL) { return E_NOTIMPL; }
    virtual HRESULT STDMETHODCALLTYPE ResizeBorder(CWebBrowserUI*, LPCRECT, IOleInPlaceUIWindow*, BOOL)
    {
        return E_NOTIMPL;
    }
    virtual HRESULT STDMETHODCALLTYPE TranslateAccelerator(CWebBrowserUI*, LPMSG, const GUID*, DWORD)
    {
        return S_FALSE;
    }
    virtual HRESULT STDMETHODCALLTYPE GetOptionKeyPath(CWebBrowserUI*, LPOLESTR*, DWORD) { return E_NOTIMPL; }
    virtual HRESULT STDMETHODCALLTYPE GetDropTarget(CWebBrowserUI*, IDropTarget*, IDropTarget**) { return S_FALSE; }
    virtual HRESULT STDMETHODCALLTYPE GetExternal(CWebBrowserUI*, IDispatch**) { return S_FALSE; }
    virtual HRESULT STDMETHODCALLTYPE TranslateUrl(CWebBrowserUI*, DWORD, OLECHAR*, OLECHAR**) { return E_NOTIMPL; }
    virtual HRESULT STDMETHODCALLTYPE FilterDataObject(CWebBrowserUI*, IDataObject*, IDataObject**)
    {
        return E_NOTIMPL;
    }
    virtual HRESULT STDMETHODCALLTYPE Download(CWebBrowserUI*, IMoniker*, IBindCtx*, DWORD, LONG, BINDINFO*, LPCOLESTR,
                                               LPCOLESTR, UINT)
    {
        return S_OK;
    }
};

class KITELIB_API CWebBrowserUI : public CActiveXUI,
                                  public IDocHostUIHandler,
                                  public IServiceProvider,
                                  public IOleCommandTarget,
                                  public IDispatch,
                                  public ITranslateAccelerator,
                                  public IDownloadManager {
public:
    CWebBrowserUI();
    virtual ~CWebBrowserUI();

    static CControlUI* CreateControl();
    using CActiveXUI::CreateControl;

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);

    void SetHomePage(LPCSTR lpszUrl);
    LPCSTR GetHomePage() const;
    void SetAutoNavigation(bool bAuto = true);
    bool IsAutoNavigation() const;
    void SetWebBrowserEventHandler(CWebBrowserEventHandler* pEventHandler);
    void Navigate2(LPCSTR lpszUrl);
    void NavigateUrl(LPCSTR lpszUrl);
    void NavigateHomePage();
    void Refresh();
    void Refresh2(int Level);
    void GoBack();
    void GoForward();
    IWebBrowser2* GetWebBrowser2();
    IDispatch* GetHtmlWindow();

    static DISPID FindId(IDispatch* pObj, LPOLESTR pName);
    static HRESULT InvokeMethod(IDispatch* pObj, LPOLESTR pMehtod, VARIANT* pVarResult, VARIANT* ps, int cArgs);
    static HRESULT GetProperty(IDispatch* pObj, LPOLESTR pName, VARIANT* pValue);
    static HRESULT SetProperty(IDispatch* pObj, LPOLESTR pName, VARIANT* pValue);

    // IUnknown, shared by every host face; the count never frees the control.
    STDMETHOD_(ULONG, AddRef)();
    STDMETHOD_(ULONG, Release)();
    STDMETHOD(QueryInterface)(REFIID riid, LPVOID* ppvObject);

    // IDispatch: the DWebBrowserEvents2 sink.
    STDMETHOD(GetTypeInfoCount)(UINT* iTInfo);
    STDMETHOD(GetTypeInfo)(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo);
    STDMETHOD(GetIDsOfNames)(REFIID riid, OLECHAR** rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId);
    STDMETHOD(Invoke)(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                      VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr);

    // IDocHostUIHandler
    STDMETHOD(ShowContextMenu)(DWORD dwID, POINT* pptPosition, IUnknown* pCommandTarget, IDispatch* pDispatchObjectHit);
    STDMETHOD(GetHostInfo)(DOCHOSTUIINFO* pInfo);
    STDMETHOD(ShowUI)(DWORD dwID, IOleInPlaceActiveObject* pActiveObject, IOleCommandTarget* pCommandTarget,
                      IOleInPlaceFrame* pFrame, IOleInPlaceUIWindow* pDoc);
    STDMETHOD(HideUI)();
    STDMETHOD(UpdateUI)();
    STDMETHOD(EnableModeless)(BOOL fEnable);
    STDMETHOD(OnDocWindowActivate)(BOOL fActivate);
    STDMETHOD(OnFrameWindowActivate)(BOOL fActivate);
    STDMETHOD(ResizeBorder)(LPCRECT prcBorder, IOleInPlaceUIWindow* pUIWindow, BOOL fFrameWindow);
    STDMETHOD(TranslateAccelerator)(LPMSG lpMsg, const GUID* pguidCmdGroup, DWORD nCmdID);
    STDMETHOD(GetOptionKeyPath)(LPOLESTR* pchKey, DWORD dwReserved);
    STDMETHOD(GetDropTarget)(IDropTarget* pDropTarget, IDropTarget** ppDropTarget);
    STDMETHOD(GetExternal)(IDispatch** ppDispatch);
    STDMETHOD(TranslateUrl)(DWORD dwTranslate, OLECHAR* pchURLIn, OLECHAR** ppchURLOut);
    STDMETHOD(FilterDataObject)(IDataObject* pDO, IDataObject** ppDORet);

    // IServiceProvider
    STDMETHOD(QueryService)(REFGUID guidService, REFIID riid, void** ppvObject);

    // IOleCommandTarget
    STDMETHOD(QueryStatus)(const GUID* pguidCmdGroup, ULONG cCmds, OLECMD prgCmds[], OLECMDTEXT* pCmdText);
    STDMETHOD(Exec)(const GUID* pguidCmdGroup, DWORD nCmdID, DWORD nCmdexecopt, VARIANTARG* pvaIn,
                    VARIANTARG* pvaOut);

    // IDownloadManager
    STDMETHOD(Download)(IMoniker* pmk, IBindCtx* pbc, DWORD dwBindVerb, LONG grfBINDF, BINDINFO* pBindInfo,
                        LPCOLESTR pszHeaders, LPCOLESTR pszRedir, UINT uiCP);

    // ITranslateAccelerator: key messages for the browser while the focus is
    // in its window.
    virtual LRESULT TranslateAccelerator(MSG* pMsg);

protected:
    virtual void ReleaseControl();
    virtual bool DoCreateControl();
    HRESULT RegisterEventHandler(BOOL inAdvise);
    // After every completed navigation the host becomes the document's UI handler.
    void NavigateComplete2(IDispatch* pDisp, VARIANT*& url);
    // Reads the script error's properties off the document's event object.
    HRESULT ReadScriptError(VARIANTARG* pvaIn);

    IWebBrowser2* m_pWebBrowser2;
    LONG m_dwRef;
    DWORD m_dwCookie;
    CKiteString m_sHomePage;
    bool m_bAutoNavi;
    CWebBrowserEventHandler* m_pWebBrowserEventHandler;
};

}  // namespace KiteLib
