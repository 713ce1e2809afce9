// One download of the engine: a worker thread that fetches the address into
// "<folder>\<name>.xltd" and renames it to "<folder>\<name>" when complete.
//
// A task is shared between the engine's list and every call working on it:
// each holds a reference (AddRef/Release), and the last Release deletes it,
// so a task being stopped on one thread survives its deletion on another.
#pragma once

#include <windows.h>
#include <wininet.h>

#include <atomic>
#include <string>

#include "lock.h"
#include "xldl_api.h"

class DownloadTask {
public:
    explicit DownloadTask(const XlTaskParam& param);  // one reference, the caller's
    DownloadTask(const DownloadTask&) = delete;
    DownloadTask& operator=(const DownloadTask&) = delete;

    void AddRef() { ++refs_; }
    void Release() { if (--refs_ == 0) delete this; }

    bool Start();
    // Ends the transfer; the temporary file stays. The worker's request is
    // closed, which frees a worker blocked in a connect, send or read where
    // WinINet cancels on close; a worker still blocked after kStopWaitMs is
    // left to end by itself at its time limit. It holds its own references
    // (to the task and to this library) and writes nothing more once stopped.
    void Stop();
    void Query(XlTaskInfo& info) const;

    static std::wstring TempPath(const XlTaskParam& param);
    static std::wstring TargetPath(const XlTaskParam& param);
    // A file name is a single path component.
    static bool IsPlainFileName(const wchar_t* name);

    // Limits of one connection attempt and of one wait for data.
    static const DWORD kConnectTimeoutMs = 15000;
    static const DWORD kReceiveTimeoutMs = 30000;
    static const DWORD kStopWaitMs = 2000;

private:
    // One run of the worker, shared by the worker and Stop: its stop signal
    // and its open request, which Stop may close. The worker offers the
    // request (false when a stop came first and it was closed at once) and
    // takes it back to close it itself.
    class Attempt {
    public:
        Attempt() : stopEvent_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
        ~Attempt() { CloseHandle(stopEvent_); }
        Attempt(const Attempt&) = delete;
        Attempt& operator=(const Attempt&) = delete;
        void AddRef() { ++refs_; }
        void Release() { if (--refs_ == 0) delete this; }
        void RequestStop() { SetEvent(stopEvent_); CloseRequest(); }
        bool Stopping() const { return WaitForSingleObject(stopEvent_, 0) == WAIT_OBJECT_0; }
        bool OfferRequest(HINTERNET request);
        void CloseRequest();

    private:
        std::atomic<long> refs_{1};
        HANDLE stopEvent_;
        CLockCS lock_;  // request_
        HINTERNET request_ = nullptr;
    };
    struct WorkerStart;

    ~DownloadTask();
    static DWORD WINAPI ThreadProc(void* start);
    int Transfer(Attempt& attempt);  // the final state
    int Receive(Attempt& attempt, HINTERNET request, long long offset);

    XlTaskParam param_;
    std::atomic<long> refs_{1};
    CLockCS controlLock_;  // Start and Stop, one at a time; thread_ and attempt_
    HANDLE thread_ = nullptr;
    Attempt* attempt_ = nullptr;
    std::atomic<int> status_{XL_TASK_PAUSE};
    std::atomic<int> failCode_{XL_FAIL_NONE};
    std::atomic<long long> total_{0};
    std::atomic<long long> done_{0};
};
