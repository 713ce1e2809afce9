// The one way onto the UI thread.
//
// Windows belong to the thread that creates them and need that thread's
// message loop. The lesson runner, the watchers and the guidance threads ask
// the overlays to be created, filled, moved or shown through this helper, so
// every such window is born and changed on the UI thread:
//
//     PostToUiThread([=] { ... });                     // returns at once
//     RunOnUiThread([&] { bubble->ShowAt(...); });     // waits until it ran
//
// Work runs in the order it was asked for: posted work runs after the work
// posted before it, and waiting work after everything posted before it (a
// show posted and a hide that waits are never swapped). Showing and hiding
// an overlay from a lesson thread never waits (overlay_requests.h).
//
// The UI thread registers itself once (the main bar's start-up) with
// AttachUiThread; its message loop, or any modal loop on it, runs the work.
#pragma once

#include <windows.h>

#include <functional>

// Makes the calling thread the UI thread: creates the message-only window
// that receives the work. TRUE when it is (or already was) the UI thread.
BOOL AttachUiThread();
// Ends the registration (on the UI thread); work posted and not yet run is
// dropped.
void DetachUiThread();
// TRUE on the registered UI thread.
BOOL IsUiThread();

// Runs the work on the UI thread and returns when it has run, after the work
// posted before it (at once on the UI thread itself). FALSE when no UI
// thread is registered (the work does not run anywhere).
BOOL RunOnUiThread(const std::function<void()>& work);
// Queues the work for the UI thread and returns at once; it runs behind the
// work queued before it, also when the UI thread itself posts it (after the
// message it is handling). FALSE when no UI thread is registered.
BOOL PostToUiThread(std::function<void()> work);
