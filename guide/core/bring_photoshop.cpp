#include "bring_photoshop.h"

#include <windows.h>

namespace {

void Front(HWND wnd)
{
    if (!wnd) return;
    SetForegroundWindow(wnd);
    SetFocus(wnd);
}

}  // namespace

void BringPhotoshopToFront()
{
    HWND photoshop = FindWindowA("Photoshop", nullptr);
    HWND filter = FindWindowA("PSFilter_WindowClass", nullptr);
    HWND plugin = FindWindowA("StandardMultiplugin_WindowClass", nullptr);
    if (filter || plugin) {
        Front(filter);
        Front(plugin);
        return;
    }
    if (photoshop) {
        Front(photoshop);
        return;
    }
    POINT cursor;
    if (GetCursorPos(&cursor)) Front(WindowFromPoint(cursor));
}
