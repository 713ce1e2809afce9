// The options-bar steps' decisions: which records the options-bar menu step
// runs and where it puts its frame, bubble and click; the options bar's mode
// words; the Shift drag's cases by tool id.
#include <gtest/gtest.h>

#include <string>

#include "editor_view/options_bar.h"
#include "modifier_drags/shift_drag_entry.h"
#include "options_bar/options_bar_menu.h"

// Each row goes through ReadOptionsBarMenuStep once. Fields 4 and 5 are the button's left and
// right edges, and the right one must be strictly greater: 342 and 342 is refused as well as 350
// and 342, while a left edge of 0 is accepted. 99999999999, too big for a 32-bit int, is refused
// as no number instead of wrapping round.
TEST(OptionsBarMenuStep, RecordsItRunsAndTheOnesItRefuses)
{
    // Declared before the rows because they keep its c_str() pointer; it must outlive them and
    // stay unmodified.
    const std::string longName(5000, 'a');
    struct Row {
        const char* field4;
        const char* field5;
        const char* field6;
        bool hasNext;
        const char* entry;
        const char* refusalHas;  // null: the records run
    } rows[] = {
        {"310", "342", "路径排列方式", true, "将形状置为底层", nullptr},
        {"0", "32", "路径操作", true, "合并形状", nullptr},
        {"310", "342", "誠方式", true, "誠入", nullptr},  // 誠 ends in the byte 0x5C
        {"abc", "342", "路径操作", true, "合并形状", "not numbers"},
        {"310", "3x2", "路径操作", true, "合并形状", "not numbers"},
        {"", "342", "路径操作", true, "合并形状", "not numbers"},
        {"310", "", "路径操作", true, "合并形状", "not numbers"},
        {"99999999999", "342", "路径操作", true, "合并形状", "not numbers"},
        {"342", "342", "路径操作", true, "合并形状", "not right of"},
        {"350", "342", "路径操作", true, "合并形状", "not right of"},
        {"310", "342", "", true, "合并形状", "names no button"},
        {"310", "342", longName.c_str(), true, "合并形状", "5000 bytes"},
        {"310", "342", "路径操作", false, "", "no next record"},
        {"310", "342", "路径操作", true, "", "names no entry"},
        {"310", "342", "路径操作", true, longName.c_str(), "5000 bytes"},
    };
    for (const Row& row : rows) {
        // Cutting field 6 to 20 bytes keeps the 5000-byte row from flooding a failure message.
        SCOPED_TRACE(std::string(row.field4) + "," + row.field5 + "," + std::string(row.field6).substr(0, 20));
        const OptionsBarMenuStep s = ReadOptionsBarMenuStep(row.field4, row.field5, row.field6, row.hasNext, row.entry);
        // An empty refusal is what marks a record as runnable, so the accepted rows check it first
        // and then that both names come back whole, the ones with a 0x5C byte included.
        if (!row.refusalHas) {
            EXPECT_STREQ("", s.refusal.GetString());
            EXPECT_STREQ(row.field6, s.button.GetString());
            EXPECT_STREQ(row.entry, s.entry.GetString());
        } else {
            // Find gives -1 only when the words are absent; a match at index 0 counts, so the
            // refusal may word the rest freely.
            EXPECT_NE(-1, s.refusal.Find(row.refusalHas)) << s.refusal.GetString();
        }
    }
}

