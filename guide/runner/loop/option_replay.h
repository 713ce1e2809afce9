// The option replay: when the learner rolled Photoshop back and a step of
// the rolled-back range depends on an option of a tool, of the options bar or
// of a dialog that a step before the range set, those options are set again
// before the step runs.
//
//   .//history.ini          [lishi] step_first, step_last: the range to redo
//   .//SetPropertyList.ini  [SetList] NUM, 0..NUM: the option steps to apply
#pragma once

#include <atomic>

#include "cstring.h"

// The replay state (runner thread only).
extern std::atomic<int> g_ReplayActive;      // 0; 1 while a replay range runs
extern std::atomic<int> g_ReplayEntered;     // 0; 1 once the runner jumped to its first step
extern std::atomic<int> g_ReplayFirst;       // -1; first and last step number of the range
extern std::atomic<int> g_ReplayLast;        // -1
extern std::atomic<int> g_ReplayReturnStep;  // -1; step index to come back to
extern std::atomic<int> g_ReplayEntry;       // -1; the SetPropertyList.ini entry that started it

// The element a step's options concern (a tool id, an options-bar element or
// a dialog element), from its record fields 0 to 4; "" when none.
CString OptionTarget(const CString fields[5]);
// Whether record fields 0 to 4 set that element.
bool SetsOptionTarget(const CString fields[5], const CString& target);

// The option replay before step index stepIndex runs. It may move the step
// (stepIndex and g_CurrentStep) into a replay range or back from one. true
// when the pass must end and the step run again (a replay range starts).
bool ReplayOptionsBeforeStep(int& stepIndex);

// Whether step number n lies in the history.ini range.
bool InHistoryRange(int n);
