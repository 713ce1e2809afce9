#include "window_impl_base.h"

#include <string.h>

#include "control.h"

namespace KiteLib {

namespace {

// Controls that let the caption be dragged through them: plain controls,
// texts, labels and the layouts (not buttons, edits and the like).
const char* const kStaticCaptionClasses[] = {
    "controlui",  "textui",        "labelui",          "containerui",   "horizontallayoutui",
    "verticallayoutui", "tablayoutui", "childlayoutui", "dialoglayoutui", "progresscontainerui",
};

bool IsStaticCaptionClass(CControlUI* pControl)
{
    CKiteString sClass = pControl->GetClass();
    sClass.MakeLower();
    for (size_t i = 0; i < sizeof(kStaticCaptionClasses) / sizeof(kStaticCaptionClasses[0]); i++) {
        if (sClass == kStaticCaptionClasses[i]) return true;
    }
    return false;
}

}  // namespace

KITE_BEGIN_MESSAGE_MAP(WindowImplBase, CNotifyPump)
KITE_ON_MSGTYPE("click", WindowImplBase::OnClick)
KITE_END_MESSAGE_MAP()

WindowImplBase::WindowImplBase() {}

WindowImplBase::~WindowImplBase() {}

void WindowImplBase::InitResource() {}

void WindowImplBase::InitWindow() {}

UINT WindowImplBase::GetClassStyle() const { return CS_DBLCLKS; }

CKiteString WindowImplBase::GetSkinType() { return CKiteString(); }

LPCSTR WindowImplBase::GetManagerName() { return NULL; }

LRESULT WindowImplBase::ResponseDefaultKeyEvent(WPARAM wParam) { return wParam == VK_ESCAPE ? 1 : 0; }

CControlUI* WindowImplBase::CreateControl(LPCSTR /*pstrClass*/) { return NULL; }

const char* WindowImplBase::QueryControlText(const char* /*lpstrId*/, const char* /*lpstrType*/) { return NULL; }

void WindowImplBase::Notify(TNotifyUI& msg) { NotifyPump(msg); }

LONG WindowImplBase::GetStyle()
{
    return static_cast<LONG>(::GetWindowLongPtr(m_hWnd, GWL_STYLE)) & ~WS_CAPTION;
}

// --- Messages ------------------------------------------------------------------------------

LRESULT WindowImplBase::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT lRes = 0;
    BOOL bHandled = TRUE;
    switch (uMsg) {
    case WM_CREATE: lRes = OnCreate(uMsg, wParam, lParam, bHandled); break;
    case WM_CLOSE: lRes = OnClose(uMsg, wParam, lParam, bHandled); break;
    case WM_DESTROY: lRes = OnDestroy(uMsg, wParam, lParam, bHandled); break;
    case WM_NCACTIVATE: lRes = OnNcActivate(uMsg, wParam, lParam, bHandled); break;
    case WM_NCCALCSIZE: lRes = OnNcCalcSize(uMsg, wParam, lParam, bHandled); break;
    case WM_NCPAINT: lRes = OnNcPaint(uMsg, wParam, lParam, bHandled); break;
    case WM_NCHITTEST: lRes = OnNcHitTest(uMsg, wParam, lParam, bHandled); break;
    case WM_GETMINMAXINFO: lRes = OnGetMinMaxInfo(uMsg, wParam, lParam, bHandled); break;
    case WM_MOUSEWHEEL: lRes = OnMouseWheel(uMsg, wParam, lParam, bHandled); break;
    case WM_SIZE: lRes = OnSize(uMsg, wParam, lParam, bHandled); break;
    case WM_CHAR: lRes = OnChar(uMsg, wParam, lParam, bHandled); break;
    case WM_SYSCOMMAND: lRes = OnSysCommand(uMsg, wParam, lParam, bHandled); break;
    case WM_KEYDOWN: lRes = OnKeyDown(uMsg, wParam, lParam, bHandled); break;
    case WM_KILLFOCUS: lRes = OnKillFocus(uMsg, wParam, lParam, bHandled); break;
    case WM_SETFOCUS: lRes = OnSetFocus(uMsg, wParam, lParam, bHandled); break;
    case WM_LBUTTONUP: lRes = OnLButtonUp(uMsg, wParam, lParam, bHandled); break;
    case WM_LBUTTONDOWN: lRes = OnLButtonDown(uMsg, wParam, lParam, bHandled); break;
    case WM_MOUSEMOVE: lRes = OnMouseMove(uMsg, wParam, lParam, bHandled); break;
    case WM_MOUSEHOVER: lRes = OnMouseHover(uMsg, wParam, lParam, bHandled); break;
    default: bHandled = FALSE; break;
    }
    if (bHandled) return lRes;

