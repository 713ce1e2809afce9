// The current course's folder: "<g_CourseDataRoot>\Vesk\PS\<g_CourseName>".
#pragma once

#include "cstring.h"

CString CourseFolder();
CString CourseFolder(const CString& dataRoot, const CString& courseName);
