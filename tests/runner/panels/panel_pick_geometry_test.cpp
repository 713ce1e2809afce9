// The geometry and texts of the small-panel steps: the swatch grid's cell,
// the fixed points of gradient presets 0 and 1, the gradient step's bubble
// point and texts, and the record numbers the steps accept.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "panels/panel_pick_steps.h"

namespace {

std::string Text(POINT p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

}  // namespace

TEST(SwatchCell, TheRecordedPointPicksItsCellTruncatingTowardZero)
{
    struct Case {
        int x, y;
        const char* cell;
    } cases[] = {
        {30, 112, "530,412"},  // column 1, row 1
        {29, 111, "518,400"},  // the last pixel of cell 0
        {18, 100, "518,400"},  // the grid's origin
        {10, 100, "518,400"},  // -8 / 12 truncates to column 0
        {7, 89, "518,400"},    // -11 / 12: still the first cell
        {6, 88, "506,388"},    // -12 / 12: one cell outside
        {161, 243, "650,532"}, // column 11, row 11
    };
    for (const Case& c : cases) EXPECT_EQ(c.cell, Text(SwatchCellPoint(c.x, c.y, 500, 300))) << c.x << "," << c.y;
}

TEST(GradientPreset, FixedPointsByTheWindowInFront)
{
    EXPECT_EQ("129,263", Text(GradientFixedPoint(0, true, 100, 200)));
    EXPECT_EQ("162,263", Text(GradientFixedPoint(1, true, 100, 200)));
    EXPECT_EQ("114,212", Text(GradientFixedPoint(0, false, 100, 200)));
    EXPECT_EQ("147,212", Text(GradientFixedPoint(1, false, 100, 200)));
}

TEST(GradientPreset, TheBubbleStandsAtThePointOnlyInTheRightThird)
{
    // 2 * 1280 / 3 = 853: a frame at 853 is not beyond it.
    EXPECT_EQ("896,545", Text(GradientBubblePoint(853, 43, 45, 853, 500, 1280)));
    EXPECT_EQ("854,500", Text(GradientBubblePoint(854, 43, 45, 854, 500, 1280)));
    EXPECT_EQ("146,232", Text(GradientBubblePoint(100, 46, 32, 100, 200, 1280)));
}

TEST(GradientPreset, TextsByPresetAndClickKind)
{
    struct Case {
        int preset;
        bool twice;
        const char *bubble, *verb, *what;
    } cases[] = {
        {3, false, " 点击 红绿渐变", "点击", "红绿渐变"},
        {3, true, "双击 红绿渐变", "双击", "红绿渐变"},
        {0, false, " 点击红框提示位置", "点击", "红框提示位置"},
        {1, true, " 双击红框提示位置", "双击", "红框提示位置"},
    };
    for (const Case& c : cases) {
        const GradientTexts t = GradientPresetTexts(c.preset, c.twice, "红绿渐变");
        EXPECT_STREQ(c.bubble, t.bubble.GetString()) << c.preset << (c.twice ? " twice" : "");
        EXPECT_STREQ(c.verb, t.verb.GetString());
        EXPECT_STREQ(c.what, t.what.GetString());
        EXPECT_STREQ("选择预设渐变", t.title.GetString());
    }
    EXPECT_STREQ(" 点击 ", GradientPresetTexts(7, false, "").bubble.GetString()) << "a name missing from the file";
}

TEST(RecordNumbers, OnlyPlainDecimalNumbersCount)
{
    for (const char* good : {"0", "3", "15", "007", "123456789"}) EXPECT_TRUE(PlainNumber(good)) << good;
    for (const char* bad : {"", "abc", "3a", "-1", " 3", "1234567890", "\x81\x5C"}) EXPECT_FALSE(PlainNumber(bad)) << bad;
}
