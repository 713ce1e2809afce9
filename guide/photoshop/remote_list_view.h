// A list view ("SysListView32") of another process: Explorer's file list,
// the editor's file dialogs. Its item records, texts and rectangles are
// exchanged through memory reserved in that process, as the list's messages
// carry pointers that only mean something there.
#pragma once

#include <windows.h>

#include "cstring.h"

class RemoteListView {
public:
    enum class Failure { None, NoProcess, NoMemory };

    // Opens the list's process with the rights that reserve, read and write
    // its memory, and reserves there one item record and a text buffer.
    explicit RemoteListView(HWND list);
    ~RemoteListView();
    RemoteListView(const RemoteListView&) = delete;
    RemoteListView& operator=(const RemoteListView&) = delete;

    // None once the process is open and the memory reserved.
    Failure Failed() const { return failure_; }
    // LVM_GETITEMCOUNT; -1 when the list does not answer.
    int Count() const;
    // LVM_GETNEXTITEM with LVNI_FOCUSED; -1 when no item has the focus.
    int FocusedItem() const;
    // Item text (sub-item 0, at most kTextBytes - 1 bytes). false when the
    // list did not answer or the memory could not be read.
    bool ItemText(int item, CString& text) const;
    // The item's icon rectangle (LVIR_ICON) in the list's client coordinates.
    bool ItemIconRect(int item, RECT& rect) const;

    enum { kTextBytes = 512, kItemBytes = 128 };  // room for the 64-bit build's record too

private:
    bool Send(UINT message, WPARAM wp, LPARAM lp, DWORD_PTR& result) const;

    HWND list_;
    HANDLE process_ = nullptr;
    BYTE* remote_ = nullptr;  // kItemBytes of item record, then kTextBytes of text
    Failure failure_ = Failure::None;
};
