// The rich edit's input side: the bridge to the text services, their
// notifications, the window-message filter (mouse, keyboard with double-byte
// joining, input method, context menu and its commands) and the framework events.
#include "rich_edit.h"

#include <windowsx.h>

#include "paint_manager.h"
#include "text_host.h"

namespace KiteLib {

namespace {

bool IsMouseMessage(UINT uMsg) { return uMsg >= WM_MOUSEFIRST && uMsg <= WM_MOUSELAST; }
bool IsKeyboardMessage(UINT uMsg) { return (uMsg >= WM_KEYFIRST && uMsg <= WM_KEYLAST) || uMsg == WM_IME_CHAR; }

// Messages after which the services may have pasted: the paste messages and
// key presses (Ctrl+V, Shift+Insert and any other key the services bind).
bool MayPaste(UINT msg) { return msg == WM_PASTE || msg == EM_PASTESPECIAL || msg == WM_KEYDOWN; }

#if !KITE_SHARED_REVISION
// The context menu's commands, as the menu sends them to the paint window.
enum ContextCommand {
    kCmdUndo = 101,
    kCmdCut = 102,
    kCmdCopy = 103,
    kCmdPaste = 104,
    kCmdClear = 105,
    kCmdSelectAll = 106,
    kCmdRedo = 107,
};
#endif

}  // namespace

// --- The bridge to the text services --------------------------------------------------------

HRESULT CRichEditUI::TxSendMessage(UINT msg, WPARAM wparam, LPARAM lparam, LRESULT* plresult) const
{
    if (m_pTwh == NULL) return S_FALSE;
    if (msg == WM_KEYDOWN && LOBYTE(wparam) == VK_RETURN) {
        if (!m_bWantReturn || (::GetKeyState(VK_CONTROL) < 0 && !m_bWantCtrlReturn)) {
            if (m_pManager != NULL) m_pManager->SendNotify(const_cast<CRichEditUI*>(this), "return");
            return S_OK;
        }
    }
    if (MayPaste(msg)) return PasteBounded(msg, wparam, lparam, plresult);
    HRESULT hr = m_pTwh->GetTextServices()->TxSendMessage(msg, wparam, lparam, plresult);
    if (msg == WM_IME_CHAR && hr == S_FALSE) hr = ImeCharAsUnicode(wparam, plresult);
    return hr;
}

HRESULT CRichEditUI::ImeCharAsUnicode(WPARAM wparam, LRESULT* plresult) const
{
    char mb[2];
    int n = 0;
    if (HIBYTE(LOWORD(wparam)) != 0) mb[n++] = static_cast<char>(HIBYTE(LOWORD(wparam)));
    mb[n++] = static_cast<char>(LOBYTE(wparam));
    WCHAR wide[2] = {0, 0};
    const int count = ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, mb, n, wide, 2);
    if (count <= 0) return S_FALSE;
    HRESULT hr = S_OK;
    for (int i = 0; i < count; i++) hr = m_pTwh->GetTextServices()->TxSendMessage(WM_CHAR, wide[i], 0, plresult);
    return hr;
}

