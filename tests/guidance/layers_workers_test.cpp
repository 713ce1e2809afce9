// The Layers-panel workers: the one "selected row to name" core as a table,
// then the threads on the stand-in editor's painted Layers panel read by the
// plug-in: a new layer recorded with its name, a layer copy put above its
// source, a row located, and the scroll bar's drop point dragged to for real.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layer_model.h"
#include "layers_panel_workers.h"
#include "plugin_wrappers.h"
#include "scene_fixture.h"
#include "selected_layer_row.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

Layer_info MakeLayer(int order, const char* name, const char* group = "")
{
    Layer_info l;
    l.layer_num = order;
    l.layer_order_num = order;
    l.current_name = name;
    l.last_name = name;
    l.group_name = group;
    return l;
}

// A document with these layers, bottom first, numbered from 0.
File_info MakeDocument(const std::vector<const char*>& names, const char* name = "美女沙滩")
{
    File_info doc;
    doc.current_name = name;
    for (size_t i = 0; i < names.size(); ++i) doc.layer_info.Add(MakeLayer((int)i, names[i]));
    return doc;
}

// "name:order" of each layer in array order.
std::string Describe(const File_info& doc)
{
    std::string out;
    for (const Layer_info& l : doc.layer_info)
        out += std::string(out.empty() ? "" : " ") + (const char*)l.current_name + ":" + std::to_string(l.layer_order_num);
    return out;
}

TEST(SelectedRowToName, EachBehaviourOnTheModel)
{
    struct Case {
        const char* what;
        SelectedRowRecord how;
        const char* doing;
        int orderNum;
        const char* name;
        bool showsBelow;
        bool changed;
        const char* after;
        const char* doingAfter;
    } cases[] = {
        {"rename the worked-on layer", SelectedRowRecord::kRename, "图层 1", 0, "图层副本", false, true,
         "背景:0 图层副本:1 图层 2:2", "图层副本"},
        {"rename by order number when the name is unknown", SelectedRowRecord::kRename, "", 2, "文字", false, true,
         "背景:0 图层 1:1 文字:2", "文字"},
        {"rename: the same name, blanks aside", SelectedRowRecord::kRename, "图层 1", 0, "图层1", false, false,
         "背景:0 图层 1:1 图层 2:2", ""},
        {"rename without a worked-on layer", SelectedRowRecord::kRename, "没有", 9, "文字", false, false,
         "背景:0 图层 1:1 图层 2:2", ""},
        {"append on top", SelectedRowRecord::kAppend, "图层 2", 2, "形状1", false, true,
         "背景:0 图层 1:1 图层 2:2 形状1:3", "形状1"},
        {"append: still the worked-on layer", SelectedRowRecord::kAppend, "图层 2", 2, "图层2", false, false,
         "背景:0 图层 1:1 图层 2:2", ""},
        {"append with no layer worked on yet", SelectedRowRecord::kAppend, "", -1, "图层3", false, true,
         "背景:0 图层 1:1 图层 2:2 图层3:3", "图层3"},
        {"insert above the worked-on layer", SelectedRowRecord::kInsert, "图层 1", 1, "图层1副本", true, true,
         "背景:0 图层 1:1 图层1副本:2 图层 2:3", "图层1副本"},
        {"insert: the worked-on layer is not below, so a rename", SelectedRowRecord::kInsert, "图层 1", 1, "新名字",
         false, true, "背景:0 新名字:1 图层 2:2", "新名字"},
        {"insert: the same name", SelectedRowRecord::kInsert, "图层 1", 1, "图层1", true, false,
         "背景:0 图层 1:1 图层 2:2", ""},
    };
    for (const Case& c : cases) {
        File_info doc = MakeDocument({"背景", "图层 1", "图层 2"});
        Layer_info out;
        EXPECT_EQ(c.changed, ApplySelectedRowName(doc, c.doing, c.orderNum, c.name, c.how, c.showsBelow, out))
            << c.what;
        EXPECT_EQ(c.after, Describe(doc)) << c.what;
        EXPECT_STREQ(c.doingAfter, doc.doing_layer) << c.what;
        if (c.changed) {
            EXPECT_STREQ(c.name, out.current_name) << c.what;
        }
    }
}

