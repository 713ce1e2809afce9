#include "code_page.h"

std::wstring MultiByteToWide(const char* text, int length, UINT codePage)
{
    if (!text || length == 0 || (length < 0 && !*text)) return std::wstring();
    int count = MultiByteToWideChar(codePage, 0, text, length, nullptr, 0);
    if (count <= 0) return std::wstring();
    std::wstring wide(count, L'\0');
    MultiByteToWideChar(codePage, 0, text, length, &wide[0], count);
    if (length < 0) wide.resize(count - 1);  // the converted NUL
    return wide;
}

std::string WideToMultiByte(const wchar_t* text, int length, UINT codePage)
{
    if (!text || length == 0 || (length < 0 && !*text)) return std::string();
    int count = WideCharToMultiByte(codePage, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (count <= 0) return std::string();
    std::string bytes(count, '\0');
    WideCharToMultiByte(codePage, 0, text, length, &bytes[0], count, nullptr, nullptr);
    if (length < 0) bytes.resize(count - 1);
    return bytes;
}

std::string Utf8ToAnsi(const char* text, int length)
{
    std::wstring wide = MultiByteToWide(text, length, CP_UTF8);
    return WideToMultiByte(wide.data(), (int)wide.size());
}
