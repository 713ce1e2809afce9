// Where the point-click steps put their frames, bubbles and clicks: the
// colour sample's bubble, the toolbox's swatches, the Layers-panel clicks
// with held keys (frames, keys, bubbles).
#include <gtest/gtest.h>

#include <windows.h>

#include <string.h>

#include "canvas_click/point_clicks.h"

namespace {

struct Box {
    int bmp, x, y, width, height;
};
void ExpectFrame(const Box& want, const SelectionClickFrame& got)
{
    EXPECT_EQ(want.bmp, got.bmp);
    EXPECT_EQ(want.x, got.x);
    EXPECT_EQ(want.y, got.y);
    EXPECT_EQ(want.width, got.width);
    EXPECT_EQ(want.height, got.height);
}

}  // namespace

TEST(PointClickPlans, TheSampleBubbleGoesLeftOnlyStrictlyBeyondTwoThirdsOfTheScreen)
{
    // 2 x 1280 / 3 = 853 in integers.
    const struct {
        int x, bubbleX;
    } cases[] = {{100, 115}, {853, 868}, {854, 839}, {1279, 1264}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        const POINT b = SampleBubblePoint({c.x, 40}, 1280);
        EXPECT_EQ(c.bubbleX, b.x);
        EXPECT_EQ(40, b.y);
    }
}

TEST(PointClickPlans, OnlyTheExactWordBeforChoosesTheForegroundSwatch)
{
    const POINT m = {10, 100};
    const SwatchPlace fg = ToolboxSwatchPlace("Befor", m);
    EXPECT_TRUE(fg.foreground);
    EXPECT_EQ(17, fg.frame.x);
    EXPECT_EQ(676, fg.frame.y);
    EXPECT_EQ(25, fg.frame.width);
    EXPECT_EQ(20, fg.frame.height);
    EXPECT_EQ(42, fg.bubble.x);  // the frame's lower right corner
    EXPECT_EQ(696, fg.bubble.y);
    EXPECT_EQ(27, fg.click.x);
    EXPECT_EQ(682, fg.click.y);
    EXPECT_STREQ("点击设置前景色 ", fg.text);
    EXPECT_STREQ("设置前景色", fg.title);
    EXPECT_STREQ("前景色", fg.phrases[2]);
    for (const char* other : {"before", "Before", "", "Befor ", "\x81\x5C"}) {
        SCOPED_TRACE(other);
        const SwatchPlace bg = ToolboxSwatchPlace(other, m);
        EXPECT_FALSE(bg.foreground);
        EXPECT_EQ(30, bg.frame.x);
        EXPECT_EQ(685, bg.frame.y);
        EXPECT_EQ(30, bg.bubble.x);  // the frame's upper left corner
        EXPECT_EQ(685, bg.bubble.y);
        EXPECT_EQ(39, bg.click.x);
        EXPECT_EQ(690, bg.click.y);
        EXPECT_STREQ("点击设置背景色 ", bg.text);
        EXPECT_STREQ("背景色", bg.phrases[2]);
    }
}

