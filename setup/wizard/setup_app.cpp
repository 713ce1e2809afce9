// VeskSetup's start-up: common controls and COM, the skin archive from the
// program's own resources, then the wizard run modally; when it is gone the
// framework and COM are shut down and the program ends.
#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include "installer_settings.h"
#include "paint_manager.h"
#include "resource_manager.h"
#include "winapp.h"
#include "wizard_window.h"

using namespace KiteLib;

namespace {

// Points the framework at the skin archive among the program's resources.
void SetupSkin()
{
    CPaintManagerUI::SetInstance(AfxGetInstanceHandle());
    CPaintManagerUI::SetResourceType(4);  // an archive held in memory
    CPaintManagerUI::SetResourcePath(CPaintManagerUI::GetInstancePath() + "Skin\\");
    HINSTANCE module = CPaintManagerUI::GetResourceDll();
    HRSRC found = ::FindResourceA(module, "IDR_ZIPRES_SKIN", "ZIPRES");
    if (found == nullptr) return;
    HGLOBAL loaded = ::LoadResource(module, found);
    const DWORD size = ::SizeofResource(module, found);
    if (loaded == nullptr || size == 0) return;
    CPaintManagerUI::SetResourceZip(::LockResource(loaded), size, g_SkinPassword);
    CResourceManager::GetInstance()->LoadResource("res.xml", nullptr);
}

}  // namespace

class CVeskSetupApp : public CWinApp {
public:
    BOOL InitInstance() override;
};

BOOL CVeskSetupApp::InitInstance()
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    CWinApp::InitInstance();
    ::CoInitialize(nullptr);
    ::OleInitialize(nullptr);
    LoadInstallerSettings(DefaultInstallerIniPath());
    SetupSkin();
    {
        CMainWnd wizard;
        wizard.Create(nullptr, "MainWnd",
                      WS_POPUPWINDOW | WS_DLGFRAME | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                      WS_EX_WINDOWEDGE);
        wizard.CenterWindow();
        wizard.ShowModal();
        CPaintManagerUI::Term();
        ::OleUninitialize();
        ::CoUninitialize();
    }
    return FALSE;  // the work is done: no message loop of the application's own
}

CVeskSetupApp theApp;
