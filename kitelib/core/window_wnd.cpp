#include "window_wnd.h"

#include <mbstring.h>

#include "control.h"

namespace KiteLib {

// --- Notification pump ------------------------------------------------------

// The root map: no base, only the end entry.
const KITE_MSGMAP CNotifyPump::messageMap = {NULL, &CNotifyPump::_messageEntries[0]};

const KITE_MSGMAP_ENTRY CNotifyPump::_messageEntries[] = {
    {"", "", KiteSig_end, (KITE_PMSG)0},
};

const KITE_MSGMAP* CNotifyPump::GetMessageMap() const
{
    return &CNotifyPump::messageMap;
}

namespace {

const KITE_MSGMAP* BaseMapOf(const KITE_MSGMAP* map)
{
#if KITE_SHARED_REVISION
    return map->pfnGetBaseMap ? map->pfnGetBaseMap() : NULL;
#else
    return map->pBaseMap;
#endif
}

// The name of the control that sent a notification (none without a sender:
// then only the entries for any control match).
CKiteString NotifySenderName(const TNotifyUI& msg)
{
    return msg.pSender != NULL ? msg.pSender->GetName() : CKiteString();
}

union KiteMessageMapFunctions {
    KITE_PMSG pfn;
    LRESULT (CNotifyPump::*pfn_Notify_lwl)(WPARAM, LPARAM);
    void (CNotifyPump::*pfn_Notify_vn)(TNotifyUI&);
};

}  // namespace

const KITE_MSGMAP_ENTRY* KiteFindMessageEntry(const KITE_MSGMAP_ENTRY* lpEntry,
                                              const CKiteString& sType,
                                              const CKiteString& sSenderName)
{
    const KITE_MSGMAP_ENTRY* pMsgTypeEntry = NULL;
    for (; lpEntry->nSig != KiteSig_end; ++lpEntry) {
        if (lpEntry->sMsgType == sType.GetData()) {
            if (!lpEntry->sCtrlName.IsEmpty()) {
                if (lpEntry->sCtrlName == sSenderName.GetData()) return lpEntry;
            } else {
                pMsgTypeEntry = lpEntry;
            }
        }
    }
    return pMsgTypeEntry;
}

bool CNotifyPump::AddVirtualWnd(CKiteString strName, CNotifyPump* pObject)
{
    if (m_VirtualWndMap.Find(strName) == NULL) {
        m_VirtualWndMap.Insert(strName.GetData(), pObject);
        return true;
    }
    return false;
}

bool CNotifyPump::RemoveVirtualWnd(CKiteString strName)
{
    if (m_VirtualWndMap.Find(strName) != NULL) {
        m_VirtualWndMap.Remove(strName);
        return true;
    }
    return false;
}

bool CNotifyPump::LoopDispatch(TNotifyUI& msg)
{
    const KITE_MSGMAP_ENTRY* lpEntry = NULL;
    const KITE_MSGMAP* pMessageMap = GetMessageMap();
    const CKiteString sSenderName = NotifySenderName(msg);
    while (pMessageMap != NULL) {
        lpEntry = KiteFindMessageEntry(pMessageMap->lpEntries, msg.sType, sSenderName);
        if (lpEntry != NULL) break;
        const KITE_MSGMAP* pBase = BaseMapOf(pMessageMap);
        // A map linked to itself would never end the walk.
        if (pBase == pMessageMap) break;
        pMessageMap = pBase;
    }
    if (lpEntry == NULL) return false;

    KiteMessageMapFunctions mmf;
    mmf.pfn = lpEntry->pfn;
    switch (lpEntry->nSig) {
    case KiteSig_lwl:
        (this->*mmf.pfn_Notify_lwl)(msg.wParam, msg.lParam);
        return true;
    case KiteSig_vn:
        (this->*mmf.pfn_Notify_vn)(msg);
        return true;
    default:
        return false;
    }
}

void CNotifyPump::NotifyPump(TNotifyUI& msg)
{
    if (!msg.sVirtualWnd.IsEmpty()) {
        for (int i = 0; i < m_VirtualWndMap.GetSize(); i++) {
            const char* key = m_VirtualWndMap.GetAt(i);
            if (key == NULL) continue;
            if (_mbsicmp(reinterpret_cast<const unsigned char*>(key),
                         reinterpret_cast<const unsigned char*>(msg.sVirtualWnd.GetData())) == 0) {
                CNotifyPump* pObject = static_cast<CNotifyPump*>(m_VirtualWndMap.Find(key, false));
                if (pObject && pObject->LoopDispatch(msg)) return;
            }
        }
    }
    LoopDispatch(msg);
}

// --- Window base ------------------------------------------------------------

namespace {
const char kSuperclassProp[] = "WndX";
}

CWindowWnd::CWindowWnd()
    : m_hWnd(NULL), m_OldWndProc(::DefWindowProc), m_bSubclassed(false), m_hBigIcon(NULL), m_hSmallIcon(NULL)
{
}

HWND CWindowWnd::GetHWND() const { return m_hWnd; }

CWindowWnd::operator HWND() const { return m_hWnd; }

LPCSTR CWindowWnd::GetSuperClassName() const { return NULL; }

UINT CWindowWnd::GetClassStyle() const { return 0; }

LRESULT CWindowWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return ::CallWindowProc(m_OldWndProc, m_hWnd, uMsg, wParam, lParam);
}

