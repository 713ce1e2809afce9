// Update's start-up: common controls and COM, the skin folder "Skin\update\"
// under the current folder (the guide client starts the updater in its own
// folder), then the window, whose creation checks for an update.
#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include "paint_manager.h"
#include "resource_manager.h"
#include "update_window.h"
#include "winapp.h"

using namespace KiteLib;

namespace {

void SetupSkin()
{
    CPaintManagerUI::SetResourceType(1);  // plain files
    // No instance is set: the path stays relative to the current folder.
    CPaintManagerUI::SetResourcePath(CPaintManagerUI::GetInstancePath() + "Skin\\update\\");
    CResourceManager::GetInstance()->LoadResource("res.xml", nullptr);
}

}  // namespace

class CUpdateApp : public CWinApp {
public:
    BOOL InitInstance() override;
};

BOOL CUpdateApp::InitInstance()
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    CWinApp::InitInstance();
    if (FAILED(::CoInitialize(nullptr))) return FALSE;
    ::OleInitialize(nullptr);
    SetupSkin();
    CMainWnd* window = new CMainWnd();
    // The version check runs inside Create; nothing newer ends the program there.
    window->Create(nullptr, "update", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 800, 572);
    window->CenterWindow();
    ::ShowWindow(window->GetHWND(), SW_SHOW);
    CPaintManagerUI::MessageLoop();
    // However the loop ended (a quit message can come from anywhere), a running
    // update stops at its next safe point before the window goes.
    window->FinishWorker();
    delete window;
    CResourceManager::GetInstance()->Release();
    ::OleUninitialize();
    ::CoUninitialize();
    return FALSE;
}

CUpdateApp theApp;
