// The canvas drag's rules that need no screen: the demonstration's view
// scale, the teacher's result picture of a step, the look-backs over the
// steps before, and the rulers' mapping with the pan it may need.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "editor_view/canvas_drag_model.h"

namespace {

StepHead Head(const char* action, const char* tool, const char* label = "")
{
    StepHead h;
    h.action = action;
    h.tool = tool;
    h.label = label;
    return h;
}

}  // namespace

TEST(CanvasDragModel, ViewScaleIsOneForAFittingCanvasAtAboutOneElseInProportionToTheScreens)
{
    struct Case {
        const char* field3;
        int canvasW, canvasH;
        double scale;
    } cases[] = {
        {"120|1", 800, 600, 1.0},
        {"120|1.05", 922, 924, 1.0},         // exactly the visible area still fits
        {"120|1", 923, 600, 922 / 1440.0},   // one pixel too wide
        {"120|1", 800, 925, 922 / 1440.0},
        {"120|0.999999", 800, 600, 922 * 0.999999 / 1440.0},  // the bounds are open
        {"120|1.1", 800, 600, 922 * 1.1 / 1440.0},
        {"120|2", 800, 600, 922 * 2 / 1440.0},
        {"120|0.5", 0, 0, 922 * 0.5 / 1440.0},
        {"120", 800, 600, 1.0},               // no scale recorded: made at 100 %
        {"120", 2000, 600, 922 / 1440.0},
        {"120|abc", 800, 600, 1.0},
        {"120|-2", 800, 600, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field3);
        EXPECT_DOUBLE_EQ(c.scale, TargetViewScale(1280, 1024, RecordedViewScale(c.field3), c.canvasW, c.canvasH));
    }
    EXPECT_DOUBLE_EQ(0.0, RecordedViewScale("120"));
    EXPECT_DOUBLE_EQ(1.5, RecordedViewScale("120|1.5"));
    EXPECT_STREQ("100.0000", ZoomText(1.0).GetString());
    EXPECT_STREQ("128.0556", ZoomText(922 * 2 / 1440.0).GetString());
}

