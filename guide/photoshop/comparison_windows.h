// The teacher's comparison windows ("ShadowWnd" and the layer-style picture
// "参考") and the Photoshop dialog they follow. The dialog watcher records the
// dialog in .//diaolog_compare.ini; when it closes, the comparison windows
// are closed too, by the watcher or at the learner's next click (the hook).
#pragma once

#include <windows.h>

extern const char kDialogCompareIni[];  // ".//diaolog_compare.ini"

// The dialog followed, or null. Cheap: no file, no message.
HWND ComparedDialog();
// Records the dialog (its handle, and its class and title in the file).
void RecordComparedDialog(HWND dialog);
// Forgets it and deletes the file.
void ForgetComparedDialog();
// Whether the followed dialog has closed: recorded and no longer shown.
bool ComparedDialogClosed();
// Asks "ShadowWnd" and "参考" to close (posted: they run modally on the
// runner's thread).
void CloseComparisonWindows();
// Whether a comparison window is up.
bool ComparisonShown();
