#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <string.h>

#include "files/path_join.h"
#include "scoped.h"
#include "shell_folders.h"

namespace {

BOOL GetSpecialFolder(int csidl, char* buffer)
{
    if (!buffer) return FALSE;
    LPITEMIDLIST items = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &items)) || !items) return FALSE;
    char path[MAX_PATH] = {};
    BOOL ok = SHGetPathFromIDListA(items, path);
    CoTaskMemFree(items);
    if (ok) strcpy(buffer, path);
    return ok;
}

}  // namespace

BOOL GetDocumentsPath(char* buffer)
{
    return GetSpecialFolder(CSIDL_PERSONAL, buffer);
}

BOOL GetDesktopPath(char* buffer)
{
    return GetSpecialFolder(CSIDL_DESKTOP, buffer);
}

BOOL GetProgramsPath(char* buffer)
{
    return GetSpecialFolder(CSIDL_PROGRAMS, buffer);
}

BOOL GetAppDataPath(char* buffer)
{
    return GetSpecialFolder(CSIDL_APPDATA, buffer);
}

BOOL GetQuickLaunchPath(char* buffer)
{
    char appData[MAX_PATH] = {};
    const char kQuickLaunch[] = "\\Microsoft\\Internet Explorer\\Quick Launch";
    if (!buffer || !GetAppDataPath(appData) || strlen(appData) + sizeof kQuickLaunch > MAX_PATH) return FALSE;
    strcpy(buffer, appData);
    strcat(buffer, kQuickLaunch);
    return TRUE;
}

BOOL CreateLinkInFolder(const char* folder, const char* target, const char* linkName)
{
    if (!folder || !target || !linkName || !*linkName) return FALSE;
    CString linkPath(JoinPath(folder, linkName));
    if (linkPath.Right(4).CompareNoCase(".lnk") != 0) linkPath += ".lnk";

    CString workDir(PathFolder(target));

    ScopedCom com;
    if (!com.Ok()) return FALSE;
    ScopedComPtr<IShellLinkA> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, (void**)link.Out())))
        return FALSE;
    link->SetPath(target);
    if (!workDir.IsEmpty()) link->SetWorkingDirectory(workDir);
    ScopedComPtr<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, (void**)file.Out()))) return FALSE;
    std::wstring wide = linkPath.ToWide();
    return SUCCEEDED(file->Save(wide.c_str(), TRUE));
}

BOOL CreateDesktopLink(const char* target, const char* linkName)
{
    char desktop[MAX_PATH] = {};
    if (!GetDesktopPath(desktop)) return FALSE;
    return CreateLinkInFolder(desktop, target, linkName);
}
