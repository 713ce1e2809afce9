#include "thread_pauses.h"

#include <algorithm>

namespace {

// Kept in microseconds: a step keeps dozens of pauses, and each one's
// remainder below a millisecond dropped would count as the runner's own cost.
thread_local ULONGLONG t_PausedUs = 0;
thread_local ULONGLONG t_LearnerUs = 0;
thread_local int t_LearnerScopes = 0;
thread_local LARGE_INTEGER t_LearnerStart;
thread_local ULONGLONG t_LearnerStartPausedUs = 0;

LARGE_INTEGER Now()
{
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t;
}

ULONGLONG UsSince(const LARGE_INTEGER& start)
{
    static const LONGLONG perSecond = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart ? f.QuadPart : 1;
    }();
    return (ULONGLONG)((Now().QuadPart - start.QuadPart) * 1000000 / perSecond);
}

}  // namespace

void StepPause(DWORD ms)
{
    const CountedPause counted;
    Sleep(ms);
}

bool PauseUntil(const std::function<bool()>& done, DWORD boundMs, DWORD pollMs,
                const std::function<bool(DWORD ms)>& pause)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (done()) return true;
        const DWORD gone = GetTickCount() - start;
        if (gone >= boundMs || pause(std::min(pollMs, boundMs - gone))) return false;
    }
}

bool PauseUntil(const std::function<bool()>& done, DWORD boundMs, DWORD pollMs)
{
    return PauseUntil(done, boundMs, pollMs, [](DWORD ms) {
        StepPause(ms);
        return false;
    });
}

CountedPause::CountedPause() : start_(Now()) {}

CountedPause::~CountedPause()
{
    if (counted_) t_PausedUs += UsSince(start_);
}

ThreadWaits CurrentThreadWaits()
{
    ThreadWaits waits;
    waits.pausedUs = t_PausedUs;
    waits.learnerUs = t_LearnerUs;
    return waits;
}

// The outermost scope's whole time is the learner's; its own pauses are in
// it, counted once.
LearnersTime::LearnersTime()
{
    if (t_LearnerScopes++) return;
    t_LearnerStart = Now();
    t_LearnerStartPausedUs = t_PausedUs;
}

LearnersTime::~LearnersTime()
{
    if (--t_LearnerScopes) return;
    const ULONGLONG took = UsSince(t_LearnerStart);
    const ULONGLONG pausedWithin = t_PausedUs - t_LearnerStartPausedUs;
    if (took > pausedWithin) t_PausedUs += took - pausedWithin;
    t_LearnerUs += std::max(took, pausedWithin);
}
