#include "edit/date_time.h"

#include <string.h>

#include <commctrl.h>

#include "paint_manager.h"

namespace KiteLib {

// --- The picker window ----------------------------------------------------------

CDateTimeWnd::CDateTimeWnd(CDateTimeUI* pOwner) : CNativeEditorWnd(pOwner), m_bDropOpen(false)
{
    ZeroMemory(&m_oldSysTime, sizeof(m_oldSysTime));
}

LPCSTR CDateTimeWnd::GetWindowClassName() const { return "DateTimeWnd"; }

LPCSTR CDateTimeWnd::GetSuperClassName() const { return DATETIMEPICK_CLASSA; }

CDateTimeUI* CDateTimeWnd::Owner() const { return static_cast<CDateTimeUI*>(m_pOwner); }

RECT CDateTimeWnd::CalPos() { return ClipToAncestors(m_pOwner->GetPos()); }

bool CDateTimeWnd::Init()
{
    CDateTimeUI* pOwner = Owner();
    if (pOwner == NULL) return false;
    pOwner->m_nDTUpdateFlag = 0;
    if (!::IsWindow(m_hWnd)) {
        if (!CreateOver(CalPos(), WS_CHILD)) return false;
        ::SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(OwnerFont()), TRUE);
    }
    if (pOwner->GetText().IsEmpty()) ::GetLocalTime(&pOwner->m_sysTime);
    m_oldSysTime = pOwner->m_sysTime;
    ::SendMessage(m_hWnd, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&pOwner->m_sysTime));
    ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
    ::SetFocus(m_hWnd);
    return true;
}

void CDateTimeWnd::TakeDate()
{
    CDateTimeUI* pOwner = Owner();
    ::SendMessage(m_hWnd, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&pOwner->m_sysTime));
    pOwner->m_nDTUpdateFlag = 1;
    pOwner->UpdateText();
}

LRESULT CDateTimeWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    CDateTimeUI* pOwner = Owner();
    if (pOwner != NULL) {
        if (uMsg == WM_KEYDOWN && wParam == VK_ESCAPE) {
            pOwner->m_sysTime = m_oldSysTime;
            pOwner->m_nDTUpdateFlag = 1;
            pOwner->UpdateText();
            PostMessage(WM_CLOSE);
            return 0;
        }
        if (uMsg == KITE_OCM_NOTIFY && lParam != 0) {
            const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
            if (pHeader->hwndFrom == m_hWnd) {
                if (pHeader->code == DTN_DATETIMECHANGE) {
                    TakeDate();
                } else if (pHeader->code == DTN_DROPDOWN) {
                    m_bDropOpen = true;
                } else if (pHeader->code == DTN_CLOSEUP) {
                    TakeDate();
                    PostMessage(WM_CLOSE);
                    m_bDropOpen = false;
                }
            }
        } else if (uMsg == WM_KILLFOCUS) {
            if (!m_bDropOpen) PostMessage(WM_CLOSE);
        } else if (uMsg == WM_PAINT) {
            CPaintManagerUI* pManager = HostManager();
            if (pManager != NULL && pManager->IsLayered()) pManager->AddPaintChildWnd(m_hWnd);
        }
    }
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

// --- The control -------------------------------------------------------------------

CDateTimeUI::CDateTimeUI() : m_nDTUpdateFlag(0)
{
    ::GetLocalTime(&m_sysTime);
    m_nDTUpdateFlag = 1;
    UpdateText();
    m_nDTUpdateFlag = 0;
}

CControlUI* CDateTimeUI::CreateControl() { return new CDateTimeUI; }

LPCSTR CDateTimeUI::GetClass() const { return "DateTimeUI"; }

LPVOID CDateTimeUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && strcmp(pstrName, "DateTime") == 0) return this;
    return CLabelUI::GetInterface(pstrName);
}

SYSTEMTIME& CDateTimeUI::GetTime() { return m_sysTime; }

void CDateTimeUI::SetTime(SYSTEMTIME* pst)
{
    if (pst == NULL) return;
    m_sysTime = *pst;
    m_nDTUpdateFlag = 1;
    UpdateText();
    m_nDTUpdateFlag = 0;
}

void CDateTimeUI::UpdateText()
{
    if (m_nDTUpdateFlag == 2) {
        SetText("");
    } else if (m_nDTUpdateFlag == 1) {
        CKiteString sText;
        sText.SmallFormat("%4d-%02d-%02d", m_sysTime.wYear, m_sysTime.wMonth, m_sysTime.wDay);
        SetText(sText);
    }
}

CNativeEditorWnd* CDateTimeUI::NewNativeWindow() { return new CDateTimeWnd(this); }

void CDateTimeUI::ShowPicker()
{
    if (m_pNativeWnd == NULL) return;
    if (!m_pNativeWnd->Init()) return;
    m_pNativeWnd->ShowWindow(true, true);
}

void CDateTimeUI::OpenOnFocus()
{
    if (OpenNativeWindow()) m_pNativeWnd->ShowWindow(true, true);
}

void CDateTimeUI::OnPress(TEventUI& /*event*/)
{
    if (IsFocused() && m_pNativeWnd == NULL) {
        OpenOnFocus();
        return;
    }
    ShowPicker();
}

bool CDateTimeUI::TracksHotState() const { return false; }

}  // namespace KiteLib
