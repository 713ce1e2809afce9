#include "unpack.h"

#include <windows.h>

#include <vector>

#include "cstring.h"
#include "log_file.h"
#include "files/file_name.h"
#include "files/folder_tree.h"
#include "files/long_path.h"
#include "text/code_page.h"
#include "scoped.h"

#include <unzip.h>
// after unzip.h, which brings the zlib macros it uses
#include <iowin32.h>

namespace {

const unsigned kWritePiece = 40960;
const unsigned long kUtf8NameFlag = 1u << 11;

class ScopedUnzip {
public:
    explicit ScopedUnzip(unzFile zip) : zip_(zip) {}
    ~ScopedUnzip() { if (zip_) unzClose(zip_); }
    ScopedUnzip(const ScopedUnzip&) = delete;
    ScopedUnzip& operator=(const ScopedUnzip&) = delete;
    operator unzFile() const { return zip_; }

private:
    unzFile zip_;
};

struct Entry {
    std::wstring relative;  // path below the folder
    bool folder;
};

// Reads the current entry's name; false when minizip cannot.
bool CurrentEntry(unzFile zip, std::wstring& name, bool& isFolder) {
    unz_file_info64 info;
    char raw[4096];
    if (unzGetCurrentFileInfo64(zip, &info, raw, sizeof(raw) - 1, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    // A name that does not fit would be cut short and land somewhere else.
    if (info.size_filename >= sizeof(raw) - 1) return false;
    raw[info.size_filename] = '\0';
    name = (info.flag & kUtf8NameFlag) ? Utf8ToWide(raw) : AnsiToWide(raw);
    isFolder = !name.empty() && (name.back() == L'/' || name.back() == L'\\');
    return true;
}

bool WriteCurrentEntry(unzFile zip, const std::wstring& target) {
    if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
    std::wstring partial = target + L".unzip";
    bool ok = true;
    {
        AutoCloseHandle file(CreateFileW(partial.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Valid()) {
            unzCloseCurrentFile(zip);
            return false;
        }
        std::vector<char> buffer(kWritePiece);
        for (;;) {
            int read = unzReadCurrentFile(zip, buffer.data(), kWritePiece);
            if (read < 0) { ok = false; break; }
            if (read == 0) break;
            DWORD written = 0;
            if (!WriteFile(file, buffer.data(), (DWORD)read, &written, nullptr) || written != (DWORD)read) {
                ok = false;
                break;
            }
        }
    }
    // Closing checks the entry's CRC once all of it was read.
    if (unzCloseCurrentFile(zip) != UNZ_OK) ok = false;
    if (ok) ok = MoveFileExW(partial.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED) != 0;
    if (!ok) DeleteFileW(partial.c_str());
    return ok;
}

bool IsReservedCharacter(wchar_t c) {
    return c < 0x20 || c == L':' || c == L'*' || c == L'?' || c == L'"' || c == L'<' || c == L'>' || c == L'|';
}

}  // namespace

std::wstring SafeZipEntryPath(const std::wstring& entryName) {
    std::wstring name = entryName;
    for (wchar_t& c : name)
        if (c == L'/') c = L'\\';
    // Absolute ("\x", "\\server\share") and drive ("C:x", "C:\x") names are refused;
    // a ':' anywhere would also name a drive or a stream.
    if (name.empty() || name[0] == L'\\') return std::wstring();
    std::wstring result;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find(L'\\', start);
        if (end == std::wstring::npos) end = name.size();
        std::wstring part = name.substr(start, end - start);
        start = end + 1;
        if (part.empty()) {
            if (end == name.size()) break;  // the trailing '\' of a folder entry
            return std::wstring();          // "a\\b"
        }
        for (wchar_t c : part)
            if (IsReservedCharacter(c)) return std::wstring();
        // Windows drops trailing dots and blanks, so "..", ". ." and "..." all
        // climb or stay: refuse every part made only of them.
        if (part.find_first_not_of(L". ") == std::wstring::npos) return std::wstring();
        // "CON", "nul.txt", "a\\COM1.png": a device in every folder, never a file of ours.
        if (IsDeviceName(part)) return std::wstring();
        if (!result.empty()) result += L'\\';
        result += part;
    }
    return result;
}

int UnzipFileToFolder(const char* archivePath, const char* folder, ExistingFiles existing) {
    std::wstring root = ToLongWidePath(folder);
    while (root.size() > 3 && root.back() == L'\\') root.pop_back();
    if (!CreateFolderTreeW(root)) {
        g_LogFile.Log("unzip: cannot create the folder %s", folder);
        return 0;
    }

    zlib_filefunc64_def files;
    fill_win32_filefunc64W(&files);
    std::wstring archive = ToLongWidePath(archivePath);
    ScopedUnzip zip(unzOpen2_64(archive.c_str(), &files));
    if (!zip) {
        g_LogFile.Log("unzip: cannot open %s", archivePath);
        return 0;
    }

    // First every name, so that an archive with one bad entry writes nothing.
    std::vector<Entry> entries;
    int step = unzGoToFirstFile(zip);
    while (step == UNZ_OK) {
        std::wstring name;
        bool isFolder = false;
        if (!CurrentEntry(zip, name, isFolder)) {
            g_LogFile.Log("unzip: %s holds an entry name that cannot be read; nothing unpacked", archivePath);
            return 0;
        }
        std::wstring relative = SafeZipEntryPath(name);
        if (relative.empty()) {
            g_LogFile.Log("unzip: %s holds an entry outside its folder; nothing unpacked", archivePath);
            return 0;
        }
        entries.push_back({relative, isFolder});
        step = unzGoToNextFile(zip);
    }
    if (step != UNZ_END_OF_LIST_OF_FILE) {
        g_LogFile.Log("unzip: %s is damaged", archivePath);
        return 0;
    }

    size_t index = 0;
    step = unzGoToFirstFile(zip);
    for (; step == UNZ_OK && index < entries.size(); step = unzGoToNextFile(zip), ++index) {
        std::wstring target = ToLongWidePath(root + L"\\" + entries[index].relative);
        if (entries[index].folder) {
            if (!CreateFolderTreeW(target)) return 0;
            continue;
        }
        size_t slash = target.rfind(L'\\');
        if (slash != std::wstring::npos && !CreateFolderTreeW(target.substr(0, slash))) return 0;
        DWORD present = GetFileAttributesW(target.c_str());
        if (existing == ExistingFiles::kKeep && present != INVALID_FILE_ATTRIBUTES) {
            if (present & FILE_ATTRIBUTE_DIRECTORY) return 0;  // a folder where the file belongs
            continue;
        }
        if (!WriteCurrentEntry(zip, target)) {
            g_LogFile.Log("unzip: an entry of %s could not be written", archivePath);
            return 0;
        }
    }
    return index == entries.size() ? 1 : 0;
}
