// The layer model after the Layers panel's buttons: each button's change on a
// work copy, and the entries the picture click calls, over the process's
// model with the panel's selected row scripted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "element_labels.h"
#include "globals.h"
#include "image_plugin.h"
#include "layer_records.h"
#include "picture_click/layers_button_model.h"
#include "scripted_plugin.h"

namespace {

Layer_info Group(const char* name, int order, int members)
{
    Layer_info l = Layer(name, order);
    l.b_zu = 1;
    l.b_content_other_layer = 1;
    l.zuyuan_t = members;
    return l;
}

// 背景, 图层1 .. 图层5 at orders 0..5.
CLayerInfoArray SixLayers()
{
    CLayerInfoArray layers;
    layers.Add(Layer("背景", 0));
    for (int i = 1; i <= 5; ++i) layers.Add(Layer(("图层" + std::to_string(i)).c_str(), i));
    return layers;
}

// 背景, 图层1 in 组1, 组1, 图层2.
CLayerInfoArray WithGroup()
{
    CLayerInfoArray layers;
    layers.Add(Layer("背景", 0));
    layers.Add(Layer("图层1", 1, "组1"));
    layers.Add(Group("组1", 2, 1));
    layers.Add(Layer("图层2", 3));
    return layers;
}

// 背景, 组1, 组3 (layer numbers up to 7), 色阶1.
CLayerInfoArray GroupsOneAndThree()
{
    CLayerInfoArray layers;
    layers.Add(Layer("背景", 0));
    layers.Add(Group("组1", 1, 0));
    layers.Add(Group("组3", 2, 0));
    layers.Add(Layer("色阶1", 3));
    layers[2].layer_num = 7;
    return layers;
}

// One record: name@order, <group>, +g members for a group, +m1 / +m2 masks.
std::string Describe(const Layer_info& l)
{
    std::string out = l.current_name.GetString();
    out += "@" + std::to_string(l.layer_order_num);
    if (!l.group_name.IsEmpty()) out += std::string("<") + l.group_name.GetString() + ">";
    if (l.b_zu) out += "+g" + std::to_string(l.zuyuan_t);
    if (l.b_mengban_1) out += "+m1";
    if (l.b_mengban_2) out += "+m2";
    return out;
}

// The records from the bottom up.
std::string LayersBottomUp(CLayerInfoArray layers)
{
    std::vector<Layer_info> v(layers.begin(), layers.end());
    std::stable_sort(v.begin(), v.end(), [](const Layer_info& a, const Layer_info& b) {
        return a.layer_order_num < b.layer_order_num;
    });
    std::string out;
    for (const Layer_info& l : v) out += (out.empty() ? "" : "|") + Describe(l);
    return out;
}

LayerModelState State(CLayerInfoArray (*layers)(), int workedOn, std::initializer_list<int> selected)
{
    LayerModelState s;
    s.document.layer_info = layers();
    for (const Layer_info& l : s.document.layer_info) {
        if (l.layer_order_num == workedOn) s.workedOnName = l.current_name;
        for (int order : selected)
            if (l.layer_order_num == order) s.selected.Add(l);
    }
    s.document.doing_layer = s.workedOnName;
    s.workedOnOrder = workedOn;
    return s;
}

}  // namespace

TEST(LayersButtonModel, PictureNames)
{
    EXPECT_EQ(LayersButton::NewFillLayer, LayersButtonOf("24"));
    EXPECT_EQ(LayersButton::AddMask, LayersButtonOf("25"));
    EXPECT_EQ(LayersButton::NewLayer, LayersButtonOf("0"));
    EXPECT_EQ(LayersButton::NewGroup, LayersButtonOf("1"));
    EXPECT_EQ(LayersButton::Delete, LayersButtonOf("9"));
    for (const char* other : {"25_0", "0_0", "36", "图层\\12", ""}) EXPECT_EQ(LayersButton::None, LayersButtonOf(other));
}

