#include "step_clock.h"

#include "guide_stop.h"
#include "log_file.h"

namespace {

ULONGLONG MsSince(const LARGE_INTEGER& start)
{
    LARGE_INTEGER now, perSecond;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&perSecond);
    return perSecond.QuadPart ? (ULONGLONG)((now.QuadPart - start.QuadPart) * 1000 / perSecond.QuadPart) : 0;
}

}  // namespace

void StepClock::Start(int number)
{
    number_ = number;
    QueryPerformanceCounter(&start_);
    const ThreadWaits waits = CurrentThreadWaits();
    startPausedUs_ = waits.pausedUs;
    startLearnerUs_ = waits.learnerUs;
}

StepCost StepClock::Read() const
{
    const ThreadWaits waits = CurrentThreadWaits();
    StepCost cost;
    cost.wallMs = MsSince(start_);
    // Whole milliseconds of microsecond sums: the pauses lie within the
    // wall time, and so never read longer than it.
    cost.pausedMs = (waits.pausedUs - startPausedUs_) / 1000;
    cost.learnerMs = (waits.learnerUs - startLearnerUs_) / 1000;
    return cost;
}

void StepClock::Stop(bool ran)
{
    if (!number_) return;
    if (ran) {
        const StepCost cost = Read();
        g_LogFile.Log("step %d took %d ms: paused %d ms (the learner's time %d ms), the runner's own cost %d ms",
                      number_, (int)cost.wallMs, (int)(cost.pausedMs - cost.learnerMs), (int)cost.learnerMs,
                      (int)cost.OwnMs());
    }
    number_ = 0;
}
