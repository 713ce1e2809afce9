// The Flash control: the ActiveX host with the Shockwave Flash class preset,
// its main interface fetched after creation and an event sink that ignores
// every event.
#include "activex/flash.h"

#include <string.h>

namespace KiteLib {

CFlashUI::CFlashUI() : m_pFlash(NULL), m_dwRef(0), m_dwCookie(0)
{
    OLECHAR szCLSID[100] = {0};
    ::MultiByteToWideChar(::GetACP(), 0, "{D27CDB6E-AE6D-11CF-96B8-444553540000}", -1, szCLSID, 99);
    ::CLSIDFromString(szCLSID, &m_clsid);
}

CFlashUI::~CFlashUI() { CFlashUI::ReleaseControl(); }

CControlUI* CFlashUI::CreateControl() { return new CFlashUI; }

LPCSTR CFlashUI::GetClass() const { return "Flash"; }

LPVOID CFlashUI::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "Flash") == 0) return static_cast<CFlashUI*>(this);
    return CActiveXUI::GetInterface(pstrName);
}

bool CFlashUI::DoCreateControl()
{
    if (!CActiveXUI::DoCreateControl()) return false;
    GetControl(IID_IShockwaveFlash, reinterpret_cast<LPVOID*>(&m_pFlash));
    RegisterEventHandler(TRUE);
    return true;
}

void CFlashUI::ReleaseControl()
{
    RegisterEventHandler(FALSE);
    if (m_pFlash != NULL) {
        m_pFlash->Release();
        m_pFlash = NULL;
    }
    // The host's own release too: a second creation must not leave the first
    // object, its site and its message filter behind.
    CActiveXUI::ReleaseControl();
}

HRESULT CFlashUI::RegisterEventHandler(BOOL bAdvise)
{
    if (m_pFlash == NULL) return S_FALSE;
    return ConnectEvents(m_pFlash, DIID__IShockwaveFlashEvents, static_cast<IDispatch*>(this), bAdvise != FALSE,
                         m_dwCookie);
}

STDMETHODIMP CFlashUI::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == NULL) return E_POINTER;
    *ppvObject = NULL;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == DIID__IShockwaveFlashEvents)
        *ppvObject = static_cast<_IShockwaveFlashEvents*>(this);
    if (*ppvObject == NULL) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

// The control tree owns the object: the count never frees it.
STDMETHODIMP_(ULONG) CFlashUI::AddRef() { return ::InterlockedIncrement(&m_dwRef); }
STDMETHODIMP_(ULONG) CFlashUI::Release() { return ::InterlockedDecrement(&m_dwRef); }

STDMETHODIMP CFlashUI::GetTypeInfoCount(UINT*) { return E_NOTIMPL; }
STDMETHODIMP CFlashUI::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
STDMETHODIMP CFlashUI::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

STDMETHODIMP CFlashUI::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) { return S_OK; }

LRESULT CFlashUI::TranslateAccelerator(MSG* pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_UNICHAR) return S_FALSE;
    if (m_pFlash == NULL) return E_NOTIMPL;
    return TranslateForHostWindow(m_pFlash, pMsg);
}

}  // namespace KiteLib
