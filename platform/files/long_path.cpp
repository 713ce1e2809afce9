/*
 * Prepares paths for the wide file calls: slashes are unified first, because a prefixed path is
 * not normalised by Windows, and then long absolute paths get their prefix.
 */
#include "long_path.h"

#include <windows.h>

#include "text/code_page.h"

std::wstring ToLongWidePath(const std::wstring& input)
{
    std::wstring path = input;
    for (wchar_t& c : path)
        if (c == L'/') c = L'\\';
    // Creating a directory is limited to 248 characters, MAX_PATH - 12, so the prefix is needed
    // from there on. Relative paths fall through unprefixed.
    if (path.size() < MAX_PATH - 12 || path.compare(0, 4, L"\\\\?\\") == 0) return path;
    if (path.size() > 2 && path[1] == L':' && path[2] == L'\\') return L"\\\\?\\" + path;
    if (path.compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC\\" + path.substr(2);
    return path;
}

std::wstring ToLongWidePath(const char* path) { return ToLongWidePath(AnsiToWide(path)); }
