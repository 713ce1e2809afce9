/*
 * Joins and splits paths without mistaking half of a double-byte character for a separator. The
 * narrow functions walk from the start of the path, since a byte's role shows only from the bytes
 * before it; the wide JoinPath can look at the last character directly.
 */
#include "path_join.h"

#include <windows.h>

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The start of the path's last character, or null for an empty path.
const char* LastCharacter(const char* path)
{
    const char* last = nullptr;
    // The test of p[1] keeps a lone lead byte at the end from carrying p past the terminator.
    for (const char* p = path; p && *p; p += (IsDBCSLeadByte((BYTE)*p) && p[1]) ? 2 : 1) last = p;
    return last;
}

}  // namespace

bool EndsWithPathSeparator(const char* path)
{
    const char* last = LastCharacter(path);
    return last && IsSeparator(*last);
}

std::string JoinPath(const char* folder, const char* name)
{
    std::string path = folder ? folder : "";
    if (!path.empty() && !EndsWithPathSeparator(path.c_str())) path += '\\';
    return path + (name ? name : "");
}

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name)
{
    std::wstring path = folder;
    if (!path.empty() && path.back() != L'\\' && path.back() != L'/') path += L'\\';
    return path + name;
}

std::string PathFolder(const char* path)
{
    const char* cut = nullptr;
    for (const char* p = path; p && *p; p += (IsDBCSLeadByte((BYTE)*p) && p[1]) ? 2 : 1)
        if (IsSeparator(*p)) cut = p;
    // The separator itself is left out: "C:\a\b.txt" gives "C:\a", and "C:\a" gives "C:".
    return cut ? std::string(path, cut - path) : std::string();
}

std::string PathFileName(const char* path)
{
    if (!path) return std::string();
    std::string folder = PathFolder(path);
    // An empty folder can also mean that the only separator comes first: for "\a" one character is
    // skipped, leaving "a".
    return folder.empty() && !IsSeparator(*path) ? std::string(path) : std::string(path + folder.size() + 1);
}
