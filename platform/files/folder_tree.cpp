/*
 * Creates a folder and its missing parents by walking the path from left to right, beginning after
 * the root. Single CreateDirectoryW failures are ignored because the folder's attributes are read
 * again at the end, so a level that another process makes in the meantime does no harm.
 */
#include "folder_tree.h"

#include <windows.h>

#include "long_path.h"

bool CreateFolderTreeW(const std::wstring& folder)
{
    if (folder.empty()) return false;
    DWORD attributes = GetFileAttributesW(folder.c_str());
    // Something already has this name: a folder is success, a file is failure.
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;

    // Skip the root ("X:\", "\\?\X:\", "\\server\share\") before creating levels.
    size_t start = 0;
    if (folder.compare(0, 8, L"\\\\?\\UNC\\") == 0) {
        start = folder.find(L'\\', 8);
        // In "\\?\UNC\server\share\a" the first search stops after server and this one after
        // share. When either separator is missing, start ends up at the path's end.
        start = start == std::wstring::npos ? folder.size() : folder.find(L'\\', start + 1);
    } else if (folder.compare(0, 4, L"\\\\?\\") == 0) {
        // In "\\?\C:\a" index 7 is the "a", the first character after the root.
        start = 7;
    } else if (folder.compare(0, 2, L"\\\\") == 0) {
        start = folder.find(L'\\', 2);
        start = start == std::wstring::npos ? folder.size() : folder.find(L'\\', start + 1);
    } else if (folder.size() > 2 && folder[1] == L':') {
        start = 3;
    }
    if (start == std::wstring::npos) start = folder.size();

    // Running up to size() itself includes the last level, which has no separator after it:
    // "C:\a\b" gives "C:\a", then "C:\a\b".
    for (size_t pos = start; pos <= folder.size(); ++pos) {
        if (pos == folder.size() || folder[pos] == L'\\') {
            std::wstring level = folder.substr(0, pos);
            if (!level.empty() && level.back() != L':' && GetFileAttributesW(level.c_str()) == INVALID_FILE_ATTRIBUTES)
                CreateDirectoryW(level.c_str(), nullptr);
        }
    }
    attributes = GetFileAttributesW(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool CreateFolderTree(const char* folder)
{
    return folder && *folder && CreateFolderTreeW(ToLongWidePath(folder));
}
