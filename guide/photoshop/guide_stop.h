// Asking the guide's worker threads (the Photoshop start-up thread, the three
// watchers, the Layers-panel calibration) to end. Every wait of theirs is a
// wait on this request, so a thread ends within a short, bounded time of it.
//
// Each lesson has a request of its own: a thread keeps the one that was
// current when it first asked (at its start), so a thread of an earlier
// lesson that is still ending is never revived by the next lesson's start.
#pragma once

#include <windows.h>

#include "thread_pauses.h"  // StepPause, and how the waits below are counted

// Sets the current lesson's request.
void RequestGuideStop();
// Makes a fresh, unset request current, for the threads of a new lesson.
void ResetGuideStop();

// For the calling thread (bound to the request current at its first call):
bool GuideStopRequested();
// Waits up to ms. true when the stop was requested (at once when it already was).
bool SleepUnlessStopped(DWORD ms);
// PauseUntil with pauses that end on the stop: false when the bound passed or
// the stop came first (GuideStopRequested() tells which).
bool PauseUntilUnlessStopped(const std::function<bool()>& done, DWORD boundMs, DWORD pollMs);
// Like SleepUnlessStopped, but pumps the calling thread's messages meanwhile
// (a thread that owns a hook or a window must keep them served).
bool PumpUnlessStopped(DWORD ms);
