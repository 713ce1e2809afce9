// The modifier drags' pure parts: recorded points on the screen by the
// reference point, the families' keys and guided waits, the polygon's side
// count place, and each family's tool rows (hint, bubble text, spoken
// fragments) for both modes.
#include <gtest/gtest.h>

#include <string>

#include "editor_view/options_bar.h"
#include "modifier_drags/ctrl_space_drag.h"
#include "modifier_drags/modifier_drag.h"
#include "modifier_drags/shift_drag_entry.h"

namespace {

// The fragments as one line: "a|b|_|c", '_' for a pause.
std::string Said(const std::vector<CString>& fragments)
{
    std::string line;
    for (const CString& f : fragments) {
        if (!line.empty()) line += "|";
        line += f == kPhraseGap ? std::string("_") : std::string(f.GetString());
    }
    return line;
}

ShiftDragHandOver ShiftStep(const char* keyword, int toolId, const char* modeWord = "")
{
    ShiftDragHandOver h;
    h.keyword = keyword;
    h.toolId = toolId;
    h.modeWord = modeWord;
    h.mode = OptionsBarModeOf(modeWord);
    return h;
}

}  // namespace

TEST(ModifierDragPoints, ARecordedPointIsItsDigitsPlusTheReferencePoint)
{
    const POINT reference = {300, 200};
    struct Row {
        const char* x;
        const char* y;
        long sx, sy;
    } rows[] = {
        {"120", "40", 420, 240},
        {"0", "0", 300, 200},
        {"", "", 300, 200},               // a missing field: the reference point itself
        {"abc", "x9", 300, 200},          // a word where a number belongs
        {"356KUANG", "12DRAG", 656, 212}, // markers after the digits are ignored
        {"-20", " 15", 280, 215},
        {"99999999999999999999", "-99999999999999999999", 300 + kMostRecordedOffset, 200 - kMostRecordedOffset},
        {"\x81\x5C", "7", 300, 207},       // a GBK character ending in the byte 0x5C
    };
    for (const Row& r : rows) {
        const POINT p = RecordedToScreen(r.x, r.y, reference);
        EXPECT_EQ(r.sx, p.x) << r.x;
        EXPECT_EQ(r.sy, p.y) << r.y;
    }
    EXPECT_EQ(0, RecordedCoordinate(CString(std::string(5000, 'a').c_str())));
}

TEST(ModifierDragFamilies, EachFamilyHoldsItsKeysAndWaitsItsWay)
{
    struct Row {
        const ModifierFamily* family;
        const char* hint;
        const char* watch;
        int demoKeys;
        FinishWaitWhen when;
    } rows[] = {
        {&kShiftFamily, "一直按住(Shift)", "16,0,0", 1, FinishWaitWhen::LabelCropOrVoice},
        {&kCtrlFamily, "一直按住(Ctrl)", "17,0,0", 1, FinishWaitWhen::Always},
        {&kSpaceFamily, "一直按住(Space)", "32,0,0", 0, FinishWaitWhen::Always},
        {&kAltFamily, "一直按住(Alt)", "18,0,0", 1, FinishWaitWhen::LabelOrVoice},
        {&kAltShiftFamily, "一直按住(Alt + Shift)", "18,16,0", 2, FinishWaitWhen::LabelToolOneOrVoice},
        {&kCtrlAltFamily, "一直按住(Ctrl+Alt)", "17,18,0", 2, FinishWaitWhen::Always},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.family->name);
        EXPECT_STREQ(r.hint, r.family->keys.hintText);
        EXPECT_STREQ(r.watch, HeldKeysWatchList(r.family->keys).GetString());
        EXPECT_EQ(r.demoKeys, HeldKeysDemoCount(r.family->keys));
        EXPECT_EQ(r.when, r.family->wait.finishWhen);
    }
    EXPECT_EQ(16, kAltShiftFamily.keys.demoKeys[0]) << "Shift goes down first, Alt second";
    EXPECT_EQ(18, kAltShiftFamily.keys.demoKeys[1]);
    EXPECT_FALSE(kSpaceFamily.wait.bubbleWait);
    EXPECT_FALSE(kCtrlAltFamily.after.played);
    EXPECT_TRUE(kCtrlFamily.after.freePracticeWait && kCtrlFamily.after.tableB && kCtrlFamily.after.numberOnly);
    EXPECT_TRUE(kShiftFamily.after.bubbleGuidedOnly);
}

