#include "task_bar.h"

HWND TaskBar()
{
    HWND tray = FindWindowA("Shell_TrayWnd", nullptr);
    return tray && IsWindowVisible(tray) ? tray : nullptr;
}

int TaskBarButtons()
{
    HWND tray = TaskBar();
    int shown = 0;
    for (HWND child = tray ? GetWindow(tray, GW_CHILD) : nullptr; child; child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child)) ++shown;
    return shown;
}

RECT TaskBarButtonOf(HWND window)
{
    HWND tray = TaskBar();
    if (!tray || !window) return {};
    for (HWND child = GetWindow(tray, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r;
        if (IsWindowVisible(child) && GetWindowLongA(child, GWL_ID) == (LONG)(LONG_PTR)window && GetWindowRect(child, &r))
            return r;
    }
    return {};
}
