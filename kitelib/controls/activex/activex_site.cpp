// The site of a hosted OLE control: client site, in-place site with the
// windowless extensions, control site, object-with-site and container in one
// counted object. It answers the control's requests for a window, DCs,
// invalidation, capture and focus against the owner control's host window,
// and decides at activation between windowless and windowed.
#include "activex/activex_site.h"

#include <new>

#include "activex/activex.h"
#include "paint_manager.h"

namespace KiteLib {

CActiveXCtrl::CActiveXCtrl()
    : m_dwRef(1),
      m_pOwner(NULL),
      m_pWindow(NULL),
      m_pUnkSite(NULL),
      m_pViewObject(NULL),
      m_pInPlaceObject(NULL),
      m_bLocked(false),
      m_bFocused(false),
      m_bCaptured(false),
      m_bUIActivated(false),
      m_bInPlaceActive(false),
      m_bWindowless(true),
      m_pLockedObject(NULL),
      m_hAccel(NULL)
{
}

CActiveXCtrl::~CActiveXCtrl()
{
    DestroyActiveXWnd();
    if (m_pUnkSite != NULL) m_pUnkSite->Release();
    if (m_pViewObject != NULL) m_pViewObject->Release();
    if (m_pInPlaceObject != NULL) m_pInPlaceObject->Release();
    if (m_pLockedObject != NULL) {
        ::OleLockRunning(m_pLockedObject, FALSE, FALSE);
        m_pLockedObject->Release();
    }
    if (m_hAccel != NULL) ::DestroyAcceleratorTable(m_hAccel);
}

STDMETHODIMP_(ULONG) CActiveXCtrl::AddRef() { return ++m_dwRef; }

STDMETHODIMP_(ULONG) CActiveXCtrl::Release()
{
    LONG lRef = --m_dwRef;
    if (lRef == 0) delete this;
    return lRef;
}

STDMETHODIMP CActiveXCtrl::QueryInterface(REFIID riid, LPVOID* ppvObject)
{
    if (ppvObject == NULL) return E_POINTER;
    *ppvObject = NULL;
    if (riid == IID_IUnknown) *ppvObject = static_cast<IOleInPlaceSiteWindowless*>(this);
    else if (riid == IID_IOleClientSite) *ppvObject = static_cast<IOleClientSite*>(this);
    else if (riid == IID_IOleInPlaceSiteWindowless || riid == IID_IOleInPlaceSiteEx || riid == IID_IOleInPlaceSite ||
             riid == IID_IOleWindow)
        *ppvObject = static_cast<IOleInPlaceSiteWindowless*>(this);
    else if (riid == IID_IOleControlSite) *ppvObject = static_cast<IOleControlSite*>(this);
    else if (riid == IID_IOleContainer) *ppvObject = static_cast<IOleContainer*>(this);
    else if (riid == IID_IObjectWithSite) *ppvObject = static_cast<IObjectWithSite*>(this);
    if (*ppvObject == NULL) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

// --- IObjectWithSite ---------------------------------------------------------

STDMETHODIMP CActiveXCtrl::SetSite(IUnknown* pUnkSite)
{
    if (m_pUnkSite != NULL) {
        m_pUnkSite->Release();
        m_pUnkSite = NULL;
    }
    if (pUnkSite != NULL) {
        m_pUnkSite = pUnkSite;
        m_pUnkSite->AddRef();
    }
    return S_OK;
}

STDMETHODIMP CActiveXCtrl::GetSite(REFIID riid, LPVOID* ppvSite)
{
    if (ppvSite == NULL) return E_POINTER;
    *ppvSite = NULL;
    if (m_pUnkSite == NULL) return E_FAIL;
    return m_pUnkSite->QueryInterface(riid, ppvSite);
}

// --- IOleClientSite ------------------------------------------------------------

STDMETHODIMP CActiveXCtrl::SaveObject() { return E_NOTIMPL; }

STDMETHODIMP CActiveXCtrl::GetMoniker(DWORD, DWORD, IMoniker** ppmk)
{
    if (ppmk != NULL) *ppmk = NULL;
    return E_NOTIMPL;
}

STDMETHODIMP CActiveXCtrl::GetContainer(IOleContainer** ppContainer)
{
    if (ppContainer == NULL) return E_POINTER;
    *ppContainer = NULL;
    HRESULT hr = E_NOTIMPL;
    if (m_pUnkSite != NULL) hr = m_pUnkSite->QueryInterface(IID_IOleContainer, reinterpret_cast<LPVOID*>(ppContainer));
    if (FAILED(hr)) hr = QueryInterface(IID_IOleContainer, reinterpret_cast<LPVOID*>(ppContainer));
    return hr;
}

STDMETHODIMP CActiveXCtrl::ShowObject()
{
    if (m_pOwner == NULL) return E_UNEXPECTED;
    HDC hDC = ::GetDC(m_pOwner->m_hwndHost);
    if (hDC == NULL) return E_FAIL;
    if (m_pViewObject != NULL) {
        RECTL bounds = {m_pOwner->m_rcItem.left, m_pOwner->m_rcItem.top, m_pOwner->m_rcItem.right,
                        m_pOwner->m_rcItem.bottom};
        m_pViewObject->Draw(DVASPECT_CONTENT, -1, NULL, NULL, NULL, hDC, &bounds, &bounds, NULL, 0);
    }
    ::ReleaseDC(m_pOwner->m_hwndHost, hDC);
    return S_OK;
}

STDMETHODIMP CActiveXCtrl::OnShowWindow(BOOL) { return E_NOTIMPL; }
STDMETHODIMP CActiveXCtrl::RequestNewObjectLayout() { return E_NOTIMPL; }

// --- IOleInPlaceSiteWindowless -------------------------------------------------

STDMETHODIMP CActiveXCtrl::CanWindowlessActivate() { return S_OK; }

STDMETHODIMP CActiveXCtrl::GetCapture()
{
    if (m_pOwner == NULL) return E_UNEXPECTED;
    return m_bCaptured ? S_OK : S_FALSE;
}

STDMETHODIMP CActiveXCtrl::SetCapture(BOOL fCapture)
{
    if (m_pOwner == NULL) return E_UNEXPECTED;
    m_bCaptured = (fCapture == TRUE);
    if (fCapture) ::SetCapture(m_pOwner->m_hwndHost);
    else ::ReleaseCapture();
    return S_OK;
}

STDMETHODIMP CActiveXCtrl::GetFocus()
{
    if (m_pOwner == NULL) return E_UNEXPECTED;
    return m_bFocused ? S_OK : S_FALSE;
}

STDMETHODIMP CActiveXCtrl::SetFocus(BOOL fFocus)
{
    if (m_pOwner == NULL) return E_UNEXPECTED;
    if (fFocus) m_pOwner->SetFocus();
    m_bFocused = (fFocus == TRUE);
    return S_OK;
}

STDMETHODIMP CActiveXCtrl::GetDC(LPCRECT, DWORD grfFlags, HDC* phDC)
{
    if (phDC == NULL) return E_POINTER;
    if (m_pOwner == NULL) return E_UNEXPECTED;
    if (m_bWindowless) return S_FALSE;
    *phDC = ::GetDC(m_pOwner->m_hwndHost);
    if ((grfFlags & OLEDC_PAINTBKGND) != 0) {
        RECT rcItem = m_pOwner->GetPos();
        ::OffsetRect(&rcItem, -rcItem.left, -rcItem.top);
        ::FillRect(*phDC, &rcItem, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    }
    return S_OK;
}

STDMETHODIMP CActiveXCtrl::ReleaseDC(HDC hDC)
{
    if (m_pOwner == NULL) return E_UNEXPECTED;
    ::ReleaseDC(m_pOwner->m_hwndHost, hDC);
    return S_OK;
}

STDMETHODIMP CActiveXCtrl::InvalidateRect(LPCRECT pRect, BOOL fErase)
{
    if (m_pOwner == NULL) return E_UNEXPECTED;
    if (m_pOwner->m_hwndHost == NULL) return E_FAIL;
    return ::InvalidateRect(m_pOwner->m_hwndHost, pRect, fErase) ? S_OK : E_FAIL;
}

STDMETHODIMP CActiveXCtrl::InvalidateRgn(HRGN hRGN, BOOL fErase)
{
    if (m_pOwner == NULL) return E_UNEXPECTED;
    return ::InvalidateRgn(m_pOwner->m_hwndHost, hRGN, fErase) ? S_OK : E_FAIL;
}

STDMETHODIMP CActiveXCtrl::ScrollRect(INT, INT, LPCRECT, LPCRECT) { return S_OK; }
STDMETHODIMP CActiveXCtrl::AdjustRect(LPRECT) { return S_OK; }

STDMETHODIMP CActiveXCtrl::OnDefWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* plResult)
{
    if (m_pOwner == NULL) return E_UNEXPECTED;
    LRESULT lResult = ::DefWindowProc(m_pOwner->m_hwndHost, msg, wParam, lParam);
    if (plResult != NULL) *plResult = lResult;
    return S_OK;
}

// --- IOleInPlaceSiteEx -----------------------------------------------------------

STDMETHODIMP CActiveXCtrl::OnInPlaceActivateEx(BOOL*, DWORD dwFlags)
{
    if (m_pOwner == NULL || m_pOwner->m_pUnk == NULL) return E_UNEXPECTED;
    // Locked once per activation and unlocked at deactivation, so that the
    // object can stop running when its host lets it go.
    if (m_pLockedObject == NULL) {
        ::OleLockRunning(m_pOwner->m_pUnk, TRUE, FALSE);
        m_pLockedObject = m_pOwner->m_pUnk;
        m_pLockedObject->AddRef();
    }
    CPaintManagerUI* pManager = m_pOwner->GetManager();
    HWND hWndFrame = pManager != NULL ? pManager->GetPaintWindow() : NULL;
    HRESULT hr = E_FAIL;
    if ((dwFlags & ACTIVATE_WINDOWLESS) != 0) {
        m_bWindowless = true;
        hr = m_pOwner->m_pUnk->QueryInterface(IID_IOleInPlaceObjectWindowless,
                                              reinterpret_cast<LPVOID*>(&m_pInPlaceObject));
        m_pOwner->m_hwndHost = hWndFrame;
        m_pOwner->RegisterMessageFilter();
    }
    if (FAILED(hr)) {
        m_bWindowless = false;
        hr = CreateActiveXWnd();
        if (FAILED(hr)) return hr;
        hr = m_pOwner->m_pUnk->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<LPVOID*>(&m_pInPlaceObject));
    }
    if (m_pInPlaceObject != NULL && !m_pOwner->IsMFC()) {
        RECT rcItem = m_pOwner->ObjectRect();
        m_pInPlaceObject->SetObjectRects(&rcItem, &rcItem);
    }
    m_bInPlaceActive = SUCCEEDED(hr);
    return hr;
}

STDMETHODIMP CActiveXCtrl::OnInPlaceDeactivateEx(BOOL)
{
    m_bInPlaceActive = false;
    if (m_pInPlaceObject != NULL) {
        m_pInPlaceObject->Release();
        m_pInPlaceObject = NULL;
    }
    if (m_pLockedObject != NULL) {
        ::OleLockRunning(m_pLockedObject, FALSE, FALSE);
        m_pLockedObject->Release();
        m_pLockedObject = NULL;
    }
    DestroyActiveXWnd();
    return S_OK;
}

STDMETHODIMP CActiveXCtrl::RequestUIActivate() { return S_OK; }

// --- IOleInPlaceSite ---------------------------------------------------------------

STDMETHODIMP CActiveXCtrl::CanInPlaceActivate() { return S_OK; }

STDMETHODIMP CActiveXCtrl::OnInPlaceActivate()
{
    BOOL bDummy = FALSE;
    return OnInPlaceActivateEx(&bDummy, 0);
}

STDMETHODIMP CActiveXCtrl::OnUIActivate()
{
    m_bUIActivated = true;
    return S_OK;
}

STDMETHODIMP CActiveXCtrl::GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc,
                                            LPRECT lprcPosRect, LPRECT lprcClipRect, LPOLEINPLACEFRAMEINFO lpFrameInfo)
{
    if (ppDoc == NULL || ppFrame == NULL || lprcPosRect == NULL || lprcClipRect == NULL) return E_POINTER;
    if (m_pWindow != NULL) {
        ::GetClientRect(*m_pWindow, lprcPosRect);
        ::GetClientRect(*m_pWindow, lprcClipRect);
    }
    *ppFrame = new (std::nothrow) CActiveXFrameWnd(m_pOwner);
    *ppDoc = NULL;
    if (lpFrameInfo != NULL) {
        if (m_hAccel == NULL) {
            ACCEL ac = {0, 0, 0};
            m_hAccel = ::CreateAcceleratorTable(&ac, 1);
        }
        CPaintManagerUI* pManager = m_pOwner != NULL ? m_pOwner->GetManager() : NULL;
        lpFrameInfo->cb = sizeof(OLEINPLACEFRAMEINFO);
        lpFrameInfo->fMDIApp = FALSE;
        lpFrameInfo->hwndFrame = pManager != NULL ? pManager->GetPaintWindow() : NULL;
        lpFrameInfo->haccel = m_hAccel;
        lpFrameInfo->cAccelEntries = 1;
    }
    return S_OK;
}

