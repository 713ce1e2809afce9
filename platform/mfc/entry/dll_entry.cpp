// DllMain of a regular DLL built on the application object. Static objects are
// constructed before this runs (the run time's entry calls it afterwards) and
// destroyed after the detach call returns.
#include "winapp.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        DisableThreadLibraryCalls(instance);
        return AfxDllAttach(instance);
    case DLL_PROCESS_DETACH:
        AfxDllDetach();
        break;
    }
    return TRUE;
}
