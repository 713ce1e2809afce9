#include "course_data_root.h"

#include "data_drive.h"
#include "folders.h"
#include "globals.h"
#include "shell_folders.h"

void InitCourseDataRoot()
{
    CString letter;
    PickDataDrive(letter);
    InitCourseDataRootOn(letter);
}

void InitCourseDataRootOn(const CString& letter)
{
    char documents[1024] = {};
    if (!letter.IsEmpty())
        g_CourseDataRoot = letter + ":";
    else if (GetDocumentsPath(documents))
        g_CourseDataRoot = documents;
    else
        return;
    CreateDirectoryPath(g_CourseDataRoot + "\\Vesk");
    CreateDirectoryPath(g_CourseDataRoot + "\\Vesk\\PS");
}
