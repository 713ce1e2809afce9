// The step bubble's layout by byte counts: lines, heights, the background of
// each direction and where the bottom controls go.
#include <gtest/gtest.h>

#include <string>

#include "bubble/line_tip_layout.h"

namespace {

std::string Repeat(const char* piece, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

bool Same(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(LineTipLayout, HeightFollowsTheLineCountOfThirtyEightBytes)
{
    const struct {
        std::string text;
        int lines, window, label;  // label 0: keeps its height
    } cases[] = {
        {"a", 1, 140, 0},
        {Repeat("移", 17), 1, 140, 0},          // 34 bytes
        {Repeat("移", 17) + "a", 2, 160, 0},    // 35
        {Repeat("a", 72), 2, 160, 0},
        {Repeat("a", 73), 3, 190, 95},
        {Repeat("选择", 27) + "ab", 3, 190, 95},  // 110
        {Repeat("a", 111), 4, 215, 120},
        {Repeat("图层", 37), 4, 215, 120},        // 148
        {"  " + Repeat("a", 33), 2, 160, 0},      // blanks count: the label shows the trimmed text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.size());
        const int lines = LineTipLineCount(c.text.c_str(), 38);
        EXPECT_EQ(c.lines, lines);
        const LineTipHeights h = LineTipHeightsFor(lines, 25);
        EXPECT_EQ(c.window, h.window);
        EXPECT_EQ(c.label, h.label);
    }
}

TEST(LineTipLayout, EachDirectionHasItsPictureAndInset)
{
    const struct {
        int direction;
        const char* background;
        RECT inset;
    } cases[] = {
        {0, "res='imgs/linetip/0.png' corner='90,45,90,45'", {48, 16, 48, 16}},
        {1, "res='imgs/linetip/1.png' corner='90,45,90,80'", {83, 10, 10, 24}},
        {2, "res='imgs/linetip/2.png' corner='90,80,90,45'", {83, 16, 10, 16}},
        {3, "res='imgs/linetip/3.png' corner='90,80,90,45'", {10, 16, 83, 16}},
        {4, "res='imgs/linetip/4.png' corner='90,45,90,80'", {10, 10, 83, 24}},
        {5, "", {48, 16, 48, 16}},
        {-1, "", {48, 16, 48, 16}},
    };
    for (const auto& c : cases) {
        const LineTipStyle s = LineTipStyleFor(c.direction);
        EXPECT_STREQ(c.background, s.background.GetString()) << c.direction;
        EXPECT_TRUE(Same(c.inset, s.inset)) << c.direction;
    }
}

TEST(LineTipLayout, BottomControlsDependOnDirectionAndLineCount)
{
    LineTipControls c = {};
    // Direction 1 with one line: the strip sits higher, above the leader line.
    ASSERT_TRUE(LineTipControlsFor(1, 400, 140, 1, c));
    EXPECT_TRUE(Same(RECT{15, 15, 64, 33}, c.editMessage));
    EXPECT_TRUE(Same(RECT{281, 85, 340, 109}, c.nextStep));
    EXPECT_TRUE(Same(RECT{83, 83, 390, 117}, c.bottomLabel));
    EXPECT_TRUE(Same(RECT{354, 85, 380, 109}, c.stepBack));
    // The same direction with three lines.
    ASSERT_TRUE(LineTipControlsFor(1, 400, 190, 3, c));
    EXPECT_TRUE(Same(RECT{281, 145, 340, 169}, c.nextStep));
    EXPECT_TRUE(Same(RECT{83, 139, 390, 173}, c.bottomLabel));
    // Direction 2's editing button is two pixels higher with a short text.
    ASSERT_TRUE(LineTipControlsFor(2, 400, 160, 2, c));
    EXPECT_TRUE(Same(RECT{15, 13, 64, 31}, c.editMessage));
    // Direction 4, tall: the strip's picture lies lower than its buttons.
    ASSERT_TRUE(LineTipControlsFor(4, 400, 215, 4, c));
    EXPECT_TRUE(Same(RECT{10, 158, 317, 192}, c.bottomLabel));
    EXPECT_TRUE(Same(RECT{206, 170, 265, 194}, c.nextStep));
    EXPECT_TRUE(Same(RECT{279, 170, 305, 194}, c.stepBack));
    // Any other direction moves nothing.
    const LineTipControls before = c;
    EXPECT_FALSE(LineTipControlsFor(7, 400, 140, 1, c));
    EXPECT_TRUE(Same(before.nextStep, c.nextStep));
}

}  // namespace
