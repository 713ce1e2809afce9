#include "guide_stop.h"

#include <atomic>

namespace {

// Manual-reset events, never closed: a thread of an earlier lesson may still
// be waiting on its own while the next lesson runs.
HANDLE NewRequest() { return CreateEventA(nullptr, TRUE, FALSE, nullptr); }

std::atomic<HANDLE> g_Current{NewRequest()};
thread_local HANDLE t_Request = nullptr;

HANDLE ThreadRequest()
{
    if (!t_Request) t_Request = g_Current;
    return t_Request;
}

}  // namespace

void RequestGuideStop() { SetEvent(g_Current.load()); }

void ResetGuideStop() { g_Current = NewRequest(); }

bool GuideStopRequested() { return WaitForSingleObject(ThreadRequest(), 0) == WAIT_OBJECT_0; }

bool SleepUnlessStopped(DWORD ms)
{
    HANDLE stop = ThreadRequest();
    const CountedPause counted;
    return WaitForSingleObject(stop, ms) == WAIT_OBJECT_0;
}

bool PauseUntilUnlessStopped(const std::function<bool()>& done, DWORD boundMs, DWORD pollMs)
{
    return PauseUntil(done, boundMs, pollMs, SleepUnlessStopped);
}

bool PumpUnlessStopped(DWORD ms)
{
    const CountedPause counted;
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

