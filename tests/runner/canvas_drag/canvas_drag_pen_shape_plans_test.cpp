// The canvas drag's wording of the pen, path, type, shape, view and guide
// tools: the bubble, title and phrases each tool's facts plan, the pen's
// look-back over earlier records, the convert-point tool's held key, the
// polygon's sides probe and the guide frames.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "canvas_drag/canvas_drag_pen_shape_plans.h"

namespace {

std::string Line(const DragGuidancePlan& plan) { return PhraseLine(plan.phrases).GetString(); }

const char kPenWhole[] = "依次点击或者拖动鼠标，灵活运用Alt和Ctrl键，直至绘制完成整段";

TEST(PenTypeDragPlans, EachToolAndVariantHasItsBubbleTitleAndPhrases)
{
    struct Case {
        int tool;
        const char* toolText;
        const char* endY;
        bool newPath, pathMode, textSelected, continueDrawing, demo;
        std::string text, title, phrases, holdKey;
    } cases[] = {
        // Pen: no recent pen drag wins over "L"; guided with its reference.
        {20, "20", "5L", true, true, false, false, false,
         "参照老师缩略图，按住鼠标不放并拖出锚点调节杆，保持调节杆走向、长度与老师一致 ", "",
         "参照老师缩略图|~|按住鼠标不放|并拖出锚点调节杆|~|保持调节杆走向、长度与老师一致", ""},
        {69, "69", "3K", false, false, false, false, true,
         "按住鼠标不放并拖出锚点调节杆，保持调节杆走向、长度与老师一致", "",
         "按住鼠标不放|并拖出锚点调节杆|~|保持调节杆走向、长度与老师一致", ""},
        {20, "20", "5L", false, false, false, true, false,
         "参照老师缩略图，点击路径开始或结束端锚点位置，连接之前路径继续绘制 ", "",
         "点击路径开始或结束端锚点位置|~|连接之前路径继续绘制", ""},
        {20, "20", "5", false, true, false, false, false,
         std::string("参照老师缩略图，") + kPenWhole + "路径，并保持锚点数量与位置-跟老师一致 ", "",
         "参照老师缩略图|~|依次点击或者拖动鼠标|~|灵活运用Alt和Ctrl键|~|直至绘制完成整段|路径|~|并保持锚点数量与位置跟老师一致",
         ""},
        {20, "20", "5", false, false, false, false, true,
         std::string(kPenWhole) + "形状，并保持锚点数量与位置-跟老师一致", "",
         "依次点击或者拖动鼠标|~|灵活运用Alt和Ctrl键|~|直至绘制完成整段|形状|~|并保持锚点数量与位置跟老师一致", ""},
        // "睰" (0xED 0x4B) and "袻" (0xD0 0x4C) hold the letters' codes as
        // their second bytes only.
        {20, "20", "5\xED\x4B\xD0\x4C", false, false, false, false, true,
         std::string(kPenWhole) + "形状，并保持锚点数量与位置-跟老师一致", "",
         "依次点击或者拖动鼠标|~|灵活运用Alt和Ctrl键|~|直至绘制完成整段|形状|~|并保持锚点数量与位置跟老师一致", ""},
        {20, "20", "\xED\x4B" "5L", false, false, false, true, false,
         "参照老师缩略图，点击路径开始或结束端锚点位置，连接之前路径继续绘制 ", "",
         "点击路径开始或结束端锚点位置|~|连接之前路径继续绘制", ""},
        // "l" is not "L": the test is case-sensitive.
        {20, "20", "5l", false, false, false, false, true,
         std::string(kPenWhole) + "形状，并保持锚点数量与位置-跟老师一致", "",
         "依次点击或者拖动鼠标|~|灵活运用Alt和Ctrl键|~|直至绘制完成整段|形状|~|并保持锚点数量与位置跟老师一致", ""},
        // Convert point: the reference also when continuing; the held key.
        {72, "72CTRL", "", true, false, false, true, false, "参照右侧的缩略图，点击锚点处拖出调节杆，然后调节路径弧度", "",
         "参照右侧的缩略图|~|点击锚点处拖出调节杆|~|然后调节路径弧度", "一直按住(Ctrl)"},
        {72, "72 ALT", "", true, false, false, false, true, "点击锚点处拖出调节杆，然后调节路径弧度", "",
         "点击锚点处拖出调节杆|~|然后调节路径弧度", "一直按住(Alt)"},
        {72, "72", "", true, false, false, false, false, "参照右侧的缩略图，点击锚点处拖出调节杆，然后调节路径弧度", "",
         "参照右侧的缩略图|~|点击锚点处拖出调节杆|~|然后调节路径弧度", ""},
        // Type: selection when the commit picture is up, else a text box.
        {6, "6", "", true, false, true, false, false, "参照老师缩略图，按住鼠标拖动，选中文字", "文本工具",
         "参照老师缩略图|~|按住鼠标拖动|~|选中文字", ""},
        {75, "75", "", true, false, true, false, true, "按住鼠标拖动，选中文字", "文本工具", "按住鼠标拖动|~|选中文字",
         ""},
        {73, "73", "", true, false, false, false, false,
         "参照老师缩略图，在画布相应位置，按住鼠标拖动，绘制段落文本框，然后输入文字信息 ", "文本工具",
         "参照老师缩略图|~|在画布相应位置|~|按住鼠标拖动|~|绘制段落文本框|~|然后|输入文字信息", ""},
        {74, "74", "", true, false, false, false, true, "按住鼠标拖动，绘制段落文本框", "文本工具",
         "在画布相应位置|~|按住鼠标拖动|~|绘制段落文本框|~|然后|输入文字信息", ""},
        // Path selection speaks its reference in both modes and when continuing.
        {21, "21", "", true, false, false, true, true, "按住鼠标拖动，拖动形状到对应位置", "",
         "参照缩略图中|形状位置的改变|~|按住鼠标拖动|拖动形状|到对应位置", ""},
        {21, "21", "", true, false, false, false, false, "参照缩略图中形状位置的改变，按住鼠标拖动，拖动形状到对应位置", "",
         "参照缩略图中|形状位置的改变|~|按住鼠标拖动|拖动形状|到对应位置", ""},
        {76, "76", "", true, false, false, false, false, "参照右侧的缩略图，拖动锚点或路径段到目标位置", "",
         "参照右侧的缩略图|~|拖动|锚点或路径段|到目标位置", ""},
        {76, "76", "", true, false, false, true, false, "参照右侧的缩略图，拖动锚点或路径段到目标位置", "",
         "拖动|锚点或路径段|到目标位置", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tool) + " " + c.toolText + " " + c.endY);
        PenTypeFacts f;
        f.toolId = c.tool;
        f.toolText = c.toolText;
        f.endY = c.endY;
        f.newPath = c.newPath;
        f.pathMode = c.pathMode;
        f.textSelected = c.textSelected;
        f.continueDrawing = c.continueDrawing;
        f.demonstration = c.demo;
        DragGuidancePlan plan;
        ASSERT_TRUE(PlanPenAndTypeDrag(f, plan));
        EXPECT_EQ(c.text, plan.text.GetString());
        EXPECT_EQ(c.title, plan.title.GetString());
        EXPECT_EQ(c.phrases, Line(plan));
        EXPECT_EQ(c.holdKey, plan.holdKeyText.GetString());
    }
}

