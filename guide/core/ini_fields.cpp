#include "ini_fields.h"

#include <string.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

const DWORD kIniValueBuffer = 10240;

// A step reads its record field by field, some dozens of reads, and each
// read of the system's profile functions opens the file again (under Wine
// some 0.5 ms). The values read are kept per file with its size and last
// write time, and read anew once either changes. A file written in the last
// few seconds is read each time: a write within one tick of the file
// system's clock (up to 2 s) may leave its time as it was.
const ULONGLONG kSettledFileTime = 3ULL * 10000000;  // 3 s in 100 ns units

struct FileStamp {
    ULONGLONG written = 0;
    ULONGLONG size = 0;
    bool operator==(const FileStamp& o) const { return written == o.written && size == o.size; }
};

struct KeptFile {
    FileStamp stamp;
    std::map<std::string, std::string> values;  // section '\n' key -> value
};

std::mutex g_KeptLock;
std::map<std::string, KeptFile> g_KeptFiles;  // by full path

ULONGLONG AsNumber(const FILETIME& t) { return ((ULONGLONG)t.dwHighDateTime << 32) | t.dwLowDateTime; }

// The file's full path and its stamp; false when the values it holds are
// not to be kept: a bare name (the system looks for it in its own folder),
// a missing file, or one written just now.
bool SettledFile(const char* path, std::string& fullPath, FileStamp& stamp)
{
    if (!strpbrk(path, "\\/:")) return false;
    char full[MAX_PATH];
    const DWORD length = GetFullPathNameA(path, sizeof full, full, nullptr);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!length || length >= sizeof full || !GetFileAttributesExA(full, GetFileExInfoStandard, &data)) return false;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    stamp.written = AsNumber(data.ftLastWriteTime);
    stamp.size = ((ULONGLONG)data.nFileSizeHigh << 32) | data.nFileSizeLow;
    if (AsNumber(now) < stamp.written + kSettledFileTime) return false;
    fullPath = full;
    return true;
}

CString ReadProfileValue(const char* path, const char* section, const char* key)
{
    std::vector<char> buffer(kIniValueBuffer, '\0');
    GetPrivateProfileStringA(section, key, "", buffer.data(), kIniValueBuffer, path);
    return CString(buffer.data());
}

}  // namespace

CString ReadIniValue(const char* path, const char* section, const char* key)
{
    std::string fullPath;
    FileStamp stamp;
    if (!section || !key || !SettledFile(path, fullPath, stamp)) return ReadProfileValue(path, section, key);
    const std::string name = std::string(section) + '\n' + key;
    {
        std::lock_guard<std::mutex> hold(g_KeptLock);
        KeptFile& kept = g_KeptFiles[fullPath];
        if (!(kept.stamp == stamp)) {
            kept.values.clear();
            kept.stamp = stamp;
        }
        const auto found = kept.values.find(name);
        if (found != kept.values.end()) return CString(found->second.c_str());
    }
    const CString value = ReadProfileValue(path, section, key);
    std::lock_guard<std::mutex> hold(g_KeptLock);
    KeptFile& kept = g_KeptFiles[fullPath];
    if (kept.stamp == stamp) kept.values[name] = value.GetString();
    return value;
}

namespace {

int ReadSeparatedField(const char* path, const char* section, const char* key, CString& out, int n,
                       char separator)
{
    const CString value = ReadIniValue(path, section, key);
    if (value.IsEmpty()) return 0;
    out = SplitField(value, separator, n);
    return 1;
}

}  // namespace

CString SplitField(const CString& value, char separator, int n)
{
    if (n < 0) return CString();
    int start = 0;
    for (int i = 0; i < n; ++i) {
        int at = value.Find(separator, start);
        if (at < 0) return CString();
        start = at + 1;
    }
    int end = value.Find(separator, start);
    return end < 0 ? value.Mid(start) : value.Mid(start, end - start);
}

int ReadIniField(const char* path, const char* section, const char* key, CString& out, int n)
{
    return ReadSeparatedField(path, section, key, out, n, ',');
}

int ReadIniStarField(const char* path, const char* section, const char* key, CString& out, int n)
{
    return ReadSeparatedField(path, section, key, out, n, '*');
}
