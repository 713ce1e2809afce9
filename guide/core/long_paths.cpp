#include "long_paths.h"

#include <windows.h>

#include <vector>

std::wstring AnsiToWide(const char* text) {
    if (!text || !*text) return std::wstring();
    int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::vector<wchar_t> wide(length > 0 ? length : 1);
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
    return std::wstring(wide.data());
}

std::wstring Utf8ToWide(const char* text, int length) {
    if (!text || length == 0) return std::wstring();
    int count = MultiByteToWideChar(CP_UTF8, 0, text, length, nullptr, 0);
    std::wstring wide(count, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, length, &wide[0], count);
    if (length < 0 && !wide.empty() && wide.back() == L'\0') wide.pop_back();
    return wide;
}

std::wstring ToLongWidePath(const std::wstring& input) {
    std::wstring path = input;
    for (wchar_t& c : path)
        if (c == L'/') c = L'\\';
    if (path.size() < MAX_PATH - 12 || path.compare(0, 4, L"\\\\?\\") == 0) return path;
    if (path.size() > 2 && path[1] == L':' && path[2] == L'\\') return L"\\\\?\\" + path;
    if (path.compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC\\" + path.substr(2);
    return path;
}

std::wstring ToLongWidePath(const char* path) { return ToLongWidePath(AnsiToWide(path)); }

bool CreateFolderTreeW(const std::wstring& folder) {
    if (folder.empty()) return false;
    DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;

    // Skip the root ("X:\", "\\?\X:\", "\\server\share\") before creating levels.
    size_t start = 0;
    if (folder.compare(0, 8, L"\\\\?\\UNC\\") == 0) {
        start = folder.find(L'\\', 8);
        start = start == std::wstring::npos ? folder.size() : folder.find(L'\\', start + 1);
    } else if (folder.compare(0, 4, L"\\\\?\\") == 0) {
        start = 7;
    } else if (folder.compare(0, 2, L"\\\\") == 0) {
        start = folder.find(L'\\', 2);
        start = start == std::wstring::npos ? folder.size() : folder.find(L'\\', start + 1);
    } else if (folder.size() > 2 && folder[1] == L':') {
        start = 3;
    }
    if (start == std::wstring::npos) start = folder.size();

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
