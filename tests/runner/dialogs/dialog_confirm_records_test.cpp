// How the dialog confirmation ("S_DI") and the displace step read the lesson
// script: the unit entries, the sizes a demonstration types, the canvas-size
// check and its way back to "新建", the teacher's pictures of a dialog, and
// where the displace step goes on. Tables, no screen.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "dialogs/dialog_confirm_step.h"
#include "globals.h"
#include "teacher_screenshot/effect_dialog_steps.h"
#include "work_folder.h"

namespace {

// The records "vesk1", "vesk2", ... of a lesson script in the working folder.
void WriteSteps(const std::vector<std::string>& steps)
{
    g_CourseIniPath = ".\\lesson.ini";
    g_CourseIniSection = "vesk";
    DeleteFileA(".\\lesson.ini");
    for (size_t i = 0; i < steps.size(); ++i)
        WritePrivateProfileStringA("vesk", ("vesk" + std::to_string(i + 1)).c_str(), steps[i].c_str(), ".\\lesson.ini");
}

}  // namespace

TEST(DialogConfirmRecords, UnitsKeysAndTheCanvasSizeLabel)
{
    EXPECT_EQ(159, UnitEntryTop("像素"));
    EXPECT_EQ(175, UnitEntryTop("英寸"));
    EXPECT_EQ(190, UnitEntryTop("厘米"));
    for (const char* other : {"", "1", "毫米", "像素 "}) EXPECT_EQ(0, UnitEntryTop(other)) << other;

    EXPECT_EQ(VK_DECIMAL, KeyForByte('.')) << "the keypad's decimal point";
    EXPECT_EQ('8', KeyForByte('8'));
    EXPECT_EQ('B', KeyForByte('b'));

    struct Typed {
        std::string text;
        bool typable;
    } typed[] = {
        {"800", true},   {"2.5", true},          {"BMP", true},  {"", true},
        {"\x95\x5c", false} /* a trail byte 0x5C */, {"8 0", false}, {"宽", false},
        {std::string(kMaxTypedBytes, '9'), true}, {std::string(4096, '9'), false},
    };
    for (const Typed& t : typed) {
        CString why;
        EXPECT_EQ(t.typable, TypableByKeys(t.text.c_str(), why)) << t.text.substr(0, 20);
        EXPECT_EQ(t.typable, why.IsEmpty()) << why.GetString();
    }

    struct Label {
        const char* label;
        bool checked;
    } labels[] = {{"1.新建", true}, {"新建", true}, {"12.新建", false}, {"1.打开", false}, {"", false}, {"9.新建图层", false}};
    for (const Label& l : labels) EXPECT_EQ(l.checked, ChecksCanvasSize(l.label)) << l.label;
}

TEST(DialogConfirmRecords, AWrongCanvasGoesBackToTheEarliestNewDocumentStep)
{
    WorkFolder folder;
    WriteSteps({"M,S,文件", "M,S,新建", "M,S_DI,确定,LB,800,600,像素,1.新建", "M,S,新建", "M,S_DI,确定,LB,800,600,像素,1.新建"});
    int retreat = -99;
    ASSERT_TRUE(NewDocumentRetreat(4, retreat));
    EXPECT_EQ(0, retreat) << "record 2 wins over record 4: the next-step head runs step index 1";
    ASSERT_TRUE(NewDocumentRetreat(2, retreat));
    EXPECT_EQ(0, retreat);
    retreat = -99;
    EXPECT_FALSE(NewDocumentRetreat(1, retreat)) << "record 1 is no new-document step";
    EXPECT_EQ(-99, retreat);
    EXPECT_FALSE(NewDocumentRetreat(0, retreat));
}

TEST(DialogConfirmRecords, ConfirmationDialogsAndThePictureLabel)
{
    for (const char* title : {"创建矩形", "创建圆角矩形", "创建椭圆", "创建多边形", "创建自定形状"}) {
        EXPECT_TRUE(IsConfirmationDialog(title)) << title;
        EXPECT_TRUE(MakesShape(title)) << title;
    }
    for (const char* title : {"画笔名称", "图案名称"}) {
        EXPECT_TRUE(IsConfirmationDialog(title)) << title;
        EXPECT_FALSE(MakesShape(title)) << title;
    }
    for (const char* title : {"新建", "创建", "图层样式", ""}) EXPECT_FALSE(IsConfirmationDialog(title)) << title;

    WorkFolder folder;
    WriteSteps({"M,S,新建,,,,,", "M,S_DI,确定,LB,描边标签,,,", "M,S_DI,确定,,,,,3.色阶", "M,S_DI,确定,,,,,"});
    struct Case {
        int stepIndex;
        bool stroke;
        const char* label;
    } cases[] = {
        {1, false, "3.色阶"},    // neither the previous nor the own record has one: the next label
        {1, true, "描边标签"},   // the Stroke dialog: field 4 of the step
        {3, false, "3.色阶"},    // the previous step's label wins
        {0, false, "3.色阶"},    // no record 0
        {3, true, ""},           // the Stroke dialog's step without field 4
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.label, TeacherPictureLabel(c.stepIndex, 4, c.stroke)) << c.stepIndex << " " << c.stroke;
}