HRESULT CRichEditUI::PasteBounded(UINT msg, WPARAM wparam, LPARAM lparam, LRESULT* plresult) const
{
    ITextServices* pServ = m_pTwh->GetTextServices();
    GETTEXTLENGTHEX units = {GTL_DEFAULT, 1200};  // UTF-16 units, as the limit counts
    LRESULT lr = 0;
    CHARRANGE before = {0, 0};
    pServ->TxSendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&before), &lr);
    pServ->TxSendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&units), 0, &lr);
    const LONG lenBefore = static_cast<LONG>(lr);

    const HRESULT hr = pServ->TxSendMessage(msg, wparam, lparam, plresult);

    pServ->TxSendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&units), 0, &lr);
    const LONG lenAfter = static_cast<LONG>(lr);
    const LONG limit = m_pTwh->GetMaxLength();
    if (lenAfter <= lenBefore || lenAfter <= limit) return hr;

    // The inserted text runs from the old selection's start to the caret;
    // only as much of it stays as the limit leaves beside the kept text.
    CHARRANGE after = {0, 0};
    pServ->TxSendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&after), &lr);
    const LONG kept = lenBefore - (before.cpMax - before.cpMin);
    LONG room = limit - kept;
    if (room < 0) room = 0;
    LONG cut = before.cpMin + room;
    if (after.cpMax <= cut) return hr;
    if (room > 0) {  // never keep half of a surrogate pair
        WCHAR last[2] = {0, 0};
        TEXTRANGEW tr = {{cut - 1, cut}, last};
        pServ->TxSendMessage(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&tr), &lr);
        if (IS_HIGH_SURROGATE(last[0])) cut--;
    }
    CHARRANGE excess = {cut, after.cpMax};
    pServ->TxSendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&excess), &lr);
    pServ->TxSendMessage(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""), &lr);
    return hr;
}

bool CRichEditUI::OnTxViewChanged(BOOL) { return true; }

void CRichEditUI::OnTxNotify(DWORD iNotify, void* pv)
{
    switch (iNotify) {
    case EN_CHANGE:
        if (m_pManager != NULL) m_pManager->SendNotify(this, "textchanged");
        break;
    case EN_MSGFILTER:
    case EN_SELCHANGE:
    case EN_DROPFILES:
    case EN_PROTECTED:
    case EN_STOPNOUNDO:
    case EN_SAVECLIPBOARD:
    case EN_OLEOPFAILED:
    case EN_OBJECTPOSITIONS:
    case EN_LINK:
    case EN_DRAGDROPDONE: {
        if (pv == NULL || m_pManager == NULL) break;
        HWND hWnd = m_pManager->GetPaintWindow();
        NMHDR* phdr = static_cast<NMHDR*>(pv);
        phdr->hwndFrom = hWnd;
        phdr->idFrom = static_cast<UINT_PTR>(::GetWindowLongPtrA(hWnd, GWLP_ID));
        phdr->code = iNotify;
        ::SendMessageA(hWnd, WM_NOTIFY, phdr->idFrom, reinterpret_cast<LPARAM>(phdr));
        break;
    }
    default:
        break;
    }
}

// --- The message filter ----------------------------------------------------------------------

LRESULT CRichEditUI::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    if (!IsVisible() || !IsEnabled()) return 0;
    if (!IsMouseEnabled() && IsMouseMessage(uMsg)) return 0;
    if (uMsg == WM_MOUSEWHEEL && (LOWORD(wParam) & MK_CONTROL) == 0) return 0;

    if (uMsg == WM_IME_COMPOSITION) {
        // The input method's composition window follows the caret.
        HWND hWnd = m_pManager->GetPaintWindow();
        HIMC hIMC = ::ImmGetContext(hWnd);
        if (hIMC == NULL) return 0;
        POINT point;
        ::GetCaretPos(&point);
        COMPOSITIONFORM cf;
        ZeroMemory(&cf, sizeof(cf));
        cf.dwStyle = CFS_POINT;
        cf.ptCurrentPos = point;
        ::ImmSetCompositionWindow(hIMC, &cf);
        ::ImmReleaseContext(hWnd, hIMC);
        return 0;
    }

    if (IsMouseMessage(uMsg) || uMsg == WM_SETCURSOR) return FilterMouse(uMsg, wParam, lParam, bHandled);
    if (IsKeyboardMessage(uMsg)) {
        if (!IsFocused()) return 0;
        if (!JoinDoubleByte(uMsg, wParam)) return 0;
        return PassOn(uMsg, wParam, lParam, true, bHandled);
    }
    if (uMsg == WM_CONTEXTMENU) return FilterContextMenu(uMsg, wParam, lParam, bHandled);
    if (uMsg == WM_COMMAND) return FilterCommand(uMsg, wParam, lParam, bHandled);
    if (uMsg == WM_HELP) return PassOn(uMsg, wParam, lParam, false, bHandled);
    return 0;
}

