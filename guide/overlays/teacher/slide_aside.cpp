#include "teacher/slide_aside.h"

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
