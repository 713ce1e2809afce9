// The stand-in OLE control: one object class that plays a windowless or a
// windowed control, the Flash control or the web browser, with the class
// factories for the module route (DllGetClassObject) and for per-process
// registration, and the record of what its host did to it.
#define KITE_OLE_STANDIN_BUILDING
#include "ole_standin.h"

#include <exdisp.h>
#include <exdispid.h>
#include <mshtmhst.h>
#include <ocidl.h>
#include <olectl.h>
#include <string.h>
#include <wchar.h>

namespace {

StandInState g_state;
HINSTANCE g_module = NULL;

const CLSID kCLSID_Flash = {0xD27CDB6E, 0xAE6D, 0x11CF, {0x96, 0xB8, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
const IID kIID_IShockwaveFlash = {0xD27CDB6C, 0xAE6D, 0x11CF, {0x96, 0xB8, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
const IID kDIID_FlashEvents = {0xD27CDB6D, 0xAE6D, 0x11CF, {0x96, 0xB8, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
const IID kIID_ICustomDoc = {0x3050f3f0, 0x98b5, 0x11cf, {0xbb, 0x82, 0x00, 0xaa, 0x00, 0xbd, 0xce, 0x0b}};

enum Kind { KindWindowless, KindWindowed, KindInvisible, KindFlash, KindBrowser };

bool RunsWindowless(Kind kind) { return kind == KindWindowless || kind == KindFlash || kind == KindInvisible; }

// The document a navigation leaves behind: it takes the host's UI handler.
class CStandInDocument : public ICustomDoc {
public:
    CStandInDocument() : m_ref(1) { g_state.liveObjects++; }
    virtual ~CStandInDocument() { g_state.liveObjects--; }
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv)
    {
        *ppv = NULL;
        if (riid == IID_IUnknown || riid == kIID_ICustomDoc || riid == IID_IDispatch) *ppv = static_cast<ICustomDoc*>(this);
        if (*ppv == NULL) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() { return ++m_ref; }
    STDMETHODIMP_(ULONG) Release()
    {
        ULONG r = --m_ref;
        if (r == 0) delete this;
        return r;
    }
    STDMETHODIMP SetUIHandler(IDocHostUIHandler* pUIHandler)
    {
        g_state.uiHandlerSet++;
        g_state.uiHandler = pUIHandler;
        return S_OK;
    }

private:
    ULONG m_ref;
};

class CStandIn;

// The web browser face: a tear-off whose identity is the control's.
class CBrowserFace : public IWebBrowser2 {
public:
    explicit CBrowserFace(CStandIn* outer) : m_outer(outer) {}
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv);
    STDMETHODIMP_(ULONG) AddRef();
    STDMETHODIMP_(ULONG) Release();
    STDMETHODIMP GetTypeInfoCount(UINT*) { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) { return E_NOTIMPL; }
    STDMETHODIMP Navigate(BSTR URL, VARIANT*, VARIANT*, VARIANT*, VARIANT*);
    STDMETHODIMP Navigate2(VARIANT* URL, VARIANT*, VARIANT*, VARIANT*, VARIANT*);
    STDMETHODIMP GoBack() { return S_OK; }
    STDMETHODIMP GoForward() { return S_OK; }
    STDMETHODIMP Refresh() { return S_OK; }
    STDMETHODIMP Refresh2(VARIANT*) { return S_OK; }
    STDMETHODIMP get_Document(IDispatch** ppDisp)
    {
        *ppDisp = reinterpret_cast<IDispatch*>(static_cast<ICustomDoc*>(new CStandInDocument));
        return S_OK;
    }
    STDMETHODIMP GoHome() { return E_NOTIMPL; }
    STDMETHODIMP GoSearch() { return E_NOTIMPL; }
    STDMETHODIMP Stop() { return E_NOTIMPL; }
    STDMETHODIMP get_Application(IDispatch **) { return E_NOTIMPL; }
    STDMETHODIMP get_Parent(IDispatch **) { return E_NOTIMPL; }
    STDMETHODIMP get_Container(IDispatch **) { return E_NOTIMPL; }
    STDMETHODIMP get_TopLevelContainer(VARIANT_BOOL *) { return E_NOTIMPL; }
    STDMETHODIMP get_Type(BSTR *) { return E_NOTIMPL; }
    STDMETHODIMP get_Left(LONG *) { return E_NOTIMPL; }
    STDMETHODIMP put_Left(LONG) { return E_NOTIMPL; }
    STDMETHODIMP get_Top(LONG *) { return E_NOTIMPL; }
    STDMETHODIMP put_Top(LONG) { return E_NOTIMPL; }
    STDMETHODIMP get_Width(LONG *) { return E_NOTIMPL; }
    STDMETHODIMP put_Width(LONG) { return E_NOTIMPL; }
    STDMETHODIMP get_Height(LONG *) { return E_NOTIMPL; }
    STDMETHODIMP put_Height(LONG) { return E_NOTIMPL; }
    STDMETHODIMP get_LocationName(BSTR *) { return E_NOTIMPL; }
    STDMETHODIMP get_LocationURL(BSTR *) { return E_NOTIMPL; }
    STDMETHODIMP get_Busy(VARIANT_BOOL *) { return E_NOTIMPL; }
    STDMETHODIMP Quit() { return E_NOTIMPL; }
    STDMETHODIMP ClientToWindow(int *, int *) { return E_NOTIMPL; }
    STDMETHODIMP PutProperty(BSTR, VARIANT) { return E_NOTIMPL; }
    STDMETHODIMP GetProperty(BSTR, VARIANT *) { return E_NOTIMPL; }
    STDMETHODIMP get_Name(BSTR *) { return E_NOTIMPL; }
    STDMETHODIMP get_HWND(SHANDLE_PTR *) { return E_NOTIMPL; }
    STDMETHODIMP get_FullName(BSTR *) { return E_NOTIMPL; }
    STDMETHODIMP get_Path(BSTR *) { return E_NOTIMPL; }
    STDMETHODIMP get_Visible(VARIANT_BOOL *) { return E_NOTIMPL; }
    STDMETHODIMP put_Visible(VARIANT_BOOL) { return E_NOTIMPL; }
    STDMETHODIMP get_StatusBar(VARIANT_BOOL *) { return E_NOTIMPL; }
    STDMETHODIMP put_StatusBar(VARIANT_BOOL) { return E_NOTIMPL; }
    STDMETHODIMP get_StatusText(BSTR *) { return E_NOTIMPL; }
    STDMETHODIMP put_StatusText(BSTR) { return E_NOTIMPL; }
    STDMETHODIMP get_ToolBar(int *) { return E_NOTIMPL; }
    STDMETHODIMP put_ToolBar(int) { return E_NOTIMPL; }
    STDMETHODIMP get_MenuBar(VARIANT_BOOL *) { return E_NOTIMPL; }
    STDMETHODIMP put_MenuBar(VARIANT_BOOL) { return E_NOTIMPL; }
    STDMETHODIMP get_FullScreen(VARIANT_BOOL *) { return E_NOTIMPL; }
    STDMETHODIMP put_FullScreen(VARIANT_BOOL) { return E_NOTIMPL; }
    STDMETHODIMP QueryStatusWB(OLECMDID, OLECMDF *) { return E_NOTIMPL; }
    STDMETHODIMP ExecWB(OLECMDID, OLECMDEXECOPT, VARIANT *, VARIANT *) { return E_NOTIMPL; }
    STDMETHODIMP ShowBrowserBar(VARIANT *, VARIANT *, VARIANT *) { return E_NOTIMPL; }
    STDMETHODIMP get_ReadyState(READYSTATE *) { return E_NOTIMPL; }
    STDMETHODIMP get_Offline(VARIANT_BOOL *) { return E_NOTIMPL; }
    STDMETHODIMP put_Offline(VARIANT_BOOL) { return E_NOTIMPL; }
    STDMETHODIMP get_Silent(VARIANT_BOOL *) { return E_NOTIMPL; }
    STDMETHODIMP put_Silent(VARIANT_BOOL) { return E_NOTIMPL; }
    STDMETHODIMP get_RegisterAsBrowser(VARIANT_BOOL *) { return E_NOTIMPL; }
    STDMETHODIMP put_RegisterAsBrowser(VARIANT_BOOL) { return E_NOTIMPL; }
    STDMETHODIMP get_RegisterAsDropTarget(VARIANT_BOOL *) { return E_NOTIMPL; }
    STDMETHODIMP put_RegisterAsDropTarget(VARIANT_BOOL) { return E_NOTIMPL; }
    STDMETHODIMP get_TheaterMode(VARIANT_BOOL *) { return E_NOTIMPL; }
    STDMETHODIMP put_TheaterMode(VARIANT_BOOL) { return E_NOTIMPL; }
    STDMETHODIMP get_AddressBar(VARIANT_BOOL *) { return E_NOTIMPL; }
    STDMETHODIMP put_AddressBar(VARIANT_BOOL) { return E_NOTIMPL; }
    STDMETHODIMP get_Resizable(VARIANT_BOOL *) { return E_NOTIMPL; }
    STDMETHODIMP put_Resizable(VARIANT_BOOL) { return E_NOTIMPL; }
private:
    CStandIn* m_outer;
};

class CStandIn : public IOleObject,
                 public IOleControl,
                 public IPersistStreamInit,
                 public IViewObjectEx,
                 public IOleInPlaceObjectWindowless,
                 public IOleInPlaceActiveObject,
                 public IObjectWithSite,
                 public IConnectionPointContainer,
                 public IConnectionPoint,
                 public IDispatch {
public:
    explicit CStandIn(Kind kind)
        : m_ref(1), m_kind(kind), m_browser(this), m_clientSite(NULL), m_outerSite(NULL), m_inPlaceSite(NULL),
          m_windowlessSite(NULL), m_frame(NULL), m_active(false), m_uiActive(false), m_window(NULL)
    {
        ::ZeroMemory(&m_rect, sizeof(m_rect));
        ::ZeroMemory(m_sinks, sizeof(m_sinks));
        g_state.liveObjects++;
        s_last = this;
    }
    virtual ~CStandIn()
    {
        g_state.liveObjects--;
        if (s_last == this) s_last = NULL;
    }
    static CStandIn* s_last;

    // --- IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv)
    {
        if (ppv == NULL) return E_POINTER;
        *ppv = NULL;
        if (riid == IID_IUnknown || riid == IID_IOleObject) *ppv = static_cast<IOleObject*>(this);
        else if (riid == IID_IOleControl) *ppv = static_cast<IOleControl*>(this);
        else if (riid == IID_IPersistStreamInit) *ppv = static_cast<IPersistStreamInit*>(this);
        else if (riid == IID_IViewObject || riid == IID_IViewObject2 || riid == IID_IViewObjectEx)
            *ppv = static_cast<IViewObjectEx*>(this);
        else if (riid == IID_IOleInPlaceObject || riid == IID_IOleWindow) *ppv = static_cast<IOleInPlaceObject*>(this);
        else if (riid == IID_IOleInPlaceObjectWindowless && RunsWindowless(m_kind))
            *ppv = static_cast<IOleInPlaceObjectWindowless*>(this);
        else if (riid == IID_IOleInPlaceActiveObject) *ppv = static_cast<IOleInPlaceActiveObject*>(this);
        else if (riid == IID_IObjectWithSite) *ppv = static_cast<IObjectWithSite*>(this);
        else if (riid == IID_IConnectionPointContainer && EventsIid() != NULL)
            *ppv = static_cast<IConnectionPointContainer*>(this);
        else if ((riid == IID_IDispatch || riid == kIID_IShockwaveFlash) && m_kind == KindFlash)
            *ppv = static_cast<IDispatch*>(this);
        else if ((riid == IID_IWebBrowser2 || riid == IID_IWebBrowser || riid == IID_IWebBrowserApp ||
                  riid == IID_IDispatch) && m_kind == KindBrowser)
            *ppv = static_cast<IWebBrowser2*>(&m_browser);
        if (*ppv == NULL) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() { return ++m_ref; }
    STDMETHODIMP_(ULONG) Release()
    {
        ULONG r = --m_ref;
        if (r == 0) delete this;
        return r;
    }

    // --- IOleObject
    STDMETHODIMP SetClientSite(IOleClientSite* pClientSite)
    {
        Hold(reinterpret_cast<IUnknown**>(&m_clientSite), pClientSite);
        return S_OK;
    }
    STDMETHODIMP GetClientSite(IOleClientSite** ppClientSite)
    {
        *ppClientSite = m_clientSite;
        if (m_clientSite != NULL) m_clientSite->AddRef();
        return S_OK;
    }
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) { return S_OK; }
    STDMETHODIMP Close(DWORD)
    {
        InPlaceDeactivate();
        return S_OK;
    }
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) { return E_NOTIMPL; }
    STDMETHODIMP DoVerb(LONG iVerb, LPMSG, IOleClientSite* pActiveSite, LONG, HWND, LPCRECT lprcPosRect)
    {
        if (lprcPosRect != NULL) m_rect = *lprcPosRect;
        if (iVerb != OLEIVERB_INPLACEACTIVATE && iVerb != OLEIVERB_UIACTIVATE && iVerb != OLEIVERB_SHOW)
            return OLEOBJ_S_INVALIDVERB;
        if (!m_active) {
            HRESULT hr = Activate(pActiveSite != NULL ? pActiveSite : m_clientSite);
            if (FAILED(hr)) return hr;
        }
        if (iVerb == OLEIVERB_UIACTIVATE && !m_uiActive && m_inPlaceSite != NULL) {
            m_uiActive = true;
            m_inPlaceSite->OnUIActivate();
            g_state.uiActivations++;
        }
        return S_OK;
    }
    STDMETHODIMP EnumVerbs(IEnumOLEVERB**) { return E_NOTIMPL; }
    STDMETHODIMP Update() { return S_OK; }
    STDMETHODIMP IsUpToDate() { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID*) { return E_NOTIMPL; }
    STDMETHODIMP GetUserType(DWORD, LPOLESTR*) { return E_NOTIMPL; }
    STDMETHODIMP SetExtent(DWORD, SIZEL* psizel)
    {
        if (psizel != NULL) g_state.extent = *psizel;
        return S_OK;
    }
    STDMETHODIMP GetExtent(DWORD, SIZEL* psizel)
    {
        *psizel = g_state.extent;
        return S_OK;
    }
    STDMETHODIMP Advise(IAdviseSink*, DWORD*) { return E_NOTIMPL; }
    STDMETHODIMP EnumAdvise(IEnumSTATDATA**) { return E_NOTIMPL; }
    STDMETHODIMP GetMiscStatus(DWORD, DWORD* pdwStatus)
    {
        *pdwStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_ACTIVATEWHENVISIBLE;
        if (RunsWindowless(m_kind)) *pdwStatus |= OLEMISC_SETCLIENTSITEFIRST;
        if (m_kind == KindInvisible) *pdwStatus |= OLEMISC_INVISIBLEATRUNTIME;
        return S_OK;
    }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) { return E_NOTIMPL; }

    // --- IOleControl
    STDMETHODIMP GetControlInfo(CONTROLINFO*) { return E_NOTIMPL; }
    STDMETHODIMP OnMnemonic(MSG*) { return E_NOTIMPL; }
    STDMETHODIMP OnAmbientPropertyChange(DISPID) { return S_OK; }
    STDMETHODIMP FreezeEvents(BOOL) { return S_OK; }

    // --- IPersistStreamInit
    STDMETHODIMP GetClassID(CLSID*) { return E_NOTIMPL; }
    STDMETHODIMP IsDirty() { return S_FALSE; }
    STDMETHODIMP Load(LPSTREAM) { return E_NOTIMPL; }
    STDMETHODIMP Save(LPSTREAM, BOOL) { return E_NOTIMPL; }
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER*) { return E_NOTIMPL; }
    STDMETHODIMP InitNew() { return S_OK; }

    // --- IViewObjectEx
    STDMETHODIMP Draw(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC hdcDraw, LPCRECTL lprcBounds, LPCRECTL,
                      BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR)
    {
        g_state.draws++;
        if (lprcBounds == NULL) return E_INVALIDARG;
        RECT rc = {lprcBounds->left, lprcBounds->top, lprcBounds->right, lprcBounds->bottom};
        HBRUSH brush = ::CreateSolidBrush(HasFocus() ? kStandInFocused : kStandInIdle);
        ::FillRect(hdcDraw, &rc, brush);
        ::DeleteObject(brush);
        return S_OK;
    }
    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) { return E_NOTIMPL; }
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) { return E_NOTIMPL; }
    STDMETHODIMP Unfreeze(DWORD) { return E_NOTIMPL; }
    STDMETHODIMP SetAdvise(DWORD, DWORD, IAdviseSink*) { return S_OK; }
    STDMETHODIMP GetAdvise(DWORD*, DWORD*, IAdviseSink**) { return E_NOTIMPL; }
    STDMETHODIMP GetExtent(DWORD, LONG, DVTARGETDEVICE*, LPSIZEL lpsizel)
    {
        *lpsizel = g_state.extent;
        return S_OK;
    }
    STDMETHODIMP GetRect(DWORD, LPRECTL) { return E_NOTIMPL; }
    STDMETHODIMP GetViewStatus(DWORD* pdwStatus)
    {
        *pdwStatus = VIEWSTATUS_OPAQUE;
        return S_OK;
    }
    STDMETHODIMP QueryHitPoint(DWORD, LPCRECT pRectBounds, POINT ptlLoc, LONG, DWORD* pHitResult)
    {
        *pHitResult = ::PtInRect(pRectBounds, ptlLoc) ? HITRESULT_HIT : HITRESULT_OUTSIDE;
        return S_OK;
    }
    STDMETHODIMP QueryHitRect(DWORD, LPCRECT, LPCRECT, LONG, DWORD*) { return E_NOTIMPL; }
    STDMETHODIMP GetNaturalExtent(DWORD, LONG, DVTARGETDEVICE*, HDC, DVEXTENTINFO*, LPSIZEL) { return E_NOTIMPL; }

    // --- IOleWindow, IOleInPlaceObject(Windowless), IOleInPlaceActiveObject
    STDMETHODIMP GetWindow(HWND* phwnd)
    {
        *phwnd = m_window;
        return m_window != NULL ? S_OK : E_FAIL;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }
    STDMETHODIMP InPlaceDeactivate()
    {
        if (!m_active) return S_OK;
        m_active = false;
        UIDeactivate();
        if (m_window != NULL) {
            ::DestroyWindow(m_window);
            m_window = NULL;
            g_state.ownWindow = NULL;
        }
        if (m_frame != NULL) {
            m_frame->SetActiveObject(NULL, NULL);
            m_frame->Release();
            m_frame = NULL;
            g_state.frameAlive--;
        }
        if (m_inPlaceSite != NULL) m_inPlaceSite->OnInPlaceDeactivate();
        Hold(reinterpret_cast<IUnknown**>(&m_windowlessSite), NULL);
        Hold(reinterpret_cast<IUnknown**>(&m_inPlaceSite), NULL);
        g_state.deactivations++;
        return S_OK;
    }
    STDMETHODIMP UIDeactivate()
    {
        if (m_uiActive && m_inPlaceSite != NULL) m_inPlaceSite->OnUIDeactivate(FALSE);
        m_uiActive = false;
        return S_OK;
    }
    STDMETHODIMP SetObjectRects(LPCRECT lprcPosRect, LPCRECT)
    {
        if (lprcPosRect == NULL) return E_POINTER;
        m_rect = *lprcPosRect;
        g_state.objectRect = m_rect;
        if (m_window != NULL)
            ::MoveWindow(m_window, m_rect.left, m_rect.top, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top, TRUE);
        return S_OK;
    }
    STDMETHODIMP ReactivateAndUndo() { return E_NOTIMPL; }
    STDMETHODIMP OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* plResult)
    {
        *plResult = 0;
        switch (msg) {
        case WM_LBUTTONDOWN: {
            POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            g_state.clicks++;
            g_state.lastClick = pt;
            if (m_windowlessSite != NULL) {
                if (m_windowlessSite->GetFocus() != S_OK) g_state.focusGained++;
                m_windowlessSite->SetFocus(TRUE);
                m_windowlessSite->SetCapture(TRUE);
                m_windowlessSite->InvalidateRect(&m_rect, FALSE);
            }
            return S_OK;
        }
        case WM_LBUTTONUP:
            if (m_windowlessSite != NULL) m_windowlessSite->SetCapture(FALSE);
            return S_OK;
        case WM_CHAR:
            RecordKey(static_cast<char>(wParam));
            return S_OK;
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_MOUSEMOVE:
            return S_OK;
        default:
            return S_FALSE;
        }
    }
    STDMETHODIMP GetDropTarget(IDropTarget**) { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(LPMSG) { return S_FALSE; }
    STDMETHODIMP OnFrameWindowActivate(BOOL) { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) { return S_OK; }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) { return S_OK; }

