// Window objects for the system's button and combo box controls.
//
// CComboBox receives its owner-draw requests back from its parent (through
// OnChildNotify): DrawItem and MeasureItem are for owner-drawn combo boxes to
// override.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "wnd.h"

class CButton : public CWnd {
public:
    // A push button (class BUTTON) as a child of the parent; WS_CHILD is added.
    virtual BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
};

class CComboBox : public CWnd {
public:
    int AddString(LPCSTR text) { return (int)SendMessage(CB_ADDSTRING, 0, (LPARAM)text); }
    int GetCount() const { return (int)SendMessage(CB_GETCOUNT); }
    int GetCurSel() const { return (int)SendMessage(CB_GETCURSEL); }
    int SetCurSel(int index) { return (int)SendMessage(CB_SETCURSEL, index); }
    int FindStringExact(int startAfter, LPCSTR text) const
    {
        return (int)SendMessage(CB_FINDSTRINGEXACT, startAfter, (LPARAM)text);
    }
    DWORD_PTR GetItemData(int index) const { return (DWORD_PTR)SendMessage(CB_GETITEMDATA, index); }
    int SetItemData(int index, DWORD_PTR data) { return (int)SendMessage(CB_SETITEMDATA, index, (LPARAM)data); }
    void GetLBText(int index, CString& text) const;
    // index -1: the selection field.
    int SetItemHeight(int index, UINT height) { return (int)SendMessage(CB_SETITEMHEIGHT, index, height); }

    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