void CWindowWnd::OnFinalMessage(HWND /*hWnd*/) {}

bool CWindowWnd::RegisterWindowClass()
{
    WNDCLASS wc;
    ZeroMemory(&wc, sizeof(wc));
    wc.style = GetClassStyle();
    wc.lpfnWndProc = CWindowWnd::__WndProc;
    wc.hInstance = CPaintManagerUI::GetInstance();
    wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    wc.lpszClassName = GetWindowClassName();
    ATOM ret = ::RegisterClass(&wc);
    return ret != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool CWindowWnd::RegisterSuperclass()
{
    WNDCLASSEX wc;
    ZeroMemory(&wc, sizeof(wc));
    wc.cbSize = sizeof(WNDCLASSEX);
    if (!::GetClassInfoEx(NULL, GetSuperClassName(), &wc)) {
        if (!::GetClassInfoEx(CPaintManagerUI::GetInstance(), GetSuperClassName(), &wc))
            return false;
    }
    m_OldWndProc = wc.lpfnWndProc;
    wc.lpfnWndProc = CWindowWnd::__ControlProc;
    wc.hInstance = CPaintManagerUI::GetInstance();
    wc.lpszClassName = GetWindowClassName();
    ATOM ret = ::RegisterClassEx(&wc);
    return ret != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND CWindowWnd::Create(HWND hwndParent, LPCSTR pstrName, DWORD dwStyle, DWORD dwExStyle,
                        const RECT rc, HMENU hMenu)
{
    return Create(hwndParent, pstrName, dwStyle, dwExStyle, rc.left, rc.top, rc.right - rc.left,
                  rc.bottom - rc.top, hMenu);
}

HWND CWindowWnd::Create(HWND hwndParent, LPCSTR pstrName, DWORD dwStyle, DWORD dwExStyle, int x,
                        int y, int cx, int cy, HMENU hMenu)
{
    if (GetSuperClassName() != NULL && !RegisterSuperclass()) return NULL;
    if (GetSuperClassName() == NULL && !RegisterWindowClass()) return NULL;
    m_hWnd = ::CreateWindowEx(dwExStyle, GetWindowClassName(), pstrName, dwStyle, x, y, cx, cy,
                              hwndParent, hMenu, CPaintManagerUI::GetInstance(), this);
    return m_hWnd;
}

HWND CWindowWnd::CreateKiteWindow(HWND hwndParent, LPCSTR pstrWindowName, DWORD dwStyle,
                                  DWORD dwExStyle)
{
    return Create(hwndParent, pstrWindowName, dwStyle, dwExStyle, 0, 0, 0, 0, NULL);
}

HWND CWindowWnd::Subclass(HWND hWnd)
{
    m_OldWndProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(__WndProc)));
    if (m_OldWndProc == NULL) return NULL;
    m_bSubclassed = true;
    m_hWnd = hWnd;
    ::SetWindowLongPtr(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return m_hWnd;
}

void CWindowWnd::Unsubclass()
{
    if (!::IsWindow(m_hWnd)) return;
    if (!m_bSubclassed) return;
    ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_OldWndProc));
    m_OldWndProc = ::DefWindowProc;
    m_bSubclassed = false;
}