LRESULT CRichEditUI::FilterMouse(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    const bool bCaptured = m_pTwh != NULL && m_pTwh->HasCapture();
    POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (uMsg == WM_SETCURSOR) {
        // lParam holds the hit-test code here: the point is the pointer's.
        ::GetCursorPos(&pt);
        ::ScreenToClient(m_pManager->GetPaintWindow(), &pt);
    }
    if (!bCaptured && uMsg >= WM_LBUTTONDOWN && uMsg <= WM_RBUTTONUP) {
        // A control lying on top of the edit keeps its own clicks.
        if (m_pManager->FindControl(pt) != this) return 0;
    }
    if (!bCaptured) {
        if (m_pTwh == NULL) return 0;
        if (uMsg == WM_MOUSEWHEEL) ::ScreenToClient(m_pManager->GetPaintWindow(), &pt);
        RECT rc;
        m_pTwh->GetTextRect(&rc);
        if (!::PtInRect(&rc, pt) || m_pManager->IsCaptured()) return 0;
    }
    bool bHandledValue = true;
    if (uMsg == WM_SETCURSOR) {
        bHandledValue = false;
    } else if (uMsg == WM_LBUTTONDOWN || uMsg == WM_LBUTTONDBLCLK || uMsg == WM_RBUTTONDOWN) {
        SetFocus();
    }
    return PassOn(uMsg, wParam, lParam, bHandledValue, bHandled);
}

// A GBK character typed into an ANSI window arrives as two WM_CHAR messages,
// lead byte then trail byte: the lead byte waits, and the pair goes on as one
// WM_IME_CHAR, so no half character ever reaches the text.
bool CRichEditUI::JoinDoubleByte(UINT& uMsg, WPARAM& wParam)
{
    if (uMsg != WM_CHAR || !m_fAccumulateDBC) return true;
    if ((::GetKeyState(VK_KANA) & 0x1) != 0) {
        m_fAccumulateDBC = false;
        m_chLeadByte = 0;
        return true;
    }
    if (m_chLeadByte != 0) {
        wParam |= m_chLeadByte;
        uMsg = WM_IME_CHAR;
        m_chLeadByte = 0;
        return true;
    }
    if (::IsDBCSLeadByte(static_cast<BYTE>(wParam & 0xFF))) {
        m_chLeadByte = static_cast<UINT>(LOWORD(wParam)) << 8;
        return false;
    }
    return true;
}

LRESULT CRichEditUI::FilterContextMenu(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    POINT ptScreen = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    POINT pt = ptScreen;
    ::ScreenToClient(m_pManager->GetPaintWindow(), &pt);
    if (m_pManager->FindControl(pt) != this) return 0;
#if !KITE_SHARED_REVISION
    ShowContextMenu(ptScreen);
#endif
    return PassOn(uMsg, wParam, lParam, true, bHandled);
}

LRESULT CRichEditUI::FilterCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
#if KITE_SHARED_REVISION
    (void)uMsg;
    (void)wParam;
    (void)lParam;
    (void)bHandled;
    return 0;
#else
    bHandled = false;
    if (!IsFocused()) return 0;
    switch (wParam) {
    case kCmdUndo: Undo(); break;
    case kCmdCut: Cut(); break;
    case kCmdCopy: Copy(); break;
    case kCmdPaste: Paste(); break;
    case kCmdClear: Clear(); break;
    case kCmdSelectAll: SetSelAll(); break;
    case kCmdRedo: Redo(); break;
    default: break;
    }
    return PassOn(uMsg, wParam, lParam, true, bHandled);
#endif
}

