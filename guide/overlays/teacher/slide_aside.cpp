#include "teacher/slide_aside.h"

#include "bitmap_buttons/state_bitmap_button.h"

int WorkAreaLeft(HWND window)
{
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcWork.left;
}

namespace {

void MoveBy(HWND window, RECT& r, int dx)
{
    OffsetRect(&r, dx, 0);
    SetWindowPos(window, HWND_TOPMOST, r.left, r.top, 0, 0, SWP_NOSIZE);
}

}  // namespace

void SlideOutLeft(HWND window, int keep)
{
    const int left = WorkAreaLeft(window);
    RECT r;
    GetWindowRect(window, &r);
    while (r.right > left + keep) MoveBy(window, r, -5);
}

void SlideBackIn(HWND window)
{
    const int left = WorkAreaLeft(window);
    RECT r;
    GetWindowRect(window, &r);
    while (r.left < left) MoveBy(window, r, 5);
}

void CreateSlideAsideButton(CWnd* window, CButton_two_type& button, UINT id)
{
    CRect client;
    window->GetClientRect(&client);
    const int w = client.Width(), h = client.Height();
    button.m_bFirstSet = 1;
    button.SetStateBitmaps("res\\按钮\\suojin_n.bmp", "res\\按钮\\suojin_p.bmp", "res\\按钮\\suojin_f.bmp",
                           "res\\按钮\\zhankai_n.bmp", "res\\按钮\\zhankai_p.bmp", "res\\按钮\\zhankai_f.bmp");
    button.Create("按钮", WS_VISIBLE | BS_FLAT, CRect(w - 20, h / 2 - 21, w - 2, h / 2), window, id);
}

void ToggleSlideAside(HWND window, CButton_two_type& button, int keep)
{
    if (button.m_bFirstSet == 1) {
        button.m_bFirstSet = 0;
        SlideOutLeft(window, keep);
    } else {
        button.m_bFirstSet = 1;
        SlideBackIn(window);
    }
    if (button.m_hWnd) button.Invalidate(TRUE);
}
