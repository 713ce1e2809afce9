#include "folder_ops.h"

#include <windows.h>
#include <shlwapi.h>

#include <string>

#include "files/folder_tree.h"
#include "files/long_path.h"
#include "scoped.h"
#include "wide_paths.h"

void CreateParentFolders(CString path)
{
    if (path.IsEmpty() || PathIsDirectoryA(path)) return;
    int last = path.ReverseFind('\\');  // steps over GBK trail bytes
    if (last <= 0) return;
    CreateFolderTreeW(ToLongWidePath(path.Left(last).GetString()));
}

namespace {

void AddTreeSizeW(const std::wstring& path, unsigned long long& counter)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return;
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        counter += ((unsigned long long)data.nFileSizeHigh << 32) | data.nFileSizeLow;
        return;
    }
    // A folder counts by its content whatever its other attribute bits; a
    // link to a folder elsewhere is not part of the tree.
    if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return;
    WIN32_FIND_DATAW entry;
    ScopedFindFile search(FindFirstFileW((path + L"\\*").c_str(), &entry));
    if (!search.Valid()) return;
    do {
        if (wcscmp(entry.cFileName, L".") == 0 || wcscmp(entry.cFileName, L"..") == 0) continue;
        AddTreeSizeW(path + L"\\" + entry.cFileName, counter);
    } while (FindNextFileW(search, &entry));
}

}  // namespace

void AddTreeSize(const char* path, unsigned long long& counter)
{
    if (!path || !*path) return;
    AddTreeSizeW(WideFolderPath(path), counter);
}

int GetFileSizeOrMinusOne(CString path)
{
    DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return -1;
    AutoCloseHandle file(CreateFileA(path, FILE_READ_EA, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.Valid()) return -1;
    return (int)GetFileSize(file, nullptr);
}
