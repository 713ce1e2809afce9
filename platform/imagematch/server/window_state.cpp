/*
 * Answers numbered yes-or-no questions about a window and measures its client area; a handle that
 * names no window gives 0, just like a plain no.
 */
#include "window_state.h"

long WindowStateHolds(HWND window, long flag)
{
    if (!window || !IsWindow(window)) return 0;
    switch (flag) {
    case 0: return 1;
    case 1: return GetForegroundWindow() == window ? 1 : 0;
    case 2: return IsWindowVisible(window) ? 1 : 0;
    case 3: return IsIconic(window) ? 1 : 0;
    case 4: return IsZoomed(window) ? 1 : 0;
    case 5: return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) ? 1 : 0;
    case 6: {
        DWORD_PTR ignored;
        // Inverted: a window that does not answer the empty message within a second gives 1.
        return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &ignored) ? 0 : 1;
    }
    case 7: return IsWindowEnabled(window) ? 1 : 0;
    default: return 0;
    }
}

long WindowClientSize(HWND window, long* width, long* height)
{
    RECT r;
    // The sizes are written only on success.
    if (!window || !IsWindow(window) || !GetClientRect(window, &r)) return 0;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return 1;
}
