#include "registry_keys.h"

#include <string.h>

#include <string>
#include <vector>

#include "scoped.h"

int WriteRegString(HKEY root, const char* subKey, const char* valueName, const char* text)
{
    if (!subKey || !*subKey || !valueName || !text) {
        SetLastError((DWORD)E_INVALIDARG);
        return 0;
    }
    ScopedRegKey key;
    if (RegCreateKeyExA(root, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, key.Out(),
                        nullptr) != ERROR_SUCCESS)
        return 0;
    return RegSetValueExA(key, valueName, 0, REG_SZ, (const BYTE*)text, (DWORD)strlen(text) + 1) == ERROR_SUCCESS
               ? 1
               : 0;
}

bool ReadRegString(HKEY root, const char* subKey, const char* valueName, CString& value)
{
    ScopedRegKey key;
    if (RegOpenKeyExA(root, subKey, 0, KEY_QUERY_VALUE, key.Out()) != ERROR_SUCCESS) return false;
    // Asked for its size first, so a value of any length is read whole.
    for (int attempt = 0; attempt < 3; ++attempt) {
        DWORD type = 0, size = 0;
        if (RegQueryValueExA(key, valueName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
        if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
        std::vector<char> data(size + 2, '\0');
        DWORD got = size;
        LONG result = RegQueryValueExA(key, valueName, nullptr, &type, (BYTE*)data.data(), &got);
        if (result == ERROR_MORE_DATA) continue;  // it grew in between
        if (result != ERROR_SUCCESS) return false;
        value = CString(data.data(), (int)strnlen(data.data(), got));
        return true;
    }
    return false;
}

namespace {

// A key that cannot be opened for another reason than its absence still exists.
bool KeyExists(HKEY root, const std::string& path)
{
    ScopedRegKey key;
    return RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, key.Out()) != ERROR_FILE_NOT_FOUND;
}

void DeleteSubKeys(HKEY root, const std::string& path)
{
    std::vector<std::string> names;
    {
        ScopedRegKey key;
        if (RegOpenKeyExA(root, path.c_str(), 0, KEY_ENUMERATE_SUB_KEYS, key.Out()) != ERROR_SUCCESS) return;
        char name[256];  // the longest key name the registry allows is 255
        for (DWORD index = 0;; ++index) {
            DWORD length = sizeof(name);
            LONG result = RegEnumKeyExA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
            if (result == ERROR_NO_MORE_ITEMS) break;
            if (result == ERROR_SUCCESS) names.push_back(name);
        }
    }
    // Deepest first, the last sub-key first, as the registry lists them.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        std::string child = path + "\\" + *name;
        DeleteSubKeys(root, child);
        RegDeleteKeyA(root, child.c_str());
    }
}

}  // namespace

bool DeleteRegistryTree(HKEY root, const char* path)
{
    if (!path || !*path) return false;  // never the root itself
    if (!KeyExists(root, path)) return true;
    DeleteSubKeys(root, path);
    RegDeleteKeyA(root, path);
    return !KeyExists(root, path);
}