TEST(DialogConfirmRecords, TheTeacherPictureOfEachKindOfDialog)
{
    WorkFolder folder;
    CreateDirectoryA("shots", nullptr);
    const CString shots = "shots\\";
    WriteSteps({
        "M,M,36,,,,,",                       // 1: the Layer Style dialog opened by picture 36
        "M,S,投影,,,,,",                      // 2: its page, in the record after it
        "M,S_DI,确定,,,,,4.图层样式",          // 3
        "M,LS,图层 1,描边,,,L|LBD|YS,",        // 4: opened by a double click on the style
        "M,S_DI,确定,,,,,5.描边",              // 5
        "M,S_DI,确定,,,,10,",                 // 6: the colour picker
        "M,S_DI,确定,,,,7,",                  // 7: the quick-mask options
    });
    struct Case {
        int stepIndex;
        const char* label;
        const char* title;
        const char* picture;
        const char* pageName;
        int styleList;
    } cases[] = {
        {2, "4.图层样式", "色阶", "shots\\4.图层样式_compare.jpg", "投影", 0},
        {2, "4.图层样式", "图层样式", "shots\\4.投影_compare.jpg", "投影", 1},
        {4, "5.描边", "图层样式", "shots\\5.描边_compare.jpg", "图层 1", 1},
        {5, "", "拾色器", "shots\\6.拾色器_compare.jpg", "确定", 0},  // no label: the colour picker's step names it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const TeacherShot shot = ChooseTeacherShot(c.stepIndex, 7, shots, c.label, c.title);
        // The pictures are missing: the quick-mask picture is tried, and kept only when it is there.
        EXPECT_STREQ("shots\\7.快速蒙版选项_compare.jpg", shot.picture);
        EXPECT_FALSE(shot.kindPictureFound);
        EXPECT_STREQ(c.pageName, shot.pageName);
        EXPECT_EQ(c.styleList, shot.styleList);
        EXPECT_EQ(atoi(c.label), shot.number);
        // With the chosen picture in the folder it is kept.
        WriteFileText(c.picture, "jpg");
        EXPECT_STREQ(c.picture, ChooseTeacherShot(c.stepIndex, 7, shots, c.label, c.title).picture);
        DeleteFileA(c.picture);
    }
    WriteFileText("shots\\7.快速蒙版选项_compare.jpg", "jpg");
    const TeacherShot quickMask = ChooseTeacherShot(2, 7, shots, "4.图层样式", "色阶");
    EXPECT_STREQ("shots\\7.快速蒙版选项_compare.jpg", quickMask.picture);
    EXPECT_TRUE(quickMask.kindPictureFound);
}

TEST(DisplaceRecords, TheLessonGoesOnAfterTheDisplaceRecord)
{
    WorkFolder folder;
    std::vector<std::string> steps(120, "M,S,文件");
    steps[0] = "M,S_ZHIHUAN,置换";   // 1: a displace record just before the current step
    steps[1] = "M,S_ZHIHUAN,置换";   // 2
    steps[2] = "M,S_ZHIHUAN,打开";   // 3
    steps[9] = "M,S_ZHIHUAN,置换";   // 10
    steps[110] = "M,S_ZHIHUAN,置换"; // 111: 99 records after step 12
    WriteSteps(steps);
    EXPECT_EQ(1, DisplaceStepIndex(1)) << "the current record is the displace step: the index stays";
    EXPECT_EQ(9, DisplaceStepIndex(2)) << "the first later one; record 2 before it does not send the lesson back";
    EXPECT_EQ(11, DisplaceStepIndex(11)) << "none among the next 98: the index stays";
    EXPECT_EQ(110, DisplaceStepIndex(12));
    EXPECT_EQ(200, DisplaceStepIndex(200)) << "past the end";
}
