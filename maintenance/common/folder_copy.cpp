#include "folder_copy.h"

#include <windows.h>

#include <string>

#include "files/folder_tree.h"
#include "scoped.h"
#include "wide_paths.h"

namespace {

// Copies what the source folder holds into the existing destination folder.
bool CopyTreeInto(const std::wstring& source, const std::wstring& destination)
{
    WIN32_FIND_DATAW entry;
    ScopedFindFile search(FindFirstFileW((source + L"\\*").c_str(), &entry));
    if (!search.Valid()) return false;
    bool complete = true;
    do {
        if (wcscmp(entry.cFileName, L".") == 0 || wcscmp(entry.cFileName, L"..") == 0) continue;
        std::wstring from = source + L"\\" + entry.cFileName;
        std::wstring to = destination + L"\\" + entry.cFileName;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // A link to a folder elsewhere is not part of the tree.
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) continue;
            if (!IsWideFolder(to)) CreateDirectoryW(to.c_str(), nullptr);
            if (!IsWideFolder(to) || !CopyTreeInto(from, to)) complete = false;
        } else if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) {
            complete = false;
        }
    } while (FindNextFileW(search, &entry));
    return complete;
}

}  // namespace

bool CopyDirectoryTree(const char* source, const char* destination)
{
    std::wstring from = WideFolderPath(source), to = WideFolderPath(destination);
    if (from.empty() || to.empty() || !IsWideFolder(from)) return false;
    if (!CreateFolderTreeW(to)) return false;
    return CopyTreeInto(from, to);
}

bool CopyFolderTree(const char* source, const char* destination)
{
    std::wstring from = WideFolderPath(source), to = WideFolderPath(destination);
    if (from.empty() || to.empty() || !IsWideFolder(from) || !IsWideFolder(to)) return false;
    return CopyTreeInto(from, to);
}
