#include "layers_button_model.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "element_labels.h"  // g_PanelTab
#include "globals.h"
#include "guide_stop.h"
#include "log_file.h"
#include "editor_view/layer_row_finder.h"
#include "models/current_document.h"
#include "selected_layer_row.h"

namespace {

const char kNewLayerBase[] = "图层";
const char kNewGroupBase[] = "组";
const DWORD kPanelRedrawMs = 1500;
const DWORD kPanelLookMs = 250;    // the looks after the first
const DWORD kPanelLateMs = 3500;   // a slow editor's redraw, at most, after the first look
const int kRowsAboveAnchor = 30;   // the top row starts a little above the anchor
const int kNameReadRounds = 5;

void SortByOrder(CLayerInfoArray& layers)
{
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer_info& a, const Layer_info& b) { return a.layer_order_num < b.layer_order_num; });
}

void RaiseAbove(CLayerInfoArray& layers, int order)
{
    for (Layer_info& layer : layers)
        if (layer.layer_order_num > order) ++layer.layer_order_num;
}

void SelectOne(LayerModelState& s, const Layer_info& layer)
{
    s.selected.RemoveAll();
    s.selected.Add(layer);
}

Layer_info NamedRecord(const CString& name, int num, int order)
{
    Layer_info record;
    record.current_name = name;
    record.last_name = name;
    record.layer_num = num;
    record.layer_order_num = order;
    return record;
}

// The new record joins the document and its computed name becomes the layer
// worked on, which is then the only selected one.
void AddAndWorkOn(LayerModelState& s, const Layer_info& added, const CString& name)
{
    s.document.layer_info.Add(added);
    s.document.doing_layer = name;
    s.workedOnName = name;
    SelectOne(s, NamedRecord(name, added.layer_num, s.workedOnOrder));
}

// Fill layers bring their own content and get the second kind of mask;
// adjustment layers the first.
bool IsFillKind(const CString& kind) { return kind == "纯色" || kind == "渐变" || kind == "图案"; }

bool NewFillLayer(LayerModelState& s, const CString& kind)
{
    if (kind.IsEmpty()) return false;
    CString name;
    const int num = NextFreeLayerName(s.document.layer_info, kind, kind.GetLength(), name);
    Layer_info added = NamedRecord(name, num, s.workedOnOrder + 1);
    added.b_mengban_1 = IsFillKind(kind) ? 0 : 1;
    added.b_mengban_2 = IsFillKind(kind) ? 1 : 0;
    RaiseAbove(s.document.layer_info, s.workedOnOrder);
    ++s.workedOnOrder;
    AddAndWorkOn(s, added, name);
    return true;
}

bool AddMask(LayerModelState& s)
{
    for (Layer_info& layer : s.document.layer_info) {
        if (layer.current_name != s.workedOnName) continue;
        layer.b_mengban_1 = 1;
        SelectOne(s, layer);
        return true;
    }
    Layer_info none;  // matches no layer of the document
    none.layer_num = -1;
    none.layer_order_num = -1;
    SelectOne(s, none);
    return false;
}

// Inside a current group the new layer takes the group's place (just under
// its row) and the group moves up; beside a group member it joins that
// member's group.
bool NewLayer(LayerModelState& s, const CString& readName)
{
    CString name;
    const int num = NextFreeLayerName(s.document.layer_info, kNewLayerBase, (int)strlen(kNewLayerBase), name);
    bool joined = false;
    CString group;
    for (Layer_info& layer : s.document.layer_info) {
        if (layer.layer_order_num > s.workedOnOrder) ++layer.layer_order_num;
        if (layer.layer_order_num != s.workedOnOrder) continue;
        if (layer.b_content_other_layer != 0 || layer.b_zu != 0) {
            group = layer.current_name;
            joined = true;
            ++layer.layer_order_num;
            ++layer.zuyuan_t;
        } else if (!layer.group_name.IsEmpty()) {
            group = layer.group_name;
        }
    }
    if (!joined) ++s.workedOnOrder;
    Layer_info added = NamedRecord(readName, num, s.workedOnOrder);
    added.group_name = group;
    AddAndWorkOn(s, added, name);
    return true;
}

