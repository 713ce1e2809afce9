// The picture-click step's routing: which pictures it searches for, where,
// with which flags and where it goes on, from the record's picture name,
// click kind and recorded y; broken records get a defined route.
#include <gtest/gtest.h>

#include <limits.h>

#include <string>

#include "element_labels.h"
#include "globals.h"
#include "picture_click/picture_click_route.h"

namespace {

using Branch = PictureClickBranch;

// Photoshop at (100, 50)-(1700, 1000) on a 1920 x 1080 screen.
PictureClickScene Scene()
{
    PictureClickScene s;
    s.appDir = "C:\\Lumora";
    s.photoshop = CRect(100, 50, 1700, 1000);
    s.screenWidth = 1920;
    s.screenHeight = 1080;
    return s;
}
const CRect kNone;
const CRect kWindow(100, 110, 1700, 1520);      // below the title, down past the window
const CRect kFromTop(100, 50, 1700, 1520);      // commit, close buttons, logo
const CRect kColumn(1000, 110, 1700, 1520);     // the Layers panel's column
const CRect kBottomBand(100, 970, 1700, 1520);
const CRect kScreen(0, 60, 1920, 1140);         // collapsed panel icons
const CRect kTabs(1400, 50, 1700, 550);         // the dock's tabs in their active look

// "a|b" of findpic names to the full list.
std::string Pictures(const char* names)
{
    std::string out;
    CString all = names;
    int start = 0;
    for (CString one = all.Tokenize("|", start); start >= 0; one = all.Tokenize("|", start)) {
        if (!out.empty()) out += "|";
        out += std::string("C:\\Lumora\\findpic\\") + one.GetString() + ".bmp";
    }
    return out;
}

std::string Text(const CRect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

}  // namespace

TEST(PictureClickRoute, PicturesRegionsFlagsAndBranchByRecord)
{
    const std::string kLong(4000, '7');
    const std::string kFits = "9" + std::string(1000, 'a');  // "C:\Lumora\findpic\<name>.bmp" is 1023 bytes
    const std::string kOneOver = kFits + "a";
    // 81CD BCB2 E35C '5' '7' below a folder: no "图层\57".
    const std::string kFalseBoundary = "文字工具\\\x81\xCD\xBC\xB2\xE3\x5C" "57";
    struct Case {
        std::string name;
        const char* kind;
        const char* y;
        Branch branch;
        int number;
        const char* pictures;  // findpic names; "" none
        CRect area;
        CRect bottomBand;      // kNone: no second search
        const char* label;
        int panelTab, paintOnMask;
        bool pauseRollback;
    } cases[] = {
        // The document tab: "LB" closes the document, whatever the look suffix.
        {"2_1", "LB", "", Branch::CloseDocument, 2, "", kNone, kNone, "", -1, -1, false},
        {"2", "LBD", "", Branch::Search, 2, "2|2_2", kWindow, kNone, "切换至红框提示文档", -1, -1, false},
        // Lists by number: 87 ignores the name, 88 adds its other look, quick mask both states.
        {"87_0", "LB", "", Branch::Search, 87, "87|87_0", kWindow, kNone, "默认前景色和背景色", -1, -1, false},
        {"88_0", "LB", "", Branch::Search, 88, "88_0|88_1", kFromTop, kNone, "完成按钮", -1, -1, false},
        {"94", "LBD", "", Branch::Search, 94, "34|94|点击了蒙版标识|快速蒙版2", kWindow, kNone, "", -1, -1, false},
        // Layers-panel buttons: only "0" itself and 1, 9, 24, 25, 33, 36 get the bottom band.
        {"0_1", "LB", "", Branch::Search, 0, "0_1", kWindow, kNone, "新建图层", -1, 0, false},
        {"0", "LB", "", Branch::Search, 0, "0", kWindow, kBottomBand, "新建图层", -1, 0, false},
        {"25_0", "LB", "", Branch::Search, 25, "25_0", kWindow, kBottomBand, "添加图层蒙版", -1, 1, false},
        {"36", "LBB", "", Branch::Search, 36, "36", kWindow, kBottomBand, "图层样式", -1, -1, false},
        {"图层\\57", "LBB", "1027", Branch::Search, 0, "图层\\57", CRect(1000, 997, 1700, 1520), kNone, "更多选项",
         -1, -1, false},
        {"图层\\57", "LBB", "行", Branch::Search, 0, "图层\\57", kColumn, kNone, "更多选项", -1, -1, false},
        // The dock's tabs: the tab is noted, its active look checked first.
        {"图层\\12", "LB", "", Branch::TabCheckThenSearch, 0, "图层\\12|图层\\12_1", kColumn, kNone, "通道", 1, -1,
         false},
        {"图层\\11", "LB", "", Branch::TabCheckThenSearch, 0, "图层\\11|图层\\11_1", kColumn, kNone, "图层", 0, -1,
         false},
        {"图层\\13", "LB", "", Branch::TabCheckThenSearch, 0, "图层\\13|图层\\13_1", kColumn, kNone, "路径", 2, -1,
         false},
        {"文字工具\\文字工具属性按钮\\1", "LB", "", Branch::Search, 0,
         "文字工具\\文字工具属性按钮\\1|文字工具\\文字工具属性按钮\\1_1", kWindow, kNone, "段落", -1, -1, false},
        // Panel icons on the whole screen; the History panel pauses the rollback watcher.
        {"27", "LB", "", Branch::Search, 27, "27", kScreen, kNone, "", -1, -1, true},
        // Hand and zoom are searched; their neighbours and negatives are toolbox tools.
        {"22", "LB", "", Branch::Search, 22, "22", kWindow, kNone, "", -1, -1, false},
        {"23", "LB", "", Branch::Search, 23, "23", kWindow, kNone, "", -1, -1, false},
        {"21", "LB", "", Branch::ToolboxTool, 21, "21", kNone, kNone, "", -1, -1, false},
        {"37", "RB", "", Branch::ToolboxTool, 37, "37", kNone, kNone, "", -1, -1, false},
        {"-1", "LB", "", Branch::ToolboxTool, -1, "-1", kNone, kNone, "", -1, -1, false},
        // Broken records.
        {"", "LB", "", Branch::Refused, 0, "", kNone, kNone, "", -1, -1, false},
        {"0|..\\..\\x", "LB", "", Branch::Refused, 0, "", kNone, kNone, "", -1, -1, false},
        // No number and no folder: nothing to search for, nothing to name.
        {"新建", "LB", "", Branch::Refused, 0, "", kNone, kNone, "", -1, -1, false},
        {"\x81\x5C", "LB", "", Branch::Refused, 0, "", kNone, kNone, "", -1, -1, false},  // its '\' is a trail byte
        {kLong, "LB", "", Branch::Refused, INT_MAX, "", kNone, kNone, "", -1, -1, false},
        {kFits, "LB", "", Branch::Search, 9, kFits.c_str(), kWindow, kBottomBand, "删除图层", -1, -1, false},
        {kOneOver, "LB", "", Branch::Refused, 9, "", kNone, kNone, "", -1, -1, false},
        {kFalseBoundary, "LB", "", Branch::Search, 0, kFalseBoundary.c_str(), kWindow, kNone, "", -1, -1, false},
    };
    g_PanelTab = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.substr(0, 40) + " " + c.kind);
        PictureClickRoute r = RoutePictureClick(c.name.c_str(), c.kind, c.y, Scene());
        EXPECT_EQ((int)c.branch, (int)r.branch) << r.refusal.GetString();
        EXPECT_EQ(c.branch == Branch::Refused, !r.refusal.IsEmpty());
        EXPECT_EQ(c.number, r.pictureNumber);
        EXPECT_EQ(*c.pictures ? Pictures(c.pictures) : "", r.target.pictures.GetString());
        if (c.branch == Branch::Refused) continue;
        EXPECT_EQ(Text(c.area), Text(r.target.area));
        EXPECT_EQ(!c.bottomBand.IsRectEmpty(), r.bottomBandSearch);
        EXPECT_EQ(Text(c.bottomBand), Text(r.bottomBand));
        EXPECT_STREQ(c.label, r.elementLabel);
        EXPECT_EQ(c.panelTab, r.panelTab);
        EXPECT_EQ(c.paintOnMask, r.paintOnMask);
        EXPECT_EQ(c.pauseRollback, r.pauseRollbackWatcher);
        if (r.branch == Branch::Search || r.branch == Branch::TabCheckThenSearch) {
            EXPECT_STREQ("303030", r.target.delta);
            EXPECT_EQ(1.0, r.target.similarity);
            EXPECT_EQ(0, r.target.direction);
        }
        if (r.branch == Branch::TabCheckThenSearch) {
            const char* looks[] = {"图层\\图层|图层\\图层1", "图层\\通道|图层\\通道1", "图层\\路径|图层\\路径1"};
            EXPECT_EQ(Pictures(looks[c.panelTab]), r.activeTab.pictures.GetString());
            EXPECT_EQ(Text(kTabs), Text(r.activeTab.area));
            EXPECT_STREQ("000000", r.activeTab.delta);
        }
    }
}

