// Photoshop as a running program: its main window, starting it, asking it to
// close, and confirming the message dialogs it shows.
#pragma once

#include <windows.h>

#include "cstring.h"

// Photoshop's main window (class "Photoshop"), or null.
HWND FindPhotoshopWindow();

// The screen rectangle the editor's interface fills, its menu bar at the top
// and its panels' buttons at the bottom: the main window's client area (a
// normal window keeps its caption and borders out of it; the caption-less
// form's is the whole window). false for no window.
bool PhotoshopInterfaceRect(HWND main, RECT& rect);

// wnd belongs to Photoshop's process (shown or not); false without the editor.
bool InPhotoshopProcess(HWND wnd);

// wnd is shown and belongs to Photoshop's process (its main window, one of
// its children or another of its windows), not to ours or another program's.
bool IsPhotoshopWindow(HWND wnd);

// The top-level window of wnd when it is one of Photoshop's own other than
// its main window (a dialog or pop-up of the editor, shown), else null: the
// window a step types into, never the main window's options bar.
HWND PhotoshopPopUpOf(HWND wnd);

// The shown dialog or pop-up of Photoshop's (not its main window) that holds
// the screen point, our own windows (the overlays laid over the editor) and
// the main window looked past; null where another program's window lies
// above it there, or none holds the point.
HWND PhotoshopDialogAt(POINT at);

// Polls every pollMs until Photoshop's main window exists or timeoutMs has
// passed (or, when stopAware, the guide's stop is requested).
HWND WaitForPhotoshopWindow(DWORD timeoutMs, DWORD pollMs, bool stopAware);

// Starts Photoshop.exe from its folder, asking for elevation first and
// starting it plainly where elevation is not offered. false when it could not
// be started or the learner refused the elevation.
bool StartPhotoshop(const CString& exe);

// Asks Photoshop to close (WM_CLOSE to its main window) and waits up to
// timeoutMs for its process to end. true when it has ended (or was not
// running). It is never killed: a learner's unsaved work stays its own.
bool ClosePhotoshop(DWORD timeoutMs);

// Presses "确定" in every shown message dialog ("#32770") of Photoshop's
// process: the dialogs it shows at start-up. The number of dialogs confirmed.
int ConfirmPhotoshopDialogs();

// Copies the shipped preference and workspace files (the tree under from)
// into Photoshop's settings folder. A file it replaces is first kept under
// <settings>\vesk_backup\ (once: the learner's own file, not ours). false
// when from is missing or a file could not be copied.
bool InstallPhotoshopSettings(const CString& from, const CString& settingsFolder);