TEST(PenTypeDragPlans, ToolsOfOtherFamiliesArePlannedByNone)
{
    for (int tool : {-1, 0, 1, 3, 19, 22, 60, 70, 71, 77, 91, 92, 1000, -2147483647 - 1}) {
        PenTypeFacts pen;
        pen.toolId = tool;
        DragGuidancePlan plan;
        plan.text = "left over";
        EXPECT_FALSE(PlanPenAndTypeDrag(pen, plan)) << tool;
        EXPECT_TRUE(plan.text.IsEmpty()) << tool;
    }
    for (int tool : {-1, 0, 1, 2, 6, 20, 21, 24, 76, 82, 84, 86, 90, 92, 2147483647}) {
        ShapeViewFacts shape;
        shape.toolId = tool;
        DragGuidancePlan plan;
        EXPECT_FALSE(PlanShapeAndViewDrag(shape, plan)) << tool;
    }
}

TEST(PenTypeDragPlans, TheHeldKeyIsNamedAfterTheToolNumber)
{
    struct Case {
        const char* toolText;
        const char* hint;
        const char* keys;
    } cases[] = {
        {"72CTRL", "一直按住(Ctrl)", "17,0,0"}, {"72 ALT", "一直按住(Alt)", "18,0,0"},
        {"72ALTCTRL", "一直按住(Ctrl)", "17,0,0"}, {"CTRL", "", ""},  // at the first character: not after the number
        {"72ctrl", "", ""}, {"72", "", ""}, {"", "", ""}, {"7", "", ""},
    };
    for (const Case& c : cases) {
        CString hint, keys;
        EXPECT_EQ(c.hint[0] != 0, ConvertPointHeldKey(c.toolText, hint, keys)) << c.toolText;
        EXPECT_STREQ(c.hint, hint.GetString()) << c.toolText;
        EXPECT_STREQ(c.keys, keys.GetString()) << c.toolText;
    }
}

