// The three watcher threads of a lesson. Each is a thread procedure whose
// parameter is unused; each polls in short waits and ends soon after the
// guide's stop is requested (guide_stop.h).
#pragma once

#include <windows.h>

// Moves the overlays out of the way while Photoshop is minimised or hidden,
// or while another program is in front, and puts them back when Photoshop
// returns; left alone while g_PlacingMaterial is set. A parked overlay stays
// "visible" (at the right of the screen, above its top), so waits on its
// visibility go on. Positions are kept in the overlays' hand-over files:
//   step bubble ("LineTipWnd")           .//LineTipWnd.ini           [LineTipWnd]
//   rectangle frame ("矩形选框_other")     .//rect_hwnd_rect_other.ini [rect_hwnd_rect_other]
//   shortcut hint (g_hShortcutKeyWnd)    .//short_key_rect.ini       [short_key_rect]
//   layer-style picture ("参考")          .//cankao_hwnd.ini          [cankao_hwnd]
//   history hint ("LishiWnd"; hidden, shown again through the guide host)
//                                        .//lishi_hwnd.ini           [lishi_hwnd]
// When Photoshop returns, the step panel is filled again (the guide host's
// RerunStepPanel), with g_KeepDoneButton set first when g_DoneButtonsShown is.
DWORD WINAPI PhotoshopStateWatcher(LPVOID);

// Follows Photoshop's dialogs for the teacher pictures, every 500 ms:
//  - g_bGradientEditorOpen (the gradient editor beside the properties panel),
//    repainting the adjustment-layer picture after each change;
//  - in guided mode, the comparison window ("ShadowWnd", else "3") is told
//    which sub-dialog came to the front (1148, 1127, 1135, 1133, 1134, 1147),
//    each time the front window changes; g_show_dia = 1 after each;
//  - the Photoshop dialog that the comparison follows is kept in
//    .//diaolog_compare.ini; when it closes, the comparison windows close too.
DWORD WINAPI PhotoshopDialogWatcher(LPVOID);

// Watches for the learner's Ctrl+Alt+Z (Photoshop's step backward) while
// neither g_RedoStepRequest nor g_RollbackWatcherPaused is set, and rolls the
// lesson back with it: the runner is paused, the history hint points at the
// History panel's selected state until the learner confirms it, and the
// lesson goes back one step per state rolled back (.//history.ini gets the
// range to redo). The runner is always released again: when the History
// panel or the hint is missing, when the hint is closed without a choice, or
// when the guide stops, the lesson stays at its step.
DWORD WINAPI HistoryRollbackWatcher(LPVOID);
// Whether a rollback watcher has its keyboard hook in place (on a thread of
// its own, which only answers it).
bool RollbackWatcherListening();