TEST(ModifierDragFamilies, TheFinishWaitRunsByLabelToolAndVoice)
{
    struct Row {
        FinishWaitWhen when;
        const char* label;
        int tool;
        bool voice;
        bool runs;
    } rows[] = {
        {FinishWaitWhen::Always, "", 0, false, true},
        {FinishWaitWhen::LabelOrVoice, "", 13, false, false},
        {FinishWaitWhen::LabelOrVoice, "选区", 10, false, true},
        {FinishWaitWhen::LabelOrVoice, "", 10, true, true},
        {FinishWaitWhen::LabelCropOrVoice, "", 13, false, true},
        {FinishWaitWhen::LabelCropOrVoice, "", 43, false, true},
        {FinishWaitWhen::LabelCropOrVoice, "", 20, false, false},  // then a 3000 ms pause
        {FinishWaitWhen::LabelToolOneOrVoice, "", 1, false, true},
        {FinishWaitWhen::LabelToolOneOrVoice, "", 13, false, false},
    };
    for (const Row& r : rows) {
        ModifierDragStep s;
        s.label = r.label;
        s.toolId = r.tool;
        EXPECT_EQ(r.runs, FinishWaitRuns(r.when, s, r.voice)) << (int)r.when << " tool " << r.tool;
    }
}

TEST(ModifierDragOptionsBar, ThePolygonsSideCountLiesByTheMode)
{
    EXPECT_EQ(540 + 10, PolygonSidesPoint(10, 20, kModePath).x);
    EXPECT_EQ(780 + 10, PolygonSidesPoint(10, 20, kModeShape).x);
    EXPECT_EQ(370 + 10, PolygonSidesPoint(10, 20, kModeOther).x);
    EXPECT_EQ(30, PolygonSidesPoint(10, 20, kModeShape).y);
    EXPECT_STREQ("路径", ShapeModeName(kModePath));
    EXPECT_STREQ("形状", ShapeModeName(kModeShape));
    EXPECT_STREQ("像素", ShapeModeName(kModeOther));
    ShapeModeReading none;  // no options bar
    int sides = 99;
    EXPECT_FALSE(ReadPolygonSides(none, sides));
    EXPECT_EQ(99, sides);
}

