// The course preparation thread: while the main bar is on the screen it
// fetches and lays out the slides, fetches and installs the course's fonts,
// fetches the course package when start-up found it missing or outdated,
// strips the package header and hands the package to the course unpacker,
// which sets g_CourseUnpacked when the lesson is ready.
//
// The main bar starts it once, right after it is built, with its window
// handle; the thread reports only through messages to that handle
// (preparation_messages.h), ending with WM_PREPARATION_ENDED.
#pragma once

#include <windows.h>

#include "course_preparation/course_downloads.h"
#include "cstring.h"

// What start-up settled before the main bar existed (globals.h).
struct CoursePreparationInputs {
    CString dataRoot;           // g_CourseDataRoot
    CString courseName;         // g_CourseName
    bool slidesNeeded = false;  // g_SlidesDownloadNeeded
    CString slidesUrl;          // g_SlidesUrl
    CString fontUrls[3];        // g_font1_download_url ...
    CString fontNames[3];       // g_font1_name ...
    bool packageNeeded = false; // g_PackageDownloadNeeded
    CString packageUrl;         // g_str_down_load_addr
};

CoursePreparationInputs ReadCoursePreparationInputs();

// Starts the thread on the inputs of the globals as they are now. The caller
// closes the handle (nobody needs to wait for the thread); null when the
// thread could not be started.
HANDLE StartCoursePreparation(HWND bar, const PreparationOptions& options = PreparationOptions());

// The thread's whole run on the calling thread, for the given inputs; the
// same messages reach the bar. Gives the PreparationEnd it reported.
int PrepareCourse(HWND bar, const CoursePreparationInputs& inputs, const PreparationOptions& options);
