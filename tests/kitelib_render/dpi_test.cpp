// DPI arithmetic: every operation rounds through MulDiv.
#include <gtest/gtest.h>

#include "dpi.h"

using KiteLib::CDpiScale;

TEST(DpiScale, NewObjectIsTheIdentityAt96Dpi)
{
    CDpiScale dpi;
    EXPECT_EQ(100, dpi.GetScale());
    EXPECT_EQ(96, dpi.GetDPI());
    EXPECT_EQ(2, dpi.GetAwareness());
    for (int v : {-7, 0, 1, 3, 10, 1000}) EXPECT_EQ(v, dpi.Scale(v));
}

TEST(DpiScale, ScalesNumbersByTable)
{
    // Each row sets a dpi and then scales the same input both ways. At 150 percent 3 becomes 4.5
    // and rounds to 5, while back it is 3 / 1.5 = 2. Halves round away from zero, so at 125
    // percent -10 becomes -12.5 and then -13. The trip there and back need not return the first
    // number.
    struct { int dpi; int scale; int reported; int in; int scaled; int back; } cases[] = {
        {144, 150, 144, 10, 15, 7},   {144, 150, 144, 3, 5, 2},     {144, 150, 144, 15, 23, 10},
        {120, 125, 120, 10, 13, 8},   {120, 125, 120, -10, -13, -8}, {192, 200, 192, 7, 14, 4},
        {96, 100, 96, 33, 33, 33},    {72, 75, 72, 10, 8, 13},
    };
    for (const auto& c : cases) {
        CDpiScale dpi;
        dpi.SetScale(c.dpi);
        EXPECT_EQ(c.scale, dpi.GetScale()) << c.dpi;
        EXPECT_EQ(c.reported, dpi.GetDPI()) << c.dpi;
        EXPECT_EQ(c.scaled, dpi.Scale(c.in)) << c.dpi << " " << c.in;
        EXPECT_EQ(c.back, dpi.ScaleBack(c.in)) << c.dpi << " " << c.in;
    }
}

// The origin and the size are scaled separately and then added. Scaling the right edge itself
// would give 21 x 1.25 = 26.25, so 26 and not 27.
TEST(DpiScale, RectanglesKeepOriginAndSizeApart)
{
    CDpiScale dpi;
    dpi.SetScale(120);
    RECT rc = {10, 10, 21, 21};
    const RECT scaled = dpi.Scale(rc);
    EXPECT_EQ(13, scaled.left);
    EXPECT_EQ(13, scaled.top);
    EXPECT_EQ(27, scaled.right);   // 13 + 11 x 1.25 rounded (14)
    EXPECT_EQ(27, scaled.bottom);
    // The pointer overload changes the rectangle in place and must agree with the one that returns
    // a copy.
    dpi.Scale(&rc);
    EXPECT_EQ(scaled.right, rc.right);

    RECT back = {15, 15, 40, 40};
    dpi.ScaleBack(&back);
    EXPECT_EQ(12, back.left);
    EXPECT_EQ(12, back.top);
    EXPECT_EQ(32, back.right);  // 12 + 25 / 1.25
}

// 3 x 1.5 = 4.5 rounds to 5, and 9 x 1.5 = 13.5 rounds to 14.
TEST(DpiScale, PointsAndSizesScaleEachMember)
{
    CDpiScale dpi;
    dpi.SetScale(144);
    POINT pt = {3, 10};
    dpi.Scale(&pt);
    EXPECT_EQ(5, pt.x);
    EXPECT_EQ(15, pt.y);
    SIZE sz = {4, 9};
    const SIZE scaled = dpi.Scale(sz);
    EXPECT_EQ(6, scaled.cx);
    EXPECT_EQ(14, scaled.cy);
    const POINT p2 = dpi.Scale(POINT{2, 2});
    EXPECT_EQ(3, p2.x);
}

TEST(DpiScale, FirstSetScaleFixesTheSystemScale)
{
    CDpiScale dpi;  // construction already set 96: system scale 100
    dpi.SetScale(144);
    // The awareness chooses which scale is reported: the system scale, still 100 here, or the one
    // set last.
    dpi.SetAwareness(KiteLib::KITE_DPI_SYSTEM_AWARE);
    EXPECT_EQ(100, dpi.GetScale());
    EXPECT_EQ(96, dpi.GetDPI());
    EXPECT_EQ(10, dpi.Scale(10));
    // The 150 percent was kept while the system scale was in use, so switching back brings it out
    // again.
    dpi.SetAwareness(KiteLib::KITE_DPI_PER_MONITOR_AWARE);
    EXPECT_EQ(150, dpi.GetScale());
}

TEST(DpiScale, UnawareIsAlwaysTheIdentity)
{
    CDpiScale dpi;
    dpi.SetScale(192);
    // The 200 percent set before is ignored in this mode, both for plain numbers and for
    // rectangles.
    dpi.SetAwareness(KiteLib::KITE_DPI_UNAWARE);
    EXPECT_EQ(100, dpi.GetScale());
    EXPECT_EQ(96, dpi.GetDPI());
    EXPECT_EQ(11, dpi.Scale(11));
    EXPECT_EQ(11, dpi.ScaleBack(11));
    RECT rc = {1, 2, 30, 40};
    dpi.Scale(&rc);
    EXPECT_EQ(30, rc.right);
    EXPECT_EQ(40, rc.bottom);
}

// Only the extension's dot takes the scale: folder names and inner dots stay.
TEST(DpiImageName, InsertsTheScaleBeforeTheExtension)
{
    struct { const char* name; int scale; const char* expected; } cases[] = {
        {"btn.png", 150, "btn@150.png"},
        {"btn.png", 100, "btn.png"},
        {"a.b.png", 200, "a.b@200.png"},
        {"skin.v2\\btn.png", 150, "skin.v2\\btn@150.png"},
        {"skin.v2/noext", 150, "skin.v2/noext"},
        {"noext", 150, "noext"},
        {"btn@150.png", 150, "btn@150.png"},   // named for the scale already
        {"btn@150.png", 200, "btn@150@200.png"},
        {"k.\x81\x5C", 150, "k@150.\x81\x5C"},  // a trail byte 0x5C is no separator
        {"", 150, ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.expected, KiteLib::DpiImageName(c.name, c.scale).GetData()) << c.name << " " << c.scale;
}