    // --- IObjectWithSite
    STDMETHODIMP SetSite(IUnknown* pUnkSite)
    {
        Hold(&m_outerSite, pUnkSite);
        return S_OK;
    }
    STDMETHODIMP GetSite(REFIID riid, void** ppvSite)
    {
        *ppvSite = NULL;
        return m_outerSite != NULL ? m_outerSite->QueryInterface(riid, ppvSite) : E_FAIL;
    }

    // --- IConnectionPointContainer and its one IConnectionPoint
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) { return E_NOTIMPL; }
    STDMETHODIMP FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP)
    {
        *ppCP = NULL;
        if (EventsIid() == NULL || riid != *EventsIid()) return CONNECT_E_NOCONNECTION;
        *ppCP = static_cast<IConnectionPoint*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP GetConnectionInterface(IID* pIID)
    {
        *pIID = *EventsIid();
        return S_OK;
    }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** ppCPC)
    {
        return QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(ppCPC));
    }
    STDMETHODIMP Advise(IUnknown* pUnkSink, DWORD* pdwCookie)
    {
        for (DWORD i = 0; i < kMaxSinks; i++) {
            if (m_sinks[i] != NULL) continue;
            HRESULT hr = pUnkSink->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&m_sinks[i]));
            if (FAILED(hr)) return CONNECT_E_CANNOTCONNECT;
            *pdwCookie = i + 1;
            g_state.sinks++;
            return S_OK;
        }
        return CONNECT_E_ADVISELIMIT;
    }
    // Also IOleObject::Unadvise, which never gave cookies out.
    STDMETHODIMP Unadvise(DWORD dwCookie)
    {
        if (dwCookie == 0 || dwCookie > kMaxSinks || m_sinks[dwCookie - 1] == NULL) return CONNECT_E_NOCONNECTION;
        m_sinks[dwCookie - 1]->Release();
        m_sinks[dwCookie - 1] = NULL;
        g_state.sinks--;
        return S_OK;
    }
    STDMETHODIMP EnumConnections(IEnumConnections**) { return E_NOTIMPL; }

    // --- IDispatch (the Flash control's face)
    STDMETHODIMP GetTypeInfoCount(UINT*) { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) { return E_NOTIMPL; }

    // Fires an event at every sink; the answer of the last.
    HRESULT Fire(DISPID dispid, VARIANTARG* args, UINT count)
    {
        HRESULT hr = S_FALSE;
        DISPPARAMS params = {args, NULL, count, 0};
        for (DWORD i = 0; i < kMaxSinks; i++)
            if (m_sinks[i] != NULL)
                hr = m_sinks[i]->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, NULL, NULL, NULL);
        return hr;
    }
    void Navigated(const wchar_t* url);
    void OnOwnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam);