TEST(PointClickPlans, EachLayerClickHoldsItsKeysAndSaysItsOperation)
{
    const struct {
        const char* keyword;
        const char* keyText;
        int keys[3];
        const char* title;
        const char* last;
        bool clipping;
    } cases[] = {
        {"CTRL+SEL", "一直按住(Ctrl)", {17, 0, 0}, "选区更改", "载入选区", false},
        {"CTRL+SHIFT", "一直按住(Ctrl + Shift)", {17, 16, 0}, "选区更改", "与原有选区相加", false},
        {"CTRL+ALT", "一直按住(Ctrl+Alt)", {17, 18, 0}, "选区更改", "与原有选区相减", false},
        {"CTRL+ALT_CM", "一直按住(Alt)", {18, 0, 0}, "剪贴蒙版", "创建剪贴蒙版", true},
        {"CTRL+ALT_SM", "一直按住(Alt)", {18, 0, 0}, "剪贴蒙版", "释放剪贴蒙版", true},
        {"CTRL+SHIFT+ALT", "一直按住(Ctrl + Shift + Alt)", {16, 17, 18}, "选区更改", "与已有选区交叉", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        const LayerClickKind* kind = FindLayerClickKind(c.keyword);
        ASSERT_NE(nullptr, kind);
        EXPECT_STREQ(c.keyText, kind->keyText);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(c.keys[i], kind->keys[i]);
        EXPECT_STREQ(c.title, kind->title);
        EXPECT_STREQ(c.last, kind->lastPhrase);
        EXPECT_EQ(c.clipping, kind->clipping);
        EXPECT_EQ(0, strncmp("点击图层上红框提示位置，", kind->bubble, strlen("点击图层上红框提示位置，")));
    }
    EXPECT_STREQ("点击图层上红框提示位置，与已有选区交叉 ", FindLayerClickKind("CTRL+SHIFT+ALT")->bubble);
    for (const char* stranger : {"CTRL+LA", "ctrl+sel", "CTRL+SEL ", "", "CTRL+ALT_"})
        EXPECT_EQ(nullptr, FindLayerClickKind(stranger)) << stranger;
}

TEST(PointClickPlans, TheFrameCoversTheThumbnailOrTheRowBoundary)
{
    // Row height 36 (half 18), thumbnail 35, the anchor at x 1005, the name at (1061, 200).
    const POINT name = {1061, 200};
    const LayerClickKind& load = *FindLayerClickKind("CTRL+SEL");
    const LayerClickKind& add = *FindLayerClickKind("CTRL+SHIFT");
    const LayerClickKind& clip = *FindLayerClickKind("CTRL+ALT_CM");
    ExpectFrame({18, 1012, 183, 38, 30}, LayerSelectionFrame(load, false, name, 1005, 36, 35));
    ExpectFrame({18, 1012, 183, 38, 30}, LayerSelectionFrame(load, true, name, 1005, 36, 35));
    // The thumbnail would start left of the anchor: the frame from the anchor to the name.
    ExpectFrame({8, 1025, 192, 41, 31}, LayerSelectionFrame(load, false, name, 1015, 36, 35));
    ExpectFrame({8, 1025, 192, 41, 31}, LayerSelectionFrame(load, false, name, 1015, 36, 35));
    // The clipping frame: 12 px right of the anchor, 194 wide, over the boundary above the row.
    ExpectFrame({2, 1017, 178, 194, 34}, LayerSelectionFrame(clip, false, name, 1005, 36, 35));
    ExpectFrame({2, 1017, 178, 194, 34}, LayerSelectionFrame(*FindLayerClickKind("CTRL+ALT_SM"), true, name, 1005, 36, 35));
    ExpectFrame({18, 1012, 183, 38, 30}, LayerSelectionFrame(add, false, name, 1015, 36, 35));
    ExpectFrame({18, 1016, 186, 38, 30}, LayerSelectionFrame(add, true, name, 1015, 36, 35));
    // An odd row height halves toward zero.
    ExpectFrame({18, 1012, 184, 38, 30}, LayerSelectionFrame(add, false, name, 1005, 35, 35));
}

TEST(PointClickPlans, TheIntersectFrameMovesRightTwentyPixelsPerGroupLevel)
{
    const POINT name = {1061, 200};
    ExpectFrame({18, 1006, 184, 51, 30}, IntersectFrame(name, 986, 0, 36));
    ExpectFrame({18, 1046, 184, 51, 30}, IntersectFrame(name, 986, 2, 36));
}

TEST(PointClickPlans, TheLayerBubbleStandsRightOfTheEyeUnlessTheOriginIsFarRight)
{
    const POINT name = {1061, 200};
    // 2 x 1280 / 3 = 853: an origin of 793 + 60 is not beyond it.
    POINT b = LayerClickBubblePoint(name, 986, 793, 1280);
    EXPECT_EQ(1010, b.x);
    EXPECT_EQ(190, b.y);
    b = LayerClickBubblePoint(name, 986, 794, 1280);
    EXPECT_EQ(1061, b.x);
    EXPECT_EQ(220, b.y);
}
