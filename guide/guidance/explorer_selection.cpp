#include "explorer_selection.h"

#include <commctrl.h>

#include "guide_stop.h"
#include "log_file.h"

SharedValue<CString> g_ExplorerSelection;
std::atomic<int> g_StopExplorerSelection{0};

namespace {

const DWORD kFollowEveryMs = 100;
const int kTextBytes = 260;

HWND FindExplorer()
{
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

// The list belongs to another process: the item record and its text go
// through memory of that process.
CString ListItemText(HWND list, int item)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(list, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) return CString();
    CString text;
    SIZE_T size = sizeof(LVITEMA) + kTextBytes;
    BYTE* remote = (BYTE*)VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    if (remote) {
        LVITEMA record = {};
        record.mask = LVIF_TEXT;
        record.iItem = item;
        record.pszText = (LPSTR)(remote + sizeof(LVITEMA));
        record.cchTextMax = kTextBytes;
        char buffer[kTextBytes] = "";
        SIZE_T moved = 0;
        DWORD_PTR length = 0;
        if (WriteProcessMemory(process, remote, &record, sizeof record, &moved) &&
            SendMessageTimeoutA(list, LVM_GETITEMTEXTA, item, (LPARAM)remote, SMTO_ABORTIFHUNG, 1000, &length) &&
            ReadProcessMemory(process, remote + sizeof(LVITEMA), buffer, sizeof buffer, &moved)) {
            buffer[kTextBytes - 1] = '\0';
            text = buffer;
        }
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return text;
}

}  // namespace

CString ExplorerFocusedItem()
{
    HWND explorer = FindExplorer();
    HWND list = explorer ? FindFileList(explorer) : nullptr;
    if (!list) return CString();
    DWORD_PTR item = (DWORD_PTR)-1;
    if (!SendMessageTimeoutA(list, LVM_GETNEXTITEM, (WPARAM)-1, LVNI_FOCUSED, SMTO_ABORTIFHUNG, 1000, &item) ||
        (int)item < 0)
        return CString();
    return ListItemText(list, (int)item);
}

DWORD WINAPI ExplorerSelectionThread(LPVOID)
{
    while (!g_StopExplorerSelection) {
        CString name = ExplorerFocusedItem();
        if (!name.IsEmpty() && name != g_ExplorerSelection.Get()) g_ExplorerSelection = name;
        if (SleepUnlessStopped(kFollowEveryMs)) break;
    }
    g_StopExplorerSelection = 0;
    return 1;
}
