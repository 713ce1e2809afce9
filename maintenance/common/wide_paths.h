// Folder paths as the maintenance library's tree walks take them: UTF-16 and
// free of the classic length limit.
#pragma once

#include <string>

// The folder as a long wide path (files/long_path.h) without trailing backslashes;
// a drive root keeps its own ("C:\").
std::wstring WideFolderPath(const char* path);

bool IsWideFolder(const std::wstring& path);
