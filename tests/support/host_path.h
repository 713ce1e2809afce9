// The Windows path of a file of the machine running the tests, given by its
// Unix path (a fixture the build made, the web service's state, xdotool).
// Each test prefix maps its own drives (scripts/env.sh) and no drive to the
// host's root, so Wine answers it: the drive whose folder holds the file, else
// the "\\?\unix\..." form. Inline: several helper libraries meet in one program.
#pragma once

#include <windows.h>

#include <string>

inline std::string HostPath(const std::string& unixPath)
{
    typedef WCHAR*(CDECL * DosNameFn)(const char*);
    const DosNameFn dosName =
        (DosNameFn)(void*)GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_dos_file_name");
    WCHAR* wide = dosName ? dosName(unixPath.c_str()) : nullptr;
    if (!wide) return unixPath;  // not under Wine: the path is a Windows one already
    char path[MAX_PATH * 2] = {};
    WideCharToMultiByte(CP_ACP, 0, wide, -1, path, sizeof path, nullptr, nullptr);
    HeapFree(GetProcessHeap(), 0, wide);
    return path;
}

// The other way: the Unix path of a Windows one (for a Unix program given a
// file of this prefix); empty when not under Wine or when Wine has none.
inline std::string UnixPath(const std::string& windowsPath)
{
    typedef char*(CDECL * UnixNameFn)(const WCHAR*);
    const UnixNameFn unixName =
        (UnixNameFn)(void*)GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name");
    if (!unixName) return "";
    WCHAR wide[MAX_PATH * 2] = {};
    if (!MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, wide, MAX_PATH * 2)) return "";
    char* name = unixName(wide);
    if (!name) return "";
    std::string path = name;
    HeapFree(GetProcessHeap(), 0, name);
    return path;
}
