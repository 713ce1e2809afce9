// The ActiveX host control: creating the OLE object and its site, releasing
// them, keeping the object's rectangles and child window in step with the
// control, painting a windowless object and feeding it the paint window's
// messages.
#include "activex/activex.h"

#include <string.h>

#include "activex/activex_site.h"
#include "paint_manager.h"

namespace KiteLib {

namespace {

// HIMETRIC units (0.01 mm) of a length in screen pixels.
SIZEL PixelsToHimetric(int cx, int cy)
{
    HDC hDC = ::GetDC(NULL);
    const int dpiX = ::GetDeviceCaps(hDC, LOGPIXELSX);
    const int dpiY = ::GetDeviceCaps(hDC, LOGPIXELSY);
    ::ReleaseDC(NULL, hDC);
    // An inch is 2540 HIMETRIC units, so at 96 dpi a length of 96 pixels gives 2540 and 48 pixels
    // give 1270.
    SIZEL hm = {::MulDiv(cx, 2540, dpiX), ::MulDiv(cy, 2540, dpiY)};
    return hm;
}

const OLECHAR kContainerName[] = L"UIActiveX";

}  // namespace

// Delayed creation is the default: setting a class id only stores it, and the object is made at
// the first SetPos.
CActiveXUI::CActiveXUI()
    : m_clsid(CLSID_NULL),
      m_bCreated(false),
      m_bDelayCreate(true),
      m_bMFC(false),
      m_pUnk(NULL),
      m_pControl(NULL),
      m_hwndHost(NULL),
      m_bFilterRegistered(false),
      m_bReleasing(false)
{
}

// The qualified call names this class's own version, the one that can still run during
// destruction.
CActiveXUI::~CActiveXUI() { CActiveXUI::ReleaseControl(); }

CControlUI* CActiveXUI::CreateControl() { return new CActiveXUI; }

LPCSTR CActiveXUI::GetClass() const { return "ActiveXUI"; }

LPVOID CActiveXUI::GetInterface(LPCSTR pstrName)
{
    // The cast fixes the pointer type before it becomes a void pointer; the receiver must cast it
    // back to CActiveXUI.
    if (strcmp(pstrName, "ActiveX") == 0) return static_cast<CActiveXUI*>(this);
    return CControlUI::GetInterface(pstrName);
}

HWND CActiveXUI::GetHostWindow() const { return m_hwndHost; }
CLSID CActiveXUI::GetClisd() const { return m_clsid; }

RECT CActiveXUI::ObjectRect() const
{
    RECT rc = m_rcItem;
    // A windowless object works in the paint window's coordinates and gets the item rectangle as
    // it is. One with a child window counts from that window's corner: {10, 20, 110, 70} becomes
    // {0, 0, 100, 50}.
    if (m_pControl != NULL && !m_pControl->m_bWindowless) ::OffsetRect(&rc, -rc.left, -rc.top);
    return rc;
}

void CActiveXUI::PlaceChildWindow()
{
    if (m_pControl == NULL || m_pControl->m_bWindowless || m_pControl->m_pWindow == NULL) return;
    ::MoveWindow(*m_pControl->m_pWindow, m_rcItem.left, m_rcItem.top, m_rcItem.right - m_rcItem.left,
                 m_rcItem.bottom - m_rcItem.top, TRUE);
}

void CActiveXUI::ShowChildWindow()
{
    // A child window is drawn by the system apart from the control's painting, so hiding the
    // control must hide it explicitly.
    if (m_hwndHost == NULL || m_pControl == NULL || m_pControl->m_bWindowless) return;
    ::ShowWindow(m_hwndHost, IsVisible() ? SW_SHOW : SW_HIDE);
}

void CActiveXUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    // The base call comes first because everything below works from the m_rcItem it updates.
    CControlUI::SetPos(rc, bNeedInvalidate);
    // The first layout is where delayed creation happens. m_bCreated is set even when creation
    // fails, so later layouts do not try again.
    if (!m_bCreated) DoCreateControl();
    if (m_pUnk == NULL || m_pControl == NULL) return;
    // SetExtent takes HIMETRIC units, while SetObjectRects below takes pixels.
    SIZEL hmSize = PixelsToHimetric(m_rcItem.right - m_rcItem.left, m_rcItem.bottom - m_rcItem.top);
    m_pUnk->SetExtent(DVASPECT_CONTENT, &hmSize);
    if (m_pControl->m_pInPlaceObject != NULL) {
        RECT rcObject = ObjectRect();
        m_pControl->m_pInPlaceObject->SetObjectRects(&rcObject, &rcObject);
    }
    PlaceChildWindow();
}

