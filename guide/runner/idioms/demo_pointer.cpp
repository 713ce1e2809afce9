// What a demonstration does with the pointer around its clicks.
#include "demo_pointer.h"

#include <atomic>
#include <memory>

#include "finders.h"
#include "globals.h"
#include "demo_takeover.h"
#include "guide_stop.h"
#include "log_file.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "simulated_input.h"
#include "step_idioms.h"

const DWORD kOverlaySettleMs = 3000;

// Under Wine a relative move of the plug-in leaves the X server's pointer
// behind, which takes its place back later: the move goes onto the
// absolute point.
bool MovePointerBy(int dx, int dy)
{
    POINT at = {0, 0};
    GetCursorPos(&at);
    return MoveCursorHumanlike(at.x + dx, at.y + dy) != 2 && !(g_bRadio && DemoTakeoverCheck() == 2);
}

bool DemoStrokeTo(POINT end, DWORD pauseMs)
{
    if (TakenOver()) return false;
    WarpCursor(end.x, end.y);  // one jump, as the teacher's release
    StepPause(pauseMs);
    if (TakenOver()) return false;
    SimulateLeftUp();
    return true;
}

// Waits (at most ms) until the UI thread has run a marker posted now, with
// the windows painted as `painted` says; false when the time ran out.
bool UiThreadCaughtUp(DWORD ms, const std::function<bool()>& painted)
{
    auto reached = std::make_shared<std::atomic<bool>>(false);
    PostOverlayWork(FindMenuFrame(), OverlayAfter::AsItWas, [reached] { *reached = true; });
    for (DWORD waited = 0; waited < ms; waited += 10) {
        if (*reached && painted()) return true;
        StepPause(10);
    }
    return false;
}

// The UI thread has run the requests (a marker posted after them has run)
// and both windows have painted. The mouse hook, on that thread, cannot
// answer a press in time while it lays them out.
void WaitOverlaysSettled()
{
    const HWND frame = FindMenuFrame(), bubble = FindStepBubble();
    const auto painted = [](HWND wnd) { return !wnd || !IsWindowVisible(wnd) || !GetUpdateRect(wnd, nullptr, FALSE); };
    if (!UiThreadCaughtUp(kOverlaySettleMs, [&] { return painted(frame) && painted(bubble); }))
        g_LogFile.Log("the overlays took more than %d ms to show; the demonstration goes on", (int)kOverlaySettleMs);
}
