#include "uninstall_window.h"

#include "control.h"
#include "files/module_folder.h"
#include "http_client.h"
#include "progress/progress.h"
#include "tab/tab_layout.h"
#include "uninstall_message.h"

using namespace KiteLib;

namespace {

enum UninstallPage { kPageQuestion = 0, kPageProgress = 1, kPageFinished = 2 };

void SelectPage(CPaintManagerUI& manager, int page)
{
    if (CTabLayoutUI* tab = static_cast<CTabLayoutUI*>(manager.FindControl("WizardTab"))) tab->SelectItem(page);
}

}  // namespace

void CMainWnd::OnClick(TNotifyUI& msg)
{
    if (IsNamed(msg, "closebtn") || IsNamed(msg, "reason_quxiao")) Quit();
    else if (IsNamed(msg, "minbtn")) SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    else if (IsNamed(msg, "restorebtn")) SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    else if (IsNamed(msg, "reason_queding")) StartUninstall();
    else if (IsNamed(msg, "Wizard_UnInstallFinishBtn")) Finish();
}

void CMainWnd::Quit()
{
    ShowWindow(false);
    ::PostQuitMessage(0);
}

void CMainWnd::StartUninstall()
{
    // Nothing is removed unless the entry names this uninstaller's own
    // location; the learner is told why, and the program ends.
    CString location;
    const LocationCheck check = CheckOwnInstallLocation(ModuleFileName().c_str(), location);
    if (check != LocationCheck::kOwn) {
        ShowUninstallMessage(m_hWnd, UninstallRefusalText(check, location));
        Quit();
        return;
    }
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 580, 230, SWP_NOMOVE);
    SelectPage(m_Manager, kPageProgress);
    m_nProgress = 0;
    ::SetTimer(m_hWnd, kUninstallProgressTimer, kUninstallProgressTimerMs, nullptr);
    m_worker.Start(this);
}

// The bar runs at its fixed pace; once full it waits for the worker, so the
// finish page never shows while files are still being removed.
void CMainWnd::OnProgressTick()
{
    if (m_nProgress < kUninstallProgressEnd) m_nProgress += kUninstallProgressStep;
    const int percent = m_nProgress * 100 / kUninstallProgressEnd;
    CKiteString text;
    text.Format("%d%%", percent);
    CProgressUI* bar = static_cast<CProgressUI*>(m_Manager.FindControl("Wizard_UnInstallProgress"));
    CControlUI* label = m_Manager.FindControl("Wizard_UnInstallProgressText");
    if (bar && label) {
        bar->SetValue(percent);
        label->SetText(text);
    }
    if (m_nProgress >= kUninstallProgressEnd && m_worker.IsDone()) OnProgressDone();
}

void CMainWnd::OnProgressDone()
{
    ::KillTimer(m_hWnd, kUninstallProgressTimer);
    {
        CHttpClient client(kWebUserAgent);
        client.ReportUninstall();
    }
    SelectPage(m_Manager, kPageFinished);
}

// Hands the removal of the install location to the helper, which waits for
// this program to end; the program ends now. When the helper cannot be
// started the learner is told that nothing more was removed.
void CMainWnd::Finish()
{
    ShowWindow(false);
    const FinishResult result = FinishUninstall(ModuleFileName().c_str());
    if (result == FinishResult::kHelperFailed)
        ShowUninstallMessage(nullptr, "无法删除安装目录，请稍后再次运行卸载程序。");
    ::PostQuitMessage(0);
}

void CMainWnd::OnMenuClick(WPARAM record)
{
    if (record != 0) CPaintManagerUI::DeletePtr(reinterpret_cast<void*>(record));
}

LRESULT CMainWnd::HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    switch (uMsg) {
    case kMenuItemClickMessage:
        OnMenuClick(wParam);
        bHandled = TRUE;
        break;
    case WM_TIMER:
        if (wParam == kUninstallProgressTimer) OnProgressTick();
        break;
    default:
        return CMaintenanceWnd::HandleCustomMessage(uMsg, wParam, lParam, bHandled);
    }
    return 0;
}