bool NewGroup(LayerModelState& s)
{
    CString name;
    const int num = NextFreeLayerName(s.document.layer_info, kNewGroupBase, (int)strlen(kNewGroupBase), name);
    Layer_info added = NamedRecord(name, num, s.workedOnOrder + 1);
    added.b_zu = 1;
    added.b_content_other_layer = 1;
    RaiseAbove(s.document.layer_info, s.workedOnOrder);
    ++s.workedOnOrder;
    AddAndWorkOn(s, added, name);
    return true;
}

// The selected layers go (by their order numbers); each remaining layer moves
// down by the number removed below it.
bool DeleteSelected(LayerModelState& s)
{
    CLayerInfoArray& layers = s.document.layer_info;
    std::set<int> removed;
    for (const Layer_info& chosen : s.selected)
        for (const Layer_info& layer : layers)
            if (layer.layer_order_num == chosen.layer_order_num) removed.insert(chosen.layer_order_num);
    if (removed.empty()) {
        g_LogFile.Log("layers: delete: no selected layer is in the document; the model is unchanged");
        return false;
    }
    if (removed.size() >= (size_t)layers.GetSize()) {
        g_LogFile.Log("layers: delete: every layer is selected; the model is unchanged");
        return false;
    }
    const int top = *removed.rbegin();
    SortByOrder(layers);

    // The next layer down from the top selected one that is not selected
    // itself; when the bottom layers went, the lowest one left.
    int current = -1;
    CLayerInfoArray kept;
    for (const Layer_info& layer : layers) {
        if (removed.count(layer.layer_order_num)) continue;
        if (layer.layer_order_num < top || current < 0) current = (int)kept.GetSize();
        Layer_info copy = layer;
        copy.layer_order_num -= (int)std::distance(removed.begin(), removed.lower_bound(layer.layer_order_num));
        kept.Add(copy);
    }
    layers.Copy(kept);
    const Layer_info& now = layers[current];
    s.document.doing_layer = now.current_name;
    s.workedOnName = now.current_name;
    s.workedOnOrder = now.layer_order_num;
    SelectOne(s, now);
    return true;
}

// The model as the process holds it, and its store.
struct ProcessModel {
    LayerModelState state;
    int index = -1;

    // false (and a log line) when there is no document.
    bool Load(const char* what)
    {
        if (!CurrentDocumentCopy(state.document, &index)) {
            g_LogFile.Log("layers: %s: no document in the model; nothing recorded", what);
            return false;
        }
        state.selected = g_SelectedLayers;
        state.workedOnOrder = G_NUM;
        state.workedOnName = g_doing_layer;
        return true;
    }
    void Store() const
    {
        StoreDocument(index, state.document);
        g_SelectedLayers = state.selected;
        G_NUM = state.workedOnOrder;
        g_doing_layer = state.workedOnName;
    }
};

bool ModelButton(LayersButton button, const CString& text, const char* what)
{
    ProcessModel model;
    if (!model.Load(what)) return false;
    const bool changed = ApplyLayersButton(button, model.state, text);
    // A mask on no layer still leaves one (empty) selected record.
    if (changed || button == LayersButton::AddMask) model.Store();
    if (changed)
        g_LogFile.Log("layers: %s: the layer worked on is %s (number %d)", what, model.state.workedOnName.GetString(),
                      model.state.workedOnOrder);
    else if (button == LayersButton::AddMask)
        g_LogFile.Log("layers: %s: no layer is named %s", what, model.state.workedOnName.GetString());
    return changed;
}

class PluginLayersPanel : public LayersPanelScreen {
public:
    bool SelectedRowText(CString& text) override
    {
        SelectedRow row;
        ReadSelectedRow(row);
        text = row.name;
        return row.markX >= 0;
    }
    // A name ending in a number is read back ("图层 1" also matches the start
    // of "图层 10").
    bool ShowsRowNamed(const CString& name) override
    {
        LayerRowSearch how;
        how.area = CRect(G_tuceng_begin_x, G_tuceng_begin_y - kRowsAboveAnchor, g_ScreenWidth, g_ScreenHeight);
        how.below = how.area;
        how.rounds = kNameReadRounds;
        return FindLayerRowOrName(name, "", how).Found();
    }
    void Pause(DWORD ms) override { StepPause(ms); }
};