TEST(PenTypeDragPlans, ThePenLooksBackSixRecordsForAnEarlierPenDragOfTool20)
{
    using Records = std::map<int, std::pair<std::string, std::string>>;  // record: action, tool
    struct Case {
        int number;
        Records records;
        bool newPath;
        const char* why;
    } cases[] = {
        {5, {{4, {"DRAW_MOVE", "20"}}}, false, "the drag just before"},
        {5, {{2, {"M_LB", "20"}}}, false, "an action containing LB"},
        {9, {{2, {"DRAW_MOVE", "20"}}}, true, "seven records back: beyond the six"},
        {8, {{2, {"DRAW_MOVE", "20"}}}, false, "six records back"},
        {9, {{2, {"DRAW_MOVE", "20"}}, {3, {"", ""}}}, true, "missing records count as looked at"},
        {7, {{1, {"DRAW_MOVE", "20"}}}, false, "the sixth record back"},
        {5, {{4, {"DRAW_MOVE", "69"}}, {3, {"LB", "69"}}}, true, "only tool 20 counts"},
        {5, {{4, {"DRAW", "20"}}}, true, "a plain DRAW"},
        {5, {{4, {"DRAW_MOVE", ""}}, {3, {"", "20"}}}, true, "no field is carried over from another record"},
        {1, {{0, {"DRAW_MOVE", "20"}}}, true, "never below record 1"},
        {0, {}, true, "no records at all"},
        {3, {{2, {"DRAW_MOVE", "20abc"}}}, false, "the tool's number"},
    };
    for (const Case& c : cases) {
        int reads = 0;
        auto field = [&](int record, int n) {
            ++reads;
            EXPECT_GE(record, 1) << c.why;
            auto r = c.records.find(record);
            if (r == c.records.end()) return CString();
            return CString(n == 1 ? r->second.first.c_str() : r->second.second.c_str());
        };
        EXPECT_EQ(c.newPath, PenStartsNewPath(c.number, field)) << c.why;
        EXPECT_LE(reads, 12) << c.why;
    }
}

