/*
 * Starts, finds, waits for and closes Photoshop, answers its message boxes and copies a settings
 * tree into its folder. Whatever needs the program begins at FindPhotoshopWindow: the main
 * window's process id then decides which other windows belong to it. Nothing is cached, so a
 * restarted Photoshop is picked up at the next call.
 */
#include "photoshop_process.h"

#include <shellapi.h>

#include "files/folder_tree.h"
#include "files/path_join.h"
#include "guide_stop.h"
#include "log_file.h"
#include "overlay_access.h"
#include "scoped.h"

namespace {

DWORD ProcessOf(HWND wnd)
{
    DWORD pid = 0;
    if (wnd) GetWindowThreadProcessId(wnd, &pid);
    return pid;
}

// Sets error only on failure. SEE_MASK_FLAG_NO_UI suppresses the system's error box, leaving the
// caller to decide what a failure means.
bool Launch(const CString& exe, const CString& folder, const char* verb, DWORD& error)
{
    SHELLEXECUTEINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = verb;
    info.lpFile = exe;
    info.lpDirectory = folder;
    info.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExA(&info)) {
        error = GetLastError();
        return false;
    }
    // SEE_MASK_NOCLOSEPROCESS makes this handle ours to close; it can be null even after a
    // successful start.
    if (info.hProcess) CloseHandle(info.hProcess);
    return true;
}

// Travels through EnumWindows as its LPARAM: pid goes in, the number of dialogs answered comes
// out.
struct DialogSearch {
    DWORD pid;
    int confirmed;
};

BOOL CALLBACK FindConfirmButton(HWND child, LPARAM param)
{
    HWND* button = (HWND*)param;
    if (WindowIs(child, "Button", "确定") && IsWindowVisible(child)) {
        *button = child;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK ConfirmDialog(HWND wnd, LPARAM param)
{
    DialogSearch* search = (DialogSearch*)param;
    if (!IsWindowVisible(wnd) || !WindowIs(wnd, "#32770") || ProcessOf(wnd) != search->pid) return TRUE;
    HWND button = nullptr;
    EnumChildWindows(wnd, FindConfirmButton, (LPARAM)&button);
    // TRUE continues the enumeration, so a dialog without the button is passed over and several
    // open ones are answered in one pass.
    if (!button) return TRUE;
    // Posted as the button's own notification: the dialog acts as if it had
    // been clicked, and a dialog that hangs cannot hold us.
    PostMessageA(wnd, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), (LPARAM)button);
    // Counts clicks posted, not dialogs seen to close.
    ++search->confirmed;
    return TRUE;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Copies the folder from into to; a file it replaces goes to backup first,
// unless backup already holds one.
bool CopySettingsTree(const std::string& from, const std::string& to, const std::string& backup)
{
    WIN32_FIND_DATAA found;
    ScopedFindFile find(FindFirstFileA(JoinPath(from.c_str(), "*").c_str(), &found));
    if (!find.Valid()) return false;
    bool ok = CreateFolderTree(to.c_str());
    do {
        std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) continue;  // links are not ours to follow
        std::string source = JoinPath(from.c_str(), name.c_str()), target = JoinPath(to.c_str(), name.c_str());
        std::string kept = JoinPath(backup.c_str(), name.c_str());
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // The recursive call stands before ok: the other way round, one earlier failure would
            // skip all later subfolders.
            ok = CopySettingsTree(source, target, kept) && ok;
            continue;
        }
        // The first replaced file is the one kept: a second run finds kept in place and leaves it,
        // so the backup is not overwritten with files from the first run.
        if (Exists(target) && !Exists(kept) && CreateFolderTree(backup.c_str()))
            CopyFileA(target.c_str(), kept.c_str(), TRUE);
        if (!CopyFileA(source.c_str(), target.c_str(), FALSE)) {
            g_LogFile.Log("Photoshop settings: %s not copied", target.c_str());
            ok = false;
        }
    } while (FindNextFileA(find, &found));
    return ok;
}

}  // namespace

HWND FindPhotoshopWindow() { return FindWindowA("Photoshop", nullptr); }

bool PhotoshopInterfaceRect(HWND main, RECT& rect) { return ClientRectOnScreen(main, rect); }

