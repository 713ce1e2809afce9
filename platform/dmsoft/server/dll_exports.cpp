// The four exports every in-process COM server has, and DllMain.
#include <windows.h>
#include <olectl.h>

#include "class_factory.h"
#include "dmsoft_dispids.h"
#include "dmsoft_object.h"
#include "registration.h"

namespace {
// One static factory answers every class object request, so none is allocated per call.
DmSoftFactory g_factory;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_dmsoftModule = instance;
        // DllMain acts on process attach alone, so the calls for each thread's start and end are
        // switched off.
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** out)
{
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!IsEqualCLSID(clsid, CLSID_DmSoft)) return CLASS_E_CLASSNOTAVAILABLE;
    // QueryInterface takes the reference the caller receives, so no AddRef follows.
    return g_factory.QueryInterface(riid, out);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    // S_OK allows COM to unload the DLL. A live object or a held lock must prevent that, or later
    // calls would run into unmapped code.
    return DmSoftObject::LiveObjects() == 0 && DmSoftFactory::Locks() == 0 ? S_OK : S_FALSE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(g_dmsoftModule, path, MAX_PATH);
    // A result of MAX_PATH means the name was cut, and a cut path must not be registered.
    if (n == 0 || n >= MAX_PATH) return SELFREG_E_CLASS;
    return RegisterDmSoft(path);
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() { return UnregisterDmSoft(); }
