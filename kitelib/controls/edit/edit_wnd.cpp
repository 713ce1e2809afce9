// The native edit window over CEditUI: opened on focus, it takes the typing,
// copies each change back into the control, and closes itself when it loses
// the keyboard focus.
#include "edit/edit.h"

#include <windowsx.h>

#include <vector>

#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

CEditWnd::CEditWnd(CEditUI* pOwner) : CNativeEditorWnd(pOwner), m_hBkBrush(NULL), m_bInit(false), m_bDrawCaret(false), m_chLeadByte(0)
{
}

CEditWnd::~CEditWnd() {}

LPCSTR CEditWnd::GetWindowClassName() const { return "EditWnd"; }

LPCSTR CEditWnd::GetSuperClassName() const { return "Edit"; }

CEditUI* CEditWnd::Owner() const { return static_cast<CEditUI*>(m_pOwner); }

RECT CEditWnd::CalPos() { return ClipToAncestors(CentreOnFontLine(Owner()->PaddedRect(true))); }

bool CEditWnd::Init()
{
    CEditUI* pOwner = Owner();
    CPaintManagerUI* pManager = HostManager();
    if (pOwner == NULL || pManager == NULL) return false;
    RECT rcPos = CalPos();
    DWORD uStyle = WS_CHILD | ES_AUTOHSCROLL;
    if (pManager->IsLayered()) {
        // A layered host shows no child windows: the edit is a popup at the
        // same place on the screen, printed into the layered picture.
        uStyle = WS_POPUP | WS_VISIBLE | ES_AUTOHSCROLL;
        RECT rcWnd = {0, 0, 0, 0};
        ::GetWindowRect(pManager->GetPaintWindow(), &rcWnd);
        rcPos.left += rcWnd.left;
        rcPos.right += rcWnd.left;
        rcPos.top += rcWnd.top - 1;
        rcPos.bottom += rcWnd.top - 1;
    }
    const UINT uTextStyle = pOwner->GetTextStyle();
    if ((uTextStyle & DT_CENTER) != 0) uStyle |= ES_CENTER;
    else if ((uTextStyle & DT_RIGHT) != 0) uStyle |= ES_RIGHT;
    if (pOwner->IsPasswordMode()) uStyle |= ES_PASSWORD;
    if (!CreateOver(rcPos, uStyle)) return false;

    SetWindowFont(m_hWnd, OwnerFont(), TRUE);
    Edit_LimitText(m_hWnd, pOwner->GetMaxChar());
    if (pOwner->IsPasswordMode()) Edit_SetPasswordChar(m_hWnd, static_cast<BYTE>(pOwner->GetPasswordChar()));
    ::SetWindowText(m_hWnd, pOwner->GetText());
    Edit_SetModify(m_hWnd, FALSE);
    ::SendMessage(m_hWnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(0, 0));
    Edit_Enable(m_hWnd, pOwner->IsEnabled());
    Edit_SetReadOnly(m_hWnd, pOwner->IsReadOnly());
    const LONG styleValue = ::GetWindowLong(m_hWnd, GWL_STYLE) | pOwner->GetWindowStyls();
    ::SetWindowLong(m_hWnd, GWL_STYLE, styleValue);
    ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
    ::SetFocus(m_hWnd);
    const int nLength = ::GetWindowTextLength(m_hWnd);
    Edit_SetSel(m_hWnd, 0, nLength == 0 ? 1 : nLength);
    m_bInit = true;
    return true;
}

