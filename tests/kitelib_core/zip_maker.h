// Builds zip archives for the tests with minizip's zip.c: entries deflated,
// encrypted with the traditional zip scheme when a password is given.
#pragma once

#include <stdio.h>
#include <windows.h>
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

struct ZipItem {
    std::string name;
    std::string data;
    bool utf8Name = false;  // marks the stored name as UTF-8 (flag bit 11)
};

inline bool MakeZipFile(const std::string& path, const std::vector<ZipItem>& items,
                        const char* password = NULL, int method = Z_DEFLATED)
{
    zipFile zf = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (zf == NULL) return false;
    bool ok = true;
    for (const ZipItem& item : items) {
        zip_fileinfo info = {};
        uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(item.data.data()), (uInt)item.data.size());
        if (zipOpenNewFileInZip4(zf, item.name.c_str(), &info, NULL, 0, NULL, 0, NULL, method,
                                 Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                 Z_DEFAULT_STRATEGY, password, crc, 0,
                                 item.utf8Name ? (1u << 11) : 0u) != ZIP_OK) {
            ok = false;
            break;
        }
        if (!item.data.empty() &&
            zipWriteInFileInZip(zf, item.data.data(), (unsigned)item.data.size()) != ZIP_OK)
            ok = false;
        zipCloseFileInZip(zf);
    }
    zipClose(zf, NULL);
    return ok;
}

inline std::string ReadWholeFile(const std::string& path)
{
    std::string data;
    FILE* f = fopen(path.c_str(), "rb");
    if (f == NULL) return data;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), f)) > 0) data.append(buf, n);
    fclose(f);
    return data;
}

inline void WriteWholeFile(const std::string& path, const std::string& data)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (f == NULL) return;
    if (!data.empty()) fwrite(data.data(), 1, data.size(), f);
    fclose(f);
}

// A zip image in memory: made on disk in the temp folder, read back, removed.
inline std::string MakeZipImage(const std::vector<ZipItem>& items, const char* password = NULL,
                                int method = Z_DEFLATED)
{
    char dir[MAX_PATH], path[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    GetTempFileNameA(dir, "kz", 0, path);
    std::string image;
    if (MakeZipFile(path, items, password, method)) image = ReadWholeFile(path);
    DeleteFileA(path);
    return image;
}

// A fresh folder under the temp folder, removed with its files at the end.
class TempFolder {
public:
    TempFolder()
    {
        // A name of this process's own, made by the folder's creation: the
        // static and the shared test programs make their folders in one temp
        // folder at once, and a temporary file's name, once deleted, could
        // be handed to the other, which then removed this one's files.
        char dir[MAX_PATH], path[MAX_PATH];
        GetTempPathA(MAX_PATH, dir);
        static unsigned next = 0;
        do {
            snprintf(path, sizeof path, "%skt%lu_%u", dir, (unsigned long)GetCurrentProcessId(), next++);
        } while (!CreateDirectoryA(path, NULL) && GetLastError() == ERROR_ALREADY_EXISTS);
        path_ = path;
        path_ += "\\";
    }
    ~TempFolder() { Remove(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + name; }

private:
    static void Remove(const std::string& folder)
    {
        WIN32_FIND_DATAA found;
        HANDLE h = FindFirstFileA((folder + "*").c_str(), &found);
        if (h != INVALID_HANDLE_VALUE) {
            do {
                std::string name = found.cFileName;
                if (name == "." || name == "..") continue;
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    Remove(folder + name + "\\");
                else
                    DeleteFileA((folder + name).c_str());
            } while (FindNextFileA(h, &found));
            FindClose(h);
        }
        RemoveDirectoryA(folder.c_str());
    }

    std::string path_;
};
