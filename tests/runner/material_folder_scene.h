// The course's material folder as the file and material step tests build it
// below their working folder, and the small file helpers they share.
#pragma once

#include <windows.h>

#include <string>

#include "globals.h"

inline bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(f, bytes.data(), (DWORD)bytes.size(), &written, nullptr);
    CloseHandle(f);
}

inline void RemoveTree(const std::string& folder)
{
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            const std::string path = folder + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileA(path.c_str());
        } while (FindNextFileA(find, &found));
        FindClose(find);
    }
    RemoveDirectoryA(folder.c_str());
}

// "<root>\Vesk\PS\<course>\素材", made afresh (empty) below an emptied root.
inline std::string MakeMaterialFolder(const std::string& root, const std::string& course)
{
    RemoveTree(root);
    const std::string material = root + "\\Vesk\\PS\\" + course + "\\素材";
    for (const std::string& f : {root, root + "\\Vesk", root + "\\Vesk\\PS", root + "\\Vesk\\PS\\" + course, material})
        CreateDirectoryA(f.c_str(), nullptr);
    return material;
}

// A scenario's window rectangle: "x,y,width,height".
inline std::string WindowPlace(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right - r.left) + "," +
           std::to_string(r.bottom - r.top);
}

// The running course's data below root: the screen's size as the program
// takes it, the material folder made afresh holding the picture, and the
// course's data root and name. The material folder's path.
inline std::string UseCourseMaterial(const std::string& root, const char* course, const char* picture)
{
    g_ScreenWidth = GetSystemMetrics(SM_CXFULLSCREEN);
    g_ScreenHeight = GetSystemMetrics(SM_CYFULLSCREEN);
    const std::string material = MakeMaterialFolder(root, course);
    WriteBytes(material + "\\" + picture, "beach picture");
    g_CourseDataRoot = root.c_str();
    g_CourseName = course;
    return material;
}
