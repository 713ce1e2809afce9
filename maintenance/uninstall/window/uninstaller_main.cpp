// vesk_UnInstaller's start-up: COM, the skin archive from the program's own
// resources, the window and its message loop. Started with the removal
// helper's command line (a temporary copy that the Finish button starts), it
// shows no window and removes the install location once the uninstaller has
// ended.
#include <windows.h>

#include <ole2.h>

#include "paint_manager.h"
#include "resource_manager.h"
#include "uninstall_message.h"
#include "uninstall_procedure.h"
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

// The removal helper: says when files in use kept the location (and the
// entry, so the uninstall can run again).
void RunHelper()
{
    if (RunRemovalHelper(::GetCommandLineA()) == FinishResult::kInUse)
        ShowUninstallMessage(nullptr, "部分文件正在使用，未能全部删除。请关闭Vesk的程序后再次运行卸载程序。");
    CResourceManager::GetInstance()->Release();
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    if (FAILED(::CoInitialize(nullptr))) return 0;
    ::OleInitialize(nullptr);
    CPaintManagerUI::SetInstance(instance);
    SetupSkin();
    if (IsRemovalHelperCommand(::GetCommandLineA())) {
        RunHelper();
        ::OleUninitialize();
        ::CoUninitialize();
        return 0;
    }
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