TEST(SelectedRowToName, NewLayersGetTheNextLayerNumberAndStayInTheirGroup)
{
    File_info doc = MakeDocument({"背景", "图层 1"});
    doc.layer_info[1].group_name = "组 1";
    doc.layer_info[1].layer_num = 7;
    Layer_info out;
    ASSERT_TRUE(ApplySelectedRowName(doc, "图层 1", 1, "图层1副本", SelectedRowRecord::kInsert, true, out));
    EXPECT_EQ(8, out.layer_num);
    EXPECT_STREQ("组 1", out.group_name);
    EXPECT_STREQ("图层1副本", out.last_name);
    ASSERT_TRUE(ApplySelectedRowName(doc, "图层1副本", 2, "形状1", SelectedRowRecord::kAppend, false, out));
    EXPECT_EQ(9, out.layer_num);
    EXPECT_STREQ("", out.group_name);
}

TEST(LayerWorkerArguments, NameAndNumberAndTheDropPoint)
{
    struct Case { const char* text; bool ok; const char* name; int number; } cases[] = {
        {"图层 1,1", true, "图层 1", 1},
        {"a,b,12", true, "a,b", 12},       // the number follows the last comma
        {",0", true, "", 0},
        {"图层 1", false, "", 0},
        {"图层 1,x", false, "", 0},
        {"图层 1,", false, "", 0},
    };
    for (const Case& c : cases) {
        CString name = "keep";
        int number = -5;
        EXPECT_EQ(c.ok, ParseLayerNameAndNumber(c.text, name, number)) << c.text;
        if (c.ok) {
            EXPECT_STREQ(c.name, name) << c.text;
            EXPECT_EQ(c.number, number) << c.text;
        }
    }
    // Four rows of 10 px on a 400 px track: layer 3 is the top row.
    std::vector<int> rows = {10, 10, 10, 10};
    EXPECT_EQ(100 + 50, ScrollDropY(rows, 3, 100, 500));
    EXPECT_EQ(100 + 350, ScrollDropY(rows, 0, 100, 500));
    EXPECT_EQ(100 + 200, ScrollDropY({10, 20, 10}, 1, 100, 500));  // a taller row in the middle
    EXPECT_EQ(-1, ScrollDropY(rows, 4, 100, 500));
    EXPECT_EQ(-1, ScrollDropY(rows, 0, 100, 100));
}

// ---- on the stand-in's Layers panel --------------------------------------------

const int kLeft = 900, kTop = 150, kPanelRowHeight = 36;

class LayersWorkers : public PhotoshopScene {
protected:
    static void SetUpTestSuite()
    {
        PhotoshopScene::SetUpTestSuite();
        WriteTemplateBmp("findpic\\锁定透明像素.bmp", 14, 14, 31, 0x3f3f3f);
        WriteTemplateBmp("findpic\\被选中图层状态.bmp", 14, 12, 33, 0x3f3f3f);
        WriteTemplateBmp("findpic\\滚动条上半部分.bmp", 16, 10, 34, 0x3f3f3f);
        WriteTemplateBmp("findpic\\滚动条下部分.bmp", 16, 10, 35, 0x3f3f3f);
        s_Dictionary = FullPath("workers_dict.txt");
        s_HaveDictionary = MakeTestDictionary(s_Dictionary, "图层背景副本");
    }

    void SetUp() override
    {
        PhotoshopScene::SetUp();
        SKIP_WITHOUT_PLUGIN();
        REQUIRE_PREREQUISITE(s_HaveDictionary && SetDict(0, s_Dictionary.c_str()) == 1 && UseDict(0) == 1,
                             "no dictionary: imagematch_dictgen or the font is missing");
        G_tuceng_begin_x = kLeft + 25;
        G_tuceng_begin_y = kTop + 30;
        g_LayerRowMetrics[kRowHeight] = kPanelRowHeight;
        g_LayerRowMetrics[kRowTopOffset] = 11;
        g_LayerRowY = g_ScrollTargetY = g_SourceRowY = 0;
        g_SelectedLayers = CLayerInfoArray();
        DeleteFileA(kFileInfoIni);
    }
    void TearDown() override
    {
        g_DocumentList = CFileInfoArray();
        g_file_name_wenjian = "";
        g_doing_layer = "";
        G_NUM = 0;
        PhotoshopScene::TearDown();
    }

    // The model of the panel's rows (given top first, as the panel shows them).
    void SetModel(const std::vector<const char*>& topFirst, const char* doing)
    {
        CFileInfoArray docs;
        docs.Add(MakeDocument(std::vector<const char*>(topFirst.rbegin(), topFirst.rend())));
        g_DocumentList = docs;
        g_file_name_wenjian = "美女沙滩";
        g_doing_layer = doing;
    }

