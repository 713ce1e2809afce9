#include "thread_pauses.h"

#include <algorithm>

namespace {

thread_local ThreadWaits t_Waits;
thread_local int t_LearnerScopes = 0;
thread_local LARGE_INTEGER t_LearnerStart;
thread_local ULONGLONG t_LearnerStartPausedMs = 0;

LARGE_INTEGER Now()
{
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t;
}

ULONGLONG MsSince(const LARGE_INTEGER& start)
{
    static const LONGLONG perSecond = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart ? f.QuadPart : 1;
    }();
    return (ULONGLONG)((Now().QuadPart - start.QuadPart) * 1000 / perSecond);
}

}  // namespace

void StepPause(DWORD ms)
{
    const CountedPause counted;
    Sleep(ms);
}

CountedPause::CountedPause() : start_(Now()) {}

CountedPause::~CountedPause()
{
    if (counted_) t_Waits.pausedMs += MsSince(start_);
}

ThreadWaits CurrentThreadWaits() { return t_Waits; }

// The outermost scope's whole time is the learner's; its own pauses are in
// it, counted once.
LearnersTime::LearnersTime()
{
    if (t_LearnerScopes++) return;
    t_LearnerStart = Now();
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
