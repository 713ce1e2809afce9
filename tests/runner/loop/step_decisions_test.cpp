// The runner's step decisions that need no screen: the result-picture
// decision, the layer model after layer shortcuts and the layer snapshot.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>

#include "globals.h"
#include "layer_records.h"
#include "models/layer_snapshot.h"
#include "loop/result_picture.h"
#include "models/shortcut_layer_model.h"
#include "work_folder.h"

namespace {

// Names from the bottom layer up, with their order numbers checked.
std::string Stack(const CLayerInfoArray& layers)
{
    std::string out;
    for (int i = 0; i < (int)layers.GetSize(); ++i) {
        if (!out.empty()) out += "|";
        out += layers[i].current_name.GetString();
        if (layers[i].layer_order_num != i) out += "@" + std::to_string(layers[i].layer_order_num);
    }
    return out;
}

LayerModelState FourLayers(std::initializer_list<int> selected, int workedOn)
{
    LayerModelState s;
    const char* names[] = {"背景", "图层1", "图层2", "图层3"};
    for (int i = 0; i < 4; ++i) s.document.layer_info.Add(Layer(names[i], i));
    for (int i : selected) s.selected.Add(Layer(names[i], i));
    s.workedOnOrder = workedOn;
    s.workedOnName = names[workedOn];
    return s;
}

}  // namespace

// ---- Result picture -----------------------------------------------------------

class ResultPictureTest : public ::testing::Test {
protected:
    ResultPictureDecision Decide(const char* action, const char* f2, const char* label, bool guided,
                                 std::set<std::string> pictures = {}, const char* next = "")
    {
        ResultPictureStep step;
        step.number = 5;
        step.action = action;
        step.field2 = f2;
        step.label = label;
        step.nextRecord = next;
        step.guided = guided;
        ResultPictureFolders folders;
        folders.dataDir = "D:\\data";
        folders.section = "vesk";
        folders.screenshotDir = "D:\\data\\截图\\vesk\\";
        return DecideResultPicture(step, ResultPictureFlags(), folders,
                                   [&](const CString& p) { return pictures.count(p.GetString()) > 0; });
    }
};

TEST_F(ResultPictureTest, TableOfStepsAndPictures)
{
    const std::string dir = "D:\\data\\截图\\vesk\\";
    struct Case {
        const char* action;
        const char* f2;
        const char* label;
        bool guided;
        std::set<std::string> pictures;
        bool skip;
        int hasPicture, panelUp, panelDone;
        PanelCall lastCall;
    } cases[] = {
        // A shortcut step without a picture: panel hidden, nothing to wait for.
        {"K", "17", "存储(Ctrl+S)", true, {}, false, 0, 0, 1, PanelCall::Hide},
        // A labelled step with its result picture, guided: shown, waits for Done.
        {"M", "5", "画笔", true, {dir + "画笔_result.jpg"}, false, 1, 1, 0, PanelCall::Show},
        // The same in a demonstration: hidden.
        {"M", "5", "画笔", false, {dir + "画笔_result.jpg"}, false, 0, 0, 1, PanelCall::Hide},
        // "(Enter)" in the label: flagged up, no picture, no Done to wait for.
        {"M", "5", "置入(Enter)", true, {dir + "置入(Enter)_result.jpg"}, false, 0, 0, 1, PanelCall::Hide},
        // The hand tool without its picture is skipped in both modes.
        {"LB", "22", "", true, {}, true, 0, 0, 0, PanelCall::Show},
        {"LB", "22", "", false, {}, true, 0, 0, 0, PanelCall::Show},
        {"LB", "22", "", true, {dir + "5.抓手工具_step_result.jpg"}, false, 1, 1, 0, PanelCall::Show},
        // A guided tool step without any picture is skipped; a demonstrated one runs.
        {"LB", "7", "", true, {}, true, 0, 0, 0, PanelCall::Show},
        {"LB", "7", "", false, {}, false, 0, 0, 1, PanelCall::Hide},
        // Placing a picture never shows the panel.
        {"S_INSERT", "0", "素材", true, {dir + "素材_result.jpg"}, false, 0, 0, 1, PanelCall::Hide},
        // The bracket keys show the panel in guided mode.
        {"K", "219", "", true, {}, false, 1, 1, 1, PanelCall::Refresh},
        // An action ending in "befor" shows it (guided).
        {"M_befor", "0", "", true, {}, false, 1, 1, 0, PanelCall::Show},
        // A label that climbs out of the course's folders names no picture.
        {"M", "5", "..\\..\\..\\画笔", true, {dir + "..\\..\\..\\画笔_result.jpg", "D:\\data\\截图\\vesk\\..\\..\\..\\画笔_result.jpg"},
         false, 0, 0, 1, PanelCall::Hide},
        {"M", "5", "CON", true, {dir + "CON_result.jpg"}, false, 1, 1, 0, PanelCall::Show},
    };
    for (const Case& c : cases) {
        ResultPictureDecision d = Decide(c.action, c.f2, c.label, c.guided, c.pictures);
        SCOPED_TRACE(std::string(c.action) + "," + c.f2 + "," + c.label + (c.guided ? " guided" : " demo"));
        EXPECT_EQ(c.skip, d.skipStep);
        if (c.skip) continue;
        EXPECT_EQ(c.hasPicture, d.flags.hasPicture);
        EXPECT_EQ(c.panelUp, d.flags.panelUp);
        EXPECT_EQ(c.panelDone, d.flags.panelDone);
        ASSERT_FALSE(d.calls.empty());
        EXPECT_EQ(c.lastCall, d.calls.back());
    }
}

