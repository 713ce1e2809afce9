#include "layer_model.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "globals.h"
#include "layer_info_all.h"
#include "log_file.h"
#include "plugin_wrappers.h"
#include "selected_layer_row.h"

namespace {

const char kLockIcons[] = ".\\findpic\\锁定透明像素.bmp|.\\findpic\\锁定透明像素2.bmp|.\\findpic\\锁定透明像素3.bmp";
const char kLabelColour[] = "c5c5c5-505050";
const int kClippedLayerHeight = 24;
const int kSecondMaskExtra = 8;
const int kStyleLineHeight = 19;

// The y of "背景" (else "图层0") in the Layers panel; -1 when neither shows.
int BottomLabelY()
{
    int left = G_tuceng_begin_x, top = G_tuceng_begin_y;
    const char* labels[] = {"背景", "图层0"};
    for (const char* label : labels) {
        VARIANT x, y;
        if (FindStrFast(left, top, g_ScreenWidth, g_ScreenHeight, label, kLabelColour, 1.0, &x, &y) >= 0)
            return PluginCoord(y);
    }
    return -1;
}

}  // namespace

bool CurrentLayersBottomUp(std::vector<Layer_info>& out)
{
    CString current = g_file_name_wenjian;
    bool found = g_DocumentList.Read([&](const CFileInfoArray& documents) {
        int i = FindDocumentByName(documents, current);
        if (i < 0) return false;
        const CLayerInfoArray& layers = documents[i].layer_info;
        out.assign(layers.begin(), layers.end());
        return true;
    });
    std::stable_sort(out.begin(), out.end(),
                     [](const Layer_info& a, const Layer_info& b) { return a.layer_order_num < b.layer_order_num; });
    return found;
}

void DefaultLayerRowMetrics(const CString& lessonName, int metrics[4])
{
    bool firstLayersLesson = lessonName == "初识图层";
    metrics[kRowHeight] = firstLayersLesson ? 27 : 36;
    metrics[kRowTopOffset] = firstLayersLesson ? 9 : 11;
    metrics[kLabelOffset] = -4;
    metrics[kThumbnailWidth] = 35;
}

int LayerRowHeight(const Layer_info& layer, int rowHeight)
{
    int height = layer.b_content_other_layer ? kClippedLayerHeight
               : layer.b_mengban_2           ? rowHeight + kSecondMaskExtra
                                             : rowHeight;
    if (layer.b_yangshi && !layer.b_zhedie_yangshi && layer.yangshi_t > 0)
        height += kStyleLineHeight * layer.yangshi_t;
    return height;
}

bool FindLayersPanelLockIcon()
{
    VARIANT x, y;
    if (FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 50, kLockIcons, "000000", 1.0, 3, &x, &y) < 0) return false;
    G_tuceng_begin_y = PluginCoord(y) + 22;
    G_tuceng_begin_x = PluginCoord(x) - 15;
    return true;
}

int FindLayersPanelAnchor(int n)
{
    if (G_tuceng_begin_y == 0) FindLayersPanelLockIcon();
    std::vector<Layer_info> layers;
    // A position the document does not have has no row to measure up to.
    if (!CurrentLayersBottomUp(layers) || n < 0 || n >= (int)layers.size()) return -1;
    int labelY = BottomLabelY();
    if (labelY < 0) return -1;
    int rowHeight = g_LayerRowMetrics[kRowHeight];
    int above = 0;
    for (int i = 1; i <= n; ++i) above += LayerRowHeight(layers[i], rowHeight);
    return labelY - above - g_LayerRowMetrics[kRowTopOffset];
}

int RestoreLayerInfo(int step)
{
    CLayerInfoArray recorded;
    if (!ReadLayerInfoAll(step, recorded)) return 0;
    CString current = g_file_name_wenjian;
    LayerModelLock hold;
    bool restored = g_DocumentList.Update([&](CFileInfoArray& documents) {
        int i = FindDocumentByName(documents, current);
        if (i < 0) return false;
        documents[i].layer_info.Copy(recorded);
        return true;
    });
    if (!restored) g_LogFile.Log("RestoreLayerInfo: no current document");
    return restored ? 1 : 0;
}

int LookupLayerInfoAll(int step, const char* name)
{
    CLayerInfoArray recorded;
    if (!name || !ReadLayerInfoAll(step, recorded)) return 2;
    for (const Layer_info& layer : recorded)
        if (layer.current_name == name) return layer.b_visiable;
    return 2;
}

int UpdateSelectedLayer() { return RecordSelectedLayer(SelectedRowRecord::kRename); }
