// The property steps of the Character and Paragraph panels and of the brush
// settings panel's pages without a screen: each record's kind of control,
// the bubble's text and the spoken pieces, how the learner's field text is
// compared with the value, and the records that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/property_step_tables.h"

namespace {

std::vector<CString> Fields(const std::string& record)
{
    std::vector<CString> fields;
    size_t from = 0;
    for (;;) {
        const size_t comma = record.find(',', from);
        fields.push_back(CString(record.substr(from, comma - from).c_str()));
        if (comma == std::string::npos) return fields;
        from = comma + 1;
    }
}

std::string Joined(const std::vector<CString>& pieces)
{
    std::string text;
    for (const CString& p : pieces) text += std::string(text.empty() ? "" : "|") + p.GetString();
    return text;
}

}  // namespace

TEST(PropertyStepTables, ATextPropertysKindBubbleAndPieces)
{
    struct Row {
        const char* record;
        PropertyKind kind;
        const char* bubble;
        const char* pieces;
        int frameWidth;
    } rows[] = {
        {"TEXT_EDIT_PROPER,24,3,10,80,20,40", PropertyKind::Number, "设置字体大小为24", "设置|字体大小|为|#24", 70},
        {"TEXT_EDIT_PROPER,-50,6,10,80,20,40", PropertyKind::Number, "设置选中字符字矩为-50", "设置|选中字符字矩|为|#-50", 70},
        {"TEXT_EDIT_PROPER,Arial,1,10,80,20,40", PropertyKind::Number, "设置字体系列为Arial", "设置|字体系列|为|Arial", 70},
        {"TEXT_EDIT_PROPER,平滑,11,10,80,20,40", PropertyKind::List, "设置消除锯齿的方法为平滑", "设置|消除锯齿的方法|为|平滑", 70},
        {"TEXT_EDIT_PROPER,,12,10,80,20,40", PropertyKind::Click, "设置文本颜色", "设置|文本颜色", 70},
        {"TEXT_EDIT_PROPER,,13,10,80,20,40", PropertyKind::Nothing, "设置", "设置", 70},
        {"TEXT_EDIT_PROPER,,-1,0,0,0,0", PropertyKind::Click, "点击缩进按钮", "点击|缩进按钮", 0},
        {"TEXT_EDIT_PROPER_DUAN,,-1,0,0,0,0", PropertyKind::Click, "点击缩进按钮", "点击|缩进按钮", 0},
        // The paragraph's left, first-line and space-before frames are 30 px narrower.
        {"TEXT_EDIT_PROPER_DUAN,12,1,10,80,20,40", PropertyKind::Number, "设置左缩进为12", "设置|左缩进|为|#12", 40},
        {"TEXT_EDIT_PROPER_DUAN,12,2,10,80,20,40", PropertyKind::Number, "设置右缩进为12", "设置|右缩进|为|#12", 70},
        {"TEXT_EDIT_PROPER_DUAN,JIS 严格,6,10,80,20,40", PropertyKind::List, "设置避头尾法则为JIS 严格",
         "设置|避头尾法则|为|JIS 严格", 70},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.record);
        const TypePropertyRecord r = ReadTypePropertyRecord(Fields(row.record));
        ASSERT_TRUE(r.valid) << r.refusal.GetString();
        EXPECT_EQ(row.kind, r.info.kind);
        EXPECT_STREQ(row.bubble, TypePropertyInstruction(r).GetString());
        EXPECT_EQ(row.pieces, Joined(TypePropertyPrompts(r)));
        EXPECT_EQ(row.frameWidth, TypePropertyFrameWidth(r));
    }
}