void CWindowWnd::ShowWindow(bool bShow, bool bTakeFocus)
{
    if (!::IsWindow(m_hWnd)) return;
    ::ShowWindow(m_hWnd, bShow ? (bTakeFocus ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE) : SW_HIDE);
}

UINT CWindowWnd::ShowModal()
{
    UINT nRet = 0;
    HWND hWndParent = ::GetWindow(m_hWnd, GW_OWNER);
#if KITE_SHARED_REVISION
    ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
#else
    ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
#endif
    ::EnableWindow(hWndParent, FALSE);
    MSG msg;
    ZeroMemory(&msg, sizeof(msg));
    bool quit = false;
    while (::IsWindow(m_hWnd)) {
        const BOOL got = ::GetMessage(&msg, NULL, 0, 0);
        if (got == 0) {
            quit = true;
            break;
        }
        if (got == -1) break;
        if (msg.message == WM_CLOSE && msg.hwnd == m_hWnd) {
            nRet = static_cast<UINT>(msg.wParam);
            ::EnableWindow(hWndParent, TRUE);
            ::SetFocus(hWndParent);
        }
        if (!CPaintManagerUI::TranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
    ::EnableWindow(hWndParent, TRUE);
    ::SetFocus(hWndParent);
    if (quit) ::PostQuitMessage(static_cast<int>(msg.wParam));
    return nRet;
}

void CWindowWnd::Close(UINT nRet)
{
    if (!::IsWindow(m_hWnd)) return;
    PostMessage(WM_CLOSE, static_cast<WPARAM>(nRet), 0L);
}

void CWindowWnd::CenterWindow()
{
    if ((::GetWindowLong(m_hWnd, GWL_STYLE) & WS_CHILD) != 0) return;
    RECT rcDlg = {0, 0, 0, 0};
    ::GetWindowRect(m_hWnd, &rcDlg);
    HWND hWndParent = ::GetWindow(m_hWnd, GW_OWNER);
    HMONITOR hMonitor = ::MonitorFromWindow(hWndParent ? hWndParent : m_hWnd, MONITOR_DEFAULTTONEAREST);
    MONITORINFO oMonitor;
    ZeroMemory(&oMonitor, sizeof(oMonitor));
    oMonitor.cbSize = sizeof(oMonitor);
    ::GetMonitorInfo(hMonitor, &oMonitor);
    const RECT rcArea = oMonitor.rcWork;
    RECT rcCenter = rcArea;
    if (hWndParent != NULL) ::GetWindowRect(hWndParent, &rcCenter);

    const int DlgWidth = rcDlg.right - rcDlg.left;
    const int DlgHeight = rcDlg.bottom - rcDlg.top;
    int xLeft = (rcCenter.left + rcCenter.right) / 2 - DlgWidth / 2;
    int yTop = (rcCenter.top + rcCenter.bottom) / 2 - DlgHeight / 2;

    if (xLeft < rcArea.left) xLeft = rcArea.left;
    else if (xLeft + DlgWidth > rcArea.right) xLeft = rcArea.right - DlgWidth;
    if (yTop < rcArea.top) yTop = rcArea.top;
    else if (yTop + DlgHeight > rcArea.bottom) yTop = rcArea.bottom - DlgHeight;
    ::SetWindowPos(m_hWnd, NULL, xLeft, yTop, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Loads both icon sizes of the resource for the window. The icons belong to
// this object: the previous pair is destroyed when a new one replaces it, and
// the last pair when the window is destroyed.
void CWindowWnd::SetIcon(UINT nRes)
{
    const int cx = (::GetSystemMetrics(SM_CXICON) + 15) & ~15;
    const int cy = (::GetSystemMetrics(SM_CYICON) + 15) & ~15;
    HICON hBig = static_cast<HICON>(::LoadImage(CPaintManagerUI::GetInstance(), MAKEINTRESOURCE(nRes),
                                                IMAGE_ICON, cx, cy, LR_DEFAULTCOLOR));
    HICON hSmall = static_cast<HICON>(::LoadImage(CPaintManagerUI::GetInstance(), MAKEINTRESOURCE(nRes),
                                                  IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
                                                  ::GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    ::SendMessage(m_hWnd, WM_SETICON, static_cast<WPARAM>(ICON_BIG), reinterpret_cast<LPARAM>(hBig));
    ::SendMessage(m_hWnd, WM_SETICON, static_cast<WPARAM>(ICON_SMALL), reinterpret_cast<LPARAM>(hSmall));
    DestroyOwnIcons();
    m_hBigIcon = hBig;
    m_hSmallIcon = hSmall;
}

void CWindowWnd::DestroyOwnIcons()
{
    if (m_hBigIcon != NULL) ::DestroyIcon(m_hBigIcon);
    if (m_hSmallIcon != NULL) ::DestroyIcon(m_hSmallIcon);
    m_hBigIcon = NULL;
    m_hSmallIcon = NULL;
}

LRESULT CWindowWnd::SendMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, uMsg, wParam, lParam);
}

LRESULT CWindowWnd::PostMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, uMsg, wParam, lParam);
}

void CWindowWnd::ResizeClient(int cx, int cy)
{
    RECT rc = {0, 0, 0, 0};
    if (!::GetClientRect(m_hWnd, &rc)) return;
    if (cx != -1) rc.right = cx;
    if (cy != -1) rc.bottom = cy;
    const DWORD style = static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE));
    const BOOL menu = !(style & WS_CHILD) && ::GetMenu(m_hWnd) != NULL;
    if (!::AdjustWindowRectEx(&rc, style, menu, static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_EXSTYLE))))
        return;
    ::SetWindowPos(m_hWnd, NULL, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
                   SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
}

