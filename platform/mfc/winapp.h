// CWinApp: the application object of a program or of a regular DLL.
//
// Exactly one lives per module, as a global. A program links the `mfc_app_entry`
// object library, whose WinMain runs InitInstance, then Run (the message loop)
// when it succeeds, and returns ExitInstance's code. A regular DLL links
// `mfc_dll_entry`, whose DllMain runs InitInstance on attach and ExitInstance on
// detach.
#pragma once

#include <windows.h>

class CWnd;

class CWinApp {
public:
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return exitCode_; }
    // Pumps messages until WM_QUIT; its wParam becomes the exit code. Keyboard
    // and mouse messages go to the window objects' PreTranslateMessage first
    // (a dialog's keys: Tab, Enter, Escape).
    virtual int Run();

    const char* m_pszAppName = nullptr;
    const char* m_pszExeName = nullptr;
    HINSTANCE m_hInstance = nullptr;
    LPSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    CWnd* m_pMainWnd = nullptr;

protected:
    int exitCode_ = 0;

private:
    friend int AfxRunApp(HINSTANCE, LPSTR, int);
    friend BOOL AfxDllAttach(HINSTANCE);
    void Attach(HINSTANCE instance, LPSTR cmdLine, int cmdShow);
    char exeName_[MAX_PATH] = {};
};

// The module's application object, or null before it is constructed.
CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();

// A message box owned by the active window, titled with the application's name.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);

// Entry bodies shared by the program and DLL entry objects.
int AfxRunApp(HINSTANCE instance, LPSTR cmdLine, int cmdShow);
BOOL AfxDllAttach(HINSTANCE instance);
void AfxDllDetach();
