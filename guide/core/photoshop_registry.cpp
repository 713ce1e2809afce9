#include "photoshop_registry.h"

#include <windows.h>

#include "files/path_join.h"
#include "scoped.h"

namespace {

const char kPhotoshopKey[] = "Software\\Adobe\\Photoshop";
const char kCs6Key[] = "Software\\Adobe\\Photoshop\\60.0";

// A text value (REG_SZ or REG_EXPAND_SZ, expanded) that fits in size bytes
// with its terminator, NUL-terminated in buffer. Any other type, or a longer
// value, gives false.
bool ReadTextValue(HKEY key, const char* name, char* buffer, DWORD size)
{
    DWORD type = 0, bytes = size;
    if (RegQueryValueExA(key, name, nullptr, &type, (BYTE*)buffer, &bytes) != ERROR_SUCCESS) return false;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
    // The value may be stored without its terminator: it needs room for one.
    if (bytes == 0 || buffer[bytes - 1] != '\0') {
        if (bytes >= size) return false;
        buffer[bytes] = '\0';
    }
    if (type == REG_EXPAND_SZ) {
        char expanded[MAX_PATH];
        DWORD n = ExpandEnvironmentStringsA(buffer, expanded, sizeof(expanded));
        if (n == 0 || n > sizeof(expanded) || n > size) return false;
        lstrcpynA(buffer, expanded, size);
    }
    return true;
}

bool ReadCs6Value(HKEY root, REGSAM view, const char* name, char* buffer, DWORD size)
{
    ScopedRegKey key;
    if (RegOpenKeyExA(root, kCs6Key, 0, KEY_READ | view, key.Out()) != ERROR_SUCCESS) return false;
    return ReadTextValue(key, name, buffer, size);
}

}  // namespace

int FindPhotoshopCS6(CString& out)
{
    // Reading needs no more than read access: a learner without rights to
    // change Photoshop's keys still has Photoshop set up.
    ScopedRegKey photoshop;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kPhotoshopKey, 0, KEY_READ, photoshop.Out()) != ERROR_SUCCESS) return 0;
    char value[260];
    if (!ReadCs6Value(HKEY_CURRENT_USER, 0, "SettingsFilePath", value, sizeof(value))) return 0;
    out.Format("%s", value);
    return 1;
}

int FindPhotoshopExecutable(CString& out)
{
    struct Place { HKEY root; REGSAM view; } places[] = {
        {HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY},
        {HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY},
        {HKEY_CURRENT_USER, 0},
    };
    for (const Place& p : places) {
        char folder[MAX_PATH];
        if (!ReadCs6Value(p.root, p.view, "ApplicationPath", folder, sizeof(folder)) || !folder[0]) continue;
        CString path(JoinPath(folder, "Photoshop.exe").c_str());
        DWORD attributes = GetFileAttributesA(path);
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        out = path;
        return 1;
    }
    return 0;
}
