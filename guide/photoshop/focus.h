// Keyboard focus and visibility of Photoshop's windows and our overlays.
#pragma once

#include <windows.h>

// Only shown windows are taken: a hidden panel would swallow the keys.
//
// The filter or plug-in window ("StandardMultiplugin_WindowClass"), else a
// floating panel ("PSFloatC"), else the window under the cursor, is brought
// to the foreground and given the keyboard focus; then 200 ms pass.
void FocusPhotoshopPanel();
// The same without the 200 ms, for a window that hands the focus back from
// its own paint on the UI thread: a window repainting every 50 ms would keep
// that thread asleep, every other overlay and the mouse hook waiting, and its
// message queue never empty.
void HandFocusToPhotoshopPanel();

// A floating panel ("PSFloatC"), else the main window ("Photoshop"), else the
// window under the cursor, is brought to the foreground and given the focus.
void FocusPhotoshopWindow();

// Brings Photoshop to the front (BringPhotoshopToFront) and waits until a
// window of its process is the foreground window and has the keyboard focus,
// so that keys sent next reach it: Photoshop's own thread runs the activation,
// late when Photoshop is busy or the machine loaded, and keys sent before it
// are lost. Brings it again each second; gives up after timeoutMs, at once
// without a Photoshop window, and on a stop request (the caller must be a
// guide thread). True when Photoshop takes the keys.
bool BringPhotoshopToFrontForKeys(DWORD timeoutMs);

// Gives the keyboard focus to the window under the cursor.
void FocusWindowAtCursor();

// Hides a window (SW_HIDE); harmless when it was never created. On the UI
// thread (the windows' own code) at once; from any other thread through the
// UI thread's queue, without waiting (HideOverlay).
void HideWnd(HWND wnd);
// The same for a window object of the UI framework (anything with GetHWND()).
template <class Window>
void HideWnd(Window* window)
{
    if (window) HideWnd(window->GetHWND());
}
