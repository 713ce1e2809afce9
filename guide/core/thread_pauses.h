// The time a thread spends in the pauses it keeps, for the step clock: a
// lesson step's own cost is its wall time less its pauses and the learner's
// time. Each pause helper counts itself (StepPause here, the waits on the
// lesson's stop in guide_stop.h, the voice prompt's wait); nothing else is
// a pause.
#pragma once

#include <windows.h>

#include <functional>

// A pause a step keeps whatever the lesson's stop (Sleep, counted).
void StepPause(DWORD ms);

// Looks at done() every pollMs, pausing between the looks, until it holds or
// boundMs of wall time have gone; true when it held. The bound is the
// clock's, never a count of pauses: a pause overruns on a loaded machine,
// and a count of 10 ms pauses stretched a 10 s wait to 14 s there.
bool PauseUntil(const std::function<bool()>& done, DWORD boundMs, DWORD pollMs = 10);
// The same with the caller's own pause, which ends the wait when it returns
// true (a stop request).
bool PauseUntil(const std::function<bool()>& done, DWORD boundMs, DWORD pollMs,
                const std::function<bool(DWORD ms)>& pause);

// Counts its own lifetime as a pause of the thread (a wait of a pause helper).
class CountedPause {
public:
    CountedPause();
    ~CountedPause();
    // It was no pause after all (a send that was answered): not counted.
    void Cancel() { counted_ = false; }
    CountedPause(const CountedPause&) = delete;
    CountedPause& operator=(const CountedPause&) = delete;

private:
    LARGE_INTEGER start_;
    bool counted_ = true;
};

// The calling thread's pauses so far, in microseconds: all of them, and the
// learner's time among them (the LearnersTime scopes).
struct ThreadWaits {
    ULONGLONG pausedUs = 0;
    ULONGLONG learnerUs = 0;
};
ThreadWaits CurrentThreadWaits();

// The time one lives on a thread is the learner's (a guided wait for the
// learner's answer or action, whatever the thread does meanwhile); it is
// counted among the thread's pauses, its own pauses once.
class LearnersTime {
public:
    LearnersTime();
    ~LearnersTime();
    LearnersTime(const LearnersTime&) = delete;
    LearnersTime& operator=(const LearnersTime&) = delete;
};