TEST_F(ResultPictureTest, ShapeToolKeepsAToolStepWithoutPicture)
{
    ResultPictureStep step;
    step.action = "LB";
    step.field2 = "7";
    step.guided = true;
    step.shapeTool = true;
    ResultPictureDecision d = DecideResultPicture(step, ResultPictureFlags(), ResultPictureFolders(),
                                                  [](const CString&) { return false; });
    EXPECT_FALSE(d.skipStep);
}

TEST_F(ResultPictureTest, FreeTransformFollowsTheNextRecord)
{
    ResultPictureDecision d = Decide("LB", "1", "", true, {}, "M,S,自由变换,0,0,0,0,自由变换");
    EXPECT_FALSE(d.skipStep);
    EXPECT_EQ(1, d.flags.panelUp);
    EXPECT_EQ(PanelCall::Show, d.calls.back());
}

// ---- Layer model after layer shortcuts -------------------------------------------

TEST(ShortcutLayerModel, NamesOfTheUpdates)
{
    EXPECT_EQ(LayerShortcut::Duplicate, LayerShortcutOf("复制图层(Ctrl+J)"));
    EXPECT_EQ(LayerShortcut::Paste, LayerShortcutOf("粘贴(Ctrl+V)"));
    EXPECT_EQ(LayerShortcut::BringForward, LayerShortcutOf("前移一层(Ctrl+])"));
    EXPECT_EQ(LayerShortcut::SendBackward, LayerShortcutOf("后移一层(Ctrl+[)"));
    EXPECT_EQ(LayerShortcut::Merge, LayerShortcutOf("合并图层(Ctrl+E)"));
    EXPECT_EQ(LayerShortcut::Delete, LayerShortcutOf("删除图层(Delete)"));
    EXPECT_EQ(LayerShortcut::None, LayerShortcutOf("存储(Ctrl+S)"));
}

