#include "course_preparation/course_downloads.h"

#include <memory>

#include "course_preparation/preparation_messages.h"
#include "down_wrapper.h"
#include "downloads.h"
#include "files/module_folder.h"
#include "files/path_join.h"
#include "log_file.h"
#include "text/code_page.h"

namespace {

// The engine for one download: loaded and initialised, shut down and unloaded
// when the download is done.
class Engine {
public:
    explicit Engine(const PreparationOptions& options) {
        CString library = options.engineLibrary;
        if (library.IsEmpty()) library = JoinPath(ModuleFolder().c_str(), "xldl.dll").c_str();
        try {
            wrapper_.reset(new DownWrapper(library));
        } catch (const DownEngineMissing&) {
            g_LogFile.Log("download engine %s cannot be loaded", library.GetString());
            return;
        }
        if (!wrapper_->Init()) {
            g_LogFile.Log("download engine cannot be initialised");
            wrapper_.reset();
        }
    }
    bool Ready() const { return wrapper_ != nullptr; }
    DownWrapper& operator*() { return *wrapper_; }
    DownWrapper* operator->() { return wrapper_.get(); }
    void ShutDown() {
        if (wrapper_) wrapper_->UnInit();
        wrapper_.reset();
    }
    ~Engine() { ShutDown(); }

private:
    std::unique_ptr<DownWrapper> wrapper_;
};

// Polls the task until it is complete or has failed, and gives its last
// status record. A task the engine does not know, or one whose state and
// bytes have not moved for the stall limit, counts as failed: the engine's
// own limits cannot be relied on to end every stalled transfer.
template <class OnFraction>
XlTaskInfo WaitForTask(DownWrapper& engine, HANDLE task, const PreparationTimings& timings, OnFraction onFraction) {
    XlTaskInfo info;
    int lastState = -1;
    LONGLONG lastBytes = -1;
    ULONGLONG lastMove = GetTickCount64();
    for (;;) {
        Sleep(timings.pollMs);
        info = XlTaskInfo();
        if (!task || !engine.QueryTaskInfoEx(task, info)) {
            info.stat = XL_TASK_ERROR;
            return info;
        }
        onFraction(info.fPercent);
        if (info.stat == XL_TASK_COMPLETE || info.stat == XL_TASK_ERROR) break;
        if (info.stat != lastState || info.nTotalDownload != lastBytes) {
            lastState = info.stat;
            lastBytes = info.nTotalDownload;
            lastMove = GetTickCount64();
        } else if (GetTickCount64() - lastMove >= timings.engineStallMs) {
            g_LogFile.Log("download stalled: no data for %d ms", (int)timings.engineStallMs);
            engine.StopTask(task);
            info.stat = XL_TASK_ERROR;
            return info;
        }
    }
    // Decided on a fresh record, as the task stands now.
    XlTaskInfo last;
    if (!engine.QueryTaskInfoEx(task, last)) last.stat = XL_TASK_ERROR;
    return last;
}

// A task that the engine refuses or cannot start shows as failed in the poll.
HANDLE StartTask(DownWrapper& engine, XlTaskParam& param) {
    HANDLE task = engine.CreateTask(param);
    if (task) engine.StartTask(task);
    return task;
}

}  // namespace

int DownloadPackage(HWND bar, const char* url, const char* folder, const char* name, const PreparationOptions& options) {
    Engine engine(options);
    if (!engine.Ready()) return 0;
    XlTaskParam param = MakeXlTaskParam(url, folder, name);
    HANDLE task = StartTask(*engine, param);
    XlTaskInfo info = WaitForTask(*engine, task, options.timings, [bar](float fraction) {
        PostMessageA(bar, WM_PREPARATION_PROGRESS, (WPARAM)(int)(fraction * 100), 0);
    });
    if (info.stat == XL_TASK_ERROR) {
        g_LogFile.Log("course package download from %s failed (%d)", url, info.failCode);
        SendMessageA(bar, WM_PREPARATION_DOWNLOAD_FAILED, 0, 0);
        return 0;
    }
    Sleep(options.timings.packageSettleMs);
    engine.ShutDown();
    Sleep(options.timings.packageAfterMs);
    return 1;
}

int DownloadFont(const char* url, const char* folder, const char* name, const PreparationOptions& options) {
    Engine engine(options);
    if (!engine.Ready()) return 0;
    XlTaskParam param = MakeXlTaskParam(url, folder, name);
    HANDLE task = StartTask(*engine, param);
    XlTaskInfo info = WaitForTask(*engine, task, options.timings, [](float) {});
    if (info.stat == XL_TASK_ERROR) {
        g_LogFile.Log("font download from %s failed (%d)", url, info.failCode);
        if (task) engine->DeleteTask(task);
        std::string reported = WideToMultiByte(info.szFilename);
        XlTaskParam temporary = MakeXlTaskParam("", folder, reported.empty() ? name : reported.c_str());
        engine->DelTempFile(temporary);
    }
    Sleep(options.timings.fontSettleMs);
    return 1;
}

bool DownloadPackagePlain(HWND bar, const char* url, const char* path) {
    if (!HttpDownloadToFile(url, path)) {
        g_LogFile.Log("course package download from %s into %s failed", url, path);
        return false;
    }
    PostMessageA(bar, WM_PREPARATION_PROGRESS, 100, 0);
    return true;
}
