// What the per-step preamble (RedoStep, runner_states.h) reads of the step
// about to run and of its neighbours.
#pragma once

#include "cstring.h"

struct StepLocals {
    CString action;          // field 1
    CString field2;
    CString label;           // field 7
    CString previousAction;  // fields 1, 2 and 7 of the step before
    CString previousField2;
    CString previousLabel;
    CString nextRecord;      // the whole record of the step after
    CString tipText;         // the novice bubble's text and title
    CString tipTitle;
};

// The step before (record stepIndex) and the record of the step after
// (stepIndex + 2).
void ReadNeighbourRecords(int stepIndex, StepLocals& step);
