// Nine-grid image drawing, checked pixel by pixel on memory DCs.
#include <gtest/gtest.h>

#include "pixel_canvas.h"
#include "render_engine.h"

using KiteLib::CRenderEngine;

namespace {

// Colours are 0xAARRGGBB. The checks mask them with 0xFFFFFF because Rgb() is compared without an
// alpha byte.
const DWORD kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kYellow = 0xFFFFFF00;
const DWORD kCyan = 0xFF00FFFF, kMagenta = 0xFFFF00FF, kBlack = 0xFF000000, kGrey = 0xFF808080;
// Its top byte is zero, so this one compares with Rgb() unmasked. It is also what an untouched
// canvas holds when no fill colour is passed.
const DWORD kWhite = 0x00FFFFFF;

// With zero insets there are no corners or edges, so the whole part counts as centre.
const RECT kNoCorners = {0, 0, 0, 0};

// 6 x 6: 2 x 2 corners red, green, blue, yellow; edges cyan (top, bottom) and
// magenta (left, right); a 2 x 2 black centre.
HBITMAP NineGridImage()
{
    std::vector<DWORD> px(36, kGrey);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // A corner pixel also lies on two edges, so the chain below must test corners first.
            // For example (5, 0) is right and top, giving green, while (3, 0) is top only, giving
            // cyan.
            const bool left = x < 2, right = x >= 4, top = y < 2, bottom = y >= 4;
            DWORD c = kBlack;
            if (left && top) c = kRed;
            else if (right && top) c = kGreen;
            else if (left && bottom) c = kBlue;
            else if (right && bottom) c = kYellow;
            else if (top || bottom) c = kCyan;
            else if (left || right) c = kMagenta;
            px[y * 6 + x] = c;
        }
    return MakeImage(6, 6, px);
}

// Owns the bitmap and deletes it at scope end, even when an ASSERT leaves the test early. It must
// not be copied, as both copies would delete the same handle.
struct ScopedBitmap {
    explicit ScopedBitmap(HBITMAP b) : bmp(b) {}
    ~ScopedBitmap() { DeleteObject(bmp); }
    HBITMAP bmp;
};

}  // namespace

TEST(DrawImage, SameSizeOpaqueCopiesOnlyTheVisiblePart)
{
    ScopedBitmap image(MakeImage(2, 2, {kRed, kGreen, kBlue, kYellow}));
    PixelCanvas canvas(20, 20);
    const RECT dest = {10, 10, 12, 12};
    // The paint rectangle starts at x = 11 and the destination ends before 12, so they share
    // column 11. That is source column 1: green above yellow.
    const RECT paint = {11, 0, 20, 20};  // only the right column is repainted
    const RECT part = {0, 0, 2, 2};
    // After the corners come the alpha flag, the fade (255 is full strength) and the hole flag.
    // Two tiling flags, x then y, may follow.
    CRenderEngine::DrawImage(canvas.dc(), image.bmp, dest, paint, part, kNoCorners, false, 255, true);
    EXPECT_EQ(kWhite, canvas.Rgb(10, 10));             // outside the paint rectangle
    EXPECT_EQ(kGreen & 0xFFFFFF, canvas.Rgb(11, 10));  // hole plays no part here
    EXPECT_EQ(kYellow & 0xFFFFFF, canvas.Rgb(11, 11));
}

TEST(DrawImage, NineGridKeepsCornersAndStretchesEdgesAndCentre)
{
    ScopedBitmap image(NineGridImage());
    PixelCanvas canvas(30, 30);
    const RECT dest = {5, 5, 25, 25};
    const RECT paint = {0, 0, 30, 30};
    const RECT part = {0, 0, 6, 6};
    const RECT corners = {2, 2, 2, 2};
    // The destination covers 5 to 24. Corners keep their 2 pixels, at 5-6 and 23-24, so the
    // 2-pixel middle of the source stretches over the 16 pixels from 7 to 22.
    CRenderEngine::DrawImage(canvas.dc(), image.bmp, dest, paint, part, corners, false);
    // The points sit on both sides of each kind of border: (6, 6) is the last corner pixel, (8, 8)
    // is already centre, and (25, 25) is outside because right and bottom are exclusive.
    struct { int x, y; DWORD colour; } cases[] = {
        {5, 5, kRed},      {6, 6, kRed},       {23, 5, kGreen},   {24, 6, kGreen},
        {5, 24, kBlue},    {24, 24, kYellow},  {15, 5, kCyan},    {15, 24, kCyan},
        {5, 15, kMagenta}, {24, 15, kMagenta}, {15, 15, kBlack},  {8, 8, kBlack},
        {4, 4, kWhite},    {25, 25, kWhite},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.colour & 0xFFFFFF, canvas.Rgb(c.x, c.y)) << c.x << "," << c.y;
}

