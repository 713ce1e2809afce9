#include "ini_fields.h"

#include <vector>

namespace {

const DWORD kIniValueBuffer = 10240;

int ReadSeparatedField(const char* path, const char* section, const char* key, CString& out, int n,
                       char separator)
{
    std::vector<char> buffer(kIniValueBuffer, '\0');
    GetPrivateProfileStringA(section, key, "", buffer.data(), kIniValueBuffer, path);
    CString value(buffer.data());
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
