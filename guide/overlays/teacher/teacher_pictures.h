// Where a course keeps the teacher's screenshots, and the tests the teacher
// windows make on a picture file.
//
// The screenshots lie in "<g_DataDir>\截图\<g_CourseIniSection>" and end in
// "_compare.jpg": "3.内发光_compare.jpg" for a page of a dialog, named by a
// step or picture number and a page name.
#pragma once

#include "cstring.h"

CString TeacherScreenshotFolder();
// "<folder>\<n>.<name>_compare.jpg"
CString TeacherPagePicture(int n, const CString& name);
// "<folder>\<base>_compare.jpg"
CString TeacherPictureNamed(const CString& base);
// The course's result picture (FindResultFile on the folder); empty when none.
CString TeacherResultPicture();

// The picture decodes (the image is not kept).
bool PictureLoads(const CString& path);
// A file of that path exists.
bool PictureExists(const CString& path);

// Field n of step j's record in the lesson script (ReadIniField: out keeps
// its value when the key is missing or empty; returns whether it was read).
int ReadStepField(int step, int n, CString& out);
// The lesson script's step count ("%sNUM"); 0 when missing.
int ReadStepCount();
