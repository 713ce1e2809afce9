// Which control has the keyboard, how Tab and Alt+key move it, finding
// controls by name and by point, registering a tree of controls, forgetting a
// dying control, and the message loop's keyboard pre-processing.
#include "paint_manager.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "control.h"
#include "richedit/rich_edit.h"

namespace KiteLib {

namespace {

// The state of a Tab walk.
struct FindTabInfo {
    CControlUI* pFocus;  // where the walk starts from (NULL: the first tab stop)
    CControlUI* pLast;   // the last tab stop seen
    bool bForward;
    bool bNextIsIt;
};

// The state of an Alt+key walk.
struct FindShortcut {
    char ch;
    bool bPickNext;
};

bool ClassContains(CControlUI* pControl, const char* part)
{
    const char* name = pControl->GetClass();
    return name != NULL && strstr(name, part) != NULL;
}

TEventUI MakeEvent(int nType)
{
    TEventUI event;
    ZeroMemory(&event, sizeof(event));
    event.nType = nType;
    event.dwTickCount = ::GetTickCount();
    return event;
}

}  // namespace

CStdPtrArray* CPaintManagerUI::GetFoundControls() { return &m_aFoundControls; }

CControlUI* CPaintManagerUI::GetFocus() const { return m_pFocusControl; }

// The focused control loses the focus (event and notification) to pNewFocus.
void CPaintManagerUI::KillFocusFor(CControlUI* pNewFocus)
{
    if (m_pFocusControl == NULL) return;
    TEventUI event = MakeEvent(EventKillFocus);
    event.pSourceControl = pNewFocus;
    CControlUI* pOld = m_pFocusControl;
    pOld->Event(event);
    SendNotify(pOld, "killfocus");
    m_pFocusControl = NULL;
}

void CPaintManagerUI::SetFocus(CControlUI* pControl)
{
    HWND hFocusWnd = ::GetFocus();
    if (hFocusWnd != m_hPaintWnd && pControl != m_pFocusControl) ::SetFocus(m_hPaintWnd);
    if (pControl == m_pFocusControl) return;
    KillFocusFor(pControl);
    if (pControl != NULL && pControl->GetManager() == this && pControl->IsVisible() && pControl->IsEnabled()) {
        m_pFocusControl = pControl;
        TEventUI event = MakeEvent(EventSetFocus);
        event.pSourceControl = pControl;
        pControl->Event(event);
        SendNotify(pControl, "setfocus");
    }
}

void CPaintManagerUI::SetFocusNeeded(CControlUI* pControl)
{
    ::SetFocus(m_hPaintWnd);
    if (pControl == NULL) return;
    KillFocusFor(pControl);
    FindTabInfo info = {pControl, NULL, false, false};
    m_pFocusControl = m_pRootControl != NULL
                          ? m_pRootControl->FindControl(__FindControlFromTab, &info, FindVisible | FindEnabled | FindMeFirst)
                          : NULL;
    m_bFocusNeeded = true;
    if (m_pRootControl != NULL) m_pRootControl->NeedUpdate();
}

bool CPaintManagerUI::SetNextTabControl(bool bForward)
{
    if (m_bRelayoutNeeded && bForward) {
        // The layout runs first at the next paint, which then moves the focus.
        m_bFocusNeeded = true;
        ::InvalidateRect(m_hPaintWnd, NULL, FALSE);
        return true;
    }
    if (m_pRootControl == NULL) return true;
    FindTabInfo info1 = {m_pFocusControl, NULL, bForward, false};
    CControlUI* pControl =
        m_pRootControl->FindControl(__FindControlFromTab, &info1, FindVisible | FindEnabled | FindMeFirst);
    if (pControl == NULL) {
        if (bForward) {
            FindTabInfo info2 = {NULL, NULL, bForward, false};
            pControl = m_pRootControl->FindControl(__FindControlFromTab, &info2, FindVisible | FindEnabled | FindMeFirst);
        } else {
            pControl = info1.pLast;
        }
    }
    if (pControl != NULL) SetFocus(pControl);
    m_bFocusNeeded = false;
    return true;
}

CControlUI* CPaintManagerUI::FindControl(POINT pt) const
{
    if (m_pRootControl == NULL) return NULL;
    return m_pRootControl->FindControl(__FindControlFromPoint, &pt, FindVisible | FindHitTest | FindTopFirst);
}

CControlUI* CPaintManagerUI::FindControl(LPCSTR pstrName) const
{
    if (pstrName == NULL) return NULL;
    return static_cast<CControlUI*>(m_mControlsByName.Find(pstrName));
}

CControlUI* CPaintManagerUI::FindSubControlByName(CControlUI* pParent, LPCSTR pstrName) const
{
    if (pParent == NULL) pParent = m_pRootControl;
    if (pParent == NULL || pstrName == NULL) return NULL;
    return pParent->FindControl(__FindControlFromName, const_cast<LPSTR>(pstrName), 0);
}

bool CPaintManagerUI::InitControls(CControlUI* pControl, CControlUI* pParent)
{
    if (pControl == NULL) return false;
    pControl->SetManager(this, pParent != NULL ? pParent : pControl->GetParent(), true);
    pControl->FindControl(__FindControlFromNameHash, this, 0);
    return true;
}

// Drops every reference to a control that is going away, so that nothing
// (events, timers, the name table, queued notifications) reaches it later.
void CPaintManagerUI::ReapObjects(CControlUI* pControl)
{
    if (pControl == NULL) return;
    if (pControl == m_pKeyControl) m_pKeyControl = NULL;
    if (pControl == m_pHoverControl) m_pHoverControl = NULL;
    if (pControl == m_pClickControl) m_pClickControl = NULL;
    if (pControl == m_pFocusControl) m_pFocusControl = NULL;
    KillTimer(pControl);
    const CKiteString sName = pControl->GetName();
    if (!sName.IsEmpty() && pControl == FindControl(sName)) m_mControlsByName.Remove(sName);
    for (int i = 0; i < m_aQueuedNotify.GetSize(); i++) {
        TNotifyUI* pMsg = static_cast<TNotifyUI*>(m_aQueuedNotify[i]);
        if (pMsg->pSender == pControl) pMsg->pSender = NULL;
    }
    int index = m_aPostPainters.Find(pControl);
    if (index >= 0) m_aPostPainters.Remove(index);
    index = m_aPendingDelete.Find(pControl);
    if (index >= 0) m_aPendingDelete.SetAt(index, NULL);  // a control deleted early is not deleted again
}

CControlUI* CALLBACK CPaintManagerUI::__FindControlFromNameHash(CControlUI* pThis, LPVOID pData)
{
    CPaintManagerUI* pManager = static_cast<CPaintManagerUI*>(pData);
    const CKiteString sName = pThis->GetName();
    if (sName.IsEmpty()) return NULL;
    pManager->m_mControlsByName.Set(sName, pThis);
    return NULL;
}

CControlUI* CALLBACK CPaintManagerUI::__FindControlFromPoint(CControlUI* pThis, LPVOID pData)
{
    const POINT* pPoint = static_cast<const POINT*>(pData);
    return ::PtInRect(&pThis->GetPos(), *pPoint) ? pThis : NULL;
}

CControlUI* CALLBACK CPaintManagerUI::__FindControlFromTab(CControlUI* pThis, LPVOID pData)
{
    FindTabInfo* pInfo = static_cast<FindTabInfo*>(pData);
    if (pInfo->pFocus == pThis) {
        if (pInfo->bForward) pInfo->bNextIsIt = true;
        return pInfo->bForward ? NULL : pInfo->pLast;
    }
    if ((pThis->GetControlFlags() & ControlFlagTabStop) == 0) return NULL;
    pInfo->pLast = pThis;
    if (pInfo->bNextIsIt) return pThis;
    if (pInfo->pFocus == NULL) return pThis;
    return NULL;
}

CControlUI* CALLBACK CPaintManagerUI::__FindControlFromShortcut(CControlUI* pThis, LPVOID pData)
{
    if (!pThis->IsVisible()) return NULL;
    FindShortcut* pFS = static_cast<FindShortcut*>(pData);
    if (pFS->ch == static_cast<char>(toupper(static_cast<unsigned char>(pThis->GetShortcut())))) pFS->bPickNext = true;
    if (ClassContains(pThis, "LabelUI")) return NULL;  // a label only names the control after it
    return pFS->bPickNext ? pThis : NULL;
}

CControlUI* CALLBACK CPaintManagerUI::__FindControlFromName(CControlUI* pThis, LPVOID pData)
{
    LPCSTR pstrName = static_cast<LPCSTR>(pData);
    const CKiteString sName = pThis->GetName();
    if (sName.IsEmpty()) return NULL;
    return sName.CompareNoCase(pstrName) == 0 ? pThis : NULL;
}

CControlUI* CALLBACK CPaintManagerUI::__FindControlsFromUpdate(CControlUI* pThis, LPVOID pData)
{
    (void)pData;
    if (!pThis->IsUpdateNeeded()) return NULL;
    pThis->GetManager()->GetFoundControls()->Add(pThis);
    return pThis;
}

// --- Keyboard pre-processing ----------------------------------------------------

bool CPaintManagerUI::AddTranslateAccelerator(ITranslateAccelerator* pTranslateAccelerator)
{
    return m_aTranslateAccelerators.Add(pTranslateAccelerator);
}

bool CPaintManagerUI::RemoveTranslateAccelerator(ITranslateAccelerator* pTranslateAccelerator)
{
    const int index = m_aTranslateAccelerators.Find(pTranslateAccelerator);
    return index >= 0 && m_aTranslateAccelerators.Remove(index);
}

bool CPaintManagerUI::TranslateAccelerator(LPMSG pMsg)
{
    for (int i = 0; i < m_aTranslateAccelerators.GetSize(); i++) {
        LRESULT lResult = static_cast<ITranslateAccelerator*>(m_aTranslateAccelerators[i])->TranslateAccelerator(pMsg);
        if (lResult == S_OK) return true;
    }
    return false;
}

bool CPaintManagerUI::PreMessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& /*lRes*/)
{
    for (int i = 0; i < m_aPreFilters.GetSize(); i++) {
        bool bHandled = false;
        static_cast<IMessageFilterUI*>(m_aPreFilters[i])->MessageHandler(uMsg, wParam, lParam, bHandled);
        if (bHandled) return true;
    }
    switch (uMsg) {
    case WM_KEYDOWN:
        if (wParam != VK_TAB) return false;
        if (m_pFocusControl != NULL && m_pFocusControl->IsVisible() && m_pFocusControl->IsEnabled()) {
            // Editors that take Tab as text (and the web view) keep it.
            if (ClassContains(m_pFocusControl, "RichEditUI")) {
                CRichEditUI* pEdit = static_cast<CRichEditUI*>(m_pFocusControl->GetInterface("RichEdit"));
                if (pEdit != NULL && pEdit->IsWantTab()) return false;
            }
            if (ClassContains(m_pFocusControl, "WkeWebkitUI")) return false;
        }
        SetNextTabControl(::GetKeyState(VK_SHIFT) >= 0);
        return true;
    case WM_SYSCHAR: {
        if (m_pRootControl == NULL) return false;
        FindShortcut fs;
        fs.ch = static_cast<char>(toupper(static_cast<int>(wParam & 0xFF)));
        fs.bPickNext = false;
        CControlUI* pControl =
            m_pRootControl->FindControl(__FindControlFromShortcut, &fs, FindEnabled | FindMeFirst | FindTopFirst);
        if (pControl == NULL) return false;
        pControl->SetFocus();
        pControl->Activate();
        return true;
    }
    case WM_SYSKEYDOWN:
        if (m_pFocusControl != NULL) {
            TEventUI event = MakeEvent(EventSysKey);
            event.chKey = static_cast<char>(wParam);
            event.ptCursor = m_ptLastMouse;
            event.wKeyState = static_cast<WORD>(GetKeyStateFlags());
            m_pFocusControl->Event(event);
        }
        return false;
    default:
        return false;
    }
}

