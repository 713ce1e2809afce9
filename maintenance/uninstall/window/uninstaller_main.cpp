// vesk_UnInstaller's start-up: COM, the skin archive from the program's own
// resources, the window and its message loop. The command line is not read.
#include <windows.h>

#include <ole2.h>

#include "paint_manager.h"
#include "resource_manager.h"
#include "uninstall_window.h"

using namespace KiteLib;

namespace {

void SetupSkin()
{
    CPaintManagerUI::SetResourceType(4);  // an archive held in memory
    CPaintManagerUI::SetResourcePath(CPaintManagerUI::GetInstancePath() + "Skin\\VXUnInstaller\\");
    HINSTANCE module = CPaintManagerUI::GetResourceDll();
    HRSRC found = ::FindResourceA(module, "IDR_ZIPRES", "ZIPRES");
    if (found == nullptr) return;
    HGLOBAL loaded = ::LoadResource(module, found);
    const DWORD size = ::SizeofResource(module, found);
    if (loaded == nullptr || size == 0) return;
    CPaintManagerUI::SetResourceZip(::LockResource(loaded), size);
    CResourceManager::GetInstance()->LoadResource("res.xml", nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    if (FAILED(::CoInitialize(nullptr))) return 0;
    ::OleInitialize(nullptr);
    CPaintManagerUI::SetInstance(instance);
    SetupSkin();
    CMainWnd* window = new CMainWnd();
    window->Create(nullptr, "Vesk安装程序", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 800, 572);
    window->CenterWindow();
    ::ShowWindow(window->GetHWND(), SW_SHOW);
    CPaintManagerUI::MessageLoop();
    delete window;  // waits for a worker that still runs
    CResourceManager::GetInstance()->Release();
    ::OleUninitialize();
    ::CoUninitialize();
    return 0;
}
