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

}  // namespace

int StartGuideThreads(LPTHREAD_START_ROUTINE lessonRunner)
{
    g_DemoMayRun = 1;
    g_HintsEnabled = 1;
    g_VoiceOn = 1;
    g_VoicePack = 0;

    if (!StopGuideThreads(kPreviousLessonWaitMs))
        g_LogFile.Log("the previous lesson's watchers did not end in time");
    ResetGuideStop();

    Keep(Start(PhotoshopStartupThread));
    if (lessonRunner) {
        HANDLE runner = Start(lessonRunner);
        if (runner) CloseHandle(runner);
    }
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
