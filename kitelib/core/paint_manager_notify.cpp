// What the manager lends its windowless controls: timers multiplexed onto
// window timers, the mouse capture, notification listeners, message filters,
// post-paint controls, child windows painted into a layered surface, deferred
// deletion and the delivery of notifications, at once or queued.
#include "paint_manager.h"

#include "control.h"

namespace KiteLib {

namespace {

// The window-timer ids handed out cycle through 0..239.
const UINT kWindowTimerIds = 240;

bool RemoveFirst(CStdPtrArray& list, void* item)
{
    const int index = list.Find(item);
    if (index < 0) return false;
    return list.Remove(index);
}

}  // namespace

// A killed timer of the same control and id is restarted under its old
// window-timer id; a running one is left alone (false).
bool CPaintManagerUI::SetTimer(CControlUI* pControl, UINT nTimerID, UINT uElapse)
{
    for (int i = 0; i < m_aTimerRecords.GetSize(); i++) {
        tagTTimerRecord* pTimer = static_cast<tagTTimerRecord*>(m_aTimerRecords[i]);
        if (pTimer->pSender == pControl && pTimer->hWnd == m_hPaintWnd && pTimer->nLocalID == nTimerID) {
            if (!pTimer->bKilled) return false;
            if (::SetTimer(pTimer->hWnd, pTimer->uWinTimer, uElapse, NULL) == 0) return false;
            pTimer->bKilled = false;
            return true;
        }
    }
    // Skip window-timer ids that a live record still uses, so that more than
    // one round of the 240 ids never makes two timers share one.
    UINT uWinTimer = 0;
    bool bFree = false;
    for (UINT tries = 0; tries < kWindowTimerIds && !bFree; tries++) {
        m_nTimerSeq = (m_nTimerSeq + 1) % kWindowTimerIds;
        uWinTimer = m_nTimerSeq;
        bFree = true;
        for (int i = 0; i < m_aTimerRecords.GetSize(); i++) {
            const tagTTimerRecord* pTimer = static_cast<tagTTimerRecord*>(m_aTimerRecords[i]);
            if (pTimer->hWnd == m_hPaintWnd && pTimer->uWinTimer == uWinTimer) {
                bFree = false;
                break;
            }
        }
    }
    if (!bFree) return false;  // all 240 ids belong to timers of this window
    if (::SetTimer(m_hPaintWnd, uWinTimer, uElapse, NULL) == 0) return false;
    tagTTimerRecord* pTimer = new tagTTimerRecord;
    pTimer->pSender = pControl;
    pTimer->nLocalID = nTimerID;
    pTimer->hWnd = m_hPaintWnd;
    pTimer->uWinTimer = uWinTimer;
    pTimer->bKilled = false;
    if (m_aTimerRecords.Add(pTimer)) return true;
    ::KillTimer(m_hPaintWnd, uWinTimer);
    delete pTimer;
    return false;
}

bool CPaintManagerUI::KillTimer(CControlUI* pControl, UINT nTimerID)
{
    for (int i = 0; i < m_aTimerRecords.GetSize(); i++) {
        tagTTimerRecord* pTimer = static_cast<tagTTimerRecord*>(m_aTimerRecords[i]);
        if (pTimer->pSender == pControl && pTimer->hWnd == m_hPaintWnd && pTimer->nLocalID == nTimerID &&
            !pTimer->bKilled) {
            if (::IsWindow(m_hPaintWnd)) ::KillTimer(pTimer->hWnd, pTimer->uWinTimer);
            pTimer->bKilled = true;
            return true;
        }
    }
    return false;
}

void CPaintManagerUI::KillTimer(CControlUI* pControl)
{
    int count = m_aTimerRecords.GetSize();
    for (int i = 0, j = 0; i < count; i++) {
        tagTTimerRecord* pTimer = static_cast<tagTTimerRecord*>(m_aTimerRecords[i - j]);
        if (pTimer->pSender == pControl && pTimer->hWnd == m_hPaintWnd) {
            if (!pTimer->bKilled) ::KillTimer(pTimer->hWnd, pTimer->uWinTimer);
            delete pTimer;
            m_aTimerRecords.Remove(i - j);
            j++;
        }
    }
}

void CPaintManagerUI::RemoveAllTimers()
{
    for (int i = 0; i < m_aTimerRecords.GetSize(); i++) {
        tagTTimerRecord* pTimer = static_cast<tagTTimerRecord*>(m_aTimerRecords[i]);
        if (pTimer->hWnd == m_hPaintWnd && !pTimer->bKilled && ::IsWindow(m_hPaintWnd))
            ::KillTimer(pTimer->hWnd, pTimer->uWinTimer);
        delete pTimer;
    }
    m_aTimerRecords.Empty();
}

void CPaintManagerUI::SetCapture()
{
    ::SetCapture(m_hPaintWnd);
    m_bHasCapture = true;
}

void CPaintManagerUI::ReleaseCapture()
{
    ::ReleaseCapture();
    m_bHasCapture = false;
    m_bDragActive = false;
}

bool CPaintManagerUI::IsCaptured() const { return m_bHasCapture; }

void CPaintManagerUI::SetPainting(bool bIsPainting) { m_bInPaint = bIsPainting; }

bool CPaintManagerUI::IsPainting() const { return m_bInPaint; }

bool CPaintManagerUI::AddNotifier(INotifyUI* pNotifier) { return m_aNotifyListeners.Add(pNotifier); }

bool CPaintManagerUI::RemoveNotifier(INotifyUI* pNotifier) { return RemoveFirst(m_aNotifyListeners, pNotifier); }

bool CPaintManagerUI::AddPreMessageFilter(IMessageFilterUI* pFilter) { return m_aPreFilters.Add(pFilter); }

bool CPaintManagerUI::RemovePreMessageFilter(IMessageFilterUI* pFilter) { return RemoveFirst(m_aPreFilters, pFilter); }

bool CPaintManagerUI::AddMessageFilter(IMessageFilterUI* pFilter) { return m_aMsgFilters.Add(pFilter); }

bool CPaintManagerUI::RemoveMessageFilter(IMessageFilterUI* pFilter) { return RemoveFirst(m_aMsgFilters, pFilter); }

bool CPaintManagerUI::AddPostPaint(CControlUI* pControl) { return m_aPostPainters.Add(pControl); }

bool CPaintManagerUI::RemovePostPaint(CControlUI* pControl) { return RemoveFirst(m_aPostPainters, pControl); }

bool CPaintManagerUI::AddPaintChildWnd(HWND hChildWnd)
{
    RECT rcChildWnd = {0, 0, 0, 0};
    ::GetWindowRect(hChildWnd, &rcChildWnd);
    ::ScreenToClient(m_hPaintWnd, reinterpret_cast<LPPOINT>(&rcChildWnd));
    ::ScreenToClient(m_hPaintWnd, reinterpret_cast<LPPOINT>(&rcChildWnd) + 1);
    Invalidate(rcChildWnd);
    if (m_aChildPaintWnds.Find(hChildWnd) >= 0) return false;
    return m_aChildPaintWnds.Add(hChildWnd);
}

bool CPaintManagerUI::RemovePaintChildWnd(HWND hChildWnd) { return RemoveFirst(m_aChildPaintWnds, hChildWnd); }

void CPaintManagerUI::AddDelayedCleanup(CControlUI* pControl)
{
    pControl->SetManager(this, NULL, false);
    m_aPendingDelete.Add(pControl);
    ::PostMessage(m_hPaintWnd, WM_KITE_QUEUED_WORK, 0, 0L);
}

// The sender's own listeners first, then the window's; a listener added while
// delivering is reached in the same delivery.
void CPaintManagerUI::Deliver(TNotifyUI& Msg)
{
    if (Msg.pSender != NULL && Msg.pSender->OnNotify) Msg.pSender->OnNotify(&Msg);
    for (int i = 0; i < m_aNotifyListeners.GetSize(); i++)
        static_cast<INotifyUI*>(m_aNotifyListeners[i])->Notify(Msg);
}

void CPaintManagerUI::SendNotify(TNotifyUI& Msg, bool bAsync)
{
    Msg.ptMouse = m_ptLastMouse;
    Msg.dwTimestamp = ::GetTickCount();
    if (m_bNotifyVirtualWnd && Msg.pSender != NULL) Msg.sVirtualWnd = Msg.pSender->GetVirtualWnd();
    if (!bAsync) {
        Deliver(Msg);
        return;
    }
    TNotifyUI* pMsg = new TNotifyUI;
    pMsg->sType = Msg.sType;
    pMsg->pSender = Msg.pSender;
    pMsg->wParam = Msg.wParam;
    pMsg->lParam = Msg.lParam;
    pMsg->ptMouse = Msg.ptMouse;
    pMsg->dwTimestamp = Msg.dwTimestamp;
    m_aQueuedNotify.Add(pMsg);
    ::PostMessage(m_hPaintWnd, WM_KITE_QUEUED_WORK, 0, 0L);
}

void CPaintManagerUI::SendNotify(CControlUI* pControl, LPCSTR pstrMessage, WPARAM wParam, LPARAM lParam,
                                 bool bAsync)
{
    TNotifyUI Msg;
    Msg.pSender = pControl;
    Msg.sType = pstrMessage;
    Msg.wParam = wParam;
    Msg.lParam = lParam;
    Msg.dwTimestamp = 0;
    Msg.ptMouse.x = Msg.ptMouse.y = 0;
    SendNotify(Msg, bAsync);
}

void CPaintManagerUI::UsedVirtualWnd(bool bUsed) { m_bNotifyVirtualWnd = bUsed; }

UINT CPaintManagerUI::GetKeyStateFlags()
{
    UINT uState = 0;
    if (::GetKeyState(VK_LBUTTON) < 0) uState |= MK_LBUTTON;
    if (::GetKeyState(VK_RBUTTON) < 0) uState |= MK_RBUTTON;
    if (::GetKeyState(VK_SHIFT) < 0) uState |= MK_SHIFT;
    if (::GetKeyState(VK_CONTROL) < 0) uState |= MK_CONTROL;
    if (::GetKeyState(VK_MENU) < 0) uState |= 0x0020;  // Alt (MK_ALT)
    return uState;
}

}  // namespace KiteLib
