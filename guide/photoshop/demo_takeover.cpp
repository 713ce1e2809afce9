#include "demo_takeover.h"

#include <windows.h>

#include "globals.h"

int DemoTakeoverCheck()
{
    if (g_DemoMayRun) return 1;
    // Hand the mouse back in a clean state: a demonstration may have been
    // holding the button in the middle of a drag.
    if (GetAsyncKeyState(VK_LBUTTON) & 0x8000) mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    g_DemoTakenOver = 1;
    g_DemoMayRun = 1;
    return 2;
}
