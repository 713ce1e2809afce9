// The combo's drop-down window: borrows the combo's items into a scrolling
// layout of its own, lets the learner pick one by mouse, keys or wheel, and
// gives them back when it closes.
#include "combo/combo.h"

#include "layout/vertical_layout.h"
#include "list/list_owner.h"
#include "scrollbar/scroll_bar.h"
#include "shadow.h"

namespace KiteLib {

CComboWnd::CComboWnd() : m_pOwner(NULL), m_pLayout(NULL), m_iOldSel(-1), m_bHitItem(false) {}

LPCSTR CComboWnd::GetWindowClassName() const { return "ComboWnd"; }

UINT CComboWnd::GetClassStyle() const
{
    return m_pOwner != NULL && m_pOwner->IsShowShadow() ? 0 : CS_DROPSHADOW;
}

void CComboWnd::Init(CComboUI* pOwner)
{
    m_pLayout = NULL;
    m_bHitItem = false;
    m_pOwner = pOwner;
    m_iOldSel = m_pOwner->GetCurSel();

    const SIZE szDrop = m_pOwner->GetDropBoxSize();
    const RECT rcOwner = pOwner->GetPos();
    RECT rc = rcOwner;
    rc.top = rc.bottom;
    rc.bottom = rc.top + szDrop.cy;
    if (szDrop.cx > 0) rc.right = rc.left + szDrop.cx;

    SIZE szAvailable = {rc.right - rc.left, rc.bottom - rc.top};
    int cyNeeded = 4;
    for (int i = 0; i < pOwner->GetCount(); i++) {
        CControlUI* pControl = pOwner->GetItemAt(i);
        if (!pControl->IsVisible()) continue;
        cyNeeded += pControl->EstimateSize(szAvailable).cy;
    }
    const int cyList = cyNeeded < szDrop.cy ? cyNeeded : szDrop.cy;
    rc.bottom = rc.top + cyList;

    HWND hOwnerWnd = pOwner->GetManager()->GetPaintWindow();
    ::MapWindowPoints(hOwnerWnd, HWND_DESKTOP, reinterpret_cast<POINT*>(&rc), 2);
    MONITORINFO oMonitor = {};
    oMonitor.cbSize = sizeof(oMonitor);
    ::GetMonitorInfo(::MonitorFromWindow(NULL, MONITOR_DEFAULTTOPRIMARY), &oMonitor);
    if (rc.bottom > oMonitor.rcWork.bottom) {
        rc.left = rcOwner.left;
        rc.right = szDrop.cx > 0 ? rc.left + szDrop.cx : rcOwner.right;
        rc.bottom = rcOwner.top;
        rc.top = rc.bottom - cyList;
        ::MapWindowPoints(hOwnerWnd, HWND_DESKTOP, reinterpret_cast<POINT*>(&rc), 2);
    }

    Create(hOwnerWnd, NULL, WS_POPUP, WS_EX_TOOLWINDOW, rc);
    HWND hWndParent = m_hWnd;
    while (::GetParent(hWndParent) != NULL) hWndParent = ::GetParent(hWndParent);
    ::ShowWindow(m_hWnd, SW_SHOW);
    ::SendMessage(hWndParent, WM_NCACTIVATE, TRUE, 0L);
}

void CComboWnd::OnCreate()
{
    m_pm.SetForceUseSharedRes(true);
    m_pm.Init(m_hWnd);
    m_pLayout = new CVerticalLayoutUI;
    m_pLayout->SetManager(&m_pm, NULL, true);
    LPCSTR pDefaultAttributes = m_pOwner->GetManager()->GetDefaultAttributeList("VerticalLayout");
    if (pDefaultAttributes != NULL) m_pLayout->ApplyAttributeList(pDefaultAttributes);
    RECT rcInset = {1, 1, 1, 1};
    m_pLayout->SetInset(rcInset);
    m_pLayout->SetBkColor(0xFFFFFFFF);
    m_pLayout->SetBorderColor(0xFFC6C7D2);
    m_pLayout->SetBorderSize(1);
    m_pLayout->SetAutoDestroy(false);
    m_pLayout->EnableScrollBar();
    m_pLayout->ApplyAttributeList(m_pOwner->GetDropBoxAttributeList().GetData());
    for (int i = 0; i < m_pOwner->GetCount(); i++) m_pLayout->Add(m_pOwner->GetItemAt(i));
    m_pm.GetShadow()->CopyShadow(m_pOwner->GetManager()->GetShadow());
    m_pm.GetShadow()->ShowShadow(m_pOwner->IsShowShadow());
    m_pm.AttachDialog(m_pLayout);
    m_pm.AddNotifier(this);
}

void CComboWnd::GiveItemsBack()
{
    if (m_pOwner == NULL) return;
    m_pOwner->SetManager(m_pOwner->GetManager(), m_pOwner->GetParent(), false);
    m_pOwner->ClearItemPositions();
}

void CComboWnd::OwnerGone()
{
    if (m_pLayout != NULL) m_pLayout->RemoveAll();  // the layout does not own the items
    GiveItemsBack();
    CComboUI* pOwner = m_pOwner;
    m_pOwner = NULL;
    if (pOwner != NULL) pOwner->m_pWindow = NULL;
    if (::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);  // the final message deletes this object
}

void CComboWnd::OnFinalMessage(HWND)
{
    if (m_pOwner != NULL) m_pOwner->DropDownClosed();
    delete this;
}

void CComboWnd::Notify(TNotifyUI& msg)
{
    if (msg.sType == "windowinit") EnsureVisible(m_iOldSel);
}

void CComboWnd::EnsureVisible(int iIndex)
{
    if (m_pOwner == NULL || m_pOwner->GetCurSel() < 0 || m_pLayout == NULL) return;
    CControlUI* pItem = m_pLayout->GetItemAt(iIndex);
    if (pItem == NULL) return;  // the owner's items changed while the list was open
    const RECT rcItem = pItem->GetPos();
    RECT rcList = m_pLayout->GetPos();
    CScrollBarUI* pHorizontal = m_pLayout->GetHorizontalScrollBar();
    if (pHorizontal != NULL && pHorizontal->IsVisible()) rcList.bottom -= pHorizontal->GetFixedHeight();
    if (rcItem.top >= rcList.top && rcItem.bottom < rcList.bottom) return;
    int dy = 0;
    if (rcItem.top < rcList.top) dy = rcItem.top - rcList.top;
    if (rcItem.bottom > rcList.bottom) dy = rcItem.bottom - rcList.bottom;
    Scroll(0, dy);
}

void CComboWnd::Scroll(int dx, int dy)
{
    if ((dx == 0 && dy == 0) || m_pLayout == NULL) return;
    SIZE sz = m_pLayout->GetScrollPos();
    sz.cx += dx;
    sz.cy += dy;
    m_pLayout->SetScrollPos(sz, true);
}

bool CComboWnd::IsPointOnItem(POINT pt) const
{
    CControlUI* pControl = m_pm.FindControl(pt);
    if (pControl == NULL || pControl->GetInterface("ScrollBar") != NULL) return false;
    for (; pControl != NULL; pControl = pControl->GetParent())
        if (pControl->GetInterface("ListItem") != NULL) return true;
    return false;
}

LRESULT CComboWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        OnCreate();
        return 0;
    case WM_CLOSE:
        GiveItemsBack();
        if (m_pOwner != NULL) m_pOwner->SetFocus();
        break;
    case WM_LBUTTONDOWN: {
        POINT pt = {0, 0};
        ::GetCursorPos(&pt);
        ::ScreenToClient(m_pm.GetPaintWindow(), &pt);
        m_bHitItem = IsPointOnItem(pt);
        break;
    }
    case WM_LBUTTONUP: {
        POINT pt = {0, 0};
        ::GetCursorPos(&pt);
        ::ScreenToClient(m_pm.GetPaintWindow(), &pt);
        if (m_bHitItem && IsPointOnItem(pt)) PostMessage(WM_KILLFOCUS);
        m_bHitItem = false;
        break;
    }
    case WM_KEYDOWN:
        if (m_pOwner == NULL) break;
        switch (wParam) {
        case VK_RETURN:
            PostMessage(WM_KILLFOCUS);
            break;
        case VK_ESCAPE:
            m_pOwner->SelectItem(m_iOldSel, true);
            EnsureVisible(m_iOldSel);
            PostMessage(WM_KILLFOCUS);
            break;
        default: {
            TEventUI event = {};
            event.nType = EventKeyDown;
            event.chKey = static_cast<char>(wParam);
            m_pOwner->DoEvent(event);
            if (m_pOwner != NULL) EnsureVisible(m_pOwner->GetCurSel());
            return 0;
        }
        }
        break;
    case WM_MOUSEWHEEL: {
        if (m_pOwner == NULL || m_pLayout == NULL) break;
        TEventUI event = {};
        event.nType = EventScrollWheel;
        event.wParam = static_cast<short>(HIWORD(wParam)) < 0 ? SB_LINEDOWN : SB_LINEUP;
        event.lParam = lParam;
        event.dwTickCount = ::GetTickCount();
        if (m_pOwner->GetScrollSelect()) {
            m_pOwner->DoEvent(event);
            EnsureVisible(m_pOwner->GetCurSel());
        } else {
            m_pLayout->DoEvent(event);
        }
        return 0;
    }
    case WM_KILLFOCUS:
        if (m_hWnd != reinterpret_cast<HWND>(wParam)) PostMessage(WM_CLOSE);
        break;
    default:
        break;
    }
    LRESULT lRes = 0;
    if (m_pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

}  // namespace KiteLib
