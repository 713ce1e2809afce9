// The overlay dialogs that live for the whole run of the guide client: the
// main window creates them hidden at start-up, on the UI thread, and the
// lesson runner, the guidance threads and the mouse hook reach them through
// their process-wide pointers:
//
//   g_DiaRectModelWnd menu-area frame              (template 130)
//   g_RectOtherWnd    rectangle frame              (template 130)
//   g_MapTZJBWnd      gradient-editor picture      (template 170)
//   g_RoundWnd        ellipse highlight            (template 131)
//   g_ShortcutKeyWnd  keyboard-shortcut hint       (template 133)
//   g_TheTurePicWnd   shared layer-style picture   (template 136), titled "3",
//                     pinned at the screen's top-left corner, showing the
//                     course's result picture under the title "原图"
//   g_TransDialog     green marker, tab down       (template 157)
//   g_TransDialogUp   green marker, tab up         (template 157)
#pragma once

#include <windows.h>

#include <atomic>

class CDiaRectModel;
extern std::atomic<CDiaRectModel*> g_DiaRectModelWnd;

// Creates each dialog that does not exist yet and hides it (their own
// initialisation shows them). UI thread only; FALSE when one could not be
// created (the others are kept).
BOOL CreateOverlayDialogs();
// Destroys and deletes the dialogs and clears their pointers. UI thread only.
void DestroyOverlayDialogs();
