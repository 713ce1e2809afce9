#include "shortcut_layer_model.h"

#include <algorithm>
#include <set>
#include <string>

#include "globals.h"
#include "plugin_wrappers.h"

namespace {

void SortByOrder(CLayerInfoArray& layers)
{
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer_info& a, const Layer_info& b) { return a.layer_order_num < b.layer_order_num; });
}

bool InRange(const CLayerInfoArray& layers, int index) { return index >= 0 && index < (int)layers.GetSize(); }

LayerUpdateResult Duplicate(LayerModelState& s, const std::function<CString()>& readName)
{
    if (s.selected.IsEmpty()) return LayerUpdateResult::Unchanged;
    CString name = readName();
    if (name.IsEmpty()) return LayerUpdateResult::Unchanged;
    Layer_info pattern;
    for (const Layer_info& layer : s.selected) {
        if (layer.current_name == name) return LayerUpdateResult::Unchanged;  // already recorded
        if (layer.current_name == s.workedOnName) pattern = layer;
    }
    CLayerInfoArray& layers = s.document.layer_info;
    const int highest = s.selected[s.selected.GetSize() - 1].layer_order_num;
    const int count = (int)s.selected.GetSize();
    for (Layer_info& layer : layers)
        if (layer.layer_order_num >= highest + 1) layer.layer_order_num += count;
    ++s.workedOnOrder;
    Layer_info added;
    for (const Layer_info& source : s.selected) {
        added = pattern;
        added.current_name = name;
        added.last_name = name;
        added.layer_order_num = s.workedOnOrder;
        CString unused;
        added.layer_num = NextFreeLayerName2(layers, source.current_name, source.current_name.GetLength(), unused);
        layers.Add(added);
        s.document.doing_layer = name;
    }
    s.selected.RemoveAll();
    s.selected.Add(added);
    s.workedOnName = name;
    return LayerUpdateResult::Changed;
}

LayerUpdateResult Paste(LayerModelState& s, const std::function<CString()>& readName)
{
    CString name = readName();
    if (name.IsEmpty() || name == s.workedOnName) return LayerUpdateResult::Unchanged;
    CLayerInfoArray& layers = s.document.layer_info;
    for (Layer_info& layer : layers)
        if (layer.layer_order_num >= s.workedOnOrder + 1) ++layer.layer_order_num;
    Layer_info added;
    added.current_name = name;
    added.last_name = name;
    CString unused;
    added.layer_num = NextFreeLayerName(layers, "图层", (int)strlen("图层"), unused);
    added.layer_order_num = s.workedOnOrder + 1;
    layers.Add(added);
    s.document.doing_layer = name;
    s.workedOnName = name;
    ++s.workedOnOrder;
    return LayerUpdateResult::Changed;
}

// One press of bring forward: the selected layers gather just above the top
// one, joining the group of the layer there when they are in none; the
// layers between and the one just above move down to make room.
bool BringForwardOnce(LayerModelState& s)
{
    CLayerInfoArray& layers = s.document.layer_info;
    const Layer_info& top = s.selected[s.selected.GetSize() - 1];
    const int t = top.layer_order_num;
    if (!InRange(layers, t) || !InRange(layers, t + 1)) return false;  // already the top layer
    bool join = top.group_name.IsEmpty() && !layers[t].group_name.IsEmpty();
    CString newGroup = layers[t].group_name;
    for (int i = (int)s.selected.GetSize() - 1; i >= 0; --i) {
        int o = s.selected[i].layer_order_num;
        for (int m = o + 1; m <= t + 1; ++m) {
            if (!InRange(layers, m)) continue;
            if (join && layers[m].layer_order_num == t + 1) continue;
            --layers[m].layer_order_num;
        }
    }
    int c = 1;
    for (int i = (int)s.selected.GetSize() - 1; i >= 0; --i, ++c) {
        int o = s.selected[i].layer_order_num;
        if (!InRange(layers, o)) continue;
        layers[o].layer_order_num = join ? t - c + 1 : t - c + 2;
        if (join) layers[o].group_name = newGroup;
    }
    SortByOrder(layers);
    if (!join) ++s.workedOnOrder;
    return true;
}

