/*
 * Reads the selected row of the Layers panel, judges from the screen whether the worked-on layer
 * still lies beneath it, and updates the layer model to match. RecordPlacedLayer drives this: it
 * gathers the globals into one PlacedLayerModel, has RecordPlacedLayerName change that value, and
 * stores it back only when the name was new. The numbering rule itself touches neither the screen
 * nor the globals.
 */
#include "placed_layer_model.h"

#include <windows.h>
#include <stdlib.h>

#include "globals.h"
#include "guide_stop.h"
#include "log_file.h"
#include "plugin_wrappers.h"
#include "selected_layer_row.h"

namespace {

const int kReadBackRepeats = 21;  // the worked-on name's hits re-read at most this often

// The index a record of that number takes among layers sorted by number.
int SortedPlace(const CLayerInfoArray& layers, int orderNum)
{
    // Equal numbers are passed over, so a record lands behind those sharing its number; 3 among 1,
    // 2, 4 gives index 2.
    int i = 0;
    while (i < (int)layers.GetSize() && layers[i].layer_order_num <= orderNum) ++i;
    return i;
}

bool FindLabelBelow(const CString& label, int fromY, int& x, int& y)
{
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    if (FindStrFast(0, fromY, g_ScreenWidth, g_ScreenHeight + 60, label, kPanelText, 1.0, &vx, &vy) < 0) return false;
    x = PluginCoord(vx);
    y = PluginCoord(vy);
    return true;
}

// The name read back where a hit of it was found.
bool ReadsBackAs(const CString& doing, int x, int y)
{
    // The box reaches 20 px past the width reckoned for the name, so extra digits of a longer name
    // can be read too and make the comparison fail.
    const int w = 16 * doing.GetLength();
    return SameLayerName(Ocr(x - 15, y - 5, x + w + 20, y + 20, kPanelText, 1.0), doing);
}

// Whether the worked-on layer shows below the selected row at rowY.
bool WorkedOnShowsBelow(const CString& doing, int rowY)
{
    if (doing.IsEmpty()) return false;
    CString label = doing;
    label.Remove(' ');
    int x = 0, y = 0;
    if (!FindLabelBelow(label, rowY + 20, x, y)) return false;
    if (!LayerNameEndsInNumber(doing)) return true;
    if (ReadsBackAs(doing, x, y)) return true;
    // The first pass reads the same hit once more; each later pass reads the next hit, searched
    // from 20 px under the previous one.
    for (int repeat = 0; repeat < kReadBackRepeats; ++repeat) {
        if (ReadsBackAs(doing, x, y)) return true;
        // A longer name that starts like it ("图层 12" for "图层 1"): the next hit below.
        if (!FindLabelBelow(label, y + 20, x, y)) return false;
        StepPause(1);
    }
    return false;
}

}  // namespace

bool LayerNameEndsInNumber(const CString& name)
{
    // For "图层 10" the last byte alone gives 0, and only the last two give 10.
    const int n = name.GetLength();
    if (n >= 1 && atoi(name.Right(1)) > 0) return true;
    return n >= 2 && atoi(name.Right(2)) > 0;
}

bool SameLayerName(const CString& a, const CString& b)
{
    CString x = a, y = b;
    x.Remove(' ');
    y.Remove(' ');
    return x == y;
}

bool RecordPlacedLayerName(PlacedLayerModel& model, const CString& name, bool insert)
{
    if (SameLayerName(name, model.doing)) return false;
    if (model.documents.GetSize() == 0) {
        model.doing = name;
        return true;
    }
    int index = FindDocumentByName(model.documents, model.currentName);
    if (index < 0) index = 0;
    model.selected.RemoveAll();
    // A working copy: layers refers into it, so the model's list changes only with the SetAt at
    // the end.
    File_info document = model.documents[index];
    CLayerInfoArray& layers = document.layer_info;
    Layer_info added;
    for (int i = 0; i < (int)layers.GetSize(); ++i) {
        Layer_info layer = layers[i];
        // With layers 1, 2, 3 and num 2, layer 3 becomes 4, which frees 3 for the new record.
        if (insert && layer.layer_order_num > model.num) {
            ++layer.layer_order_num;
            layers.SetAt(i, layer);
        }
        if (!SameLayerName(layer.current_name, model.doing)) continue;
        model.doing = name;  // later records are compared with the new name
        // The worked-on record stays as it is in the list; only the copies change. The loop goes
        // on because layers still to come may need their numbers raised.
        if (insert) {
            added = layer;
            layer.current_name = name;
            layer.layer_order_num = model.num + 1;
            model.selected.Add(layer);
            continue;
        }
        layer.current_name = name;
        layers.SetAt(i, layer);
        break;
    }
    if (insert) {
        model.num += 1;
        added.layer_order_num = model.num;
        added.current_name = name;
        added.last_name = name;
        layers.InsertAt(SortedPlace(layers, added.layer_order_num), added);
    }
    model.documents.SetAt(index, document);
    model.doing = name;
    return true;
}

bool RecordPlacedLayer()
{
    SelectedRow row;
    if (!ReadSelectedRow(row)) {
        g_LogFile.Log("placed layer: no selected row with a readable name; the layer model is left as it was");
        return false;
    }
    // Held from the first read to the last write, so the globals are copied, changed and stored as
    // one step.
    LayerModelLock hold;
    PlacedLayerModel model;
    model.documents = g_DocumentList.Get();
    model.selected = g_SelectedLayers.Get();
    model.currentName = g_file_name_wenjian.Get();
    model.doing = g_doing_layer.Get();
    model.num = G_NUM;
    const bool insert = WorkedOnShowsBelow(model.doing, row.markY);
    if (!RecordPlacedLayerName(model, row.name, insert)) return false;
    g_DocumentList = model.documents;
    g_SelectedLayers = model.selected;
    g_doing_layer = model.doing;
    G_NUM = model.num;
    g_LogFile.Log("placed layer: \"%s\" %s in \"%s\"", row.name.GetString(),
                  insert ? "added above the layer worked on" : "given to the layer worked on",
                  model.currentName.GetString());
    return true;
}
