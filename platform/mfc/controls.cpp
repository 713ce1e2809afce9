#include "controls.h"

BOOL CButton::Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("BUTTON", caption, style, rect, parent, id);
}

void CComboBox::GetLBText(int index, CString& text) const
{
    int len = (int)SendMessage(CB_GETLBTEXTLEN, index);
    if (len == CB_ERR) {
        text.Empty();
        return;
    }
    char* buffer = text.GetBuffer(len);
    LRESULT copied = SendMessage(CB_GETLBTEXT, index, (LPARAM)buffer);
    text.ReleaseBuffer(copied == CB_ERR ? 0 : (int)copied);
}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        break;
    case WM_MEASUREITEM:
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        break;
    default:
        return FALSE;
    }
    *result = TRUE;
    return TRUE;
}