// One press of send backward, the mirror image: the layer just below moves up
// above the selection; a layer of a group that has a layer of another group
// (or none) below it leaves its group, and a layer in no group above a group
// joins it.
bool SendBackwardOnce(LayerModelState& s)
{
    CLayerInfoArray& layers = s.document.layer_info;
    const Layer_info& bottom = s.selected[0];
    const int l = bottom.layer_order_num;
    if (!InRange(layers, l - 1) || !InRange(layers, l)) return false;  // already the bottom layer
    const Layer_info& below = layers[l - 1];
    bool leave = false, join = false;
    CString newGroup;
    if (!bottom.group_name.IsEmpty()) {
        leave = below.group_name.IsEmpty() || below.group_name != bottom.group_name;
    } else if (below.b_zu != 0) {
        join = true;
        newGroup = below.current_name;
    }
    for (int i = 0; i < (int)s.selected.GetSize(); ++i) {
        int o = s.selected[i].layer_order_num;
        for (int m = l - 1; m <= o - 1; ++m) {
            if (!InRange(layers, m)) continue;
            if (leave && layers[m].layer_order_num == l - 1) continue;
            ++layers[m].layer_order_num;
        }
    }
    for (int i = 0; i < (int)s.selected.GetSize(); ++i) {
        int o = s.selected[i].layer_order_num;
        if (!InRange(layers, o)) continue;
        layers[o].layer_order_num = leave ? l + i : l + i - 1;
        if (leave) layers[o].group_name.Empty();
        if (join) layers[o].group_name = newGroup;
    }
    SortByOrder(layers);
    if (!leave) --s.workedOnOrder;
    return true;
}

// The selected records take the order numbers their layers have now.
void FollowSelection(LayerModelState& s)
{
    for (Layer_info& chosen : s.selected)
        for (const Layer_info& layer : s.document.layer_info)
            if (layer.current_name == chosen.current_name) chosen = layer;
    SortByOrder(s.selected);
}

LayerUpdateResult Merge(LayerModelState& s)
{
    CLayerInfoArray& layers = s.document.layer_info;
    Layer_info merged = s.selected[s.selected.GetSize() - 1];
    if (merged.b_visiable == 0) return LayerUpdateResult::EndStepNow;
    if (s.selected.GetSize() == 1) {
        // Merge down: the worked-on layer goes, the one below takes its place.
        CLayerInfoArray kept;
        for (const Layer_info& layer : layers) {
            Layer_info copy = layer;
            if (copy.layer_order_num > s.workedOnOrder) --copy.layer_order_num;
            if (copy.current_name == s.workedOnName) continue;
            if (copy.layer_order_num == s.workedOnOrder - 1) merged = copy;
            kept.Add(copy);
        }
        layers.Copy(kept);
    } else {
        std::set<std::string> gone;
        for (int i = 0; i + 1 < (int)s.selected.GetSize(); ++i) gone.insert(s.selected[i].current_name.GetString());
        CLayerInfoArray kept;
        const int lowered = (int)s.selected.GetSize() - 1;
        for (const Layer_info& layer : layers) {
            if (gone.count(layer.current_name.GetString())) continue;
            kept.Add(layer);
            if (layer.current_name == merged.current_name) kept[kept.GetSize() - 1].layer_order_num -= lowered;
        }
        layers.Copy(kept);
        merged.layer_order_num -= lowered;
    }
    s.selected.RemoveAll();
    s.selected.Add(merged);
    s.workedOnOrder = merged.layer_order_num;
    s.workedOnName = merged.current_name;
    return LayerUpdateResult::Changed;
}

// Delete: the selected layers go, the layer just below the lowest of them
// becomes the one worked on, and every layer above a removed one moves down
// by the number removed below it.
LayerUpdateResult Delete(LayerModelState& s)
{
    CLayerInfoArray& layers = s.document.layer_info;
    std::set<int> removed;
    for (const Layer_info& layer : s.selected)
        if (InRange(layers, layer.layer_order_num)) removed.insert(layer.layer_order_num);
    if (removed.empty()) return LayerUpdateResult::Unchanged;
    const int lowest = *removed.begin();
    CLayerInfoArray kept;
    for (const Layer_info& layer : layers) {
        if (removed.count(layer.layer_order_num)) continue;
        Layer_info copy = layer;
        int below = 0;
        for (int r : removed) below += r < layer.layer_order_num ? 1 : 0;
        copy.layer_order_num -= below;
        kept.Add(copy);
    }
    layers.Copy(kept);
    s.selected.RemoveAll();
    if (layers.IsEmpty()) return LayerUpdateResult::Changed;
    int current = lowest - 1 >= 0 ? lowest - 1 : 0;
    if (current >= (int)layers.GetSize()) current = (int)layers.GetSize() - 1;
    const Layer_info& now = layers[current];
    s.document.doing_layer = now.current_name;
    s.workedOnName = now.current_name;
    s.workedOnOrder = now.layer_order_num;
    s.selected.Add(now);
    return LayerUpdateResult::Changed;
}

}  // namespace

