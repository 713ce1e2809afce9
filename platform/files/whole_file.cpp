#include "whole_file.h"

#include <windows.h>

#include <algorithm>

#include "scoped.h"

namespace {

const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

WholeFile ReadOpenFile(HANDLE opened, std::string& out, size_t maxBytes)
{
    AutoCloseHandle file(opened);
    if (!file.Valid()) return WholeFile::CannotOpen;
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size) || size.QuadPart < 0) return WholeFile::ReadShort;
    if ((unsigned long long)size.QuadPart > maxBytes) return WholeFile::TooLarge;
    std::string data((size_t)size.QuadPart, '\0');
    size_t done = 0;
    while (done < data.size()) {
        DWORD piece = (DWORD)std::min<size_t>(data.size() - done, 1u << 20), read = 0;
        if (!ReadFile(file, &data[done], piece, &read, nullptr) || read == 0) return WholeFile::ReadShort;
        done += read;
    }
    out.swap(data);
    return WholeFile::Read;
}

}  // namespace

WholeFile ReadWholeFile(const char* path, std::string& out, size_t maxBytes)
{
    return ReadOpenFile(CreateFileA(path, GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr),
                        out, maxBytes);
}

WholeFile ReadWholeFile(const wchar_t* path, std::string& out, size_t maxBytes)
{
    return ReadOpenFile(CreateFileW(path, GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr),
                        out, maxBytes);
}
