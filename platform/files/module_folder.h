// The folder a module (program or DLL) was loaded from.
#pragma once

#include <windows.h>

#include <string>

// Without a trailing separator; null module: the program. "" when the name
// cannot be had.
std::string ModuleFolder(HMODULE module = nullptr);
// The module's full file name; "" when it cannot be had.
std::string ModuleFileName(HMODULE module = nullptr);
// The same in UTF-16, for folders whose names the ANSI code page cannot hold.
std::wstring ModuleFolderW(HMODULE module = nullptr);
