// The zones of the option pop-ups that a zone-guided dialog click frames,
// the display-scale shift of the shape options, the clone source panel's
// controls, the tests of dialog step records and the Layer Style page of a
// teacher's screenshot: tables, no screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogs/dialog_zone_model.h"
#include "dialogs/layer_style_page.h"
#include "globals.h"
#include "work_folder.h"

namespace {

// Checks the lookups behind dialog steps, which turn offsets, tool numbers or record text into a
// frame, a spoken text or a yes/no answer. Pop-up zones are flattened into one string, so a single
// comparison covers the match, the frame, the bubble height and the text, and a miss reads "none".
// Most tests pass their whole input as arguments and share no state. The Layer Style test differs:
// it first points global paths at ini files and fills them, because the page lookup works from
// those records.
std::string Describe(const PopupZone& z)
{
    if (!z.matched) return "none";
    // The frame is not an ordinary RECT: right and bottom hold its width and height, hence the "x"
    // between them.
    return std::to_string(z.frame.left) + "," + std::to_string(z.frame.top) + " " + std::to_string(z.frame.right) +
           "x" + std::to_string(z.frame.bottom) + " @" + std::to_string(z.bubbleY) + " " + z.text.GetString();
}

}  // namespace

TEST(DialogZoneModel, EachPopUpFramesTheZoneThatHoldsTheOffsetWithStrictBounds)
{
    // The range that matches can be narrower than the frame drawn: in kind 6, x 78 hits and 79
    // misses, though the frame is 80 wide. In kind 5 x picks the frame, so at y 40 an x of 30
    // gives top 32, 80 gives top 53 and 57 falls between.
    struct Case {
        int kind, x, y, tool;
        const char* zone;
    } cases[] = {
        // Stroke options: the grid names the choice, the bands above it are framed whole.
        {1, 100, 200, 0, "81,192 70x20 @200 点击端点"},
        {1, 10, 200, 0, "8,192 70x20 @200 点击对齐"},
        {1, 200, 270, 0, "152,254 70x20 @270 选择斜面"},
        {1, 100, 230, 0, "70,223 90x20 @230 选择端面"},  // the band at 223 wins over the grid's frame
        {1, 50, 40, 0, "10,33 190x30 @40 点击红框提示位置"},
        {1, 50, 93, 0, "none"},                          // between two bands
        {1, 78, 200, 0, "none"},                         // between two columns
        // The constraint lists, inside the editor and anywhere.
        {2, 40, 10, 0, "0,3 80x20 @10 点击红框提示位置"},
        {6, 78, 100, 0, "0,91 80x20 @100 点击红框提示位置"},
        {2, 40, 25, 0, "none"},
        {6, 79, 10, 0, "none"},
        // Shape options: rows by the shape tool.
        {3, 40, 90, 78, "18,77 80x15 @90 点击红框提示位置"},
        {3, 40, 90, 77, "none"},
        {3, 40, 120, 81, "18,112 80x15 @112 点击红框提示位置"},
        {3, 40, 150, 79, "18,141 80x15 @141 点击红框提示位置"},
        {3, 40, 210, 79, "18,204 80x15 @204 点击红框提示位置"},
        {3, 20, 90, 3, "none"},
        // Radius and arrow options.
        {4, 40, 40, 0, "6,32 80x15 @40 点击红框提示位置"},
        {4, 40, 60, 0, "6,55 80x15 @60 点击红框提示位置"},
        {4, 40, 52, 0, "none"},
        {4, 40, 110, 0, "6,104 80x15 @110 点击红框提示位置"},
        {5, 30, 40, 0, "6,32 80x15 @40 点击红框提示位置"},
        {5, 80, 40, 0, "6,53 80x15 @40 点击红框提示位置"},
        {5, 57, 40, 0, "none"},
        {5, 30, 49, 0, "none"},
        // No pop-up kind: no zones.
        {0, 100, 200, 0, "none"},
        {7, 100, 200, 0, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        // The last argument is the display-scale shift, 0 here so that the expected tops are the
        // unshifted ones.
        EXPECT_EQ(c.zone, Describe(FindPopupZone(PopupKindOf(c.kind), c.x, c.y, c.tool, 0)));
    }
}

TEST(DialogZoneModel, TheShapeOptionsRowsMoveDownWithTheDisplayScaleButTheLastRowKeepsItsPlace)
{
    // The scales lie just under round percentages, so a test for exactly 125 would miss 124.99992
    // and its shift of 4.
    const struct {
        double scale;
        int shift;
    } scales[] = {{100.0, 0}, {99.999936, 0}, {124.99992, 4}, {149.999904, 8}, {199.999872, 16}};
    for (const auto& s : scales) {
        SCOPED_TRACE(s.scale);
        EXPECT_EQ(s.shift, ShapeOptionsScaleShift(s.scale));
    }
    EXPECT_EQ("18,85 80x15 @90 点击红框提示位置", Describe(FindPopupZone(PopupKind::ShapeOptions, 40, 90, 3, 8)));
    // Only the frame moves: its top is 112 + 16 = 128, while the bubble stays at the unshifted
    // 112.
    EXPECT_EQ("18,128 80x15 @112 点击红框提示位置", Describe(FindPopupZone(PopupKind::ShapeOptions, 40, 120, 79, 16)));
    EXPECT_EQ("18,204 80x15 @204 点击红框提示位置", Describe(FindPopupZone(PopupKind::ShapeOptions, 40, 210, 79, 16)));
}

TEST(DialogZoneModel, AZoneTextIsSpokenAsItsFirstWordAndTheRest)
{
    EXPECT_EQ("选择", std::string(ZoneTextFirstWord("选择斜接").GetString()));
    EXPECT_EQ("斜接", std::string(ZoneTextRest("选择斜接").GetString()));
    EXPECT_EQ("红框提示位置", std::string(ZoneTextRest("点击红框提示位置").GetString()));
    // A text of just the first word leaves an empty rest.
    EXPECT_EQ("", std::string(ZoneTextRest("点击").GetString()));
}

TEST(DialogZoneModel, TheCloneSourcePanelsControlsAndTheToolsOfTheSpecialCases)
{
    // Reused by each lookup below; the ASSERTs end the test on a miss, before values left by an
    // earlier call could be compared.
    RECT f = {};
    ASSERT_TRUE(CloneSourceFrame("174", f));
    EXPECT_EQ(141, f.left);
    EXPECT_EQ(100, f.right);
    ASSERT_TRUE(CloneSourceFrame("125", f));
    EXPECT_EQ(114, f.left);
    EXPECT_EQ(26, f.bottom);
    ASSERT_TRUE(CloneSourceFrame("227", f));
    EXPECT_EQ(12, f.top);
    // The recorded x must match as a whole: "17" is only the start of "174".
    EXPECT_FALSE(CloneSourceFrame("17", f));
    EXPECT_FALSE(CloneSourceFrame("", f));

    for (int tool : {21, 76, 3, 77, 78, 79, 80, 81}) EXPECT_TRUE(RectangleGradientTool(tool)) << tool;
    for (int tool : {0, 4, 16, 51, 82}) EXPECT_FALSE(RectangleGradientTool(tool)) << tool;
    EXPECT_TRUE(CloneSourceTool(51));
    EXPECT_TRUE(CloneSourceTool(16));
    EXPECT_FALSE(CloneSourceTool(17));

    EXPECT_TRUE(IndentButtonOffset(250, 10));
    EXPECT_FALSE(IndentButtonOffset(234, 10));
    EXPECT_FALSE(IndentButtonOffset(250, 25));
    EXPECT_TRUE(ClipButtonOffset(130, 400));
    EXPECT_FALSE(ClipButtonOffset(144, 400));
}

TEST(DialogZoneModel, TheClippingMaskFrameSitsByTheRowHeight)
{
    // Both the gap and the half height depend on the row height. A row of 30 gives 300 + 30 / 2 +
    // 12 = 327; a row of 37 gives 300 + 18 + 22 = 340. The frame is 2 lower than the row, so 28
    // and 35.
    const RECT narrow = ClippingMaskFrame(1000, 300, 30), tall = ClippingMaskFrame(1000, 300, 37);
    EXPECT_EQ(1012, narrow.left);
    EXPECT_EQ(300 + 15 + 12, narrow.top);
    EXPECT_EQ(194, narrow.right);
    EXPECT_EQ(28, narrow.bottom);
    EXPECT_EQ(300 + 18 + 22, tall.top) << "the half truncated";
    EXPECT_EQ(35, tall.bottom);
}

TEST(DialogZoneModel, DialogStepRecordsAreToldFromTheOthers)
{
    const struct {
        const char *field1, *field2;
        bool dialog;
    } fields[] = {{"S_DI", "", true},  {"MOVE_DI_LEAD", "", true}, {"MOVE_DI", "", true}, {"LB", "DI", true},
                  {"LB", "DI_LEAD", true}, {"LB", "4", false}, {"S", "DI|x", false}, {"MOVE_DI_POSITION", "", false}};
    for (const auto& f : fields) EXPECT_EQ(f.dialog, DialogStepFields(f.field1, f.field2)) << f.field1 << " " << f.field2;

    // The test on a whole record is wider than the one on two fields: MOVE_DI_POSITION is refused
    // above but accepted here, so the two can't replace each other.
    EXPECT_TRUE(DialogStepRecord("DI", "M,LB,DI,1,2"));
    EXPECT_TRUE(DialogStepRecord("DI|LBD", "M,S,DI|LBD"));
    EXPECT_TRUE(DialogStepRecord("", "M,MOVE_DI_POSITION,,1,2"));
    EXPECT_FALSE(DialogStepRecord("4", "M,LB,4,100,200,,,画一笔"));
    EXPECT_FALSE(DialogStepRecord("", ""));
}

TEST(DialogZoneModel, TheLayerStylePageIsTheOneTheOpeningStepChose)
{
    WorkFolder folder;
    // The leading ".\\" matters: the profile functions look for a bare file name in the Windows
    // directory, not in the current one.
    g_CourseIniPath = ".\\lesson.ini";
    g_CourseIniSection = "vesk";
    // Put back at the end of the test. The loop uses only EXPECT, as a failing ASSERT would return
    // before that.
    const CString styleRecords = g_YangshiIniPath.Get();
    g_YangshiIniPath = ".\\yangshi.ini";
    struct Case {
        std::vector<std::pair<const char*, const char*>> records;
        int number;
        int openingStep;
        bool fromLayerRow;
        const char* page;
    } cases[] = {
        // A menu command opened it: the page is field 2 of the step after it.
        {{{"vesk1", "M,M,36"}, {"vesk2", "M,S,投影"}, {"vesk3", "M,LB,DI_LEAD,10,10"}}, 3, 1, false, "投影"},
        // A double click on the layer's style row: the page is its own field 3.
        {{{"vesk1", "M,M,36"}, {"vesk2", "M,LS,3,描边,,,L|LBD|YS"}, {"vesk3", "M,LB,DI_LEAD,10,10"}}, 3, 2, true, "描边"},
        // Nothing opened it before this step.
        {{{"vesk1", "M,LB,DI_LEAD,10,10"}, {"vesk2", "M,M,36"}}, 1, 0, false, ""},
    };
    // The 4 in the section name is the second argument of the lookup below, and the 3 comes back
    // as pageCount.
    WritePrivateProfileStringA("vesk_4", "veskNUM", "3", ".\\yangshi.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // Without this, records of the previous case would remain: the last case writes no vesk3
        // and would still see the one before it.
        DeleteFileA(".\\lesson.ini");
        for (const auto& r : c.records) WritePrivateProfileStringA("vesk", r.first, r.second, ".\\lesson.ini");
        const LayerStylePage page = FindLayerStylePage(c.number, 4, "D:\\shots\\");
        EXPECT_EQ(c.openingStep, page.openingStep);
        EXPECT_EQ(c.fromLayerRow, page.fromLayerRow);
        EXPECT_STREQ(c.page, page.pageName);
        // The path is built even when no page was found; the last case expects
        // "D:\\shots\\4._compare.jpg".
        EXPECT_EQ(CString("D:\\shots\\4.") + c.page + "_compare.jpg", page.picture);
        EXPECT_EQ(3, page.pageCount);
    }
    g_YangshiIniPath = styleRecords;
}
