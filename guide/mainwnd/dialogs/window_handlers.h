// Handlers that the guide client's skinned windows share.
#pragma once

#include <windows.h>

#include "window_wnd.h"

// Escape closes the window with result 2 and counts as handled; other keys
// are left to the window.
inline LRESULT CloseOnEscape(KiteLib::CWindowWnd& window, WPARAM key) {
    if (key != VK_ESCAPE) return 0;
    window.Close(2);
    return 1;
}

// Leaves a message to the paint manager and the default window procedure.
inline LRESULT PassMessageOn(BOOL& handled) {
    handled = FALSE;
    return 0;
}
