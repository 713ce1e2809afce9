// The window order of the stand-in's own windows: its panels and dialogs
// (owned by the main window, or by a dialog) stay above what owns them, as
// the editor's do on Windows.
#pragma once

#include <windows.h>

namespace standin {

// Whether the stand-in runs in Wine's own desktop, where the windows are not
// handed to a window manager: there Wine raises a window that takes the focus
// above all others on the screen, owned windows included.
bool InWinesOwnDesktop();

// Puts a shown window of ours back above the other windows that are not
// topmost (an owned one just above its owner), on the screen too: in Wine's
// own desktop the screen's order only follows a window that comes out on top
// of all.
void BringToTop(HWND wnd);

// From now on, whenever a window of this thread takes the focus, the shown
// windows owned by its top-level window are brought back above it, in their
// order, and so are those a pointer move finds below their owner in the
// window order. Only in Wine's own desktop, the only place that raises the
// owner above them.
void KeepOwnedWindowsAbove();

}  // namespace standin