TEST(CanvasDragModel, ResultPictureByToolOrLabel)
{
    std::set<std::string> present;
    auto exists = [&](const CString& p) { return present.count(p.GetString()) > 0; };
    const CString d = "D", s = "vesk";
    struct Case {
        int tool;
        const char* label;
        const char* path;
    } cases[] = {
        {6, "x", "D\\截图\\vesk\\4.文字工具_step_result.jpg"},
        {75, "", "D\\截图\\vesk\\4.文字工具_step_result.jpg"},
        {13, "x", "D\\截图\\vesk\\4.裁剪工具_step_result.jpg"},
        {43, "x", "D\\截图\\vesk\\4.裁剪工具_step_result.jpg"},
        {22, "x", "D\\截图\\vesk\\4.抓手工具_step_result.jpg"},
        {60, "", "D\\截图\\vesk\\4.选择图层_step_result.jpg"},
        {60, "移动", "D\\截图\\vesk\\移动_result.jpg"},
        {23, "x", "D\\截图\\vesk\\4.缩放工具_step_result.jpg"},
        {1, "x", "D\\截图\\vesk\\4.自由变换_step_xin_result.jpg"},  // the first name is missing
        {10, "框选", "D\\截图\\vesk\\框选_result.jpg"},
        {91, "参考线", "D\\截图\\vesk\\参考线_result.jpg"},
        {15, "", "D\\截图\\vesk\\_result.jpg"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.path, CanvasDragResultPicture(d, s, c.tool, 4, c.label, exists).GetString()) << c.tool;
    present.insert("D\\截图\\vesk\\4.自由变换_step_result.jpg");
    EXPECT_STREQ("D\\截图\\vesk\\4.自由变换_step_result.jpg", CanvasDragResultPicture(d, s, 1, 4, "", exists).GetString());
}

TEST(CanvasDragModel, ContinueDrawingWhenASameToolDragLiesBehindExactlyOneOtherStep)
{
    struct Case {
        const char* what;
        std::vector<StepHead> before;  // nearest first
        bool flag;
    } cases[] = {
        {"nothing before", {}, false},
        {"the same-tool drag right before", {Head("DRAW_MOVE", "15")}, false},
        {"drag, click, drag", {Head("LB", "30"), Head("DRAW_MOVE", "15")}, true},
        {"same-tool drags between are not counted",
         {Head("DRAW_MOVE", "15"), Head("LB", "30"), Head("DRAW_MOVE", "15")}, true},
        {"two other steps", {Head("LB", "30"), Head("K", "219"), Head("DRAW_MOVE", "15")}, false},
        {"another tool's drag counts as other", {Head("DRAW_MOVE", "7"), Head("DRAW_MOVE", "15")}, true},
        {"a same-tool step of another action counts as other", {Head("LB", "15"), Head("DRAW_MOVE", "15 ALT")}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.flag, ContinuesDrawing(15, c.before)) << c.what;

    std::vector<StepHead> distant(29, Head("LB", "30"));
    distant.insert(distant.begin(), Head("LB", "30"));  // 30 others, then the drag: out of reach
    distant.push_back(Head("DRAW_MOVE", "15"));
    EXPECT_FALSE(ContinuesDrawing(15, distant));
}

TEST(CanvasDragModel, BracketKeyLookBackStopsAtALabelledStepBeyondTheFifth)
{
    EXPECT_TRUE(BracketKeyBefore(std::vector<StepHead>{Head("LB", "3"), Head("M", "x", "标签"), Head("K", "219")}))
        << "a labelled step among the first five does not stop it";
    EXPECT_TRUE(BracketKeyBefore(std::vector<StepHead>{Head("LB", "3"), Head("LB", "3"), Head("LB", "3"), Head("LB", "3"),
                                  Head("LB", "3"), Head("LB", "3"), Head("K", "221")}))
        << "unlabelled steps do not limit it";
    EXPECT_FALSE(BracketKeyBefore(std::vector<StepHead>{Head("LB", "3"), Head("LB", "3"), Head("LB", "3"), Head("LB", "3"),
                                   Head("LB", "3"), Head("K", "219", "标签")}))
        << "the sixth step is labelled: not tested";
    EXPECT_FALSE(BracketKeyBefore(std::vector<StepHead>{Head("K", "220")}));
    for (int tool : {5, 7, 15, 19, 51, 59, 61, 65, 68}) EXPECT_TRUE(BracketKeyTool(tool)) << tool;
    for (int tool : {4, 6, 10, 20, 60, 62, 64, 69}) EXPECT_FALSE(BracketKeyTool(tool)) << tool;
}

TEST(CanvasDragModel, PathToolsAndTypeTools)
{
    for (int tool : {5, 7, 11, 12, 15, 19, 41, 42, 51, 62, 65, 68}) EXPECT_TRUE(PathCapableTool(tool)) << tool;
    for (int tool : {-1, 4, 6, 10, 13, 14, 20, 40, 63, 64, 69}) EXPECT_FALSE(PathCapableTool(tool)) << tool;
    for (int tool : {6, 73, 74, 75}) EXPECT_TRUE(TypeTool(tool));
    for (int tool : {5, 72, 76}) EXPECT_FALSE(TypeTool(tool));
}

TEST(CanvasDragModel, RulerMappingAndThePanThatBringsThePointsIntoView)
{
    RulerOrigin o;
    o.ox = 80;
    o.oy = 130;
    o.vx = 50;
    o.vy = 40;
    const POINT s = MapRulerPoint(o, 1.5, 100, 60);
    EXPECT_EQ(155, s.x);
    EXPECT_EQ(160, s.y);
    const POINT cut = MapRulerPoint(o, 0.3, 49, 39);  // (-0.3 + 80): cut toward zero
    EXPECT_EQ(79, cut.x);
    EXPECT_EQ(129, cut.y);

    struct Case {
        const char* what;
        int x1, y1, x2, y2;
        POINT pan;
    } cases[] = {
        {"both in view", 100, 60, 300, 200, {0, 0}},
        {"start left of the ruler origin", 20, 60, 300, 200, {30, 0}},
        {"start above it", 100, 10, 300, 200, {0, 30}},
        {"start and end beyond the right edge add both excesses", 1000, 60, 1100, 200, {-108 - 208, 0}},
        {"end below the bottom edge", 100, 60, 300, 900, {0, -(900 - 40 + 130 - 924)}},
    };
    o.vx = 50;
    for (const Case& c : cases) {
        const POINT a = MapRulerPoint(o, 1.0, c.x1, c.y1), b = MapRulerPoint(o, 1.0, c.x2, c.y2);
        const POINT pan = PanAmounts(o, 1.0, c.x1, c.y1, c.x2, c.y2, a, b, 922, 924);
        EXPECT_EQ(c.pan.x, pan.x) << c.what;
        EXPECT_EQ(c.pan.y, pan.y) << c.what;
    }
    const POINT a = MapRulerPoint(o, 2.0, 20, 60), b = MapRulerPoint(o, 2.0, 300, 200);
    EXPECT_EQ(60, PanAmounts(o, 2.0, 20, 60, 300, 200, a, b, 922, 924).x) << "the distance at the view scale";
}
