#include "selected_layer_row.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "files/ini_text.h"
#include "globals.h"
#include "layer_model.h"
#include "log_file.h"
#include "plugin_wrappers.h"

const char kFileInfoIni[] = ".\\file_info.ini";

namespace {

const char kSelectedRowMarks[] = ".\\findpic\\被选中图层状态.bmp|.\\findpic\\被选中图层状态2.bmp";
const char kLabelColour[] = "c5c5c5-505050";
const int kAboveAnchor = 30;  // the top row starts a little above the anchor
const int kOcrReach = 200;    // the name lies within this of the selected row's mark

// Text recognition reads no blanks: "图层 2" in the panel reads "图层2".
bool SameName(const CString& recognised, CString name)
{
    name.Remove(' ');
    return name == recognised;
}

// The layer being worked on: by name, else by order number; -1 when none.
int WorkedOnLayer(const CLayerInfoArray& layers, const CString& name, int orderNum)
{
    for (int i = 0; i < (int)layers.GetSize(); ++i)
        if (!name.IsEmpty() && layers[i].current_name == name) return i;
    for (int i = 0; i < (int)layers.GetSize(); ++i)
        if (layers[i].layer_order_num == orderNum) return i;
    return -1;
}

Layer_info NewLayer(const CLayerInfoArray& layers, const CString& name, int orderNum)
{
    Layer_info layer;
    for (const Layer_info& l : layers) layer.layer_num = std::max(layer.layer_num, l.layer_num + 1);
    layer.layer_order_num = orderNum;
    layer.current_name = name;
    layer.last_name = name;
    return layer;
}

int TopOrderNum(const CLayerInfoArray& layers)
{
    int top = -1;
    for (const Layer_info& l : layers) top = std::max(top, l.layer_order_num);
    return top;
}

// Whether the layer's name is seen in the panel below the selected row.
bool NameShowsBelow(const CString& name, const SelectedRow& row)
{
    if (name.IsEmpty()) return false;
    CString label = name;
    label.Remove(' ');
    VARIANT x, y;
    int below = row.markY + g_LayerRowMetrics[kRowHeight] / 2;
    return FindStrFast(G_tuceng_begin_x, below, g_ScreenWidth, g_ScreenHeight, label, kLabelColour, 1.0, &x, &y) >= 0;
}

}  // namespace

bool ReadSelectedRow(SelectedRow& row)
{
    VARIANT x, y;
    if (FindPic(G_tuceng_begin_x, G_tuceng_begin_y - kAboveAnchor, g_ScreenWidth, g_ScreenHeight, kSelectedRowMarks,
                "000000", 1.0, 0, &x, &y) < 0)
        return false;
    row.markX = PluginCoord(x);
    row.markY = PluginCoord(y);
    row.name = Ocr(row.markX - kOcrReach, row.markY, row.markX + kOcrReach, row.markY + g_LayerRowMetrics[kRowHeight],
                   kLabelColour, 1.0);
    row.name.Remove(' ');
    return !row.name.IsEmpty();
}

bool ApplySelectedRowName(File_info& document, const CString& doing, int orderNum, const CString& name,
                          SelectedRowRecord how, bool workedOnShowsBelow, Layer_info& out)
{
    CLayerInfoArray& layers = document.layer_info;
    int worked = WorkedOnLayer(layers, doing, orderNum);
    if (name.IsEmpty() || (worked >= 0 && SameName(name, layers[worked].current_name))) return false;
    if (how == SelectedRowRecord::kAppend && !doing.IsEmpty() && SameName(name, doing)) return false;
    if (how == SelectedRowRecord::kInsert && !workedOnShowsBelow) how = SelectedRowRecord::kRename;

    switch (how) {
    case SelectedRowRecord::kRename: {
        if (worked < 0) return false;
        Layer_info& layer = layers[worked];
        layer.last_name = layer.current_name;
        layer.current_name = name;
        out = layer;
        break;
    }
    case SelectedRowRecord::kAppend:
        out = NewLayer(layers, name, TopOrderNum(layers) + 1);
        layers.Add(out);
        break;
    case SelectedRowRecord::kInsert: {
        if (worked < 0) return false;
        const Layer_info& below = layers[worked];
        out = NewLayer(layers, name, below.layer_order_num + 1);
        out.group_name = below.group_name;  // a layer made inside a group stays in it
        for (Layer_info& l : layers)
            if (l.layer_order_num > below.layer_order_num) ++l.layer_order_num;
        layers.InsertAt(worked + 1, out);
        break;
    }
    }
    document.doing_layer = name;
    return true;
}

int RecordSelectedLayer(SelectedRowRecord how)
{
    LayerModelLock hold;
    SelectedRow row;
    if (!ReadSelectedRow(row)) return 0;
    CString current = g_file_name_wenjian, doing = g_doing_layer;
    int orderNum = G_NUM;
    bool showsBelow = how == SelectedRowRecord::kInsert && NameShowsBelow(doing, row);

    Layer_info changed;
    int count = 0;
    bool done = g_DocumentList.Update([&](CFileInfoArray& documents) {
        int d = FindDocumentByName(documents, current);
        if (d < 0) return false;
        if (!ApplySelectedRowName(documents[d], doing, orderNum, row.name, how, showsBelow, changed)) return false;
        count = (int)documents[d].layer_info.GetSize();
        return true;
    });
    if (!done) return 0;
    g_doing_layer = row.name;
    if (how == SelectedRowRecord::kRename) return 1;

    G_NUM = changed.layer_order_num;
    if (how == SelectedRowRecord::kAppend) {
        g_SelectedLayers.Update([&](CLayerInfoArray& selected) { selected.Add(changed); });
        WriteLayerToFileInfoIni(current, count, row.name);
    }
    g_LogFile.Log("layers: new layer %s (number %d) in %s", (const char*)row.name, changed.layer_order_num,
                  (const char*)current);
    return 1;
}

void WriteLayerToFileInfoIni(const CString& document, int count, const CString& name)
{
    // The three keys in one write of the whole file: a kill leaves none or all.
    const std::string section = document.GetString(), number = std::to_string(count);
    UpdateIniFile(kFileInfoIni, [&](IniText& ini) {
        ini.Set(section, section + "_num", number);
        ini.Set(section, section + "_operating", name.GetString());
        ini.Set(section, section + number, number + "," + name.GetString());
    });
}
