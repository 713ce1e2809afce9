// A program on the application object. Its command line says what to do:
//   "fail"      InitInstance fails; the exit code is ExitInstance's (3).
//   "quit N"    InitInstance posts WM_QUIT with N; Run returns it through ExitInstance.
//   "name X"    exit code 0 when the application's exe name is X, else 1.
#include <stdlib.h>
#include <string.h>

#include "winapp.h"

class CProbeApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        if (strncmp(m_lpCmdLine, "fail", 4) == 0) return FALSE;
        if (strncmp(m_lpCmdLine, "name ", 5) == 0) PostQuitMessage(strcmp(m_pszExeName, m_lpCmdLine + 5) == 0 ? 0 : 1);
        if (strncmp(m_lpCmdLine, "quit ", 5) == 0) PostQuitMessage(atoi(m_lpCmdLine + 5));
        return TRUE;
    }
    int ExitInstance() override
    {
        return strncmp(m_lpCmdLine, "fail", 4) == 0 ? 3 : CWinApp::ExitInstance();
    }
};

CProbeApp theApp;
