// The web browser host control: creation and release around the ActiveX
// host, the home page, navigation, the event connection and accelerator
// translation, and the dispatch helpers.
#include "activex/web_browser.h"

#include <mshtml.h>
#include <string.h>

#include "paint_manager.h"

namespace KiteLib {

CWebBrowserUI::CWebBrowserUI()
    : m_pWebBrowser2(NULL), m_dwRef(0), m_dwCookie(0), m_bAutoNavi(false), m_pWebBrowserEventHandler(NULL)
{
    m_clsid = CLSID_WebBrowser;
}

CWebBrowserUI::~CWebBrowserUI() { CWebBrowserUI::ReleaseControl(); }

CControlUI* CWebBrowserUI::CreateControl() { return new CWebBrowserUI; }

LPCSTR CWebBrowserUI::GetClass() const { return "WebBrowserUI"; }

LPVOID CWebBrowserUI::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "WebBrowser") == 0) return static_cast<CWebBrowserUI*>(this);
    return CActiveXUI::GetInterface(pstrName);
}

void CWebBrowserUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "homepage") == 0) m_sHomePage = pstrValue;
    else if (_stricmp(pstrName, "autonavi") == 0) m_bAutoNavi = (_stricmp(pstrValue, "true") == 0);
    else CActiveXUI::SetAttribute(pstrName, pstrValue);
}

void CWebBrowserUI::SetHomePage(LPCSTR lpszUrl) { m_sHomePage = lpszUrl; }
LPCSTR CWebBrowserUI::GetHomePage() const { return m_sHomePage.GetData(); }
void CWebBrowserUI::SetAutoNavigation(bool bAuto) { m_bAutoNavi = bAuto; }
bool CWebBrowserUI::IsAutoNavigation() const { return m_bAutoNavi; }

void CWebBrowserUI::SetWebBrowserEventHandler(CWebBrowserEventHandler* pEventHandler)
{
    if (pEventHandler != NULL && m_pWebBrowserEventHandler != pEventHandler) m_pWebBrowserEventHandler = pEventHandler;
}

IWebBrowser2* CWebBrowserUI::GetWebBrowser2() { return m_pWebBrowser2; }

bool CWebBrowserUI::DoCreateControl()
{
    if (!CActiveXUI::DoCreateControl()) return false;
    if (m_pManager != NULL) m_pManager->AddTranslateAccelerator(this);
    GetControl(IID_IWebBrowser2, reinterpret_cast<LPVOID*>(&m_pWebBrowser2));
    if (m_bAutoNavi && !m_sHomePage.IsEmpty()) Navigate2(m_sHomePage.GetData());
    RegisterEventHandler(TRUE);
    return true;
}

void CWebBrowserUI::ReleaseControl()
{
    m_bCreated = false;
    if (m_pManager != NULL) m_pManager->RemoveTranslateAccelerator(this);
    RegisterEventHandler(FALSE);
    // The browser goes with the hosted object: no stale pointer stays behind,
    // and the host's own release runs so a re-creation leaks nothing.
    if (m_pWebBrowser2 != NULL) {
        m_pWebBrowser2->Release();
        m_pWebBrowser2 = NULL;
    }
    CActiveXUI::ReleaseControl();
}

HRESULT CWebBrowserUI::RegisterEventHandler(BOOL inAdvise)
{
    IWebBrowser2* pWebBrowser = NULL;
    HRESULT hr = GetControl(IID_IWebBrowser2, reinterpret_cast<LPVOID*>(&pWebBrowser));
    if (FAILED(hr)) return hr;
    hr = ConnectEvents(pWebBrowser, DIID_DWebBrowserEvents2, static_cast<IDispatch*>(this), inAdvise != FALSE,
                       m_dwCookie);
    pWebBrowser->Release();
    return hr;
}

namespace {

// A URL of the thread's multibyte code page as a BSTR (NULL for no memory).
BSTR UrlToBstr(LPCSTR lpszUrl)
{
    const int nChars = ::MultiByteToWideChar(CP_THREAD_ACP, 0, lpszUrl, -1, NULL, 0);
    BSTR bstr = ::SysAllocStringLen(NULL, nChars > 0 ? nChars - 1 : 0);
    if (bstr != NULL && nChars > 0) ::MultiByteToWideChar(CP_THREAD_ACP, 0, lpszUrl, -1, bstr, nChars);
    return bstr;
}

}  // namespace

void CWebBrowserUI::Navigate2(LPCSTR lpszUrl)
{
    if (lpszUrl == NULL || m_pWebBrowser2 == NULL) return;
    VARIANT url;
    ::VariantInit(&url);
    url.vt = VT_BSTR;
    url.bstrVal = UrlToBstr(lpszUrl);
    m_pWebBrowser2->Navigate2(&url, NULL, NULL, NULL, NULL);
    ::VariantClear(&url);
}

