// DownWrapper: the download engine xldl.dll, loaded at run time, with its
// entry points bound by name.
#pragma once

#include <windows.h>

#include <stdexcept>

#include "xldl_api.h"

// Thrown when the engine's library cannot be loaded.
class DownEngineMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DownWrapper {
public:
    // Loads the library; throws DownEngineMissing when it cannot.
    explicit DownWrapper(const char* libraryPath);
    ~DownWrapper();  // unloads the library
    DownWrapper(const DownWrapper&) = delete;
    DownWrapper& operator=(const DownWrapper&) = delete;

    // Each returns 0 (or a null task) when its entry point is missing.
    BOOL Init();
    BOOL UnInit();
    HANDLE CreateTask(XlTaskParam& param);
    BOOL StartTask(HANDLE task);
    BOOL StopTask(HANDLE task);
    BOOL QueryTaskInfoEx(HANDLE task, XlTaskInfo& info);
    BOOL DeleteTask(HANDLE task);
    // Removes the temporary file of the task the record names (file name and folder).
    BOOL DelTempFile(XlTaskParam& param);

private:
    HMODULE m_hModule;
    XL_Init_Fn m_Init;
    XL_UnInit_Fn m_UnInit;
    XL_CreateTask_Fn m_CreateTask;
    XL_StartTask_Fn m_StartTask;
    XL_StopTask_Fn m_StopTask;
    XL_QueryTaskInfoEx_Fn m_QueryTaskInfoEx;
    XL_DeleteTask_Fn m_DeleteTask;
    XL_DelTempFile_Fn m_DelTempFile;
};

// A wrapper over "xldl.dll" in the program's folder; the caller deletes it.
// Throws DownEngineMissing when the library is not there.
DownWrapper* CreateDownWrapper();

// A task record with the engine's defaults and the three texts as wide strings.
// A text too long for the record leaves its field empty, which the engine refuses.
XlTaskParam MakeXlTaskParam(const char* url, const char* folder, const char* name);
