// What the dialog steps set after the teacher's screenshot read of the
// lesson script: the labels naming the screenshots, the Layer Style page,
// the colour picker's step, the dialog steps they pass over, the New
// dialog's unit and value rows, and the Properties panel's geometry. Tables
// over a lesson script written by the test, no screen.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "globals.h"
#include "idioms/new_document_unit.h"
#include "lesson_in_folder.h"
#include "teacher_screenshot/dialog_drag_steps.h"
#include "teacher_screenshot/teacher_screenshot.h"
#include "work_folder.h"

namespace {

// Records "vesk1".. in the order given (an empty string leaves the key out).
void WriteSteps(const WorkFolder& folder, const std::vector<std::string>& steps)
{
    PointLessonAt(folder.Path());
    std::string text = "[vesk]\nvesk" + std::string("NUM=") + std::to_string(steps.size()) + "\n";
    for (size_t i = 0; i < steps.size(); ++i)
        if (!steps[i].empty()) text += "vesk" + std::to_string(i + 1) + "=" + steps[i] + "\n";
    WriteFileText((folder.Path() + "\\lesson.ini").c_str(), text);
    g_StepCount = (int)steps.size();
}

const char kTrailByteLabel[] = "\x81\x5C";  // a label whose second byte is that of '\'

}  // namespace

