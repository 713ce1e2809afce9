// The absolute form of a path relative to the current folder, shared by the
// test helpers (inline: several helper libraries meet in one test program).
#pragma once

#include <windows.h>

#include <string>

inline std::string FullPath(const std::string& relative)
{
    char full[MAX_PATH] = {};
    if (!GetFullPathNameA(relative.c_str(), MAX_PATH, full, nullptr)) return relative;
    return full;
}
