/*
 * Asks Windows for a module's file name with a buffer that doubles until the name fits, then cuts
 * off the last part for the folder. ModuleFolder builds on ModuleFileName and PathFolder, while
 * ModuleFolderW works in UTF-16 throughout.
 */
#include "module_folder.h"

#include <vector>

#include "path_join.h"

std::string ModuleFileName(HMODULE module)
{
    // The name can be longer than MAX_PATH; grow until it fits.
    std::vector<char> name(MAX_PATH);
    for (;;) {
        DWORD n = GetModuleFileNameA(module, name.data(), (DWORD)name.size());
        if (n == 0) return std::string();
        // A count equal to the buffer size means the name was cut: 260 in a buffer of 260 is tried
        // again with 520.
        if (n < name.size()) return std::string(name.data(), n);
        if (name.size() >= 32768) return std::string();
        name.resize(name.size() * 2);
    }
}

std::wstring ModuleFolderW(HMODULE module)
{
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        DWORD n = GetModuleFileNameW(module, name.data(), (DWORD)name.size());
        // Zero is a failed call, which a larger buffer would not cure.
        if (n == 0) return std::wstring();
        if (n < name.size()) {
            std::wstring path(name.data(), n);
            size_t slash = path.find_last_of(L"\\/");
            return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
        }
        // Windows paths end below 32768 characters, so growing further is pointless.
        if (name.size() >= 32768) return std::wstring();
        name.resize(name.size() * 2);
    }
}

std::string ModuleFolder(HMODULE module)
{
    return PathFolder(ModuleFileName(module).c_str());
}
