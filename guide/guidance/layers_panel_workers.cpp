#include "layers_panel_workers.h"

#include <stdlib.h>

#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "layer_model.h"
#include "log_file.h"
#include "plugin_wrappers.h"
#include "selected_layer_row.h"

std::atomic<int> g_LayerRowY{0};
std::atomic<int> g_ScrollTargetY{0};
std::atomic<int> g_SourceRowY{0};
std::atomic<int> g_TargetRowY{0};

namespace {

const DWORD kWatchEveryMs = 100;
const DWORD kScrollBarSearchMs = 3000;  // the panel may still be redrawing
const DWORD kPanelSettleMs = 500;
const int kAboveAnchor = 30;

// The thread's copy of its text argument.
CString TakeText(LPVOID lpParam) { return lpParam ? CString((const char*)lpParam) : CString(); }

// The position (0 = bottom) of the layer in the stack: the topmost layer of
// that name, else the one numbered number; -1 when neither is there.
int LayerPosition(const std::vector<Layer_info>& layers, const CString& name, int number)
{
    for (int i = (int)layers.size() - 1; i >= 0; --i)
        if (!name.IsEmpty() && layers[i].current_name == name) return i;
    for (int i = 0; i < (int)layers.size(); ++i)
        if (layers[i].layer_order_num == number) return i;
    return -1;
}

struct ScrollBarTrack {
    int top = -1, bottom = -1;
};

// The track between the scroll bar's two end pictures, right of the anchor.
ScrollBarTrack FindScrollBarTrack()
{
    ScrollBarTrack track;
    int left = G_tuceng_begin_x, top = G_tuceng_begin_y - kAboveAnchor;
    CString upper = AppFindpicList({"滚动条上半部分.bmp"}), lower = AppFindpicList({"滚动条下部分.bmp"});
    VARIANT x, y;
    if (FindPic(left, top, g_ScreenWidth, g_ScreenHeight, upper, "000000", 1.0, 0, &x, &y) < 0) return track;
    int trackTop = PluginCoord(y) + ListPictureHeight(upper, 0);
    if (FindPic(left, trackTop, g_ScreenWidth, g_ScreenHeight, lower, "000000", 1.0, 0, &x, &y) < 0) return track;
    track.top = trackTop;
    track.bottom = PluginCoord(y);
    return track;
}

int ScrollTarget(int number)
{
    std::vector<Layer_info> layers;
    if (!CurrentLayersBottomUp(layers)) return -1;
    int n = LayerPosition(layers, CString(), number);
    if (n < 0) return -1;
    std::vector<int> heights;
    for (const Layer_info& l : layers) heights.push_back(LayerRowHeight(l, g_LayerRowMetrics[kRowHeight]));
    DWORD start = GetTickCount();
    for (;;) {
        ScrollBarTrack track = FindScrollBarTrack();
        if (track.top >= 0) return ScrollDropY(heights, n, track.top, track.bottom);
        if (GetTickCount() - start >= kScrollBarSearchMs || SleepUnlessStopped(kWatchEveryMs)) return -1;
    }
}

DWORD WatchRow(LPVOID lpParam, std::atomic<int>& result, const char* who)
{
    CString name;
    int number = 0;
    if (!ParseLayerNameAndNumber(TakeText(lpParam), name, number)) {
        g_LogFile.Log("%s: no layer named", who);
        return 0;
    }
    for (;;) {
        int y = LocateLayerRow(name, number);
        if (y >= 0) {
            result = y;
            return 1;
        }
        if (g_RedoStepRequest || SleepUnlessStopped(kWatchEveryMs)) return 0;
    }
}

}  // namespace

bool ParseLayerNameAndNumber(const CString& text, CString& name, int& number)
{
    int comma = text.ReverseFind(',');
    if (comma < 0) return false;
    CString digits = text.Mid(comma + 1);
    digits.Trim();
    char* end = nullptr;
    long value = strtol(digits, &end, 10);
    if (digits.IsEmpty() || *end) return false;
    name = text.Left(comma);
    number = (int)value;
    return true;
}

int LocateLayerRow(const CString& name, int number, int* order)
{
    std::vector<Layer_info> layers;
    if (!CurrentLayersBottomUp(layers)) return -1;
    int n = LayerPosition(layers, name, number);
    if (n < 0) return -1;
    if (order) *order = layers[n].layer_order_num;
    return FindLayersPanelAnchor(n);
}

DWORD WINAPI LocateLayerRowThread(LPVOID lpParam)
{
    CString name;
    int number = 0;
    int y = -1, order = -1;
    if (ParseLayerNameAndNumber(TakeText(lpParam), name, number)) {
        order = number;
        y = LocateLayerRow(name, number, &order);
        G_NUM = order;
    }
    if (y < 0) g_LogFile.Log("LocateLayerRowThread: the row of %s is not in view", (const char*)name);
    g_LayerRowY = y < 0 ? -1 : (y == 0 ? 1 : y);  // 0 means "not yet" to the runner
    return y >= 0 ? 1 : 0;
}

DWORD WINAPI SourceRowWatcherThread(LPVOID lpParam) { return WatchRow(lpParam, g_SourceRowY, "SourceRowWatcher"); }
DWORD WINAPI TargetRowWatcherThread(LPVOID lpParam) { return WatchRow(lpParam, g_TargetRowY, "TargetRowWatcher"); }

int ScrollDropY(const std::vector<int>& rowHeightsBottomUp, int n, int trackTop, int trackBottom)
{
    if (n < 0 || n >= (int)rowHeightsBottomUp.size() || trackBottom <= trackTop) return -1;
    long long total = 0, above = 0;
    for (int i = 0; i < (int)rowHeightsBottomUp.size(); ++i) {
        total += rowHeightsBottomUp[i];
        if (i > n) above += rowHeightsBottomUp[i];
    }
    if (total <= 0) return -1;
    // The row's middle, as a share of the stack from its top.
    long long middle2 = 2 * above + rowHeightsBottomUp[n];
    return trackTop + (int)(middle2 * (trackBottom - trackTop) / (2 * total));
}

DWORD WINAPI ScrollLayersPanelThread(LPVOID lpParam)
{
    CString text = TakeText(lpParam);
    int comma = text.Find(',');
    int number = comma < 0 ? -1 : atoi(text.Mid(comma + 1));
    int y = comma < 0 ? -1 : ScrollTarget(number);
    if (y <= 0) {
        g_LogFile.Log("ScrollLayersPanelThread: no scroll target for %s", (const char*)text);
        y = -1;
    }
    g_ScrollTargetY = y;
    return y > 0 ? 1 : 0;
}

DWORD WINAPI RecordNewLayerThread(LPVOID)
{
    RecordSelectedLayer(SelectedRowRecord::kAppend);
    return 1;
}

DWORD WINAPI TrackNewLayerThread(LPVOID)
{
    if (!SleepUnlessStopped(kPanelSettleMs)) RecordSelectedLayer(SelectedRowRecord::kInsert);
    return 1;
}

DWORD WINAPI RefreshSelectedLayerThread(LPVOID)
{
    UpdateSelectedLayer();
    return 1;
}