    bool StartPanel(const std::string& rows, int selected, const std::string& extra = "", int height = 500)
    {
        std::string scenario = MainSection("535353") + "[layers]\nleft=" + std::to_string(kLeft) +
                               "\ntop=" + std::to_string(kTop) + "\nwidth=300\nheight=" + std::to_string(height) +
                               "\nrowheight=" + std::to_string(kPanelRowHeight) + "\nrows=" + rows +
                               "\nselected=" + std::to_string(selected) +
                               "\nlock=findpic\\锁定透明像素.bmp\nmark=findpic\\被选中图层状态.bmp\n" + extra;
        return editor_.Start("workers", scenario);
    }

    static DWORD RunThread(LPTHREAD_START_ROUTINE proc, const char* text = nullptr)
    {
        char buffer[100] = "";
        if (text) lstrcpynA(buffer, text, sizeof buffer);
        HANDLE thread = CreateThread(nullptr, 0, proc, text ? buffer : nullptr, 0, nullptr);
        DWORD code = 99;
        if (WaitForSingleObject(thread, 20000) == WAIT_OBJECT_0) GetExitCodeThread(thread, &code);
        CloseHandle(thread);
        return code;
    }

    static CLayerInfoArray Layers()
    {
        return g_DocumentList.Read([](const CFileInfoArray& docs) { return docs[0].layer_info; });
    }

    static std::string FileInfoValue(const char* key)
    {
        char value[200] = "";
        GetPrivateProfileStringA("美女沙滩", key, "", value, sizeof value, kFileInfoIni);
        return value;
    }

    static std::string s_Dictionary;
    static bool s_HaveDictionary;
};

std::string LayersWorkers::s_Dictionary;
bool LayersWorkers::s_HaveDictionary = false;

TEST_F(LayersWorkers, ANewLayerIsRecordedWithItsName)
{
    ASSERT_TRUE(StartPanel("图层 2|图层 1|背景", 0, "[reactions]\ncount=1\n0=key 78: addrow 0 图层副本\n"));
    SetModel({"图层 2", "图层 1", "背景"}, "图层 2");

    // Before the learner made it, the selected row is still the layer worked on.
    EXPECT_EQ(1u, RunThread(NewLayerRecorderThread));
    EXPECT_EQ(3, Layers().GetSize());

    ASSERT_TRUE(editor_.Trigger('N'));
    SaveScreenshot("layers_workers_new_layer.bmp");
    EXPECT_EQ(1u, RunThread(RecordNewLayerThread));
    CLayerInfoArray layers = Layers();
    ASSERT_EQ(4, layers.GetSize());
    EXPECT_STREQ("图层副本", layers[3].current_name);
    EXPECT_EQ(3, layers[3].layer_order_num);
    EXPECT_STREQ("图层副本", CString(g_doing_layer));
    EXPECT_EQ(3, G_NUM);
    CLayerInfoArray selected = g_SelectedLayers;
    ASSERT_EQ(1, selected.GetSize());
    EXPECT_STREQ("图层副本", selected[0].current_name);
    EXPECT_EQ("4", FileInfoValue("美女沙滩_num"));
    EXPECT_EQ("图层副本", FileInfoValue("美女沙滩_operating"));
    EXPECT_EQ("4,图层副本", FileInfoValue("美女沙滩4"));

    // Run again, the same row is no second new layer.
    RunThread(SyncSelectedLayerThread);
    EXPECT_EQ(4, Layers().GetSize());
}

