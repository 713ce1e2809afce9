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

// "." and "..", and names that end in a dot or blank: Windows drops those
// endings, so the folder it opens is not the one the name says.
bool IsBadFolderName(const CString& name)
{
    char last = name[name.GetLength() - 1];
    return last == '.' || last == ' ';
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

InstallLocationCheck CheckInstallLocation(const CString& location)
{
    if (!HasDrivePrefix(location)) return InstallLocationCheck::kNotAbsolute;
    if (HasUnsafeCharacter(location)) return InstallLocationCheck::kUnsafeCharacter;
    std::vector<CString> names = FolderNames(location);
    for (const CString& name : names)
        if (IsBadFolderName(name)) return InstallLocationCheck::kBadFolderName;
    if (names.empty() || names.back().CompareNoCase("vesk") != 0) return InstallLocationCheck::kNotProductFolder;
    return InstallLocationCheck::kAccepted;
}

bool IsWellFormedInstallLocation(const CString& location)
{
    return CheckInstallLocation(location) == InstallLocationCheck::kAccepted;
}

InstallLocationCheck NormalizeInstallBase(const CString& typed, CString& base)
{
    // Only a drive path is read; GetFullPathName would place anything else
    // below the current folder.
    CString path = typed;
    path.Replace('/', '\\');
    if (!HasDrivePrefix(path)) return InstallLocationCheck::kNotAbsolute;
    if (HasUnsafeCharacter(path)) return InstallLocationCheck::kUnsafeCharacter;
    char full[MAX_PATH * 4] = {};
    DWORD length = GetFullPathNameA(path, sizeof full, full, nullptr);
    if (length == 0 || length >= sizeof full) return InstallLocationCheck::kNotAbsolute;
    CString read = NormalizeInstallLocation(full);
    InstallLocationCheck check = CheckInstallLocation(read + "\\vesk");
    if (check == InstallLocationCheck::kAccepted) base = read;
    return check;
}

const char* InstallLocationRefusalText(InstallLocationCheck check)
{
    switch (check) {
    case InstallLocationCheck::kAccepted: return "";
    case InstallLocationCheck::kNotAbsolute: return "请填写完整的安装目录，如 D:\\软件";
    case InstallLocationCheck::kUnsafeCharacter: return "安装目录不能含有 % & ^ | < > \" * ? 等字符";
    case InstallLocationCheck::kBadFolderName: return "安装目录的文件夹名不能以点或空格结尾";
    case InstallLocationCheck::kNotProductFolder: return "该目录不是Vesk的安装目录";
    }
    return "";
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
