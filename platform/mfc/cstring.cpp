#include "cstring.h"

#include <oleauto.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "text/code_page.h"

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

bool IsLead(char c) { return IsDBCSLeadByte((BYTE)c) != FALSE; }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

CString::CString(const wchar_t* w) : s_(FromWide(w).s_) {}

int CString::Next(int i) const
{
    if (i < GetLength() - 1 && IsLead(s_[i]) && s_[i + 1] != '\0') return i + 2;
    return i + 1;
}

bool CString::InSet(const char* set, const std::string& s, int i, int charLen)
{
    if (!set) return false;
    // The set is itself a multibyte string: compare whole characters.
    for (const char* p = set; *p;) {
        int len = (IsLead(*p) && p[1]) ? 2 : 1;
        if (len == charLen && memcmp(p, s.data() + i, len) == 0) return true;
        p += len;
    }
    return false;
}

int CString::CompareNoCase(const char* s) const
{
    // Only single-byte letters fold: the second byte of a double-byte
    // character can fall in 'A'..'Z' or 'a'..'z' and is compared as it is.
    const char* a = s_.c_str();
    const char* b = s ? s : "";
    bool trail = false;  // a and b are at the second byte of the same lead byte
    for (;; ++a, ++b) {
        char x = trail ? *a : AsciiLower(*a), y = trail ? *b : AsciiLower(*b);
        if (x != y) return (unsigned char)x < (unsigned char)y ? -1 : 1;
        if (!x) return 0;
        trail = !trail && IsLead(*a);
    }
}

int CString::Collate(const char* s) const
{
    int r = CompareStringA(LOCALE_USER_DEFAULT, 0, s_.c_str(), -1, s ? s : "", -1);
    return r ? r - 2 : Compare(s);
}

int CString::CollateNoCase(const char* s) const
{
    int r = CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, s_.c_str(), -1, s ? s : "", -1);
    return r ? r - 2 : CompareNoCase(s);
}

CString CString::Mid(int first, int count) const
{
    if (first < 0) first = 0;
    if (count < 0) count = 0;
    if (first >= GetLength()) return CString();
    return CString(s_.substr(first, count));
}

CString CString::Left(int count) const
{
    if (count <= 0) return CString();
    return CString(s_.substr(0, count));
}

CString CString::Right(int count) const
{
    if (count <= 0) return CString();
    if (count >= GetLength()) return *this;
    return CString(s_.substr(GetLength() - count));
}

CString CString::SpanIncluding(const char* set) const
{
    int i = 0;
    while (i < GetLength()) {
        int n = Next(i);
        if (!InSet(set, s_, i, n - i)) break;
        i = n;
    }
    return Left(i);
}

CString CString::SpanExcluding(const char* set) const
{
    int i = FindOneOf(set);
    return i < 0 ? *this : Left(i);
}

CString CString::Tokenize(const char* delims, int& start) const
{
    if (start < 0 || start >= GetLength()) { start = -1; return CString(); }
    int i = start;
    while (i < GetLength()) {            // skip leading delimiters
        int n = Next(i);
        if (!InSet(delims, s_, i, n - i)) break;
        i = n;
    }
    if (i >= GetLength()) { start = -1; return CString(); }
    int end = i;
    while (end < GetLength()) {
        int n = Next(end);
        if (InSet(delims, s_, end, n - end)) break;
        end = n;
    }
    CString token = Mid(i, end - i);
    start = end < GetLength() ? Next(end) : end;
    return token;
}

int CString::Find(char ch, int start) const
{
    if (start < 0) start = 0;
    for (int i = 0; i < GetLength(); i = Next(i)) {
        if (i >= start && s_[i] == ch && Next(i) == i + 1) return i;
    }
    return -1;
}

int CString::Find(const char* sub, int start) const
{
    if (!sub || start < 0 || start > GetLength()) return -1;
    const int len = (int)strlen(sub);
    // Matches start on character boundaries only, never inside a double-byte character.
    for (int i = 0; i <= GetLength() - len; i = Next(i)) {
        if (i >= start && s_.compare(i, len, sub) == 0) return i;
    }
    return -1;
}

int CString::ReverseFind(char ch) const
{
    int found = -1;
    for (int i = 0; i < GetLength(); i = Next(i)) {
        if (s_[i] == ch && Next(i) == i + 1) found = i;
    }
    return found;
}

int CString::FindOneOf(const char* set) const
{
    for (int i = 0; i < GetLength(); i = Next(i)) {
        if (InSet(set, s_, i, Next(i) - i)) return i;
    }
    return -1;
}

int CString::Replace(char from, char to)
{
    int count = 0;
    for (int i = 0; i < GetLength(); i = Next(i)) {
        if (s_[i] == from && Next(i) == i + 1) { s_[i] = to; ++count; }
    }
    return count;
}

int CString::Replace(const char* from, const char* to)
{
    if (!from || !*from) return 0;
    std::string fromS(from), toS(to ? to : "");
    std::string out;
    int count = 0;
    int i = 0;
    while (i < GetLength()) {
        if (s_.compare(i, fromS.size(), fromS) == 0) {
            out += toS;
            i += (int)fromS.size();
            ++count;
        } else {
            int n = Next(i);
            out.append(s_, i, n - i);
            i = n;
        }
    }
    if (count) s_.swap(out);
    return count;
}

