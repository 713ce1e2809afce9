// MessageHandler: a window's messages become its controls' events. The
// manager tracks the hovered, pressed, key and focused controls, shows the
// hovered control's tooltip, blinks the caret, delivers control timers,
// reflects notifications to native child controls and runs queued work.
#include "paint_manager.h"

#include <windowsx.h>

#include "control.h"
#include "render_engine.h"

namespace KiteLib {

namespace {

const UINT kReflectOffset = 0x2000;  // a reflected message is the message number plus this

POINT PointOf(LPARAM lParam)
{
    POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return pt;
}

TEventUI BaseEvent()
{
    TEventUI event;
    ZeroMemory(&event, sizeof(event));
    event.dwTickCount = ::GetTickCount();
    return event;
}

}  // namespace

// The control under a point, when it belongs to this window.
CControlUI* CPaintManagerUI::HitControl(POINT pt) const
{
    CControlUI* pControl = FindControl(pt);
    if (pControl == NULL || pControl->GetManager() != this) return NULL;
    return pControl;
}

void CPaintManagerUI::SendEvent(CControlUI* pControl, int nType, const TEventUI& base)
{
    TEventUI event = base;
    event.nType = nType;
    event.pSourceControl = pControl;
    pControl->Event(event);
}

// Deferred deletions first, then queued notifications in order (also those
// queued while delivering). A notification whose sender died meanwhile still
// reaches the listeners, without its sender.
void CPaintManagerUI::DeliverQueuedWork()
{
    while (m_aPendingDelete.GetSize() > 0) {
        CControlUI* pControl = static_cast<CControlUI*>(m_aPendingDelete[0]);
        m_aPendingDelete.Remove(0);
        delete pControl;
    }
    while (m_aQueuedNotify.GetSize() > 0) {
        TNotifyUI* pMsg = static_cast<TNotifyUI*>(m_aQueuedNotify[0]);
        m_aQueuedNotify.Remove(0);
        Deliver(*pMsg);
        delete pMsg;
    }
}

bool CPaintManagerUI::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes)
{
    if (m_hPaintWnd == NULL) return false;
    for (int i = 0; i < m_aMsgFilters.GetSize(); i++) {
        bool bHandled = false;
        LRESULT lResult = static_cast<IMessageFilterUI*>(m_aMsgFilters[i])->MessageHandler(uMsg, wParam, lParam, bHandled);
        if (bHandled) {
            lRes = lResult;
            return true;
        }
    }

    switch (uMsg) {
    case WM_KITE_QUEUED_WORK:
        DeliverQueuedWork();
        return false;
    case WM_CLOSE: {
        TEventUI event = BaseEvent();
        event.ptCursor = m_ptLastMouse;
        event.wKeyState = static_cast<WORD>(GetKeyStateFlags());
        if (m_pHoverControl != NULL) SendEvent(m_pHoverControl, EventMouseLeave, event);
        if (m_pClickControl != NULL) SendEvent(m_pClickControl, EventButtonUp, event);
        SetFocus(NULL);
        HWND hwndParent = ::GetWindow(m_hPaintWnd, GW_OWNER);
        if (::GetActiveWindow() == m_hPaintWnd && hwndParent != NULL) ::SetFocus(hwndParent);
        if (m_hTooltipWnd != NULL) {
            ::DestroyWindow(m_hTooltipWnd);
            m_hTooltipWnd = NULL;
        }
        return false;
    }
    case WM_DESTROY:
        OnWindowDestroyed();
        return false;
    case WM_ERASEBKGND:
        lRes = 1;
        return true;
    case WM_PAINT:
        return Paint();
    case WM_PRINTCLIENT:
        PrintClient(reinterpret_cast<HDC>(wParam), lParam);
        return false;
    case WM_GETMINMAXINFO: {
        LPMINMAXINFO lpMMI = reinterpret_cast<LPMINMAXINFO>(lParam);
        if (m_szMinTrack.cx > 0) lpMMI->ptMinTrackSize.x = m_szMinTrack.cx;
        if (m_szMinTrack.cy > 0) lpMMI->ptMinTrackSize.y = m_szMinTrack.cy;
        if (m_szMaxTrack.cx > 0) lpMMI->ptMaxTrackSize.x = lpMMI->ptMaxSize.x = m_szMaxTrack.cx;
        if (m_szMaxTrack.cy > 0) lpMMI->ptMaxTrackSize.y = lpMMI->ptMaxSize.y = m_szMaxTrack.cy;
        return false;
    }
    case WM_SIZE:
        if (m_pFocusControl != NULL) SendEvent(m_pFocusControl, EventWindowSize, BaseEvent());
        if (m_pRootControl != NULL) m_pRootControl->NeedUpdate();
        return true;
    case WM_TIMER: {
        if (LOWORD(wParam) == KITE_CARET_TIMER_ID) {
            Invalidate(m_rcCaret);
            m_bCaretBlinkOn = !m_bCaretBlinkOn;
            return false;
        }
        for (int i = 0; i < m_aTimerRecords.GetSize(); i++) {
            const tagTTimerRecord* pTimer = static_cast<tagTTimerRecord*>(m_aTimerRecords[i]);
            if (pTimer->hWnd == m_hPaintWnd && pTimer->uWinTimer == LOWORD(wParam) && !pTimer->bKilled) {
                TEventUI event = BaseEvent();
                event.ptCursor = m_ptLastMouse;
                event.wKeyState = static_cast<WORD>(GetKeyStateFlags());
                event.wParam = pTimer->nLocalID;
                event.lParam = lParam;
                SendEvent(pTimer->pSender, EventTimer, event);
                break;
            }
        }
        return false;
    }
    case WM_MOUSEHOVER:
        return OnMouseHover(wParam, lParam, lRes);
    case WM_MOUSELEAVE:
        OnMouseLeave();
        return false;
    case WM_MOUSEMOVE:
        OnMouseMove(wParam, lParam);
        return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        OnButtonPress(uMsg, wParam, lParam);
        return false;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        OnButtonRelease(uMsg, wParam, lParam);
        return false;
    case WM_CONTEXTMENU: {
        POINT pt = PointOf(lParam);
        ::ScreenToClient(m_hPaintWnd, &pt);
        m_ptLastMouse = pt;
        if (m_pClickControl == NULL) return false;
        ReleaseCapture();
        TEventUI event = BaseEvent();
        event.ptCursor = pt;
        event.wKeyState = static_cast<WORD>(wParam);
        event.wParam = wParam;
        event.lParam = reinterpret_cast<LPARAM>(m_pClickControl);
        SendEvent(m_pClickControl, EventContextMenu, event);
        m_pClickControl = NULL;
        return false;
    }
    case WM_MOUSEWHEEL: {
        POINT pt = PointOf(lParam);
        ::ScreenToClient(m_hPaintWnd, &pt);
        m_ptLastMouse = pt;
        CControlUI* pControl = HitControl(pt);
        if (pControl == NULL) return false;
        const int zDelta = static_cast<short>(HIWORD(wParam));
        TEventUI event = BaseEvent();
        event.wParam = zDelta < 0 ? SB_LINEDOWN : SB_LINEUP;
        event.lParam = lParam;
        event.ptCursor = pt;
        event.wKeyState = static_cast<WORD>(GetKeyStateFlags());
        SendEvent(pControl, EventScrollWheel, event);
        ::SendMessage(m_hPaintWnd, WM_MOUSEMOVE, 0, MAKELPARAM(m_ptLastMouse.x, m_ptLastMouse.y));
        return false;
    }
    case WM_SETFOCUS:
        if (m_pFocusControl != NULL) {
            TEventUI event = BaseEvent();
            event.wParam = wParam;
            event.lParam = lParam;
            SendEvent(m_pFocusControl, EventSetFocus, event);
        }
        return false;
    case WM_SETCURSOR: {
        if (LOWORD(lParam) != HTCLIENT) return false;
        if (m_bHasCapture) return true;
        POINT pt = {0, 0};
        ::GetCursorPos(&pt);
        ::ScreenToClient(m_hPaintWnd, &pt);
        CControlUI* pControl = FindControl(pt);
        if (pControl == NULL || (pControl->GetControlFlags() & ControlFlagSetCursor) == 0) return false;
        TEventUI event = BaseEvent();
        event.wParam = wParam;
        event.lParam = lParam;
        event.ptCursor = pt;
        event.wKeyState = static_cast<WORD>(GetKeyStateFlags());
        SendEvent(pControl, EventSetCursor, event);
        return true;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR: {
        CControlUI* pTarget = uMsg == WM_KEYUP ? m_pKeyControl : m_pFocusControl;
        if (pTarget == NULL) return false;
        TEventUI event = BaseEvent();
        event.chKey = static_cast<char>(wParam);
        event.wParam = wParam;
        event.lParam = lParam;
        event.ptCursor = m_ptLastMouse;
        event.wKeyState = static_cast<WORD>(GetKeyStateFlags());
        const int nType = uMsg == WM_KEYDOWN ? EventKeyDown : uMsg == WM_KEYUP ? EventKeyUp : EventChar;
        SendEvent(pTarget, nType, event);
        if (uMsg == WM_KEYDOWN) m_pKeyControl = m_pFocusControl;
        if (uMsg == WM_KEYUP) m_pKeyControl = NULL;
        return false;
    }
    case WM_NOTIFY: {
        if (lParam == 0) return false;
        const NMHDR* lpNMHDR = reinterpret_cast<const NMHDR*>(lParam);
        lRes = ::SendMessage(lpNMHDR->hwndFrom, WM_NOTIFY + kReflectOffset, wParam, lParam);
        return true;
    }
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
        if (lParam == 0) return false;
        lRes = ::SendMessage(reinterpret_cast<HWND>(lParam), uMsg + kReflectOffset, wParam, lParam);
        return lRes != 0;
    }
    default:
        return false;
    }
}

