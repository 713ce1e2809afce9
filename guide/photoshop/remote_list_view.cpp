#include "remote_list_view.h"

#include <commctrl.h>

#include "window_answers.h"

static_assert(sizeof(LVITEMA) <= RemoteListView::kItemBytes, "the item record fits its reserved place");

RemoteListView::RemoteListView(HWND list) : list_(list)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(list, &pid);
    // Reserving, reading and writing its memory is all the guide does there.
    process_ = pid ? OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid) : nullptr;
    if (!process_) {
        failure_ = Failure::NoProcess;
        return;
    }
    remote_ = (BYTE*)VirtualAllocEx(process_, nullptr, kItemBytes + kTextBytes, MEM_COMMIT, PAGE_READWRITE);
    if (!remote_) failure_ = Failure::NoMemory;
}

RemoteListView::~RemoteListView()
{
    if (remote_) VirtualFreeEx(process_, remote_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
}

bool RemoteListView::Send(UINT message, WPARAM wp, LPARAM lp, DWORD_PTR& result) const
{
    return AskWindow(list_, message, wp, lp, &result);
}

int RemoteListView::Count() const
{
    DWORD_PTR count = 0;
    if (!Send(LVM_GETITEMCOUNT, 0, 0, count)) return -1;
    return (int)count;
}

int RemoteListView::FocusedItem() const
{
    DWORD_PTR item = 0;
    if (!Send(LVM_GETNEXTITEM, (WPARAM)-1, LVNI_FOCUSED, item)) return -1;
    return (int)item;
}

bool RemoteListView::ItemText(int item, CString& text) const
{
    if (failure_ != Failure::None) return false;
    LVITEMA record = {};
    record.mask = LVIF_TEXT;
    record.iItem = item;
    record.iSubItem = 0;
    record.pszText = (LPSTR)(remote_ + kItemBytes);
    record.cchTextMax = kTextBytes;
    char buffer[kTextBytes] = "";
    SIZE_T moved = 0;
    DWORD_PTR length = 0;
    if (!WriteProcessMemory(process_, remote_, &record, sizeof record, &moved) ||
        !Send(LVM_GETITEMTEXTA, item, (LPARAM)remote_, length) ||
        !ReadProcessMemory(process_, remote_ + kItemBytes, buffer, sizeof buffer, &moved))
        return false;
    buffer[kTextBytes - 1] = '\0';
    text = buffer;
    return true;
}

bool RemoteListView::ItemIconRect(int item, RECT& rect) const
{
    if (failure_ != Failure::None) return false;
    RECT asked = {LVIR_ICON, 0, 0, 0};
    RECT answer = {};
    SIZE_T moved = 0;
    DWORD_PTR ok = 0;
    if (!WriteProcessMemory(process_, remote_, &asked, sizeof asked, &moved) ||
        !Send(LVM_GETITEMRECT, item, (LPARAM)remote_, ok) || !ok ||
        !ReadProcessMemory(process_, remote_, &answer, sizeof answer, &moved))
        return false;
    rect = answer;
    return true;
}