TEST(ShapeViewDragPlans, EachShapeHasItsNounModeWordAndPhrases)
{
    struct Case {
        int tool, mode;
        bool sidesRead;
        int sides;
        bool continueDrawing, demo;
        std::string text, phrases;
    } cases[] = {
        {3, 2, false, 0, false, false, "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，绘制四边形形状 ",
         "参照右侧的缩略图|~|在画布相应位置|~|按住鼠标拖动|~|绘制|四边形|形状"},
        {77, 1, false, 0, false, true, "在画布相应位置，按住鼠标拖动，绘制圆角四边形路径 ",
         "在画布相应位置|~|按住鼠标拖动|~|绘制|圆角四边形|路径"},
        {78, 3, false, 0, true, false, "继续绘制椭圆像素 ", "继续|绘制|椭圆|像素"},
        {80, 7, false, 0, false, true, "在画布相应位置，按住鼠标拖动，绘制直线像素 ",
         "在画布相应位置|~|按住鼠标拖动|~|绘制|直线|像素"},
        {81, 3, false, 0, true, true, "继续绘制自定像素 ", "继续|绘制|自定|像素"},
        // The polygon by its sides; four read "正方形" guided and in the voice.
        {79, 1, true, 6, false, false, "参照右侧缩略图，在画布相应位置，按住鼠标拖动，绘制6边形路径 ",
         "参照右侧的缩略图|~|在画布相应位置|~|按住鼠标拖动|~|绘制|6|边形|路径"},
        {79, 2, true, 4, false, false, "参照右侧缩略图，在画布相应位置，按住鼠标拖动，绘制正方形形状 ",
         "参照右侧的缩略图|~|在画布相应位置|~|按住鼠标拖动|~|绘制|正方形|形状"},
        {79, 2, true, 4, false, true, "在画布相应位置，按住鼠标拖动，绘制四边形形状 ",
         "在画布相应位置|~|按住鼠标拖动|~|绘制|正方形|形状"},
        {79, 3, true, 4, true, true, "继续绘制四边形像素 ", "继续|绘制|正方形|像素"},
        {79, 3, true, 4, true, false, "继续绘制正方形像素 ", "继续|绘制|正方形|像素"},
        {79, 3, true, 3, true, false, "继续绘制三角形像素 ", "继续|绘制|三角形|像素"},
        {79, 3, true, 0, false, true, "在画布相应位置，按住鼠标拖动，绘制0边形像素 ",
         "在画布相应位置|~|按住鼠标拖动|~|绘制|0|边形|像素"},
        {79, 3, true, -2147483647 - 1, true, true, "继续绘制-2147483648边形像素 ", "继续|绘制|-2147483648|边形|像素"},
        // No options bar: no side count to tell.
        {79, 3, false, 0, false, false, "参照右侧缩略图，在画布相应位置，按住鼠标拖动，绘制多边形像素 ",
         "参照右侧的缩略图|~|在画布相应位置|~|按住鼠标拖动|~|绘制|多边形|像素"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tool) + " sides " + std::to_string(c.sides));
        ShapeViewFacts f;
        f.toolId = c.tool;
        f.shapeMode = c.mode;
        f.sidesRead = c.sidesRead;
        f.sides = c.sides;
        f.continueDrawing = c.continueDrawing;
        f.demonstration = c.demo;
        DragGuidancePlan plan;
        ASSERT_TRUE(PlanShapeAndViewDrag(f, plan));
        EXPECT_EQ(c.text, plan.text.GetString());
        EXPECT_EQ("", std::string(plan.title.GetString()));
        EXPECT_EQ(c.phrases, Line(plan));
        EXPECT_TRUE(plan.redFrame.IsRectEmpty() && plan.greenFrame.IsRectEmpty());
    }
    EXPECT_EQ(1, ShapeModeOf("路径"));
    EXPECT_EQ(2, ShapeModeOf("形状"));
    EXPECT_EQ(3, ShapeModeOf("像素"));
    EXPECT_EQ(3, ShapeModeOf("路径 "));
    EXPECT_EQ(3, ShapeModeOf(""));
    for (auto probe : {std::make_pair(1, 540), std::make_pair(2, 780), std::make_pair(3, 370)}) {
        POINT p = PolygonSidesProbe(100, 40, probe.first);
        EXPECT_EQ(100 + probe.second, p.x);
        EXPECT_EQ(50, p.y);
    }
}