void CPaintManagerUI::OnMouseMove(WPARAM wParam, LPARAM lParam)
{
    if (!m_bMouseTracking) {
        TRACKMOUSEEVENT tme = {0};
        tme.cbSize = sizeof(TRACKMOUSEEVENT);
        tme.dwFlags = TME_HOVER | TME_LEAVE;
        tme.hwndTrack = m_hPaintWnd;
        tme.dwHoverTime = m_hTooltipWnd == NULL
                              ? static_cast<DWORD>(m_nTooltipHoverMs)
                              : static_cast<DWORD>(::SendMessage(m_hTooltipWnd, TTM_GETDELAYTIME, TTDT_INITIAL, 0L));
        ::TrackMouseEvent(&tme);
        m_bMouseTracking = true;
    }
    const POINT pt = PointOf(lParam);
    const bool bMoved = pt.x != m_ptLastMouse.x || pt.y != m_ptLastMouse.y;
    m_ptLastMouse = pt;
    CControlUI* pNewHover = FindControl(pt);
    if (pNewHover != NULL && pNewHover->GetManager() != this) return;
    if (bMoved && m_bDragActive && wParam == MK_LBUTTON) {
        DragControl();
        return;
    }
    TEventUI event = BaseEvent();
    event.ptCursor = pt;
    event.wParam = wParam;
    event.lParam = lParam;
    if (pNewHover != m_pHoverControl && m_pHoverControl != NULL) {
        CControlUI* pOld = m_pHoverControl;
        m_pHoverControl = NULL;
        SendEvent(pOld, EventMouseLeave, event);
        if (m_hTooltipWnd != NULL) ::SendMessage(m_hTooltipWnd, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&m_TooltipInfo));
    }
    if (pNewHover != m_pHoverControl && pNewHover != NULL) {
        m_pHoverControl = pNewHover;
        SendEvent(pNewHover, EventMouseEnter, event);
    }
    if (m_pClickControl != NULL) {
        SendEvent(m_pClickControl, EventMouseMove, event);
    } else if (pNewHover != NULL) {
        SendEvent(pNewHover, EventMouseMove, event);
    }
}

