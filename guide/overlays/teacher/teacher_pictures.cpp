#include "teacher/teacher_pictures.h"

#include <stdlib.h>
#include <windows.h>

#include "file_search.h"
#include "globals.h"
#include "image.h"
#include "ini_fields.h"

CString TeacherScreenshotFolder()
{
    CString folder;
    folder.Format("%s\\截图\\%s", (const char*)g_DataDir.Get(), (const char*)g_CourseIniSection.Get());
    return folder;
}

CString TeacherPagePicture(int n, const CString& name)
{
    CString path;
    path.Format("%s\\%d.%s_compare.jpg", (const char*)TeacherScreenshotFolder(), n, (const char*)name);
    return path;
}

CString TeacherPictureNamed(const CString& base)
{
    CString path;
    path.Format("%s\\%s_compare.jpg", (const char*)TeacherScreenshotFolder(), (const char*)base);
    return path;
}

CString TeacherResultPicture()
{
    CString found;
    FindResultFile(TeacherScreenshotFolder(), found);
    return found;
}

bool PictureLoads(const CString& path)
{
    CImage image;
    return !path.IsEmpty() && SUCCEEDED(image.Load(path));
}

bool PictureExists(const CString& path)
{
    return !path.IsEmpty() && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

int ReadStepField(int step, int n, CString& out)
{
    const CString section = g_CourseIniSection;
    CString key;
    key.Format("%s%d", (const char*)section, step);
    return ReadIniField(g_CourseIniPath.Get(), section, key, out, n);
}

int ReadStepCount()
{
    const CString section = g_CourseIniSection;
    CString key, count;
    key.Format("%sNUM", (const char*)section);
    ReadIniField(g_CourseIniPath.Get(), section, key, count, 0);
    return atoi(count);
}
