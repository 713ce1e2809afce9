// The zone-guided dialog click ("LB" with "DI_LEAD"): a click inside a small
// editor dialog or option pop-up. The demonstration clicks the recorded
// point; guided, the zone that holds it is framed and named
// (dialog_zone_click.cpp), and the steps whose pop-up kind has no zones are
// guided by the dialog that is open: the properties panel's indent button,
// the teacher's screenshot beside the dialog, a clipping mask after an
// adjustment layer, the rectangle tool's gradient, the clone source panel
// (dialog_zone_cases.cpp).
#pragma once

#include <windows.h>

#include "cstring.h"
#include "loop/runner_states.h"

class LessonRunner;

// One zone-guided step as its parts hand it on.
struct ZoneStep {
    LessonRunner& runner;
    int number;       // the step number (index + 1)
    CString field3;   // x of the recorded click, as text
    int x = 0, y = 0;  // fields 3 and 4: the offsets from the origin
    int tool = 0;     // field 5: a tool id
    int kind = 0;     // field 6: the pop-up kind (0: none)
    POINT origin = {};  // the corner the offsets are measured from
    RECT window = {};   // the window measured last while the origin was found
};

// The guided cases of a step whose pop-up kind has no zones, and the step's
// end.
RunnerState RunDialogZoneOtherCases(ZoneStep& step);

// The step's end through the end of the left-click actions; with pop-up kind
// 0 the runner first moves on to the first step after this one that is no
// dialog step.
RunnerState EndDialogZoneClick(ZoneStep& step);

// The first picture of the "|"-joined list found in the area (its index,
// its top-left corner in at), or -1.
int FindPictureIn(const RECT& area, const CString& pictures, const char* delta, double similarity, POINT& at);

// The window's title (empty for none).
CString WindowTitle(HWND wnd);

// Waits while the red frame is up (or asked to show), polling every pollMs;
// only the learner's click in it, or the lesson's stop (true), ends it.
bool WaitFrameGone(DWORD pollMs);
