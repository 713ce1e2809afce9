// The menu window: a top-most tool window holding one menu list. A top-level
// menu builds its list from a skin and sits at the application's point; a
// sub-menu borrows its owner item's sub-items and sits beside its parent menu,
// cascading in one direction and kept on the work area. Focus leaving the
// menus, a chosen item or Escape closes them.
#include "menu/menu.h"

#include <new>

#include "dialog_builder.h"

namespace KiteLib {

namespace {

RECT WorkAreaOf(HWND hWnd)
{
    MONITORINFO oMonitor = {};
    oMonitor.cbSize = sizeof(oMonitor);
    ::GetMonitorInfo(::MonitorFromWindow(hWnd, MONITOR_DEFAULTTOPRIMARY), &oMonitor);
    return oMonitor.rcWork;
}

CMenuWnd* MenuWindowOf(MenuMenuReceiverImplBase* pReceiver)
{
    return pReceiver != NULL ? dynamic_cast<CMenuWnd*>(pReceiver) : NULL;
}

}  // namespace

CMenuWnd::CMenuWnd()
    : m_bClosing(false), m_nXmlId(0), m_pOwner(NULL), m_pLayout(NULL), m_dwAlignment(6)
{
    m_BasedPoint.x = 0;
    m_BasedPoint.y = 0;
}

CMenuWnd::~CMenuWnd()
{
    // An application that deletes a menu whose window is still open: the
    // window (and the sub-menus it owns) go first, while the items live.
    if (m_hWnd != NULL && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
    RemoveObserver();
}

LPCSTR CMenuWnd::GetWindowClassName() const { return "KiteMenuWnd"; }

MenuObserverImpl& CMenuWnd::GetGlobalContextMenuObserver()
{
    static MenuObserverImpl s_observer;
    return s_observer;
}

MenuItemInfo* CMenuWnd::SetMenuItemInfoA(LPCSTR pstrName, bool bChecked)
{
    return KiteRecordMenuItemState(pstrName, bChecked);
}

CMenuUI* CMenuWnd::GetMenuUI()
{
    CControlUI* pRoot = m_pm.GetRoot();
    return pRoot != NULL ? static_cast<CMenuUI*>(pRoot->GetInterface("Menu")) : NULL;
}

// --- Opening --------------------------------------------------------------------------

void CMenuWnd::Init(CMenuElementUI* pOwner, STRINGorID xml, POINT point, CPaintManagerUI* pMainPaintManager,
                    CStdStringPtrMap* pMenuCheckInfo, DWORD dwAlignment)
{
    m_pLayout = NULL;
    m_BasedPoint = point;
    if (xml.IsId()) {
        m_nXmlId = LOWORD(reinterpret_cast<ULONG_PTR>(xml.m_lpstr));
        m_sXml.Empty();
    } else {
        m_nXmlId = 0;
        m_sXml = xml.m_lpstr;
    }
    m_pOwner = pOwner;
    m_dwAlignment = dwAlignment;
    m_sLoadError.Empty();

    MenuObserverImpl& observer = GetGlobalContextMenuObserver();
    if (m_pOwner == NULL) {
        observer.SetManger(pMainPaintManager);
        if (pMenuCheckInfo != NULL) observer.SetMenuCheckInfo(pMenuCheckInfo);
    }
    observer.AddReceiver(this);

    CPaintManagerUI* pParentManager = m_pOwner != NULL ? m_pOwner->GetManager() : pMainPaintManager;
    HWND hWndParent = pParentManager != NULL ? pParentManager->GetPaintWindow() : NULL;
    RECT rcEmpty = {0, 0, 0, 0};
    if (Create(hWndParent, NULL, WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, rcEmpty) == NULL) {
        // Nothing opened (the final message has unregistered a window that
        // got as far as being made; this covers one that never was).
        RemoveObserver();
        if (m_sLoadError.IsEmpty()) m_sLoadError = "菜单窗口无法创建";
        return;
    }
    HWND hWndTop = m_hWnd;
    while (::GetParent(hWndTop) != NULL) hWndTop = ::GetParent(hWndTop);
    ::ShowWindow(m_hWnd, SW_SHOW);
    ::SendMessage(hWndTop, WM_NCACTIVATE, TRUE, 0L);
}

LRESULT CMenuWnd::OnCreate(UINT, WPARAM, LPARAM, BOOL&)
{
    bool bShadow = false;
    if (m_pOwner == NULL) {
        if (!BuildTopLevel(bShadow)) return -1;
    } else {
        BuildSubMenu(bShadow);
    }
    CMenuUI* pMenu = GetMenuUI();
    if (pMenu != NULL) pMenu->SetMenuWnd(this);
    m_pm.GetShadow()->ShowShadow(bShadow);
    m_pm.GetShadow()->Create(&m_pm);
    return 0;
}

bool CMenuWnd::BuildTopLevel(bool& bShadow)
{
    m_pm.Init(m_hWnd);
    // Without an application manager the menu stays at the system's 96 DPI.
    CPaintManagerUI* pMain = GetGlobalContextMenuObserver().GetManager();
    if (pMain != NULL) m_pm.GetDpiScale()->SetScale(pMain->GetDpiScale()->GetDPI());

    CDialogBuilder builder;
    STRINGorID source = m_nXmlId != 0 ? STRINGorID(m_nXmlId) : STRINGorID(m_sXml.GetData());
    CControlUI* pRoot = builder.Create(source, static_cast<LPCSTR>(NULL), this, &m_pm, NULL);
    if (pRoot == NULL) {
        m_sLoadError = "加载菜单文件失败：";
        m_sLoadError += m_nXmlId != 0 ? "(resource)" : m_sXml.GetData();
#if KITE_SHARED_REVISION
        char reason[128] = {0};
        builder.GetLastErrorMessage(reason, sizeof(reason));
        if (reason[0] != '\0') {
            m_sLoadError += " (";
            m_sLoadError += reason;
            m_sLoadError += ")";
        }
#endif
        return false;
    }
    if (pRoot->GetInterface("Menu") == NULL) {
        m_sLoadError = "菜单文件的根控件不是 Menu：";
        m_sLoadError += m_nXmlId != 0 ? "(resource)" : m_sXml.GetData();
        delete pRoot;
        return false;
    }
    bShadow = m_pm.GetShadow()->IsShowShadow();
    m_pm.GetShadow()->ShowShadow(false);
    m_pm.AttachDialog(pRoot);
    m_pm.AddNotifier(this);
    ResizeMenu();
    return true;
}

void CMenuWnd::BuildSubMenu(bool& bShadow)
{
    LONG_PTR style = ::GetWindowLongPtr(m_hWnd, GWL_STYLE);
    style &= ~WS_CAPTION;
    style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    ::SetWindowLongPtr(m_hWnd, GWL_STYLE, style);
    RECT rcClient;
    ::GetClientRect(m_hWnd, &rcClient);
    ::SetWindowPos(m_hWnd, NULL, rcClient.left, rcClient.top, rcClient.right - rcClient.left,
                   rcClient.bottom - rcClient.top, SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOACTIVATE);

    CPaintManagerUI* pOwnerManager = m_pOwner->GetManager();
    m_pm.Init(m_hWnd);
    m_pm.GetDpiScale()->SetScale(pOwnerManager->GetDpiScale()->GetDPI());

    m_pLayout = new CMenuUI;
    m_pm.SetForceUseSharedRes(true);
    m_pLayout->SetManager(&m_pm, NULL, true);
    LPCSTR pDefaultAttributes = pOwnerManager->GetDefaultAttributeList("Menu");
    if (pDefaultAttributes != NULL) m_pLayout->ApplyAttributeList(pDefaultAttributes);
    m_pLayout->GetList()->SetAutoDestroy(false);  // the items belong to the owner item
    for (int i = 0; i < m_pOwner->GetCount(); i++) {
        CControlUI* pChild = m_pOwner->GetItemAt(i);
        if (!IsMenuElement(pChild)) continue;
        MenuElementOf(pChild)->SetOwner(m_pLayout);
        m_pLayout->Add(pChild);
    }

    m_pm.GetShadow()->CopyShadow(pOwnerManager->GetShadow());
    bShadow = m_pm.GetShadow()->IsShowShadow();
    m_pm.GetShadow()->ShowShadow(false);
    m_pm.SetLayered(pOwnerManager->IsLayered());
    m_pm.AttachDialog(m_pLayout);
    m_pm.AddNotifier(this);
    ResizeSubMenu();
}

// --- Placement --------------------------------------------------------------------------

void CMenuWnd::ResizeMenu()
{
    CControlUI* pRoot = m_pm.GetRoot();
    if (pRoot == NULL) return;
    const RECT rcWork = WorkAreaOf(m_hWnd);
    SIZE szAvailable = {rcWork.right - rcWork.left, rcWork.bottom - rcWork.top};
    szAvailable = pRoot->EstimateSize(szAvailable);
    m_pm.SetInitSize(szAvailable.cx, szAvailable.cy);
    const SIZE szInit = m_pm.GetInitSize();

    RECT rc = {m_BasedPoint.x, m_BasedPoint.y, m_BasedPoint.x + szInit.cx, m_BasedPoint.y + szInit.cy};
    if ((m_dwAlignment & 8) != 0) ::OffsetRect(&rc, -szInit.cx, 0);
    if ((m_dwAlignment & 16) != 0) ::OffsetRect(&rc, 0, -szInit.cy);

    ::SetForegroundWindow(m_hWnd);
    ::MoveWindow(m_hWnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, FALSE);
    const CContainerUI* pContainer = static_cast<CContainerUI*>(pRoot->GetInterface("Container"));
    const RECT rcInset = pContainer != NULL ? pContainer->GetInset() : RECT();
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, rc.left, rc.top, rc.right - rc.left,
                   rc.bottom - rc.top + rcInset.top + rcInset.bottom, SWP_SHOWWINDOW);
}

void CMenuWnd::ResizeSubMenu()
{
    RECT rcItem = m_pOwner->GetPos();
    const RECT rcWork = WorkAreaOf(m_hWnd);
    const SIZE szAvailable = {rcWork.right - rcWork.left, rcWork.bottom - rcWork.top};
    LONG cx = 0;
    LONG cy = 0;
    for (int i = 0; i < m_pOwner->GetCount(); i++) {
        CControlUI* pChild = m_pOwner->GetItemAt(i);
        if (!IsMenuElement(pChild)) continue;
        const SIZE sz = pChild->EstimateSize(szAvailable);
        cy += sz.cy;
        if (sz.cx > cx) cx = sz.cx;
    }
    HWND hParentMenu = m_pOwner->GetManager()->GetPaintWindow();
    RECT rcParent;
    ::GetWindowRect(hParentMenu, &rcParent);

    RECT rc = {rcItem.left, rcItem.top, rcItem.right, rcItem.top + cy};
    ::MapWindowPoints(hParentMenu, HWND_DESKTOP, reinterpret_cast<POINT*>(&rc), 2);
    const LONG itemTop = rc.top;
    rc.left = rcParent.right;
    rc.right = rcParent.right + cx + 2;

    // The cascade keeps the direction the menus before this one took.
    bool bFlipLeft = false;
    bool bFlipUp = false;
    MenuObserverImpl& observer = GetGlobalContextMenuObserver();
    for (int i = 0; i < observer.GetReceiverCount(); i++) {
        CMenuWnd* pMenu = MenuWindowOf(observer.GetReceiverAt(i));
        if (pMenu == NULL) continue;
        if (pMenu->GetHWND() == hParentMenu) break;
        RECT r;
        ::GetWindowRect(pMenu->GetHWND(), &r);
        bFlipLeft = r.left >= rcParent.right;
        bFlipUp = r.top >= rcParent.bottom;
        if (bFlipLeft || bFlipUp) break;
    }
    if (bFlipUp) {
        rc.bottom = rcParent.top;
        rc.top = rcParent.top - cy;
    }
    if (bFlipLeft) {
        rc.right = rcParent.left;
        rc.left = rcParent.left - cx;
    }

    if (rc.bottom > rcWork.bottom) {
        rc.bottom = rc.top;
        rc.top = rc.top - cy;
    }
    if (rc.right > rcWork.right) {
        rc.right = rcParent.left;
        rc.left = rcParent.left - cx;
    }
    if (rc.top < rcWork.top) {
        rc.top = itemTop;
        rc.bottom = itemTop + cy;
    }
    if (rc.left < rcWork.left) {
        rc.left = rcParent.right;
        rc.right = rcParent.right + cx;
    }
    const RECT rcInset = m_pLayout->GetInset();
    ::MoveWindow(m_hWnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top + rcInset.top + rcInset.bottom,
                 FALSE);
}

// --- Messages ---------------------------------------------------------------------------

LRESULT CMenuWnd::OnSize(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    if (!::IsIconic(m_hWnd)) {
        RECT rcWnd;
        ::GetWindowRect(m_hWnd, &rcWnd);
        const SIZE szRound = m_pm.GetRoundCorner();
        HRGN hRgn = ::CreateRoundRectRgn(0, 0, rcWnd.right - rcWnd.left + 1, rcWnd.bottom - rcWnd.top + 1,
                                         szRound.cx, szRound.cy);
        ::SetWindowRgn(m_hWnd, hRgn, TRUE);  // the window owns the region now
    }
    bHandled = FALSE;
    return 0;
}

bool CMenuWnd::IsMenuWindow(HWND hWnd)
{
    if (hWnd == NULL) return false;
    MenuObserverImpl& observer = GetGlobalContextMenuObserver();
    for (int i = 0; i < observer.GetReceiverCount(); i++) {
        CMenuWnd* pMenu = MenuWindowOf(observer.GetReceiverAt(i));
        if (pMenu != NULL && pMenu->GetHWND() == hWnd) return true;
    }
    return false;
}

LRESULT CMenuWnd::OnKillFocus(UINT, WPARAM wParam, LPARAM, BOOL&)
{
    if (IsMenuWindow(reinterpret_cast<HWND>(wParam))) return 0;
    ContextMenuParam param = {MenuCloseAll, m_hWnd};
    GetGlobalContextMenuObserver().RBroadcast(param);
    return 0;
}

void CMenuWnd::ReturnOwnerItem()
{
    if (m_pOwner == NULL) return;
    m_pOwner->SetManager(m_pOwner->GetManager(), m_pOwner->GetParent(), false);
}

LRESULT CMenuWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    BOOL bHandled = TRUE;
    switch (uMsg) {
    case WM_CREATE:
        if (OnCreate(uMsg, wParam, lParam, bHandled) != 0) return -1;  // nothing to show
        break;
    case WM_SIZE:
        OnSize(uMsg, wParam, lParam, bHandled);
        break;
    case WM_KILLFOCUS:
        OnKillFocus(uMsg, wParam, lParam, bHandled);
        break;
    case WM_CLOSE:
        if (m_pOwner != NULL) {
            ReturnOwnerItem();
            m_pOwner->SetPos(m_pOwner->GetPos(), true);
            m_pOwner->SetFocus();
        }
        break;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE || wParam == VK_LEFT) Close(1);
        break;
    case WM_CONTEXTMENU:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        return 0;
    default:
        break;
    }
    LRESULT lRes = 0;
    if (m_pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

// --- Closing ------------------------------------------------------------------------------

void CMenuWnd::Close(UINT nRet)
{
    if (m_hWnd == NULL || !::IsWindow(m_hWnd)) return;
    PostMessage(WM_CLOSE, static_cast<WPARAM>(nRet), 0L);
    m_bClosing = true;
}

BOOL CMenuWnd::Receive(ContextMenuParam param)
{
    switch (param.wParam) {
    case MenuCloseAll:
        Close(1);
        break;
    case MenuCloseDescendants: {
        for (HWND hParent = ::GetParent(m_hWnd); hParent != NULL; hParent = ::GetParent(hParent)) {
            if (hParent == param.hWnd) {
                Close(1);
                break;
            }
        }
        break;
    }
    default:
        break;
    }
    return TRUE;
}

void CMenuWnd::OnFinalMessage(HWND)
{
    RemoveObserver();
    if (m_pOwner == NULL) return;  // a top-level menu belongs to the application
    // A sub-menu destroyed without closing first (its parent went) gives the
    // items back here.
    ReturnOwnerItem();
    for (int i = 0; i < m_pOwner->GetCount(); i++) {
        CControlUI* pChild = m_pOwner->GetItemAt(i);
        if (!IsMenuElement(pChild)) continue;
        MenuElementOf(pChild)->SetOwner(m_pOwner->GetParent());
        pChild->SetVisible(false);
        pChild->SetInternVisible(false);
    }
    m_pOwner->m_pWindow = NULL;
    m_pOwner->m_row.buttonState &= ~UISTATE_PUSHED;
    m_pOwner->Invalidate();
    delete this;
}

// --- The application's side ------------------------------------------------------------------

void CMenuWnd::Notify(TNotifyUI& msg)
{
    CPaintManagerUI* pMain = GetGlobalContextMenuObserver().GetManager();
    if (pMain == NULL) return;
    if (msg.sType == "click" || msg.sType == "valuechanged") pMain->SendNotify(msg, false);
}

CControlUI* CMenuWnd::CreateControl(LPCSTR pstrClassName)
{
    if (_stricmp(pstrClassName, "Menu") == 0) return new (std::nothrow) CMenuUI;
    if (_stricmp(pstrClassName, "MenuElement") == 0) return new (std::nothrow) CMenuElementUI;
    return NULL;
}

}  // namespace KiteLib
