// Test support: register the plug-in built beside the test program and create
// it by its ProgID, as the product does after "regsvr32 tq.dll /s".
//
//   ASSERT_TRUE(RegisterImageMatchForTests());      // loads .\tq.dll, registers it
//   IDispatch* plugin = CreateImageMatchForTests(); // CoCreateInstance("Lumora.ImageMatch")
//
// Test programs run with the build's bin folder as working directory, where
// tq.dll lands. The equivalent from a shell: `wine regsvr32 /s <build>/bin/tq.dll`.
#pragma once

#include <windows.h>
#include <objbase.h>
#include <oleauto.h>

#include "imagematch_dispids.h"

// Calls DllRegisterServer of the DLL (default: tq.dll in the current folder).
inline bool RegisterImageMatchForTests(const char* dll = "tq.dll")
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

// Creates the registered object by ProgID with the IImageMatch interface and,
// as the client does at start-up, turns its error boxes off; nullptr when that
// fails. COM must be initialised on the calling thread.
inline IDispatch* CreateImageMatchForTests()
{
    CLSID clsid;
    if (FAILED(CLSIDFromProgID(L"" IMAGEMATCH_PROGID, &clsid))) return nullptr;
    IDispatch* disp = nullptr;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IImageMatch,
                                (void**)&disp)))
        return nullptr;
    VARIANT off;
    VariantInit(&off);
    V_VT(&off) = VT_I4;
    V_I4(&off) = 0;
    DISPPARAMS params = {&off, nullptr, 1, 0};
    disp->Invoke(DISPID_IMAGEMATCH_SETSHOWERRORMSG, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                 nullptr, nullptr, nullptr);
    return disp;
}
