#include "bring_photoshop.h"

#include <windows.h>

namespace {

void Front(HWND wnd)
{
    if (!wnd) return;
    SetForegroundWindow(wnd);
    SetFocus(wnd);
}

// A shown window of the class: a hidden one is no open dialog, and giving
// it the focus would take the keys from the editor's own window.
HWND ShownWindowOf(const char* cls)
{
    HWND wnd = nullptr;
    while ((wnd = FindWindowExA(nullptr, wnd, cls, nullptr)) != nullptr)
        if (IsWindowVisible(wnd)) return wnd;
    return nullptr;
}

}  // namespace

HWND BringPhotoshopToFront()
{
    HWND photoshop = FindWindowA("Photoshop", nullptr);
    HWND filter = ShownWindowOf("PSFilter_WindowClass");
    HWND plugin = ShownWindowOf("StandardMultiplugin_WindowClass");
    if (filter || plugin) {
        Front(filter);
        Front(plugin);
        return plugin ? plugin : filter;
    }
    if (photoshop) {
        Front(photoshop);
        return photoshop;
    }
    POINT cursor;
    if (!GetCursorPos(&cursor)) return nullptr;
    HWND under = WindowFromPoint(cursor);
    Front(under);
    return under;
}
