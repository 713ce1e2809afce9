// CKiteString: the framework's multibyte string (process ANSI code page),
// with a 64-byte inline buffer and a C-allocator heap block beyond it.
// Lengths and positions count bytes.
#pragma once

#include <stdarg.h>

#include "kite_export.h"

namespace KiteLib {

class KITELIB_API CKiteString {
public:
    enum { MAX_LOCAL_STRING_LEN = 63 };

    CKiteString();
    CKiteString(const char ch);
    CKiteString(const CKiteString& src);
    CKiteString(const char* text, int length = -1);
    ~CKiteString();

    void Empty();
    int GetLength() const;
    bool IsEmpty() const;
    char GetAt(int index) const;
    void Append(const char* text);
    void Assign(const char* text, int length = -1);
    const char* GetData() const;

    void SetAt(int index, char ch);
    operator const char*() const;

    char operator[](int index) const;
    const CKiteString& operator=(const CKiteString& src);
    const CKiteString& operator=(const char ch);
    const CKiteString& operator=(const char* text);
    CKiteString operator+(const CKiteString& src) const;
    CKiteString operator+(const char* text) const;
    const CKiteString& operator+=(const CKiteString& src);
    const CKiteString& operator+=(const char* text);
    const CKiteString& operator+=(const char ch);

    bool operator==(const char* text) const;
    bool operator!=(const char* text) const;
    bool operator<=(const char* text) const;
    bool operator<(const char* text) const;
    bool operator>=(const char* text) const;
    bool operator>(const char* text) const;

    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    void MakeUpper();
    void MakeLower();

    CKiteString Left(int length) const;
    CKiteString Mid(int pos, int length = -1) const;
    CKiteString Right(int length) const;

    int Find(char ch, int pos = 0) const;
    int Find(const char* text, int pos = 0) const;
    int ReverseFind(char ch) const;
    int Replace(const char* from, const char* to);

    int __cdecl Format(const char* format, ...);
    int __cdecl SmallFormat(const char* format, ...);

    // True while the text sits in the inline buffer (no heap block).
    bool IsInline() const { return m_pstr == m_szBuffer; }

private:
    int InnerFormat(const char* format, va_list args);

    char* m_pstr;
    char m_szBuffer[MAX_LOCAL_STRING_LEN + 1];
};

}  // namespace KiteLib
