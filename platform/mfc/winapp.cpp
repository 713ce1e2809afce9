#include "winapp.h"

#include <string.h>

#include <string>

#include "files/module_folder.h"
#include "files/path_join.h"
#include "wnd.h"

namespace {
CWinApp* g_app = nullptr;
HINSTANCE g_instance = nullptr;
}  // namespace

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName)
{
    g_app = this;
}

CWinApp::~CWinApp()
{
    if (g_app == this) g_app = nullptr;
}

void CWinApp::Attach(HINSTANCE instance, LPSTR cmdLine, int cmdShow)
{
    m_hInstance = instance;
    m_lpCmdLine = cmdLine;
    m_nCmdShow = cmdShow;
    // The class library's exe name is the file's title without its extension.
    std::string title = PathFileName(ModuleFileName(instance).c_str());
    size_t dot = title.rfind('.');  // '.' (0x2E) is never a GBK trail byte
    if (dot != std::string::npos) title.resize(dot);
    lstrcpynA(exeName_, title.c_str(), sizeof(exeName_));
    m_pszExeName = exeName_;
    if (!m_pszAppName) m_pszAppName = m_pszExeName;
}

int CWinApp::Run()
{
    MSG msg;
    BOOL r;
    while ((r = GetMessageA(&msg, nullptr, 0, 0)) != 0 && r != -1) {
        if (AfxPreTranslateMessage(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    exitCode_ = (r == -1) ? -1 : (int)msg.wParam;
    return ExitInstance();
}

CWinApp* AfxGetApp() { return g_app; }
// Before an entry point has run (a test program's own main), the program's module.
HINSTANCE AfxGetInstanceHandle() { return g_instance ? g_instance : GetModuleHandleA(nullptr); }
HINSTANCE AfxGetResourceHandle() { return AfxGetInstanceHandle(); }

int AfxMessageBox(const char* text, UINT type, UINT /*helpId*/)
{
    CWinApp* app = AfxGetApp();
    const char* title = app && app->m_pszAppName ? app->m_pszAppName : "";
    return MessageBoxA(GetActiveWindow(), text ? text : "", title, type);
}

int AfxRunApp(HINSTANCE instance, LPSTR cmdLine, int cmdShow)
{
    g_instance = instance;
    CWinApp* app = AfxGetApp();
    if (!app) return -1;
    app->Attach(instance, cmdLine, cmdShow);
    if (!app->InitInstance()) return app->ExitInstance();
    return app->Run();
}

BOOL AfxDllAttach(HINSTANCE instance)
{
    g_instance = instance;
    CWinApp* app = AfxGetApp();
    if (!app) return TRUE;
    app->Attach(instance, GetCommandLineA(), SW_SHOWNORMAL);
    return app->InitInstance();
}

void AfxDllDetach()
{
    if (CWinApp* app = AfxGetApp()) app->ExitInstance();
}