LRESULT CRichEditUI::PassOn(UINT uMsg, WPARAM wParam, LPARAM lParam, bool bHandledValue, bool& bHandled)
{
    LRESULT lResult = 0;
    const HRESULT hr = TxSendMessage(uMsg, wParam, lParam, &lResult);
    if (hr == S_OK || IsKeyboardMessage(uMsg) ||
        (IsMouseMessage(uMsg) && m_pTwh != NULL && m_pTwh->HasCapture()))
        bHandled = bHandledValue;
    return lResult;
}

#if !KITE_SHARED_REVISION
void CRichEditUI::ShowContextMenu(POINT ptScreen)
{
    HMENU hPopMenu = ::CreatePopupMenu();
    if (hPopMenu == NULL) return;
    const bool bSelection = GetSelectionType() != SEL_EMPTY;
    struct Item {
        UINT id;
        const char* text;
        bool enabled;
    };
    const Item items[] = {
        {kCmdUndo, "撤销(&U)", CanUndo()},
        {kCmdRedo, "重做(&R)", CanRedo()},
        {0, "", true},
        {kCmdCut, "剪切(&X)", bSelection && !m_bReadOnly},
        {kCmdCopy, "复制(&C)", bSelection},
        {kCmdPaste, "粘帖(&V)", !m_bReadOnly},
        {kCmdClear, "清空(&L)", bSelection && !m_bReadOnly},
        {0, "", true},
        {kCmdSelectAll, "全选(&A)", true},
    };
    for (const Item& item : items) {
        if (item.id == 0) {
            ::AppendMenuA(hPopMenu, MF_SEPARATOR, 0, item.text);
            continue;
        }
        ::AppendMenuA(hPopMenu, MF_STRING, item.id, item.text);
        if (!item.enabled) ::EnableMenuItem(hPopMenu, item.id, MF_BYCOMMAND | MF_GRAYED);
    }
    ::TrackPopupMenu(hPopMenu, TPM_RIGHTBUTTON, ptScreen.x, ptScreen.y, 0, m_pManager->GetPaintWindow(), NULL);
    ::DestroyMenu(hPopMenu);
}
#endif

// --- Framework events ------------------------------------------------------------------------

void CRichEditUI::DoEvent(TEventUI& event)
{
    if (!IsMouseEnabled() && event.nType > EventMouseBegin && event.nType < EventMouseEnd) {
        if (m_pParent != NULL) m_pParent->DoEvent(event);
        else CControlUI::DoEvent(event);
        return;
    }
    switch (event.nType) {
    case EventSetCursor:
        if (IsEnabled() && m_pTwh != NULL && m_pTwh->UpdateCursor(NULL, event.ptCursor)) return;
        break;
    case EventSetFocus:
    case EventKillFocus:
        if (m_pTwh != NULL) {
            m_pTwh->ActivateInPlace(NULL);
            LRESULT lResult = 0;
            m_pTwh->GetTextServices()->TxSendMessage(event.nType == EventSetFocus ? WM_SETFOCUS : WM_KILLFOCUS, 0,
                                                     0, &lResult);
        }
        m_bFocused = event.nType == EventSetFocus;
        Invalidate();
        return;
    case EventTimer:
        if (m_pTwh != NULL) {
            LRESULT lResult = 0;
            m_pTwh->GetTextServices()->TxSendMessage(WM_TIMER, event.wParam, event.lParam, &lResult);
        }
        return;
    case EventScrollWheel:
        if ((event.wKeyState & MK_CONTROL) != 0) return;
        break;
    case EventMouseMove:
    case EventButtonDown:
    case EventButtonUp:
    case EventDblClick:
    case EventKeyDown:
    case EventKeyUp:
    case EventChar:
    case EventSysKey:
        return;
    case EventMouseEnter:
    case EventMouseLeave:
        if (IsEnabled()) {
            if (event.nType == EventMouseEnter) m_uButtonState |= UISTATE_HOT;
            else m_uButtonState &= ~UISTATE_HOT;
            Invalidate();
        }
        return;
    default:
        break;
    }
    CContainerUI::DoEvent(event);
}

}  // namespace KiteLib
