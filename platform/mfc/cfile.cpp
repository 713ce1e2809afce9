#include "cfile.h"

#include <share.h>

namespace {

DWORD ShareMode(UINT flags)
{
    switch (flags & 0x70) {
    case CFile::shareExclusive: return 0;
    case CFile::shareDenyWrite: return FILE_SHARE_READ;
    case CFile::shareDenyRead: return FILE_SHARE_WRITE;
    case CFile::shareDenyNone: return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default: return FILE_SHARE_READ | FILE_SHARE_WRITE;  // compatibility mode
    }
}

}  // namespace

BOOL CFile::Open(const char* path, UINT flags)
{
    Close();
    if (!path) return FALSE;
    DWORD access = (flags & modeReadWrite) ? GENERIC_READ | GENERIC_WRITE
                 : (flags & modeWrite)     ? GENERIC_WRITE
                                           : GENERIC_READ;
    DWORD creation = OPEN_EXISTING;
    if (flags & modeCreate) creation = (flags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    m_hFile = CreateFileA(path, access, ShareMode(flags), nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_hFile == INVALID_HANDLE_VALUE) return FALSE;
    m_Path = path;
    return TRUE;
}

void CFile::Close()
{
    if (m_hFile != INVALID_HANDLE_VALUE) CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
}

UINT CFile::Read(void* buffer, UINT count)
{
    DWORD read = 0;
    if (m_hFile == INVALID_HANDLE_VALUE || !ReadFile(m_hFile, buffer, count, &read, nullptr)) return 0;
    return read;
}

BOOL CFile::Write(const void* buffer, UINT count)
{
    DWORD written = 0;
    if (m_hFile == INVALID_HANDLE_VALUE) return FALSE;
    return WriteFile(m_hFile, buffer, count, &written, nullptr) && written == count;
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    LARGE_INTEGER distance, position;
    distance.QuadPart = offset;
    if (m_hFile == INVALID_HANDLE_VALUE || !SetFilePointerEx(m_hFile, distance, &position, from)) return (ULONGLONG)-1;
    return position.QuadPart;
}

ULONGLONG CFile::GetLength() const
{
    LARGE_INTEGER size;
    if (m_hFile == INVALID_HANDLE_VALUE || !GetFileSizeEx(m_hFile, &size)) return 0;
    return size.QuadPart;
}

void CFile::Flush()
{
    if (m_hFile != INVALID_HANDLE_VALUE) FlushFileBuffers(m_hFile);
}

BOOL CStdioFile::Open(const char* path, UINT flags)
{
    Close();
    if (!path) return FALSE;
    // The C run time's modes: "w" truncates, "r+" keeps what is there; a
    // file created with modeNoTruncate is made first, then opened in place.
    bool writing = (flags & (modeWrite | modeReadWrite)) != 0;
    CString fmode;
    if ((flags & modeCreate) && !(flags & modeNoTruncate)) {
        fmode = (flags & modeReadWrite) ? "w+" : "w";
    } else {
        if (flags & modeCreate) {
            FILE* created = fopen(path, "ab");
            if (created) fclose(created);
        }
        fmode = writing ? "r+" : "r";
    }
    fmode += (flags & typeBinary) ? 'b' : 't';
    int share = (flags & 0x70) == shareExclusive ? _SH_DENYRW
              : (flags & 0x70) == shareDenyWrite ? _SH_DENYWR
              : (flags & 0x70) == shareDenyRead  ? _SH_DENYRD
                                                  : _SH_DENYNO;
    m_pStream = _fsopen(path, fmode, share);
    if (!m_pStream) return FALSE;
    m_Path = path;
    return TRUE;
}

void CStdioFile::Close()
{
    if (m_pStream) fclose(m_pStream);
    m_pStream = nullptr;
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    return m_pStream ? (UINT)fread(buffer, 1, count, m_pStream) : 0;
}

BOOL CStdioFile::Write(const void* buffer, UINT count)
{
    return m_pStream && fwrite(buffer, 1, count, m_pStream) == count;
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from)
{
    if (!m_pStream) return (ULONGLONG)-1;
    int origin = from == end ? SEEK_END : from == current ? SEEK_CUR : SEEK_SET;
    if (fseeko64(m_pStream, offset, origin) != 0) return (ULONGLONG)-1;
    return (ULONGLONG)ftello64(m_pStream);
}

ULONGLONG CStdioFile::GetLength() const
{
    if (!m_pStream) return 0;
    fflush(m_pStream);
    LONGLONG here = ftello64(m_pStream);
    fseeko64(m_pStream, 0, SEEK_END);
    LONGLONG size = ftello64(m_pStream);
    fseeko64(m_pStream, here, SEEK_SET);
    return size < 0 ? 0 : (ULONGLONG)size;
}

void CStdioFile::Flush()
{
    if (m_pStream) fflush(m_pStream);
}

void CStdioFile::WriteString(const char* text)
{
    if (m_pStream && text) fputs(text, m_pStream);
}

BOOL CStdioFile::ReadString(CString& line)
{
    line.Empty();
    if (!m_pStream) return FALSE;
    char buffer[1024];
    bool any = false;
    while (fgets(buffer, sizeof buffer, m_pStream)) {
        any = true;
        line += buffer;
        int n = line.GetLength();
        if (n > 0 && line[n - 1] == '\n') {
            line.Truncate(n - 1);
            break;
        }
    }
    return any ? TRUE : FALSE;
}
