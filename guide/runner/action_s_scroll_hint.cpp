// Action S's scroll hint: the row a step wants lies outside the visible part
// of the Layers panel, so the learner is asked to drag the panel's scroll bar
// to a dashed line and let go there; the action then runs again on the
// scrolled panel.
#include "action_s.h"

#include <stdlib.h>

#include "action_s_layer_frames.h"
#include "bubble_placers.h"
#include "globals.h"
#include "highlight_writers.h"
#include "layers_panel_workers.h"
#include "log_file.h"
#include "overlay_access.h"
#include "step_idioms.h"
#include "thread_text.h"

namespace {

// The scroll-bar measurement looks for the bar for a few seconds itself.
const DWORD kScrollTargetWaitMs = 15000;
const DWORD kPollMs = 10;

const char kTitle[] = "拖动滚动条";
const char kDownText[] = "往下拖动图层面板滚动条到虚线位置，然后释放鼠标";
const char kUpText[] = "往上拖动图层面板滚动条到虚线位置，然后释放鼠标";

// The y the thumb is to be dropped at, measured by ScrollLayersPanelThread;
// -1 when the panel shows no scroll bar (or the layer is not in the model),
// or no answer came.
int MeasureDropY(const ActionS& s, const CString& request)
{
    g_ScrollTargetY = 0;  // this request's answer, not an earlier one
    HANDLE thread = StartThreadWithText(ScrollLayersPanelThread, request);
    if (!thread) {
        g_LogFile.Log("step %d: the scroll bar cannot be measured (no thread)", s.number);
        return -1;
    }
    CloseHandle(thread);
    int y = 0;
    if (!AwaitWorkerAnswer(g_ScrollTargetY, kPollMs, kScrollTargetWaitMs, y)) {
        g_LogFile.Log("step %d: no scroll target for %s in time", s.number, request.GetString());
        return -1;
    }
    if (y < 0) g_LogFile.Log("step %d: the Layers panel shows no scroll bar for %s", s.number, request.GetString());
    return y;
}

}  // namespace

ScrollHintEnd ActionSScrollHint(ActionS& s)
{
    const int target = atoi(s.field3);
    const ScrollDirection direction = ScrollHintDirection(s.previous_field2, target, G_NUM);
    if (direction == ScrollDirection::None) return ScrollHintEnd::NoDirection;
    const bool down = direction == ScrollDirection::Down;
    CString request;
    request.Format("%s,%d", down ? "DOWN" : "UP", target);
    const int dropY = MeasureDropY(s, request);
    if (dropY < 0) return ScrollHintEnd::NotOnScreen;

    // The learner presses the thumb and drags it: a press must leave the
    // bubble up; the release on the dashed line hides both (mouse hook).
    g_KeepTipOnClick = 1;
    WriteOtherRectBmp6(g_ScreenWidth - 20, dropY, "", s.runner.highlight_rect_text);
    ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, down ? kDownText : kUpText, kTitle);
    SpeakPhrases({down ? "往下" : "往上", "拖动图层面板滚动条", "到虚线位置", "然后", "释放鼠标"});
    const HWND line = FindRectangleFrame();
    const HWND bubble = FindStepBubble();
    if (!OverlayShown(bubble) && !OverlayShown(line)) {
        // Nothing shows where to drag to: waiting would end at once and the
        // action would run again and again.
        g_KeepTipOnClick = 0;
        g_LogFile.Log("step %d: neither the dashed line nor the bubble can be shown", s.number);
        return ScrollHintEnd::NotOnScreen;
    }
    while ((OverlayShown(bubble) || OverlayShown(line)) && !RedoOrStop()) Sleep(kPollMs);
    g_KeepTipOnClick = 0;
    if (RedoOrStop()) return ScrollHintEnd::Redo;

    while (g_LeftButtonDown && !RedoOrStop()) Sleep(kPollMs);
    HideOverlay(line);
    if (RedoOrStop()) return ScrollHintEnd::Redo;
    return ScrollHintEnd::Reenter;
}
