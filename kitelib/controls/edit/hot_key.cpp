#include "edit/hot_key.h"

#include <stdlib.h>
#include <string.h>

#include <commctrl.h>

#include "attribute_values.h"
#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

namespace {

const char kNoHotKey[] = "无";
const char kJoiner[] = " + ";

}  // namespace

// --- The editor window ------------------------------------------------------------

CHotKeyWnd::CHotKeyWnd(CHotKeyUI* pOwner) : CNativeEditorWnd(pOwner), m_bInit(false) {}

LPCSTR CHotKeyWnd::GetWindowClassName() const { return "HotKeyClass"; }

LPCSTR CHotKeyWnd::GetSuperClassName() const { return HOTKEY_CLASSA; }

CHotKeyUI* CHotKeyWnd::Owner() const { return static_cast<CHotKeyUI*>(m_pOwner); }

RECT CHotKeyWnd::CalPos() { return CentreOnFontLine(m_pOwner->PaddedRect(false)); }

bool CHotKeyWnd::Init()
{
    CHotKeyUI* pOwner = Owner();
    if (pOwner == NULL) return false;
    if (!CreateOver(CalPos(), WS_CHILD | ES_AUTOHSCROLL)) return false;
    ::SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(OwnerFont()), TRUE);
    SetHotKey(pOwner->m_wVirtualKeyCode, pOwner->m_wModifiers);
    pOwner->m_sText = GetHotKeyName();
    ::EnableWindow(m_hWnd, pOwner->IsEnabled() ? TRUE : FALSE);
    ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
    ::SetFocus(m_hWnd);
    m_bInit = true;
    return true;
}

void CHotKeyWnd::SetHotKey(WORD wVirtualKeyCode, WORD wModifiers)
{
    ::SendMessage(m_hWnd, HKM_SETHOTKEY, MAKEWORD(LOBYTE(wVirtualKeyCode), LOBYTE(wModifiers)), 0);
}

DWORD CHotKeyWnd::GetHotKey() const
{
    return static_cast<DWORD>(::SendMessage(m_hWnd, HKM_GETHOTKEY, 0, 0));
}

void CHotKeyWnd::GetHotKey(WORD& wVirtualKeyCode, WORD& wModifiers) const
{
    const DWORD dwHotKey = GetHotKey();
    wVirtualKeyCode = LOBYTE(LOWORD(dwHotKey));
    wModifiers = HIBYTE(LOWORD(dwHotKey));
}

void CHotKeyWnd::SetRules(WORD wInvalidComb, WORD wModifiers)
{
    ::SendMessage(m_hWnd, HKM_SETRULES, wInvalidComb, MAKELPARAM(wModifiers, 0));
}

CKiteString CHotKeyWnd::GetKeyName(UINT vk, BOOL fExtended)
{
    UINT nScanCode = ::MapVirtualKeyEx(vk, MAPVK_VK_TO_VSC, ::GetKeyboardLayout(0));
    switch (vk) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE:
        nScanCode |= 0x100;
        break;
    default:
        break;
    }
    if (fExtended) nScanCode |= 0x100;
    char szName[260] = {0};
    ::GetKeyNameText(static_cast<LONG>(nScanCode << 16), szName, 259);
    return CKiteString(szName);
}

CKiteString CHotKeyWnd::GetHotKeyName() const
{
    WORD wCode = 0;
    WORD wModifiers = 0;
    GetHotKey(wCode, wModifiers);
    CKiteString sName;
    if (wCode == 0 && wModifiers == 0) return sName;
    if ((wModifiers & HOTKEYF_CONTROL) != 0) sName += GetKeyName(VK_CONTROL, FALSE) + kJoiner;
    if ((wModifiers & HOTKEYF_SHIFT) != 0) sName += GetKeyName(VK_SHIFT, FALSE) + kJoiner;
    if ((wModifiers & HOTKEYF_ALT) != 0) sName += GetKeyName(VK_MENU, FALSE) + kJoiner;
    sName += GetKeyName(wCode, (wModifiers & HOTKEYF_EXT) != 0);
    return sName;
}

LRESULT CHotKeyWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_KILLFOCUS:
        return OnKillFocus(uMsg, wParam, lParam);
    case KITE_OCM_COMMAND:
        if (HIWORD(wParam) == EN_CHANGE) return OnEditChanged();
        if (HIWORD(wParam) == EN_UPDATE) ::InvalidateRect(m_hWnd, NULL, FALSE);
        return 0;
    case WM_KEYDOWN:
        if (LOBYTE(wParam) == VK_RETURN) {
            CPaintManagerUI* pManager = HostManager();
            if (pManager != NULL) pManager->SendNotify(m_pOwner, "return");
            return 0;
        }
        break;
    case WM_PAINT:
        PaintEditor();
        return 0;
    case WM_NCACTIVATE:
    case WM_NCCALCSIZE:
        return 0;
    default:
        break;
    }
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

