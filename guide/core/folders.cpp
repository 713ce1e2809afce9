#include "folders.h"

#include <windows.h>
#include <shlwapi.h>

#include "cfilefind.h"
#include "files/folder_tree.h"
#include "files/path_join.h"
#include "scoped.h"

namespace {

CString Join(const CString& folder, const char* name)
{
    return CString(JoinPath(folder, name));
}

bool IsLink(DWORD attributes)
{
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// Removes a junction or directory link itself; its target is not touched.
BOOL RemoveLinkedFolder(const CString& path, DWORD attributes)
{
    if (attributes & FILE_ATTRIBUTE_READONLY)
        SetFileAttributesA(path, attributes & ~FILE_ATTRIBUTE_READONLY);
    return RemoveDirectoryA(path);
}

}  // namespace

void CreateDirectoryPath(CString path)
{
    CreateFolderTree(path);
}

BOOL DeleteFolderTree(CString path)
{
    CFileFind find;
    BOOL more = find.FindFile(Join(path, "*.*"));
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots()) continue;
        CString entry = Join(path, find.GetFileName());
        if (find.IsDirectory()) {
            if (find.IsReparsePoint())
                RemoveLinkedFolder(entry, find.GetAttributes());
            else
                DeleteFolderTree(entry);
        } else {
            DeleteFileA(entry);
        }
    }
    find.Close();
    return RemoveDirectoryA(path);
}

int DeleteDirectoryTree(CString path)
{
    WIN32_FIND_DATAA data;
    HANDLE h = FindFirstFileA(Join(path, "*.*"), &data);
    if (h == INVALID_HANDLE_VALUE) return 0;
    ScopedFindFile search(h);
    do {
        if (data.cFileName[0] == '.') continue;
        CString entry = Join(path, data.cFileName);
        DWORD attributes = data.dwFileAttributes;
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (IsLink(attributes)) {
                RemoveLinkedFolder(entry, attributes);
                continue;
            }
            DeleteDirectoryTree(entry);
            SetFileAttributesA(entry, attributes & ~FILE_ATTRIBUTE_READONLY);
            RemoveDirectoryA(entry);
        } else {
            SetFileAttributesA(entry, (attributes & ~FILE_ATTRIBUTE_READONLY) | FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(entry);
        }
    } while (FindNextFileA(search, &data));
    if (GetLastError() != ERROR_NO_MORE_FILES) return 0;

    DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributesA(path, attributes & ~FILE_ATTRIBUTE_READONLY);
    return RemoveDirectoryA(path) ? 1 : 0;
}

int RemoveDirectoryTree(CString path)
{
    if (!DeleteDirectoryTree(path)) return 0;
    RemoveDirectoryA(path);  // harmless once it is gone
    return GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES ? 1 : 0;
}

int CountFilesRecursive(CString path)
{
    CFileFind find;
    BOOL more = find.FindFile(Join(path, "*.*"));
    int count = 0;
    while (more) {
        more = find.FindNextFile();
        if (!find.IsDirectory()) ++count;
    }
    return count;
}
