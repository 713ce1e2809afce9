/*
 * Finds Explorer's file list by window class, reads its focused row and, from a polling thread,
 * publishes the name. Each round searches for the windows anew, so an Explorer window closed or
 * opened meanwhile is noticed on the next round.
 */
#include "explorer_selection.h"

#include <commctrl.h>

#include "guide_stop.h"
#include "log_file.h"
#include "remote_list_view.h"

SharedValue<CString> g_ExplorerSelection;
std::atomic<int> g_StopExplorerSelection{0};

namespace {

const DWORD kFollowEveryMs = 100;

HWND FindExplorer()
{
    // A visible "CabinetWClass" window wins over any "ExploreWClass" one, whatever their stacking
    // order.
    for (const char* cls : {"CabinetWClass", "ExploreWClass"}) {
        for (HWND wnd = FindWindowExA(nullptr, nullptr, cls, nullptr); wnd; wnd = FindWindowExA(nullptr, wnd, cls, nullptr))
            if (IsWindowVisible(wnd)) return wnd;
    }
    return nullptr;
}

BOOL CALLBACK FirstListView(HWND child, LPARAM out)
{
    char cls[32] = "";
    GetClassNameA(child, cls, sizeof cls);
    if (lstrcmpA(cls, "SysListView32") != 0) return TRUE;
    *(HWND*)out = child;
    // FALSE ends the enumeration at the first match; without one the caller's handle stays null.
    return FALSE;
}

HWND FindFileList(HWND explorer)
{
    HWND view = FindWindowExA(explorer, nullptr, "SHELLDLL_DefView", nullptr);
    if (view) {
        HWND list = FindWindowExA(view, nullptr, "SysListView32", nullptr);
        if (list) return list;
    }
    // Deeper layouts: the first list view anywhere below the window.
    HWND found = nullptr;
    EnumChildWindows(explorer, FirstListView, (LPARAM)&found);
    return found;
}

}  // namespace

CString ExplorerFocusedItem()
{
    HWND explorer = FindExplorer();
    HWND list = explorer ? FindFileList(explorer) : nullptr;
    if (!list) return CString();
    // The list belongs to another process.
    RemoteListView view(list);
    const int item = view.FocusedItem();
    CString text;
    if (item < 0 || !view.ItemText(item, text)) return CString();
    return text;
}

DWORD WINAPI ExplorerSelectionThread(LPVOID)
{
    while (!g_StopExplorerSelection) {
        CString name = ExplorerFocusedItem();
        if (!name.IsEmpty() && name != g_ExplorerSelection.Get()) g_ExplorerSelection = name;
        if (SleepUnlessStopped(kFollowEveryMs)) break;
    }
    // Cleared on leaving, not on entry, so a stop requested before the first check still ends the
    // thread.
    g_StopExplorerSelection = 0;
    return 1;
}
