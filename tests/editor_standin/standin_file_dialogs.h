// The stand-in editor's file dialogs and the Explorer window on a folder:
// the Save As and Open dialogs ("#32770" with a folder box, the places
// bar's Desktop button, a "SysListView32" of the folder's entries, the file
// name box, the format list and the Save or Open button) and a
// "CabinetWClass" window whose file list a picture is dragged from onto the
// editor. They live in the editor's process, so the guide reads their lists
// from another process as it reads the real ones. Each really saves or opens
// the file in the folder it shows and logs what it received.
#pragma once

#include <windows.h>

#include <string>

namespace standin {

// [window<index>] filedialog=save|open: the dialog window is made here.
bool IsFileDialog(int index);
HWND CreateFileDialog(const std::string& title, const RECT& rect, int index);
// [window<index>] of a "CabinetWClass" window: folder=, select=, sign=.
HWND CreateExplorerWindow(const std::string& title, const RECT& rect, int index);

// Provided by the editor (editor_standin.cpp): the reactions to a dialog
// button's click ("button <text>"), and to a document opened from a file
// dialog or dropped from Explorer ("opened").
void RunButtonReactions(const std::string& text);
void RunOpenedReactions();

// Ctrl+Alt+Z in the editor's main window: the picture the last drop from
// Explorer placed (its row at the top of the Layers panel, as the `opened`
// reactions add it) is taken away again. false when there is none.
bool UndoExplorerPlacing();

}  // namespace standin
