// The four exports every in-process COM server has, and DllMain.
#include <windows.h>
#include <olectl.h>

#include "class_factory.h"
#include "imagematch_dispids.h"
#include "image_match_object.h"
#include "registration.h"
#include "files/module_folder.h"

namespace {
// The one factory has static storage, so DllGetClassObject hands out interfaces on it without
// allocating anything.
ImageMatchFactory g_factory;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        // ModuleFileName and PluginFolder need this DLL's own handle; a null handle would mean the
        // host program.
        g_imageMatchModule = instance;
        // Only process attach is acted on, so thread notifications are switched off.
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** out)
{
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!IsEqualCLSID(clsid, CLSID_ImageMatch)) return CLASS_E_CLASSNOTAVAILABLE;
    return g_factory.QueryInterface(riid, out);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    // An object or a factory lock still held keeps the DLL loaded; an open error box holds a
    // module reference of its own.
    return ImageMatchObject::LiveObjects() == 0 && ImageMatchFactory::Locks() == 0 ? S_OK : S_FALSE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer()
{
    std::string path = ModuleFileName(g_imageMatchModule);
    if (path.empty()) return SELFREG_E_CLASS;
    return RegisterImageMatch(path.c_str());
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() { return UnregisterImageMatch(); }
