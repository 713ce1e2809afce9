#include "layer_row_finder.h"

#include <stdlib.h>
#include <string.h>

#include <vector>

#include "action_s_layer_frames.h"
#include "bubble_placers.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "layer_model.h"
#include "layers_panel_workers.h"
#include "log_file.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"
#include "thread_text.h"


namespace {

const DWORD kFinderPollMs = 10;
// The scroll-bar measurement looks for the bar for a few seconds itself.
const DWORD kScrollTargetWaitMs = 15000;
const DWORD kConfirmPauseMs = 300;
const DWORD kAfterConfirmMs = 500;
// The panel's top row starts a little above its anchor.
const int kRowsAboveAnchor = 30;

const char kScrollTitle[] = "拖动滚动条";
const char kScrollDownText[] = "往下拖动图层面板滚动条到虚线位置，然后释放鼠标";
const char kScrollUpText[] = "往上拖动图层面板滚动条到虚线位置，然后释放鼠标";
const char kConfirmText[] = "点击是按钮";

CString ReadRowText(const CString& name, POINT at, int extra)
{
    return Ocr(at.x - 15, at.y - 5, at.x + 16 * name.GetLength() + extra, at.y + 20, kPanelText, 1.0);
}

// The y the thumb is to be dropped at, measured by the scroll thread; -1
// when the panel shows no scroll bar (or the layer is not in the model), or
// no answer came.
int MeasureDropY(int stepNumber, const CString& request)
{
    g_ScrollTargetY = 0;  // this request's answer, not an earlier one
    HANDLE thread = StartThreadWithText(ScrollTargetThread, request);
    if (!thread) {
        g_LogFile.Log("step %d: the scroll bar cannot be measured (no thread)", stepNumber);
        return -1;
    }
    CloseHandle(thread);
    int y = 0;
    if (!AwaitWorkerAnswer(g_ScrollTargetY, kFinderPollMs, kScrollTargetWaitMs, y)) {
        g_LogFile.Log("step %d: no scroll target for %s in time", stepNumber, request.GetString());
        return -1;
    }
    if (y < 0) g_LogFile.Log("step %d: the Layers panel shows no scroll bar for %s", stepNumber, request.GetString());
    return y;
}

}  // namespace

bool NameEndsInNumber(const CString& name)
{
    const int n = name.GetLength();
    if (n >= 1 && atoi(name.Mid(n - 1)) > 0) return true;
    return n >= 2 && atoi(name.Mid(n - 2)) > 0;
}

bool RowReadsAsName(const CString& read, const CString& name)
{
    CString whole = name;
    whole.Remove(' ');
    CString got = read;
    got.Remove(' ');
    return !got.IsEmpty() && got == whole;
}

LayerRowSearch ScreenRowSearch(int rounds)
{
    LayerRowSearch how;
    how.area = CRect(0, 100, g_ScreenWidth, g_ScreenHeight);
    how.below = how.area;
    how.rounds = rounds;
    return how;
}

LayerRowSearch PhotoshopRowSearch(int rounds, bool toScreen)
{
    const CRect ps = g_PhotoshopRect;
    LayerRowSearch how;
    how.area = CRect(ps.left, ps.top + 100, ps.right, ps.bottom);
    how.below = toScreen ? CRect(ps.left, 0, g_ScreenWidth, g_ScreenHeight) : how.area;
    how.rounds = rounds;
    return how;
}

LayerRowSearch LayersPanelRowSearch(int rounds, bool toScreen)
{
    LayerRowSearch how = PhotoshopRowSearch(rounds, toScreen);
    if (G_tuceng_begin_y <= 0) return how;
    how.area = CRect(G_tuceng_begin_x, G_tuceng_begin_y - kRowsAboveAnchor, g_ScreenWidth, g_ScreenHeight);
    if (!toScreen) how.below = how.area;
    return how;
}

CString ModelLayerName(int orderNumber)
{
    std::vector<Layer_info> layers;
    if (orderNumber < 0 || !CurrentLayersBottomUp(layers)) return CString();
    for (const Layer_info& l : layers)
        if (l.layer_order_num == orderNumber) return l.current_name;
    return CString();
}

bool FindPanelPicture(long x1, long y1, long x2, long y2, const CString& pictures, const char* delta, POINT& at)
{
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    if (FindPic(x1, y1, x2, y2, pictures, delta, 1.0, 0, &x, &y) < 0) return false;
    at.x = PluginCoord(x);
    at.y = PluginCoord(y);
    return true;
}

bool FindLayerName(const CString& name, const CRect& area, POINT& at, const char* colour)
{
    if (name.IsEmpty() || area.right <= area.left || area.bottom <= area.top) return false;
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    if (FindStrFast(area.left, area.top, area.right, area.bottom, name, colour ? colour : kPanelText, 1.0, &x, &y) < 0)
        return false;
    at.x = PluginCoord(x);
    at.y = PluginCoord(y);
    return true;
}

LayerRowHit FindLayerRow(const CString& name, int orderNumber, const LayerRowSearch& how)
{
    return FindLayerRowOrName(name, ModelLayerName(orderNumber), how);
}

