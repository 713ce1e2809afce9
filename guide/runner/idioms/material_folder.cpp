#include "material_folder.h"

#include <windows.h>

#include "files/file_name.h"
#include "files/path_join.h"
#include "globals.h"
#include "log_file.h"

bool MaterialFolderOf(const CString& dataRoot, const CString& course, CString& folder, CString& why)
{
    if (dataRoot.IsEmpty()) {
        why = "the course's data folder is not known";
        return false;
    }
    if (course.IsEmpty()) {
        why = "the course has no folder name";
        return false;
    }
    if (!IsPlainFileName(course)) {
        why.Format("the course's folder name \"%s\" leaves the folder of the courses", course.Left(200).GetString());
        return false;
    }
    folder = JoinPath(JoinPath(JoinPath(dataRoot, "Vesk\\PS").c_str(), course).c_str(), "素材").c_str();
    return true;
}

bool CurrentMaterialFolder(CString& folder, CString& why)
{
    return MaterialFolderOf(g_CourseDataRoot.Get(), g_CourseName.Get(), folder, why);
}

bool MaterialFileName(const CString& name, const char* what, CString& why)
{
    if (name.IsEmpty()) {
        why.Format("%s names no file", what);
        return false;
    }
    if (name.GetLength() > kMaxMaterialNameBytes) {
        why.Format("%s is %d bytes long, more than a file name", what, name.GetLength());
        return false;
    }
    if (!IsPlainFileName(name)) {
        why.Format("%s \"%s\" is no plain file name inside the material folder", what, name.Left(200).GetString());
        return false;
    }
    return true;
}

bool RecordNamesArePlain(std::initializer_list<CString> names, const char* what)
{
    for (const CString& name : names) {
        if (name.IsEmpty() || IsPlainFileName(name.GetString())) continue;
        g_LogFile.Log("%s not read: \"%s\" is no plain name inside the course's folders", what,
                      name.Left(200).GetString());
        return false;
    }
    return true;
}

CString ExplorerSelectParameters(const CString& folder, const CString& name)
{
    CString parameters;
    parameters.Format("/select,\"%s\"", JoinPath(folder, name).c_str());
    return parameters;
}

bool MakeWorkspaceMaterialFolders(const CString& dataRoot, const CString& section)
{
    if (dataRoot.IsEmpty() || !IsPlainFileName(section)) return false;
    std::string path = dataRoot.GetString();
    for (const char* part : {"Vesk", "PS", "微课", section.GetString(), "素材"}) {
        path = JoinPath(path.c_str(), part);
        if (!CreateDirectoryA(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
    }
    return true;
}