    lRes = HandleCustomMessage(uMsg, wParam, lParam, bHandled);
    if (bHandled) return lRes;

    if (m_Manager.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

LRESULT WindowImplBase::HandleCustomMessage(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}

#define KITE_UNHANDLED(name)                                               \
    LRESULT WindowImplBase::name(UINT, WPARAM, LPARAM, BOOL& bHandled)     \
    {                                                                      \
        bHandled = FALSE;                                                  \
        return 0;                                                          \
    }
KITE_UNHANDLED(OnClose)
KITE_UNHANDLED(OnDestroy)
KITE_UNHANDLED(OnMouseWheel)
KITE_UNHANDLED(OnMouseHover)
KITE_UNHANDLED(OnChar)
KITE_UNHANDLED(OnKeyDown)
KITE_UNHANDLED(OnKillFocus)
KITE_UNHANDLED(OnSetFocus)
KITE_UNHANDLED(OnLButtonDown)
KITE_UNHANDLED(OnLButtonUp)
KITE_UNHANDLED(OnMouseMove)
#undef KITE_UNHANDLED

LRESULT WindowImplBase::OnNcActivate(UINT, WPARAM wParam, LPARAM, BOOL& bHandled)
{
    if (::IsIconic(m_hWnd)) bHandled = FALSE;
    return wParam == 0 ? TRUE : FALSE;
}

// The whole window is client area and nothing non-client is painted.
LRESULT WindowImplBase::OnNcCalcSize(UINT, WPARAM, LPARAM, BOOL&) { return 0; }

LRESULT WindowImplBase::OnNcPaint(UINT, WPARAM, LPARAM, BOOL&) { return 0; }

LRESULT WindowImplBase::OnNcHitTest(UINT, WPARAM, LPARAM lParam, BOOL&)
{
    POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ::ScreenToClient(m_hWnd, &pt);
    return HitTestClient(pt);
}

LRESULT WindowImplBase::HitTestClient(POINT pt)
{
    RECT rcClient = {0, 0, 0, 0};
    ::GetClientRect(m_hWnd, &rcClient);
    if (!::IsZoomed(m_hWnd)) {
        const RECT rcSizeBox = m_Manager.GetSizeBox();
        if (pt.y < rcClient.top + rcSizeBox.top) {
            if (pt.x < rcClient.left + rcSizeBox.left) return HTTOPLEFT;
            if (pt.x > rcClient.right - rcSizeBox.right) return HTTOPRIGHT;
            return HTTOP;
        }
        if (pt.y > rcClient.bottom - rcSizeBox.bottom) {
            if (pt.x < rcClient.left + rcSizeBox.left) return HTBOTTOMLEFT;
            if (pt.x > rcClient.right - rcSizeBox.right) return HTBOTTOMRIGHT;
            return HTBOTTOM;
        }
        if (pt.x < rcClient.left + rcSizeBox.left) return HTLEFT;
        if (pt.x > rcClient.right - rcSizeBox.right) return HTRIGHT;
    }
    const RECT rcCaption = m_Manager.GetCaptionRect();
    const LONG captionBottom = rcCaption.bottom == -1 ? rcClient.bottom : rcCaption.bottom;
    if (pt.x >= rcClient.left + rcCaption.left && pt.x < rcClient.right - rcCaption.right && pt.y >= rcCaption.top &&
        pt.y < captionBottom) {
        if (IsStaticCaptionControl(m_Manager.FindControl(pt))) return HTCAPTION;
    }
    return HTCLIENT;
}

// The control and every ancestor must be a plain control, label, text or layout.
bool WindowImplBase::IsStaticCaptionControl(CControlUI* pControl)
{
    if (pControl == NULL) return false;
    for (CControlUI* p = pControl; p != NULL; p = p->GetParent()) {
        if (!IsStaticCaptionClass(p)) return false;
    }
    return true;
}

LRESULT WindowImplBase::OnGetMinMaxInfo(UINT, WPARAM, LPARAM lParam, BOOL& bHandled)
{
    LPMINMAXINFO lpMMI = reinterpret_cast<LPMINMAXINFO>(lParam);
    MONITORINFO oMonitor = {};
    oMonitor.cbSize = sizeof(oMonitor);
    HMONITOR hMonitor = ::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTOPRIMARY);
    ::GetMonitorInfoA(hMonitor, &oMonitor);
    RECT rcWork = oMonitor.rcWork;
    if ((oMonitor.dwFlags & MONITORINFOF_PRIMARY) == 0) ::OffsetRect(&rcWork, -rcWork.left, -rcWork.top);

    lpMMI->ptMaxPosition.x = rcWork.left;
    lpMMI->ptMaxPosition.y = rcWork.top;
    lpMMI->ptMaxSize.x = rcWork.right - rcWork.left;
    lpMMI->ptMaxSize.y = rcWork.bottom - rcWork.top;
    const SIZE szMax = m_Manager.GetMaxInfo();
    lpMMI->ptMaxTrackSize.x = szMax.cx == 0 ? rcWork.right - rcWork.left : szMax.cx;
    lpMMI->ptMaxTrackSize.y = szMax.cy == 0 ? rcWork.bottom - rcWork.top : szMax.cy;
    const SIZE szMin = m_Manager.GetMinInfo();
    lpMMI->ptMinTrackSize.x = szMin.cx;
    lpMMI->ptMinTrackSize.y = szMin.cy;
    bHandled = TRUE;
    return 0;
}

LRESULT WindowImplBase::OnSize(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    const SIZE szRoundCorner = m_Manager.GetRoundCorner();
    if (!::IsIconic(m_hWnd)) {
        RECT rcWnd = {0, 0, 0, 0};
        ::GetWindowRect(m_hWnd, &rcWnd);
        ::OffsetRect(&rcWnd, -rcWnd.left, -rcWnd.top);
        rcWnd.right++;
        rcWnd.bottom++;
        HRGN hRgn = ::CreateRoundRectRgn(rcWnd.left, rcWnd.top, rcWnd.right, rcWnd.bottom, szRoundCorner.cx,
                                         szRoundCorner.cy);
        ::SetWindowRgn(m_hWnd, hRgn, TRUE);  // the window owns the region now
    }
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& /*bHandled*/)
{
    if (wParam == SC_CLOSE) {
        SendMessage(WM_CLOSE);
        return 0;
    }
    const BOOL bZoomed = ::IsZoomed(m_hWnd);
    const LRESULT lRes = CWindowWnd::HandleMessage(uMsg, wParam, lParam);
    if (::IsZoomed(m_hWnd) != bZoomed) {
        CControlUI* pMax = m_Manager.FindControl("maxbtn");
        CControlUI* pRestore = m_Manager.FindControl("restorebtn");
        if (pMax != NULL) pMax->SetVisible(bZoomed ? true : false);
        if (pRestore != NULL) pRestore->SetVisible(bZoomed ? false : true);
    }
    return lRes;
}

LRESULT WindowImplBase::OnCreate(UINT, WPARAM, LPARAM, BOOL&)
{
    LONG_PTR styleValue = ::GetWindowLongPtr(m_hWnd, GWL_STYLE);
    styleValue &= ~WS_CAPTION;
    ::SetWindowLongPtr(m_hWnd, GWL_STYLE, styleValue | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);

    m_Manager.Init(m_hWnd, GetManagerName());
    m_Manager.AddPreMessageFilter(this);

    CControlUI* pRoot = NULL;
    {
        CDialogBuilder builder;
        const CKiteString sSkinType = GetSkinType();
        const CKiteString sSkinFile = GetSkinFile();
        if (!sSkinType.IsEmpty()) {
            const UINT id = LOWORD(static_cast<ULONG>(strtol(sSkinFile, NULL, 10)));
            pRoot = builder.Create(STRINGorID(id), sSkinType.GetData(), this, &m_Manager);
        } else {
            pRoot = builder.Create(sSkinFile.GetData(), static_cast<LPCSTR>(NULL), this, &m_Manager);
        }
        if (pRoot == NULL) {
            CKiteString sError = "加载资源文件失败：";
            sError += sSkinFile;
            ::MessageBoxA(NULL, sError, "Kitelib", MB_OK | MB_ICONERROR);
            ::ExitProcess(1);
        }
    }
    m_Manager.AttachDialog(pRoot);
    m_Manager.AddNotifier(this);
    InitWindow();
    return 0;
}

void WindowImplBase::OnClick(TNotifyUI& msg)
{
    if (msg.pSender == NULL) return;
    const CKiteString sCtrlName = msg.pSender->GetName();
    if (sCtrlName == "closebtn") Close(1);
    else if (sCtrlName == "minbtn") SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    else if (sCtrlName == "maxbtn") SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    else if (sCtrlName == "restorebtn") SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
}

// Enter and Escape reach the derived class; the key goes on to the controls.
LRESULT WindowImplBase::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM /*lParam*/, bool& /*bHandled*/)
{
    if (uMsg == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE)) return ResponseDefaultKeyEvent(wParam);
    return 0;
}

void WindowImplBase::OnFinalMessage(HWND /*hWnd*/)
{
    m_Manager.RemovePreMessageFilter(this);
    m_Manager.RemoveNotifier(this);
    m_Manager.ReapObjects(m_Manager.GetRoot());
}

}  // namespace KiteLib