private:
    static const DWORD kMaxSinks = 4;

    const IID* EventsIid() const
    {
        if (m_kind == KindFlash) return &kDIID_FlashEvents;
        if (m_kind == KindBrowser) return &DIID_DWebBrowserEvents2;
        return NULL;
    }
    // Replaces a held site reference, keeping the count of site references.
    static void Hold(IUnknown** slot, IUnknown* value)
    {
        if (value != NULL) {
            value->AddRef();
            g_state.siteRefs++;
        }
        if (*slot != NULL) {
            (*slot)->Release();
            g_state.siteRefs--;
        }
        *slot = value;
    }
    static void RecordKey(char ch)
    {
        if (g_state.keyCount < static_cast<int>(sizeof(g_state.keys)) - 1) g_state.keys[g_state.keyCount++] = ch;
    }
    bool HasFocus() const
    {
        if (m_window != NULL) return ::GetFocus() == m_window;
        return m_windowlessSite != NULL && m_windowlessSite->GetFocus() == S_OK;
    }
    HRESULT Activate(IOleClientSite* site);
    HRESULT CreateOwnWindow(HWND parent);

    ULONG m_ref;
    Kind m_kind;
    CBrowserFace m_browser;
    IOleClientSite* m_clientSite;
    IUnknown* m_outerSite;
    IOleInPlaceSite* m_inPlaceSite;
    IOleInPlaceSiteWindowless* m_windowlessSite;
    IOleInPlaceFrame* m_frame;
    bool m_active;
    bool m_uiActive;
    HWND m_window;
    RECT m_rect;
    IDispatch* m_sinks[kMaxSinks];
};

