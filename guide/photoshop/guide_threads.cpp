#include "guide_threads.h"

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
// start-up thread within a plug-in search. This leaves room for a loaded machine.
const DWORD kPreviousLessonWaitMs = 5000;

CLockCS g_ThreadsLock;
std::vector<HANDLE> g_Threads;  // ours, until they are awaited
// The lesson runners: awaited only when the client closes. A lesson start does
// not wait for the previous runner, which may itself be waiting for the UI
// thread that starts the new lesson (its end-of-lesson message box).
std::vector<HANDLE> g_Runners;

HANDLE Start(LPTHREAD_START_ROUTINE procedure)
{
    HANDLE thread = CreateThread(nullptr, 0, procedure, nullptr, 0, nullptr);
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
    ResetGuideStop();

    Keep(Start(PhotoshopStartupThread));
    if (lessonRunner) KeepRunner(Start(lessonRunner));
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