TEST(LayersButtonModel, TableOfUpdates)
{
    struct Case {
        const char* what;
        LayersButton button;
        CLayerInfoArray (*layers)();
        int workedOn;
        std::initializer_list<int> selected;
        const char* text;
        bool changed;
        const char* stack;
        const char* workedOnName;  // also the document's doing_layer
        int workedOnOrder;
        const char* selectedNow;   // the one selected record, or "" for the selection as it was
        int newLayerNum;           // layer_num of the selected record, when > 0
    } cases[] = {
        {"adjustment layer 色阶 above the worked-on one", LayersButton::NewFillLayer, GroupsOneAndThree, 2, {2}, "色阶",
         true, "背景@0|组1@1+g0|组3@2+g0|色阶2@3+m1|色阶1@4", "色阶2", 3, "色阶2@3", 8},
        {"fill layer 渐变 gets the second mask", LayersButton::NewFillLayer, SixLayers, 5, {5}, "渐变", true,
         "背景@0|图层1@1|图层2@2|图层3@3|图层4@4|图层5@5|渐变1@6+m2", "渐变1", 6, "渐变1@6", 7},
        {"no kind named: nothing", LayersButton::NewFillLayer, SixLayers, 5, {5}, "", false,
         "背景@0|图层1@1|图层2@2|图层3@3|图层4@4|图层5@5", "图层5", 5, "图层5@5", 0},
        {"mask on the worked-on layer", LayersButton::AddMask, SixLayers, 2, {2}, "", true,
         "背景@0|图层1@1|图层2@2+m1|图层3@3|图层4@4|图层5@5", "图层2", 2, "图层2@2+m1", 0},
        {"new layer inside the current group", LayersButton::NewLayer, WithGroup, 2, {2}, "图层3", true,
         "背景@0|图层1@1<组1>|图层3@2<组1>|组1@3+g2|图层2@4", "图层3", 2, "图层3@2", 5},
        {"new layer beside a group member", LayersButton::NewLayer, WithGroup, 1, {1}, "图层3", true,
         "背景@0|图层1@1<组1>|图层3@2<组1>|组1@3+g1|图层2@4", "图层3", 2, "图层3@2", 5},
        {"new layer whose row reads empty", LayersButton::NewLayer, SixLayers, 3, {3}, "", true,
         "背景@0|图层1@1|图层2@2|图层3@3|@4|图层4@5|图层5@6", "图层6", 4, "图层6@4", 7},
        {"new group after 组1 and 组3", LayersButton::NewGroup, GroupsOneAndThree, 3, {3}, "", true,
         "背景@0|组1@1+g0|组3@2+g0|色阶1@3|组4@4+g0", "组4", 4, "组4@4", 8},
        {"delete order 3 of 0..5", LayersButton::Delete, SixLayers, 3, {3}, "", true,
         "背景@0|图层1@1|图层2@2|图层4@3|图层5@4", "图层2", 2, "图层2@2", 0},
        {"delete several: below the top one, past the selected", LayersButton::Delete, SixLayers, 5, {2, 4, 5}, "",
         true, "背景@0|图层1@1|图层3@2", "图层3", 2, "图层3@2", 0},
        {"delete the two bottom layers: the lowest left", LayersButton::Delete, SixLayers, 1, {0, 1}, "", true,
         "图层2@0|图层3@1|图层4@2|图层5@3", "图层2", 0, "图层2@0", 0},
        {"delete with nothing selected", LayersButton::Delete, SixLayers, 3, {}, "", false,
         "背景@0|图层1@1|图层2@2|图层3@3|图层4@4|图层5@5", "图层3", 3, "", 0},
        {"delete of every layer", LayersButton::Delete, WithGroup, 3, {0, 1, 2, 3}, "", false,
         "背景@0|图层1@1<组1>|组1@2+g1|图层2@3", "图层2", 3, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayerModelState s = State(c.layers, c.workedOn, c.selected);
        const CLayerInfoArray selectedBefore = s.selected;
        EXPECT_EQ(c.changed, ApplyLayersButton(c.button, s, c.text));
        EXPECT_EQ(c.stack, LayersBottomUp(s.document.layer_info));
        EXPECT_STREQ(c.workedOnName, s.workedOnName);
        EXPECT_STREQ(c.workedOnName, s.document.doing_layer);
        EXPECT_EQ(c.workedOnOrder, s.workedOnOrder);
        if (*c.selectedNow) {
            ASSERT_EQ(1, s.selected.GetSize());
            EXPECT_EQ(c.selectedNow, Describe(s.selected[0]));
            if (c.newLayerNum > 0) {
                EXPECT_EQ(c.newLayerNum, s.selected[0].layer_num);
            }
        } else {
            EXPECT_EQ(LayersBottomUp(selectedBefore), LayersBottomUp(s.selected));
        }
    }
}

TEST(LayersButtonModel, MaskOnANameNoLayerBearsSelectsARecordOfNoLayer)
{
    LayerModelState s = State(SixLayers, 2, {2});
    s.workedOnName = "图层9";
    EXPECT_FALSE(ApplyLayersButton(LayersButton::AddMask, s, ""));
    EXPECT_EQ("背景@0|图层1@1|图层2@2|图层3@3|图层4@4|图层5@5", LayersBottomUp(s.document.layer_info));
    ASSERT_EQ(1, s.selected.GetSize());
    EXPECT_EQ("@-1", Describe(s.selected[0]));
    EXPECT_EQ(-1, s.selected[0].layer_num);
}

// ---- The entries, over the process's model ------------------------------------

class ScriptedPanel : public LayersPanelScreen {
public:
    bool shown = true;
    CString text;
    CString named;       // a row showing this name, selected or not
    int lateLooks = 0;   // looks before the editor shows any of it
    DWORD pausedMs = 0;
    bool SelectedRowText(CString& out) override
    {
        out = text;
        const bool changed = ++looks_ > lateLooks;  // each look begins here
        return shown && changed;
    }
    bool ShowsRowNamed(const CString& name) override { return looks_ > lateLooks && !named.IsEmpty() && name == named; }
    void Pause(DWORD ms) override { pausedMs += ms; }

private:
    int looks_ = 0;
};

class LayersButtonEntries : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The current document is the second; the first must stay as it is.
        File_info other, current;
        other.current_name = "a.psd";
        other.layer_info = SixLayers();
        current.current_name = "b.psd";
        current.layer_info = SixLayers();
        current.layer_info[3].current_name = "图层 3";  // as the editor names it; recognition reads "图层3"
        CFileInfoArray documents;
        documents.Add(other);
        documents.Add(current);
        g_DocumentList = documents;
        g_file_name_wenjian = "b.psd";
        CLayerInfoArray selected;
        selected.Add(current.layer_info[3]);
        g_SelectedLayers = selected;
        g_doing_layer = "图层 3";
        G_NUM = 3;
        G_select_few_layer = 2;
        g_bRadio = 0;
        g_PanelTab = 0;
    }
    void TearDown() override
    {
        g_bRadio = 0;
        g_PanelTab = 0;
        G_select_few_layer = 0;
        g_DocumentList = CFileInfoArray();
    }
    static std::string Current() { return LayersBottomUp(g_DocumentList.Get()[1].layer_info); }
    static std::string Other() { return LayersBottomUp(g_DocumentList.Get()[0].layer_info); }
};