TEST(DrawImage, HoleLeavesTheCentreUntouched)
{
    ScopedBitmap image(NineGridImage());
    PixelCanvas canvas(30, 30);
    const RECT dest = {5, 5, 25, 25}, paint = {0, 0, 30, 30}, part = {0, 0, 6, 6}, corners = {2, 2, 2, 2};
    CRenderEngine::DrawImage(canvas.dc(), image.bmp, dest, paint, part, corners, false, 255, true);
    // The centre spans 7 to 22 both ways, so (15, 15) would be black if it were drawn. Corners and
    // edges must still appear.
    EXPECT_EQ(kWhite, canvas.Rgb(15, 15));
    EXPECT_EQ(kRed & 0xFFFFFF, canvas.Rgb(5, 5));
    EXPECT_EQ(kCyan & 0xFFFFFF, canvas.Rgb(15, 5));
}

TEST(DrawImage, PiecesOutsideThePaintRectangleAreSkipped)
{
    ScopedBitmap image(NineGridImage());
    PixelCanvas canvas(30, 30);
    const RECT dest = {5, 5, 25, 25}, part = {0, 0, 6, 6}, corners = {2, 2, 2, 2};
    // The last painted row and column are 7, one pixel beyond the corner at 5-6.
    const RECT paint = {0, 0, 8, 8};  // meets the top-left corner and two edges only
    CRenderEngine::DrawImage(canvas.dc(), image.bmp, dest, paint, part, corners, false);
    EXPECT_EQ(kRed & 0xFFFFFF, canvas.Rgb(5, 5));
    EXPECT_EQ(kWhite, canvas.Rgb(24, 24));   // bottom-right corner not considered
    EXPECT_EQ(kWhite, canvas.Rgb(15, 24));   // bottom edge not considered
}

TEST(DrawImage, XTiledCentreRepeatsUnscaledColumns)
{
    // A 2 x 1 source with one pixel of red and one of blue, tiled over 5 pixels.
    ScopedBitmap image(MakeImage(2, 1, {kRed, kBlue}));
    PixelCanvas canvas(10, 4);
    const RECT dest = {0, 0, 5, 3}, paint = {0, 0, 10, 4}, part = {0, 0, 2, 1};
    // Only x is tiled. Tiles start at 0, 2 and 4, and the last is cut to its red column. In y the
    // single source row is stretched over all three rows.
    CRenderEngine::DrawImage(canvas.dc(), image.bmp, dest, paint, part, kNoCorners, false, 255, false, true, false);
    const DWORD expected[] = {kRed, kBlue, kRed, kBlue, kRed};
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(expected[x] & 0xFFFFFF, canvas.Rgb(x, y)) << x << "," << y;
    EXPECT_EQ(kWhite, canvas.Rgb(5, 0));
}

