// Test support: register the plug-in built beside the test program and create
// it by its ProgID, as the product does after "regsvr32 tq.dll /s".
//
//   ASSERT_TRUE(RegisterDmsoftForTests());          // loads .\dm.dll, registers it
//   IDispatch* dm = CreateDmsoftForTests();         // CoCreateInstance("dm.dmsoft")
//
// Test programs run with the build's bin folder as working directory, where
// dm.dll lands. The equivalent from a shell: `wine regsvr32 /s <build>/bin/dm.dll`.
#pragma once

#include <windows.h>
#include <objbase.h>
#include <oleauto.h>

#include "dmsoft_dispids.h"

// Calls DllRegisterServer of the DLL (default: dm.dll in the current folder).
inline bool RegisterDmsoftForTests(const char* dll = "dm.dll")
{
    char full[MAX_PATH];
    if (!GetFullPathNameA(dll, MAX_PATH, full, nullptr)) return false;
    HMODULE mod = LoadLibraryA(full);
    if (!mod) return false;
    typedef HRESULT(STDAPICALLTYPE * RegisterFn)();
    RegisterFn reg = (RegisterFn)(void*)GetProcAddress(mod, "DllRegisterServer");
    HRESULT hr = reg ? reg() : E_FAIL;
    FreeLibrary(mod);
    return SUCCEEDED(hr);
}

// Creates the registered object by ProgID with the Idmsoft interface; nullptr
// when that fails. COM must be initialised on the calling thread.
inline IDispatch* CreateDmsoftForTests()
{
    CLSID clsid;
    if (FAILED(CLSIDFromProgID(L"" DMSOFT_PROGID, &clsid))) return nullptr;
    IDispatch* disp = nullptr;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_Idmsoft,
                                (void**)&disp)))
        return nullptr;
    return disp;
}