TEST(ShiftDragRows, EachToolRowShowsAndSaysItsInstruction)
{
    const std::string proportional = "_|按住鼠标拖动|_|等比|调整图像大小与位置";
    const std::string whileDragging = "在画布相应位置|_|按住鼠标拖动过程中|_|按住|Shift|键|_|绘制";
    const std::string thenDrag = "然后|在画布相应位置|_|按住鼠标拖动|_";
    struct Row {
        const char* keyword;
        int tool;
        const char* mode;
        int sides;
        bool demo;
        bool hint, clear;
        const char* bubble;  // null: no bubble
        std::string said;
    } rows[] = {
        {"DRAW_MOVE_SHIFT", 1, "", -1, true, true, true, " 按住Shift键，按住鼠标拖动，等比调整图像大小与位置", proportional},
        {"DRAW_MOVE_SHIFT_befor", 1, "", -1, false, true, true, " 参照老师缩略图，按住鼠标拖动，等比调整图像大小与位置",
         "参照老师缩略图|" + proportional},
        {"DRAW_MOVE_SHIFT", 4, "", -1, true, true, true, " 在画布相应位置，按住鼠标拖动，绘制径向渐变色 ",
         "在画布相应位置|_|按住鼠标拖动|_|绘制|径向|渐变色"},
        {"DRAW_MOVE_SHIFT", 4, "", -1, false, true, true, " 参照右侧的缩略图，按住鼠标拖动，绘制径向渐变色 ",
         "在画布相应位置|_|按住鼠标拖动|_|绘制|径向|渐变色"},
        {"DRAW_MOVE_SHIFT", 37, "", -1, true, false, false, "在画布相应位置，按住鼠标拖动过程中，按住Shift键，绘制正圆选区 ",
         whileDragging + "|正圆|选区"},
        {"DRAW_MOVE_SHIFT", 10, "", -1, false, false, false,
         " 参照右侧的缩略图，在画布相应位置，按住鼠标拖动过程中，按住Shift键，绘制正方形选区", whileDragging + "|正方形选区"},
        {"DRAW_MOVE_SHIFT_befor", 37, "", -1, false, true, false, "然后在画布相应位置，按住鼠标拖动，绘制选区与原有选区相加",
         thenDrag + "|绘制选区|与原有选区相加"},
        {"DRAW_MOVE_SHIFT", 79, "形状", 6, false, false, false,
         "参照右侧缩略图，在画布相应位置，按住鼠标拖动过程中，按住Shift键，绘制6边形形状 ", whileDragging + "|6|边形|形状"},
        {"DRAW_MOVE_SHIFT", 79, "路径", 3, true, false, false,
         "在画布相应位置，按住鼠标拖动过程中，按住Shift键，绘制三角形路径 ", whileDragging + "|三角形|路径"},
        {"DRAW_MOVE_SHIFT", 79, "像素", 4, false, false, false,
         "参照右侧缩略图，在画布相应位置，按住鼠标拖动过程中，按住Shift键, 绘制正方形像素 ", whileDragging + "|正方形|像素"},
        {"DRAW_MOVE_SHIFT", 79, "", -1, false, false, false, " 参照老师缩略图，按住鼠标拖动，等比调整图像大小与位置",
         "参照老师缩略图|" + proportional},  // no options bar: no side count to speak of
        {"DRAW_MOVE_SHIFT", 3, "形状", -1, true, false, false, "在画布相应位置，按住鼠标拖动过程中，按住Shift键，绘制正方形形状",
         whileDragging + "|正方形|形状"},
        {"DRAW_MOVE_SHIFT", 77, "路径", -1, false, false, false,
         "参照右侧缩略图，在画布相应位置，按住鼠标拖动过程中，按住Shift键，绘制正圆角矩形", whileDragging + "|圆角正方形|路径"},
        {"DRAW_MOVE_SHIFT", 78, "形状", -1, false, false, false,
         "参照右侧缩略图，在画布相应位置，按住鼠标拖动过程中，按住Shift键，绘制正圆", whileDragging + "|正圆|形状"},
        {"DRAW_MOVE_SHIFT", 80, "形状", -1, true, false, false, nullptr, whileDragging + "|径向直线|形状"},
        {"DRAW_MOVE_SHIFT", 81, "xyz", -1, true, false, false, nullptr, whileDragging + "|等比自定义|像素"},
        {"DRAW_MOVE_SHIFT_befor", 3, "形状", -1, true, true, false, "按住Shift键，然后在画布相应位置，按住鼠标拖动，绘制形状与原有形状相加",
         thenDrag + "|绘制形状|与原有形状相加"},
        {"DRAW_MOVE_SHIFT_befor", 81, "", -1, false, true, false, "然后在画布相应位置，按住鼠标拖动，绘制与原有相加",
         thenDrag + "|绘制|与原有相加"},  // no options bar: no mode word
        {"DRAW_MOVE_SHIFT", 13, "", -1, true, false, false, " 按住鼠标拖动，等比调整图像大小与位置", proportional},
        {"DRAW_MOVE_SHIFT", 43, "", -1, false, false, false, " 参照老师缩略图，按住鼠标拖动，等比调整图像大小与位置",
         "参照老师缩略图|" + proportional},
        {"DRAW_MOVE_SHIFT", 0, "", -1, true, true, false, " 按住鼠标拖动，等比调整图像大小与位置", proportional},
        {"DRAW_MOVE_SHIFT_befor", 82, "", -1, false, true, false, " 参照老师缩略图，按住鼠标拖动，等比调整图像大小与位置",
         "参照老师缩略图|" + proportional},
        {"DRAW_MOVE_SHIFT", -5, "", -1, true, true, false, " 按住鼠标拖动，等比调整图像大小与位置", proportional},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.keyword) + " tool " + std::to_string(r.tool) + (r.demo ? " demonstrated" : " guided"));
        const ModifierDragPresentation p = PlanShiftDrag(ShiftStep(r.keyword, r.tool, r.mode), r.demo, r.sides);
        EXPECT_EQ(r.hint, p.hint);
        EXPECT_EQ(r.clear, p.clearDoneButtons);
        EXPECT_EQ(r.bubble ? std::string(r.bubble) : std::string(), std::string(p.bubbleText.GetString()));
        EXPECT_EQ(r.said, Said(p.fragments));
        EXPECT_FALSE(p.needsResultPicture);
    }
}

TEST(ShiftDragRows, TheDuringTipShowsTheHintForTransformGradientAndTheBeforeForms)
{
    struct Row {
        const char* keyword;
        int tool;
        bool hint;
    } rows[] = {
        {"DRAW_MOVE_SHIFT", 1, true},         {"DRAW_MOVE_SHIFT", 4, true},
        {"DRAW_MOVE_SHIFT", 37, false},       {"DRAW_MOVE_SHIFT", 0, false},
        {"DRAW_MOVE_SHIFT_befor", 37, true},  {"DRAW_MOVE_SHIFT_befor", 79, true},
        {"DRAW_MOVE_SHIFT_befor", 13, false}, {"DRAW_MOVE_SHIFT_befor", 43, false},
    };
    for (const Row& r : rows) EXPECT_EQ(r.hint, ShiftDuringTipHint(ShiftStep(r.keyword, r.tool))) << r.keyword << r.tool;
    EXPECT_TRUE(kShiftFamily.during.clearDoneButtons);
    EXPECT_EQ(DuringTipHint::InGuidedPart, kShiftFamily.during.hint);
}