TEST(PictureClickRoute, FlagsReachTheirGlobals)
{
    g_PanelTab = 0;
    g_RollbackWatcherPaused = 0;
    g_PaintOnMask = 1;
    ApplyFlagsBeforeSearch(RoutePictureClick("图层\\13", "LB", "", Scene()));
    EXPECT_EQ(2, g_PanelTab.load());
    ApplyFlagsBeforeSearch(RoutePictureClick("27", "LB", "", Scene()));
    EXPECT_EQ(1, g_RollbackWatcherPaused.load());
    EXPECT_EQ(2, g_PanelTab.load());  // other names leave the tab
    ApplyFlagsAfterFind(RoutePictureClick("0", "LB", "", Scene()));
    EXPECT_EQ(0, g_PaintOnMask.load());
    ApplyFlagsAfterFind(RoutePictureClick("9", "LB", "", Scene()));
    EXPECT_EQ(0, g_PaintOnMask.load());
    ApplyFlagsAfterFind(RoutePictureClick("25", "LB", "", Scene()));
    EXPECT_EQ(1, g_PaintOnMask.load());
    g_PanelTab = 0;
    g_RollbackWatcherPaused = 0;
    g_PaintOnMask = 0;
}

TEST(PictureClickRoute, ClickKindAndTopLeftCorner)
{
    struct Case {
        const char* kind;
        int x, y;
        bool leftRoad, holdAlt, endsAtTopLeft;
    } cases[] = {
        {"LB", 500, 400, true, false, false},
        {"LB|ALT", 500, 400, true, true, false},
        {"5", 500, 400, true, false, false},
        {"LBX", 500, 400, false, false, false},
        {"0", 500, 400, false, false, false},
        {"-3", 500, 400, false, false, false},
        {"", 500, 400, false, false, false},
        {"RB", 500, 400, false, false, false},
        {"LBD", 500, 400, false, false, false},
        // The found point in the corner ends the left-click road (after the hint).
        {"LB", 12, 8, true, false, true},
        {"LB|ALT", 12, 8, true, true, true},
        {"LB", 40, 8, true, false, false},
        {"LB", 12, 60, true, false, false},
        {"LBB", 12, 8, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        PictureClickAfterFind a = RouteAfterFind(c.kind, c.x, c.y);
        EXPECT_EQ(c.leftRoad, a.leftClickRoad);
        EXPECT_EQ(c.holdAlt, a.holdAltHint);
        EXPECT_EQ(c.endsAtTopLeft, a.endsAtTopLeft);
    }
}
