// The geometry steps' plans: the fields each type code checks, the bubble
// text and the spoken instruction, the leading-integer comparison, and the
// values the steps refuse.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/dialog_edit_plan.h"
#include "dialogs/dialog_edit_step.h"

namespace {

// The fields as "dx,dy=value dx,dy=value ...".
std::string Fields(const DialogEditPlan& p)
{
    std::string s;
    for (const EditField& f : p.fields) {
        if (!s.empty()) s += " ";
        s += std::to_string(f.offset.x) + "," + std::to_string(f.offset.y) + "=" + f.value.GetString();
    }
    return s;
}

// The speech as words, "·" for a gap and "N(v)" for a spoken value.
std::string Speech(const DialogEditPlan& p)
{
    std::string s;
    for (const SpokenPiece& piece : p.speech) {
        if (!s.empty()) s += " ";
        switch (piece.kind) {
        case SpokenPiece::Word: s += piece.text.GetString(); break;
        case SpokenPiece::Gap: s += "·"; break;
        case SpokenPiece::Number: s += std::string("N(") + piece.text.GetString() + ")"; break;
        }
    }
    return s;
}

}  // namespace

TEST(DialogEditPlan, EachTypeCodeFindsItsPopUpAndChecksItsFields)
{
    struct Row {
        const char* code;
        const char *v1, *v2, *v3;
        bool known;
        const char* picture;
        int fromX;
        const char* fields;
        const char* bubble;
        const char* speech;
    } rows[] = {
        {"2|1", "100", "50", "", true, "不受约束", -24, "130,60=100 210,60=50", "分别设置宽度为100，高度为50",
         "分别 设置 · 宽度 为 N(100) · 高度 为 N(50)"},
        {"2|2", "100", "50", "", true, "不受约束", -24, "130,81=100 220,80=50", "分别设置宽度为100，高度为50",
         "分别 设置 · 宽度 为 N(100) · 高度 为 N(50)"},
        {"6", "100", "50", "", true, "不受约束", -24, "130,81=100 220,80=50", "分别设置宽度为100，高度为50",
         "分别 设置 · 宽度 为 N(100) · 高度 为 N(50)"},
        // A bare 2 (or a pair past the two there are) speaks and does not wait.
        {"2", "100", "50", "", true, "不受约束", -24, "", "分别设置宽度为100，高度为50",
         "分别 设置 · 宽度 为 N(100) · 高度 为 N(50)"},
        {"2|9", "100", "50", "", true, "不受约束", -24, "", "分别设置宽度为100，高度为50",
         "分别 设置 · 宽度 为 N(100) · 高度 为 N(50)"},
        {"3", "640", "480", "", true, "", 0, "90,53=640 210,53=480", "分别设置宽度为640，高度为480",
         "分别 设置 · 宽度 为 N(640) · 高度 为 N(480) · 设置完成后 · 点击确定按钮"},
        {"4", "10", "50%", "", true, "半径", 110, "70,20=10 110,90=50%", "分别设置半径为10，缩进边依据-为50%",
         "分别 设置 · 半径 为 N(10) · 缩进边依据 为 N(50%)"},
        {"4", "10", "", "", true, "半径", 110, "70,20=10 110,90=", "设置半径为10", "设置 · 半径 为 N(10)"},
        {"4", "", "25", "", true, "半径", 110, "70,20= 110,90=25", "设置缩进边依据为25", "设置 · 缩进边依据 为 N(25)"},
        {"4", "", "", "", true, "半径", 110, "70,20= 110,90=", "", ""},
        {"5", "10", "20", "30", true, "箭头", 0, "70,70=10 70,90=20 70,120=30", "分别设置宽度为10，长度为20，凹度为30",
         "分别 设置 · 宽度 为 N(10) · 长度 为 N(20) · 凹度 为 N(30)"},
        {"1", "10", "20", "", false, "", 0, "", "", ""},
        {"7", "10", "20", "", false, "", 0, "", "", ""},
        {"", "10", "20", "", false, "", 0, "", "", ""},
        {"abc", "10", "20", "", false, "", 0, "", "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.code) + " " + r.v1 + "," + r.v2 + "," + r.v3);
        const DialogEditPlan p = PlanDialogEdit(r.code, r.v1, r.v2, r.v3);
        EXPECT_EQ(r.known, p.known);
        if (!r.known) continue;
        EXPECT_EQ(std::string(r.picture), p.picture.GetString());
        EXPECT_EQ(std::string(r.code) == "3", p.foreground);
        EXPECT_EQ(r.fromX, p.fromPicture.x);
        EXPECT_EQ(r.fields, Fields(p));
        EXPECT_EQ(r.bubble, std::string(p.bubble.GetString()));
        EXPECT_EQ(r.speech, Speech(p));
    }
}

TEST(DialogEditPlan, RadiusOrSidesInTheDialogInFront)
{
    struct Row {
        const char *tool, *v1, *v2;
        const char* fields;
        const char* bubble;
        const char* speech;
    } rows[] = {
        {"77", "20", "", "80,90=20", "设置半径为20", "设置 · 半径 为 N(20)"},
        {"77", "20", "50", "80,90=20", "设置半径为20", "设置 · 半径 为 N(20)"},  // no indent for 77
        {"79", "6", "50%", "80,90=6 136,183=50%", "分别设置边数为6，缩进边依据为50%",
         "分别 设置 · 边数 为 N(6) · 缩进边依据 为 N(50%)"},
        {"79", "6", "", "80,90=6", "设置边数为6", "设置 · 边数 为 N(6)"},
        // Its leading number is 79, but only "79" itself has two values.
        {"079", "6", "50", "80,90=6", "设置边数为6", "设置 · 边数 为 N(6)"},
        {"60", "6", "", "80,90=6", "", "设置 · 边数 为 N(6)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.tool) + " " + r.v1 + "," + r.v2);
        const DialogEditPlan p = PlanDialogEdit2(r.tool, r.v1, r.v2);
        EXPECT_TRUE(p.foreground);
        EXPECT_EQ(r.fields, Fields(p));
        EXPECT_EQ(r.bubble, std::string(p.bubble.GetString()));
        EXPECT_EQ(r.speech, Speech(p));
    }
}

TEST(DialogEditPlan, FieldsCompareByLeadingIntegersAndWordsAreRefused)
{
    EXPECT_TRUE(FieldHolds("25%", "25"));
    EXPECT_TRUE(FieldHolds("25 像素", "25"));
    EXPECT_TRUE(FieldHolds("12.5", "12"));
    EXPECT_TRUE(FieldHolds("", "0"));
    EXPECT_TRUE(FieldHolds("", ""));  // an empty value wants the field at 0
    EXPECT_TRUE(FieldHolds("0", ""));
    EXPECT_FALSE(FieldHolds("", "10"));
    EXPECT_FALSE(FieldHolds("2", "25"));

    const std::string kilobytes(5000, '7');
    EXPECT_EQ("", std::string(UnreadableValue(PlanDialogEdit("5", "10", "-3", ".5")).GetString()));
    EXPECT_EQ("", std::string(UnreadableValue(PlanDialogEdit("4", "", "50%", "")).GetString()));
    EXPECT_EQ("宽", std::string(UnreadableValue(PlanDialogEdit("3", "10", "宽", "")).GetString()));
    EXPECT_EQ("誠", std::string(UnreadableValue(PlanDialogEdit2("77", "誠", "")).GetString()));  // trail byte 0x5C
    EXPECT_EQ(kilobytes, std::string(UnreadableValue(PlanDialogEdit("2|1", kilobytes.c_str(), "1", "")).GetString()));
}
