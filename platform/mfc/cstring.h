// CString: the multibyte string of the class-library layer.
//
// Text is a byte string in the ANSI code page (GBK under code page 936). Every
// search that takes a single character or a character set steps over double-byte
// characters, so a trail byte such as 0x5C ('\') inside a GBK character is never
// taken for a path separator. Lengths and indices are in bytes, as the class
// library counts them.
#pragma once

#include <windows.h>
#include <stdarg.h>
#include <string>

class CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(const char* s) : s_(s ? s : "") {}
    CString(const char* s, int len) : s_(s ? s : "", s && len > 0 ? len : 0) {}
    CString(char ch, int repeat = 1) : s_(repeat > 0 ? repeat : 0, ch) {}
    explicit CString(const std::string& s) : s_(s) {}
    explicit CString(const wchar_t* w);

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* s) { s_ = s ? s : ""; return *this; }
    CString& operator=(char ch) { s_.assign(1, ch); return *this; }

    // Size and access
    int GetLength() const { return (int)s_.size(); }
    bool IsEmpty() const { return s_.empty(); }
    void Empty() { s_.clear(); }
    char GetAt(int i) const { return (i >= 0 && i < GetLength()) ? s_[i] : '\0'; }
    void SetAt(int i, char ch) { if (i >= 0 && i < GetLength()) s_[i] = ch; }
    char operator[](int i) const { return GetAt(i); }
    operator const char*() const { return s_.c_str(); }
    const char* GetString() const { return s_.c_str(); }
    const std::string& str() const { return s_; }

    // Concatenation
    CString& operator+=(const CString& o) { s_ += o.s_; return *this; }
    CString& operator+=(const char* s) { if (s) s_ += s; return *this; }
    CString& operator+=(char ch) { s_ += ch; return *this; }
    void Append(const char* s) { if (s) s_ += s; }
    void Append(const char* s, int len) { if (s && len > 0) s_.append(s, len); }
    void AppendChar(char ch) { s_ += ch; }
    friend CString operator+(const CString& a, const CString& b) { CString r(a); r += b; return r; }
    friend CString operator+(const CString& a, const char* b) { CString r(a); r += b; return r; }
    friend CString operator+(const char* a, const CString& b) { CString r(a); r += b; return r; }
    friend CString operator+(const CString& a, char b) { CString r(a); r += b; return r; }
    friend CString operator+(char a, const CString& b) { CString r(a); r += b; return r; }

    // Comparison (byte order, as strcmp; NoCase folds ASCII letters only)
    int Compare(const char* s) const { return strcmp(s_.c_str(), s ? s : ""); }
    int CompareNoCase(const char* s) const;
    int Collate(const char* s) const;
    int CollateNoCase(const char* s) const;
    friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
    friend bool operator<(const CString& a, const CString& b) { return a.s_ < b.s_; }
    friend bool operator>(const CString& a, const CString& b) { return a.s_ > b.s_; }
    friend bool operator<=(const CString& a, const CString& b) { return a.s_ <= b.s_; }
    friend bool operator>=(const CString& a, const CString& b) { return a.s_ >= b.s_; }

    // Extraction: out-of-range counts are clamped, as the class library does.
    CString Mid(int first) const { return Mid(first, GetLength()); }
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* set) const;
    CString SpanExcluding(const char* set) const;
    CString Tokenize(const char* delims, int& start) const;

    // Searching: -1 when absent. Character searches step over double-byte characters.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* set) const;

    // Changing
    int Replace(char from, char to);
    int Replace(const char* from, const char* to);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* s);
    int Delete(int index, int count = 1);
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& Trim(char ch);
    CString& Trim(const char* set);
    CString& TrimLeft();
    CString& TrimLeft(char ch);
    CString& TrimLeft(const char* set);
    CString& TrimRight();
    CString& TrimRight(char ch);
    CString& TrimRight(const char* set);
    void Truncate(int len) { if (len >= 0 && len < GetLength()) s_.resize(len); }

    // Formatting (printf rules of the C run time)
    void Format(const char* fmt, ...);
    void FormatV(const char* fmt, va_list args);
    void AppendFormat(const char* fmt, ...);
    void AppendFormatV(const char* fmt, va_list args);
    BOOL LoadString(UINT id);

    // Direct buffer access: GetBuffer gives room for at least minLen bytes and a NUL;
    // ReleaseBuffer(-1) takes the length up to the first NUL.
    char* GetBuffer(int minLen = 0);
    char* GetBufferSetLength(int len);
    void ReleaseBuffer(int newLen = -1);
    void ReleaseBufferSetLength(int newLen) { ReleaseBuffer(newLen); }
    void Preallocate(int len) { if (len > 0) s_.reserve(len); }
    void FreeExtra() { s_.shrink_to_fit(); }

    // Conversion
    std::wstring ToWide(UINT codePage = CP_ACP) const;
    BSTR AllocSysString() const;
    static CString FromWide(const wchar_t* w, UINT codePage = CP_ACP);

private:
    // Byte offset of the next character after the one at i.
    int Next(int i) const;
    static bool InSet(const char* set, const std::string& s, int i, int charLen);

    std::string s_;
};

// Formats into a new string; handy where a temporary is wanted.
CString FormatString(const char* fmt, ...);