bool InPhotoshopProcess(HWND wnd)
{
    const HWND main = FindPhotoshopWindow();
    // Both handles are checked first because ProcessOf gives 0 for null, and two missing windows
    // would otherwise count as one process.
    return main && wnd && ProcessOf(wnd) == ProcessOf(main);
}

bool IsPhotoshopWindow(HWND wnd) { return wnd && IsWindowVisible(wnd) && InPhotoshopProcess(wnd); }

HWND PhotoshopPopUpOf(HWND wnd)
{
    // GA_ROOT climbs parents, not owners: a control leads to its dialog, and a dialog owned by the
    // main window stays its own root.
    const HWND root = wnd ? GetAncestor(wnd, GA_ROOT) : nullptr;
    if (!root || root == FindPhotoshopWindow()) return nullptr;
    return IsPhotoshopWindow(root) ? root : nullptr;
}

HWND PhotoshopDialogAt(POINT at)
{
    // Top to bottom: the first shown window holding the point that is neither
    // ours nor the main window (which a dialog it owns is always above, but
    // for Wine at times).
    const HWND main = FindPhotoshopWindow();
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
        RECT r;
        if (w == main || !IsWindowVisible(w) || ProcessOf(w) == GetCurrentProcessId() || !GetWindowRect(w, &r) ||
            !PtInRect(&r, at))
            continue;
        // Another program's window on top ends the search with null, even when a Photoshop dialog
        // lies beneath it.
        return InPhotoshopProcess(w) ? w : nullptr;
    }
    return nullptr;
}

HWND WaitForPhotoshopWindow(DWORD timeoutMs, DWORD pollMs, bool stopAware)
{
    DWORD start = GetTickCount();
    for (;;) {
        HWND wnd = FindPhotoshopWindow();
        // The window is looked for before the time is checked, so a timeout of 0 still looks once.
        // With 1000 ms and polls of 300 the last look comes at about 1200 ms.
        if (wnd || GetTickCount() - start >= timeoutMs) return wnd;
        // The comma expression makes the plain pause count as false, so only a stop request leaves
        // the loop here.
        if (stopAware ? SleepUnlessStopped(pollMs) : (StepPause(pollMs), false)) return nullptr;
    }
}

bool StartPhotoshop(const CString& exe)
{
    CString folder(PathFolder(exe).c_str());
    DWORD error = 0;
    if (Launch(exe, folder, "runas", error)) return true;
    // A refusal is final; only other errors fall through to the plain start.
    if (error == ERROR_CANCELLED) {
        g_LogFile.Log("Photoshop: the learner refused to start it elevated");
        return false;
    }
    // No elevation here (an older system, or none offered): start it plainly.
    if (Launch(exe, folder, "open", error)) return true;
    g_LogFile.Log("Photoshop: %s could not be started (%d)", (const char*)exe, (int)error);
    return false;
}

bool ClosePhotoshop(DWORD timeoutMs)
{
    HWND wnd = FindPhotoshopWindow();
    if (!wnd) return true;
    // Opened before WM_CLOSE is posted, while the window can still name its process; the handle
    // stays good after the window is gone.
    AutoCloseHandle process(OpenProcess(SYNCHRONIZE, FALSE, ProcessOf(wnd)));
    PostMessageA(wnd, WM_CLOSE, 0, 0);
    // With a handle, true means the process has ended. Without one, the loop below can only tell
    // that the window is gone.
    if (process.Valid()) return WaitForSingleObject(process, timeoutMs) == WAIT_OBJECT_0;
    DWORD start = GetTickCount();
    while (IsWindow(wnd) && GetTickCount() - start < timeoutMs) StepPause(200);
    return !IsWindow(wnd);
}

int ConfirmPhotoshopDialogs()
{
    DialogSearch search = {ProcessOf(FindPhotoshopWindow()), 0};
    // Without Photoshop the pid is 0, and there is nothing to enumerate.
    if (!search.pid) return 0;
    EnumWindows(ConfirmDialog, (LPARAM)&search);
    return search.confirmed;
}

bool InstallPhotoshopSettings(const CString& from, const CString& settingsFolder)
{
    if (from.IsEmpty() || settingsFolder.IsEmpty() || !Exists(from.GetString())) return false;
    // The backup mirrors the tree inside the settings folder: a replaced a\b.txt is kept as
    // vesk_backup\a\b.txt.
    return CopySettingsTree(from.GetString(), settingsFolder.GetString(),
                            JoinPath(settingsFolder, "vesk_backup"));
}
