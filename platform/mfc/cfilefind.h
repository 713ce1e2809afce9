// CFileFind: walks the entries of a folder that match a pattern.
//
// As in the class library, FindFile opens the search and every FindNextFile
// steps to the next entry; FindNextFile returns FALSE when the entry it has
// just made current is the last one (that entry is still valid).
#pragma once

#include <windows.h>

#include "cstring.h"

class CFileFind {
public:
    CFileFind() = default;
    ~CFileFind() { Close(); }
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    BOOL FindFile(const char* name = nullptr, DWORD unused = 0);
    BOOL FindNextFile();
    void Close();

    CString GetFileName() const { return m_Found.cFileName; }
    CString GetFilePath() const;
    CString GetFileTitle() const;
    CString GetRoot() const { return m_Root; }
    ULONGLONG GetLength() const
    {
        return ((ULONGLONG)m_Found.nFileSizeHigh << 32) | m_Found.nFileSizeLow;
    }
    DWORD GetAttributes() const { return m_Found.dwFileAttributes; }

    BOOL MatchesMask(DWORD mask) const { return (m_Found.dwFileAttributes & mask) != 0; }
    BOOL IsDots() const;
    BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
    BOOL IsReadOnly() const { return MatchesMask(FILE_ATTRIBUTE_READONLY); }
    BOOL IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }
    BOOL IsSystem() const { return MatchesMask(FILE_ATTRIBUTE_SYSTEM); }
    BOOL IsArchived() const { return MatchesMask(FILE_ATTRIBUTE_ARCHIVE); }
    BOOL IsTemporary() const { return MatchesMask(FILE_ATTRIBUTE_TEMPORARY); }
    BOOL IsCompressed() const { return MatchesMask(FILE_ATTRIBUTE_COMPRESSED); }
    // A junction or symbolic link: its target lies outside the walked tree.
    BOOL IsReparsePoint() const { return MatchesMask(FILE_ATTRIBUTE_REPARSE_POINT); }

private:
    HANDLE m_Handle = INVALID_HANDLE_VALUE;
    bool m_HaveNext = false;
    WIN32_FIND_DATAA m_Next = {};
    WIN32_FIND_DATAA m_Found = {};
    CString m_Root;                    // the pattern's folder, with no trailing '\'
};
