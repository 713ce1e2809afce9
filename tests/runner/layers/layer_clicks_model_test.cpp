// The Layers-panel clicks' worked-out parts: the selection after a Ctrl or a
// Shift click, the red frames, the double click's row kinds, and which names
// need their label read back.
#include <gtest/gtest.h>

#include <string>

#include "layers/layer_clicks.h"
#include "editor_view/layer_row_finder.h"
#include "layer_records.h"

namespace {

std::string Names(const CLayerInfoArray& layers)
{
    // The bar goes in front of every name but the first, so two layers give "a|b" and an empty
    // list gives an empty string.
    std::string names;
    for (int i = 0; i < layers.GetSize(); ++i) names += std::string(i ? "|" : "") + layers[i].current_name.GetString();
    return names;
}

CLayerInfoArray Stack(std::initializer_list<Layer_info> layers)
{
    CLayerInfoArray a;
    for (const Layer_info& l : layers) a.Add(l);
    return a;
}

// Bottom first: the background, two layers, a group of two and a layer.
CLayerInfoArray Document()
{
    // The group's row stands at position 4, directly above its members at 2 and 3. Its zuyuan_t of
    // 2 matches the two layers that carry its name as their group_name, so keep both in step when
    // members are added.
    Layer_info group = Layer("组 1", 4, "", 1);
    group.zuyuan_t = 2;
    // Each layer's order number equals its index in this array, so the positions in the cases
    // below can be read as either.
    return Stack({Layer("背景", 0), Layer("图层 1", 1), Layer("图层 2", 2, "组 1"), Layer("图层 3", 3, "组 1"), group,
                  Layer("图层 5", 5)});
}

}  // namespace

TEST(LayerClicksModel, ACtrlClickAddsTheLayerOrTakesASelectedOneOut)
{
    const CLayerInfoArray layers = Document();
    // The selection and the flag are carried through all three clicks, so each expectation builds
    // on the one before.
    CLayerInfoArray selected = Stack({Layer("图层 1", 1)});
    int several = 0;
    EXPECT_EQ(CtrlClickResult::Added, CtrlClickSelection(layers, "图层 5", 1, selected, several));
    EXPECT_EQ("图层 1|图层 5", Names(selected));
    EXPECT_EQ(1, several);

    // A value the adding click does not give, to show that taking a layer out leaves the flag as
    // it was.
    several = 7;
    EXPECT_EQ(CtrlClickResult::Removed, CtrlClickSelection(layers, "图层 1", 1, selected, several));
    EXPECT_EQ("图层 5", Names(selected)) << "a selected layer goes, nothing comes";
    EXPECT_EQ(7, several);

    // This name is neither in the document nor selected, and the selection must come back
    // unchanged.
    EXPECT_EQ(CtrlClickResult::NotInModel, CtrlClickSelection(layers, "图层 9", 1, selected, several));
    EXPECT_EQ("图层 5", Names(selected));
}

TEST(LayerClicksModel, ACtrlClickOnAGroupBringsThePositionsAroundGNumThatExist)
{
    const CLayerInfoArray layers = Document();
    // The clicked group comes first, then positions gNum - 1 to gNum + 2 as far as they exist.
    // With gNum 3 that is 2, 3, 4 and 5, and as 4 is the group itself, it is listed twice.
    struct Case {
        int gNum;
        const char* expected;
    } cases[] = {
        {3, "组 1|图层 2|图层 3|组 1|图层 5"},  // positions 2 to 5
        {0, "组 1|背景|图层 1|图层 2"},         // -1 is no position
        {5, "组 1|组 1|图层 5"},                // 6 and 7 lie past the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gNum);
        CLayerInfoArray selected;
        int several = 0;
        EXPECT_EQ(CtrlClickResult::Added, CtrlClickSelection(layers, "组 1", c.gNum, selected, several));
        EXPECT_EQ(c.expected, Names(selected));
    }
}

TEST(LayerClicksModel, AShiftClickSelectsTheRangeWithItsGroupsMembers)
{
    const CLayerInfoArray layers = Document();
    // Positions are taken from the lower to the higher, whichever end was clicked. A group in the
    // range is followed by its members, even if the range already held them: 2 to 5 gives 图层 2 and
    // 图层 3 twice.
    struct Case {
        int from, to;
        const char* expected;
        int several;
    } cases[] = {
        {2, 5, "图层 2|图层 3|组 1|图层 2|图层 3|图层 5", 1},
        {5, 1, "图层 1|图层 2|图层 3|组 1|图层 2|图层 3|图层 5", 1},
        {1, 1, "图层 1", 0},                        // the current layer alone
        {4, 4, "组 1|图层 3|组 1|图层 5", 0},        // a group: positions 3 to 6 that exist
        {0, 9, "背景|图层 1|图层 2|图层 3|组 1|图层 2|图层 3|图层 5", 1},  // past the end: left out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // The old entry is in no expected list, so a range that added to the selection instead of
        // replacing it would fail. The flag starts at -1 to show that 0 is written too.
        CLayerInfoArray selected = Stack({Layer("旧", 9)});
        int several = -1;
        ShiftClickSelection(layers, c.from, c.to, selected, several);
        EXPECT_EQ(c.expected, Names(selected));
        EXPECT_EQ(c.several, several);
    }
}

