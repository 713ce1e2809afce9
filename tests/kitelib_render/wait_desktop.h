// Right after Wine's services start, the desktop may not take windows yet:
// wait (at most ten seconds) until a window can be made.
#pragma once

#include <windows.h>

inline void WaitForDesktop()
{
    for (int i = 0; i < 200; ++i) {
        HWND probe = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        if (probe) {
            DestroyWindow(probe);
            return;
        }
        Sleep(50);
    }
}
