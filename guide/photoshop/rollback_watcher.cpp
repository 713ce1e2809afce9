// HistoryRollbackWatcher: the learner's Ctrl+Alt+Z rolls the lesson back.
#include "watchers.h"

#include <atomic>

#include "finders.h"
#include "globals.h"
#include "guide_host.h"
#include "guide_stop.h"
#include "handover_files.h"
#include "history_panel.h"
#include "hook_thread.h"
#include "log_file.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"

namespace {

const DWORD kPollMs = 100;
const DWORD kPanelSettleMs = 300;   // Photoshop moves its History selection

// The learner's presses of Photoshop's step backward (Ctrl+Alt+Z) and step
// forward (Ctrl+Shift+Z), counted by the keyboard hook on its own thread
// (this watcher's searches of the screen would hold every key meanwhile).
// Our own simulated keys arrive injected and do not count.
std::atomic<int> g_BackPresses{0}, g_ForwardPresses{0};
HookThread g_KeyHookThread("rollback: the keyboard hook");

// Modifiers as the hook saw them go down and up, besides the system's own
// key state (which may lag behind the hook under load); the hook's thread
// only.
bool g_CtrlDown = false, g_AltDown = false, g_ShiftDown = false;

bool Held(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

void TrackModifier(DWORD vk, bool down)
{
    if (vk == VK_CONTROL || vk == VK_LCONTROL || vk == VK_RCONTROL) g_CtrlDown = down;
    if (vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU) g_AltDown = down;
    if (vk == VK_SHIFT || vk == VK_LSHIFT || vk == VK_RSHIFT) g_ShiftDown = down;
}

LRESULT CALLBACK RollbackKeyProc(int code, WPARAM wParam, LPARAM lParam)
{
    const KBDLLHOOKSTRUCT* key = (const KBDLLHOOKSTRUCT*)lParam;
    if (code == HC_ACTION && key) {
        bool down = wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN;
        TrackModifier(key->vkCode, down);
        if (down && key->vkCode == 'Z' && !(key->flags & LLKHF_INJECTED) && (g_CtrlDown || Held(VK_CONTROL))) {
            if (g_AltDown || Held(VK_MENU)) ++g_BackPresses;
            else if (g_ShiftDown || Held(VK_SHIFT)) ++g_ForwardPresses;
        }
    }
    return CallNextHookEx(g_KeyHookThread.Hook(), code, wParam, lParam);
}

// Net states stepped back since the last call.
int TakePresses() { return g_BackPresses.exchange(0) - g_ForwardPresses.exchange(0); }

void RollBack()
{
    int fromStep = g_CurrentStep;
    g_PauseRequest = 1;
    g_RedoStepRequest = 1;
    g_StopVoice = 1;
    g_StepBackEnabled = 0;
    HideOverlay(FindStepBubble());
    HideOverlay(g_hShortcutKeyWnd);

    bool stopped = PumpUnlessStopped(kPanelSettleMs);
    int statesBack = TakePresses();
    HistoryPlace panel = stopped ? HistoryPlace() : FindHistoryPanel();
    if (panel.y < 0) {
        if (!stopped) g_LogFile.Log("rollback: the History panel is not shown; the lesson stays at its step");
    } else if (AwaitHistoryChoice(panel, statesBack) == HistoryChoice::kConfirmed) {
        GoBackHistoryStates(fromStep, statesBack);
    }
    // Whatever happened, the runner goes on.
    HideOverlay(FindHistoryHint());
    g_RedoStepRequest = 0;
    g_PauseRequest = 0;
    g_HistoryChoicePending = 1;
    g_StepBackEnabled = 1;
    TakePresses();
}

}  // namespace

DWORD WINAPI HistoryRollbackWatcher(LPVOID)
{
    if (GuideStopRequested()) return 0;  // binds this thread to the current lesson's stop
    g_KeyHookThread.Install(WH_KEYBOARD_LL, RollbackKeyProc);
    while (!PumpUnlessStopped(kPollMs)) {
        if (g_RedoStepRequest || g_RollbackWatcherPaused) {
            TakePresses();  // presses meanwhile belong to another rewind or to the runner
            continue;
        }
        if (g_BackPresses > 0) RollBack();
    }
    g_KeyHookThread.Remove();
    return 0;
}

bool RollbackWatcherListening() { return g_KeyHookThread.Hook() != nullptr; }
