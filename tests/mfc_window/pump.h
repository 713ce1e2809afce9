// Pumping this thread's messages in a test the way the application's loop
// does, dialogs' keys included.
#pragma once

#include <windows.h>

#include "wnd.h"

// Pumps until pred() holds or the time is up; the last pred().
template <class Pred>
bool PumpUntilHolds(Pred pred, DWORD timeoutMs = 5000)
{
    DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (AfxPreTranslateMessage(&msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (pred()) return true;
        if (GetTickCount() - start > timeoutMs) return pred();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

inline void PumpForMs(DWORD ms)
{
    DWORD start = GetTickCount();
    PumpUntilHolds([&] { return GetTickCount() - start >= ms; }, ms + 1000);
}