// Recognition reads no blanks: "图层 2" in the panel reads "图层2".
bool ShowsWorkedOnLayer(const CString& text, CString workedOn)
{
    workedOn.Remove(' ');
    return !text.IsEmpty() && text == workedOn;
}

// The name the editor gives the layer or group the button makes ("图层 4",
// "组 2": the model's next free number after the editor's blank); "" for
// the other buttons.
CString NameTheButtonGives(LayersButton button)
{
    const char* base = button == LayersButton::NewLayer   ? kNewLayerBase
                       : button == LayersButton::NewGroup ? kNewGroupBase
                                                          : nullptr;
    File_info document;
    if (!base || !CurrentDocumentCopy(document)) return "";
    CString next;
    NextFreeLayerName(document.layer_info, base, (int)strlen(base), next);
    return CString(base) + " " + next.Mid((int)strlen(base));
}

// What the button did, as the panel shows it: a selected row that is not the
// layer worked on (text: its name as read), or the row of the layer the
// button makes (text: its name) however the editor marks the selection.
bool PanelShowsButtonsWork(LayersPanelScreen& screen, const CString& expected, CString& text)
{
    CString read;
    if (screen.SelectedRowText(read) && !ShowsWorkedOnLayer(read, g_doing_layer)) {
        text = read;
        return true;
    }
    if (expected.IsEmpty() || !screen.ShowsRowNamed(expected)) return false;
    text = expected;
    return true;
}

}  // namespace

LayersButton LayersButtonOf(const CString& picture)
{
    if (picture == "24") return LayersButton::NewFillLayer;
    if (picture == "25") return LayersButton::AddMask;
    if (picture == "0") return LayersButton::NewLayer;
    if (picture == "1") return LayersButton::NewGroup;
    if (picture == "9") return LayersButton::Delete;
    return LayersButton::None;
}

bool ApplyLayersButton(LayersButton button, LayerModelState& state, const CString& text)
{
    switch (button) {
    case LayersButton::NewFillLayer:
        return NewFillLayer(state, text);
    case LayersButton::AddMask:
        return AddMask(state);
    case LayersButton::NewLayer:
        return NewLayer(state, text);
    case LayersButton::NewGroup:
        return NewGroup(state);
    case LayersButton::Delete:
        return DeleteSelected(state);
    case LayersButton::None:
        break;
    }
    return false;
}

LayersPanelScreen& EditorLayersPanel()
{
    static PluginLayersPanel panel;
    return panel;
}

bool ModelNewFillLayer(const CString& nextAction, const CString& nextItem)
{
    if (nextAction != "S") return false;
    if (nextItem.IsEmpty()) {
        g_LogFile.Log("layers: new fill or adjustment layer: the next step names no kind; nothing recorded");
        return false;
    }
    return ModelButton(LayersButton::NewFillLayer, nextItem, "new fill or adjustment layer");
}

bool ModelAfterGuidedButtonClick(const CString& picture, LayersPanelScreen& screen)
{
    if (g_bRadio) return false;
    const LayersButton button = LayersButtonOf(picture);
    if (button == LayersButton::AddMask) ModelButton(button, "", "layer mask");
    if (g_PanelTab != 0) return false;
    screen.Pause(kPanelRedrawMs);
    if (button != LayersButton::NewLayer && button != LayersButton::NewGroup && button != LayersButton::Delete)
        return false;

    // The editor may take longer than the first pause to show the change:
    // looked at again, for a while, before the step is guided again.
    const CString expected = NameTheButtonGives(button);
    CString text;
    bool acted = PanelShowsButtonsWork(screen, expected, text);
    for (DWORD waited = 0; !acted && waited < kPanelLateMs; waited += kPanelLookMs) {
        screen.Pause(kPanelLookMs);
        acted = PanelShowsButtonsWork(screen, expected, text);
    }
    if (!acted) return true;
    G_select_few_layer = 0;
    ModelButton(button, text,
                button == LayersButton::NewLayer ? "new layer" : button == LayersButton::NewGroup ? "new group" : "delete");
    return false;
}
