// Where the bubble placers put the step bubble, and the record each leaves in
// .//tip_rect.ini, with the switches off so that no window is needed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bubble_placers.h"
#include "globals.h"
#include "work_folder.h"

TEST(BubblePlacement, ThreeFifthsRuleByQuarterAndAtTheCuts)
{
    // 1280 x 1024: the cuts are at x 768 and y 614.
    struct Case {
        int x, y;
        BubblePlace expected;
    } cases[] = {
        {100, 100, {100, 100, 2}},    // left, upper: at the point
        {800, 100, {350, 120, 3}},    // right, upper
        {100, 700, {100, 500, 1}},    // left, lower
        {800, 700, {350, 500, 4}},    // right, lower
        {767, 613, {767, 613, 2}},    // just inside the upper left
        {768, 613, {318, 633, 3}},    // on the vertical cut: the right part
        {767, 614, {767, 414, 1}},    // on the horizontal cut: the lower part
        {768, 614, {318, 414, 4}},
        {0, 0, {0, 0, 2}},            // screen corners
        {1279, 1023, {829, 823, 4}},
        {-40, 2000, {-40, 1800, 1}},  // off the screen still gets a direction
    };
    for (const Case& c : cases) {
        BubblePlace p = PlaceByScreenRegion(c.x, c.y, 1280, 1024);
        EXPECT_EQ(c.expected.x, p.x) << c.x << "," << c.y;
        EXPECT_EQ(c.expected.y, p.y) << c.x << "," << c.y;
        EXPECT_EQ(c.expected.direction, p.direction) << c.x << "," << c.y;
    }
}

TEST(BubblePlacers, EachWritesItsRecordWithItsType)
{
    using Placer = void (*)(int, int, CString, CString);
    struct Case {
        const char* name;
        Placer place;
        const char* typeLine;  // "" when the placer writes no type
    } cases[] = {
        {"ShowLineTip", ShowLineTip, ""},
        {"Type1", ShowLineTipType1, "type=1\r\n"},
        {"Type2", ShowLineTipType2, "type=2\r\n"},
        {"Type3", ShowLineTipType3, "type=3\r\n"},
        {"Type4", ShowLineTipType4, "type=4\r\n"},
        {"AtPhotoshopDialog", ShowLineTipAtPhotoshopDialog, "type=22\r\n"},
        {"OwnedDir2", ShowLineTipOwnedDir2, "type=22\r\n"},
        {"OwnedDir3", ShowLineTipOwnedDir3, "type=22\r\n"},
    };
    g_HintsEnabled = 0;  // the record only
    for (const Case& c : cases) {
        WorkFolder folder;
        c.place(120, -30, " 点击【移动工具】 ", "第3步");
        // A value's leading blank is not kept by INI files.
        std::string expected = std::string("[RECT]\r\nx=120\r\ny=-30\r\n") + c.typeLine +
                               "str=点击【移动工具】 \r\ntitle=第3步\r\n";
        EXPECT_EQ(expected, folder.Read("tip_rect.ini")) << c.name;
    }
    g_HintsEnabled = 1;
}

TEST(BubblePlacers, RecordIsReplacedWholeAndKeepsOneLinePerKey)
{
    WorkFolder folder;
    g_HintsEnabled = 0;
    ShowLineTipType4(1, 2, "第一行\r\n第二行\nx=99", "标题");
    ShowLineTip(3, 4, "短", "");
    g_HintsEnabled = 1;
    // The second record replaced the first: no type key left over.
    EXPECT_EQ("[RECT]\r\nx=3\r\ny=4\r\nstr=短\r\ntitle=\r\n", folder.Read("tip_rect.ini"));

    g_HintsEnabled = 0;
    ShowLineTipType4(1, 2, "第一行\r\n第二行\nx=99", "标题");
    g_HintsEnabled = 1;
    TipRecord back = ReadTipRectIni();
    EXPECT_EQ(1, back.x) << "a line break in the text must not start a key";
    EXPECT_EQ(4, back.type);
    EXPECT_STREQ("第一行 第二行 x=99", back.str);
    EXPECT_STREQ("标题", back.title);
}

TEST(BubblePlacers, WhenPhotoshopActivePlacesByPhotoshopsCentre)
{
    WorkFolder folder;
    g_HintsEnabled = 0;
    g_PhotoshopRect = CRect(0, 0, 1200, 900);  // no Photoshop window: the recorded rectangle
    ShowLineTipWhenPhotoshopActive(1, 1, "设置参数", "滤镜");
    g_HintsEnabled = 1;
    TipRecord back = ReadTipRectIni();
    EXPECT_EQ(300, back.x);
    EXPECT_EQ(300, back.y);
    EXPECT_EQ(8, back.type);
}
