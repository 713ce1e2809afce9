#include "layers_panel_calibration.h"

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>

#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "layer_model.h"
#include "log_file.h"
#include "plugin_wrappers.h"

namespace {

const DWORD kPollMs = 10;
const DWORD kSettleMs = 300;
const int kMinRowPitch = 12;
// Where a row's name lies, from its eye icon's left edge: past the thumbnail,
// short of the marks at the row's right end.
const int kNameFromEye = 66;
const int kNameBandWidth = 134;

struct EyeHit {
    int picture, x, y;
};

CString EyePictures()
{
    return AppFindpicList({"图层眼睛图标.bmp", "图层眼睛图标2.bmp", "图层眼睛图标4.bmp", "图层眼睛图标5.bmp"});
}

bool EyesShown()
{
    VARIANT x, y;
    return FindPic(0, 0, g_ScreenWidth, g_ScreenHeight, EyePictures(), "000000", 1.0, 0, &x, &y) >= 0;
}

// "idx,x,y|idx,x,y|..." from FindPicEx.
std::vector<EyeHit> ParseHits(const CString& text)
{
    std::vector<EyeHit> hits;
    int start = 0;
    for (;;) {
        CString one = text.Tokenize("|", start);
        if (start < 0) break;
        EyeHit h;
        if (sscanf(one, "%d,%d,%d", &h.picture, &h.x, &h.y) == 3) hits.push_back(h);
    }
    return hits;
}

void SetMetrics(const int metrics[4])
{
    for (int i = 0; i < 4; ++i) g_LayerRowMetrics[i] = metrics[i];
}

}  // namespace

int RowPitch(std::vector<int> ys)
{
    std::sort(ys.begin(), ys.end());
    int pitch = 0;
    for (size_t i = 1; i < ys.size(); ++i) {
        int gap = ys[i] - ys[i - 1];
        if (gap >= kMinRowPitch && (pitch == 0 || gap < pitch)) pitch = gap;
    }
    return pitch;
}

bool MeasureLayerRows(int metrics[4])
{
    CString pictures = EyePictures();
    std::vector<EyeHit> hits = ParseHits(FindPicEx(0, 0, g_ScreenWidth, g_ScreenHeight, pictures, "000000", 1.0, 0));
    if (hits.size() < 2) return false;
    // The panel's eye column: the icons that line up with the first one found.
    std::vector<int> ys;
    for (const EyeHit& h : hits)
        if (abs(h.x - hits[0].x) <= 2) ys.push_back(h.y);
    int pitch = RowPitch(ys);
    int eyeHeight = ListPictureHeight(pictures, hits[0].picture);
    if (pitch == 0 || eyeHeight <= 0) return false;

    // The eye sits in the middle of its row; the name's top is the first
    // pixel of the names' colour beside it.
    std::sort(ys.begin(), ys.end());
    for (int eyeY : ys) {
        int rowTop = eyeY - (pitch - eyeHeight) / 2;
        int left = hits[0].x + kNameFromEye;
        VARIANT x, y;
        if (FindColor(left, rowTop, left + kNameBandWidth, rowTop + pitch - 1, "c5c5c5-505050", 1.0, 0, &x, &y) != 1)
            continue;
        metrics[kRowHeight] = pitch;
        metrics[kRowTopOffset] = PluginCoord(y) - rowTop;
        return true;
    }
    return false;
}

DWORD WINAPI LayersPanelCalibrationThread(LPVOID)
{
    while (!EyesShown())
        if (SleepUnlessStopped(kPollMs)) return 0;
    if (SleepUnlessStopped(kSettleMs)) return 0;
    {
        LayerModelLock hold;
        int metrics[4];
        DefaultLayerRowMetrics(g_CurrentLessonName, metrics);
        if (!MeasureLayerRows(metrics)) g_LogFile.Log("Layers panel: rows not measured; default metrics");
        SetMetrics(metrics);
        FindLayersPanelLockIcon();
    }
    FindPhotoshopEdge();
    return 1;
}

namespace {

// One measuring at a time: each wait for the canvas corner asks for one, and
// each would search the whole screen every few milliseconds until the panel
// shows.
std::atomic<bool> s_Measuring(false);

DWORD WINAPI SingleCalibrationThread(LPVOID)
{
    const DWORD result = LayersPanelCalibrationThread(nullptr);
    s_Measuring = false;
    return result;
}

}  // namespace

void StartLayersPanelCalibration()
{
    if (s_Measuring.exchange(true)) return;
    if (HANDLE thread = CreateThread(nullptr, 0, SingleCalibrationThread, nullptr, 0, nullptr))
        CloseHandle(thread);
    else
        s_Measuring = false;
}

bool AwaitCanvasCorner(DWORD boundMs, const std::function<bool()>& ended)
{
    PauseUntil([&] { return g_standard_x != 0 || ended(); }, boundMs);
    return g_standard_x != 0;
}
