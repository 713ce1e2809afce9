// CDuxiyong: the course package unpacker. StartUnpack hands the header-stripped
// package to a worker thread and returns; the thread unpacks the lesson into
// "<Documents>\vesk\temp", names the lesson, deletes the package copy and sets
// g_CourseUnpacked. g_CourseUnpackResult tells whether the unpacking succeeded.
//
// The package body is a zip archive of the lesson folder (findpic, 截图, ppt,
// 素材, voice, the lesson script); an optional "lesson.ini" at its root names
// the lesson in [lesson] name.
#pragma once

#include "cstring.h"
#include "shared_value.h"

extern SharedValue<CString> g_UnpackPackagePath;   // the package the thread unpacks
extern SharedValue<CString> g_UnpackOutputFolder;  // the course's output folder, without a trailing '\'

class CDuxiyong {
public:
    CDuxiyong() = default;
    virtual ~CDuxiyong() = default;

    void StartUnpack(const char* packagePath, const char* outputFolder);
};

// The thread's work, on its own: unpacks the package into the folder and
// names the lesson from its "lesson.ini". 1 on success, 0 on failure.
int UnpackCoursePackage(const char* packagePath, const char* lessonFolder);
