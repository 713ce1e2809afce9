// Rows of the multi-line label: GBK and ASCII texts cut into rows of a byte
// count, never inside a character, never losing the tail.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <windows.h>

#include "label/label_lines.h"

namespace {

std::vector<std::string> Split(const char* text, int n)
{
    CStringArray rows;
    int count = SplitLabelLines(text, n, rows);
    EXPECT_EQ(count, (int)rows.GetSize());
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) out.push_back(rows[i].GetString());
    return out;
}

// Offsets where a GBK character starts.
std::vector<size_t> CharacterStarts(const std::string& s)
{
    std::vector<size_t> starts;
    for (size_t i = 0; i < s.size(); i += (IsDBCSLeadByteEx(936, (BYTE)s[i]) && i + 1 < s.size()) ? 2 : 1)
        starts.push_back(i);
    starts.push_back(s.size());
    return starts;
}

}  // namespace

TEST(LabelLines, RowsFollowTheTextByWholeCharacters)
{
    struct Case {
        const char* text;
        int bytesPerRow;
        std::vector<std::string> rows;
    } cases[] = {
        // The step bubble's text: the comma makes the first row one byte short.
        {"在画布里面按住鼠标,拖动当前图层内容到黄框提示位置不放", 24,
         {"在画布里面按住鼠标,拖动", "当前图层内容到黄框提示位", "置不放"}},
        {"12345678901234567890", 24, {"12345678901234567890"}},                  // 20 bytes: one row
        {"123456789012345678901", 24, {"123456789012345678901", ""}},             // 21: a second, empty row
        {"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQR", 24,                      // 44: two full rows
         {"abcdefghijklmnopqrstuvwx", "yzABCDEFGHIJKLMNOPQR"}},
        {"", 24, {""}},
        // Only two-byte characters, an even row length: cut every n bytes.
        {"图层图层图层图层", 4, {"图层", "图层", "图层", "图层", ""}},
        // An odd row length never ends inside a character.
        {"图层图层", 5, {"图层", "图层", ""}},
        // Punctuation such as "(" and "!" is one byte like any ASCII character.
        {"(图层", 4, {"(图", "层", ""}},
        {"!图!图", 3, {"!图", "!图", "", ""}},
        // A trail byte in the ASCII range (0x5C, 0x40) is part of its character.
        {"a\x81\x5C" "b\x81\x40", 3, {"a\x81\x5C", "b\x81\x40", "", ""}},
        // More shortened rows than the row count allows for: the tail gets rows of its own.
        {"图图图图图图图图图", 3, {"图", "图", "图", "图", "图", "图", "图", "图", "图"}},
        // Rows too short for one character still take it.
        {"a图b", 1, {"a", "图", "b", "", "", "", "", ""}},
        // No row length: the whole text in one row.
        {"图层 2", 0, {"图层 2"}},
        {"图层 2", -3, {"图层 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.bytesPerRow));
        std::vector<std::string> rows = Split(c.text, c.bytesPerRow);
        EXPECT_EQ(c.rows, rows);

        // Whatever the text: the rows put back together are the text, and each
        // row starts on a character.
        std::string joined;
        std::vector<size_t> starts = CharacterStarts(c.text);
        for (const std::string& row : rows) {
            EXPECT_NE(starts.end(), std::find(starts.begin(), starts.end(), joined.size()));
            joined += row;
        }
        EXPECT_EQ(std::string(c.text), joined);
    }
}

TEST(LabelLines, RowsAreAppendedToWhatTheListHolds)
{
    CStringArray rows;
    rows.Add("earlier");
    EXPECT_EQ(4, SplitLabelLines("图层图层", 4, rows)) << "three rows after the one it held";
    EXPECT_STREQ("earlier", rows[0]);
    EXPECT_STREQ("图层", rows[1]);
}
