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
