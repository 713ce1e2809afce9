// The value steps' rules without a screen: how a record's value is compared
// with a field's text (a number exactly or within 4, a text as it is), which
// records are refused, the bubble's texts and the Layers-panel control's
// frame and points.
#include <gtest/gtest.h>

#include "idioms/field_value_check.h"
#include "panels/layers_blend_mode_step.h"

TEST(FieldValueRules, TheFieldsTextMatchesTheValueByTheRecordsKind)
{
    struct Row {
        const char* value;
        const char* name;
        const char* shown;
        bool matches;
    } rows[] = {
        // A named field that is not an exact one: 46 to 54 for 50.
        {"50", "不透明度", "46", true}, {"50", "不透明度", "54", true}, {"50", "不透明度", "45", false},
        {"50", "不透明度", "55", false}, {"50", "不透明度", "50%", true}, {"50", "", "52 像素", true},
        // Exact fields: 边数 anywhere in the name, 高度 and 宽度 as whole names.
        {"5", "多边形边数", "5", true}, {"5", "多边形边数", "6", false}, {"100", "高度", "101", false},
        {"100", "宽度", "100 像素", true}, {"100", "高度值", "103", true},
        // 0 is a number; an empty or wordy field is no number, never 0.
        {"0", "宽度", "0", true}, {"0", "宽度", "1", false}, {"0", "宽度", "", false}, {"0", "", "abc", false},
        {"3", "", "", false},
        // A negative value without a 0 and a font are texts, letter case included.
        {"-5", "", "-5", true}, {"-5", "", "-6", false}, {"-5", "", "-5 ", false},
        {"Arial", "所需字体", "Arial", true}, {"Arial", "所需字体", "arial", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.value) + " / " + row.name + " / " + row.shown);
        const FieldValueRule rule = OptionsFieldRule(row.value, row.name);
        ASSERT_TRUE(rule.valid) << rule.refusal.GetString();
        EXPECT_EQ(row.matches, FieldShowsValue(rule, row.shown));
    }
}

TEST(FieldValueRules, RecordsWhoseValueCannotBeComparedAreRefused)
{
    EXPECT_FALSE(OptionsFieldRule("", "高度").valid);                         // missing
    EXPECT_FALSE(OptionsFieldRule("x0", "高度").valid);                       // a 0, but no number
    EXPECT_FALSE(OptionsFieldRule(CString('9', 4000), "").valid);             // several kilobytes
    EXPECT_TRUE(OptionsFieldRule("99999999999999", "").valid);                // long digits do not overflow
    EXPECT_FALSE(LayersFieldRule("").valid);                                  // no next record
    EXPECT_FALSE(LayersFieldRule("正常").valid);                              // a word
    const FieldValueRule layers = LayersFieldRule("60");
    ASSERT_TRUE(layers.valid);
    for (const char* shown : {"56", "64", "60%"}) EXPECT_TRUE(FieldShowsValue(layers, shown)) << shown;
    for (const char* shown : {"55", "65", ""}) EXPECT_FALSE(FieldShowsValue(layers, shown)) << shown;

    int n = 0;
    EXPECT_TRUE(ReadRecordNumber("-12", n));
    EXPECT_EQ(-12, n);
    for (const char* word : {"", "-", "12a", "abc", "1234567", " 5"}) EXPECT_FALSE(ReadRecordNumber(word, n)) << word;
}

TEST(FieldValueRules, TheBubbleNamesTheFieldTheFontOrTheValueAlone)
{
    struct Row {
        const char* value;
        const char* tool;
        const char* name;
        const char* title;
        const char* text;
    } rows[] = {
        {"100", "12", "高度", "设置高度为100", "点击红框提示位置，设置高度为100"},
        {"Arial", "6", "所需字体", "设置字体为Arial", "点击红框提示位置，设置所需字体：Arial"},
        {"Arial", "12", "所需字体", "设置所需字体为Arial", "点击红框提示位置，设置所需字体为Arial"},
        {"12", "12", "", "设置值为12", "点击红框提示位置，设置值为12"},
        {"%s%n", "12", "", "设置值为%s%n", "点击红框提示位置，设置值为%s%n"},  // never a format
    };
    for (const Row& row : rows) {
        const ValueBubble b = OptionsFieldBubble(row.value, row.name, IsFontField(row.tool, row.name));
        EXPECT_STREQ(row.title, b.title.GetString());
        EXPECT_STREQ(row.text, b.text.GetString());
    }
}

TEST(FieldValueRules, TheLayersControlIsPlacedFromTheAnchor)
{
    const POINT anchor = {1000, 500};
    LayersControl value;
    value.x = 140, value.y = 10, value.width = 50, value.height = 22;
    const RECT v = LayersControlFrame(value, anchor);
    EXPECT_EQ(1152, v.left);
    EXPECT_EQ(518, v.top);
    EXPECT_EQ(54, v.right - v.left);
    EXPECT_EQ(22, v.bottom - v.top);
    EXPECT_EQ(1150, LayersControlClick(value, anchor).x);
    EXPECT_EQ(517, LayersControlClick(value, anchor).y);
    EXPECT_EQ(1170, LayersValuePoint(value, anchor).x);
    EXPECT_EQ(522, LayersValuePoint(value, anchor).y);
    LayersControl list = value;
    list.blendList = true;
    const RECT l = LayersControlFrame(list, anchor);
    EXPECT_EQ(1156, l.left);
    EXPECT_EQ(50, l.right - l.left);
}
