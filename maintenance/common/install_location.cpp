#include "install_location.h"

#include <windows.h>

#include <vector>

#include "data_drive.h"
#include "registry_keys.h"

namespace {

const char kUninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\vesk";
const char kUninstallKeyWow64[] = "SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\vesk";

bool HasDrivePrefix(const CString& path)
{
    char c = path[0];
    return path.GetLength() >= 3 && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && path[1] == ':' &&
           path[2] == '\\';
}

// The folder names after "X:\", split at backslashes (stepping over GBK
// trail bytes); repeated backslashes give no empty names.
std::vector<CString> FolderNames(const CString& path)
{
    std::vector<CString> names;
    CString rest = path.Mid(3);
    int start = 0;
    while (start <= rest.GetLength()) {
        int at = rest.Find('\\', start);
        if (at < 0) at = rest.GetLength();
        if (at > start) names.push_back(rest.Mid(start, at - start));
        start = at + 1;
    }
    return names;
}

// "." and ".." and the names Windows turns into them (dots and blanks only).
bool IsDotName(const CString& name)
{
    return name.SpanIncluding(". ").GetLength() == name.GetLength();
}

bool HasUnsafeCharacter(const CString& path)
{
    for (int i = 0; i < path.GetLength(); ++i)
        if ((unsigned char)path[i] < 0x20) return true;
    // FindOneOf steps over double-byte characters, whose trail byte may equal
    // one of these; a ':' after the drive would name a stream.
    return path.FindOneOf("\"%&|<>^*?/") >= 0 || path.Mid(2).Find(':') >= 0;
}

CString JoinNames(const CString& drive, const std::vector<CString>& names, size_t count)
{
    CString path = drive.Left(2) + "\\";
    for (size_t i = 0; i < count; ++i) {
        if (i) path += '\\';
        path += names[i];
    }
    return path;
}

}  // namespace

const char* UninstallKeyPath()
{
    return IsWow64() ? kUninstallKeyWow64 : kUninstallKey;
}

bool ReadInstallLocation(CString& location)
{
    return ReadRegString(HKEY_LOCAL_MACHINE, UninstallKeyPath(), "InstallLocation", location);
}

bool IsWellFormedInstallLocation(const CString& location)
{
    if (!HasDrivePrefix(location) || HasUnsafeCharacter(location)) return false;
    std::vector<CString> names = FolderNames(location);
    if (names.empty()) return false;  // a drive root
    for (const CString& name : names)
        if (IsDotName(name)) return false;
    return names.back().CompareNoCase("vesk") == 0;
}

CString NormalizeInstallLocation(const CString& location)
{
    if (!HasDrivePrefix(location)) return location;
    std::vector<CString> names = FolderNames(location);
    return JoinNames(location, names, names.size());
}

bool InstallLocationMatchesProgram(const CString& location, const CString& ownProgramPath)
{
    if (!IsWellFormedInstallLocation(location)) return false;
    // The program's path as the file system spells it (no short names, no "..").
    char full[MAX_PATH * 4] = {}, longForm[MAX_PATH * 4] = {};
    if (!GetFullPathNameA(ownProgramPath, sizeof full, full, nullptr)) return false;
    CString program = GetLongPathNameA(full, longForm, sizeof longForm) ? longForm : full;
    if (!HasDrivePrefix(program)) return false;
    std::vector<CString> names = FolderNames(program);
    if (names.size() < 4) return false;
    size_t n = names.size();
    if (names[n - 2].CompareNoCase("UnInstall") != 0 || names[n - 3].CompareNoCase("PS") != 0) return false;
    return JoinNames(program, names, n - 3).CompareNoCase(NormalizeInstallLocation(location)) == 0;
}

bool GetInstallPsFolder(CString& folder)
{
    CString location;
    if (!ReadInstallLocation(location) || !IsWellFormedInstallLocation(location)) return false;
    folder = NormalizeInstallLocation(location) + "\\PS";
    return true;
}