LayerRowHit FindLayerRowOrName(const CString& name, const CString& modelName, const LayerRowSearch& how)
{
    LayerRowHit hit;
    hit.name = name;
    if (!FindLayerName(name, how.area, hit.at) &&
        !(how.otherColour && FindLayerName(name, how.area, hit.at, how.otherColour))) {
        hit.name = modelName;
        if (hit.name == name || !FindLayerName(hit.name, how.area, hit.at)) {
            hit.name = name;
            return hit;
        }
    }
    hit.result = RowFound::Found;
    const bool check = how.checkEveryName || NameEndsInNumber(hit.name);
    if (!check || g_LocateRowsByWatcher) return hit;
    for (int round = 0; round < (how.rounds < 1 ? 1 : how.rounds); ++round) {
        if (RowReadsAsName(ReadRowText(hit.name, hit.at, how.readExtra), hit.name)) return hit;
        const CRect below(how.below.left, hit.at.y + 20, how.below.right, how.below.bottom);
        POINT next;
        if (!FindLayerName(hit.name, below, next)) break;  // nothing further down: only longer names matched
        hit.at = next;
        StepPause(1);
    }
    hit.result = RowFound::Unconfirmed;
    return hit;
}

ScrollGuideEnd ScrollLayersGuide(int stepNumber, int orderNumber, const CString& previousField2,
                                 CString& highlightText, const char* orderText)
{
    const ScrollDirection direction = ScrollHintDirection(previousField2, orderNumber, G_NUM);
    if (direction == ScrollDirection::None) return ScrollGuideEnd::NoDirection;
    const bool down = direction == ScrollDirection::Down;
    CString request;
    if (orderText)
        request.Format("%s,%s", down ? "DOWN" : "UP", orderText);
    else
        request.Format("%s,%d", down ? "DOWN" : "UP", orderNumber);
    const int dropY = MeasureDropY(stepNumber, request);
    if (dropY < 0) return ScrollGuideEnd::NotOnScreen;

    // The learner presses the thumb and drags it: a press must leave the
    // bubble up; the release on the dashed line hides both (mouse hook).
    g_KeepTipOnClick = 1;
    WriteOtherRectBmp6(g_ScreenWidth - 20, dropY, "", highlightText);
    ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, down ? kScrollDownText : kScrollUpText, kScrollTitle);
    SpeakPhrases({down ? "往下" : "往上", "拖动图层面板滚动条", "到虚线位置", "然后", "释放鼠标"});
    const HWND line = FindRectangleFrame();
    const HWND bubble = FindStepBubble();
    if (!OverlayShown(bubble) && !OverlayShown(line)) {
        // Nothing shows where to drag to: waiting would end at once and the
        // step would guide again and again.
        g_KeepTipOnClick = 0;
        g_LogFile.Log("step %d: neither the dashed line nor the bubble can be shown", stepNumber);
        return ScrollGuideEnd::NotOnScreen;
    }
    while ((OverlayShown(bubble) || OverlayShown(line)) && !RedoOrStop()) StepPause(kFinderPollMs);
    g_KeepTipOnClick = 0;
    if (RedoOrStop()) return ScrollGuideEnd::Redo;

    while (g_LeftButtonDown && !RedoOrStop()) StepPause(kFinderPollMs);
    HideOverlay(line);
    if (RedoOrStop()) return ScrollGuideEnd::Redo;
    return ScrollGuideEnd::Scrolled;
}

HWND PhotoshopConfirmBox()
{
    // The editor's own main window bears the title too; its boxes are dialogs.
    HWND front = GetForegroundWindow();
    if (!front || !WindowIs(front, "#32770")) return nullptr;
    char title[101] = "";
    GetWindowTextA(front, title, sizeof title);
    return strstr(title, "Adobe Photoshop") ? front : nullptr;
}

HWND ConfirmYesButton(HWND box)
{
    if (!box) return nullptr;
    if (HWND yes = GetDlgItem(box, IDYES)) return yes;
    return FindWindowExA(box, nullptr, "Button", nullptr);
}

bool WaitPhotoshopConfirm()
{
    const HWND box = PhotoshopConfirmBox();
    if (!box) return true;
    RECT r = {};
    GetWindowRect(box, &r);
    if (g_bRadio) {
        const HWND yes = ConfirmYesButton(box);
        RECT b = r;
        if (yes) GetWindowRect(yes, &b);
        if (MoveCursorHumanlike((b.left + b.right) / 2, (b.top + b.bottom) / 2) == 2) return false;
        StepPause(kConfirmPauseMs);
        if (SimulateLeftClick() == 2) return false;
        StepPause(kConfirmPauseMs);
        return true;
    }
    ShowLineTipOwnedDir2(r.right + 10, r.top + 10, kConfirmText, "", r);
    SpeakPhrases({kConfirmText});
    while (OverlayShown(FindStepBubble()) && !RedoOrStop()) StepPause(kFinderPollMs);
    StepPause(kAfterConfirmMs);
    return true;
}
