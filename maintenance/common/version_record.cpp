#include "version_record.h"

#include <windows.h>

namespace {

// a > b for texts of decimal digits of any length.
bool GreaterNumber(CString a, CString b)
{
    a.TrimLeft('0');
    b.TrimLeft('0');
    if (a.GetLength() != b.GetLength()) return a.GetLength() > b.GetLength();
    return a.Compare(b) > 0;
}

CString RecordPath(const CString& programFolder) { return programFolder + "\\version.ini"; }

}  // namespace

bool IsVersionNumber(const CString& text)
{
    return !text.IsEmpty() && text.SpanIncluding("0123456789").GetLength() == text.GetLength();
}

CString VersionNumber(const CString& version)
{
    int hash = version.Find('#');
    CString number = hash < 0 ? version : version.Left(hash);
    return number.Trim();
}

bool IsNewerVersion(const CString& offered, const CString& installed)
{
    CString offer = VersionNumber(offered), have = VersionNumber(installed);
    if (!IsVersionNumber(offer)) return false;
    if (!IsVersionNumber(have)) return true;
    return GreaterNumber(offer, have);
}

CString ReadLocalVersion(const CString& programFolder, const char* defaultVersion)
{
    char version[1024] = {};
    GetPrivateProfileStringA("version", "version", defaultVersion, version, sizeof version,
                             RecordPath(programFolder));
    return version[0] ? CString(version) : CString(defaultVersion);
}

bool RecordAppliedVersion(const CString& programFolder, const CString& version)
{
    if (!IsVersionNumber(version)) return false;
    if (!IsNewerVersion(version, ReadLocalVersion(programFolder, ""))) return true;
    const CString record = RecordPath(programFolder), aside = record + ".new";
    DeleteFileA(aside);
    // Whatever else the record holds stays with it.
    CopyFileA(record, aside, FALSE);
    SetFileAttributesA(aside, FILE_ATTRIBUTE_NORMAL);
    if (!WritePrivateProfileStringA("version", "version", version, aside)) return false;
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, aside);  // out of the profile cache, onto the disk
    SetFileAttributesA(record, FILE_ATTRIBUTE_NORMAL);
    if (!MoveFileExA(aside, record, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(aside);
        return false;
    }
    return true;
}
