#include "history_panel.h"

#include <windows.h>

#include "finders.h"
#include "globals.h"
#include "guide_host.h"
#include "guide_stop.h"
#include "handover_files.h"
#include "log_file.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"

namespace {

const DWORD kChoicePollMs = 10;
const DWORD kFollowEveryMs = 200;  // the hint follows a changed selection
const int kHintLeftOfPanel = 213 + 180;
const int kHintAboveEntry = 5;

}  // namespace

HistoryPlace FindHistoryPanel()
{
    HistoryPlace f;
    VARIANT x, y;
    if (FindPic(g_ScreenWidth / 2, 0, g_ScreenWidth, g_ScreenHeight, AppFindpicList({"27.bmp", "27_1.bmp"}), "303030",
                1.0, 0, &x, &y) < 0)
        return f;
    f.x = PluginCoord(x);
    f.y = PluginCoord(y);
    return f;
}

HistoryPlace FindSelectedHistoryState(const HistoryPlace& panel)
{
    HistoryPlace f;
    CString list = AppFindpicList({"选中的历史记录位置1.bmp", "选中的历史记录位置2.bmp", "选中的历史记录位置3.bmp",
                                   "选中的历史记录位置4.bmp"});
    VARIANT x, y;
    long index = FindPic(g_ScreenWidth / 2, panel.y, g_ScreenWidth, g_ScreenHeight, list, "303030", 1.0, 0, &x, &y);
    if (index < 0) return f;
    f.x = PluginCoord(x);
    f.y = PluginCoord(y);
    f.height = ListPictureHeight(list, (int)index);
    return f;
}

int HistoryHintX(const HistoryPlace& panel) { return panel.x - kHintLeftOfPanel; }
int HistoryHintY(const HistoryPlace& state) { return state.y - kHintAboveEntry; }

HistoryChoice AwaitHistoryChoice(const HistoryPlace& panel, int& statesBack)
{
    HistoryPlace selected = FindSelectedHistoryState(panel);
    if (selected.y < 0 || selected.height <= 0) {
        g_LogFile.Log("history: no selected History state");
        return HistoryChoice::kCancelled;
    }
    int newestY = selected.y + statesBack * selected.height;
    GuideHost& host = CurrentGuideHost();
    if (!host.ShowHistoryHint(HistoryHintX(panel), HistoryHintY(selected))) {
        g_LogFile.Log("history: no history hint to ask with");
        return HistoryChoice::kCancelled;
    }
    DWORD lastFollow = GetTickCount();
    while (g_HistoryChoicePending == 1) {
        if (PumpUnlessStopped(kChoicePollMs)) return HistoryChoice::kCancelled;
        if (!FindHistoryHint()) return HistoryChoice::kCancelled;  // closed without a choice
        if (GetTickCount() - lastFollow < kFollowEveryMs) continue;
        lastFollow = GetTickCount();
        HistoryPlace now = FindSelectedHistoryState(panel);
        if (now.y >= 0 && now.y != selected.y) {
            selected = now;
            host.ShowHistoryHint(HistoryHintX(panel), HistoryHintY(selected));
        }
    }
    statesBack = (newestY - selected.y + selected.height / 2) / selected.height;
    return HistoryChoice::kConfirmed;
}

void GoBackHistoryStates(int fromStep, int statesBack)
{
    int toStep = fromStep - statesBack;
    if (toStep < 0) toStep = 0;
    g_LogFile.Log("history: %d states back, step %d to %d", statesBack, fromStep, toStep);
    if (statesBack <= 0 || toStep == fromStep) return;
    WriteRedoRange(toStep + 1, fromStep + 1);
    g_CurrentStep = toStep;
    DeleteHandOverFiles(kRollbackHandOverFiles);
}
