// The download engine's interface: the records and entry points of xldl.dll,
// shared by the engine and by the guide client's wrapper that loads it.
//
// Entry points use the Win32 standard calling convention and are exported
// under their plain names.
#pragma once

#include <windows.h>

#define XL_API __stdcall

// Task states reported in XlTaskInfo::stat.
enum XlTaskStatus {
    XL_TASK_NOITEM = 0,
    XL_TASK_ERROR = 1,
    XL_TASK_PAUSE = 2,        // created or stopped; also the state of a fresh status record
    XL_TASK_DOWNLOADING = 3,
    XL_TASK_COMPLETE = 4,
    XL_TASK_STARTPENDING = 5,
    XL_TASK_STOPPENDING = 6,
};

// Failure reasons in XlTaskInfo::failCode.
enum XlFailCode {
    XL_FAIL_NONE = 0,
    XL_FAIL_CONNECT = 1,      // the address could not be opened
    XL_FAIL_HTTP_STATUS = 2,  // the server answered with a status other than 200 or 206
    XL_FAIL_SHORT = 3,        // the transfer ended before the announced length
    XL_FAIL_FILE = 4,         // the temporary or the target file could not be written
};

const int XL_MAX_URL = 4096;
const int XL_MAX_NAME = 1024;
const int XL_MAX_FOLDER = 4096;

// One task: the address, the file name and the folder to save it in. The file
// is written as "<name>.xltd" in the folder while it downloads, and renamed to
// its name when complete. A fresh record holds the engine's defaults.
struct XlTaskParam {
    int nReserved = 0;
    wchar_t szTaskUrl[XL_MAX_URL] = {};
    wchar_t szFilename[XL_MAX_NAME] = {};
    wchar_t szSavePath[XL_MAX_FOLDER] = {};
    BOOL IsResume = TRUE;    // continue from an existing temporary file
};

struct XlTaskInfo {
    int stat = XL_TASK_PAUSE;
    int failCode = XL_FAIL_NONE;
    wchar_t szFilename[XL_MAX_NAME] = {};
    LONGLONG nTotalSize = 0;       // 0 while unknown
    LONGLONG nTotalDownload = 0;   // bytes in the file so far
    float fPercent = 0.0f;         // completed fraction, 0 to 1
};

extern "C" {
typedef BOOL(XL_API* XL_Init_Fn)(void);
typedef BOOL(XL_API* XL_UnInit_Fn)(void);
typedef HANDLE(XL_API* XL_CreateTask_Fn)(XlTaskParam* param);
typedef BOOL(XL_API* XL_StartTask_Fn)(HANDLE task);
typedef BOOL(XL_API* XL_StopTask_Fn)(HANDLE task);
typedef BOOL(XL_API* XL_QueryTaskInfoEx_Fn)(HANDLE task, XlTaskInfo* info);
typedef BOOL(XL_API* XL_DeleteTask_Fn)(HANDLE task);
typedef BOOL(XL_API* XL_DelTempFile_Fn)(XlTaskParam* param);
}