bool CPaintManagerUI::TranslateMessage(const LPMSG pMsg)
{
    const UINT uStyle = static_cast<UINT>(::GetWindowLong(pMsg->hwnd, GWL_STYLE));
    const UINT uChildRes = uStyle & WS_CHILD;
    LRESULT lRes = 0;
    CStdPtrArray aManagers;
    ThisThreadsPreMessages(aManagers);
    if (uChildRes != 0) {
        HWND hWndParent = ::GetParent(pMsg->hwnd);
        for (int i = 0; i < aManagers.GetSize(); i++) {
            CPaintManagerUI* pT = static_cast<CPaintManagerUI*>(aManagers[i]);
            HWND hTempParent = hWndParent;
            while (hTempParent) {
                if (pMsg->hwnd == pT->GetPaintWindow() || hTempParent == pT->GetPaintWindow()) {
                    if (pT->TranslateAccelerator(pMsg)) return true;
                    pT->PreMessageHandler(pMsg->message, pMsg->wParam, pMsg->lParam, lRes);
                }
                hTempParent = ::GetParent(hTempParent);
            }
        }
    } else {
        for (int i = 0; i < aManagers.GetSize(); i++) {
            CPaintManagerUI* pT = static_cast<CPaintManagerUI*>(aManagers[i]);
            if (pMsg->hwnd == pT->GetPaintWindow()) {
                if (pT->TranslateAccelerator(pMsg)) return true;
                return pT->PreMessageHandler(pMsg->message, pMsg->wParam, pMsg->lParam, lRes);
            }
        }
    }
    return false;
}

void CPaintManagerUI::MessageLoop()
{
    MSG msg = {0};
    while (::GetMessage(&msg, NULL, 0, 0) > 0) {
        if (!CPaintManagerUI::TranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
}

// Memory the framework hands to its callers comes from the C allocator.
void CPaintManagerUI::DeletePtr(void* ptr)
{
    if (ptr != NULL) free(ptr);
}

}  // namespace KiteLib
