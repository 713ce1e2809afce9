#include <winsock2.h>

#include "edit/ip_address.h"

#include <string.h>

#include <commctrl.h>

#include "paint_manager.h"

namespace KiteLib {

// Each lookup starts the sockets library and ends it again.
DWORD QueryHostAddress()
{
    WSADATA wsaData;
    if (::WSAStartup(MAKEWORD(2, 2), &wsaData) != 0) return 0;
    DWORD dwIP = 0;
    char szHost[256] = {0};
    if (::gethostname(szHost, 255) == 0) {
        const hostent* pHost = ::gethostbyname(szHost);
        if (pHost != NULL && pHost->h_addr_list != NULL && pHost->h_addr_list[0] != NULL && pHost->h_length >= 4) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(pHost->h_addr_list[0]);
            dwIP = (static_cast<DWORD>(p[0]) << 24) | (static_cast<DWORD>(p[1]) << 16) |
                   (static_cast<DWORD>(p[2]) << 8) | p[3];
        }
    }
    ::WSACleanup();
    return dwIP;
}

// --- The address window -----------------------------------------------------------

CIPAddressWnd::CIPAddressWnd(CIPAddressUI* pOwner) : CNativeEditorWnd(pOwner) {}

LPCSTR CIPAddressWnd::GetWindowClassName() const { return "IPAddressWnd"; }

LPCSTR CIPAddressWnd::GetSuperClassName() const { return WC_IPADDRESSA; }

CIPAddressUI* CIPAddressWnd::Owner() const { return static_cast<CIPAddressUI*>(m_pOwner); }

RECT CIPAddressWnd::CalPos() { return m_pOwner->GetPos(); }

bool CIPAddressWnd::Init()
{
    CIPAddressUI* pOwner = Owner();
    if (pOwner == NULL) return false;
    pOwner->m_nIPUpdateFlag = 0;
    if (!::IsWindow(m_hWnd)) {
        INITCOMMONCONTROLSEX icc = {sizeof(INITCOMMONCONTROLSEX), ICC_INTERNET_CLASSES};
        if (!::InitCommonControlsEx(&icc)) return false;
        if (!CreateOver(CalPos(), WS_CHILD | WS_GROUP | WS_TABSTOP)) return false;
        ::SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(OwnerFont()), TRUE);
    }
    if (pOwner->GetText().IsEmpty()) pOwner->m_dwIP = QueryHostAddress();
    ::SendMessage(m_hWnd, IPM_SETADDRESS, 0, pOwner->m_dwIP);
    ::ShowWindow(m_hWnd, SW_SHOW);
    ::SetFocus(m_hWnd);
    return true;
}

LRESULT CIPAddressWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    CIPAddressUI* pOwner = Owner();
    if (uMsg == WM_KILLFOCUS) return 0;  // the fields inside take and leave the focus
    if (pOwner != NULL && uMsg == WM_KEYUP && (wParam == VK_DELETE || wParam == VK_BACK)) {
        const LRESULT lRes = ::DefWindowProc(m_hWnd, uMsg, wParam, lParam);
        pOwner->m_nIPUpdateFlag = 2;
        pOwner->UpdateText();
        PostMessage(WM_CLOSE);
        return lRes;
    }
    if (pOwner != NULL && uMsg == WM_KEYUP && wParam == VK_ESCAPE) {
        const LRESULT lRes = ::DefWindowProc(m_hWnd, uMsg, wParam, lParam);
        pOwner->m_nIPUpdateFlag = 3;
        PostMessage(WM_CLOSE);
        return lRes;
    }
    if (uMsg == KITE_OCM_COMMAND) {
        if (pOwner == NULL || HIWORD(wParam) != EN_KILLFOCUS) return 0;
        bool bHandled = true;
        return OnKillFocus(uMsg, wParam, lParam, bHandled);
    }
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

// The address is read back and the window hidden once the focus has left
// the control and its fields.
LRESULT CIPAddressWnd::OnKillFocus(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    for (HWND hWnd = ::GetFocus(); hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        if (hWnd == m_hWnd) {
            bHandled = true;
            return 0;
        }
    }
    const LRESULT lRes = ::DefWindowProc(m_hWnd, uMsg, wParam, lParam);
    CIPAddressUI* pOwner = Owner();
    if (pOwner->m_nIPUpdateFlag == 0) {
        ::SendMessage(m_hWnd, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&pOwner->m_dwIP));
        pOwner->m_nIPUpdateFlag = 1;
        pOwner->UpdateText();
    }
    ::ShowWindow(m_hWnd, SW_HIDE);
    return lRes;
}

// --- The control ---------------------------------------------------------------------

CIPAddressUI::CIPAddressUI() : m_dwIP(QueryHostAddress()), m_nIPUpdateFlag(1)
{
    UpdateText();
    m_nIPUpdateFlag = 0;
}

CControlUI* CIPAddressUI::CreateControl() { return new CIPAddressUI; }

LPCSTR CIPAddressUI::GetClass() const { return "IPAddressUI"; }

LPVOID CIPAddressUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && strcmp(pstrName, "IPAddress") == 0) return this;
    return CLabelUI::GetInterface(pstrName);
}

void CIPAddressUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue) { CLabelUI::SetAttribute(pstrName, pstrValue); }

DWORD CIPAddressUI::GetIP() const { return m_dwIP; }

void CIPAddressUI::SetIP(DWORD dwIP)
{
    m_dwIP = dwIP;
    m_nIPUpdateFlag = 1;
    UpdateText();
    m_nIPUpdateFlag = 0;
    if (GetNativeWindow() != NULL) ::SendMessage(GetNativeWindow(), IPM_SETADDRESS, 0, m_dwIP);
}

void CIPAddressUI::UpdateText()
{
    if (m_nIPUpdateFlag == 2) {
        SetText("");
    } else if (m_nIPUpdateFlag == 1) {
        CKiteString sText;
        sText.SmallFormat("%d.%d.%d.%d", (m_dwIP >> 24) & 0xFF, (m_dwIP >> 16) & 0xFF, (m_dwIP >> 8) & 0xFF,
                          m_dwIP & 0xFF);
        SetText(sText);
    }
}

CNativeEditorWnd* CIPAddressUI::NewNativeWindow() { return new CIPAddressWnd(this); }

void CIPAddressUI::OpenOnFocus()
{
    if (OpenNativeWindow()) m_pNativeWnd->ShowWindow(true, true);
}

void CIPAddressUI::OnPress(TEventUI& /*event*/)
{
    if (IsFocused() && m_pNativeWnd == NULL) {
        OpenOnFocus();
        return;
    }
    if (m_pNativeWnd != NULL && m_pNativeWnd->Init()) m_pNativeWnd->ShowWindow(true, true);
}

bool CIPAddressUI::TracksHotState() const { return false; }

}  // namespace KiteLib
