// The time each step of a lesson takes, and how much of it the lesson
// thread itself worked: its processor time (the template searches and text
// recognition run on it, the records read, the overlays asked for), as
// against the pauses the steps keep and the waits for the learner. One line
// in the client's log per step run, which the sample lesson's printout reads.
#pragma once

#include <windows.h>

class StepClock {
public:
    // A step starts; the caller stops the one before first.
    void Start(int number);
    // The running step is done: its line is logged when it ran (it reached
    // its handler; nothing when no step is timed).
    void Stop(bool ran);

private:
    int number_ = 0;
    DWORD startTick_ = 0;
    ULONGLONG startWorkMs_ = 0;
};
