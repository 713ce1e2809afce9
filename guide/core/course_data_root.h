// Where the guide client keeps course data: the data drive's "Vesk" folder.
#pragma once

#include "cstring.h"

// Sets g_CourseDataRoot to the data drive ("X:") that PickDataDrive gives,
// or to the Documents folder when it gives none, and creates "<root>\Vesk"
// and "<root>\Vesk\PS". The installer picks the same drive.
void InitCourseDataRoot();
// The same with the drive letter already chosen (empty: none).
void InitCourseDataRootOn(const CString& letter);
