// The hidden window that owns the guide's overlays.
#pragma once

#include <windows.h>

// The one hidden, disabled top-level window of the UI thread, made there on
// the first call and shared by every overlay; null on any other thread (an
// owner of another thread would tie the two threads' input together). An
// overlay made with it as owner gets no task-bar button: Wine's shell gives
// one to every unowned top-level window, a tool window too, where Windows
// gives tool windows none. Disabled, it never takes the focus an overlay
// hands on as it closes; it covers the primary work area, so that an overlay
// centred on its owner stands where it stood centred on the screen.
HWND OverlayOwner();

// The owner for an overlay asked for with `parent`: that one, or OverlayOwner.
inline HWND OverlayOwnerOr(HWND parent)
{
    return parent ? parent : OverlayOwner();
}
