// The time each step of a lesson takes, and how much of it is the runner's
// own cost: its wall time less the pauses its steps keep (the counted pauses
// of guide_stop.h), among them the learner's time (guided waits for the
// learner's answer). One line in the client's log per step run, which the
// sample lesson's printout reads.
#pragma once

#include <windows.h>

// One step's figures, in ms.
struct StepCost {
    ULONGLONG wallMs = 0;
    ULONGLONG pausedMs = 0;  // the learner's time included
    ULONGLONG learnerMs = 0;
    // The wall time less the pauses (never below 0).
    ULONGLONG OwnMs() const { return wallMs > pausedMs ? wallMs - pausedMs : 0; }
};

class StepClock {
public:
    // A step starts; the caller stops the one before first.
    void Start(int number);
    // The running step's figures so far.
    StepCost Read() const;
    // The running step is done: its line is logged when it ran (it reached
    // its handler; nothing when no step is timed).
    void Stop(bool ran);

private:
    int number_ = 0;
    LARGE_INTEGER start_ = {};
    ULONGLONG startPausedUs_ = 0;
    ULONGLONG startLearnerUs_ = 0;
};
