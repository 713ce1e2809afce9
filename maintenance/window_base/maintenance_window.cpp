#include "maintenance_window.h"

#include "control.h"
#include "option/option.h"

using namespace KiteLib;

KITE_BEGIN_MESSAGE_MAP(CMaintenanceWnd, WindowImplBase)
KITE_ON_MSGTYPE("click", CMaintenanceWnd::OnClick)
KITE_ON_MSGTYPE("return", CMaintenanceWnd::OnReturn)
KITE_ON_MSGTYPE("selectchanged", CMaintenanceWnd::OnSelectChanged)
KITE_ON_MSGTYPE("textchanged", CMaintenanceWnd::OnTextChanged)
KITE_ON_MSGTYPE("itemselect", CMaintenanceWnd::OnItemSelect)
KITE_END_MESSAGE_MAP()

bool CMaintenanceWnd::IsNamed(const TNotifyUI& msg, const char* name)
{
    return msg.pSender != nullptr && msg.pSender->GetName().CompareNoCase(name) == 0;
}

void CMaintenanceWnd::OnSelectChanged(TNotifyUI& msg)
{
    if (!IsNamed(msg, "Wizard_UserServiceBtn")) return;
    CControlUI* start = m_Manager.FindControl(m_startButton);
    COptionUI* option = static_cast<COptionUI*>(m_Manager.FindControl("Wizard_UserServiceBtn"));
    if (start && option) start->SetEnabled(option->IsSelected());
}

void CMaintenanceWnd::OnReturn(TNotifyUI& /*msg*/) {}
void CMaintenanceWnd::OnTextChanged(TNotifyUI& msg) { OnReturn(msg); }
void CMaintenanceWnd::OnItemSelect(TNotifyUI& msg) { OnReturn(msg); }

LRESULT CMaintenanceWnd::OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    bHandled = TRUE;
    if ((wParam & 0xFFF0) == SC_CLOSE) {
        ::PostQuitMessage(0);
        return 0;
    }
    const bool wasZoomed = ::IsZoomed(m_hWnd) != FALSE;
    const LRESULT result = CWindowWnd::HandleMessage(uMsg, wParam, lParam);
    const bool zoomed = ::IsZoomed(m_hWnd) != FALSE;
    if (zoomed != wasZoomed) {
        if (CControlUI* max = m_Manager.FindControl("maxbtn")) max->SetVisible(!zoomed);
        if (CControlUI* restore = m_Manager.FindControl("restorebtn")) restore->SetVisible(zoomed);
    }
    return result;
}

LRESULT CMaintenanceWnd::HandleCustomMessage(UINT uMsg, WPARAM /*wParam*/, LPARAM /*lParam*/, BOOL& bHandled)
{
    if (uMsg == WM_DESTROY) {
        ::PostQuitMessage(0);
        bHandled = TRUE;
    }
    return 0;
}
