// CFile and CStdioFile: a file handle and a buffered text or binary file.
#pragma once

#include <windows.h>
#include <stdio.h>

#include "cstring.h"

class CFile {
public:
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    CFile(const char* path, UINT flags) { Open(path, flags); }
    virtual ~CFile() { Close(); }
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    virtual BOOL Open(const char* path, UINT flags);
    virtual void Close();
    virtual UINT Read(void* buffer, UINT count);
    virtual BOOL Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    virtual ULONGLONG GetLength() const;
    virtual void Flush();
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    void SeekToBegin() { Seek(0, begin); }
    virtual bool IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }
    CString GetFilePath() const { return m_Path; }

    // Whole-file operations by name; TRUE on success.
    static BOOL Remove(const char* path) { return path && DeleteFileA(path); }
    static BOOL Rename(const char* from, const char* to) { return from && to && MoveFileA(from, to); }

    HANDLE m_hFile = INVALID_HANDLE_VALUE;

protected:
    CString m_Path;
};

// Text mode translates "\n" to "\r\n" on writing and back on reading, as the
// C run time does; typeBinary keeps bytes as they are.
class CStdioFile : public CFile {
public:
    CStdioFile() = default;
    CStdioFile(const char* path, UINT flags) { Open(path, flags); }
    ~CStdioFile() override { Close(); }

    BOOL Open(const char* path, UINT flags) override;
    void Close() override;
    UINT Read(void* buffer, UINT count) override;
    BOOL Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override;
    void Flush() override;
    bool IsOpen() const override { return m_pStream != nullptr; }

    // Writes the text as it stands (no line end is added).
    void WriteString(const char* text);
    // Reads one line without its line end; FALSE at the end of the file.
    BOOL ReadString(CString& line);

    FILE* m_pStream = nullptr;
};
