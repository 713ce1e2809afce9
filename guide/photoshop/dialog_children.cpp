/*
 * Callbacks for EnumChildWindows leave the control they find in shared globals, since their return
 * value only tells the enumeration to go on or stop. Separately, a file's path becomes a scroll
 * position: its folder is listed and sorted, the file's index gives the rows to scroll, and these
 * are scaled to the bar's range.
 */
#include "dialog_children.h"

#include <shlwapi.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cstring.h"
#include "text/code_page.h"

std::atomic<HWND> g_DialogEditBox(nullptr);
std::atomic<HWND> g_DialogListView(nullptr);
std::atomic<HWND> g_ExplorerScrollBar(nullptr);
std::atomic<HWND> g_ExplorerScrollBarParent(nullptr);
std::atomic<int> g_ScrollBarCount(0);

namespace {

bool HasClass(HWND wnd, const char* cls)
{
    // Starts empty, so a window whose class name can't be read matches nothing.
    char name[64] = "";
    GetClassNameA(wnd, name, sizeof(name));
    return lstrcmpiA(name, cls) == 0;
}

}  // namespace

BOOL CALLBACK FindEditProc(HWND wnd, LPARAM)
{
    if (!HasClass(wnd, "Edit")) return TRUE;
    g_DialogEditBox = wnd;
    return FALSE;
}

BOOL CALLBACK FindListViewProc(HWND wnd, LPARAM)
{
    if (!HasClass(wnd, "SysListView32")) return TRUE;
    g_DialogListView = wnd;
    return FALSE;
}

BOOL CALLBACK FindSecondScrollBarProc(HWND wnd, LPARAM lp)
{
    if (g_ScrollBarCount >= 2) return FALSE;
    // The system enumeration already visits grandchildren; walking each
    // child's children here as well meets windows twice, so only distinct
    // bars are counted.
    if (HasClass(wnd, "ScrollBar") && wnd != g_ExplorerScrollBar) {
        g_ExplorerScrollBar = wnd;
        g_ExplorerScrollBarParent = GetParent(wnd);
        if (++g_ScrollBarCount >= 2) return FALSE;
    }
    EnumChildWindows(wnd, FindSecondScrollBarProc, lp);
    // FALSE from the nested walk ends only that walk; the count is tested again to stop the outer
    // one too.
    return g_ScrollBarCount >= 2 ? FALSE : TRUE;
}

int OpenDialogScrollRows(int index, bool windows7)
{
    int ordinal = index + 1;
    if (windows7) return index <= 2 ? 0 : ordinal / 3;
    if (index <= 5) return 0;
    // Multiples of three lose one more, which keeps a row together: indexes 6 and 8 (ordinals 7
    // and 9) both give 1, index 9 gives 2.
    return ordinal % 3 != 0 ? ordinal / 3 - 1 : ordinal / 3 - 2;
}

bool IsWindows7()
{
    typedef LONG(WINAPI * RtlGetVersionFn)(OSVERSIONINFOW*);
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    RtlGetVersionFn get = ntdll ? (RtlGetVersionFn)(void*)GetProcAddress(ntdll, "RtlGetVersion") : nullptr;
    OSVERSIONINFOW info = {};
    info.dwOSVersionInfoSize = sizeof(info);
    // If the version can't be read, the rule for other systems applies.
    if (!get || get(&info) != 0) return false;
    return info.dwMajorVersion == 6 && info.dwMinorVersion == 1;
}

void ComputeOpenDialogScroll(const char* filePath, int minimum, int maximum, int& position)
{
    // Set first, so every early return below leaves 0.
    position = 0;
    if (!filePath || minimum >= maximum) return;
    CString path(filePath);
    int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    if (slash < 0) return;
    CString folder = path.Left(slash);
    std::wstring fileName = AnsiToWide(path.Mid(slash + 1));

    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((AnsiToWide(folder) + L"\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        if (!wcscmp(found.cFileName, L".") || !wcscmp(found.cFileName, L"..")) continue;
        names.push_back(found.cFileName);
    } while (FindNextFileW(find, &found));
    FindClose(find);

    std::sort(names.begin(), names.end(),
              [](const std::wstring& a, const std::wstring& b) { return StrCmpLogicalW(a.c_str(), b.c_str()) < 0; });
    int index = -1;
    for (size_t i = 0; i < names.size(); ++i)
        if (!lstrcmpiW(names[i].c_str(), fileName.c_str())) { index = (int)i; break; }
    if (index < 0) return;

    int rows = OpenDialogScrollRows(index, IsWindows7());
    int perRow = (int)names.size() / 3;
    // Fewer than three entries make perRow 0, which must not reach the division.
    if (rows <= 0 || perRow <= 0) return;
    // With 30 entries, maximum 1000 and rows 2: perRow is 10, position 200.
    position = rows * (maximum / perRow);
}