CStandIn* CStandIn::s_last = NULL;

const char kWindowClass[] = "KiteStandInOleWnd";

LRESULT CALLBACK StandInWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    CStandIn* self = reinterpret_cast<CStandIn*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hDC = ::BeginPaint(hWnd, &ps);
        RECT rc;
        ::GetClientRect(hWnd, &rc);
        HBRUSH brush = ::CreateSolidBrush(::GetFocus() == hWnd ? kStandInFocused : kStandInIdle);
        ::FillRect(hDC, &rc, brush);
        ::DeleteObject(brush);
        ::EndPaint(hWnd, &ps);
        return 0;
    }
    if (self != NULL) self->OnOwnWindowMessage(msg, wParam, lParam);
    return ::DefWindowProcA(hWnd, msg, wParam, lParam);
}

void CStandIn::OnOwnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_LBUTTONDOWN: {
        POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ::MapWindowPoints(m_window, ::GetAncestor(m_window, GA_ROOT), &pt, 1);
        g_state.clicks++;
        g_state.lastClick = pt;
        ::SetFocus(m_window);
        break;
    }
    case WM_SETFOCUS: {
        g_state.focusGained++;
        IOleControlSite* controlSite = NULL;
        if (m_clientSite != NULL) m_clientSite->QueryInterface(IID_IOleControlSite, reinterpret_cast<void**>(&controlSite));
        if (controlSite != NULL) {
            controlSite->OnFocus(TRUE);
            controlSite->Release();
        }
        ::InvalidateRect(m_window, NULL, FALSE);
        break;
    }
    case WM_KILLFOCUS:
        ::InvalidateRect(m_window, NULL, FALSE);
        break;
    case WM_CHAR:
        RecordKey(static_cast<char>(wParam));
        break;
    default:
        break;
    }
}

