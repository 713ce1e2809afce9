#include "guide_threads.h"

#include <stdlib.h>

#include <memory>
#include <vector>

#include "globals.h"
#include "guide_stop.h"
#include "handover_files.h"
#include "lock.h"
#include "log_file.h"
#include "mouse_hook.h"
#include "photoshop_startup.h"
#include "watchers.h"

namespace {

// A watcher ends within its poll (500 ms at most) of the request; the
// start-up thread within a plug-in search; a runner at its next wait. This
// leaves room for a loaded machine. A runner in the middle of a longer piece
// of work (a demonstrated step, a voice) is left to finish on its own.
const DWORD kPreviousLessonWaitMs = 5000;
// The same room for the process's end.
const DWORD kProcessEndWaitMs = 5000;

CLockCS g_ThreadsLock;
std::vector<HANDLE> g_Threads;  // ours, until they are awaited
// The lesson runners, until they are awaited: by the next lesson's start
// (bounded, serving what they send the UI thread meanwhile, since one may be
// waiting for it, e.g. in its end-of-lesson question) and by the client's close.
std::vector<HANDLE> g_Runners;

HANDLE Start(LPTHREAD_START_ROUTINE procedure, LPVOID parameter = nullptr)
{
    HANDLE thread = CreateThread(nullptr, 0, procedure, parameter, 0, nullptr);
    if (!thread) g_LogFile.Log("a guide thread could not be started");
    return thread;
}

void Keep(HANDLE thread)
{
    if (!thread) return;
    CAutoLock hold(g_ThreadsLock);
    g_Threads.push_back(thread);
}

// Keeps a runner's handle, closing those of runners that have ended.
void KeepRunner(HANDLE runner)
{
    CAutoLock hold(g_ThreadsLock);
    std::vector<HANDLE> running;
    for (HANDLE thread : g_Runners) {
        if (WaitForSingleObject(thread, 0) == WAIT_OBJECT_0) CloseHandle(thread);
        else running.push_back(thread);
    }
    if (runner) running.push_back(runner);
    g_Runners.swap(running);
}

// Waits for a thread, serving the messages other threads send to this one
// meanwhile (a lesson thread may be waiting in SendMessage for the UI thread).
bool WaitServingSentMessages(HANDLE thread, DWORD ms);

// A new lesson's runner that starts once the runners of earlier lessons that
// outlived the bounded wait have ended, unless its own lesson is stopped first.
struct RunnerStart {
    LPTHREAD_START_ROUTINE runner;
    std::vector<HANDLE> previous;  // duplicated handles, closed here
};

DWORD WINAPI RunnerAfterPrevious(LPVOID param)
{
    std::unique_ptr<RunnerStart> start(static_cast<RunnerStart*>(param));
    bool stopped = false;
    for (HANDLE previous : start->previous) {
        while (!stopped && WaitForSingleObject(previous, 0) == WAIT_TIMEOUT) stopped = SleepUnlessStopped(50);
        CloseHandle(previous);
    }
    if (stopped) return 0;
    g_LogFile.Log("the previous lesson's runner has ended: the lesson runner starts");
    return start->runner(nullptr);
}

// Waits (bounded) for the runners of earlier lessons, which were asked to
// stop; the ones still running after it.
std::vector<HANDLE> AwaitPreviousRunners()
{
    std::vector<HANDLE> runners, running;
    {
        CAutoLock hold(g_ThreadsLock);
        runners.swap(g_Runners);
    }
    const ULONGLONG end = GetTickCount64() + kPreviousLessonWaitMs;
    for (HANDLE thread : runners) {
        const ULONGLONG now = GetTickCount64();
        if (WaitServingSentMessages(thread, now < end ? (DWORD)(end - now) : 0)) CloseHandle(thread);
        else running.push_back(thread);
    }
    if (running.empty()) return running;
    g_LogFile.Log("%d runner(s) of the previous lesson still running: the new runner waits for them",
                  (int)running.size());
    CAutoLock hold(g_ThreadsLock);  // the client's close still awaits them
    g_Runners.insert(g_Runners.end(), running.begin(), running.end());
    return running;
}

// Starts the new lesson's runner: at once when no earlier runner is still
// running, else on a thread that first waits for them, so that two runners
// never run at once.
HANDLE StartRunner(LPTHREAD_START_ROUTINE runner, const std::vector<HANDLE>& previous)
{
    if (previous.empty()) return Start(runner);
    auto* start = new RunnerStart{runner, {}};
    for (HANDLE thread : previous) {
        HANDLE copy = nullptr;
        if (DuplicateHandle(GetCurrentProcess(), thread, GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS))
            start->previous.push_back(copy);
    }
    HANDLE thread = Start(RunnerAfterPrevious, start);
    if (!thread) {
        for (HANDLE copy : start->previous) CloseHandle(copy);
        delete start;
    }
    return thread;
}

bool WaitServingSentMessages(HANDLE thread, DWORD ms)
{
    const ULONGLONG end = GetTickCount64() + ms;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        const DWORD left = now < end ? (DWORD)(end - now) : 0;
        const DWORD woke = MsgWaitForMultipleObjects(1, &thread, FALSE, left, QS_SENDMESSAGE);
        if (woke == WAIT_OBJECT_0) return true;
        if (woke != WAIT_OBJECT_0 + 1) return false;
        MSG msg;
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);  // runs the sent ones
    }
}

}  // namespace