LayerShortcut LayerShortcutOf(const CString& displayName)
{
    if (displayName.Find("复制图层(Ctrl+J)") >= 0) return LayerShortcut::Duplicate;
    if (displayName.Find("粘贴") >= 0) return LayerShortcut::Paste;
    if (displayName.Find("前移一层") >= 0) return LayerShortcut::BringForward;
    if (displayName.Find("后移一层") >= 0) return LayerShortcut::SendBackward;
    if (displayName.Find("合并图层") >= 0) return LayerShortcut::Merge;
    if (displayName.Find("删除图层(Delete)") >= 0) return LayerShortcut::Delete;
    return LayerShortcut::None;
}

LayerUpdateResult ApplyLayerShortcutToState(LayerShortcut kind, int presses, LayerModelState& state,
                                            const std::function<CString()>& readNewLayerName)
{
    SortByOrder(state.selected);
    SortByOrder(state.document.layer_info);
    switch (kind) {
    case LayerShortcut::Duplicate:
        return Duplicate(state, readNewLayerName);
    case LayerShortcut::Paste:
        return Paste(state, readNewLayerName);
    case LayerShortcut::BringForward:
    case LayerShortcut::SendBackward: {
        if (state.selected.IsEmpty()) return LayerUpdateResult::Unchanged;
        bool changed = false;
        // Each press moves the selection one further: the selected records
        // follow their layers between the presses.
        for (int i = 0; i < std::max(1, presses); ++i) {
            if (!(kind == LayerShortcut::BringForward ? BringForwardOnce(state) : SendBackwardOnce(state))) break;
            changed = true;
            FollowSelection(state);
        }
        return changed ? LayerUpdateResult::Changed : LayerUpdateResult::Unchanged;
    }
    case LayerShortcut::Merge:
        if (state.selected.IsEmpty()) return LayerUpdateResult::Unchanged;
        return Merge(state);
    case LayerShortcut::Delete:
        return Delete(state);
    case LayerShortcut::None:
        break;
    }
    return LayerUpdateResult::Unchanged;
}

CString ReadSelectedRowName()
{
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    long found = FindPic(G_tuceng_begin_x, G_tuceng_begin_y - 30, g_ScreenWidth, g_ScreenHeight,
                         ".\\findpic\\被选中图层状态.bmp|.\\findpic\\被选中图层状态2.bmp", "000000", 1.0, 0, &x, &y);
    if (found < 0) return "";
    int px = PluginCoord(x), py = PluginCoord(y);
    return Ocr(px - 200, py, px + 200, py + g_LayerRowMetrics[0], "c5c5c5-505050", 1.0);
}

LayerUpdateResult ApplyShortcutToLayerModel(const CString& displayName, int presses)
{
    LayerShortcut kind = LayerShortcutOf(displayName);
    if (kind == LayerShortcut::None) return LayerUpdateResult::Unchanged;
    CFileInfoArray documents = g_DocumentList.Get();
    if (documents.IsEmpty()) return LayerUpdateResult::Unchanged;
    int index = FindDocumentByName(documents, g_file_name_wenjian.Get());
    if (index < 0) index = 0;
    LayerModelState state;
    state.document = documents[index];
    state.selected = g_SelectedLayers.Get();
    state.workedOnOrder = G_NUM;
    state.workedOnName = g_doing_layer.Get();
    LayerUpdateResult result = ApplyLayerShortcutToState(kind, presses, state, ReadSelectedRowName);
    if (result != LayerUpdateResult::Changed) return result;
    const CString name = documents[index].current_name;
    g_DocumentList.Update([&](CFileInfoArray& docs) {
        int at = FindDocumentByName(docs, name);
        if (at >= 0) docs.SetAt(at, state.document);
    });
    g_SelectedLayers = state.selected;
    G_NUM = state.workedOnOrder;
    g_doing_layer = state.workedOnName;
    return result;
}