int CString::Remove(char ch)
{
    std::string out;
    int count = 0;
    for (int i = 0; i < GetLength();) {
        int n = Next(i);
        if (n == i + 1 && s_[i] == ch) ++count;
        else out.append(s_, i, n - i);
        i = n;
    }
    s_.swap(out);
    return count;
}

int CString::Insert(int index, char ch)
{
    index = std::max(0, std::min(index, GetLength()));
    s_.insert(s_.begin() + index, ch);
    return GetLength();
}

int CString::Insert(int index, const char* s)
{
    index = std::max(0, std::min(index, GetLength()));
    if (s) s_.insert(index, s);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index < 0) index = 0;
    if (count > 0 && index < GetLength()) s_.erase(index, count);
    return GetLength();
}

CString& CString::MakeUpper()
{
    for (int i = 0; i < GetLength(); i = Next(i))
        if (Next(i) == i + 1) s_[i] = AsciiUpper(s_[i]);
    return *this;
}

CString& CString::MakeLower()
{
    for (int i = 0; i < GetLength(); i = Next(i))
        if (Next(i) == i + 1) s_[i] = AsciiLower(s_[i]);
    return *this;
}

CString& CString::MakeReverse()
{
    // Reverse by characters so double-byte characters stay whole.
    std::vector<std::string> chars;
    for (int i = 0; i < GetLength();) { int n = Next(i); chars.emplace_back(s_, i, n - i); i = n; }
    std::string out;
    for (auto it = chars.rbegin(); it != chars.rend(); ++it) out += *it;
    s_.swap(out);
    return *this;
}

CString& CString::TrimLeft()
{
    size_t i = 0;
    while (i < s_.size() && IsSpace(s_[i])) ++i;
    s_.erase(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    size_t n = s_.size();
    while (n > 0 && IsSpace(s_[n - 1])) --n;
    // GBK trail bytes are never blanks, so a byte scan from the end is safe here.
    s_.resize(n);
    return *this;
}

CString& CString::TrimLeft(const char* set)
{
    int i = 0;
    while (i < GetLength()) {
        int n = Next(i);
        if (!InSet(set, s_, i, n - i)) break;
        i = n;
    }
    s_.erase(0, i);
    return *this;
}

CString& CString::TrimRight(const char* set)
{
    // Walk forward so each character is seen whole; remember where the trailing run starts.
    int runStart = -1;
    for (int i = 0; i < GetLength();) {
        int n = Next(i);
        if (InSet(set, s_, i, n - i)) { if (runStart < 0) runStart = i; }
        else runStart = -1;
        i = n;
    }
    if (runStart >= 0) s_.resize(runStart);
    return *this;
}

CString& CString::TrimLeft(char ch) { char set[2] = {ch, 0}; return TrimLeft(set); }
CString& CString::TrimRight(char ch) { char set[2] = {ch, 0}; return TrimRight(set); }
CString& CString::Trim() { TrimRight(); return TrimLeft(); }
CString& CString::Trim(char ch) { TrimRight(ch); return TrimLeft(ch); }
CString& CString::Trim(const char* set) { TrimRight(set); return TrimLeft(set); }

void CString::FormatV(const char* fmt, va_list args)
{
    s_.clear();
    AppendFormatV(fmt, args);
}

void CString::AppendFormatV(const char* fmt, va_list args)
{
    if (!fmt) return;
    // Counted and written by the same formatter, so the two always agree.
    va_list copy;
    va_copy(copy, args);
    int need = vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (need <= 0) return;
    size_t old = s_.size();
    s_.resize(old + need + 1);
    vsnprintf(&s_[old], need + 1, fmt, args);
    s_.resize(old + need);
}

void CString::Format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    FormatV(fmt, args);
    va_end(args);
}

void CString::AppendFormat(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    AppendFormatV(fmt, args);
    va_end(args);
}

BOOL CString::LoadString(UINT id)
{
    char buf[4096];
    int n = ::LoadStringA(GetModuleHandleA(nullptr), id, buf, sizeof(buf));
    if (n <= 0) return FALSE;
    s_.assign(buf, n);
    return TRUE;
}

char* CString::GetBuffer(int minLen)
{
    if (minLen > GetLength()) s_.resize(minLen);
    return &s_[0];
}

char* CString::GetBufferSetLength(int len)
{
    s_.resize(len > 0 ? len : 0);
    return &s_[0];
}

void CString::ReleaseBuffer(int newLen)
{
    if (newLen < 0) newLen = (int)strlen(s_.c_str());
    if (newLen < GetLength()) s_.resize(newLen);
}

std::wstring CString::ToWide(UINT codePage) const
{
    return MultiByteToWide(s_.data(), GetLength(), codePage);
}

BSTR CString::AllocSysString() const
{
    std::wstring w = ToWide();
    return SysAllocStringLen(w.data(), (UINT)w.size());
}

CString CString::FromWide(const wchar_t* w, UINT codePage)
{
    return CString(WideToMultiByte(w, -1, codePage));
}

CString FormatString(const char* fmt, ...)
{
    CString s;
    va_list args;
    va_start(args, fmt);
    s.FormatV(fmt, args);
    va_end(args);
    return s;
}