void CActiveXUI::Move(SIZE szOffset, bool bNeedInvalidate)
{
    CControlUI::Move(szOffset, bNeedInvalidate);
    PlaceChildWindow();
}

void CActiveXUI::SetVisible(bool bVisible)
{
    CControlUI::SetVisible(bVisible);
    ShowChildWindow();
}

void CActiveXUI::SetInternVisible(bool bVisible)
{
    CControlUI::SetInternVisible(bVisible);
    ShowChildWindow();
}

void CActiveXUI::DoPaint(HDC hDC, const RECT& rcPaint)
{
    // Also stores the part to paint in m_rcPaint; without an overlap there is nothing to draw.
    if (!::IntersectRect(&m_rcPaint, &rcPaint, &m_rcItem)) return;
    // An object with its own child window paints itself; only a windowless one is drawn from here.
    if (m_pControl == NULL || !m_pControl->m_bWindowless || m_pControl->m_pViewObject == NULL) return;
    RECTL bounds = {m_rcItem.left, m_rcItem.top, m_rcItem.right, m_rcItem.bottom};
    m_pControl->m_pViewObject->Draw(DVASPECT_CONTENT, -1, NULL, NULL, NULL, hDC, &bounds, &bounds, NULL, 0);
}

void CActiveXUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    // Attribute order matters once delayed creation is off: the class id then creates the object
    // at once, so the module name must already be set to be used.
    if (strcmp(pstrName, "clsid") == 0) CreateControl(pstrValue);
    else if (strcmp(pstrName, "modulename") == 0) SetModuleName(pstrValue);
    else if (strcmp(pstrName, "delaycreate") == 0) SetDelayCreate(strcmp(pstrValue, "true") == 0);
    else CControlUI::SetAttribute(pstrName, pstrValue);
}

bool CActiveXUI::IsDelayCreate() const { return m_bDelayCreate; }

void CActiveXUI::SetDelayCreate(bool bDelayCreate)
{
    if (m_bDelayCreate == bDelayCreate) return;
    // Turning the delay off makes up for a creation still waiting; without a class id,
    // CreateControl does it later.
    if (!bDelayCreate && !m_bCreated && m_clsid != CLSID_NULL) DoCreateControl();
    m_bDelayCreate = bDelayCreate;
}

bool CActiveXUI::IsMFC() const { return m_bMFC; }
void CActiveXUI::SetMFC(bool bMFC) { m_bMFC = bMFC; }

bool CActiveXUI::CreateControl(LPCSTR pstrCLSID)
{
    CLSID clsid = CLSID_NULL;
    OLECHAR szCLSID[100] = {0};
    // The length passed is one less than the zeroed buffer, which keeps the last character as
    // terminator.
    if (pstrCLSID != NULL)
        ::MultiByteToWideChar(::GetACP(), 0, pstrCLSID, -1, szCLSID, static_cast<int>(ARRAYSIZE(szCLSID)) - 1);
    // A leading brace marks a class id in text form, anything else is taken as a ProgID. Text that
    // resolves to no class leaves CLSID_NULL, which the overload below refuses.
    if (pstrCLSID != NULL && pstrCLSID[0] == '{') ::CLSIDFromString(szCLSID, &clsid);
    else ::CLSIDFromProgID(szCLSID, &clsid);
    return CreateControl(clsid);
}

bool CActiveXUI::CreateControl(const CLSID clsid)
{
    if (clsid == CLSID_NULL) return false;
    m_clsid = clsid;
    // Lets the next SetPos create the new class's object; DoCreateControl releases the previous
    // one first.
    m_bCreated = false;
    if (!m_bDelayCreate) DoCreateControl();
    // Says that the class id was accepted, not that an object exists: creation may still be
    // waiting.
    return true;
}