STDMETHODIMP CActiveXCtrl::Scroll(SIZE) { return E_NOTIMPL; }

STDMETHODIMP CActiveXCtrl::OnUIDeactivate(BOOL)
{
    m_bUIActivated = false;
    return S_OK;
}

STDMETHODIMP CActiveXCtrl::OnInPlaceDeactivate() { return OnInPlaceDeactivateEx(TRUE); }
STDMETHODIMP CActiveXCtrl::DiscardUndoState() { return E_NOTIMPL; }
STDMETHODIMP CActiveXCtrl::DeactivateAndUndo() { return E_NOTIMPL; }
STDMETHODIMP CActiveXCtrl::OnPosRectChange(LPCRECT) { return E_NOTIMPL; }

// --- IOleWindow ------------------------------------------------------------------------

STDMETHODIMP CActiveXCtrl::GetWindow(HWND* phwnd)
{
    if (phwnd == NULL) return E_POINTER;
    if (m_pOwner == NULL) return E_UNEXPECTED;
    if (m_pOwner->m_hwndHost == NULL) CreateActiveXWnd();
    if (m_pOwner->m_hwndHost == NULL) return E_FAIL;
    *phwnd = m_pOwner->m_hwndHost;
    return S_OK;
}

STDMETHODIMP CActiveXCtrl::ContextSensitiveHelp(BOOL) { return S_OK; }