TEST(PropertyStepTables, ABrushPropertysKindBubbleAndPieces)
{
    struct Row {
        const char* record;
        PropertyKind kind;
        const char* bubble;
        const char* pieces;
    } rows[] = {
        {"HUABI_EDIT_PROPER_1,0,,10,120,30,50", PropertyKind::Click, "点击画笔笔尖形状", "点击|画笔笔尖形状"},
        {"HUABI_EDIT_PROPER_1,7,50,10,120,30,50", PropertyKind::Number, "设置硬度为50", "设置|硬度|为|#50"},
        {"HUABI_EDIT_PROPER_1,-3,5,10,120,30,50", PropertyKind::Unwatched, "设置为5", "设置|为|#5"},
        {"HUABI_EDIT_PROPER_2,-1,,0,0,0,0", PropertyKind::Click, "点击缩进按钮", "点击|缩进按钮"},
        {"HUABI_EDIT_PROPER_2,2,钢笔压力,10,120,30,50", PropertyKind::List, "设置控制为钢笔压力", "设置|控制|为|钢笔压力"},
        {"HUABI_EDIT_PROPER_2,4,20,10,120,30,50", PropertyKind::Unwatched, "设置为20", "设置|为|#20"},
        {"HUABI_EDIT_PROPER_3,6,,10,120,30,50", PropertyKind::Click, "点击两轴", "点击|两轴"},
        {"HUABI_EDIT_PROPER_3,3,5,10,120,30,50", PropertyKind::Number, "设置数量为5", "设置|数量|为|#5"},
        {"HUABI_EDIT_PROPER_6,1,,10,120,30,50", PropertyKind::Click, "点击应用每笔尖按钮",
         "点击|应用每笔尖按钮|应用每笔尖|按钮"},
        {"HUABI_EDIT_PROPER_6,2,30,10,120,30,50", PropertyKind::Number, "设置色相抖动为30", "设置|色相抖动|为|#30"},
        {"HUABI_EDIT_PROPER_7,1,20,10,120,30,50", PropertyKind::Number, "设置为20", "设置|为|#20"},
        {"HUABI_EDIT_PROPER_7,12,20,10,120,30,50", PropertyKind::Number, "设置", "设置"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.record);
        const BrushPropertyRecord r = ReadBrushPropertyRecord(Fields(row.record));
        ASSERT_TRUE(r.valid) << r.refusal.GetString();
        EXPECT_EQ(row.kind, r.info.kind);
        EXPECT_STREQ(row.bubble, BrushPropertyInstruction(r).GetString());
        EXPECT_EQ(row.pieces, Joined(BrushPropertyPrompts(r)));
    }
}

// The learner's field text is compared as a number: within 4 for most brush
// properties, exactly for the scattering's count and the text sizes; a
// font's name as a text; a word or an empty field is never the number.
TEST(PropertyStepTables, TheFieldsTextIsComparedAsANumber)
{
    struct Row {
        const char* record;
        const char* shown;
        bool matches;
    } rows[] = {
        {"HUABI_EDIT_PROPER_1,7,50,10,120,30,50", "46%", true},
        {"HUABI_EDIT_PROPER_1,7,50,10,120,30,50", "54", true},
        {"HUABI_EDIT_PROPER_1,7,50,10,120,30,50", "45", false},
        {"HUABI_EDIT_PROPER_1,7,50,10,120,30,50", "55", false},
        {"HUABI_EDIT_PROPER_1,7,50,10,120,30,50", "", false},
        {"HUABI_EDIT_PROPER_1,7,50,10,120,30,50", "abc", false},
        {"HUABI_EDIT_PROPER_3,3,5,10,120,30,50", "5", true},
        {"HUABI_EDIT_PROPER_3,3,5,10,120,30,50", "6", false},
        {"TEXT_EDIT_PROPER,24,3,10,80,20,40", "24 点", true},
        {"TEXT_EDIT_PROPER,24,3,10,80,20,40", "024", true},
        {"TEXT_EDIT_PROPER,24,3,10,80,20,40", "25", false},
        {"TEXT_EDIT_PROPER,10.5,3,10,80,20,40", "10.5 点", true},
        {"TEXT_EDIT_PROPER,-50,6,10,80,20,40", "-50", true},
        {"TEXT_EDIT_PROPER,-50,6,10,80,20,40", "50", false},
        {"TEXT_EDIT_PROPER,Arial,1,10,80,20,40", "Arial", true},
        {"TEXT_EDIT_PROPER,Arial,1,10,80,20,40", "宋体", false},
        {"TEXT_EDIT_PROPER,Arial,1,10,80,20,40", "0", false},
        {"HUABI_EDIT_PROPER_2,2,钢笔压力,10,120,30,50", "钢笔压力", true},
        {"HUABI_EDIT_PROPER_2,2,钢笔压力,10,120,30,50", "钢笔斜度", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.record) + " / " + row.shown);
        const std::vector<CString> f = Fields(row.record);
        const FieldValueRule rule = f[0].Find("TEXT") == 0 ? ReadTypePropertyRecord(f).rule
                                                           : ReadBrushPropertyRecord(f).rule;
        ASSERT_TRUE(rule.valid);
        EXPECT_EQ(row.matches, FieldShowsValue(rule, row.shown));
    }
}