const char kUnchanged[] = "背景@0|图层1@1|图层2@2|图层 3@3|图层4@4|图层5@5";
const char kOtherDocument[] = "背景@0|图层1@1|图层2@2|图层3@3|图层4@4|图层5@5";


TEST_F(LayersButtonEntries, AfterAGuidedClick)
{
    struct Case {
        const char* what;
        const char* picture;
        int demonstration;
        int panelTab;
        bool rowShown;
        const char* rowText;
        const char* rowNamed;  // a row shows the name, selected or not
        int lateLooks;         // the editor shows its change only after these looks
        bool repeat;
        const char* stack;
        const char* doingLayer;
        int workedOnOrder;
        DWORD pausedMs;
    } cases[] = {
        {"new layer recorded", "0", 0, 0, true, "图层6", "", 0, false,
         "背景@0|图层1@1|图层2@2|图层 3@3|图层6@4|图层4@5|图层5@6", "图层6", 4, 1500},
        {"new layer, the row reads empty", "0", 0, 0, true, "", "", 0, false,
         "背景@0|图层1@1|图层2@2|图层 3@3|@4|图层4@5|图层5@6", "图层6", 4, 1500},
        {"new group recorded", "1", 0, 0, true, "组1", "", 0, false,
         "背景@0|图层1@1|图层2@2|图层 3@3|组1@4+g0|图层4@5|图层5@6", "组1", 4, 1500},
        {"delete recorded", "9", 0, 0, true, "图层2", "", 0, false, "背景@0|图层1@1|图层2@2|图层4@3|图层5@4", "图层2", 2, 1500},
        {"no row shows selected: again, after a bounded wait", "0", 0, 0, false, "", "", 0, true, kUnchanged, "图层 3", 3, 5000},
        {"the row still shows the worked-on layer: again, after a bounded wait", "9", 0, 0, true, "图层3", "", 0, true,
         kUnchanged, "图层 3", 3, 5000},
        {"new layer: its row shown without a selection mark", "0", 0, 0, false, "", "图层 6", 0, false,
         "背景@0|图层1@1|图层2@2|图层 3@3|图层 6@4|图层4@5|图层5@6", "图层6", 4, 1500},
        {"new group: its row shown without a selection mark", "1", 0, 0, false, "", "组 1", 0, false,
         "背景@0|图层1@1|图层2@2|图层 3@3|组1@4+g0|图层4@5|图层5@6", "组1", 4, 1500},
        {"new layer shown late by a slow editor", "0", 0, 0, true, "图层6", "", 4, false,
         "背景@0|图层1@1|图层2@2|图层 3@3|图层6@4|图层4@5|图层5@6", "图层6", 4, 2500},
        {"mask in the guided mode", "25", 0, 0, false, "", "", 0, false,
         "背景@0|图层1@1|图层2@2|图层 3@3+m1|图层4@4|图层5@5", "图层 3", 3, 1500},
        {"mask with the Channels tab in front", "25", 0, 1, false, "", "", 0, false,
         "背景@0|图层1@1|图层2@2|图层 3@3+m1|图层4@4|图层5@5", "图层 3", 3, 0},
        {"new layer with the Paths tab in front: unchecked, nothing", "0", 0, 2, false, "", "", 0, false, kUnchanged,
         "图层 3", 3, 0},
        {"another picture: a pause, nothing", "36", 0, 0, false, "", "", 0, false, kUnchanged, "图层 3", 3, 1500},
        {"demonstration: mask", "25", 1, 0, true, "图层6", "", 0, false, kUnchanged, "图层 3", 3, 0},
        {"demonstration: new layer", "0", 1, 0, true, "图层6", "", 0, false, kUnchanged, "图层 3", 3, 0},
        {"demonstration: new group", "1", 1, 0, true, "组1", "", 0, false, kUnchanged, "图层 3", 3, 0},
        {"demonstration: delete", "9", 1, 0, true, "图层2", "", 0, false, kUnchanged, "图层 3", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        g_bRadio = c.demonstration;
        g_PanelTab = c.panelTab;
        ScriptedPanel panel;
        panel.shown = c.rowShown;
        panel.text = c.rowText;
        panel.named = c.rowNamed;
        panel.lateLooks = c.lateLooks;
        const bool changes = c.stack != std::string(kUnchanged);
        EXPECT_EQ(c.repeat, ModelAfterGuidedButtonClick(c.picture, panel));
        EXPECT_EQ(c.stack, Current());
        EXPECT_EQ(kOtherDocument, Other());
        EXPECT_STREQ(c.doingLayer, g_doing_layer.Get());
        EXPECT_EQ(c.workedOnOrder, G_NUM.load());
        EXPECT_EQ(c.pausedMs, panel.pausedMs) << "the panel given time, and no longer than the bound";
        const CLayerInfoArray selected = g_SelectedLayers;
        ASSERT_EQ(1, selected.GetSize());
        if (changes) {
            EXPECT_STREQ(c.doingLayer, selected[0].current_name);
        }
        // A multiple selection ends with a recorded new layer, group or deletion.
        const bool recorded = changes && std::string(c.picture) != "25";
        EXPECT_EQ(recorded ? 0 : 2, G_select_few_layer.load());
    }
}

TEST_F(LayersButtonEntries, NewFillLayerOnlyBeforeAnItemStep)
{
    EXPECT_FALSE(ModelNewFillLayer("M", "纯色"));
    EXPECT_EQ(kUnchanged, Current());
    g_bRadio = 1;  // both modes
    EXPECT_TRUE(ModelNewFillLayer("S", "纯色"));
    EXPECT_EQ("背景@0|图层1@1|图层2@2|图层 3@3|纯色1@4+m2|图层4@5|图层5@6", Current());
    EXPECT_STREQ("纯色1", g_doing_layer.Get());
    EXPECT_EQ(4, G_NUM.load());
    EXPECT_EQ(kOtherDocument, Other());
}

TEST_F(LayersButtonEntries, WithoutADocumentNothingIsRecordedAndNothingRepeats)
{
    g_DocumentList = CFileInfoArray();
    ScriptedPanel panel;
    panel.text = "图层6";
    for (const char* picture : {"0", "1", "9", "25"}) EXPECT_FALSE(ModelAfterGuidedButtonClick(picture, panel)) << picture;
    EXPECT_FALSE(ModelNewFillLayer("S", "色阶"));
    EXPECT_TRUE(g_DocumentList.Get().IsEmpty());
    EXPECT_STREQ("图层 3", g_doing_layer.Get());
    EXPECT_EQ(3, G_NUM.load());
}

// The editor's panel through the plug-in: the selected-row mark searched
// from just above the panel's anchor; a mark without a readable name still
// counts as a selected row.
TEST(LayersButtonModel, EditorPanelFindsTheSelectedRowMark)
{
    ScriptedPlugin plugin;
    IImageMatch* saved = g_ImagePlugin;
    g_ImagePlugin = &plugin;
    G_tuceng_begin_x = 100;
    G_tuceng_begin_y = 230;
    g_ScreenWidth = 1000;
    g_ScreenHeight = 800;
    CString text = "old";
    EXPECT_FALSE(EditorLayersPanel().SelectedRowText(text));
    plugin.Show(L"被选中图层状态2.bmp", 300, 200);  // the top row, above the anchor
    EXPECT_TRUE(EditorLayersPanel().SelectedRowText(text));
    EXPECT_STREQ("", text);
    EXPECT_EQ(2, plugin.Searches(L".\\findpic\\被选中图层状态.bmp|.\\findpic\\被选中图层状态2.bmp"));
    g_ImagePlugin = saved;
    G_tuceng_begin_x = 0;
    G_tuceng_begin_y = 0;
}
