#include "file_dialog_list.h"

#include <string.h>

#include <string>

#include "dialog_children.h"
#include "globals.h"
#include "guide_stop.h"
#include "log_file.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "remote_list_view.h"
#include "ui_thread.h"
#include "window_answers.h"
#include "window_moves.h"

namespace {

const char kErrorTitle[] = "错误！";

// The learner is told in a message box the UI thread shows; the step goes on
// at once (it needs no answer), so the box never holds the lesson's thread or
// its clock. A demonstration's box leaves the foreground where the
// demonstration's input goes.
void TellListError(const char* text)
{
    g_LogFile.Log("file dialog list: %s", text);
    const std::string shown = text;
    const UINT style = g_bRadio ? MB_OK : MB_OK | MB_SETFOREGROUND;
    if (!PostToUiThread([shown, style] { MessageBoxA(nullptr, shown.c_str(), kErrorTitle, style); }))
        g_LogFile.Log("file dialog list: no UI thread to show the message on");
}

HWND FindFolderList(HWND dialog)
{
    // Explorer's own folder view, where a shell hosts the dialog's list.
    if (HWND top = FindWindowExA(nullptr, nullptr, "SysListView32", "FolderView")) {
        if (HWND inner = FindWindowExA(top, nullptr, "SysListView32", nullptr)) return inner;
    }
    g_DialogListView = nullptr;
    if (dialog) EnumChildWindows(dialog, FindListViewProc, 0);
    return g_DialogListView;
}

}  // namespace

bool FindListViewItem(HWND dialog, const CString& name, ListMatch match, RECT& rect)
{
    HWND list = FindFolderList(dialog);
    if (!list) {
        TellListError("[打开对话框] 尚未显示！");
        return false;
    }
    RemoteListView view(list);
    const int count = view.Count();
    if (count == -1) {
        TellListError("没有指定目标进程 ！");
        return false;
    }
    if (view.Failed() == RemoteListView::Failure::NoProcess) {
        TellListError("获取进程句柄操作失败！");
        return false;
    }
    if (view.Failed() == RemoteListView::Failure::NoMemory) {
        TellListError("无法分配内存！");
        return false;
    }
    // Each read is a round trip to the dialog's process: the texts are read
    // until one matches, and only the one rectangle that is given.
    RECT icon;
    for (int item = 0; item < count; ++item) {
        CString text;
        if (!view.ItemText(item, text) || !(match == ListMatch::Equal ? text == name : text.Find(name) >= 0)) continue;
        if (view.ItemIconRect(item, icon)) rect = icon;
        return true;
    }
    if (count > 0 && view.ItemIconRect(count - 1, icon)) rect = icon;
    return false;
}

HWND FindFileNameEdit(HWND dialog)
{
    g_DialogEditBox = nullptr;
    if (dialog) EnumChildWindows(dialog, FindEditProc, 0);
    return g_DialogEditBox;
}

void SetFileNameText(HWND edit, const CString& text)
{
    char buffer[1024] = "";
    lstrcpynA(buffer, text, sizeof buffer);
    SetWindowTextAsked(edit, buffer);
}

HWND FindFileDialog(const char* title) { return FindEditorDialog(title); }

namespace {

void Pause(DWORD ms)
{
    if (ms) StepPause(ms);
}

void PutTextOnClipboard(const CString& text)
{
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.GetLength() + 1)) {
        memcpy(GlobalLock(block), text.GetString(), text.GetLength() + 1);
        GlobalUnlock(block);
        if (!SetClipboardData(CF_TEXT, block)) GlobalFree(block);
    }
    CloseClipboard();
}

}  // namespace

// A character each was a round trip to the editor, each waited up to a
// second on a busy one. Into another process's name box the folder goes in
// one message, inserted at the caret as the typed characters would be; sent
// once, never again: should the box answer late, the text set afterwards
// still comes after it. The dialog itself, which has no caret, gets the
// characters from the window mover, so the step waits on those round trips
// no longer than kWindowAnswerMs in all and the dialog gets the same
// characters in the same order. A box of this process (whose late answer
// would read a buffer that is gone) and a window of this thread get them
// typed here.
void TypeFolderText(HWND target, HWND edit, const CString& folder)
{
    DWORD process = 0;
    const DWORD thread = GetWindowThreadProcessId(target, &process);
    if (target != edit && thread != GetCurrentThreadId()) {
        const CString text = folder;
        AskOfOtherWindow(target, [target, text] { SendString2(target, text); }, "took no typed folder");
        return;
    }
    if (target != edit || process == GetCurrentProcessId()) {
        SendString2(target, folder);
        return;
    }
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(edit, EM_REPLACESEL, TRUE, (LPARAM)folder.GetString(), SMTO_ABORTIFHUNG | SMTO_BLOCK,
                        kWindowAnswerMs, &ignored);
}

void TypeFolderIntoDialog(HWND dialog, HWND edit, const CString& folder, const FolderTypingPace& pace)
{
    PutTextOnClipboard(folder);
    Pause(pace.pauseMs);
    SendOnceToOtherWindow(edit, WM_SETFOCUS, 0, "", "took no focus");
    Pause(pace.pauseMs);
    TypeFolderText(pace.typeToDialog ? dialog : edit, edit, folder);
    Pause(pace.pauseMs);
    KeyDown(VK_CONTROL);
    Pause(pace.pauseMs);
    KeyPress('V');
    Pause(pace.pasteHoldMs);
    KeyUp(VK_CONTROL);
    Pause(pace.afterPasteMs);
    SetFileNameText(edit, folder);
    StepPause(300);
    BringOtherWindowToFront(dialog);
    StepPause(300);
    KeyPress(VK_RETURN);
    StepPause(1500);
}