HRESULT CStandIn::CreateOwnWindow(HWND parent)
{
    WNDCLASSA wc = {0};
    wc.lpfnWndProc = StandInWndProc;
    wc.hInstance = g_module;
    wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    wc.lpszClassName = kWindowClass;
    ::RegisterClassA(&wc);
    m_window = ::CreateWindowExA(0, kWindowClass, "stand-in", WS_CHILD | WS_VISIBLE, m_rect.left, m_rect.top,
                                 m_rect.right - m_rect.left, m_rect.bottom - m_rect.top, parent, NULL, g_module, NULL);
    if (m_window == NULL) return E_FAIL;
    ::SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    g_state.ownWindow = m_window;
    return S_OK;
}

HRESULT CStandIn::Activate(IOleClientSite* site)
{
    if (site == NULL) return E_UNEXPECTED;
    IOleInPlaceSite* inPlace = NULL;
    site->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&inPlace));
    if (inPlace == NULL) return E_NOINTERFACE;
    Hold(reinterpret_cast<IUnknown**>(&m_inPlaceSite), inPlace);
    inPlace->Release();
    if (m_inPlaceSite->CanInPlaceActivate() != S_OK) return E_FAIL;
    HRESULT hr;
    if (RunsWindowless(m_kind)) {
        IOleInPlaceSiteWindowless* windowless = NULL;
        site->QueryInterface(IID_IOleInPlaceSiteWindowless, reinterpret_cast<void**>(&windowless));
        if (windowless == NULL) return E_NOINTERFACE;
        Hold(reinterpret_cast<IUnknown**>(&m_windowlessSite), windowless);
        windowless->Release();
        if (m_windowlessSite->CanWindowlessActivate() != S_OK) return E_FAIL;
        BOOL noRedraw = FALSE;
        hr = m_windowlessSite->OnInPlaceActivateEx(&noRedraw, ACTIVATE_WINDOWLESS);
    } else {
        hr = m_inPlaceSite->OnInPlaceActivate();
    }
    if (FAILED(hr)) return hr;
    HWND host = NULL;
    m_inPlaceSite->GetWindow(&host);
    g_state.hostWindow = host;
    g_state.windowless = RunsWindowless(m_kind) ? 1 : 0;
    IOleInPlaceUIWindow* doc = NULL;
    RECT pos = m_rect;
    RECT clip = m_rect;
    OLEINPLACEFRAMEINFO info = {sizeof(OLEINPLACEFRAMEINFO)};
    if (SUCCEEDED(m_inPlaceSite->GetWindowContext(&m_frame, &doc, &pos, &clip, &info))) {
        if (doc != NULL) doc->Release();
        if (m_frame != NULL) {
            g_state.frameAlive++;
            m_frame->SetActiveObject(static_cast<IOleInPlaceActiveObject*>(this), NULL);
        }
    }
    if (!RunsWindowless(m_kind)) {
        m_rect = pos;
        hr = CreateOwnWindow(host);
        if (FAILED(hr)) return hr;
    }
    m_active = true;
    g_state.activations++;
    return S_OK;
}

