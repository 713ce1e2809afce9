// The rules the dialog steps set after the teacher's screenshot decide by:
// which records still belong to the dialog, the New dialog's rows and units,
// the keys that type a value, the properties panel's list frames and the
// bubble of a multi-page adjustment.
#include <gtest/gtest.h>

#include "dialogs/adjustment_panel_step.h"
#include "dialogs/generic_dialog_click.h"
#include "idioms/new_document_unit.h"
#include "idioms/step_idioms.h"
#include "idioms/teacher_screenshot_wait.h"
#include "teacher_screenshot/screenshot_dialog_steps.h"

TEST(DialogStepRecords, TheThreeTestsTellTheDialogsStepsApart)
{
    struct Case {
        const char* record;
        bool place, placeOrLead, exact;
    } cases[] = {
        {"M,LB,DI,10,10,,,", true, true, true},
        {"M,LB,DI_LEAD,10,10,,,", false, true, true},
        {"M,LB,DI|TS,10,10,,,", true, true, false},
        {"M,WHEEL,0,10,10,,,", true, true, false},
        {"M,MOVE_DI,1,10,10,50,10,", true, true, true},
        {"M,MOVE_DI_POSITION,1,10,10,50,10,", true, true, false},
        {"M,MOVE_DI_LEAD,1,10,10,50,10,", true, true, true},
        {"M,S_DI,宽度,,,,10,", true, true, true},
        {"M,S,图层,,,,,2.图层", false, false, false},
        {"M,LB,60,300,200,,,", false, false, false},
        {"", false, false, false},  // past the lesson's last step
        {"M", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(c.place, IsDialogStepRecord(c.record, DialogStepTest::Place));
        EXPECT_EQ(c.placeOrLead, IsDialogStepRecord(c.record, DialogStepTest::PlaceOrLead));
        EXPECT_EQ(c.exact, IsDialogStepRecord(c.record, DialogStepTest::Exact));
    }
}

TEST(NewDialogRules, UnitListValueRowsAndUnitEntries)
{
    struct Point {
        int x, y;
        bool unitList;
    } points[] = {{241, 121, true}, {240, 130, false}, {347, 130, false}, {300, 120, false},
                  {300, 148, false}, {346, 147, true}};
    for (const Point& p : points) EXPECT_EQ(p.unitList, InNewDocUnitList(p.x, p.y)) << p.x << "," << p.y;
    struct Row {
        int y;
        bool value;
    } rows[] = {{124, false}, {125, true}, {146, true}, {147, false}, {150, false}, {154, false},
                {155, true}, {177, true}, {178, false}, {-5, false}};
    for (const Row& r : rows) EXPECT_EQ(r.value, NewDialogValueRow(r.y)) << r.y;
    EXPECT_EQ(159, NewDialogUnitItemY("像素"));
    EXPECT_EQ(190, NewDialogUnitItemY("厘米"));
    EXPECT_EQ(175, NewDialogUnitItemY("英寸"));
    EXPECT_EQ(0, NewDialogUnitItemY("毫米"));
    EXPECT_EQ(0, NewDialogUnitItemY(""));
}

TEST(NewDialogRules, EachByteOfAValueHasItsKey)
{
    struct Case {
        char byte;
        int key;
    } cases[] = {{'0', '0'}, {'9', '9'}, {'A', 'A'}, {'z', 'Z'}, {'.', VK_OEM_PERIOD}, {'-', VK_OEM_MINUS},
                 {' ', 0},   {'\x81', 0}, {'\x5C', 0}};
    for (const Case& c : cases) EXPECT_EQ(c.key, KeyForValueByte(c.byte)) << (int)(unsigned char)c.byte;
}

TEST(AdjustmentPanelRules, ListAndEntryFramesByPanelType)
{
    struct Case {
        const char* type;
        ListFrameBox list, entry;
    } cases[] = {
        {"色阶", {1044, 305, 156}, {505, 397, 156}},
        {"曲线", {1056, 294, 153}, {505, 397, 156}},
        {"通道混和器", {1079, 293, 193}, {505, 397, 193}},
        {"可选颜色", {1053, 292, 221}, {474, 397, 221}},
        {"色彩平衡", {1053, 266, 221}, {500, 397, 221}},
        {"自然饱和度", {1046, 260, 221}, {500, 397, 221}},  // another adjustment: its preset list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const ListFrameBox list = AdjustListFrame(c.type, 1000, 200), entry = AdjustEntryFrame(c.type, 500, 400);
        EXPECT_EQ(c.list.x, list.x);
        EXPECT_EQ(c.list.y, list.y);
        EXPECT_EQ(c.list.width, list.width);
        EXPECT_EQ(c.entry.x, entry.x);
        EXPECT_EQ(c.entry.y, entry.y);
        EXPECT_EQ(c.entry.width, entry.width);
    }
}

TEST(AdjustmentPanelRules, TheBubbleCountsThePagesWithAScreenshot)
{
    EXPECT_EQ(CString("参照左侧老师截屏，设置相关参数"), AdjustPagesBubble(2, false));
    EXPECT_EQ(CString("此调整图层-共有2个面板需要设置，点击下拉菜单可以切换到不同截屏"), AdjustPagesBubble(2, true));
    EXPECT_EQ(CString("此调整图层-共有3个面板需要设置，点击下拉菜单可以切换到不同截屏"), AdjustPagesBubble(3, true));
    EXPECT_EQ(CString("此调整图层-共有2个面板需要设置，点击下拉菜单可以切换到不同截屏"), AdjustPagesBubble(3, false));
}

TEST(TipPositions, TheNumberAloneIgnoresTheWords)
{
    EXPECT_EQ(2, TipPosition("2", PositionParse::NumberOnly));
    EXPECT_EQ(0, TipPosition("位置2", PositionParse::NumberOnly));
    EXPECT_EQ(2, TipPosition("位置2", PositionParse::NumberFirst));
    EXPECT_EQ(0, TipPosition("", PositionParse::NumberOnly));
}
