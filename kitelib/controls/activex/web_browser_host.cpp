// The web browser host's COM faces: the shared IUnknown, the DWebBrowserEvents2
// sink, the document host UI handler (every question to the application's
// handler, no 3-D borders), the service provider with the download manager,
// and the command target that keeps script errors from showing dialogs.
#include "activex/web_browser.h"

#include <exdispid.h>
#include <mshtml.h>

namespace KiteLib {

namespace {
// Published identifiers that the import libraries do not carry.
const GUID kCGID_DocHostCommandHandler = {0xf38bc242, 0xb950, 0x11d1, {0x89, 0x18, 0x00, 0xc0, 0x4f, 0xc2, 0xc8, 0x36}};
const IID kIID_IDownloadManager = {0x988934a4, 0x064b, 0x11d3, {0xbb, 0x80, 0x00, 0x10, 0x4b, 0x35, 0xe7, 0xf9}};
const IID kIID_ICustomDoc = {0x3050f3f0, 0x98b5, 0x11cf, {0xbb, 0x82, 0x00, 0xaa, 0x00, 0xbd, 0xce, 0x0b}};
}  // namespace

// --- IUnknown --------------------------------------------------------------------

STDMETHODIMP_(ULONG) CWebBrowserUI::AddRef() { return ::InterlockedIncrement(&m_dwRef); }

// The control tree owns the control: the count never frees it.
STDMETHODIMP_(ULONG) CWebBrowserUI::Release() { return ::InterlockedDecrement(&m_dwRef); }

STDMETHODIMP CWebBrowserUI::QueryInterface(REFIID riid, LPVOID* ppvObject)
{
    if (ppvObject == NULL) return E_POINTER;
    *ppvObject = NULL;
    if (riid == IID_IDocHostUIHandler) *ppvObject = static_cast<IDocHostUIHandler*>(this);
    else if (riid == IID_IDispatch) *ppvObject = static_cast<IDispatch*>(this);
    else if (riid == IID_IServiceProvider) *ppvObject = static_cast<IServiceProvider*>(this);
    else if (riid == IID_IOleCommandTarget) *ppvObject = static_cast<IOleCommandTarget*>(this);
    if (*ppvObject == NULL) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

// --- IDispatch: the event sink -------------------------------------------------------

STDMETHODIMP CWebBrowserUI::GetTypeInfoCount(UINT* iTInfo)
{
    if (iTInfo != NULL) *iTInfo = 0;
    return E_NOTIMPL;
}

STDMETHODIMP CWebBrowserUI::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
STDMETHODIMP CWebBrowserUI::GetIDsOfNames(REFIID, OLECHAR**, UINT, LCID, DISPID*) { return E_NOTIMPL; }

STDMETHODIMP CWebBrowserUI::Invoke(DISPID dispIdMember, REFIID riid, LCID, WORD, DISPPARAMS* pDispParams, VARIANT*,
                                   EXCEPINFO*, UINT*)
{
    if (!::IsEqualIID(riid, IID_NULL)) return E_INVALIDARG;
    // The event's arguments lie in reverse order: the last one first.
    VARIANTARG* a = pDispParams != NULL ? pDispParams->rgvarg : NULL;
    const UINT n = pDispParams != NULL ? pDispParams->cArgs : 0;
    CWebBrowserEventHandler* h = m_pWebBrowserEventHandler;
    switch (dispIdMember) {
    case DISPID_STATUSTEXTCHANGE:
        return S_OK;
    case DISPID_COMMANDSTATECHANGE:
        if (h != NULL && n >= 2) h->CommandStateChange(this, a[1].lVal, a[0].boolVal);
        return S_OK;
    case DISPID_TITLECHANGE:
        if (h != NULL && n >= 1) h->TitleChange(this, a[0].bstrVal);
        return S_OK;
    case DISPID_BEFORENAVIGATE2:
        if (h != NULL && n >= 7)
            h->BeforeNavigate2(this, a[6].pdispVal, a[5].pvarVal, a[4].pvarVal, a[3].pvarVal, a[2].pvarVal,
                               a[1].pvarVal, a[0].pboolVal);
        return S_OK;
    case DISPID_NAVIGATECOMPLETE2:
        if (n >= 2) NavigateComplete2(a[1].pdispVal, a[0].pvarVal);
        return S_OK;
    case DISPID_DOCUMENTCOMPLETE:
        if (h != NULL && n >= 2) h->DocumentComplete(this, a[1].pdispVal, a[0].pvarVal);
        return S_OK;
    case DISPID_NAVIGATEERROR:
        if (h != NULL && n >= 5)
            h->NavigateError(this, a[4].pdispVal, a[3].pvarVal, a[2].pvarVal, a[1].pvarVal, a[0].pboolVal);
        return S_OK;
    case DISPID_NEWWINDOW3:
        if (h != NULL && n >= 5)
            h->NewWindow3(this, a[4].ppdispVal, a[3].pboolVal, a[2].uintVal, a[1].bstrVal, a[0].bstrVal);
        return S_OK;
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

void CWebBrowserUI::NavigateComplete2(IDispatch* pDisp, VARIANT*& url)
{
    IDispatch* spDoc = NULL;
    if (m_pWebBrowser2 != NULL) m_pWebBrowser2->get_Document(&spDoc);
    if (spDoc != NULL) {
        ICustomDoc* spCustomDoc = NULL;
        if (SUCCEEDED(spDoc->QueryInterface(kIID_ICustomDoc, reinterpret_cast<LPVOID*>(&spCustomDoc))) &&
            spCustomDoc != NULL) {
            spCustomDoc->SetUIHandler(this);
            spCustomDoc->Release();
        }
    }
    if (m_pWebBrowserEventHandler != NULL) m_pWebBrowserEventHandler->NavigateComplete2(this, pDisp, url);
    if (spDoc != NULL) spDoc->Release();
}

// --- IDocHostUIHandler ----------------------------------------------------------------

STDMETHODIMP CWebBrowserUI::ShowContextMenu(DWORD dwID, POINT* pptPosition, IUnknown* pCommandTarget,
                                            IDispatch* pDispatchObjectHit)
{
    if (m_pWebBrowserEventHandler == NULL) return S_FALSE;
    return m_pWebBrowserEventHandler->ShowContextMenu(this, dwID, pptPosition, pCommandTarget, pDispatchObjectHit);
}

STDMETHODIMP CWebBrowserUI::GetHostInfo(DOCHOSTUIINFO* pInfo)
{
    if (pInfo != NULL) pInfo->dwFlags |= DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_NO3DOUTERBORDER;
    if (m_pWebBrowserEventHandler == NULL) return S_OK;
    return m_pWebBrowserEventHandler->GetHostInfo(this, pInfo);
}

STDMETHODIMP CWebBrowserUI::ShowUI(DWORD dwID, IOleInPlaceActiveObject* pActiveObject,
                                   IOleCommandTarget* pCommandTarget, IOleInPlaceFrame* pFrame,
                                   IOleInPlaceUIWindow* pDoc)
{
    if (m_pWebBrowserEventHandler == NULL) return S_OK;
    return m_pWebBrowserEventHandler->ShowUI(this, dwID, pActiveObject, pCommandTarget, pFrame, pDoc);
}

STDMETHODIMP CWebBrowserUI::HideUI()
{
    return m_pWebBrowserEventHandler != NULL ? m_pWebBrowserEventHandler->HideUI(this) : S_OK;
}

STDMETHODIMP CWebBrowserUI::UpdateUI()
{
    return m_pWebBrowserEventHandler != NULL ? m_pWebBrowserEventHandler->UpdateUI(this) : S_OK;
}

STDMETHODIMP CWebBrowserUI::EnableModeless(BOOL fEnable)
{
    return m_pWebBrowserEventHandler != NULL ? m_pWebBrowserEventHandler->EnableModeless(this, fEnable) : E_NOTIMPL;
}

STDMETHODIMP CWebBrowserUI::OnDocWindowActivate(BOOL fActivate)
{
    return m_pWebBrowserEventHandler != NULL ? m_pWebBrowserEventHandler->OnDocWindowActivate(this, fActivate)
                                             : E_NOTIMPL;
}

STDMETHODIMP CWebBrowserUI::OnFrameWindowActivate(BOOL fActivate)
{
    return m_pWebBrowserEventHandler != NULL ? m_pWebBrowserEventHandler->OnFrameWindowActivate(this, fActivate)
                                             : E_NOTIMPL;
}

STDMETHODIMP CWebBrowserUI::ResizeBorder(LPCRECT prcBorder, IOleInPlaceUIWindow* pUIWindow, BOOL fFrameWindow)
{
    if (m_pWebBrowserEventHandler == NULL) return E_NOTIMPL;
    return m_pWebBrowserEventHandler->ResizeBorder(this, prcBorder, pUIWindow, fFrameWindow);
}

STDMETHODIMP CWebBrowserUI::TranslateAccelerator(LPMSG lpMsg, const GUID* pguidCmdGroup, DWORD nCmdID)
{
    if (m_pWebBrowserEventHandler == NULL) return S_FALSE;
    return m_pWebBrowserEventHandler->TranslateAccelerator(this, lpMsg, pguidCmdGroup, nCmdID);
}

STDMETHODIMP CWebBrowserUI::GetOptionKeyPath(LPOLESTR* pchKey, DWORD dwReserved)
{
    if (m_pWebBrowserEventHandler == NULL) return E_NOTIMPL;
    return m_pWebBrowserEventHandler->GetOptionKeyPath(this, pchKey, dwReserved);
}

STDMETHODIMP CWebBrowserUI::GetDropTarget(IDropTarget* pDropTarget, IDropTarget** ppDropTarget)
{
    if (m_pWebBrowserEventHandler == NULL) return S_FALSE;
    return m_pWebBrowserEventHandler->GetDropTarget(this, pDropTarget, ppDropTarget);
}

STDMETHODIMP CWebBrowserUI::GetExternal(IDispatch** ppDispatch)
{
    if (m_pWebBrowserEventHandler == NULL) return S_FALSE;
    return m_pWebBrowserEventHandler->GetExternal(this, ppDispatch);
}

STDMETHODIMP CWebBrowserUI::TranslateUrl(DWORD dwTranslate, OLECHAR* pchURLIn, OLECHAR** ppchURLOut)
{
    if (m_pWebBrowserEventHandler != NULL)
        return m_pWebBrowserEventHandler->TranslateUrl(this, dwTranslate, pchURLIn, ppchURLOut);
    if (ppchURLOut != NULL) *ppchURLOut = NULL;
    return E_NOTIMPL;
}

STDMETHODIMP CWebBrowserUI::FilterDataObject(IDataObject* pDO, IDataObject** ppDORet)
{
    if (m_pWebBrowserEventHandler != NULL) return m_pWebBrowserEventHandler->FilterDataObject(this, pDO, ppDORet);
    if (ppDORet != NULL) *ppDORet = NULL;
    return E_NOTIMPL;
}

// --- IServiceProvider and IDownloadManager ---------------------------------------------

STDMETHODIMP CWebBrowserUI::QueryService(REFGUID guidService, REFIID riid, void** ppvObject)
{
    if (ppvObject == NULL) return E_POINTER;
    *ppvObject = NULL;
    if (guidService == kIID_IDownloadManager && riid == kIID_IDownloadManager) {
        *ppvObject = static_cast<IDownloadManager*>(this);
        AddRef();
        return S_OK;
    }
    return E_NOINTERFACE;
}

STDMETHODIMP CWebBrowserUI::Download(IMoniker* pmk, IBindCtx* pbc, DWORD dwBindVerb, LONG grfBINDF,
                                     BINDINFO* pBindInfo, LPCOLESTR pszHeaders, LPCOLESTR pszRedir, UINT uiCP)
{
    if (m_pWebBrowserEventHandler == NULL) return S_OK;
    return m_pWebBrowserEventHandler->Download(this, pmk, pbc, dwBindVerb, grfBINDF, pBindInfo, pszHeaders, pszRedir,
                                               uiCP);
}

// --- IOleCommandTarget ---------------------------------------------------------------------

STDMETHODIMP CWebBrowserUI::QueryStatus(const GUID*, ULONG, OLECMD[], OLECMDTEXT*)
{
    return OLECMDERR_E_NOTSUPPORTED;
}

STDMETHODIMP CWebBrowserUI::Exec(const GUID* pguidCmdGroup, DWORD nCmdID, DWORD, VARIANTARG* pvaIn,
                                 VARIANTARG* pvaOut)
{
    if (pguidCmdGroup == NULL || !::IsEqualGUID(*pguidCmdGroup, kCGID_DocHostCommandHandler))
        return OLECMDERR_E_UNKNOWNGROUP;
    if (nCmdID != OLECMDID_SHOWSCRIPTERROR) return OLECMDERR_E_NOTSUPPORTED;
    HRESULT hr = ReadScriptError(pvaIn);
    // Scripts go on running and no script error dialog shows.
    if (pvaOut != NULL) {
        pvaOut->vt = VT_BOOL;
        pvaOut->boolVal = VARIANT_TRUE;
    }
    return hr;
}

HRESULT CWebBrowserUI::ReadScriptError(VARIANTARG* pvaIn)
{
    if (pvaIn == NULL || pvaIn->vt != VT_UNKNOWN || pvaIn->punkVal == NULL) return S_OK;
    IHTMLDocument2* pDoc = NULL;
    pvaIn->punkVal->QueryInterface(IID_IHTMLDocument2, reinterpret_cast<LPVOID*>(&pDoc));
    if (pDoc == NULL) return S_OK;
    HRESULT hr = S_OK;
    IHTMLWindow2* pWindow = NULL;
    pDoc->get_parentWindow(&pWindow);
    IHTMLEventObj* pEventObj = NULL;
    if (pWindow != NULL) pWindow->get_event(&pEventObj);
    if (pEventObj != NULL) {
        static const wchar_t* const kProperties[] = {L"errorLine", L"errorCharacter", L"errorCode", L"errorMessage",
                                                     L"errorUrl"};
        for (size_t i = 0; i < sizeof(kProperties) / sizeof(kProperties[0]); i++) {
            BSTR name = ::SysAllocString(kProperties[i]);
            DISPID id = 0;
            hr = pEventObj->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_SYSTEM_DEFAULT, &id);
            ::SysFreeString(name);
            VARIANT value;
            ::VariantInit(&value);
            DISPPARAMS params = {NULL, NULL, 0, 0};
            if (SUCCEEDED(hr))
                hr = pEventObj->Invoke(id, IID_NULL, LOCALE_SYSTEM_DEFAULT, DISPATCH_PROPERTYGET, &params, &value,
                                       NULL, NULL);
            ::VariantClear(&value);
        }
        pEventObj->Release();
    }
    if (pWindow != NULL) pWindow->Release();
    pDoc->Release();
    return hr;
}

}  // namespace KiteLib
