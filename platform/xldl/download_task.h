// One download of the engine: a worker thread that fetches the address into
// "<folder>\<name>.xltd" and renames it to "<folder>\<name>" when complete.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

#include "xldl_api.h"

class DownloadTask {
public:
    explicit DownloadTask(const XlTaskParam& param);
    ~DownloadTask();
    DownloadTask(const DownloadTask&) = delete;
    DownloadTask& operator=(const DownloadTask&) = delete;

    bool Start();
    // Ends the transfer and waits for the worker; the temporary file stays.
    void Stop();
    void Query(XlTaskInfo& info) const;

    static std::wstring TempPath(const XlTaskParam& param);
    static std::wstring TargetPath(const XlTaskParam& param);
    // A file name is a single path component.
    static bool IsPlainFileName(const wchar_t* name);

private:
    static DWORD WINAPI ThreadProc(void* self);
    void Run();
    int Transfer();  // the final state

    XlTaskParam param_;
    HANDLE thread_ = nullptr;
    HANDLE stopEvent_;
    std::atomic<int> status_{XL_TASK_PAUSE};
    std::atomic<int> failCode_{XL_FAIL_NONE};
    std::atomic<long long> total_{0};
    std::atomic<long long> done_{0};
};