void CActiveXUI::SetModuleName(LPCSTR pstrText) { m_sModuleName = pstrText; }
CKiteString CActiveXUI::GetModuleName() const { return m_sModuleName; }

HRESULT CActiveXUI::GetControl(const IID iid, LPVOID* ppRet)
{
    if (ppRet == NULL) return E_POINTER;
    // With delayed creation this is the answer until the first layout has made the object. On
    // success the caller owns a reference and must release it.
    if (m_pUnk == NULL) return E_PENDING;
    return m_pUnk->QueryInterface(iid, ppRet);
}

LRESULT CActiveXUI::TranslateForHostWindow(IUnknown* pObject, MSG* pMsg) const
{
    // Climbs from the focused window through its parents, so the object sees the key only when the
    // focus is in the host window or below it. S_FALSE means the key was not translated.
    for (HWND hWnd = ::GetFocus(); hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        if (hWnd != m_hwndHost) continue;
        IOleInPlaceActiveObject* pActive = NULL;
        pObject->QueryInterface(IID_IOleInPlaceActiveObject, reinterpret_cast<LPVOID*>(&pActive));
        if (pActive == NULL) return S_FALSE;
        HRESULT hr = pActive->TranslateAccelerator(pMsg);
        pActive->Release();
        return hr;
    }
    return S_FALSE;
}

HRESULT CActiveXUI::ConnectEvents(IUnknown* pSource, REFIID riidEvents, IUnknown* pSink, bool bAdvise,
                                  DWORD& dwCookie)
{
    IConnectionPointContainer* pCPC = NULL;
    HRESULT hr = pSource->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<LPVOID*>(&pCPC));
    if (FAILED(hr)) return hr;
    IConnectionPoint* pCP = NULL;
    hr = pCPC->FindConnectionPoint(riidEvents, &pCP);
    if (SUCCEEDED(hr)) {
        // Advise writes the cookie that Unadvise later needs, so the caller must keep it for as
        // long as the connection lasts. The sink plays no part in disconnecting.
        if (bAdvise) hr = pCP->Advise(pSink, &dwCookie);
        else hr = pCP->Unadvise(dwCookie);
        pCP->Release();
    }
    pCPC->Release();
    return hr;
}

void CActiveXUI::RegisterMessageFilter()
{
    if (m_bFilterRegistered || m_pManager == NULL) return;
    // Keeps the manager's answer, so a refused registration can be tried again and an accepted one
    // is not repeated.
    m_bFilterRegistered = m_pManager->AddMessageFilter(this);
}

void CActiveXUI::ReleaseControl()
{
    // Leaves the manager's filter list before the object goes, so no message is filtered through a
    // control without its object.
    if (m_pManager != NULL && m_bFilterRegistered) m_pManager->RemoveMessageFilter(this);
    m_bFilterRegistered = false;
    if (m_pUnk != NULL) {
        // While the object closes, its window's focus may fall back to the
        // site's window, which must not activate the object again.
        m_bReleasing = true;
        IObjectWithSite* pSite = NULL;
        m_pUnk->QueryInterface(IID_IObjectWithSite, reinterpret_cast<LPVOID*>(&pSite));
        if (pSite != NULL) {
            // Undoes the SetSite made at creation, so the object drops its reference to the site.
            pSite->SetSite(NULL);
            pSite->Release();
        }
        if (!IsMFC()) m_pUnk->Close(OLECLOSE_NOSAVE);
        // The client site is taken away only after Close, during which the object may still call
        // it.
        m_pUnk->SetClientSite(NULL);
        m_pUnk->Release();
        m_pUnk = NULL;
        m_bReleasing = false;
    }
    if (m_pControl != NULL) {
        // The site is reference counted and can outlive this control if the object still holds it;
        // clearing the owner keeps it from reaching a destroyed control.
        m_pControl->m_pOwner = NULL;
        m_pControl->Release();
        m_pControl = NULL;
    }
    m_hwndHost = NULL;
}

