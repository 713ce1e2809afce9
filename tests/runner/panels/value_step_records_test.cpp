// The brush panel's and the filter gallery's value steps without a screen:
// which records are refused, the pairs and the instruction, the recognised
// places, the box bands, the slider names by filter and box top, the display
// scale's offset and the merging of a run of steps on one slider.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "brush_boxes.h"
#include "globals.h"
#include "panels/brush_value_steps.h"
#include "panels/filter_slider_step.h"
#include "work_folder.h"

TEST(BrushValueRecords, PairsInstructionAndRefusals)
{
    const BrushValueRecord two = ReadBrushValueRecord("BOX_NAME_VALUE,大小|25,硬度|80", 5, true);
    ASSERT_TRUE(two.valid) << two.refusal.GetString();
    ASSERT_EQ(2u, two.pairs.size());
    EXPECT_STREQ("硬度", two.pairs[1].name);
    EXPECT_EQ(80, two.pairs[1].number);
    EXPECT_STREQ("分别设置大小为25,硬度为80", BrushValueInstruction(two.pairs).text);
    EXPECT_STREQ("分别设置", BrushValueInstruction(two.pairs).firstPrompt);
    const BrushValueRecord one = ReadBrushValueRecord("BOX_NAME_VALUE2,角度|-30", 2, false);
    ASSERT_TRUE(one.valid) << one.refusal.GetString();
    EXPECT_STREQ("设置角度为-30", BrushValueInstruction(one.pairs).text);
    EXPECT_STREQ("设置", BrushValueInstruction(one.pairs).firstPrompt);
    // A name the panel has no band for is taken by the recognised type only.
    EXPECT_TRUE(ReadBrushValueRecord("BOX_NAME_VALUE2,压力大小|40", 2, false).valid);

    const std::string kilobytes(4000, '9');
    struct Row {
        const char* record;
        int maxPairs;
        bool namedOnly;
    } refused[] = {
        {"BOX_NAME_VALUE", 5, true},                                  // no pair
        {"BOX_NAME_VALUE2,大小|1,硬度|2,间距|3", 2, false},           // more than two
        {"BOX_NAME_VALUE,大小|1,硬度|2,间距|3,角度|4,圆度|5,大小|6", 5, true},
        {"BOX_NAME_VALUE,大小", 5, true},                             // no value
        {"BOX_NAME_VALUE,大小|二十", 5, true},                        // a word for the number
        {"BOX_NAME_VALUE,大小|25px", 5, true},
        {"BOX_NAME_VALUE,硬度|101", 5, true},                         // outside 0..100
        {"BOX_NAME_VALUE,大小|0", 5, true},                           // outside 1..5000
        {"BOX_NAME_VALUE,角度|-181", 5, true},
        {"BOX_NAME_VALUE,流量|50", 5, true},                          // no band in the panel
        {"BOX_NAME_VALUE,\x81\x5C|50", 5, true},                      // a GBK name with the trail byte 0x5C
        {"BOX_NAME_VALUE,|50", 5, true},
    };
    for (const Row& row : refused) {
        SCOPED_TRACE(row.record);
        const BrushValueRecord r = ReadBrushValueRecord(row.record, row.maxPairs, row.namedOnly);
        EXPECT_FALSE(r.valid);
        EXPECT_FALSE(r.refusal.IsEmpty());
    }
    EXPECT_FALSE(ReadBrushValueRecord(("BOX_NAME_VALUE,大小|" + kilobytes).c_str(), 5, true).valid);
    EXPECT_FALSE(ReadBrushValueRecord(("BOX_NAME_VALUE," + kilobytes + "|5").c_str(), 5, false).valid);
}