TEST(PropertyStepTables, RecordsThatCannotBeUsedAreRefusedWithTheReason)
{
    const std::string kilobytes(4000, '9');
    struct Row {
        std::string record;
        const char* why;
    } rows[] = {
        {"TEXT_EDIT_PROPER", "field 2 \"\" is no property number"},
        {"TEXT_EDIT_PROPER,24,size,10,80,20,40", "is no property number"},
        {"TEXT_EDIT_PROPER,,3,10,80,20,40", "the value is missing"},
        {"TEXT_EDIT_PROPER,大,3,10,80,20,40", "is no number"},
        {"TEXT_EDIT_PROPER,2000,3,10,80,20,40", "outside the field's range 0..1296"},
        {"TEXT_EDIT_PROPER,24,3,10,abc,20,40", "are no numbers"},
        {"TEXT_EDIT_PROPER,24,3,80,10,20,40", "make no box"},
        {"TEXT_EDIT_PROPER," + kilobytes + ",3,10,80,20,40", "longer than a field holds"},
        {"TEXT_EDIT_PROPER,,11,10,80,20,40", "the list entry (the value) is missing"},
        {"HUABI_EDIT_PROPER_4,7,50,10,120,30,50", "is no page of the brush settings panel"},
        {"HUABI_EDIT_PROPER_1,hard,50,10,120,30,50", "field 1 \"hard\" is no selector"},
        {"HUABI_EDIT_PROPER_1,7,fifty,10,120,30,50", "is no number"},
        {"HUABI_EDIT_PROPER_1,7,150,10,120,30,50", "outside the field's range 0..100"},
        {"HUABI_EDIT_PROPER_3,3,17,10,120,30,50", "outside the field's range 1..16"},
        {"HUABI_EDIT_PROPER_1,7,50,10,120,30", "are no numbers"},
        {"HUABI_EDIT_PROPER_1,7,50,10,120,30,1234567", "are no numbers"},
        {"HUABI_EDIT_PROPER_1,7,50,10,120,30,99999", "make no box"},
        {"HUABI_EDIT_PROPER_1,7,50,10,120,30,9999", "make no box"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.record.substr(0, 60));
        const std::vector<CString> f = Fields(row.record);
        const bool text = f[0].Find("TEXT") == 0;
        const CString refusal = text ? ReadTypePropertyRecord(f).refusal : ReadBrushPropertyRecord(f).refusal;
        EXPECT_FALSE(text ? ReadTypePropertyRecord(f).valid : ReadBrushPropertyRecord(f).valid);
        EXPECT_NE(std::string::npos, std::string(refusal.GetString()).find(row.why)) << refusal.GetString();
    }
    // A click needs no value; a page name holding the GBK trail byte '\' is only text.
    EXPECT_TRUE(ReadBrushPropertyRecord(Fields("HUABI_EDIT_PROPER_2,0,,10,120,30,50")).valid);
    EXPECT_TRUE(ReadBrushPropertyRecord(Fields("HUABI_EDIT_PROPER_2,2,\x81\x5C,10,120,30,50")).valid);
}