namespace {

// The object from the module's own class factory; NULL when the module does
// not load or cannot make it (the caller then asks COM).
IOleControl* CreateFromModule(const CKiteString& sModule, REFCLSID clsid, HRESULT& hr)
{
    // Going straight to the module's factory lets a class be used that is not registered with COM.
    if (sModule.IsEmpty()) return NULL;
    HMODULE hModule = ::LoadLibraryA(sModule.GetData());
    if (hModule == NULL) return NULL;
    typedef HRESULT(__stdcall * DllGetClassObjectFunc)(REFCLSID, REFIID, LPVOID*);
    DllGetClassObjectFunc getClassObject =
        reinterpret_cast<DllGetClassObjectFunc>(::GetProcAddress(hModule, "DllGetClassObject"));
    if (getClassObject == NULL) return NULL;
    IClassFactory* pFactory = NULL;
    hr = getClassObject(clsid, IID_IClassFactory, reinterpret_cast<LPVOID*>(&pFactory));
    if (FAILED(hr) || pFactory == NULL) return NULL;
    IOleControl* pOleControl = NULL;
    hr = pFactory->CreateInstance(NULL, IID_IOleObject, reinterpret_cast<LPVOID*>(&pOleControl));
    pFactory->Release();
    return SUCCEEDED(hr) ? pOleControl : NULL;
}

}  // namespace

bool CActiveXUI::DoCreateControl()
{
    // Any earlier object and site are dropped first, so this can be called again for a new class.
    ReleaseControl();
    // Set before the attempt, so a failure is not repeated at each layout; CreateControl with a
    // class id clears it again.
    m_bCreated = true;
    HRESULT hr = E_FAIL;
    IOleControl* pOleControl = CreateFromModule(m_sModuleName, m_clsid, hr);
    if (pOleControl == NULL) {
        hr = ::CoCreateInstance(m_clsid, NULL, CLSCTX_ALL, IID_IOleControl, reinterpret_cast<LPVOID*>(&pOleControl));
        if (FAILED(hr) || pOleControl == NULL) return false;
    }
    pOleControl->QueryInterface(IID_IOleObject, reinterpret_cast<LPVOID*>(&m_pUnk));
    // m_pUnk now holds its own reference, the one ReleaseControl gives back.
    pOleControl->Release();
    if (m_pUnk == NULL) return false;

    m_pControl = new CActiveXCtrl();
    m_pControl->m_pOwner = this;
    DWORD dwMiscStatus = 0;
    m_pUnk->GetMiscStatus(DVASPECT_CONTENT, &dwMiscStatus);
    IOleClientSite* pOleClientSite = NULL;
    m_pControl->QueryInterface(IID_IOleClientSite, reinterpret_cast<LPVOID*>(&pOleClientSite));
    // Objects with this flag need their site before InitNew, for instance to read ambient
    // properties; the others get it after initialisation, below.
    if ((dwMiscStatus & OLEMISC_SETCLIENTSITEFIRST) != 0) m_pUnk->SetClientSite(pOleClientSite);
    IPersistStreamInit* pPersistStreamInit = NULL;
    m_pUnk->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<LPVOID*>(&pPersistStreamInit));
    if (pPersistStreamInit != NULL) {
        hr = pPersistStreamInit->InitNew();
        pPersistStreamInit->Release();
    }
    if (FAILED(hr)) {
        pOleClientSite->Release();
        return false;
    }
    if ((dwMiscStatus & OLEMISC_SETCLIENTSITEFIRST) == 0) m_pUnk->SetClientSite(pOleClientSite);

    // Tries the richest view interface first. Each of the three extends the next, so one pointer
    // can hold whichever is found; hit testing in MessageHandler needs the first.
    hr = m_pUnk->QueryInterface(IID_IViewObjectEx, reinterpret_cast<LPVOID*>(&m_pControl->m_pViewObject));
    if (FAILED(hr)) hr = m_pUnk->QueryInterface(IID_IViewObject2, reinterpret_cast<LPVOID*>(&m_pControl->m_pViewObject));
    if (FAILED(hr)) hr = m_pUnk->QueryInterface(IID_IViewObject, reinterpret_cast<LPVOID*>(&m_pControl->m_pViewObject));
    m_pUnk->SetHostNames(kContainerName, NULL);
    // Sent while GetControl already works but before activation, so a listener can set the object
    // up before it shows.
    if (m_pManager != NULL) m_pManager->SendNotify(this, "showactivex", 0, 0, false);
    // An object meant to be invisible at run time is created but not activated in place.
    if ((dwMiscStatus & OLEMISC_INVISIBLEATRUNTIME) == 0 && m_pManager != NULL) {
        try {
            hr = m_pUnk->DoVerb(OLEIVERB_INPLACEACTIVATE, NULL, pOleClientSite, 0, m_pManager->GetPaintWindow(),
                                &m_rcItem);
        } catch (...) {
        }
    }
    IObjectWithSite* pSite = NULL;
    m_pUnk->QueryInterface(IID_IObjectWithSite, reinterpret_cast<LPVOID*>(&pSite));
    if (pSite != NULL) {
        pSite->SetSite(static_cast<IOleClientSite*>(m_pControl));
        pSite->Release();
    }
    pOleClientSite->Release();
    return SUCCEEDED(hr);
}