// With edges 310 and 342, window left 0 and marker y 30, the frame is both edges plus 13 (323 to
// 355), from 30 + 5 to 30 + 32. The bubble takes the frame's bottom right corner, and the click is
// 310 + 4, 30 + 13.
TEST(OptionsBarMenuStep, FrameBubbleAndClickFollowTheButtonsEdges)
{
    const OptionsBarMenuStep s = ReadOptionsBarMenuStep("310", "342", "路径排列方式", true, "将形状置为底层");
    struct Row {
        int photoshopLeft, markerY;
        RECT frame;
        POINT bubble, click;
    } rows[] = {
        {0, 30, {323, 35, 355, 62}, {355, 62}, {314, 43}},
        // The window away from the screen's left edge: everything moves with it.
        {100, 30, {423, 35, 455, 62}, {455, 62}, {414, 43}},
        {-8, 22, {315, 27, 347, 54}, {347, 54}, {306, 35}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.photoshopLeft);
        const OptionsBarMenuPlaces at = PlaceOptionsBarMenu(s, row.photoshopLeft, row.markerY);
        EXPECT_EQ(row.frame.left, at.frame.left);
        EXPECT_EQ(row.frame.top, at.frame.top);
        EXPECT_EQ(row.frame.right, at.frame.right);
        EXPECT_EQ(row.frame.bottom, at.frame.bottom);
        EXPECT_EQ(row.bubble.x, at.bubble.x);
        EXPECT_EQ(row.bubble.y, at.bubble.y);
        EXPECT_EQ(row.click.x, at.demoClick.x);
        EXPECT_EQ(row.click.y, at.demoClick.y);
        // The frame of shape 0 paints from 15 px left of its record, 10 px wider.
        const int paintedLeft = at.frame.left - 15, paintedRight = at.frame.right - 5;
        // The right bound is exclusive. In the first row the painted frame spans 308 to 350 and
        // the click is at 314; only the horizontal position is checked here.
        EXPECT_TRUE(at.demoClick.x >= paintedLeft && at.demoClick.x < paintedRight) << "the click is on the frame";
    }
}

TEST(OptionsBarMenuStep, ThePathMenusAreFramedFromTheirItems)
{
    for (const char* name : {"路径操作", "路径对齐方式", "路径排列方式"}) EXPECT_TRUE(IsPathMenu(name)) << name;
    // The name must match whole: a shorter beginning, a trailing blank and an empty name all fail.
    for (const char* name : {"路径", "路径操作 ", "形状", ""}) EXPECT_FALSE(IsPathMenu(name)) << name;
}

// 形状图层 begins with 形状 and still gives kModeOther, so a prefix comparison would break this; blanks
// are not trimmed either.
TEST(OptionsBarMode, OnlyTheExactWordsCount)
{
    struct Row {
        const char* word;
        int mode;
    } rows[] = {{"路径", kModePath}, {"形状", kModeShape}, {"像素", kModeOther},
                {"", kModeOther},     {"路径 ", kModeOther}, {"形状图层", kModeOther}};
    for (const Row& row : rows) EXPECT_EQ(row.mode, OptionsBarModeOf(row.word)) << row.word;
}

// Ids 77 to 81 form one run of rectangle cases, with 76 and 82 pinning its ends as General; 3
// joins them from outside the run. Negative and unlisted ids such as -1 and 91 fall back to
// General.
TEST(ShiftDragCases, TheToolIdChoosesTheGuidance)
{
    struct Row {
        int toolId;
        ShiftDragCase expected;
    } rows[] = {
        {1, ShiftDragCase::FreeTransform},   {3, ShiftDragCase::RectangleShape}, {77, ShiftDragCase::RectangleShape},
        {78, ShiftDragCase::RectangleShape}, {79, ShiftDragCase::RectangleShape}, {80, ShiftDragCase::RectangleShape},
        {81, ShiftDragCase::RectangleShape}, {4, ShiftDragCase::Gradient},        {10, ShiftDragCase::Marquee},
        {37, ShiftDragCase::Marquee},        {0, ShiftDragCase::General},         {2, ShiftDragCase::General},
        {13, ShiftDragCase::General},        {76, ShiftDragCase::General},        {82, ShiftDragCase::General},
        {-1, ShiftDragCase::General},        {91, ShiftDragCase::General},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.expected, ShiftDragCaseFor(row.toolId)) << row.toolId;
    }
    // Chains both functions, so 78 must pass through RectangleShape to reach its text.
    EXPECT_STREQ("rectangle-shape", ShiftDragCaseName(ShiftDragCaseFor(78)));
    EXPECT_STREQ("general", ShiftDragCaseName(ShiftDragCaseFor(0)));
}
