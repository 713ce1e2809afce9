#include "wide_paths.h"

#include <windows.h>

#include "files/long_path.h"

std::wstring WideFolderPath(const char* path)
{
    std::wstring wide = ToLongWidePath(path ? path : "");
    while (wide.size() > 3 && wide.back() == L'\\') wide.pop_back();
    return wide;
}

bool IsWideFolder(const std::wstring& path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}