TEST(BrushValueRecords, RecognisedPlacesAndBoxBands)
{
    // One pair reads box B unless it is the pen pressure's size; two read A, then B.
    EXPECT_FALSE(BrushPairReadsBoxA(1, 0, "大小"));
    EXPECT_TRUE(BrushPairReadsBoxA(1, 0, "压力大小"));
    EXPECT_TRUE(BrushPairReadsBoxA(2, 0, "大小"));
    EXPECT_FALSE(BrushPairReadsBoxA(2, 1, "硬度"));
    const RECT a = BrushOcrBox(true), b = BrushOcrBox(false);
    EXPECT_EQ(51, a.left);
    EXPECT_EQ(255, a.top);
    EXPECT_EQ(132, a.right);
    EXPECT_EQ(276, a.bottom);
    EXPECT_EQ(286, b.top);
    EXPECT_EQ(309, b.bottom);

    struct Row {
        const char* name;
        int top;
        int in;
    } bands[] = {{"大小", 1, 1},   {"大小", 0, 0},   {"大小", 30, 0},  {"硬度", 51, 1},   {"硬度", 80, 0},
                 {"间距", 129, 1}, {"角度", 160, 1}, {"角度", 170, 0}, {"圆度", 219, 1},  {"流量", 10, 0}};
    for (const Row& row : bands) {
        SCOPED_TRACE(std::string(row.name) + " " + std::to_string(row.top));
        const RECT box = {0, row.top, 60, row.top + 20};
        EXPECT_EQ(row.in, IsBrushSettingBox(row.name, box));
    }
}

TEST(FilterSliderRecords, SliderNamesAndTheDisplayScale)
{
    struct Row {
        const char* filter;
        int top;
        const char* slider;
    } rows[] = {
        {"玻璃", 150, "扭曲度"},     {"玻璃", 167, ""},        {"玻璃", 168, ""},         {"玻璃", 171, "平滑度"},
        {"玻璃", 270, "缩放"},       {"纹理化", 185, "缩放比例"}, {"纹理化", 220, "凸现"},  {"照亮边缘", 170, ""},
        {"照亮边缘", 171, "边缘亮度"}, {"扩散亮光", 240, "清除数量"}, {"马赛克", 150, ""},    {"", 150, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.filter) + " " + std::to_string(row.top));
        EXPECT_STREQ(row.slider, FilterSliderName(row.filter, row.top));
    }
    // AppliedDPI x 1.041666 lies just below the whole percent.
    EXPECT_EQ(0, FilterDpiOffset(96 * 1.041666));
    EXPECT_EQ(10, FilterDpiOffset(120 * 1.041666));
    EXPECT_EQ(20, FilterDpiOffset(144 * 1.041666));
    EXPECT_EQ(0, FilterDpiOffset(100.0));
}

TEST(FilterSliderRecords, ARunOnOneSliderIsGuidedByItsLastStep)
{
    WorkFolder folder;
    g_CourseIniPath = ".\\lesson.ini";
    g_CourseIniSection = "vesk";
    const auto write = [](std::initializer_list<const char*> steps) {
        DeleteFileA(".\\lesson.ini");
        int n = 0;
        for (const char* step : steps)
            WritePrivateProfileStringA("vesk", ("vesk" + std::to_string(++n)).c_str(), step, ".\\lesson.ini");
        return n;
    };
    int count = write({"LB_MOVE_DI,玻璃,5,,-250", "LB_MOVE_DI,玻璃,7,,-245", "LB_MOVE_DI,玻璃,9,,-300"});
    EXPECT_TRUE(LaterSliderStepTakesOver(1, count));   // the second is within 20
    EXPECT_FALSE(LaterSliderStepTakesOver(2, count));  // the third is 55 away
    EXPECT_FALSE(LaterSliderStepTakesOver(3, count));  // the last
    // Another filter or type ends the look-ahead, even with a matching step after it.
    count = write({"LB_MOVE_DI,玻璃,5,,-250", "LB_MOVE_DI,纹理化,7,,-250", "LB_MOVE_DI,玻璃,9,,-250"});
    EXPECT_FALSE(LaterSliderStepTakesOver(1, count));
    count = write({"LB_MOVE_DI,玻璃,5,,-250", "M,LB_DI,确定", "LB_MOVE_DI,玻璃,9,,-250"});
    EXPECT_FALSE(LaterSliderStepTakesOver(1, count));
    // A key that is no number merges nothing; the look-ahead stops at the lesson's end.
    count = write({"LB_MOVE_DI,玻璃,5,,abc", "LB_MOVE_DI,玻璃,9,,-250"});
    EXPECT_FALSE(LaterSliderStepTakesOver(1, count));
    count = write({"LB_MOVE_DI,玻璃,5,,-250", "LB_MOVE_DI,玻璃,9,,-250"});
    EXPECT_FALSE(LaterSliderStepTakesOver(1, 1));
}