int StartGuideThreads(LPTHREAD_START_ROUTINE lessonRunner)
{
    g_DemoMayRun = 1;
    g_HintsEnabled = 1;
    g_VoiceOn = 1;
    // g_VoicePack keeps the learner's choice from the voice menu.

    if (!StopGuideThreads(kPreviousLessonWaitMs))
        g_LogFile.Log("the previous lesson's watchers did not end in time");
    const std::vector<HANDLE> previousRunners = AwaitPreviousRunners();
    ResetGuideStop();

    Keep(Start(PhotoshopStartupThread));
    if (lessonRunner) KeepRunner(StartRunner(lessonRunner, previousRunners));
    Keep(Start(HistoryRollbackWatcher));
    DeleteHandOverFiles(kLessonHandOverFiles);
    Keep(Start(PhotoshopStateWatcher));
    Keep(Start(PhotoshopDialogWatcher));
    return InstallMouseHook();
}

BOOL StopGuideThreads(DWORD timeoutMs)
{
    RequestGuideStop();
    CAutoLock hold(g_ThreadsLock);
    DWORD start = GetTickCount();
    std::vector<HANDLE> running;
    for (HANDLE thread : g_Threads) {
        DWORD elapsed = GetTickCount() - start;
        DWORD left = elapsed < timeoutMs ? timeoutMs - elapsed : 0;
        if (WaitForSingleObject(thread, left) == WAIT_OBJECT_0) CloseHandle(thread);
        else running.push_back(thread);
    }
    g_Threads.swap(running);
    return g_Threads.empty();
}

BOOL StopLessonThreads(DWORD timeoutMs)
{
    RequestGuideStop();
    std::vector<HANDLE> threads;
    {
        CAutoLock hold(g_ThreadsLock);
        threads.swap(g_Threads);
        threads.insert(threads.end(), g_Runners.begin(), g_Runners.end());
        g_Runners.clear();
    }
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    std::vector<HANDLE> running;
    for (HANDLE thread : threads) {
        const ULONGLONG now = GetTickCount64();
        if (WaitServingSentMessages(thread, now < end ? (DWORD)(end - now) : 0)) CloseHandle(thread);
        else running.push_back(thread);
    }
    if (!running.empty()) g_LogFile.Log("%d lesson thread(s) did not end in time", (int)running.size());
    CAutoLock hold(g_ThreadsLock);
    g_Threads.insert(g_Threads.end(), running.begin(), running.end());
    return running.empty();
}

void EndProcessAfterLessonThreads(int exitCode)
{
    if (!StopLessonThreads(kProcessEndWaitMs)) {
        g_LogFile.Log("the client ends with lesson threads still running: its objects are left as they are");
        TerminateProcess(GetCurrentProcess(), (UINT)exitCode);
    }
    exit(exitCode);
}