// The combination's name in the owner's colours, with the caret after it.
void CHotKeyWnd::PaintEditor()
{
    PAINTSTRUCT ps;
    HDC hDC = ::BeginPaint(m_hWnd, &ps);
    CHotKeyUI* pOwner = Owner();
    const DWORD dwTextColor = pOwner != NULL ? pOwner->GetTextColor() : 0;
    const DWORD dwBkColor = pOwner != NULL ? pOwner->GetNativeBkColor() : 0xFFFFFFFF;
    const CKiteString sName = GetHotKeyName();
    RECT rcClient = {0, 0, 0, 0};
    ::GetClientRect(m_hWnd, &rcClient);
    ::SetBkMode(hDC, TRANSPARENT);
    ::SetTextColor(hDC, KiteArgbToColorRef(dwTextColor));
    HBRUSH hBrush = ::CreateSolidBrush(KiteArgbToColorRef(dwBkColor));
    ::FillRect(hDC, &rcClient, hBrush);
    ::DeleteObject(hBrush);
    HFONT hFont = reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
    HGDIOBJ hOldFont = ::SelectObject(hDC, hFont);
    SIZE szName = {0, 0};
    ::GetTextExtentPoint32(hDC, sName, sName.GetLength(), &szName);
    ::DrawText(hDC, sName, -1, &rcClient, DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE);
    ::SelectObject(hDC, hOldFont);
    ::SetCaretPos(szName.cx, 0);
    ::EndPaint(m_hWnd, &ps);
}

// The editor closes once the focus has moved on: WM_CLOSE is posted. Closed
// at once, the editor would be gone when the host window takes the focus,
// and the host gives its focused control, this one, the focus again, which
// opens a new editor: the field could never be left.
LRESULT CHotKeyWnd::OnKillFocus(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT lRes = ::DefWindowProc(m_hWnd, uMsg, wParam, lParam);
    PostMessage(WM_CLOSE);
    return lRes;
}

LRESULT CHotKeyWnd::OnEditChanged()
{
    CHotKeyUI* pOwner = Owner();
    if (!m_bInit || pOwner == NULL) return 0;
    GetHotKey(pOwner->m_wVirtualKeyCode, pOwner->m_wModifiers);
    if (pOwner->m_wVirtualKeyCode == 0) {
        pOwner->m_sText = kNoHotKey;
        pOwner->m_wModifiers = 0;
    } else {
        pOwner->m_sText = GetHotKeyName();
    }
    CPaintManagerUI* pManager = HostManager();
    if (pManager != NULL) pManager->SendNotify(pOwner, "textchanged");
    return 0;
}

// --- The control ---------------------------------------------------------------------

CHotKeyUI::CHotKeyUI() : m_dwHotKeybkColor(0xFFFFFFFF), m_wVirtualKeyCode(0), m_wModifiers(0)
{
    RECT rcPadding = {4, 3, 4, 3};
    SetTextPadding(rcPadding);
    SetBkColor(0xFFFFFFFF);
}

CControlUI* CHotKeyUI::CreateControl() { return new CHotKeyUI; }

LPCSTR CHotKeyUI::GetClass() const { return "HotKeyUI"; }

LPVOID CHotKeyUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && strcmp(pstrName, "HotKey") == 0) return this;
    return CLabelUI::GetInterface(pstrName);
}

UINT CHotKeyUI::GetControlFlags() const { return IsEnabled() ? (ControlFlagTabStop | ControlFlagSetCursor) : 0; }

CNativeEditorWnd* CHotKeyUI::NewNativeWindow() { return new CHotKeyWnd(this); }

void CHotKeyUI::SetText(LPCSTR pstrText)
{
    m_sText = pstrText;
    if (GetNativeWindow() != NULL) ::SetWindowText(GetNativeWindow(), m_sText);
    Invalidate();
}

void CHotKeyUI::SetEnabled(bool bEnable)
{
    CControlUI::SetEnabled(bEnable);
    if (!IsEnabled()) m_uButtonState = 0;
}

void CHotKeyUI::SetPos(RECT rc)
{
    CControlUI::SetPos(rc, true);
    if (m_pNativeWnd == NULL) return;
    const RECT rcPos = static_cast<CHotKeyWnd*>(m_pNativeWnd)->CalPos();
    ::SetWindowPos(m_pNativeWnd->GetHWND(), NULL, rcPos.left, rcPos.top, rcPos.right - rcPos.left,
                   rcPos.bottom - rcPos.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CHotKeyUI::SetNativeBkColor(DWORD dwBkColor) { m_dwHotKeybkColor = dwBkColor; }

DWORD CHotKeyUI::GetNativeBkColor() const { return m_dwHotKeybkColor; }

void CHotKeyUI::SetHotKey(WORD wVirtualKeyCode, WORD wModifiers)
{
    m_wVirtualKeyCode = wVirtualKeyCode;
    m_wModifiers = wModifiers;
    if (m_pNativeWnd != NULL) return;
    OpenNativeWindow();
    Invalidate();
}

DWORD CHotKeyUI::GetHotKey() const { return MAKEWORD(LOBYTE(m_wVirtualKeyCode), LOBYTE(m_wModifiers)); }

void CHotKeyUI::GetHotKey(WORD& wVirtualKeyCode, WORD& wModifiers) const
{
    wVirtualKeyCode = m_wVirtualKeyCode;
    wModifiers = m_wModifiers;
}

void CHotKeyUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (SetStateImageAttribute(pstrName, pstrValue, true)) return;
    if (strcmp(pstrName, "nativebkcolor") == 0) {
        LPCSTR p = pstrValue;
        if (*p == '#') p = ::CharNextA(p);
        SetNativeBkColor(static_cast<DWORD>(strtoul(p, NULL, 16)));
        return;
    }
    CLabelUI::SetAttribute(pstrName, pstrValue);
}

SIZE CHotKeyUI::EstimateSize(SIZE szAvailable) { return EstimateOneLine(szAvailable); }

void CHotKeyUI::PaintStatusImage(HDC hDC) { PaintStateImages(hDC); }

void CHotKeyUI::PaintText(HDC hDC)
{
    TakeDefaultColours();
    if (m_sText.IsEmpty()) return;
    PaintSingleLine(hDC, m_sText, m_dwTextColor, PaddedRect(false));
}

}  // namespace KiteLib