// Reverse order: the event's last argument first.
void CStandIn::Navigated(const wchar_t* url)
{
    wcsncpy(g_state.url, url, sizeof(g_state.url) / sizeof(g_state.url[0]) - 1);
    VARIANT vUrl, vFlags, vFrame, vPost, vHeaders, vEmpty;
    VARIANT_BOOL cancel = VARIANT_FALSE;
    ::VariantInit(&vUrl);
    vUrl.vt = VT_BSTR;
    vUrl.bstrVal = ::SysAllocString(url);
    ::VariantInit(&vFlags);
    ::VariantInit(&vFrame);
    ::VariantInit(&vPost);
    ::VariantInit(&vHeaders);
    ::VariantInit(&vEmpty);
    IDispatch* self = static_cast<IWebBrowser2*>(&m_browser);
    VARIANTARG before[7];
    for (int i = 0; i < 7; i++) ::VariantInit(&before[i]);
    before[6].vt = VT_DISPATCH;
    before[6].pdispVal = self;
    VARIANT* refs[5] = {&vUrl, &vFlags, &vFrame, &vPost, &vHeaders};
    for (int i = 0; i < 5; i++) {
        before[5 - i].vt = VT_VARIANT | VT_BYREF;
        before[5 - i].pvarVal = refs[i];
    }
    before[0].vt = VT_BOOL | VT_BYREF;
    before[0].pboolVal = &cancel;
    Fire(DISPID_BEFORENAVIGATE2, before, 7);
    VARIANTARG complete[2];
    complete[1].vt = VT_DISPATCH;
    complete[1].pdispVal = self;
    complete[0].vt = VT_VARIANT | VT_BYREF;
    complete[0].pvarVal = &vUrl;
    Fire(DISPID_NAVIGATECOMPLETE2, complete, 2);
    VARIANTARG title[1];
    title[0].vt = VT_BSTR;
    title[0].bstrVal = ::SysAllocString(L"stand-in page");
    Fire(DISPID_TITLECHANGE, title, 1);
    ::SysFreeString(title[0].bstrVal);
    Fire(DISPID_DOCUMENTCOMPLETE, complete, 2);
    ::VariantClear(&vUrl);
}