bool CPaintManagerUI::OnMouseHover(WPARAM wParam, LPARAM lParam, LRESULT& /*lRes*/)
{
    m_bMouseTracking = false;
    const POINT pt = PointOf(lParam);
    CControlUI* pHover = FindControl(pt);
    if (pHover == NULL) return false;
    if (m_pHoverControl != NULL) {
        TEventUI event = BaseEvent();
        event.wParam = wParam;
        event.lParam = lParam;
        event.ptCursor = pt;
        event.wKeyState = static_cast<WORD>(GetKeyStateFlags());
        SendEvent(m_pHoverControl, EventMouseHover, event);
    }
    // One tool for the whole window, described anew on each hover (the
    // tooltip window copies the text).
    const CKiteString sToolTip = pHover->GetToolTip();
    if (sToolTip.IsEmpty()) return true;
    ZeroMemory(&m_TooltipInfo, sizeof(TOOLINFOA));
    m_TooltipInfo.cbSize = sizeof(TOOLINFOA);
    m_TooltipInfo.uFlags = TTF_IDISHWND;
    m_TooltipInfo.hwnd = m_hPaintWnd;
    m_TooltipInfo.uId = reinterpret_cast<UINT_PTR>(m_hPaintWnd);
    m_TooltipInfo.hinst = m_hInstance;
    m_TooltipInfo.lpszText = const_cast<LPSTR>(sToolTip.GetData());
    m_TooltipInfo.rect = pHover->GetPos();
    if (m_hTooltipWnd == NULL) {
        m_hTooltipWnd = ::CreateWindowExA(0, TOOLTIPS_CLASSA, NULL, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hPaintWnd,
                                          NULL, m_hInstance, NULL);
        ::SendMessage(m_hTooltipWnd, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&m_TooltipInfo));
        ::SendMessage(m_hTooltipWnd, TTM_SETMAXTIPWIDTH, 0, pHover->GetToolTipWidth());
    }
    if (!::IsWindowVisible(m_hTooltipWnd)) {
        ::SendMessage(m_hTooltipWnd, TTM_SETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&m_TooltipInfo));
        ::SendMessage(m_hTooltipWnd, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&m_TooltipInfo));
    }
    return true;
}