LRESULT CActiveXUI::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    // Only an active windowless object needs messages passed on; one with a child window receives
    // its own.
    if (m_pControl == NULL || !m_pControl->m_bInPlaceActive || !m_pControl->m_bWindowless ||
        m_pControl->m_pInPlaceObject == NULL)
        return 0;
    const bool bMouse = uMsg >= WM_MOUSEFIRST && uMsg <= WM_MOUSELAST;
    if (bMouse && !IsMouseEnabled()) return 0;
    bool bWasHandled = true;
    if (bMouse || uMsg == WM_SETCURSOR) {
        // While the object holds the capture, mouse messages count as hits wherever the pointer
        // is, so a drag can leave its rectangle.
        DWORD dwHitResult = m_pControl->m_bCaptured ? HITRESULT_HIT : HITRESULT_OUTSIDE;
        if (dwHitResult == HITRESULT_OUTSIDE) {
            if (m_pControl->m_pViewObject == NULL) return 0;
            IViewObjectEx* pViewEx = NULL;
            m_pControl->m_pViewObject->QueryInterface(IID_IViewObjectEx, reinterpret_cast<LPVOID*>(&pViewEx));
            if (pViewEx != NULL) {
                // WM_SETCURSOR carries no point: take the cursor's place.
                POINT ptMouse = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
                if (uMsg == WM_SETCURSOR && m_pManager != NULL) {
                    ::GetCursorPos(&ptMouse);
                    ::ScreenToClient(m_pManager->GetPaintWindow(), &ptMouse);
                }
                pViewEx->QueryHitPoint(DVASPECT_CONTENT, &m_rcItem, ptMouse, 0, &dwHitResult);
                pViewEx->Release();
            }
        }
        // Without capture the object itself decides what it covers; one that offers no
        // IViewObjectEx stays at "outside" and gets no mouse messages.
        if (dwHitResult != HITRESULT_HIT) return 0;
        // The object sees the message, but it is reported as not handled, so the usual cursor
        // handling can go on.
        if (uMsg == WM_SETCURSOR) bWasHandled = false;
    } else if (uMsg >= WM_KEYFIRST && uMsg <= WM_UNICHAR) {
        // A windowless object has no system focus of its own, so the control's focus decides who
        // gets the keys.
        if (!IsFocused()) return 0;
    } else if (uMsg == WM_HELP || uMsg == WM_CONTEXTMENU) {
        bWasHandled = false;
    } else {
        return 0;
    }
    LRESULT lResult = 0;
    HRESULT hr = m_pControl->m_pInPlaceObject->OnWindowMessage(uMsg, wParam, lParam, &lResult);
    // With another result, such as S_FALSE for a message the object did not process, the caller's
    // bHandled stays as it came in.
    if (hr == S_OK) bHandled = bWasHandled;
    return lResult;
}

}  // namespace KiteLib
