// The brush preset picker's map and the brush-preset step's decisions that
// need no screen: the anchor result read, the 78 cells placed from an
// anchor, the preset looked up, the view test, the wheel towards the preset,
// the look-ahead at the following steps and the preset number of field 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "options_bar/brush_preset.h"
#include "options_bar/brush_preset_map.h"

namespace {

BrushAnchorMatch Match(int index, int x, int y)
{
    BrushAnchorMatch m;
    m.index = index;
    m.x = x;
    m.y = y;
    return m;
}

POINT Cell(const BrushPresetMap& map, int number)
{
    int x = 0, y = 0;
    EXPECT_TRUE(LookupBrushPreset(map, number, x, y)) << number;
    return {x, y};
}

}  // namespace

TEST(BrushPresetMap, TheCellsFollowFromTheAnchorInRowsOfThePickersColumns)
{
    BrushPresetMap map;
    const CRect picker(100, 200, 400, 600);  // (300 - 71) / 32 = 7 columns
    EXPECT_EQ(7, BrushPickerColumns(picker));
    EXPECT_EQ(31, BuildBrushPresetMap(picker, Match(2, 180, 330), map));
    ASSERT_EQ(78, (int)map.GetCount());
    POSITION at = map.GetHeadPosition();
    for (int n = 1; n <= 78; ++n) EXPECT_EQ(n, map.GetNext(at).num);
    // Anchor 31 in column 2 of row 4: row 0 starts 4 rows above it.
    EXPECT_EQ(240, Cell(map, 12).x);
    EXPECT_EQ(232, Cell(map, 12).y);
    EXPECT_EQ(176, Cell(map, 31).x);
    EXPECT_EQ(328, Cell(map, 31).y);
    EXPECT_EQ(112, Cell(map, 1).x);
    EXPECT_EQ(200, Cell(map, 1).y);
    EXPECT_EQ(112, Cell(map, 78).x);  // 77 = 11 * 7: column 0 of row 11
    EXPECT_EQ(200 + 32 * 11, Cell(map, 78).y);
    EXPECT_EQ(200 + 32 * 11 - 32, Cell(map, 77).y) << "77 ends row 10";

    // A match exactly on its column's start: its own cell 1 px left, 2 px up.
    BuildBrushPresetMap(picker, Match(3, 100 + 13 + 32 * 6, 400), map);  // 42 = 5 * 7 + 7: column 6
    EXPECT_EQ(100 + 12 + 32 * 6, Cell(map, 42).x);
    EXPECT_EQ(398, Cell(map, 42).y);

    // The row origin may lie above the picker, and the anchor's row decides it.
    BuildBrushPresetMap(picker, Match(7, 113, 210), map);  // 72 = 10 * 7 + 2, found in column 0
    EXPECT_EQ(208 - 10 * 32, Cell(map, 1).y);
    EXPECT_EQ(208, Cell(map, 71).y) << "the row read from the anchor's number less its column";
}

TEST(BrushPresetMap, APickerOf103PixelsHasOneColumnAndANarrowerOneNoGrid)
{
    BrushPresetMap map;
    EXPECT_EQ(11, BuildBrushPresetMap(CRect(0, 0, 103, 900), Match(0, 13, 500), map));
    ASSERT_EQ(78, (int)map.GetCount());
    for (int n = 1; n <= 78; ++n) {
        EXPECT_EQ(12, Cell(map, n).x);
        EXPECT_EQ(498 + 32 * (n - 11), Cell(map, n).y);
    }
    EXPECT_EQ(0, BuildBrushPresetMap(CRect(0, 0, 102, 900), Match(0, 13, 500), map));
    EXPECT_TRUE(map.IsEmpty()) << "no division by a column count of 0";
    EXPECT_EQ(0, BuildBrushPresetMap(CRect(50, 0, 0, 900), Match(0, 13, 500), map)) << "an inverted rectangle";
}

