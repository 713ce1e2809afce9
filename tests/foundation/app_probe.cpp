// A program on the application object. Its command line says what to do:
//   "fail"      InitInstance fails; the exit code is ExitInstance's (3).
//   "quit N"    InitInstance posts WM_QUIT with N; Run returns it through ExitInstance.
#include <stdlib.h>
#include <string.h>

#include "winapp.h"

class CProbeApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        if (strncmp(m_lpCmdLine, "fail", 4) == 0) return FALSE;
        if (strncmp(m_lpCmdLine, "quit ", 5) == 0) PostQuitMessage(atoi(m_lpCmdLine + 5));
        return TRUE;
    }
    int ExitInstance() override
    {
        return strncmp(m_lpCmdLine, "fail", 4) == 0 ? 3 : CWinApp::ExitInstance();
    }
};

CProbeApp theApp;