// --- IOleControlSite ---------------------------------------------------------------------

STDMETHODIMP CActiveXCtrl::OnControlInfoChanged() { return S_OK; }
STDMETHODIMP CActiveXCtrl::LockInPlaceActive(BOOL) { return S_OK; }

STDMETHODIMP CActiveXCtrl::GetExtendedControl(IDispatch** ppDisp)
{
    if (ppDisp == NULL) return E_POINTER;
    if (m_pOwner == NULL || m_pOwner->m_pUnk == NULL) return E_UNEXPECTED;
    return m_pOwner->m_pUnk->QueryInterface(IID_IDispatch, reinterpret_cast<LPVOID*>(ppDisp));
}

STDMETHODIMP CActiveXCtrl::TransformCoords(POINTL*, POINTF*, DWORD) { return S_OK; }
STDMETHODIMP CActiveXCtrl::TranslateAccelerator(MSG*, DWORD) { return S_FALSE; }

STDMETHODIMP CActiveXCtrl::OnFocus(BOOL fGotFocus)
{
    m_bFocused = (fGotFocus == TRUE);
    return S_OK;
}

STDMETHODIMP CActiveXCtrl::ShowPropertyFrame() { return E_NOTIMPL; }

// --- IOleContainer -------------------------------------------------------------------------

