// The drop-down and dialog-button step's decisions: the records it runs and
// the ones it refuses, where it frames, clicks and places its bubbles, the
// gradient editor's chain it passes over in guided mode, and where the
// list's item is searched.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "options_bar/drop_down_step.h"

namespace {

// Builds the record from index 1 up, so each argument lands at the field number that the refusal
// texts quote. Index 0 stays an empty string, and nothing here checks how it is read.
DropDownStep ReadDropDownRecord(const char* action, const std::string& f2, const std::string& f3, const std::string& f4,
                  const std::string& f5, const std::string& f6)
{
    CString fields[7];
    fields[1] = action;
    fields[2] = f2.c_str();
    fields[3] = f3.c_str();
    fields[4] = f4.c_str();
    fields[5] = f5.c_str();
    fields[6] = f6.c_str();
    return ReadDropDownStep(fields);
}

}  // namespace

// A record's outcome is carried by the refusal text alone: empty means the step runs, otherwise
// the text says which rule the record broke.
TEST(DropDownStep, RecordsItRunsAndTheOnesItRefuses)
{
    const std::string longName(5000, 'a');
    // The rows mark the edges of each rule. An end of "abc", an empty one and 99999999999, which
    // is beyond 32 bits, all count as not numbers. Ends of 420 and 420 are refused, so the right
    // end must be strictly greater. An empty tool is accepted for both actions, while an empty
    // item is refused for RECT_S.
    struct Row {
        const char* action;
        std::string f2, f3, f4, f5, f6;
        const char* refusalHas;  // null: the record runs
    } rows[] = {
        {"RECT_S", "变暗", "5", "300", "420", "模式", nullptr},
        {"RECT_S", "誠", "5", "300", "420", "誠方式", nullptr},  // 誠 ends in the byte 0x5C
        {"RECT_S", "变暗", "", "300", "420", "模式", nullptr},   // no tool: none made current
        {"RECT_DIA_PIC", "5", "", "300", "332", "渐变编辑器", nullptr},
        {"RECT_DIA_PIC", "", "", "300", "332", "形状", nullptr},
        {"RECT_S", "变暗", "5", "abc", "420", "模式", "not numbers"},
        {"RECT_S", "变暗", "5", "300", "", "模式", "not numbers"},
        {"RECT_S", "变暗", "5", "99999999999", "420", "模式", "not numbers"},
        {"RECT_S", "变暗", "5", "420", "420", "模式", "not right of"},
        {"RECT_S", "变暗", "5", "300", "420", "", "name (field 6) is empty"},
        {"RECT_S", "", "5", "300", "420", "模式", "item (field 2) is empty"},
        {"RECT_S", longName, "5", "300", "420", "模式", "5000 bytes"},
        {"RECT_S", "变暗", longName, "300", "420", "模式", "tool (field 3) is 5000 bytes"},
        {"RECT_DIA_PIC", longName, "", "300", "332", "形状", "tool (field 2) is 5000 bytes"},
        {"RECT_DIA_PIC", "5", "", "300", "332", longName, "5000 bytes"},
    };
    for (const Row& row : rows) {
        // Long fields are cut to 20 bytes here, so the 5000-byte rows do not flood a failure
        // message.
        SCOPED_TRACE(std::string(row.action) + "," + row.f2.substr(0, 20) + "," + row.f4 + "," + row.f6.substr(0, 20));
        const DropDownStep s = ReadDropDownRecord(row.action, row.f2, row.f3, row.f4, row.f5, row.f6);
        if (!row.refusalHas) {
            EXPECT_TRUE(s.refusal.IsEmpty()) << s.refusal.GetString();
            continue;
        }
        // A record that runs by mistake fails here too, because no reason can be found in an empty
        // refusal.
        EXPECT_NE(std::string::npos, std::string(s.refusal.GetString()).find(row.refusalHas)) << s.refusal.GetString();
    }
    const DropDownStep list = ReadDropDownRecord("RECT_S", "变暗", "5", "300", "420", "模式");
    EXPECT_TRUE(list.list);
    EXPECT_STREQ("变暗", list.item.GetString());
    EXPECT_STREQ("5", list.tool.GetString());
    // Field 3 holds "x" to show that a dialog button takes nothing from it: the tool comes from
    // field 2 and the item stays empty.
    const DropDownStep dialog = ReadDropDownRecord("RECT_DIA_PIC", "7", "x", "300", "332", "形状");
    EXPECT_FALSE(dialog.list);
    EXPECT_STREQ("7", dialog.tool.GetString()) << "a dialog button's tool is field 2";
    EXPECT_TRUE(dialog.item.IsEmpty());
}

