/*
 * Maintains the keys by which COM gets from the ProgID to the class identifier and from there to
 * this DLL. Registration stops at the first value it cannot write and leaves the earlier ones in
 * place; a repeated run overwrites them.
 */
#include "registration.h"

#include <olectl.h>

#include <cstring>

#include "imagematch_dispids.h"
#include "scoped.h"

namespace {

// Creates the key if it is missing; a null name sets the key's default value.
bool SetValue(const char* keyPath, const char* name, const char* value)
{
    ScopedRegKey key;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, keyPath, 0, nullptr, 0, KEY_WRITE, nullptr, key.Out(), nullptr) !=
        ERROR_SUCCESS)
        return false;
    // The size of a REG_SZ value includes its terminating null: "Both" is stored as 5 bytes.
    return RegSetValueExA(key, name, 0, REG_SZ, (const BYTE*)value, (DWORD)strlen(value) + 1) == ERROR_SUCCESS;
}

const char kClsidKey[] = "CLSID\\" IMAGEMATCH_CLSID_TEXT;

}  // namespace

HRESULT RegisterImageMatch(const char* modulePath)
{
    bool ok = SetValue(kClsidKey, nullptr, IMAGEMATCH_PROGID) &&
              SetValue("CLSID\\" IMAGEMATCH_CLSID_TEXT "\\InprocServer32", nullptr, modulePath) &&
              SetValue("CLSID\\" IMAGEMATCH_CLSID_TEXT "\\InprocServer32", "ThreadingModel", "Both") &&
              SetValue("CLSID\\" IMAGEMATCH_CLSID_TEXT "\\ProgID", nullptr, IMAGEMATCH_PROGID) &&
              SetValue(IMAGEMATCH_PROGID, nullptr, IMAGEMATCH_PROGID) &&
              SetValue(IMAGEMATCH_PROGID "\\CLSID", nullptr, IMAGEMATCH_CLSID_TEXT);
    return ok ? S_OK : SELFREG_E_CLASS;
}

HRESULT UnregisterImageMatch()
{
    // A class identifier in braces takes 38 characters and a null, so it fits.
    char value[64] = "";
    LONG size = sizeof value;
    if (RegQueryValueA(HKEY_CLASSES_ROOT, IMAGEMATCH_PROGID "\\CLSID", value, &size) == ERROR_SUCCESS &&
        _stricmp(value, IMAGEMATCH_CLSID_TEXT) == 0)
        RegDeleteTreeA(HKEY_CLASSES_ROOT, IMAGEMATCH_PROGID);
    LONG rc = RegDeleteTreeA(HKEY_CLASSES_ROOT, kClsidKey);
    // Keys already gone count as success, so unregistering twice gives S_OK.
    return (rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND) ? S_OK : SELFREG_E_CLASS;
}
