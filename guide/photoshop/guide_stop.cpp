#include "guide_stop.h"

#include <algorithm>
#include <atomic>

namespace {

// Manual-reset events, never closed: a thread of an earlier lesson may still
// be waiting on its own while the next lesson runs.
HANDLE NewRequest() { return CreateEventA(nullptr, TRUE, FALSE, nullptr); }

std::atomic<HANDLE> g_Current{NewRequest()};
thread_local HANDLE t_Request = nullptr;
thread_local ThreadWaits t_Waits;
thread_local int t_LearnerScopes = 0;
thread_local LARGE_INTEGER t_LearnerStart;
thread_local ULONGLONG t_LearnerStartPausedMs = 0;

HANDLE ThreadRequest()
{
    if (!t_Request) t_Request = g_Current;
    return t_Request;
}

ULONGLONG MsSince(const LARGE_INTEGER& start)
{
    static const LONGLONG perSecond = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart ? f.QuadPart : 1;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (ULONGLONG)((now.QuadPart - start.QuadPart) * 1000 / perSecond);
}

// Adds the time since `start` (QueryPerformanceCounter) to the thread's pauses.
void CountWait(const LARGE_INTEGER& start) { t_Waits.pausedMs += MsSince(start); }

LARGE_INTEGER Now()
{
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t;
}

}  // namespace

void RequestGuideStop() { SetEvent(g_Current.load()); }

void ResetGuideStop() { g_Current = NewRequest(); }

bool GuideStopRequested() { return WaitForSingleObject(ThreadRequest(), 0) == WAIT_OBJECT_0; }

bool SleepUnlessStopped(DWORD ms)
{
    HANDLE stop = ThreadRequest();
    const LARGE_INTEGER start = Now();
    const bool stopped = WaitForSingleObject(stop, ms) == WAIT_OBJECT_0;
    CountWait(start);
    return stopped;
}

void StepPause(DWORD ms)
{
    const LARGE_INTEGER start = Now();
    Sleep(ms);
    CountWait(start);
}

bool PumpUnlessStopped(DWORD ms)
{
    const LARGE_INTEGER counted = Now();
    struct Counted {
        const LARGE_INTEGER& start;
        ~Counted() { CountWait(start); }
    } count{counted};
    HANDLE stop = ThreadRequest();
    DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        DWORD elapsed = GetTickCount() - start;
        if (elapsed >= ms) return GuideStopRequested();
        if (MsgWaitForMultipleObjects(1, &stop, FALSE, ms - elapsed, QS_ALLINPUT) == WAIT_OBJECT_0) return true;
    }
}

ThreadWaits CurrentThreadWaits() { return t_Waits; }

// The outermost scope's whole time is the learner's; its own pauses are in
// it, counted once.
LearnersTime::LearnersTime()
{
    if (t_LearnerScopes++) return;
    QueryPerformanceCounter(&t_LearnerStart);
    t_LearnerStartPausedMs = t_Waits.pausedMs;
}

LearnersTime::~LearnersTime()
{
    if (--t_LearnerScopes) return;
    const ULONGLONG took = MsSince(t_LearnerStart);
    const ULONGLONG pausedWithin = t_Waits.pausedMs - t_LearnerStartPausedMs;
    if (took > pausedWithin) t_Waits.pausedMs += took - pausedWithin;
    t_Waits.learnerMs += std::max(took, pausedWithin);
}
