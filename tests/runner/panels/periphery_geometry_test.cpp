// The periphery actions' geometry: where the wheel turns, the dialog shift
// at each display scale, the frame over a filter dialog's list, the drag's
// start below a panel, and the document name's key of the History panel.
#include <gtest/gtest.h>

#include "display_scale.h"
#include "panels/periphery_actions.h"

TEST(PeripheryGeometry, TheWheelTurnsAtItsPlace)
{
    EXPECT_EQ(WheelPlace::Left, ReadWheelPlace("Left"));
    EXPECT_EQ(WheelPlace::Right, ReadWheelPlace("Right"));
    EXPECT_EQ(WheelPlace::Middle, ReadWheelPlace("Middle"));
    EXPECT_EQ(WheelPlace::Pointer, ReadWheelPlace("left"));  // the words as the records spell them
    EXPECT_EQ(WheelPlace::Pointer, ReadWheelPlace(""));
    const POINT icon = {1180, 650};
    const POINT left = WheelPoint(WheelPlace::Left, 1280, icon), right = WheelPoint(WheelPlace::Right, 1280, icon),
                middle = WheelPoint(WheelPlace::Middle, 1280, icon);
    EXPECT_EQ(156, left.x);
    EXPECT_EQ(232, left.y);
    EXPECT_EQ(1180, right.x);
    EXPECT_EQ(515, right.y);
    EXPECT_EQ(1080, middle.x);
    EXPECT_EQ(166, middle.y) << "the icon's own y is not used";
}

TEST(PeripheryGeometry, TheDialogShiftAtEachScaleIsTheWholeOne)
{
    // The scale as the client computes it from AppliedDPI, a hair below the percent.
    struct Case {
        DWORD dpi;
        int shift;
    } cases[] = {{96, 0}, {120, 10}, {144, 20}, {192, 40}, {72, -10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(c.shift, DialogScaleShift(DisplayScaleForDpi(c.dpi)));
    }
    EXPECT_EQ(0, DialogScaleShift(100.0));
    EXPECT_EQ(4, DialogScaleShift(112.0)) << "4.8 truncated";
}

TEST(PeripheryGeometry, TheListFrameLiesBetweenTheListsEndsBelowItsY)
{
    const RECT dialog = {300, 150, 800, 400};
    const RECT f = FilterListFrame(dialog, 250, 420, 60, 0);
    EXPECT_EQ(552, f.left) << "2 px right of the list's left end";
    EXPECT_EQ(430, f.top);
    EXPECT_EQ(200, f.right - f.left) << "the list's width and 10";
    EXPECT_EQ(20, f.bottom - f.top);
    EXPECT_EQ(440, FilterListFrame(dialog, 250, 420, 60, 10).top) << "shifted at 125 %";
}

TEST(PeripheryGeometry, ADragStartBelowThePanelTakesItsBottomEdge)
{
    const RECT panel = {900, 300, 1200, 500};
    struct Case {
        int dx, dy;
        POINT start;
    } cases[] = {
        {20, 150, {920, 450}},
        {20, 200, {920, 500}},  // on the bottom edge: kept
        {20, 240, {920, 505}},  // 40 px below: 5 px below the edge
        {-10, -5, {890, 295}},  // above or left: as given
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dy);
        const POINT p = PanelDragStart(panel, c.dx, c.dy);
        EXPECT_EQ(c.start.x, p.x);
        EXPECT_EQ(c.start.y, p.y);
    }
}

TEST(PeripheryGeometry, TheDocumentsKeyIsItsFirstThreeCharactersWhole)
{
    struct Case {
        const char* name;
        const char* key;
    } cases[] = {
        {"美女图片.psd", "美女图"},
        {"美女.psd", "美女.p"},
        {"a美女图.psd", "a美女"},  // 5 bytes: the next character would be cut in two
        {"ab美女图", "ab美女"},
        {"誠誠誠誠", "誠誠誠"},  // a trail byte 0x5C is part of its character
        {"ab", "ab"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.key, DocumentNameKey(c.name).GetString());
    }
}