TEST(ShapeViewDragPlans, HandZoomGuidesAndLayerContentByTheRecordedPoints)
{
    const CRect ps(10, 20, 1290, 1000);
    const int w = 1280, h = 1024;
    struct Case {
        int tool, x1, y1, x2, y2;
        bool continueDrawing, demo;
        std::string text, phrases;
        CRect red, green;
    } cases[] = {
        {22, 5, 5, 9, 9, false, false, "参照右侧的缩略图，在画布任意位置，按住鼠标拖动，将编辑区域挪动到合适位置 ",
         "参照右侧的缩略图|~|在画布任意位置|~|按住鼠标拖动|~|将|编辑区域|挪动到合适位置", {}, {}},
        {22, 5, 5, 9, 9, true, false, "参照右侧的缩略图，在画布任意位置，按住鼠标拖动，将编辑区域挪动到合适位置 ",
         "在画布任意位置|~|按住鼠标拖动|~|将|编辑区域|挪动到合适位置", {}, {}},
        // Zoom: right zooms in, equal or left out; continuing keeps the reference.
        {23, 5, 5, 9, 9, true, false, "参照右侧的缩略图，在画布里面，按住鼠标往右拖动放大画布",
         "参照右侧的缩略图|~|在画布相应位置|~|在画布里面|~|按住鼠标往右拖动放大画布", {}, {}},
        {23, 9, 5, 9, 9, false, true, "在画布里面，按住鼠标往左拖动缩小画布",
         "在画布相应位置|~|在画布里面|~|按住鼠标往左拖动缩小画布", {}, {}},
        {23, 9, 5, 2, 9, false, false, "参照右侧的缩略图，在画布里面，按住鼠标往左拖动缩小画布",
         "参照右侧的缩略图|~|在画布相应位置|~|在画布里面|~|按住鼠标往左拖动缩小画布", {}, {}},
        // Guides: new from the vertical or horizontal ruler, in both modes.
        {91, -3, 40, 200, 40, false, true, "在红框提示位置，按住鼠标拖动参考线到画布相应位置，新建参考线",
         "在红框提示位置|~|按住鼠标拖动|参考线|到画布相应位置|~|新建参考线", CRect(60, 120, 86, 1044), {}},
        {91, 30, -1, 30, -5, false, false, "在红框提示位置，按住鼠标拖动参考线到画布相应位置，新建参考线",
         "在红框提示位置|~|按住鼠标拖动|参考线|到画布相应位置|~|新建参考线", CRect(67, 110, 67 + w - 342, 132), {}},
        // Removals: the green frame only guided.
        {91, 30, 40, -2, 40, false, true, "按住鼠标拖动参考线到画布最左侧，删除参考线",
         "按住鼠标拖动|参考线|到画布最左侧|~|删除参考线", {}, {}},
        {91, 30, 40, -2, 40, false, false, "拖动缩略图中红点对应的参考线到画布最左侧绿框提示位置，删除参考线",
         "拖动缩略图中红点对应的参考线|到画布最左侧|绿框提示位置|~|删除参考线", {}, CRect(46, 120, 76, 1044)},
        {91, 30, 40, 30, -9, false, true, "按住鼠标拖动参考线到画布顶部，删除参考线",
         "按住鼠标拖动|参考线|到画布顶部|~|删除参考线", {}, {}},
        {91, 30, 40, 30, -9, false, false, "拖动缩略图中红点对应的参考线到画布顶部绿框提示位置，删除参考线",
         "拖动缩略图中红点对应的参考线|到画布顶部|绿框提示位置|~|删除参考线", {}, CRect(72, 100, 72 + w - 470, 130)},
        // A guide moved within the canvas: nothing to show or say.
        {91, 30, 40, 50, 60, false, false, "", "", {}, {}},
        {85, 1, 2, 3, 4, false, false, "参照右侧的缩略图，在画布相应位置，按住鼠标拖动图层内容到相应位置",
         "参照右侧的缩略图|~|在画布相应位置|~|按住鼠标拖动|图层内容|到相应位置", {}, {}},
        {85, 1, 2, 3, 4, false, true, "在画布相应位置，按住鼠标拖动图层内容到相应位置",
         "在画布相应位置|~|按住鼠标拖动|图层内容|到相应位置", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tool) + ": " + std::to_string(c.x1) + "," + std::to_string(c.y1) + " to " +
                     std::to_string(c.x2) + "," + std::to_string(c.y2) + (c.demo ? " demonstrated" : " guided"));
        ShapeViewFacts f;
        f.toolId = c.tool;
        f.x1 = c.x1;
        f.y1 = c.y1;
        f.x2 = c.x2;
        f.y2 = c.y2;
        f.continueDrawing = c.continueDrawing;
        f.demonstration = c.demo;
        f.photoshop = ps;
        f.screenWidth = w;
        f.screenHeight = h;
        DragGuidancePlan plan;
        ASSERT_TRUE(PlanShapeAndViewDrag(f, plan));
        EXPECT_EQ(c.text, plan.text.GetString());
        EXPECT_EQ(c.phrases, Line(plan));
        EXPECT_TRUE(c.red == plan.redFrame) << plan.redFrame.left << "," << plan.redFrame.top << " "
                                            << plan.redFrame.Width() << "x" << plan.redFrame.Height();
        EXPECT_TRUE(c.green == plan.greenFrame) << plan.greenFrame.left << "," << plan.greenFrame.top << " "
                                                << plan.greenFrame.Width() << "x" << plan.greenFrame.Height();
    }
}

}  // namespace
