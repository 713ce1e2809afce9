// Wide paths of any length for the file calls of the downloads and the unpacker.
#pragma once

#include <string>

// The ANSI text as UTF-16.
std::wstring AnsiToWide(const char* text);
std::wstring Utf8ToWide(const char* text, int length = -1);

// The path as UTF-16 with '/' turned into '\'; an absolute drive or UNC path
// longer than the classic limit gets the "\\?\" prefix, so no length limit applies.
std::wstring ToLongWidePath(const char* path);
std::wstring ToLongWidePath(const std::wstring& path);

// Creates every missing folder of the path (a long wide path as above).
// True when the folder exists afterwards.
bool CreateFolderTreeW(const std::wstring& folder);
