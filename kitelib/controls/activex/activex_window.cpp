// The site's helpers: the child window of a windowed OLE control (activation
// on focus and click, printing into a layered paint window with a drawn
// caret), the in-place frame object and the enumerator of the container's
// one object.
#include "activex/activex_site.h"

#include "activex/activex.h"
#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

namespace {
const UINT kLayeredTimerId = 6553;
const int kCaretTicks = 10;
}  // namespace

// --- CActiveXWnd ----------------------------------------------------------------

CActiveXWnd::CActiveXWnd() : m_pOwner(NULL), m_iLayeredTick(0), m_bDrawCaret(false) {}

HWND CActiveXWnd::Init(CActiveXCtrl* pOwner, HWND hWndParent)
{
    m_pOwner = pOwner;
    const UINT uStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    Create(hWndParent, "UIActiveX", uStyle, 0L, 0, 0, 0, 0, NULL);
    return m_hWnd;
}

LPCSTR CActiveXWnd::GetWindowClassName() const { return "ActiveXWnd"; }

bool CActiveXWnd::IsLayeredOwner() const
{
    if (m_pOwner == NULL || m_pOwner->m_pOwner == NULL) return false;
    CPaintManagerUI* pManager = m_pOwner->m_pOwner->GetManager();
    return pManager != NULL && pManager->IsLayered();
}

void CActiveXWnd::OnFinalMessage(HWND hWnd)
{
    if (IsLayeredOwner()) m_pOwner->m_pOwner->GetManager()->RemovePaintChildWnd(hWnd);
}

void CActiveXWnd::DoVerb(LONG iVerb)
{
    if (m_pOwner != NULL) m_pOwner->ActivateFromWindow(iVerb);
}

LRESULT CActiveXWnd::OnMouseActivate(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (m_pOwner == NULL || m_pOwner->m_pOwner == NULL) return 0;
    IOleObject* pUnk = NULL;
    m_pOwner->m_pOwner->GetControl(IID_IOleObject, reinterpret_cast<LPVOID*>(&pUnk));
    if (pUnk == NULL) return 0;
    DWORD dwMiscStatus = 0;
    pUnk->GetMiscStatus(DVASPECT_CONTENT, &dwMiscStatus);
    pUnk->Release();
    if ((dwMiscStatus & OLEMISC_NOUIACTIVATE) != 0) return 0;
    if (!m_pOwner->m_bInPlaceActive) DoVerb(OLEIVERB_INPLACEACTIVATE);
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

void CActiveXWnd::OnTimer()
{
    if (!IsLayeredOwner()) return;
    m_pOwner->m_pOwner->GetManager()->AddPaintChildWnd(m_hWnd);
    if (++m_iLayeredTick >= kCaretTicks) {
        m_iLayeredTick = 0;
        m_bDrawCaret = !m_bDrawCaret;
    }
}

void CActiveXWnd::OnPrint(HDC hDC)
{
    if (m_pOwner == NULL) return;
    if (m_pOwner->m_pViewObject != NULL) {
        RECT rcClient;
        ::GetClientRect(m_hWnd, &rcClient);
        RECTL bounds = {rcClient.left, rcClient.top, rcClient.right, rcClient.bottom};
        m_pOwner->m_pViewObject->Draw(DVASPECT_CONTENT, -1, NULL, NULL, NULL, hDC, &bounds, NULL, NULL, 0);
    }
    if (!m_bDrawCaret || m_pOwner->m_pOwner == NULL || m_pOwner->m_pOwner->GetManager() == NULL) return;
    GUITHREADINFO info = {sizeof(GUITHREADINFO)};
    if (!::GetGUIThreadInfo(0, &info) || info.hwndCaret == NULL) return;
    POINT ptCaret = {info.rcCaret.left, info.rcCaret.top};
    ::ClientToScreen(info.hwndCaret, &ptCaret);
    ::ScreenToClient(m_pOwner->m_pOwner->GetManager()->GetPaintWindow(), &ptCaret);
    RECT rcItem = m_pOwner->m_pOwner->GetPos();
    if (!::PtInRect(&rcItem, ptCaret)) return;
    RECT rcLine = {info.rcCaret.left, info.rcCaret.top, info.rcCaret.left, info.rcCaret.bottom};
    CRenderEngine::DrawLine(hDC, rcLine, 1, 0xFF000000);
}

LRESULT CActiveXWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        if (IsLayeredOwner()) ::SetTimer(m_hWnd, kLayeredTimerId, ::GetCaretBlinkTime(), NULL);
        return 0;
    case WM_TIMER:
        if (wParam != kLayeredTimerId) break;
        OnTimer();
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps = {0};
        ::BeginPaint(m_hWnd, &ps);
        ::EndPaint(m_hWnd, &ps);
        return 1;
    }
    case WM_PRINT:
        OnPrint(reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_SETFOCUS:
        if (m_pOwner != NULL) {
            m_pOwner->m_bFocused = true;
            if (!m_pOwner->m_bUIActivated) DoVerb(OLEIVERB_UIACTIVATE);
        }
        break;
    case WM_KILLFOCUS:
        if (m_pOwner != NULL) m_pOwner->m_bFocused = false;
        break;
    case WM_ERASEBKGND:
        if (m_pOwner != NULL && m_pOwner->m_pViewObject != NULL) return 1;
        break;
    case WM_MOUSEACTIVATE:
        return OnMouseActivate(uMsg, wParam, lParam);
    case WM_MOUSEWHEEL:
        return 0;
    default:
        break;
    }
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

