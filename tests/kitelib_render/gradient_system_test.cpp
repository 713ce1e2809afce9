// Gradients through the system's GradientFill and AlphaBlend.
#include <gtest/gtest.h>

#include "pixel_canvas.h"
#include "render_engine.h"

using KiteLib::CRenderEngine;

TEST(DrawGradient, VerticalRunsFromTheFirstColourAtTheTop)
{
    PixelCanvas canvas(10, 10);
    const RECT rc = {0, 0, 10, 10};
    CRenderEngine::DrawGradient(canvas.dc(), rc, 0xFFFF0000, 0xFF0000FF, true, 8);
    // Over ten rows the colour moves about 255 / 10 = 25.5 a row, so 26 lets an end row be one
    // step away from the pure colour.
    EXPECT_TRUE(Near(0xFF0000, canvas.Rgb(5, 0), 26)) << std::hex << canvas.Rgb(5, 0);
    EXPECT_TRUE(Near(0x0000FF, canvas.Rgb(5, 9), 26)) << std::hex << canvas.Rgb(5, 9);
    EXPECT_EQ(canvas.Rgb(0, 4), canvas.Rgb(9, 4));  // rows are uniform
}

TEST(DrawGradient, HorizontalRunsFromTheFirstColourAtTheLeft)
{
    PixelCanvas canvas(10, 10);
    const RECT rc = {0, 0, 10, 10};
    CRenderEngine::DrawGradient(canvas.dc(), rc, 0xFF00FF00, 0xFFFF0000, false, 8);
    EXPECT_TRUE(Near(0x00FF00, canvas.Rgb(0, 5), 26)) << std::hex << canvas.Rgb(0, 5);
    // The right end must reach the second colour, which also catches swapped ends.
    EXPECT_TRUE(Near(0xFF0000, canvas.Rgb(9, 5), 26)) << std::hex << canvas.Rgb(9, 5);
}

TEST(DrawGradient, TransparentColoursDrawNothing)
{
    PixelCanvas canvas(4, 4, 0xFF102030);
    const RECT rc = {0, 0, 4, 4};
    // Both alpha bytes are 0, so their mean is 0 and the fill must vanish although the colours
    // differ.
    CRenderEngine::DrawGradient(canvas.dc(), rc, 0x00FF0000, 0x000000FF, true, 8);
    EXPECT_EQ(0x102030u, canvas.Rgb(1, 1));
}

TEST(DrawGradient, MeanAlphaBelowOpaqueBlendsOverTheDestination)
{
    PixelCanvas canvas(8, 8, 0xFF0000FF);
    const RECT rc = {2, 2, 6, 6};
    // The mean alpha is (255 + 1) / 2 = 128. Both ends are the same red, so every row should give
    // the same mix with the blue below.
    CRenderEngine::DrawGradient(canvas.dc(), rc, 0xFFFF0000, 0x01FF0000, true, 8);  // alpha 0x80
    EXPECT_TRUE(Near(0x80007F, canvas.Rgb(3, 3), 3)) << std::hex << canvas.Rgb(3, 3);
    // (1, 1) lies just outside the rectangle, so the blend must not spill over its edge.
    EXPECT_EQ(0x0000FFu, canvas.Rgb(1, 1));
}
