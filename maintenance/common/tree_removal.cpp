#include "tree_removal.h"

#include <windows.h>

#include <string>
#include <vector>

#include "files/long_path.h"
#include "scoped.h"
#include "wide_paths.h"

namespace {

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void ClearReadOnly(const std::wstring& path, DWORD attributes)
{
    if (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))
        SetFileAttributesW(path.c_str(), attributes & ~(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                                        FILE_ATTRIBUTE_SYSTEM));
}

// Calls visit on every entry below folder, the contents of a sub-folder
// before the sub-folder itself; links are visited but not entered.
template <class Visit>
void WalkDeepestFirst(const std::wstring& folder, Visit visit)
{
    WIN32_FIND_DATAW entry;
    ScopedFindFile search(FindFirstFileW((folder + L"\\*").c_str(), &entry));
    if (!search.Valid()) return;
    do {
        if (wcscmp(entry.cFileName, L".") == 0 || wcscmp(entry.cFileName, L"..") == 0) continue;
        std::wstring path = folder + L"\\" + entry.cFileName;
        bool isFolder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        bool isLink = (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        if (isFolder && !isLink) WalkDeepestFirst(path, visit);
        visit(path, entry.dwFileAttributes);
    } while (FindNextFileW(search, &entry));
}

// Removes the folder with everything below it; a link is removed as a link.
bool DeleteWideTree(const std::wstring& root, DWORD attributes)
{
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        WalkDeepestFirst(root, [](const std::wstring& path, DWORD entryAttributes) {
            ClearReadOnly(path, entryAttributes);
            if (entryAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveDirectoryW(path.c_str());
            else
                DeleteFileW(path.c_str());
        });
    }
    ClearReadOnly(root, attributes);
    RemoveDirectoryW(root.c_str());
    return !Exists(root);
}

// Deletes every entry of folder but the path keep ('\' separated, relative)
// and the folders that lead to it; true when nothing else is left.
bool DeleteAllBut(const std::wstring& folder, const std::wstring& keep)
{
    const size_t slash = keep.find(L'\\');
    const std::wstring first = keep.substr(0, slash);
    const std::wstring rest = slash == std::wstring::npos ? std::wstring() : keep.substr(slash + 1);
    bool all = true;
    WIN32_FIND_DATAW entry;
    {
        ScopedFindFile search(FindFirstFileW((folder + L"\\*").c_str(), &entry));
        if (!search.Valid()) return true;
        do {
            if (wcscmp(entry.cFileName, L".") == 0 || wcscmp(entry.cFileName, L"..") == 0) continue;
            const std::wstring path = folder + L"\\" + entry.cFileName;
            const DWORD attributes = entry.dwFileAttributes;
            const bool plainFolder = (attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
            if (plainFolder && _wcsicmp(entry.cFileName, first.c_str()) == 0) {
                if (!rest.empty() && !DeleteAllBut(path, rest)) all = false;
                continue;
            }
            if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
                if (!DeleteWideTree(path, attributes)) all = false;
            } else {
                ClearReadOnly(path, attributes);
                if (!DeleteFileW(path.c_str())) all = false;
            }
        } while (FindNextFileW(search, &entry));
    }
    return all;
}

}  // namespace

bool DeleteTreeWhole(const char* folder)
{
    std::wstring root = WideFolderPath(folder);
    if (root.size() <= 3) return false;  // never a drive root or an empty path
    DWORD attributes = GetFileAttributesW(root.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
    return DeleteWideTree(root, attributes);
}

bool DeleteTreeExcept(const char* folder, const char* keep)
{
    std::wstring root = WideFolderPath(folder);
    if (root.size() <= 3) return false;
    if (!IsWideFolder(root)) return GetFileAttributesW(root.c_str()) == INVALID_FILE_ATTRIBUTES;
    return DeleteAllBut(root, ToLongWidePath(keep));
}

bool DeleteTreeAtRestart(const char* folder)
{
    std::wstring root = WideFolderPath(folder);
    if (root.size() <= 3 || !Exists(root)) return root.size() > 3;
    bool all = true;
    WalkDeepestFirst(root, [&all](const std::wstring& path, DWORD) {
        if (!MoveFileExW(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT)) all = false;
    });
    if (!MoveFileExW(root.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT)) all = false;
    return all;
}
