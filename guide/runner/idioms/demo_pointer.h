// What a demonstration does with the pointer around its clicks: the moves by
// an offset, and the wait for the overlays it has just asked for, so that
// its press does not reach the mouse hook while the UI thread lays them out.
#pragma once

#include <windows.h>

#include <functional>

// How long a demonstration waits for the frame and the bubble to show.
extern const DWORD kOverlaySettleMs;

// The pointer moved by (dx, dy) from where it is. false when the learner took
// the demonstration over (the step was rewound; nothing more may be sent).
bool MovePointerBy(int dx, int dy);
// The end of a demonstration's stroke, its left button held: a takeover
// check, one jump to `end`, pauseMs, a check, the button up. The learner's
// hand arriving while the button is held is handed over there and then:
// false, the hand-over has let go of the button where the stroke stood and
// of the keys the demonstration holds, and nothing more may be sent.
bool DemoStrokeTo(POINT end, DWORD pauseMs);
// Waits until the frame and the bubble just asked for are on the screen
// (at most kOverlaySettleMs): a demonstration's press while the UI thread still
// lays them out is lost under Wine.
void WaitOverlaysSettled();
// Waits (at most ms) until the UI thread has run a marker posted now, with
// the windows painted as `painted` says; false when the time ran out.
bool UiThreadCaughtUp(DWORD ms, const std::function<bool()>& painted);