TEST(BrushPresetMap, AnchorResultsAndNumbers)
{
    struct Case {
        const char* result;
        bool found;
        int index, x, y;
    } cases[] = {
        {"", false, -1, 0, 0},
        {"1,", false, -1, 0, 0},            // no longer than 2 characters
        {"2,180,330", true, 2, 180, 330},
        {"6,40,50|0,5,6", true, 6, 40, 50},  // only the first match
        {"x,abc,7", true, 0, 0, 7},          // words read as 0
        {"5,10", true, 5, 10, 0},
        {"-3,-20,-40|", true, -3, -20, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        BrushAnchorMatch m;
        EXPECT_EQ(c.found, ParseFirstAnchorMatch(c.result, m));
        EXPECT_EQ(c.index, m.index);
        EXPECT_EQ(c.x, m.x);
        EXPECT_EQ(c.y, m.y);
    }
    const int numbers[] = {11, 16, 31, 42, 47, 54, 61, 72};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(numbers[i], BrushAnchorNumber(i));
    EXPECT_EQ(-1, BrushAnchorNumber(8));
    EXPECT_EQ(-1, BrushAnchorNumber(-1));

    const std::string set1 = BrushAnchorList(1).GetString(), set2 = BrushAnchorList(2).GetString();
    EXPECT_EQ(7, (int)std::count(set1.begin(), set1.end(), '|'));
    EXPECT_NE(std::string::npos, set1.find("\\findpic\\画笔预设器\\11.bmp|"));
    EXPECT_NE(std::string::npos, set1.find("\\findpic\\画笔预设器\\72.bmp"));
    EXPECT_NE(std::string::npos, set2.find("\\findpic\\画笔预设器2\\31.bmp|"));
}

TEST(BrushPresetMap, ALookupOutsideTheMapGivesMinusOne)
{
    BrushPresetMap map;
    BuildBrushPresetMap(CRect(100, 200, 400, 600), Match(2, 180, 330), map);
    for (int number : {0, 79, -1}) {
        int x = 5, y = 5;
        EXPECT_FALSE(LookupBrushPreset(map, number, x, y));
        EXPECT_EQ(-1, x);
        EXPECT_EQ(-1, y);
    }
    int x = 5, y = 5;
    EXPECT_FALSE(LookupBrushPreset(BrushPresetMap(), 12, x, y));
    EXPECT_EQ(-1, x);
}

TEST(BrushPresetStep, TheViewTest)
{
    const CRect picker(100, 200, 400, 600);
    EXPECT_FALSE(BrushPresetInSight(picker, 314));
    EXPECT_TRUE(BrushPresetInSight(picker, 315));
    EXPECT_TRUE(BrushPresetInSight(picker, 571));
    EXPECT_FALSE(BrushPresetInSight(picker, 572));
    EXPECT_FALSE(BrushPresetInSight(picker, -1)) << "a preset the map lacks";
}

TEST(BrushPresetStep, TheWheelTurnsTowardsThePreset)
{
    struct Case {
        int anchor;
        int low, middle, high;  // T <= 24, 25..42, >= 43; positive: up
    } cases[] = {
        {11, 2, -2, -2}, {16, 2, -2, -2}, {31, 2, 2, -2}, {42, 4, 2, -4},
        {47, 2, 2, -2},  {54, 2, 2, -2},  {61, 2, 2, -2}, {72, 2, 2, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor);
        for (int t : {1, 24}) EXPECT_EQ(c.low, BrushWheelNotches(c.anchor, t));
        for (int t : {25, 42}) EXPECT_EQ(c.middle, BrushWheelNotches(c.anchor, t));
        for (int t : {43, 78}) EXPECT_EQ(c.high, BrushWheelNotches(c.anchor, t));
    }
}

TEST(BrushPresetStep, TheLookAheadAndTheNumberOfField3)
{
    struct Case {
        const char *next, *second, *third;
        bool doubleClick;
        int skip;
    } cases[] = {
        {"S", "M", "M", false, 0},
        {"LBD", "S", "", true, 2},
        {"LBD", "M_HUABI", "", true, 3},
        {"S", "LBD", "S", true, 2},
        {"S", "LBD", "M_HUABI", true, 3},
        {"LBD", "LBD", "S", true, 2},  // the second check replaces the first's count
        {"", "", "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.next) + "," + c.second + "," + c.third);
        const BrushPickLookAhead a = BrushLookAhead(c.next, c.second, c.third);
        EXPECT_EQ(c.doubleClick, a.doubleClick);
        EXPECT_EQ(c.skip, a.skip);
    }
    struct Number {
        const char *field, *text;
    } numbers[] = {
        {"画笔预设器\\12", "12"}, {"12", "12"}, {"画笔预设器\\-1", "-1"}, {"-1", "-1"},
        {"a\\b\\7", "b\\7"},      {"", ""},     {"\x81\x5C\\9", "9"},       // a GBK trail byte 0x5C is no separator
        {"\x81", "\x81"},
    };
    for (const Number& n : numbers) EXPECT_STREQ(n.text, BrushPresetNumberText(n.field).GetString()) << n.field;
}