void CPaintManagerUI::OnMouseLeave()
{
    if (m_hTooltipWnd != NULL) ::SendMessage(m_hTooltipWnd, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&m_TooltipInfo));
    if (m_bMouseTracking) {
        POINT pt = {0, 0};
        RECT rcWnd = {0, 0, 0, 0};
        ::GetCursorPos(&pt);
        ::GetWindowRect(m_hPaintWnd, &rcWnd);
        bool bInside = false;
        if (!::IsIconic(m_hPaintWnd) && ::GetActiveWindow() == m_hPaintWnd && ::PtInRect(&rcWnd, pt)) {
            bInside = ::SendMessage(m_hPaintWnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)) == HTCLIENT;
        }
        if (bInside) {
            ::ScreenToClient(m_hPaintWnd, &pt);
            ::SendMessage(m_hPaintWnd, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
        } else {
            ::SendMessage(m_hPaintWnd, WM_MOUSEMOVE, 0, static_cast<LPARAM>(-1));
        }
    }
    m_bMouseTracking = false;
}

void CPaintManagerUI::OnButtonPress(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    ::SetFocus(m_hPaintWnd);
    if (uMsg == WM_LBUTTONDBLCLK) SetCapture();
    const POINT pt = PointOf(lParam);
    m_ptLastMouse = pt;
    CControlUI* pControl = HitControl(pt);
    if (pControl == NULL) return;

    TEventUI event = BaseEvent();
    event.ptCursor = pt;
    event.wParam = wParam;
    event.lParam = lParam;
    event.wKeyState = static_cast<WORD>(wParam);
    switch (uMsg) {
    case WM_LBUTTONDOWN:
        if (pControl->IsDragEnabled()) {
            m_bDragActive = true;
            if (m_hDragBitmap != NULL) ::DeleteObject(m_hDragBitmap);
            m_hDragBitmap = CRenderEngine::GenerateBitmap(this, pControl, pControl->GetPos());
        }
        SetCapture();
        m_pClickControl = pControl;
        pControl->SetFocus();
        SendEvent(pControl, EventButtonDown, event);
        break;
    case WM_LBUTTONDBLCLK:
        SendEvent(pControl, EventDblClick, event);
        m_pClickControl = pControl;
        break;
    default:  // right and middle button
        pControl->SetFocus();
        SetCapture();
        SendEvent(pControl, uMsg == WM_RBUTTONDOWN ? EventRButtonDown : EventMButtonDown, event);
        m_pClickControl = pControl;
        break;
    }
}

void CPaintManagerUI::OnButtonRelease(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    ReleaseCapture();
    const POINT pt = PointOf(lParam);
    m_ptLastMouse = pt;
    TEventUI event = BaseEvent();
    event.ptCursor = pt;
    event.wParam = wParam;
    event.lParam = lParam;
    event.wKeyState = static_cast<WORD>(wParam);
    if (uMsg == WM_LBUTTONUP) {
        if (m_pClickControl == NULL) return;
        CControlUI* pControl = m_pClickControl;
        m_pClickControl = NULL;
        SendEvent(pControl, EventButtonUp, event);
        return;
    }
    // Right and middle: the release goes to the control under the mouse, which
    // stays the click control for the context menu that follows.
    m_pClickControl = HitControl(pt);
    if (m_pClickControl == NULL) return;
    SendEvent(m_pClickControl, uMsg == WM_RBUTTONUP ? EventRButtonUp : EventMButtonUp, event);
}

// The window is going away: OLE must stop holding it as a drop target, and
// the drawn caret stops blinking.
void CPaintManagerUI::OnWindowDestroyed()
{
    RevokeDropTarget();
    ::KillTimer(m_hPaintWnd, KITE_CARET_TIMER_ID);
}

}  // namespace KiteLib