TEST(TeacherScreenshotRecords, TheLabelIsTheFirstFromTheStepOnAndTheSearchEndsAtTheLesson)
{
    WorkFolder folder;
    WriteSteps(folder, {"M,MOVE_DI|TS,0|5,10,130,0,0,", "M,MOVE_DI,0,1,1,2,2,", "M,S_DI,0,0,渐变编辑器,0,0,",
                        "M,S_DI,0,0,0,0,0,7", std::string("M,S,0,0,0,0,0,") + kTrailByteLabel});
    struct Case {
        int from, last;
        bool gradientEditor;
        const char* label;
        const char* field4;
    } cases[] = {
        {1, 5, false, "7", "0"},
        {1, 5, true, "", "渐变编辑器"},  // the gradient editor's own step ends the search
        {4, 5, true, "7", "0"},
        {5, 5, false, kTrailByteLabel, "0"},
        {1, 3, false, "", ""},           // no label up to the lesson's last step: none, and no endless search
        {6, 5, false, "", ""},
        {0, 5, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        CString field4;
        EXPECT_STREQ(c.label, ScreenshotLabelFrom(c.from, c.last, c.gradientEditor, &field4).GetString());
        EXPECT_STREQ(c.field4, field4.GetString());
    }
    EXPECT_STREQ("7", ScreenshotLabelBack(5 - 1).GetString());
    EXPECT_STREQ("", ScreenshotLabelBack(3).GetString());
}

TEST(TeacherScreenshotRecords, TheLayerStylePageAndTheColourPickerComeFromOtherSteps)
{
    WorkFolder folder;
    WriteSteps(folder, {"M,M,36,0,0,0,0,", "M,S,投影,0,0,0,0,", "LS,LS,0,描边,0,0,L|LBD|YS,", "M,MOVE_DI,0,1,1,2,2,3",
                        "M,S_DI,确定,0,0,0,5,", "M,S_DI,确定,0,0,0,10,", "M,S_DI,确定,0,0,0,10,"});
    EXPECT_STREQ("描边", StylePageName(4).GetString()) << "the nearer LS step wins";
    EXPECT_STREQ("投影", StylePageName(3).GetString()) << "an M 36 step names the step after it";
    EXPECT_STREQ("", StylePageName(1).GetString());
    EXPECT_EQ(6, ColourPickerStep(4, 7));
    EXPECT_EQ(7, ColourPickerStep(8, 7)) << "the search starts at the step before";
    EXPECT_EQ(-1, ColourPickerStep(4, 5));
    EXPECT_EQ(6, ColourPickerStep(1, 7)) << "before the first step there is none";
    EXPECT_STREQ("C:\\shots\\3.描边_compare.jpg", NumberedScreenshotPath("C:\\shots\\", 3, "描边").GetString());
}

TEST(TeacherScreenshotRecords, TheDialogStepsThatFollowArePassedOver)
{
    struct Record {
        const char* record;
        const char* field2;
        bool passed;
    } records[] = {
        {"M,LB,DI,10,10", "DI", true},
        {"M,S,DI|确定", "DI|确定", true},
        {"M,MOVE_DI,0,1,1,2,2", "0", true},
        {"M,MOVE_DI_POSITION,0,5,5", "0", true},
        {"M,LB,DI_LEAD,1,1", "DI_LEAD", true},
        {"M,S_DI,确定", "确定", true},
        {"M,S,图层", "图层", false},
        {"", "", false},  // an empty record ends the pass
        {"M,LB,DIA,1,1", "DIA", false},
    };
    for (const Record& r : records) EXPECT_EQ(r.passed, PassedOverRecord(r.record, r.field2)) << r.record;

    WorkFolder folder;
    WriteSteps(folder, {"M,MOVE_DI|TS,0|5,10,130,0,0,", "M,LB,DI,10,10,0,0,", "M,S,DI|确定", "M,MOVE_DI,0,1,1,2,2,",
                        "M,S,图层,0,0,0,0,"});
    EXPECT_EQ(5, StepAfterDialogRecords(2)) << "three dialog steps after the step are passed over";
    EXPECT_EQ(5, StepAfterDialogRecords(5));
    EXPECT_EQ(6, StepAfterDialogRecords(6)) << "a step past the lesson's end is empty, so not passed over";

    // The small panel's walk: by action and field 2 only, up to the lesson's end.
    WriteSteps(folder, {"M,MOVE_DI_LEAD,21,1,1,2,2,", "M,S_DI,确定", "M,LB,DI_LEAD,1,1", "M,MOVE_DI_POSITION,0,1,1",
                        "M,S,图层"});
    EXPECT_EQ(4, FirstNonDialogStep(2, 5)) << "MOVE_DI_POSITION is no dialog step here";
    EXPECT_EQ(5, FirstNonDialogStep(5, 5));
    EXPECT_EQ(0, FirstNonDialogStep(2, 3));
}

TEST(TeacherScreenshotRecords, SmallPanelToolsAndThePropertiesPanelsGeometry)
{
    for (int id : {21, 76, 3, 77, 78, 79, 80, 81}) EXPECT_TRUE(SmallPanelTool(id)) << id;
    for (int id : {0, 2, 4, 20, 22, 75, 82, 90}) EXPECT_FALSE(SmallPanelTool(id)) << id;

    struct Kind {
        const char* kind;
        bool listed;
        PresetListFrame list, entry;
    } kinds[] = {
        {"色阶", true, {44, 105, 156}, {0, 0, 156}},
        {"曲线", true, {56, 94, 156}, {0, 0, 156}},
        {"通道混和器", true, {79, 93, 193}, {0, 0, 193}},
        {"可选颜色", true, {53, 92, 221}, {-26, 0, 221}},
        {"色彩平衡", true, {53, 66, 221}, {0, 0, 221}},
        {"亮度/对比度", false, {0, 0, 0}, {0, 0, 221}},  // no known list: no frame from an unset point
        {"", false, {0, 0, 0}, {0, 0, 221}},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        PresetListFrame list = {0, 0, 0};
        EXPECT_EQ(k.listed, AdjustPresetListFrame(k.kind, list));
        EXPECT_EQ(k.list.dx, list.dx);
        EXPECT_EQ(k.list.dy, list.dy);
        EXPECT_EQ(k.list.width, list.width);
        const PresetListFrame entry = AdjustPresetEntryFrame(k.kind);
        EXPECT_EQ(k.entry.dx, entry.dx);
        EXPECT_EQ(k.entry.width, entry.width);
    }
    struct Point {
        int x, y;
        bool clip;
    } points[] = {{113, 381, true}, {143, 409, true}, {112, 395, false}, {144, 395, false},
                  {130, 380, false}, {130, 410, false}, {0, 0, false}};
    for (const Point& p : points) EXPECT_EQ(p.clip, ClipButtonPoint(p.x, p.y)) << p.x << "," << p.y;
}

TEST(DialogSetRecords, TheValueAndTheUnitTheNewDialogIsToShow)
{
    struct Value {
        const char* field2;
        const char* value;
    } values[] = {{"宽度|800", "800"}, {"宽度|8|00", "8|00"}, {"800", ""}, {"", ""}, {"|", ""}};
    for (const Value& v : values) EXPECT_STREQ(v.value, DialogSetValue(v.field2).GetString()) << v.field2;
    // The value's row and the unit's entry are the New dialog's rules
    // (NewDialogRules.UnitListValueRowsAndUnitEntries).

    WorkFolder folder;
    std::vector<std::string> steps(40);
    steps[0] = "M,S_DI,确定,0,0,0,厘米,文件新建";
    steps[2] = "M,MOVE_DI|TS,宽度|800,100,130,0,0,";
    steps[4] = "M,S_DI,确定,0,0,0,像素,新建";
    steps[5] = "M,S,新建,0,0,0,英寸,新建";  // no S_DI step
    WriteSteps(folder, steps);
    EXPECT_STREQ("像素", WantedNewDialogUnit(3).GetString()) << "from the step before on";
    EXPECT_STREQ("厘米", WantedNewDialogUnit(2).GetString());
    EXPECT_STREQ("", WantedNewDialogUnit(7).GetString()) << "none: field 6 of the last record read (empty)";
    steps[34] = "M,S,x,0,0,0,英寸,";
    WriteSteps(folder, steps);
    EXPECT_STREQ("英寸", WantedNewDialogUnit(7).GetString());
}