STDMETHODIMP CBrowserFace::QueryInterface(REFIID riid, void** ppv) { return m_outer->QueryInterface(riid, ppv); }
STDMETHODIMP_(ULONG) CBrowserFace::AddRef() { return m_outer->AddRef(); }
STDMETHODIMP_(ULONG) CBrowserFace::Release() { return m_outer->Release(); }

STDMETHODIMP CBrowserFace::Navigate(BSTR URL, VARIANT*, VARIANT*, VARIANT*, VARIANT*)
{
    m_outer->Navigated(URL != NULL ? URL : L"");
    return S_OK;
}

STDMETHODIMP CBrowserFace::Navigate2(VARIANT* URL, VARIANT*, VARIANT*, VARIANT*, VARIANT*)
{
    if (URL == NULL || URL->vt != VT_BSTR) return E_INVALIDARG;
    m_outer->Navigated(URL->bstrVal != NULL ? URL->bstrVal : L"");
    return S_OK;
}

class CFactory : public IClassFactory {
public:
    explicit CFactory(Kind kind) : m_kind(kind) {}
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv)
    {
        *ppv = NULL;
        if (riid != IID_IUnknown && riid != IID_IClassFactory) return E_NOINTERFACE;
        *ppv = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    // Static objects: never freed.
    STDMETHODIMP_(ULONG) AddRef() { return 2; }
    STDMETHODIMP_(ULONG) Release() { return 1; }
    STDMETHODIMP CreateInstance(IUnknown* pOuter, REFIID riid, void** ppv)
    {
        *ppv = NULL;
        if (pOuter != NULL) return CLASS_E_NOAGGREGATION;
        CStandIn* object = new CStandIn(m_kind);
        HRESULT hr = object->QueryInterface(riid, ppv);
        object->Release();
        return hr;
    }
    STDMETHODIMP LockServer(BOOL) { return S_OK; }

private:
    Kind m_kind;
};