TEST(CtrlDragRows, EachToolRowShowsAndSaysItsInstruction)
{
    struct Row {
        int tool;
        const char* field6;
        const char* label;
        bool demo;
        bool hint;
        const char* bubble;  // "": none
        const char* said;
        bool needsPicture;
    } rows[] = {
        {-1, "0", "", true, true, "然后参照缩略图中被激活的形状，按住鼠标拖动，框选对应的形状",
         "然后|参照缩略图中|被激活的形状|_|按住鼠标拖动|_|框选对应的形状", false},
        {0, "0", "", false, false, "", "", false},
        {4, "0", "", true, false, " 按住Ctrl键，在画布相应位置，按住鼠标拖动，绘制渐变色 ",
         "按住|Ctrl|键|_|在画布相应位置|_|按住鼠标拖动|_|绘制渐变色", false},
        {4, "0", "", false, false, " 参照右侧的缩略图，按住Ctrl键，按住鼠标拖动，绘制渐变色 ",
         "按住|Ctrl|键|_|在画布相应位置|_|按住鼠标拖动|_|绘制渐变色", false},
        {20, "356KUANG", "", false, true, "切换至直接选择工具，框选对应的锚点", "切换至直接选择工具|_|框选对应的锚点", false},
        {69, "356DRAG", "", true, true, "切换至直接选择工具，拖动锚点或路径段调整其位置",
         "切换至直接选择工具|_|拖动锚点或路径段调整其位置", false},
        {20, "356", "", false, true, "切换至直接选择工具，拖动锚点或路径段调整其位置",
         "切换至直接选择工具|_|拖动锚点或路径段调整其位置", false},
        {72, "0", "锚点", false, true, "切换至直接选取工具，拖动锚点或路径段调整其位置",
         "切换至直接选择工具|_|拖动锚点或路径段调整其位置", true},
        {37, "0", "", true, false, " 按住Ctrl键，在画布相应位置，按住鼠标拖动，绘制圆形选区 ",
         "按住|Ctrl|_|键|_|在画布相应位置|_|按住鼠标拖动|绘制圆形选区", false},
        {3, "0", "拖移路径一", false, true, "然后参照老师缩略图，在画布相应位置，按住鼠标拖动，选中图片内容",
         "然后|参照老师缩略图|_|按住鼠标拖动|_|选中图片内容", false},
        {78, "0", "拖移路径", true, true, " 然后在画布相应位置，按住鼠标拖动，选中图片内容", "然后|按住鼠标拖动|_|选中图片内容",
         false},
        {81, "0", "再拖移路径", true, true, "然后拖动图层内容到目标位置", "然后|按住鼠标|_|拖动图层内容", false},
        {77, "0", "", false, true, "然后参照老师缩略图，拖动图层内容到目标位置", "然后|参照老师缩略图|_|按住鼠标|_|拖动图层内容",
         false},
        {60, "0", "移动", true, true, "拖动图层内容到目标位置", "拖动图层内容到目标位置", false},
        {60, "0", "移动", false, true, "然后参照老师缩略图，拖动图层内容到目标位置", "参照老师缩略图|拖动图层内容到目标位置",
         false},
        {-7, "0", "", false, true, "然后参照老师缩略图，拖动图层内容到目标位置", "参照老师缩略图|拖动图层内容到目标位置", false},
        {82, "0", "", true, true, "拖动图层内容到目标位置", "拖动图层内容到目标位置", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("tool " + std::to_string(r.tool) + " " + r.field6 + (r.demo ? " demonstrated" : " guided"));
        ModifierDragStep s;
        s.keyword = "DRAW_MOVE_CTRL";
        s.toolId = r.tool;
        s.fields[6] = r.field6;
        s.label = r.label;
        const ModifierDragPresentation p = PlanCtrlDrag(s, r.demo);
        EXPECT_EQ(r.hint, p.hint);
        EXPECT_FALSE(p.clearDoneButtons);
        EXPECT_EQ(*r.bubble != 0, p.bubble);
        EXPECT_EQ(std::string(r.bubble), std::string(p.bubbleText.GetString()));
        EXPECT_EQ(std::string(r.said), Said(p.fragments));
        EXPECT_EQ(r.needsPicture, p.needsResultPicture);
    }
}

TEST(SpaceDragRows, TheBubbleAndTheFragmentsByMode)
{
    EXPECT_STREQ("然后按住鼠标拖动画布，调整画布在屏幕中的位置", SpaceDragBubbleText(true).GetString());
    EXPECT_STREQ("然后参照老师缩略图，按住鼠标拖动画布，调整画布在屏幕中的位置", SpaceDragBubbleText(false).GetString());
    EXPECT_EQ("然后|_|按住鼠标拖动|画布|_|调整画布在屏幕中的位置", Said(SpaceDragFragments(true)));
    EXPECT_EQ("然后|参照老师缩略图|_|按住鼠标拖动|画布|_|调整画布在屏幕中的位置", Said(SpaceDragFragments(false)));
}