void CWebBrowserUI::NavigateUrl(LPCSTR lpszUrl)
{
    if (m_pWebBrowser2 == NULL || lpszUrl == NULL) return;
    BSTR bstrUrl = UrlToBstr(lpszUrl);
    m_pWebBrowser2->Navigate(bstrUrl, NULL, NULL, NULL, NULL);
    ::SysFreeString(bstrUrl);
}

void CWebBrowserUI::NavigateHomePage()
{
    if (!m_sHomePage.IsEmpty()) NavigateUrl(m_sHomePage.GetData());
}

void CWebBrowserUI::Refresh()
{
    if (m_pWebBrowser2 != NULL) m_pWebBrowser2->Refresh();
}

void CWebBrowserUI::Refresh2(int Level)
{
    if (m_pWebBrowser2 == NULL) return;
    VARIANT vLevel;
    ::VariantInit(&vLevel);
    vLevel.vt = VT_I4;
    vLevel.lVal = Level;
    m_pWebBrowser2->Refresh2(&vLevel);
}

void CWebBrowserUI::GoBack()
{
    if (m_pWebBrowser2 != NULL) m_pWebBrowser2->GoBack();
}

void CWebBrowserUI::GoForward()
{
    if (m_pWebBrowser2 != NULL) m_pWebBrowser2->GoForward();
}

LRESULT CWebBrowserUI::TranslateAccelerator(MSG* pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_UNICHAR) return S_FALSE;
    if (m_pWebBrowser2 == NULL) return E_NOTIMPL;
    return TranslateForHostWindow(m_pWebBrowser2, pMsg);
}

// --- Dispatch helpers ---------------------------------------------------------

IDispatch* CWebBrowserUI::GetHtmlWindow()
{
    if (m_pWebBrowser2 == NULL) return NULL;
    IDispatch* pDp = NULL;
    if (FAILED(m_pWebBrowser2->get_Document(&pDp)) || pDp == NULL) return NULL;
    IHTMLDocument2* pHtmlDoc2 = NULL;
    pDp->QueryInterface(IID_IHTMLDocument2, reinterpret_cast<LPVOID*>(&pHtmlDoc2));
    pDp->Release();
    if (pHtmlDoc2 == NULL) return NULL;
    IHTMLWindow2* pHtmlWindow2 = NULL;
    pHtmlDoc2->get_parentWindow(&pHtmlWindow2);
    pHtmlDoc2->Release();
    if (pHtmlWindow2 == NULL) return NULL;
    IDispatch* pHtmlWindow = NULL;
    pHtmlWindow2->QueryInterface(IID_IDispatch, reinterpret_cast<LPVOID*>(&pHtmlWindow));
    pHtmlWindow2->Release();
    return pHtmlWindow;
}

DISPID CWebBrowserUI::FindId(IDispatch* pObj, LPOLESTR pName)
{
    DISPID id = DISPID_UNKNOWN;
    if (pObj == NULL || pName == NULL) return id;
    if (FAILED(pObj->GetIDsOfNames(IID_NULL, &pName, 1, LOCALE_SYSTEM_DEFAULT, &id))) id = DISPID_UNKNOWN;
    return id;
}

HRESULT CWebBrowserUI::InvokeMethod(IDispatch* pObj, LPOLESTR pMehtod, VARIANT* pVarResult, VARIANT* ps, int cArgs)
{
    DISPID dispid = FindId(pObj, pMehtod);
    if (dispid == DISPID_UNKNOWN) return E_FAIL;
    DISPPARAMS dispparams = {ps, NULL, static_cast<UINT>(cArgs), 0};
    EXCEPINFO excepinfo = {0};
    UINT nArgErr = 0;
    return pObj->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &dispparams, pVarResult, &excepinfo,
                        &nArgErr);
}

HRESULT CWebBrowserUI::GetProperty(IDispatch* pObj, LPOLESTR pName, VARIANT* pValue)
{
    DISPID dispid = FindId(pObj, pName);
    if (dispid == DISPID_UNKNOWN) return E_FAIL;
    DISPPARAMS ps = {NULL, NULL, 0, 0};
    return pObj->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &ps, pValue, NULL, NULL);
}

HRESULT CWebBrowserUI::SetProperty(IDispatch* pObj, LPOLESTR pName, VARIANT* pValue)
{
    DISPID dispid = FindId(pObj, pName);
    if (dispid == DISPID_UNKNOWN) return E_FAIL;
    DISPID dispidPut = DISPID_PROPERTYPUT;
    DISPPARAMS ps = {pValue, &dispidPut, 1, 1};
    return pObj->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &ps, NULL, NULL, NULL);
}

}  // namespace KiteLib
