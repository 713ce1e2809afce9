// The options-bar step's picture reference and the shape pop-up's entry as
// the records name them, and where the bubble stands beside their frames.
#include <gtest/gtest.h>

#include "options_bar/option_bar_click.h"
#include "options_bar/preset_buttons.h"
#include "options_bar/shape_preset_click.h"

TEST(OptionBarReference, RecordedReferencesAndTheirRefusals)
{
    struct Case {
        const char* field2;
        const char* installed;  // null: refused
        const char* folder;
        const char* number;
        bool typeCommit;
        bool selectsTool;
    } cases[] = {
        {".\\findpic2\\污点修复画笔工具\\21", ".\\findpic\\污点修复画笔工具\\21", "污点修复画笔工具", "21", false, true},
        {".\\findpic2\\文字工具\\10", ".\\findpic\\文字工具\\10", "文字工具", "10", true, false},
        {".\\findpic2\\画笔工具\\10", ".\\findpic\\画笔工具\\10", "画笔工具", "10", false, false},
        // A folder whose character's trail byte is '\' stays one folder.
        {".\\findpic2\\\x81\x5C\\3", ".\\findpic\\\x81\x5C\\3", "\x81\x5C", "3", false, true},
        {".\\findpic2\\\x81\x5C", nullptr, nullptr, nullptr, false, false},
        {"", nullptr, nullptr, nullptr, false, false},
        {".\\findpic\\文字工具\\8", nullptr, nullptr, nullptr, false, false},
        {".\\findpic2\\文字工具\\八", nullptr, nullptr, nullptr, false, false},
        {".\\findpic2\\文字工具\\", nullptr, nullptr, nullptr, false, false},
        {".\\findpic2\\\\8", nullptr, nullptr, nullptr, false, false},
        {".\\findpic2\\8", nullptr, nullptr, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field2);
        const OptionBarReference ref = ReadOptionBarReference(c.field2);
        ASSERT_EQ(c.installed != nullptr, ref.valid) << ref.refusal.GetString();
        if (!c.installed) {
            EXPECT_FALSE(ref.refusal.IsEmpty());
            continue;
        }
        EXPECT_STREQ(c.installed, ref.installed.GetString());
        EXPECT_STREQ(c.folder, ref.toolFolder.GetString());
        EXPECT_STREQ(c.number, ref.buttonNumber.GetString());
        EXPECT_EQ(c.typeCommit, ref.typeCommit);
        EXPECT_EQ(c.selectsTool, ref.selectsTool);
    }
    const std::string longFolder(300, 'a');
    EXPECT_FALSE(ReadOptionBarReference((".\\findpic2\\" + longFolder + "\\8").c_str()).valid);
}

TEST(OptionBarReference, PatchToolModeFollowsItsTwoButtons)
{
    EXPECT_EQ(2, PatchToolModeAfter(".\\findpic\\污点修复画笔工具\\21.bmp", 1));
    EXPECT_EQ(1, PatchToolModeAfter(".\\findpic\\污点修复画笔工具\\20.bmp", 2));
    EXPECT_EQ(2, PatchToolModeAfter(".\\.\\findpic\\污点修复画笔工具\\20_0.bmp", 2)) << "the other look keeps it";
    EXPECT_EQ(2, PatchToolModeAfter(".\\findpic\\文字工具\\8.bmp", 2));
}

TEST(OptionBarReference, ToolBeforeTheButton)
{
    EXPECT_EQ(15, ToolBeforeButton("15", "污点修复画笔工具"));
    EXPECT_EQ(0, ToolBeforeButton("", "文字工具"));
    EXPECT_EQ(0, ToolBeforeButton("工具", "文字工具"));
    EXPECT_EQ(0, ToolBeforeButton("-4", "文字工具"));
    EXPECT_EQ(0, ToolBeforeButton("1", "文字工具")) << "no tool of the list bears the folder's name";
}

TEST(ShapePresetEntry, ClassesByNumber)
{
    struct Case {
        const char* field2;
        bool valid, scrolls, fillType, shapeTexts, fixed;
    } cases[] = {
        {"0", true, false, false, false, true},      {"1", true, false, false, false, true},
        {"2", true, false, false, false, false},     {"20", true, false, false, false, false},
        {"21", true, false, true, false, false},     {"25", true, false, true, true, false},
        {"26", true, true, false, true, false},      {"57", true, true, false, true, false},
        {"last", true, true, false, true, false},    {"Last", false, false, false, false, false},
        {"", false, false, false, false, false},     {"-3", false, false, false, false, false},
        {"23a", false, false, false, false, false},  {"123456789012", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field2);
        const ShapePresetEntry e = ReadShapePresetEntry(c.field2);
        ASSERT_EQ(c.valid, e.valid);
        if (!c.valid) continue;
        EXPECT_EQ(c.scrolls, e.ScrollsWhenHidden());
        EXPECT_EQ(c.fillType, e.FillType());
        EXPECT_EQ(c.shapeTexts, e.ShapeTexts());
        EXPECT_EQ(c.fixed, e.FixedPosition());
    }
}

TEST(ShapePresetEntry, FixedGradientOptionsAndTheBubbleBesideAFrame)
{
    const FixedPresetPlace reverse = FixedPresetPlaceIn(0, 100, 50), dither = FixedPresetPlaceIn(1, 100, 50);
    EXPECT_EQ(120, reverse.frame.x);
    EXPECT_EQ(133, reverse.frame.y);
    EXPECT_EQ(130, reverse.click.x);
    EXPECT_EQ(150, reverse.click.y);
    EXPECT_EQ(152, dither.frame.x);
    EXPECT_EQ(134, dither.frame.y);
    EXPECT_EQ(170, dither.click.x);
    EXPECT_EQ(150, dither.click.y);

    const POINT found = {300, 40};
    POINT at = TwoThirdsBubblePoint("294|36|46|24", found, 900);
    EXPECT_EQ(346, at.x) << "left of two thirds: past the frame";
    EXPECT_EQ(64, at.y);
    at = TwoThirdsBubblePoint("601|36|46|24", found, 900);
    EXPECT_EQ(300, at.x) << "right of two thirds: at the found point";
    at = TwoThirdsBubblePoint("600|36|46|24", found, 900);
    EXPECT_EQ(346, at.x) << "on the line counts as left";
    at = TwoThirdsBubblePoint("", found, 900);
    EXPECT_EQ(300, at.x);
}
