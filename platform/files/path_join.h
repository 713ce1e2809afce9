// Joining folder and file names in the ANSI code page. A GBK character's
// second byte can be 0x5C, the byte of '\' ("乗" is 81 5C): only a whole
// character counts as a separator, never a trail byte.
#pragma once

#include <string>

// True when the last character of the path is '\' or '/'.
bool EndsWithPathSeparator(const char* path);
// folder + '\' + name, with no second separator when folder already ends in
// one; an empty folder gives name alone.
std::string JoinPath(const char* folder, const char* name);
std::wstring JoinPath(const std::wstring& folder, const std::wstring& name);
// The folder part of a path (everything before its last separator character),
// or "" when it has none.
std::string PathFolder(const char* path);
// The file name of a path (everything after its last separator character).
std::string PathFileName(const char* path);
