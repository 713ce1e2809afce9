// The engine's entry points. Task handles are the engine's own objects; a
// handle that the engine does not know is refused.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "download_task.h"
#include "files/folder_tree.h"
#include "files/long_path.h"
#include "lock.h"
#include "xldl_api.h"

namespace {

CLockCS& EngineLock() {
    static CLockCS lock;
    return lock;
}

bool g_Initialised = false;
std::vector<DownloadTask*> g_Tasks;  // each holds one reference

// A reference to a task of the list, held for one call: the task stays alive
// even when another thread deletes it meanwhile.
class TaskRef {
public:
    explicit TaskRef(HANDLE handle) {
        CAutoLock hold(EngineLock());
        auto it = std::find(g_Tasks.begin(), g_Tasks.end(), static_cast<DownloadTask*>(handle));
        if (it != g_Tasks.end()) (task_ = *it)->AddRef();
    }
    ~TaskRef() { if (task_) task_->Release(); }
    TaskRef(const TaskRef&) = delete;
    TaskRef& operator=(const TaskRef&) = delete;
    DownloadTask* operator->() const { return task_; }
    explicit operator bool() const { return task_ != nullptr; }

private:
    DownloadTask* task_ = nullptr;
};

bool Filled(const wchar_t* text, int capacity) { return text[0] && wcsnlen(text, capacity) < (size_t)capacity; }

}  // namespace

extern "C" {

__declspec(dllexport) BOOL XL_API XL_Init(void) {
    CAutoLock hold(EngineLock());
    g_Initialised = true;
    return TRUE;
}

__declspec(dllexport) BOOL XL_API XL_UnInit(void) {
    std::vector<DownloadTask*> tasks;
    {
        CAutoLock hold(EngineLock());
        tasks.swap(g_Tasks);
        g_Initialised = false;
    }
    for (DownloadTask* task : tasks) {
        task->Stop();
        task->Release();
    }
    return TRUE;
}

__declspec(dllexport) HANDLE XL_API XL_CreateTask(XlTaskParam* param) {
    CAutoLock hold(EngineLock());
    if (!g_Initialised || !param || !Filled(param->szTaskUrl, XL_MAX_URL) ||
        !Filled(param->szSavePath, XL_MAX_FOLDER) || !Filled(param->szFilename, XL_MAX_NAME) ||
        !DownloadTask::IsPlainFileName(param->szFilename))
        return nullptr;
    CreateFolderTreeW(ToLongWidePath(param->szSavePath));
    DownloadTask* task = new DownloadTask(*param);  // the list's reference
    g_Tasks.push_back(task);
    return task;
}

__declspec(dllexport) BOOL XL_API XL_StartTask(HANDLE handle) {
    TaskRef task(handle);
    return task && task->Start();
}

__declspec(dllexport) BOOL XL_API XL_StopTask(HANDLE handle) {
    TaskRef task(handle);
    if (!task) return FALSE;
    task->Stop();
    return TRUE;
}

__declspec(dllexport) BOOL XL_API XL_QueryTaskInfoEx(HANDLE handle, XlTaskInfo* info) {
    TaskRef task(handle);
    if (!task || !info) return FALSE;
    task->Query(*info);
    return TRUE;
}

__declspec(dllexport) BOOL XL_API XL_DeleteTask(HANDLE handle) {
    DownloadTask* task;
    {
        CAutoLock hold(EngineLock());
        auto it = std::find(g_Tasks.begin(), g_Tasks.end(), static_cast<DownloadTask*>(handle));
        if (it == g_Tasks.end()) return FALSE;
        task = *it;
        g_Tasks.erase(it);
    }
    task->Stop();     // a call still working on the task keeps it alive
    task->Release();  // the list's reference
    return TRUE;
}

__declspec(dllexport) BOOL XL_API XL_DelTempFile(XlTaskParam* param) {
    if (!param || !Filled(param->szSavePath, XL_MAX_FOLDER) || !Filled(param->szFilename, XL_MAX_NAME) ||
        !DownloadTask::IsPlainFileName(param->szFilename))
        return FALSE;
    return DeleteFileW(DownloadTask::TempPath(*param).c_str());
}

}  // extern "C"
