// The file list of an open file dialog (Photoshop's Save As and Open, which
// belong to Photoshop's process) and its file name box.
#pragma once

#include <windows.h>

#include "cstring.h"

enum class ListMatch { Equal, Contains };

// Finds the item whose text equals (or contains) name in the dialog's list
// ("SysListView32") and gives its icon rectangle in the list's client
// coordinates. When no item matches, rect is the last item's; with no list
// or no items it is left as it was. A missing list, a list that does not
// answer, and a process whose memory cannot be reached are told in a message
// box ("错误！") that the UI thread shows, not waited on. true when an item
// matched.
bool FindListViewItem(HWND dialog, const CString& name, ListMatch match, RECT& rect);

// The dialog's file name box: its first "Edit" child; null when none.
HWND FindFileNameEdit(HWND dialog);

// Puts text into the box (WM_SETTEXT of at most 1023 bytes).
void SetFileNameText(HWND edit, const CString& text);

// A visible top-level "#32770" window of another process titled so (the
// editor's dialogs); null when none.
HWND FindFileDialog(const char* title);

// How the folder's path goes into a file dialog's name box: the pause between
// the parts, how long Ctrl is held for the paste and the pause after it, and
// whether the typed characters go to the dialog (else to the box).
struct FolderTypingPace {
    DWORD pauseMs;
    DWORD pasteHoldMs;
    DWORD afterPasteMs;
    bool typeToDialog;
};
// The folder's characters typed into target, the dialog or its name box
// edit: a window of another thread waited on no longer than kWindowAnswerMs
// (logged when it did not answer by then).
void TypeFolderText(HWND target, HWND edit, const CString& folder);
// Points the dialog at the folder: the path put on the clipboard, typed into
// the name box and pasted there, then set as its text, the dialog in front
// and Enter, after which the dialog shows the folder (1.5 s allowed).
void TypeFolderIntoDialog(HWND dialog, HWND edit, const CString& folder, const FolderTypingPace& pace);
