#include "kite_string.h"

#include <mbstring.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

namespace KiteLib {

namespace {

// True when p lies inside the block [base, base + size).
bool PointsInto(const char* p, const char* base, size_t size)
{
    return p >= base && p < base + size;
}

// Steps over one character of the ANSI code page: two bytes for a lead byte
// followed by its second byte, else one.
const char* NextChar(const char* p)
{
    return (IsDBCSLeadByte((BYTE)p[0]) && p[1] != '\0') ? p + 2 : p + 1;
}

}  // namespace

CKiteString::CKiteString() : m_pstr(m_szBuffer)
{
    m_szBuffer[0] = '\0';
}

CKiteString::CKiteString(const char ch) : m_pstr(m_szBuffer)
{
    m_szBuffer[0] = ch;
    m_szBuffer[1] = '\0';
}

CKiteString::CKiteString(const char* text, int length) : m_pstr(m_szBuffer)
{
    m_szBuffer[0] = '\0';
    Assign(text, length);
}

CKiteString::CKiteString(const CKiteString& src) : m_pstr(m_szBuffer)
{
    m_szBuffer[0] = '\0';
    Assign(src.m_pstr);
}

CKiteString::~CKiteString()
{
    if (m_pstr != m_szBuffer) free(m_pstr);
}

int CKiteString::GetLength() const { return (int)strlen(m_pstr); }

CKiteString::operator const char*() const { return m_pstr; }

void CKiteString::Append(const char* text)
{
    if (text == NULL) return;
    // Appending a part of this very string: work on a copy, since the storage
    // may move underneath the text.
    if (PointsInto(text, m_pstr, GetLength() + 1)) {
        CKiteString copy(text);
        Append(copy.m_pstr);
        return;
    }
    int newLength = GetLength() + (int)strlen(text);
    if (newLength >= MAX_LOCAL_STRING_LEN) {
        if (m_pstr == m_szBuffer) {
            m_pstr = static_cast<char*>(malloc(newLength + 1));
            strcpy(m_pstr, m_szBuffer);
            strcat(m_pstr, text);
        } else {
            m_pstr = static_cast<char*>(realloc(m_pstr, newLength + 1));
            strcat(m_pstr, text);
        }
    } else {
        if (m_pstr != m_szBuffer) {
            free(m_pstr);
            m_pstr = m_szBuffer;
        }
        strcat(m_szBuffer, text);
    }
}

void CKiteString::Assign(const char* text, int length)
{
    if (text == NULL) text = "";
    // Never more than the text holds: a length past its end would allocate
    // and pad for nothing (or overflow for lengths near INT_MAX).
    const size_t available = strlen(text);
    if (length < 0 || static_cast<size_t>(length) > available) length = (int)available;
    // Assigning a part of this very string (Mid of itself and the like): copy
    // it out first, since the old storage is freed or reused below.
    if (text != m_szBuffer && PointsInto(text, m_pstr, GetLength() + 1)) {
        CKiteString copy(text, length);
        Assign(copy.m_pstr, length);
        return;
    }
    if (text == m_szBuffer && m_pstr == m_szBuffer) {
        // Shortening the inline text in place.
        if (length < MAX_LOCAL_STRING_LEN) m_szBuffer[length] = '\0';
        return;
    }
    if (length < MAX_LOCAL_STRING_LEN) {
        if (m_pstr != m_szBuffer) {
            free(m_pstr);
            m_pstr = m_szBuffer;
        }
    } else if (length > GetLength() || m_pstr == m_szBuffer) {
        char* block = static_cast<char*>(realloc(m_pstr == m_szBuffer ? NULL : m_pstr, length + 1));
        if (block == NULL) {
            Empty();  // out of memory: an empty string, never a null text
            return;
        }
        m_pstr = block;
    }
    _mbsnbcpy(reinterpret_cast<unsigned char*>(m_pstr),
              reinterpret_cast<const unsigned char*>(text), length);
    m_pstr[length] = '\0';
}

bool CKiteString::IsEmpty() const { return m_pstr[0] == '\0'; }

void CKiteString::Empty()
{
    if (m_pstr != m_szBuffer) free(m_pstr);
    m_pstr = m_szBuffer;
    m_szBuffer[0] = '\0';
}

const char* CKiteString::GetData() const { return m_pstr; }

char CKiteString::GetAt(int index) const { return m_pstr[index]; }

char CKiteString::operator[](int index) const { return m_pstr[index]; }

void CKiteString::SetAt(int index, char ch) { m_pstr[index] = ch; }

const CKiteString& CKiteString::operator=(const CKiteString& src)
{
    if (this != &src) Assign(src.m_pstr);
    return *this;
}

const CKiteString& CKiteString::operator=(const char* text)
{
    Assign(text);
    return *this;
}

const CKiteString& CKiteString::operator=(const char ch)
{
    Empty();
    m_szBuffer[0] = ch;
    m_szBuffer[1] = '\0';
    return *this;
}

CKiteString CKiteString::operator+(const CKiteString& src) const
{
    CKiteString result = *this;
    result.Append(src.m_pstr);
    return result;
}

CKiteString CKiteString::operator+(const char* text) const
{
    CKiteString result = *this;
    if (text != NULL) result.Append(text);
    return result;
}

const CKiteString& CKiteString::operator+=(const CKiteString& src)
{
    Append(src.m_pstr);
    return *this;
}

const CKiteString& CKiteString::operator+=(const char* text)
{
    if (text != NULL) Append(text);
    return *this;
}

const CKiteString& CKiteString::operator+=(const char ch)
{
    char text[] = { ch, '\0' };
    Append(text);
    return *this;
}

bool CKiteString::operator==(const char* text) const { return Compare(text) == 0; }
bool CKiteString::operator!=(const char* text) const { return Compare(text) != 0; }
bool CKiteString::operator<=(const char* text) const { return Compare(text) <= 0; }
bool CKiteString::operator<(const char* text) const { return Compare(text) < 0; }
bool CKiteString::operator>=(const char* text) const { return Compare(text) >= 0; }
bool CKiteString::operator>(const char* text) const { return Compare(text) > 0; }

int CKiteString::Compare(const char* text) const
{
    if (text == NULL) text = "";
    return _mbscmp(reinterpret_cast<const unsigned char*>(m_pstr),
                   reinterpret_cast<const unsigned char*>(text));
}

int CKiteString::CompareNoCase(const char* text) const
{
    if (text == NULL) text = "";
    return _mbsicmp(reinterpret_cast<const unsigned char*>(m_pstr),
                    reinterpret_cast<const unsigned char*>(text));
}

void CKiteString::MakeUpper() { _mbsupr(reinterpret_cast<unsigned char*>(m_pstr)); }

void CKiteString::MakeLower() { _mbslwr(reinterpret_cast<unsigned char*>(m_pstr)); }

CKiteString CKiteString::Left(int length) const
{
    if (length < 0) length = 0;
    if (length > GetLength()) length = GetLength();
    return CKiteString(m_pstr, length);
}

CKiteString CKiteString::Mid(int pos, int length) const
{
    const int total = GetLength();
    if (pos < 0) pos = 0;  // outside the callers' contract; kept harmless
    if (pos >= total) return CKiteString();
    // Compared without adding, so that lengths near INT_MAX cannot overflow.
    if (length < 0 || length > total - pos) length = total - pos;
    if (length == 0) return CKiteString();
    return CKiteString(m_pstr + pos, length);
}

CKiteString CKiteString::Right(int length) const
{
    const int total = GetLength();
    if (length <= 0) return CKiteString();  // outside the callers' contract; kept harmless
    if (length > total) length = total;
    return CKiteString(m_pstr + (total - length), length);
}

// The searches below look only at character starts, so a byte that is the
// second half of a double-byte character never matches.
int CKiteString::Find(char ch, int pos) const
{
    if (pos != 0 && (pos < 0 || pos >= GetLength())) return -1;
    for (const char* p = m_pstr + pos; *p != '\0'; p = NextChar(p)) {
        if (*p == ch) return (int)(p - m_pstr);
    }
    return -1;
}

int CKiteString::Find(const char* text, int pos) const
{
    if (text == NULL) return -1;
    if (pos != 0 && (pos < 0 || pos > GetLength())) return -1;
    size_t length = strlen(text);
    for (const char* p = m_pstr + pos;; p = NextChar(p)) {
        if (strncmp(p, text, length) == 0) return (int)(p - m_pstr);
        if (*p == '\0') return -1;
    }
}

int CKiteString::ReverseFind(char ch) const
{
    int found = -1;
    for (const char* p = m_pstr; *p != '\0'; p = NextChar(p)) {
        if (*p == ch) found = (int)(p - m_pstr);
    }
    return found;
}

int CKiteString::Replace(const char* from, const char* to)
{
    // An empty search text would match forever: nothing is replaced.
    if (from == NULL || from[0] == '\0') return 0;
    if (to == NULL) to = "";
    CKiteString search(from);
    CKiteString replacement(to);
    int count = 0;
    int pos = Find(search.GetData(), 0);
    while (pos >= 0) {
        CKiteString next = Left(pos) + replacement + Mid(pos + search.GetLength());
        Assign(next.GetData());
        ++count;
        pos = Find(search.GetData(), pos + replacement.GetLength());
    }
    return count;
}

int CKiteString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int length = InnerFormat(format, args);
    va_end(args);
    return length;
}

int CKiteString::InnerFormat(const char* format, va_list args)
{
    va_list counting;
    va_copy(counting, args);
    int length = _vscprintf(format, counting);
    va_end(counting);
    if (length < 0) {
        Empty();
        return length;
    }
    char* buffer = static_cast<char*>(calloc(length + 1, 1));
    if (buffer == NULL) {
        Empty();
        return -1;
    }
    _vsnprintf(buffer, length + 1, format, args);
    Assign(buffer);
    free(buffer);
    return length;
}

int CKiteString::SmallFormat(const char* format, ...)
{
    CKiteString formatCopy(format);
    char buffer[64] = { 0 };
    va_list args;
    va_start(args, format);
    // At most 63 bytes are written, so the buffer always stays terminated.
    int length = _vsnprintf(buffer, sizeof(buffer) - 1, formatCopy.GetData(), args);
    va_end(args);
    Assign(buffer);
    if (length < 0) length = GetLength();  // cut to the 63 bytes kept
    return length;
}

}  // namespace KiteLib