TEST(DrawImage, BothTiledDrawsWholeAndCutTiles)
{
    ScopedBitmap image(MakeImage(2, 2, {kRed, kGreen, kBlue, kYellow}));
    PixelCanvas canvas(10, 10);
    // Two 2 x 2 tiles fit across. Down, the second one has a single row left, so row 2 repeats the
    // red and green of row 0.
    const RECT dest = {0, 0, 4, 3}, paint = {0, 0, 10, 10}, part = {0, 0, 2, 2};
    CRenderEngine::DrawImage(canvas.dc(), image.bmp, dest, paint, part, kNoCorners, false, 255, false, true, true);
    const DWORD rows[3][4] = {{kRed, kGreen, kRed, kGreen},
                              {kBlue, kYellow, kBlue, kYellow},
                              {kRed, kGreen, kRed, kGreen}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(rows[y][x] & 0xFFFFFF, canvas.Rgb(x, y)) << x << "," << y;
    EXPECT_EQ(kWhite, canvas.Rgb(0, 3));
    EXPECT_EQ(kWhite, canvas.Rgb(4, 0));
}

TEST(DrawImage, TilingWithNoInnerSourceDrawsNoCentre)
{
    // Corners take the whole 4-pixel part: the tile is 0 wide and 0 high.
    ScopedBitmap image(MakeImage(4, 4, std::vector<DWORD>(16, kRed)));
    PixelCanvas canvas(20, 20);
    // The inner source is 4 - 2 - 2 = 0 pixels, while the centre still needs 16. Stepping by a
    // zero-sized tile would never get across it, so the centre has to be left out.
    const RECT dest = {0, 0, 20, 20}, paint = {0, 0, 20, 20}, part = {0, 0, 4, 4}, corners = {2, 2, 2, 2};
    // Mode 0 tiles x only, mode 1 tiles y only and mode 2 tiles both.
    for (int mode = 0; mode < 3; ++mode) {
        // The canvas is shared by the three modes. Without a refill, corners left by an earlier
        // mode would satisfy the red check.
        canvas.Fill(kWhite);
        CRenderEngine::DrawImage(canvas.dc(), image.bmp, dest, paint, part, corners, false, 255, false,
                                 mode != 1, mode != 0);
        EXPECT_EQ(kWhite, canvas.Rgb(10, 10)) << mode;
        EXPECT_EQ(kRed & 0xFFFFFF, canvas.Rgb(0, 0)) << mode;  // corners still drawn
    }
}

TEST(DrawImage, NullBitmapDrawsNothing)
{
    PixelCanvas canvas(4, 4);
    const RECT r = {0, 0, 4, 4};
    // The same rectangle serves as destination, paint area and part, so nothing but the null
    // handle can keep the canvas white.
    CRenderEngine::DrawImage(canvas.dc(), nullptr, r, r, r, kNoCorners, true);
    EXPECT_EQ(kWhite, canvas.Rgb(1, 1));
}

TEST(DrawImageBlended, PremultipliedPixelsBlendOverTheDestination)
{
    // Opaque red, fully transparent, and half-transparent blue (premultiplied 0x80).
    ScopedBitmap image(MakeImage(3, 1, {kRed, 0x00000000, 0x80000080}));
    PixelCanvas canvas(3, 1, 0xFFFFFFFF);
    const RECT r = {0, 0, 3, 1};
    // Premultiplied colours must not be scaled by their alpha again. The third pixel gets blue 128
    // + 127 = 255; a second scaling would give about 64 + 127 = 191.
    CRenderEngine::DrawImage(canvas.dc(), image.bmp, r, r, r, kNoCorners, true);
    EXPECT_EQ(0xFF0000u, canvas.Rgb(0, 0));
    EXPECT_EQ(0xFFFFFFu, canvas.Rgb(1, 0));
    // 0x80 of blue plus (1 - 0x80/255) of white: about 7F7FFF.
    EXPECT_TRUE(Near(0x7F7FFF, canvas.Rgb(2, 0), 2)) << std::hex << canvas.Rgb(2, 0);
}

TEST(DrawImageBlended, FadeZeroLeavesTheDestination)
{
    ScopedBitmap image(MakeImage(2, 2, std::vector<DWORD>(4, kRed)));
    PixelCanvas canvas(2, 2, 0xFF102030);
    const RECT r = {0, 0, 2, 2};
    // The alpha flag is false, so the zero fade alone has to keep the image from being copied as
    // opaque.
    CRenderEngine::DrawImage(canvas.dc(), image.bmp, r, r, r, kNoCorners, false, 0);
    EXPECT_EQ(0x102030u, canvas.Rgb(0, 0));
    EXPECT_EQ(0x102030u, canvas.Rgb(1, 1));
}

TEST(DrawImageBlended, HalfFadeMixesOpaqueSource)
{
    ScopedBitmap image(MakeImage(1, 1, {kRed}));
    PixelCanvas canvas(1, 1, 0xFF0000FF);
    const RECT r = {0, 0, 1, 1};
    CRenderEngine::DrawImage(canvas.dc(), image.bmp, r, r, r, kNoCorners, false, 128);
    // Red is 255 * 128 / 255 = 128 (0x80) and blue keeps 255 * 127 / 255 = 127 (0x7F). The
    // tolerance of 2 allows for rounding.
    EXPECT_TRUE(Near(0x80007F, canvas.Rgb(0, 0), 2)) << std::hex << canvas.Rgb(0, 0);
}

TEST(DrawImageBlended, HoleWithoutCornersDrawsNothing)
{
    ScopedBitmap image(MakeImage(2, 2, std::vector<DWORD>(4, kRed)));
    PixelCanvas canvas(4, 4);
    const RECT r = {0, 0, 2, 2};
    // Without corners the whole image is centre, which the hole leaves out. Size and hole match
    // the first test, but here the alpha flag is set, and then the hole does count.
    CRenderEngine::DrawImage(canvas.dc(), image.bmp, r, r, r, kNoCorners, true, 255, true);
    EXPECT_EQ(kWhite, canvas.Rgb(0, 0));
}
