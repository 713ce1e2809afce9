// Downloads of the course preparation: the course package and the font
// archives through the download engine (xldl.dll), and the plain download of
// the package when the engine fails. They run on the preparation thread and
// report to the main bar through its window handle (preparation_messages.h).
#pragma once

#include <windows.h>

#include "cstring.h"

// Waits of the preparation. The defaults are the product's; tests shorten them.
struct PreparationTimings {
    DWORD pollMs = 100;             // between two queries of an engine task
    DWORD engineStallMs = 120000;   // a task whose state and bytes do not move this long has failed
    DWORD packageSettleMs = 1000;   // after the package task, before the engine shuts down
    DWORD packageAfterMs = 500;     // after the engine has shut down
    DWORD fontSettleMs = 6000;      // after a font task, before the engine shuts down
    DWORD fontStepMs = 500;         // before unpacking and before installing a font
};

struct PreparationOptions {
    CString engineLibrary;  // empty: "xldl.dll" in the program's folder
    PreparationTimings timings;
};

// The package through the engine into folder\name, its progress shown on the
// bar. 1 when the task ended other than in error; 0 when the engine cannot be
// loaded or initialised, or the task failed or stalled (then, after the
// bar's "下载失败" message, which this waits for).
int DownloadPackage(HWND bar, const char* url, const char* folder, const char* name, const PreparationOptions& options);

// A font archive through the engine, silently. 1 when the task ended, also in
// error (a failed task and its temporary file are removed); 0 when the engine
// cannot be loaded or initialised.
int DownloadFont(const char* url, const char* folder, const char* name, const PreparationOptions& options);

// The plain download of the package into path; on success the bar shows 100%.
bool DownloadPackagePlain(HWND bar, const char* url, const char* path);
