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
// Waits until the frame and the bubble just asked for are on the screen
// (at most kOverlaySettleMs): a demonstration's press while the UI thread still
// lays them out is lost under Wine.
void WaitOverlaysSettled();
// Waits (at most ms) until the UI thread has run a marker posted now, with
// the windows painted as `painted` says; false when the time ran out.
bool UiThreadCaughtUp(DWORD ms, const std::function<bool()>& painted);