TEST_F(LayersWorkers, ACopyGoesAboveItsSourceAndTheRowIsLocated)
{
    ASSERT_TRUE(StartPanel("图层 2|图层 1|背景", 1, "[reactions]\ncount=1\n0=key 67: addrow 1 图层1副本\n"));
    SetModel({"图层 2", "图层 1", "背景"}, "图层 1");
    G_NUM = 1;

    ASSERT_TRUE(editor_.Trigger('C'));
    EXPECT_EQ(1u, RunThread(TrackNewLayerThread));
    CLayerInfoArray layers = Layers();
    ASSERT_EQ(4, layers.GetSize());
    EXPECT_STREQ("图层1副本", layers[2].current_name);
    EXPECT_EQ(2, layers[2].layer_order_num);
    EXPECT_EQ(3, layers[3].layer_order_num);  // 图层 2 moved up one
    EXPECT_STREQ("图层 2", layers[3].current_name);
    EXPECT_EQ(2, G_NUM);

    // The panel now reads 图层 2, 图层1副本, 图层 1, 背景 from the top.
    EXPECT_EQ(1u, RunThread(LocateLayerRowThread, "图层 1,1"));
    EXPECT_NEAR(kTop + 30 + 2 * kPanelRowHeight, g_LayerRowY, 4);
    EXPECT_EQ(1, G_NUM);
    EXPECT_EQ(1u, RunThread(SourceRowWatcherThread, "没有的名字,3"));  // by its number: 图层 2, the top row
    EXPECT_NEAR(kTop + 30, g_SourceRowY, 4);
    EXPECT_EQ(0u, RunThread(LocateLayerRowThread, "没有的名字,9"));
    EXPECT_EQ(-1, g_LayerRowY);
}

TEST_F(LayersWorkers, TheScrollTargetBringsTheLayerIntoViewWhenDraggedTo)
{
    // Twelve rows, six in view; layer 1 (the row above 背景) is out of view.
    const char* rows = "图层 11|图层 10|图层 9|图层 8|图层 7|图层 6|图层 5|图层 4|图层 3|图层 2|图层 1|背景";
    const int height = 30 + 6 * kPanelRowHeight + 4;
    ASSERT_TRUE(StartPanel(rows, 0, "bartop=findpic\\滚动条上半部分.bmp\nbarbottom=findpic\\滚动条下部分.bmp\n", height));
    SetModel({"图层 11", "图层 10", "图层 9", "图层 8", "图层 7", "图层 6", "图层 5", "图层 4", "图层 3", "图层 2",
              "图层 1", "背景"},
             "图层 11");
    EXPECT_EQ(1u, RunThread(ScrollLayersPanelThread, "DOWN,1"));
    const int trackTop = kTop + 30 + 10, trackBottom = kTop + height - 10;
    EXPECT_EQ(trackTop + (trackBottom - trackTop) * 21 / 24, g_ScrollTargetY);  // the row's middle: 10.5 of 12
    SaveScreenshot("layers_workers_scroll_bar.bmp");

    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool is missing");
    // The learner drags the thumb by its middle to the target and lets go.
    HWND bar = FindWindowExA(editor_.MainWindow(), nullptr, "ScrollBar", nullptr);
    ASSERT_NE(nullptr, bar);
    RECT barRect;
    GetWindowRect(bar, &barRect);
    // At the top, the thumb covers half the track (six rows of twelve) below the up arrow.
    int arrow = GetSystemMetrics(SM_CYVSCROLL);
    int track = barRect.bottom - barRect.top - 2 * arrow;
    int x = (barRect.left + barRect.right) / 2;
    int thumbMiddle = barRect.top + arrow + track / 4;
    editor_.ClearLog();
    std::string drag = "mousemove " + std::to_string(x) + " " + std::to_string(thumbMiddle) + " sleep 0.3 mousedown 1";
    for (int step = 1; step <= 5; ++step)
        drag += " sleep 0.1 mousemove " + std::to_string(x) + " " +
                std::to_string(thumbMiddle + (g_ScrollTargetY - thumbMiddle) * step / 5);
    LearnerInput(drag + " sleep 0.3 mouseup 1");
    ASSERT_TRUE(editor_.WaitForLog("scroll ", 10000));
    PumpFor(800);
    // Rows 5..10 in view (or 4..9, 6..11): row 10, 图层 1, is among them.
    std::string last;
    for (const std::string& line : editor_.LogLines())
        if (line.rfind("scroll ", 0) == 0) last = line;
    int first = atoi(last.c_str() + 7);
    EXPECT_LE(first, 10) << last;
    EXPECT_GE(first + 5, 10) << last;
}

TEST_F(LayersWorkers, WithoutAScrollBarTheTargetIsMinusOne)
{
    ASSERT_TRUE(StartPanel("图层 1|背景", 0));
    SetModel({"图层 1", "背景"}, "图层 1");
    EXPECT_EQ(0u, RunThread(ScrollLayersPanelThread, "UP,1"));
    EXPECT_EQ(-1, g_ScrollTargetY);  // the runner's wait for a value ends
    EXPECT_EQ(0u, RunThread(ScrollTargetThread, "UP,7"));  // a layer the model does not have
    EXPECT_EQ(-1, g_ScrollTargetY);
}

}  // namespace