LRESULT CEditWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    CPaintManagerUI* pManager = HostManager();
    const bool bLayered = pManager != NULL && pManager->IsLayered();
    switch (uMsg) {
    case WM_CREATE:
        if (bLayered) {
            pManager->AddPaintChildWnd(m_hWnd);
            ::SetTimer(m_hWnd, KITE_CARET_TIMER_ID, ::GetCaretBlinkTime(), NULL);
        }
        break;
    case WM_KILLFOCUS:
        return OnKillFocus(uMsg, wParam, lParam);
    case WM_CHAR:
        if (OnDoubleByteChar(wParam, lParam)) return 0;
        break;
    case KITE_OCM_COMMAND:
        if (HIWORD(wParam) == EN_CHANGE) return OnEditChanged();
        if (HIWORD(wParam) == EN_UPDATE) ::InvalidateRect(m_hWnd, NULL, FALSE);
        return 0;
    case WM_KEYDOWN:
        if (LOBYTE(wParam) == VK_RETURN) {
            if (pManager != NULL) pManager->SendNotify(m_pOwner, "return");
            return 0;
        }
        if (LOBYTE(wParam) == VK_TAB) {
            if (bLayered) pManager->SetNextTabControl();
            return 0;
        }
        break;
    case KITE_OCM_CTLCOLOREDIT:
    case KITE_OCM_CTLCOLORSTATIC:
        return OnCtlColor(reinterpret_cast<HDC>(wParam));
    case WM_PRINT:
        if (bLayered) {
            const LRESULT lRes = CWindowWnd::HandleMessage(uMsg, wParam, lParam);
            if (m_pOwner->IsEnabled() && m_bDrawCaret) {
                POINT ptCaret = {0, 0};
                ::GetCaretPos(&ptCaret);
                RECT rcClient = {0, 0, 0, 0};
                ::GetClientRect(m_hWnd, &rcClient);
                const RECT rcLine = {ptCaret.x, ptCaret.y, ptCaret.x, ptCaret.y + rcClient.bottom - rcClient.top};
                CRenderEngine::DrawLine(reinterpret_cast<HDC>(wParam), rcLine, 1, 0xFF000000);
            }
            return lRes;
        }
        break;
    case WM_TIMER:
        if (wParam == KITE_CARET_TIMER_ID) {
            m_bDrawCaret = !m_bDrawCaret;
            ::InvalidateRect(m_hWnd, NULL, FALSE);
            return 0;
        }
        break;
    default:
        break;
    }
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

// The system edit behind this window takes each ANSI WM_CHAR as a whole
// character, so a lead byte alone is shown as "?" (Wine's edit does so for
// every character typed, where Windows' IME sends WM_IME_CHAR). The pair is
// converted through the ANSI code page and handed to the edit's Unicode
// procedure as one character; the edit's limit then takes or refuses it whole.
bool CEditWnd::OnDoubleByteChar(WPARAM wParam, LPARAM lParam)
{
    const BYTE ch = static_cast<BYTE>(wParam);
    if (m_chLeadByte == 0) {
        if (wParam > 0xFF || !::IsDBCSLeadByte(ch)) return false;
        m_chLeadByte = ch;
        return true;
    }
    const char pair[2] = {static_cast<char>(m_chLeadByte), static_cast<char>(ch)};
    m_chLeadByte = 0;
    WCHAR wch = 0;
    if (::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, pair, 2, &wch, 1) != 1) return false;
    WNDCLASSEXW wc = {sizeof(wc)};
    if (!::GetClassInfoExW(NULL, L"Edit", &wc) || wc.lpfnWndProc == NULL) return false;
    ::CallWindowProcW(wc.lpfnWndProc, m_hWnd, WM_CHAR, wch, lParam);
    return true;
}

LRESULT CEditWnd::OnKillFocus(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT lRes = ::DefWindowProc(m_hWnd, uMsg, wParam, lParam);
    PostMessage(WM_CLOSE);
    return lRes;
}

// The whole text back into the control. The buffer holds two bytes for
// every character the window counts, so a double-byte text is never cut,
// whether the length comes in characters or in bytes.
LRESULT CEditWnd::OnEditChanged()
{
    if (!m_bInit || m_pOwner == NULL) return 0;
    const int nCount = ::GetWindowTextLength(m_hWnd);
    std::vector<char> text(static_cast<size_t>(nCount) * 2 + 2, '\0');
    ::GetWindowText(m_hWnd, &text[0], static_cast<int>(text.size()));
    CEditUI* pOwner = Owner();
    pOwner->m_sText = &text[0];
    CPaintManagerUI* pManager = HostManager();
    if (pManager == NULL) return 0;
    pManager->SendNotify(pOwner, "textchanged");
    if (pManager->IsLayered()) pOwner->Invalidate();
    return 0;
}

LRESULT CEditWnd::OnCtlColor(HDC hDC)
{
    CEditUI* pOwner = Owner();
    if (pOwner == NULL || pOwner->GetNativeEditBkColor() == 0xFFFFFFFF) return 0;
    ::SetBkMode(hDC, TRANSPARENT);
    const DWORD dwTextColor = pOwner->GetNativeEditTextColor() != 0 ? pOwner->GetNativeEditTextColor()
                                                                     : pOwner->GetTextColor();
    ::SetTextColor(hDC, KiteArgbToColorRef(dwTextColor));
    if (m_hBkBrush == NULL) m_hBkBrush = ::CreateSolidBrush(KiteArgbToColorRef(pOwner->GetNativeEditBkColor()));
    return reinterpret_cast<LRESULT>(m_hBkBrush);
}

void CEditWnd::OnWindowEnded()
{
    if (m_pOwner != NULL) m_pOwner->Invalidate();
    if (m_hBkBrush != NULL) ::DeleteObject(m_hBkBrush);
    m_hBkBrush = NULL;
}

}  // namespace KiteLib