STDMETHODIMP CActiveXCtrl::EnumObjects(DWORD, IEnumUnknown** ppenum)
{
    if (ppenum == NULL) return E_POINTER;
    if (m_pOwner == NULL) return E_UNEXPECTED;
    *ppenum = new (std::nothrow) CActiveXEnum(m_pOwner->m_pUnk);
    return S_OK;
}

STDMETHODIMP CActiveXCtrl::LockContainer(BOOL fLock)
{
    m_bLocked = fLock != FALSE;
    return S_OK;
}

STDMETHODIMP CActiveXCtrl::ParseDisplayName(IBindCtx*, LPOLESTR, ULONG*, IMoniker**) { return E_NOTIMPL; }

// --- The child window ----------------------------------------------------------------------

HRESULT CActiveXCtrl::CreateActiveXWnd()
{
    if (m_pWindow != NULL) return S_OK;
    m_pWindow = new (std::nothrow) CActiveXWnd;
    if (m_pWindow == NULL) return E_OUTOFMEMORY;
    CPaintManagerUI* pManager = m_pOwner != NULL ? m_pOwner->GetManager() : NULL;
    HWND hWnd = m_pWindow->Init(this, pManager != NULL ? pManager->GetPaintWindow() : NULL);
    if (m_pOwner != NULL) m_pOwner->m_hwndHost = hWnd;
    return S_OK;
}

void CActiveXCtrl::DestroyActiveXWnd()
{
    if (m_pWindow == NULL) return;
    HWND hWnd = *m_pWindow;
    // The owner must not keep a handle of a window that is gone.
    if (m_pOwner != NULL && m_pOwner->m_hwndHost == hWnd) m_pOwner->m_hwndHost = NULL;
    if (::IsWindow(hWnd)) ::DestroyWindow(hWnd);
    delete m_pWindow;
    m_pWindow = NULL;
}

void CActiveXCtrl::ActivateFromWindow(LONG iVerb)
{
    if (m_pOwner == NULL || m_pWindow == NULL || m_pOwner->m_bReleasing) return;
    IOleObject* pUnk = NULL;
    m_pOwner->GetControl(IID_IOleObject, reinterpret_cast<LPVOID*>(&pUnk));
    if (pUnk == NULL) return;
    IOleClientSite* pOleClientSite = NULL;
    QueryInterface(IID_IOleClientSite, reinterpret_cast<LPVOID*>(&pOleClientSite));
    RECT rcItem = m_pOwner->GetPos();
    pUnk->DoVerb(iVerb, NULL, pOleClientSite, 0, *m_pWindow, &rcItem);
    if (pOleClientSite != NULL) pOleClientSite->Release();
    pUnk->Release();
}

}  // namespace KiteLib
