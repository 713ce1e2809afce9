// The engine's entry points. Task handles are the engine's own objects; a
// handle that the engine does not know is refused.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "download_task.h"
#include "xldl_api.h"

namespace {

class EngineLock {
public:
    EngineLock() { EnterCriticalSection(&Section()); }
    ~EngineLock() { LeaveCriticalSection(&Section()); }
    static CRITICAL_SECTION& Section() {
        static CRITICAL_SECTION section = [] {
            CRITICAL_SECTION s;
            InitializeCriticalSection(&s);
            return s;
        }();
        return section;
    }
};

bool g_Initialised = false;
std::vector<DownloadTask*> g_Tasks;

DownloadTask* Find(HANDLE task) {
    auto it = std::find(g_Tasks.begin(), g_Tasks.end(), static_cast<DownloadTask*>(task));
    return it == g_Tasks.end() ? nullptr : *it;
}

bool Filled(const wchar_t* text, int capacity) { return text[0] && wcsnlen(text, capacity) < (size_t)capacity; }

}  // namespace

extern "C" {

__declspec(dllexport) BOOL XL_API XL_Init(void) {
    EngineLock lock;
    g_Initialised = true;
    return TRUE;
}

__declspec(dllexport) BOOL XL_API XL_UnInit(void) {
    std::vector<DownloadTask*> tasks;
    {
        EngineLock lock;
        tasks.swap(g_Tasks);
        g_Initialised = false;
    }
    for (DownloadTask* task : tasks) delete task;  // stops and waits for its worker
    return TRUE;
}

__declspec(dllexport) HANDLE XL_API XL_CreateTask(XlTaskParam* param) {
    EngineLock lock;
    if (!g_Initialised || !param || !Filled(param->szTaskUrl, XL_MAX_URL) ||
        !Filled(param->szSavePath, XL_MAX_FOLDER) || !Filled(param->szFilename, XL_MAX_NAME) ||
        !DownloadTask::IsPlainFileName(param->szFilename))
        return nullptr;
    DWORD attributes = GetFileAttributesW(param->szSavePath);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CreateDirectoryW(param->szSavePath, nullptr);
    }
    DownloadTask* task = new DownloadTask(*param);
    g_Tasks.push_back(task);
    return task;
}

__declspec(dllexport) BOOL XL_API XL_StartTask(HANDLE handle) {
    EngineLock lock;
    DownloadTask* task = Find(handle);
    return task && task->Start();
}

__declspec(dllexport) BOOL XL_API XL_StopTask(HANDLE handle) {
    DownloadTask* task;
    {
        EngineLock lock;
        task = Find(handle);
    }
    if (!task) return FALSE;
    task->Stop();
    return TRUE;
}

__declspec(dllexport) BOOL XL_API XL_QueryTaskInfoEx(HANDLE handle, XlTaskInfo* info) {
    EngineLock lock;
    DownloadTask* task = Find(handle);
    if (!task || !info) return FALSE;
    task->Query(*info);
    return TRUE;
}

__declspec(dllexport) BOOL XL_API XL_DeleteTask(HANDLE handle) {
    DownloadTask* task;
    {
        EngineLock lock;
        task = Find(handle);
        if (!task) return FALSE;
        g_Tasks.erase(std::find(g_Tasks.begin(), g_Tasks.end(), task));
    }
    delete task;
    return TRUE;
}

__declspec(dllexport) BOOL XL_API XL_DelTempFile(XlTaskParam* param) {
    if (!param || !Filled(param->szSavePath, XL_MAX_FOLDER) || !Filled(param->szFilename, XL_MAX_NAME) ||
        !DownloadTask::IsPlainFileName(param->szFilename))
        return FALSE;
    return DeleteFileW(DownloadTask::TempPath(*param).c_str());
}

}  // extern "C"
