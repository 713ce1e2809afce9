// The item the learner has selected in the Explorer window the runner opened
// on the lesson's material folder, followed while the learner drags a
// picture from it into Photoshop.
#pragma once

#include <windows.h>

#include <atomic>

#include "cstring.h"
#include "shared_value.h"

extern SharedValue<CString> g_ExplorerSelection;    // "": the focused item's name
extern std::atomic<int> g_StopExplorerSelection;     // 0; 1 ends the thread

// The name of the focused item of the file list of the Explorer window
// ("CabinetWClass", else "ExploreWClass") shown in front; empty when there
// is no such window or no item has the focus.
CString ExplorerFocusedItem();

// Thread procedure (parameter unused): every 100 ms copies the focused
// item's name into g_ExplorerSelection (a moment without one keeps the last
// name) until g_StopExplorerSelection is set or the guide stops; it then
// clears the flag, which has done its work, for the next start. Returns 1.
DWORD WINAPI ExplorerSelectionThread(LPVOID);
