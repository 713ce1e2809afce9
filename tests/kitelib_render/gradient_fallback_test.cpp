// Gradients without msimg32: bands of solid colour.
#include <gtest/gtest.h>

#include "blend_fallback.h"
#include "paint_manager.h"
#include "pixel_canvas.h"
#include "render_engine.h"

using KiteLib::CRenderEngine;

TEST(DrawGradientBands, ThreeStepsGiveTwoBands)
{
    if (!g_fallbackInUse) GTEST_SKIP() << "msimg32 was already loaded";
    PixelCanvas canvas(4, 4);
    const RECT rc = {0, 0, 4, 4};
    CRenderEngine::DrawGradient(canvas.dc(), rc, 0xFFFF0000, 0xFF0000FF, true, 3);
    EXPECT_EQ(0x7F007Fu, canvas.Rgb(0, 0));  // upper band: the mean, truncated
    EXPECT_EQ(0x7F007Fu, canvas.Rgb(3, 1));
    EXPECT_EQ(0x0000FFu, canvas.Rgb(0, 2));  // lower band: the second colour
    EXPECT_EQ(0x0000FFu, canvas.Rgb(3, 3));
}

TEST(DrawGradientBands, BandsLessThanAPixelHighAreSkipped)
{
    if (!g_fallbackInUse) GTEST_SKIP() << "msimg32 was already loaded";
    PixelCanvas canvas(2, 4);
    const RECT rc = {0, 0, 2, 4};
    CRenderEngine::DrawGradient(canvas.dc(), rc, 0xFFFF0000, 0xFF0000FF, true, 8);
    // Eight bands over four rows: bands 7, 5, 3 and 1 are the visible ones.
    const DWORD rows[] = {0xDF001F, 0x9F005F, 0x5F009F, 0x1F00DF};
    for (int y = 0; y < 4; ++y) EXPECT_EQ(rows[y], canvas.Rgb(1, y)) << y;
}

TEST(DrawGradientBands, HorizontalBandsRunFromTheRight)
{
    if (!g_fallbackInUse) GTEST_SKIP() << "msimg32 was already loaded";
    PixelCanvas canvas(4, 2);
    const RECT rc = {0, 0, 4, 2};
    CRenderEngine::DrawGradient(canvas.dc(), rc, 0xFF00FF00, 0xFFFF0000, false, 2);
    EXPECT_EQ(0x7F7F00u, canvas.Rgb(0, 0));
    EXPECT_EQ(0xFF0000u, canvas.Rgb(3, 1));
}

// The software blend stands in for AlphaBlend: premultiplied source colours are
// weighted by the constant alpha only, and the destination's alpha byte is
// blended too, so a layered surface stays opaque where it was.
TEST(SoftwareAlphaBlend, BlendsPremultipliedPixelsLikeTheSystem)
{
    if (!g_fallbackInUse) GTEST_SKIP() << "msimg32 was already loaded";
    HBITMAP image = MakeImage(3, 1, {0x80000080, 0xFFFF0000, 0x00000000});
    PixelCanvas canvas(3, 1, 0xFFFFFFFF);
    const RECT r = {0, 0, 3, 1};
    CRenderEngine::DrawImage(canvas.dc(), image, r, r, r, RECT{0, 0, 0, 0}, true);
    EXPECT_TRUE(Near(0x7F7FFF, canvas.Rgb(0, 0), 1)) << std::hex << canvas.At(0, 0);
    EXPECT_EQ(0xFFu, canvas.At(0, 0) >> 24);
    EXPECT_EQ(0xFFFF0000u, canvas.At(1, 0));
    EXPECT_EQ(0xFFFFFFFFu, canvas.At(2, 0));
    DeleteObject(image);
}

TEST(DrawGradientBands, StayInUseAfterAManagerLoadsMsimg32)
{
    if (!g_fallbackInUse) GTEST_SKIP() << "msimg32 was already loaded";
    KiteLib::CPaintManagerUI manager;  // loads msimg32 for the process
    ASSERT_NE(nullptr, GetModuleHandleA("msimg32.dll"));
    PixelCanvas canvas(4, 4);
    const RECT rc = {0, 0, 4, 4};
    CRenderEngine::DrawGradient(canvas.dc(), rc, 0xFFFF0000, 0xFF0000FF, true, 3);
    EXPECT_EQ(0x7F007Fu, canvas.Rgb(0, 0));  // still two solid bands
    EXPECT_EQ(0x0000FFu, canvas.Rgb(0, 3));
}
