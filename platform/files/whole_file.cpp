/*
 * Reads a file into a string and replaces a file by way of a temporary neighbour. The two
 * ReadWholeFile overloads differ only in how they open the file and leave the rest to
 * ReadOpenFile, which takes the handle over. Data moves in pieces of at most 1 MiB, and the loops
 * allow for a call that moves less than it was asked to.
 */
#include "whole_file.h"

#include <windows.h>

#include <algorithm>

#include "scoped.h"

namespace {

// Delete sharing also lets others rename or remove the file while it is open here.
const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

WholeFile ReadOpenFile(HANDLE opened, std::string& out, size_t maxBytes)
{
    AutoCloseHandle file(opened);
    if (!file.Valid()) return WholeFile::CannotOpen;
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size) || size.QuadPart < 0) return WholeFile::ReadShort;
    // Compared in 64 bits before the cast and the allocation: where size_t has 32 bits, 5 GiB
    // would otherwise shrink to 1 GiB.
    if ((unsigned long long)size.QuadPart > maxBytes) return WholeFile::TooLarge;
    std::string data((size_t)size.QuadPart, '\0');
    size_t done = 0;
    while (done < data.size()) {
        DWORD piece = (DWORD)std::min<size_t>(data.size() - done, 1u << 20), read = 0;
        // Zero bytes read means the file became shorter after its size was taken; without this
        // test the loop would never end.
        if (!ReadFile(file, &data[done], piece, &read, nullptr) || read == 0) return WholeFile::ReadShort;
        done += read;
    }
    // out changes only here, once every byte has arrived.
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

bool ReplaceWholeFile(const char* path, const std::string& bytes)
{
    // Beside the target, so on the same volume, where the move is a rename and not a copy.
    const std::string temporary = std::string(path) + ".new";
    bool written = false;
    {
        // Opened without sharing, so the inner block must close it before MoveFileExA can move the
        // file.
        AutoCloseHandle file(CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Valid()) return false;
        size_t done = 0;
        written = true;
        while (done < bytes.size()) {
            DWORD piece = (DWORD)std::min<size_t>(bytes.size() - done, 1u << 20), put = 0;
            if (!WriteFile(file, bytes.data() + done, piece, &put, nullptr) || put == 0) {
                written = false;
                break;
            }
            done += put;
        }
        // On the disk before the name points at it: a power cut then leaves the old file.
        if (written) written = FlushFileBuffers(file) != 0;
    }
    if (written) written = MoveFileExA(temporary.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    // Reached after a failed write, flush or move; the handle is closed by now, so the deletion is
    // not blocked by it.
    if (!written) DeleteFileA(temporary.c_str());
    return written;
}
