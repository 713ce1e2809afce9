#include "cfilefind.h"

#include <string.h>

#include "files/path_join.h"

BOOL CFileFind::FindFile(const char* name, DWORD)
{
    Close();
    CString pattern = name && *name ? name : "*.*";
    m_Handle = FindFirstFileA(pattern, &m_Next);
    if (m_Handle == INVALID_HANDLE_VALUE) return FALSE;
    m_HaveNext = true;

    // The folder part of the pattern, for GetFilePath. Both separators count.
    int slash = pattern.ReverseFind('\\');
    int fwd = pattern.ReverseFind('/');
    if (fwd > slash) slash = fwd;
    m_Root = slash >= 0 ? pattern.Left(slash) : CString(".");
    return TRUE;
}

BOOL CFileFind::FindNextFile()
{
    if (m_Handle == INVALID_HANDLE_VALUE || !m_HaveNext) return FALSE;
    m_Found = m_Next;
    m_HaveNext = ::FindNextFileA(m_Handle, &m_Next) != FALSE;
    return m_HaveNext ? TRUE : FALSE;
}

void CFileFind::Close()
{
    if (m_Handle != INVALID_HANDLE_VALUE) FindClose(m_Handle);
    m_Handle = INVALID_HANDLE_VALUE;
    m_HaveNext = false;
}

CString CFileFind::GetFilePath() const
{
    return CString(JoinPath(m_Root, m_Found.cFileName));
}

CString CFileFind::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}

BOOL CFileFind::IsDots() const
{
    return IsDirectory() && (strcmp(m_Found.cFileName, ".") == 0 || strcmp(m_Found.cFileName, "..") == 0);
}
