// Conversions between a code page's multibyte text and UTF-16. Every module
// converts through these, so a change of rules (lengths, embedded NULs, bad
// input) is made once.
#pragma once

#include <windows.h>

#include <string>

// length -1: up to the terminating NUL (which is not part of the result);
// otherwise exactly that many bytes or characters, NULs included. Null or
// empty input, or input the code page cannot convert, gives an empty result.
std::wstring MultiByteToWide(const char* text, int length = -1, UINT codePage = CP_ACP);
std::string WideToMultiByte(const wchar_t* text, int length = -1, UINT codePage = CP_ACP);

inline std::wstring AnsiToWide(const char* text) { return MultiByteToWide(text); }
inline std::wstring Utf8ToWide(const char* text, int length = -1) { return MultiByteToWide(text, length, CP_UTF8); }
// UTF-8 text (as a web service or a zip entry sends it) in the ANSI code page.
std::string Utf8ToAnsi(const char* text, int length = -1);