// --- CActiveXFrameWnd -------------------------------------------------------------

CActiveXFrameWnd::CActiveXFrameWnd(CActiveXUI* pOwner) : m_dwRef(1), m_pOwner(pOwner), m_pActiveObject(NULL) {}

CActiveXFrameWnd::~CActiveXFrameWnd()
{
    if (m_pActiveObject != NULL) m_pActiveObject->Release();
}

STDMETHODIMP_(ULONG) CActiveXFrameWnd::AddRef() { return ++m_dwRef; }

STDMETHODIMP_(ULONG) CActiveXFrameWnd::Release()
{
    LONG lRef = --m_dwRef;
    if (lRef == 0) delete this;
    return lRef;
}

STDMETHODIMP CActiveXFrameWnd::QueryInterface(REFIID riid, LPVOID* ppvObject)
{
    if (ppvObject == NULL) return E_POINTER;
    *ppvObject = NULL;
    if (riid == IID_IUnknown || riid == IID_IOleWindow || riid == IID_IOleInPlaceUIWindow ||
        riid == IID_IOleInPlaceFrame)
        *ppvObject = static_cast<IOleInPlaceFrame*>(this);
    if (*ppvObject == NULL) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

STDMETHODIMP CActiveXFrameWnd::InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) { return S_OK; }
STDMETHODIMP CActiveXFrameWnd::SetMenu(HMENU, HOLEMENU, HWND) { return S_OK; }
STDMETHODIMP CActiveXFrameWnd::RemoveMenus(HMENU) { return S_OK; }
STDMETHODIMP CActiveXFrameWnd::SetStatusText(LPCOLESTR) { return S_OK; }
STDMETHODIMP CActiveXFrameWnd::EnableModeless(BOOL) { return S_OK; }
STDMETHODIMP CActiveXFrameWnd::TranslateAccelerator(LPMSG, WORD) { return S_FALSE; }
STDMETHODIMP CActiveXFrameWnd::GetBorder(LPRECT) { return S_OK; }
STDMETHODIMP CActiveXFrameWnd::RequestBorderSpace(LPCBORDERWIDTHS) { return INPLACE_E_NOTOOLSPACE; }
STDMETHODIMP CActiveXFrameWnd::SetBorderSpace(LPCBORDERWIDTHS) { return S_OK; }

STDMETHODIMP CActiveXFrameWnd::SetActiveObject(IOleInPlaceActiveObject* pActiveObject, LPCOLESTR)
{
    if (pActiveObject != NULL) pActiveObject->AddRef();
    if (m_pActiveObject != NULL) m_pActiveObject->Release();
    m_pActiveObject = pActiveObject;
    return S_OK;
}

STDMETHODIMP CActiveXFrameWnd::GetWindow(HWND* phwnd)
{
    if (phwnd == NULL) return E_POINTER;
    if (m_pOwner == NULL || m_pOwner->GetManager() == NULL) return E_UNEXPECTED;
    *phwnd = m_pOwner->GetManager()->GetPaintWindow();
    return S_OK;
}

STDMETHODIMP CActiveXFrameWnd::ContextSensitiveHelp(BOOL) { return S_OK; }

// --- CActiveXEnum ------------------------------------------------------------------

CActiveXEnum::CActiveXEnum(IUnknown* pUnk) : m_iPos(0), m_dwRef(1), m_pUnk(pUnk)
{
    if (m_pUnk != NULL) m_pUnk->AddRef();
}

CActiveXEnum::~CActiveXEnum()
{
    if (m_pUnk != NULL) m_pUnk->Release();
}

STDMETHODIMP_(ULONG) CActiveXEnum::AddRef() { return ++m_dwRef; }

STDMETHODIMP_(ULONG) CActiveXEnum::Release()
{
    LONG lRef = --m_dwRef;
    if (lRef == 0) delete this;
    return lRef;
}

STDMETHODIMP CActiveXEnum::QueryInterface(REFIID riid, LPVOID* ppvObject)
{
    if (ppvObject == NULL) return E_POINTER;
    *ppvObject = NULL;
    if (riid == IID_IUnknown || riid == IID_IEnumUnknown) *ppvObject = static_cast<IEnumUnknown*>(this);
    if (*ppvObject == NULL) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

STDMETHODIMP CActiveXEnum::Next(ULONG, IUnknown** rgelt, ULONG* pceltFetched)
{
    if (pceltFetched != NULL) *pceltFetched = 0;
    if (++m_iPos > 1) return S_FALSE;
    if (rgelt == NULL) return E_POINTER;
    *rgelt = m_pUnk;
    if (m_pUnk != NULL) m_pUnk->AddRef();
    if (pceltFetched != NULL) *pceltFetched = 1;
    return S_OK;
}

STDMETHODIMP CActiveXEnum::Skip(ULONG celt)
{
    m_iPos += static_cast<LONG>(celt);
    return S_OK;
}

STDMETHODIMP CActiveXEnum::Reset()
{
    m_iPos = 0;
    return S_OK;
}

STDMETHODIMP CActiveXEnum::Clone(IEnumUnknown**) { return E_NOTIMPL; }

}  // namespace KiteLib