TEST(LayerClicksModel, TheFramesOfTheHeldKeyClicks)
{
    // Row 36 high, names 11 px below the row's top, thumbnails 35 wide.
    EXPECT_EQ(CRect(500, 295, 565, 339), LayerClickFrame(LayerClickKey::Ctrl, 500, 300, 36, 11, 35));
    // The same left and right edges as the Ctrl frame, but 40 px high instead of 44.
    EXPECT_EQ(CRect(500, 296, 565, 336), LayerClickFrame(LayerClickKey::Shift, 500, 300, 36, 11, 35));
    // The Alt frame reaches 34 px left of the label's x and only 2 px past it.
    EXPECT_EQ(CRect(466, 296, 502, 340), LayerClickFrame(LayerClickKey::Alt, 500, 300, 36, 11, 35));
}

TEST(LayerClicksModel, EachRowKindOfTheDoubleClickHasItsFrameAndWords)
{
    // The kind alone does not settle the result: field2 "-1" gives L|LBD other words and title,
    // and moves the L|LBD|ZN frame from the label (493 = 500 - 7) to the anchor (404 = 400 + 4).
    struct Case {
        const char* kind;
        const char* field2;
        const char* text;
        const char* title;
        CRect frame;  // label at (500, 300), anchor x 400, unclipped; row 36, thumbnail 35
        bool background;
    } cases[] = {
        {"L|LBD", "-1", "双击红框提示位置，设置滤镜参数", "设置滤镜参数", CRect(493, 295, 558, 339), true},
        {"L|LBD", "3|图层 0", "双击背景图层，转换为普通图层", "修改图层名", CRect(493, 295, 558, 339), true},
        {"M|LBD", "x", "双击红框提示位置", "设置调整图层蒙版", CRect(455, 297, 505, 341), false},
        {"L|LBD|YS", "x", "双击红框提示图层，添加图层样式", "添加图层样式", CRect(493, 300, 563, 334), false},
        {"L|LBD|ZN", "x", "双击红框提示图层，编辑智能对象", "智能对象", CRect(493, 300, 563, 334), false},
        {"L|LBD|ZN", "-1", "双击红框提示图层，编辑智能对象", "智能对象", CRect(404, 295, 454, 339), false},
        {"L|LBD|TZ", "x", "双击红框提示图层", "设置填充颜色", CRect(404, 295, 454, 339), false},
        {"L|LBD|TC|JB", "x", "双击红框提示图层，设置渐变填充", "设置渐变填充", CRect(404, 295, 454, 339), false},
        {"L|LBD|TC|YS", "x", "双击红框提示图层，设置填充颜色", "设置填充颜色", CRect(404, 295, 454, 339), false},
    };
    for (const Case& c : cases) {
        // Two kinds occur twice, so the trace needs field2 to tell which case failed.
        SCOPED_TRACE(std::string(c.kind) + " " + c.field2);
        const DoubleClickKind k = DoubleClickKindOf(c.kind, c.field2);
        ASSERT_TRUE(k.known);
        EXPECT_STREQ(c.text, k.text);
        EXPECT_STREQ(c.title, k.title);
        EXPECT_EQ(c.background, k.background);
        EXPECT_EQ(c.frame, DoubleClickFrame(k, 500, 300, 400, false, 36, 35));
    }
    // Only the colour fill's frame moves for a clipped layer, 17 px right.
    EXPECT_EQ(CRect(421, 295, 471, 339), DoubleClickFrame(DoubleClickKindOf("L|LBD|TZ", "x"), 500, 300, 400, true, 36, 35));
    EXPECT_EQ(CRect(404, 295, 454, 339),
              DoubleClickFrame(DoubleClickKindOf("L|LBD|TC|JB", "x"), 500, 300, 400, true, 36, 35));
    // An unlisted last part is reported as unknown, not treated as the plain L|LBD it begins with.
    EXPECT_FALSE(DoubleClickKindOf("L|LBD|XX", "x").known);
    EXPECT_FALSE(DoubleClickKindOf("", "").known);
}

TEST(LayerClicksModel, OnlyANameEndingInANumberIsReadBack)
{
    // The digits at the end must make a number above zero: "图层10" ends in 10 and "a01" in 1, while
    // "图层 0" and "x00" come to 0. No space is needed before them.
    for (const char* name : {"图层 1", "图层10", "图层 9", "a01"}) EXPECT_TRUE(NameEndsInNumber(name)) << name;
    for (const char* name : {"背景", "图层 0", "", "天空\\", "x00"}) EXPECT_FALSE(NameEndsInNumber(name)) << name;
}
