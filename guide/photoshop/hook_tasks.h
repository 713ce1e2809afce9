// Work that the mouse hook hands off. A low-level hook must answer at once:
// Windows removes a hook that keeps the system's input waiting. Anything that
// may wait for another thread's window (bringing Photoshop to the front,
// sending a message and waiting for its answer) runs here instead, on one
// worker thread, in the order the hook posted it.
#pragma once

#include <functional>

void PostHookTask(std::function<void()> task);

// Runs the task delayMs later on a short-lived thread of its own, so that a
// wait (a picture that settles, a dialog that closes after the click) delays
// neither the hook nor the other tasks.
void PostHookTaskAfter(unsigned delayMs, std::function<void()> task);
