// Layer and document records, free layer names and group depth.
#include <gtest/gtest.h>

#include "records.h"

namespace {

Layer_info Layer(const char* name, int num, int order, const char* group = "")
{
    Layer_info l;
    l.current_name = name;
    l.last_name = name;
    l.layer_num = num;
    l.layer_order_num = order;
    l.group_name = group;
    return l;
}

CLayerInfoArray Layers(std::initializer_list<Layer_info> list)
{
    CLayerInfoArray a;
    for (const Layer_info& l : list) a.Add(l);
    return a;
}

}  // namespace

TEST(LayerInfoTest, DefaultIsVisibleWithEverythingElseEmpty)
{
    Layer_info l;
    EXPECT_EQ(l.b_visiable, 1);
    for (int v : {l.y, l.layer_num, l.layer_order_num, l.yangshi_t, l.zuyuan_t, l.b_zu, l.b_zhedie_zu,
                  l.b_zhedie_yangshi, l.b_content_other_layer, l.b_yangshi, l.b_mengban_1, l.b_mengban_2})
        EXPECT_EQ(v, 0);
    EXPECT_TRUE(l.current_name.IsEmpty() && l.last_name.IsEmpty() && l.group_name.IsEmpty());
}

TEST(FileInfoTest, CopiesOwnTheirLayers)
{
    File_info doc;
    doc.file_num = 1;
    doc.current_name = "美女沙滩";
    doc.doing_layer = "背景";
    doc.last_name = "未标题-1";
    doc.layer_info.Add(Layer("背景", 0, 0));

    CFileInfoArray model;
    model.Add(doc);
    File_info work = model[0];            // a handler's work copy
    work.layer_info.Add(Layer("图层 1", 1, 1));
    work.layer_info[0].current_name = "改名";
    EXPECT_EQ(model[0].layer_info.GetSize(), 1);
    EXPECT_EQ(model[0].layer_info[0].current_name, "背景");

    model.SetAt(0, work);                 // stored back
    EXPECT_EQ(model[0], work);
    File_info assigned;
    assigned.layer_info.Add(Layer("旧", 9, 9));
    assigned = work;                      // the target's old layers are replaced
    EXPECT_EQ(assigned, work);
}

TEST(NextFreeLayerNameTest, NumbersAfterTheLargestFollowingTheBase)
{
    struct Case {
        CLayerInfoArray layers;
        const char* base;
        const char* name;
        const char* name2;
        int result;
    } cases[] = {
        {Layers({}), "图层 ", "图层 1", "图层 1", 1},
        {Layers({Layer("背景", 0, 0)}), "图层 ", "图层 1", "图层 2", 1},
        {Layers({Layer("背景", 0, 0), Layer("图层 1", 1, 1)}), "图层 ", "图层 2", "图层 2", 2},
        {Layers({Layer("图层 3", 4, 1), Layer("图层 10", 2, 2), Layer("图层 2", 3, 3)}), "图层 ", "图层 11", "图层 11", 5},
        {Layers({Layer("图层 1 拷贝", 1, 1)}), "图层 1 拷贝", "图层 1 拷贝1", "图层 1 拷贝1", 2},
        {Layers({Layer("图层 1 拷贝 2", 1, 1)}), "图层 1 拷贝 ", "图层 1 拷贝 3", "图层 1 拷贝 3", 2},
        {Layers({Layer("形状", 7, 0)}), "形状 ", "形状 1", "形状 2", 8},
    };
    for (const Case& c : cases) {
        CString out = "x", out2 = "x";
        EXPECT_EQ(NextFreeLayerName(c.layers, c.base, 999, out), c.result) << c.base;  // the length has no effect
        EXPECT_EQ(out, c.name);
        EXPECT_EQ(NextFreeLayerName2(c.layers, c.base, 0, out2), c.result) << c.base;
        EXPECT_EQ(out2, c.name2);
    }
}

TEST(GetLayerGroupDepthTest, CountsEnclosingGroups)
{
    CLayerInfoArray layers = Layers({
        Layer("背景", 0, 0),
        Layer("组 1", 1, 1),
        Layer("组 2", 2, 2, "组 1"),
        Layer("图层 1", 3, 3, "组 2"),
        Layer("图层 2", 4, 4, "组 1"),
        Layer("孤儿", 5, 5, "不存在的组"),
    });
    layers[1].b_zu = layers[2].b_zu = 1;
    struct Case {
        int order, depth;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {42, 0}};
    for (const Case& c : cases) EXPECT_EQ(GetLayerGroupDepth(layers, c.order), c.depth) << c.order;
    EXPECT_EQ(GetLayerGroupDepth(CLayerInfoArray(), 0), 0);
}

TEST(GetLayerGroupDepthTest, CycleInTheModelEnds)
{
    CLayerInfoArray layers = Layers({Layer("甲", 0, 0, "乙"), Layer("乙", 1, 1, "甲")});
    EXPECT_LE(GetLayerGroupDepth(layers, 0), 2);
}

TEST(PresetMapTest, ListOfCellsKeepsOrder)
{
    CList<Huabiyushe_map_info, Huabiyushe_map_info&> map(10);
    for (int n = 1; n <= 78; ++n) {
        Huabiyushe_map_info cell;
        cell.num = n;
        cell.x = ((n - 1) % 8) * 32;
        cell.y = ((n - 1) / 8) * 32;
        map.AddTail(cell);
    }
    ASSERT_EQ(map.GetCount(), 78);
    EXPECT_EQ(map.GetHead().num, 1);
    EXPECT_EQ(map.GetTail().num, 78);
    EXPECT_EQ(map.GetTail().y, 9 * 32);
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
}