CFactory g_windowless(KindWindowless);
CFactory g_windowed(KindWindowed);
CFactory g_invisible(KindInvisible);
CFactory g_flash(KindFlash);
CFactory g_browser(KindBrowser);

CFactory* FactoryOf(REFCLSID clsid)
{
    if (clsid == CLSID_StandInWindowless) return &g_windowless;
    if (clsid == CLSID_StandInWindowed) return &g_windowed;
    if (clsid == CLSID_StandInInvisible) return &g_invisible;
    if (clsid == kCLSID_Flash) return &g_flash;
    if (clsid == CLSID_WebBrowser) return &g_browser;
    return NULL;
}

DWORD g_cookies[4] = {0, 0, 0, 0};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) g_module = instance;
    return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv)
{
    CFactory* factory = FactoryOf(rclsid);
    if (factory == NULL) return CLASS_E_CLASSNOTAVAILABLE;
    return factory->QueryInterface(riid, ppv);
}

StandInState* StandInGetState() { return &g_state; }

void StandInReset()
{
    const int live = g_state.liveObjects;
    const int refs = g_state.siteRefs;
    const int sinks = g_state.sinks;
    ::ZeroMemory(&g_state, sizeof(g_state));
    // What is alive stays counted.
    g_state.liveObjects = live;
    g_state.siteRefs = refs;
    g_state.sinks = sinks;
}

HRESULT StandInRegister(REFCLSID extraClass)
{
    StandInRevoke();
    const CLSID* classes[4] = {&CLSID_StandInWindowless, &CLSID_StandInWindowed, &CLSID_StandInInvisible, &extraClass};
    for (int i = 0; i < 4; i++) {
        if (*classes[i] == CLSID_NULL) continue;
        HRESULT hr = ::CoRegisterClassObject(*classes[i], FactoryOf(*classes[i]), CLSCTX_INPROC_SERVER,
                                             REGCLS_MULTIPLEUSE, &g_cookies[i]);
        if (FAILED(hr)) return hr;
    }
    return S_OK;
}

void StandInRevoke()
{
    for (int i = 0; i < 4; i++) {
        if (g_cookies[i] != 0) ::CoRevokeClassObject(g_cookies[i]);
        g_cookies[i] = 0;
    }
}

HRESULT StandInFireEvent(DISPID dispid)
{
    return CStandIn::s_last != NULL ? CStandIn::s_last->Fire(dispid, NULL, 0) : E_FAIL;
}
