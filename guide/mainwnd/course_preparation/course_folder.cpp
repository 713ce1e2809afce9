#include "course_preparation/course_folder.h"

#include "globals.h"

CString CourseFolder(const CString& dataRoot, const CString& courseName) {
    return FormatString("%s\\Vesk\\PS\\%s", dataRoot.GetString(), courseName.GetString());
}

CString CourseFolder() { return CourseFolder(g_CourseDataRoot, g_CourseName); }