LRESULT CALLBACK CWindowWnd::__WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    CWindowWnd* pThis = NULL;
    if (uMsg == WM_NCCREATE) {
        LPCREATESTRUCT lpcs = reinterpret_cast<LPCREATESTRUCT>(lParam);
        pThis = static_cast<CWindowWnd*>(lpcs->lpCreateParams);
        if (pThis != NULL) {
            pThis->m_hWnd = hWnd;
            ::SetWindowLongPtr(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pThis));
        }
    } else {
        pThis = reinterpret_cast<CWindowWnd*>(::GetWindowLongPtr(hWnd, GWLP_USERDATA));
        if (uMsg == WM_NCDESTROY && pThis != NULL) {
            LRESULT lRes = ::CallWindowProc(pThis->m_OldWndProc, hWnd, uMsg, wParam, lParam);
            ::SetWindowLongPtr(pThis->m_hWnd, GWLP_USERDATA, 0L);
            if (pThis->m_bSubclassed) pThis->Unsubclass();
            pThis->DestroyOwnIcons();
            pThis->m_hWnd = NULL;
            pThis->OnFinalMessage(hWnd);
            return lRes;
        }
    }
    if (pThis != NULL) return pThis->HandleMessage(uMsg, wParam, lParam);
    return ::DefWindowProc(hWnd, uMsg, wParam, lParam);
}

LRESULT CALLBACK CWindowWnd::__ControlProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    CWindowWnd* pThis = NULL;
    if (uMsg == WM_NCCREATE) {
        LPCREATESTRUCT lpcs = reinterpret_cast<LPCREATESTRUCT>(lParam);
        pThis = static_cast<CWindowWnd*>(lpcs->lpCreateParams);
        if (pThis != NULL) {
            ::SetProp(hWnd, kSuperclassProp, static_cast<HANDLE>(pThis));
            pThis->m_hWnd = hWnd;
        }
    } else {
        pThis = static_cast<CWindowWnd*>(::GetProp(hWnd, kSuperclassProp));
        if (uMsg == WM_NCDESTROY && pThis != NULL) {
            LRESULT lRes = ::CallWindowProc(pThis->m_OldWndProc, hWnd, uMsg, wParam, lParam);
            if (pThis->m_bSubclassed) pThis->Unsubclass();
            ::RemoveProp(hWnd, kSuperclassProp);
            pThis->DestroyOwnIcons();
            pThis->m_hWnd = NULL;
            pThis->OnFinalMessage(hWnd);
            return lRes;
        }
    }
    if (pThis != NULL) return pThis->HandleMessage(uMsg, wParam, lParam);
    return ::DefWindowProc(hWnd, uMsg, wParam, lParam);
}

}  // namespace KiteLib
