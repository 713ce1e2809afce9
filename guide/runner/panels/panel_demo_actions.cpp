// The demonstration's preparations of "M" steps: the wheel turned at a place
// ("WHEEL"), a click ("LB_OWL") or a drag ("MOVE_DI_OWL") inside a floating
// panel found by its marker. Guided, they do nothing. Each hands its step on
// to the further action tests; a learner who takes the demonstration over
// stops the input, and the step the rewind left runs again.
#include "periphery_actions.h"

#include <stdlib.h>

#include "demo_takeover.h"
#include "globals.h"
#include "guide_stop.h"
#include "loop/lesson_runner.h"
#include "log_file.h"
#include "simulated_input.h"
#include "idioms/step_idioms.h"
#include "plugin_wrappers.h"

namespace {

const DWORD kNotchGapMs = 333;
const DWORD kDemoPauseMs = 300;
const DWORD kDragHoldMs = 333;
const int kJitterRise = 30;  // a drag rising or falling more than this moves with jitter

const char kHistoryBrushMarker[] = "历史记录画笔标识";

// The window under a marker found on the screen, and its rectangle; false
// (logged) when the marker is not on the screen.
bool FindPanelUnder(int number, const char* marker, RECT& panel)
{
    int x = 0, y = 0;
    if (!FindScreenPic(marker, x, y)) {
        g_LogFile.Log("step %d: record %s: the marker %s is not on the screen; nothing is demonstrated", number,
                      StepRecordKey(number).GetString(), marker);
        return false;
    }
    HWND under = WindowFromPoint(POINT{x, y});
    return under && GetWindowRect(under, &panel);
}

}  // namespace

RunnerState RunWheelStep(LessonRunner& runner)
{
    if (!g_bRadio) return DispatchMoreActions(runner);
    const int n = runner.step_index + 1;
    if (TakenOver()) return RunnerState::RedoStep;
    int notches = 0;
    CString why;
    if (!ReadNumberField(n, 3, notches, why)) return RefusePeripheryRecord(n, why);
    if (abs(notches) > kMaxWheelNotches)
        return RefusePeripheryRecord(n, FormatString("%d notches are more than %d", notches, kMaxWheelNotches));
    const WheelPlace place = ReadWheelPlace(StepField(n, 4));
    int iconX = 0, iconY = 0;
    if (place == WheelPlace::Middle && !FindScreenPic("27_1", iconX, iconY)) {
        // The wheel would turn whatever lies under the pointer.
        g_LogFile.Log("step %d: record %s: the History panel's icon 27_1 is not on the screen; the wheel is not "
                      "turned", n, StepRecordKey(n).GetString());
        return DispatchMoreActions(runner);
    }
    if (place != WheelPlace::Pointer) {
        const POINT at = WheelPoint(place, g_ScreenWidth, POINT{iconX, iconY});
        if (MoveCursorHumanlike(at.x, at.y) == 2) return RunnerState::RedoStep;
    }
    for (int i = 0; i < abs(notches); ++i) {
        if (TakenOver()) return RunnerState::RedoStep;
        if (notches > 0) WheelUp();
        else WheelDown();
        StepPause(kNotchGapMs);
    }
    return DispatchMoreActions(runner);
}

RunnerState RunFloatingPanelClick(LessonRunner& runner)
{
    if (!g_bRadio) return DispatchMoreActions(runner);
    const int n = runner.step_index + 1;
    int dx = 0, dy = 0;
    CString why;
    if (!ReadNumberField(n, 3, dx, why) || !ReadNumberField(n, 4, dy, why)) return RefusePeripheryRecord(n, why);
    RECT panel;
    if (!FindPanelUnder(n, kPanelMarker, panel)) return DispatchMoreActions(runner);
    if (TakenOver()) return RunnerState::RedoStep;
    if (!DemoMoveTo(panel.left + dx, panel.top + dy, kDemoPauseMs)) return RunnerState::RedoStep;
    if (SimulateLeftClick(0) == 2) return RunnerState::RedoStep;
    return DispatchMoreActions(runner);
}

RunnerState RunFloatingPanelDrag(LessonRunner& runner)
{
    if (!g_bRadio) return DispatchMoreActions(runner);
    const int n = runner.step_index + 1;
    int offsets[4] = {0, 0, 0, 0};
    CString why;
    for (int f = 3; f <= 6; ++f)
        if (!ReadNumberField(n, f, offsets[f - 3], why)) return RefusePeripheryRecord(n, why);
    RECT panel;
    if (!FindPanelUnder(n, kHistoryBrushMarker, panel)) return DispatchMoreActions(runner);
    StepPause(kDemoPauseMs);
    if (TakenOver()) return RunnerState::RedoStep;
    const POINT start = PanelDragStart(panel, offsets[0], offsets[1]);
    if (!DemoMoveTo(start.x, start.y, kDemoPauseMs)) return RunnerState::RedoStep;
    SimulateLeftDown();
    StepPause(kDragHoldMs);
    const POINT end = {panel.left + offsets[2], panel.top + offsets[3]};
    bool takenOver;
    if (abs(offsets[3] - offsets[1]) > kJitterRise) {
        MoveCursorJitter(end.x, end.y);
        takenOver = TakenOver();
    } else {
        takenOver = MoveCursorHumanlike(end.x, end.y) == 2;
    }
    // Taken over on the way: the hand-over has let go of our button and
    // rewound the step; nothing more is sent.
    if (takenOver) return RunnerState::RedoStep;
    StepPause(kDragHoldMs);
    if (TakenOver()) return RunnerState::RedoStep;
    SimulateLeftUp();
    if (TakenOver()) return RunnerState::RedoStep;
    return DispatchMoreActions(runner);
}
