// Creating a folder with every missing folder above it.
#pragma once

#include <string>

// folder: a wide path, long ("\\?\") or not. True when the folder exists afterwards.
bool CreateFolderTreeW(const std::wstring& folder);
// The same from the ANSI code page; any length.
bool CreateFolderTree(const char* folder);
