#include "work_folder.h"

#include <windows.h>

#include <stdio.h>

#include <fstream>
#include <sstream>

namespace {

void RemoveTree(const std::string& folder)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            std::string path = folder + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path);
            } else {
                DeleteFileA(path.c_str());
            }
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

}  // namespace

WorkFolder::WorkFolder()
{
    char current[MAX_PATH] = "", temp[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, current);
    previous_ = current;
    GetTempPathA(MAX_PATH, temp);
    static int made = 0;
    char name[64];
    snprintf(name, sizeof name, "guidance_%lu_%d", GetCurrentProcessId(), ++made);
    path_ = std::string(temp) + name;
    CreateDirectoryA(path_.c_str(), nullptr);
    SetCurrentDirectoryA(path_.c_str());
}

WorkFolder::~WorkFolder()
{
    SetCurrentDirectoryA(previous_.c_str());
    RemoveTree(path_);
}

std::string WorkFolder::Read(const char* name) const
{
    std::ifstream file(path_ + "\\" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFileText(const char* path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}