TEST(ShortcutLayerModel, TableOfUpdates)
{
    struct Case {
        const char* what;
        LayerShortcut kind;
        int presses;
        std::initializer_list<int> selected;
        int workedOn;
        const char* newName;
        LayerUpdateResult result;
        const char* stack;
        const char* workedOnName;
        int workedOnOrder;
    } cases[] = {
        {"Ctrl+J above the worked-on layer", LayerShortcut::Duplicate, 0, {1}, 1, "图层1 拷贝", LayerUpdateResult::Changed,
         "背景|图层1|图层2@3|图层3@4|图层1 拷贝@2", "图层1 拷贝", 2},
        {"Ctrl+J of a name already selected", LayerShortcut::Duplicate, 0, {1}, 1, "图层1", LayerUpdateResult::Unchanged,
         "背景|图层1|图层2|图层3", "图层1", 1},
        {"paste above the worked-on layer", LayerShortcut::Paste, 0, {1}, 1, "图层4", LayerUpdateResult::Changed,
         "背景|图层1|图层2@3|图层3@4|图层4@2", "图层4", 2},
        {"paste of the worked-on name", LayerShortcut::Paste, 0, {1}, 1, "图层1", LayerUpdateResult::Unchanged,
         "背景|图层1|图层2|图层3", "图层1", 1},
        {"one press forward", LayerShortcut::BringForward, 0, {1}, 1, "", LayerUpdateResult::Changed,
         "背景|图层2|图层1|图层3", "图层1", 2},
        {"three presses forward, the third at the top already", LayerShortcut::BringForward, 3, {1}, 1, "",
         LayerUpdateResult::Changed, "背景|图层2|图层3|图层1", "图层1", 3},
        {"the top layer cannot go forward", LayerShortcut::BringForward, 0, {3}, 3, "", LayerUpdateResult::Unchanged,
         "背景|图层1|图层2|图层3", "图层3", 3},
        {"one press backward", LayerShortcut::SendBackward, 0, {2}, 2, "", LayerUpdateResult::Changed,
         "背景|图层2|图层1|图层3", "图层2", 1},
        {"merge down", LayerShortcut::Merge, 0, {2}, 2, "", LayerUpdateResult::Changed, "背景|图层1|图层3", "图层1", 1},
        {"delete one layer", LayerShortcut::Delete, 0, {2}, 2, "", LayerUpdateResult::Changed, "背景|图层1|图层3",
         "图层1", 1},
        {"delete two layers", LayerShortcut::Delete, 0, {1, 2}, 2, "", LayerUpdateResult::Changed, "背景|图层3",
         "背景", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayerModelState s = FourLayers(c.selected, c.workedOn);
        std::string name = c.newName;
        LayerUpdateResult r = ApplyLayerShortcutToState(c.kind, c.presses, s, [&] { return CString(name.c_str()); });
        EXPECT_EQ(c.result, r);
        EXPECT_EQ(c.stack, Stack(s.document.layer_info));
        EXPECT_STREQ(c.workedOnName, s.workedOnName);
        EXPECT_EQ(c.workedOnOrder, s.workedOnOrder);
    }
}

TEST(ShortcutLayerModel, MergeWithAHiddenTopLayerEndsTheStep)
{
    LayerModelState s = FourLayers({2}, 2);
    s.selected[0].b_visiable = 0;
    EXPECT_EQ(LayerUpdateResult::EndStepNow,
              ApplyLayerShortcutToState(LayerShortcut::Merge, 0, s, [] { return CString(); }));
    EXPECT_EQ("背景|图层1|图层2|图层3", Stack(s.document.layer_info));
}

TEST(ShortcutLayerModel, AnEmptyNameOrNoDocumentChangesNothing)
{
    LayerModelState s = FourLayers({1}, 1);
    EXPECT_EQ(LayerUpdateResult::Unchanged,
              ApplyLayerShortcutToState(LayerShortcut::Duplicate, 0, s, [] { return CString(); }));
    g_DocumentList = CFileInfoArray();
    EXPECT_EQ(LayerUpdateResult::Unchanged, ApplyShortcutToLayerModel("删除图层(Delete)", 0));
}

// ---- Layer snapshot ---------------------------------------------

TEST(LayerSnapshot, WritesTheCurrentDocumentsLayersUnderTheStep)
{
    WorkFolder folder;
    UseOneDocument("a.psd", {Layer("背景", 0), Layer("图层 1", 1), Layer("图层 2", 2)});
    WriteLayerSnapshot(4);
    char value[256] = "";
    GetPrivateProfileStringA("4", "NUM", "", value, sizeof value, ".\\layer_info_all.ini");
    EXPECT_STREQ("2", value);
    GetPrivateProfileStringA("4", "1", "", value, sizeof value, ".\\layer_info_all.ini");
    EXPECT_STREQ("1,图层 1,0,0,0,0,0,0,0,0,0,1", value);

    // A document without layers leaves the section as it was.
    UseOneDocument("a.psd", {});
    WriteLayerSnapshot(4);
    GetPrivateProfileStringA("4", "NUM", "", value, sizeof value, ".\\layer_info_all.ini");
    EXPECT_STREQ("2", value);
    // No current document: nothing written.
    g_file_name_wenjian = "b.psd";
    WriteLayerSnapshot(5);
    GetPrivateProfileStringA("5", "NUM", "none", value, sizeof value, ".\\layer_info_all.ini");
    EXPECT_STREQ("none", value);
}

