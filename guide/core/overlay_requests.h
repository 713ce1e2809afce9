// Overlays shown, moved and hidden for the lesson's threads.
//
// The runner, the guidance workers, the watchers and the mouse hook's tasks
// never wait for the UI thread to show or hide an overlay: a busy UI thread
// (or a window system that takes its time to unmap a window) would hold the
// lesson up. They post the change through the UI thread's queue, where it
// runs in the order asked, and go on at once. Until it has run, the window
// counts as the request leaves it: a wait that polls it right after asking
// sees the window as asked, not as it was.
//
//     ShowOverlay(hint, true);      // repainted and shown, without activation
//     HideOverlay(hint);            // hidden after the show, never before it
//     while (OverlayShown(hint)) Sleep(100);
//
// Write what the window reads when it shows (its fields, the INI record)
// before asking: the UI thread may run the request at once.
//
// Overlays never take activation: shows are SW_SHOWNOACTIVATE and moves keep
// SWP_NOACTIVATE. Without a registered UI thread (a program part running on
// its own) the changes are made in place, as asked; a show or hide of an
// overlay asked by another of our threads is left to the overlay's thread then.
#pragma once

#include <windows.h>

#include <functional>

// What a request leaves the window as.
enum class OverlayAfter { Shown, Hidden, AsItWas };

// Posts work that changes the overlay `wnd` to the UI thread and returns at
// once; the window counts as `after` until the work has run. Without a UI
// thread the work runs here and now.
void PostOverlayWork(HWND wnd, OverlayAfter after, std::function<void()> work);

// The same for an overlay that its work makes when it has no window yet:
// while `wnd` is not a window the caller waits for the UI thread to make it
// (once: the main bar makes them at start-up). On the UI thread the work
// runs at once.
void RunOverlayWork(HWND wnd, OverlayAfter after, std::function<void()> work);

// Shows the window without activating it; repaint: invalidated (with erase)
// first, so it paints what its fields say now.
void ShowOverlay(HWND wnd, bool repaint);
// Hides the window (nothing to do when it is hidden and nothing asked would
// show it).
void HideOverlay(HWND wnd);
// Moves the window to (x, y) topmost and shown, without sizing or
// activating it.
void PlaceOverlay(HWND wnd, int x, int y);
// Repaints the window (invalidated with erase), whether shown or not.
void RepaintOverlay(HWND wnd);

// Whether the window is shown, or will be once what was asked of it has run.
bool OverlayShown(HWND wnd);