TEST(DropDownStep, FrameBubbleAndClickStandOnTheWindowsOwnOffset)
{
    const DropDownStep s = ReadDropDownRecord("RECT_S", "变暗", "5", "300", "420", "模式");
    // Two window offsets show that x values move with the window while y values depend on the
    // marker's top alone. With left 40 the frame starts at 40 + 300 + 17 = 357 and the
    // demonstration clicks at 40 + 300 + 13 = 353, which is 4 px left of the frame. The frame's
    // top is 30 + 5 = 35 and its bottom 62, the bubble's y.
    for (int left : {0, 40}) {
        const DropDownPlaces at = PlaceDropDown(s, left, 30);
        EXPECT_EQ(left + 317, at.frame.left);
        EXPECT_EQ(35, at.frame.top);
        EXPECT_EQ(120, at.frame.right - at.frame.left);
        EXPECT_EQ(27, at.frame.bottom - at.frame.top);
        EXPECT_EQ(left + 433, at.bubble.x);
        EXPECT_EQ(62, at.bubble.y);
        EXPECT_EQ(left + 313, at.demoClick.x);
        EXPECT_EQ(43, at.demoClick.y);
        EXPECT_EQ(at.bubble.x, at.afterAnchor.x);
        EXPECT_EQ(at.bubble.y, at.afterAnchor.y);
    }
}

TEST(DropDownStep, TheGradientEditorsChainIsPassedOverUpToTheNextEditorButton)
{
    // The search starts after record 1, and an end of 0 means there is no chain to pass over. An
    // action outside the dialog ones, such as M, stops it, but a RECT_DIA_PIC with another name
    // does not: in the third row it goes on from record 2 to the editor's button at 3.
    struct Row {
        std::map<int, std::pair<const char*, const char*>> records;  // number: action, field 6
        int last;
        int end;
    } rows[] = {
        {{{2, {"DI_LEAD", ""}}, {3, {"S_DI", ""}}, {4, {"RECT_DIA_PIC", "渐变编辑器"}}}, 10, 4},
        {{{2, {"DI_LEAD", ""}}, {3, {"M", ""}}, {4, {"RECT_DIA_PIC", "渐变编辑器"}}}, 10, 0},  // stops at M
        {{{2, {"RECT_DIA_PIC", "形状"}}, {3, {"RECT_DIA_PIC", "渐变编辑器"}}}, 10, 3},
        {{{2, {"MOVE_DI_LEAD", ""}}, {3, {"RECT_DIA_PIC", "渐变编辑器"}}}, 2, 0},  // past the lesson's end
        {{}, 40, 0},
    };
    for (const Row& row : rows) {
        // A number missing from the map reads as a DI_LEAD with an empty field 6, so the walk goes
        // on over it. The empty map therefore runs on without meeting a button and gives 0.
        auto field = [&](int n, bool action) -> CString {
            auto it = row.records.find(n);
            if (it == row.records.end()) return action ? "DI_LEAD" : "";
            return action ? it->second.first : it->second.second;
        };
        EXPECT_EQ(row.end, GradientEditorChainEnd(
                               1, row.last, [&](int n) { return field(n, true); },
                               [&](int n) { return field(n, false); }));
    }
    // Dialog leads all the way: no more than 28 records are looked at.
    int read = 0;
    // Keeps the number of the last record asked for. The button waits at 30, one past the limit:
    // from 1 the search reads records 2 to 29, which are 28, and gives up.
    auto leads = [&](int n) -> CString {
        read = n;
        return n == 30 ? "RECT_DIA_PIC" : "DI_LEAD";
    };
    EXPECT_EQ(0, GradientEditorChainEnd(1, 100, leads, [](int) { return CString("渐变编辑器"); }));
    EXPECT_EQ(29, read);
    // The limit is inclusive: a button at 29, the 28th record looked at, is still found.
    EXPECT_EQ(29, GradientEditorChainEnd(
                      1, 100, [](int n) { return CString(n == 29 ? "RECT_DIA_PIC" : "S_DI"); },
                      [](int) { return CString("渐变编辑器"); }));
}

TEST(DropDownStep, TheItemIsSearchedInTheListOrTheControlsColumn)
{
    // The "x" between the digits is dropped from the searched text, while a name without one
    // passes unchanged.
    EXPECT_STREQ("101101平均", DropDownSearchText("101x101平均").GetString());
    EXPECT_STREQ("变暗", DropDownSearchText("变暗").GetString());

    const DropDownStep s = ReadDropDownRecord("RECT_S", "变暗", "5", "300", "420", "模式");
    const RECT list = {330, 62, 450, 262};
    // Guided with an open list, the search takes the list's sides, 330 to 450, but not its height:
    // it starts at 50, above the list's top of 62, and runs down to 798. The row's ends are
    // separate from the search area: guided without a list, the area reaches 540 while the row
    // ends at 480.
    struct Row {
        bool demonstrate;
        const RECT* list;
        RECT first;
        int rowLeft, rowRight;
    } rows[] = {
        {true, nullptr, {320, 30, 480, 798}, 320, 480},
        {true, &list, {320, 30, 480, 798}, 320, 480},  // the demonstration does not use the list
        {false, &list, {330, 50, 450, 798}, 330, 450},
        {false, nullptr, {330, 50, 540, 798}, 330, 480},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.demonstrate) + " " + std::to_string(row.list != nullptr));
        const DropDownItemAreas a = PlaceItemSearches(s, row.demonstrate, row.list, 40, 10, 768, 30);
        EXPECT_EQ(row.first.left, a.first.left);
        EXPECT_EQ(row.first.top, a.first.top);
        EXPECT_EQ(row.first.right, a.first.right);
        EXPECT_EQ(row.first.bottom, a.first.bottom);
        EXPECT_EQ(row.rowLeft, a.rowLeft);
        EXPECT_EQ(row.rowRight, a.rowRight);
    }
}
