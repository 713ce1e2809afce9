// Pumping the test thread's messages as the UI framework's own message loop
// does: every message first goes through CPaintManagerUI::TranslateMessage,
// so the skinned windows' key filters (Escape and the like) see the keys.
#pragma once

#include <windows.h>

#include "paint_manager.h"

// Pumps until pred() holds or the time is up; the last pred().
template <class Pred>
bool PumpFrameworkUntil(Pred pred, DWORD timeoutMs = 10000)
{
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (KiteLib::CPaintManagerUI::TranslateMessage(&msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (pred()) return true;
        if (GetTickCount() - start > timeoutMs) return pred();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

inline void PumpFrameworkFor(DWORD ms)
{
    const DWORD start = GetTickCount();
    PumpFrameworkUntil([&] { return GetTickCount() - start >= ms; }, ms + 1000);
}
