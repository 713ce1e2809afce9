// Wide paths of any length for the file calls.
#pragma once

#include <string>

// The path as UTF-16 with '/' turned into '\'; an absolute drive or UNC path
// longer than the classic limit gets the "\\?\" prefix, so no length limit applies.
std::wstring ToLongWidePath(const std::wstring& path);
std::wstring ToLongWidePath(const char* path);  // from the ANSI code page
