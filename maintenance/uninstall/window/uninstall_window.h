// The uninstaller's one window: the question (page 0), a timed progress page
// while the worker removes the product (page 1) and the finish page (page 2),
// whose button removes the install location and ends the program.
#pragma once

#include <windows.h>

#include "maintenance_window.h"
#include "uninstall_procedure.h"

// WM_MENU_ITEM_CLICK of the framework's menu window: wParam is a record that
// the receiver frees.
const UINT kMenuItemClickMessage = 1145;

// Progress timer: 50 ms ticks adding 50 to a counter that ends at 2000.
const UINT_PTR kUninstallProgressTimer = 256;
const UINT kUninstallProgressTimerMs = 50;
const int kUninstallProgressStep = 50;
const int kUninstallProgressEnd = 2000;

class CMainWnd : public CMaintenanceWnd {
public:
    CMainWnd() : CMaintenanceWnd("Wizard_StartUnInstallBtn") {}

    void InitWindow() override {}
    void OnClick(KiteLib::TNotifyUI& msg) override;

protected:
    LPCSTR GetWindowClassName() const override { return "MainWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "XML_MAIN"; }
    LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;

private:
    void StartUninstall();
    void OnProgressTick();
    void OnProgressDone();
    void OnMenuClick(WPARAM record);
    void Quit();
    void Finish();

    int m_nProgress = 0;
    UninstallWorker m_worker;
};
