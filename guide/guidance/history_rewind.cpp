#include "history_rewind.h"

#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "history_panel.h"
#include "log_file.h"
#include "overlay_access.h"
#include "overlay_services.h"

namespace {

const DWORD kBubbleGoneMs = 500;
// The panel's entries lie left of its picture, down to the newest state.
const int kPanelLeftOfPicture = 213;
const int kPanelRightOfPicture = 30;

void HideGuidance()
{
    HideOverlay(g_hShortcutKeyWnd);
    HideOverlay(FindMenuFrame());
    HideOverlay(FindStepBubble());
    HideOverlay(FindWindowA("XGWnd", nullptr));  // the step panel
}

void FrameEntries(const HistoryPlace& panel, const HistoryPlace& newest)
{
    int bottom = newest.y >= 0 ? newest.y + newest.height : panel.y + 200;
    WriteOtherRectBmp8(panel.x - kPanelLeftOfPicture, panel.y, kPanelLeftOfPicture + kPanelRightOfPicture,
                       bottom - panel.y + 4);
}

void ReleaseRunner()
{
    g_RedoStepRequest = 0;
    g_PauseRequest = 0;
    g_HistoryChoicePending = 1;
    g_StepBackEnabled = 1;
}

}  // namespace

DWORD WINAPI HistoryRewindThread(LPVOID)
{
    int fromStep = g_CurrentStep;
    bool stopped = SleepUnlessStopped(kBubbleGoneMs);
    HideGuidance();
    g_StepBackEnabled = 0;

    HistoryPlace panel = stopped ? HistoryPlace() : FindHistoryPanel();
    if (panel.y < 0) {
        // Without the panel there is nothing to choose from: the lesson stays
        // at its step and goes on, instead of staying paused.
        g_LogFile.Log("HistoryRewindThread: the History panel is not shown");
        ReleaseRunner();
        return 0;
    }
    FrameEntries(panel, FindSelectedHistoryState(panel));
    PlayOverlayVoicePrompt("从绿框里面选择要返回的历史步骤");
    int statesBack = 0;
    bool confirmed = AwaitHistoryChoice(panel, statesBack) == HistoryChoice::kConfirmed;
    HideOverlay(FindRectangleFrame());
    HideOverlay(FindHistoryHint());
    if (confirmed) GoBackHistoryStates(fromStep, statesBack);
    ReleaseRunner();
    return confirmed && statesBack > 0 ? 1 : 0;
}
