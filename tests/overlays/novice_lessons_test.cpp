// The novice lesson offered for an instruction sentence: the first row of the
// table whose tool the sentence names, longer tool names before the shorter
// names they contain, and never a match that starts inside a character.
#include <gtest/gtest.h>

#include <string>

#include "bubble/novice_lessons.h"
#include "globals.h"

namespace {

struct Case {
    const char* text;
    const char* lesson;  // expected reference; null: no lesson
};

TEST(NoviceLessons, FirstMatchingRowWinsAndLongerNamesComeFirst)
{
    const Case cases[] = {
        {"选择工具箱中的移动工具，拖动图层", "35/1011/30/1017#第05课：移动工具"},
        {"先用画笔工具涂抹，再用钢笔工具描边", "35/1011/40/1024#第13课：抠图、调色、绘制都可能用到它"},
        {"选择修复画笔工具", "35/1011/50/1034#第22课：仿制图章工具的大哥"},
        {"选择污点修复画笔工具", "35/1011/49/1033#第21课：涂抹一下，脸上的痣就消失了"},
        {"选择多边形套索工具", "35/1011/32/1019#第07课：多边形套索工具"},
        {"选择多边形工具", "35/1011/74/1058#第45课：三角形、五角星一步搞定"},
        {"选择背景橡皮擦工具", "35/1011/54/1038#第26课：长发美女抠图神器"},
        {"用红眼工具点击眼睛", "35/1011/53/1037#第25课：小时候忍不住咬过很多次"},
        {"用涂抹工具", "35/1011/60/1044#第32课：让照片产生景深效果"},
        {"选择透视裁剪工具", "35/1011/39/1023#第12课：微调画面透视关系"},
        {"选择横排文字蒙版工具", "35/1011/64/1048#第35课：制作有渐变效果的文字"},
    };
    for (const Case& c : cases) {
        g_NoobLesson.Set("");
        EXPECT_EQ(1, NoviceLessonFor(c.text)) << c.text;
        EXPECT_STREQ(c.lesson, g_NoobLesson.Get().GetString()) << c.text;
    }
}

TEST(NoviceLessons, TextWithoutAToolKeepsTheLessonFoundBefore)
{
    g_NoobLesson.Set("");
    ASSERT_EQ(1, NoviceLessonFor("选择渐变工具"));
    EXPECT_EQ(0, NoviceLessonFor("按住Ctrl键单击图层缩览图"));
    EXPECT_EQ(0, NoviceLessonFor(""));
    EXPECT_STREQ("35/1011/55/1039#第27课：没有它世界太单一", g_NoobLesson.Get().GetString());
}

TEST(NoviceLessons, ToolNameAcrossCharacterBoundariesIsNoMatch)
{
    // "移动工具" is D2C6 B6AF B9A4 BEDF in GBK. The sentence B0D2 C6B6 AFB9 A4BE
    // DFA1 holds those bytes from its second byte on, inside other characters.
    const std::string straddling = "\xB0\xD2\xC6\xB6\xAF\xB9\xA4\xBE\xDF\xA1";
    ASSERT_NE(std::string::npos, straddling.find("移动工具"));
    g_NoobLesson.Set("before");
    EXPECT_EQ(0, NoviceLessonFor(straddling.c_str()));
    EXPECT_STREQ("before", g_NoobLesson.Get().GetString());
}

}  // namespace
