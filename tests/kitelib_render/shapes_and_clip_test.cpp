// Lines, rounded rectangles, clip guards, composing bitmaps and colour shifts.
#include <gtest/gtest.h>

#include <cstring>

#include "pixel_canvas.h"
#include "render_clip.h"
#include "render_engine.h"

using KiteLib::CRenderClip;
using KiteLib::CRenderEngine;

namespace {
const DWORD kWhite = 0x00FFFFFF;

void FillAll(const PixelCanvas& canvas, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    RECT all = {0, 0, canvas.width(), canvas.height()};
    FillRect(canvas.dc(), &all, brush);
    DeleteObject(brush);
}
}  // namespace

TEST(DrawLine, DrawsFromStartUpToTheEndPixel)
{
    PixelCanvas canvas(20, 60);
    const RECT line = {10, 10, 10, 50};
    CRenderEngine::DrawLine(canvas.dc(), line, 1, 0xFF00FF00);
    EXPECT_EQ(0x00FF00u, canvas.Rgb(10, 10));
    EXPECT_EQ(0x00FF00u, canvas.Rgb(10, 49));
    EXPECT_EQ(kWhite, canvas.Rgb(10, 50));   // GDI leaves the end pixel out
    EXPECT_EQ(kWhite, canvas.Rgb(11, 20));
    POINT pos;
    GetCurrentPositionEx(canvas.dc(), &pos);
    EXPECT_EQ(10, pos.x);
    EXPECT_EQ(50, pos.y);
}

TEST(DrawRoundRect, DrawsTheOutlineAndLeavesTheInside)
{
    PixelCanvas canvas(40, 40);
    const RECT rc = {5, 5, 35, 35};
    CRenderEngine::DrawRoundRect(canvas.dc(), rc, 1, 8, 8, 0xFFFF0000);
    EXPECT_EQ(0xFF0000u, canvas.Rgb(20, 5));   // middle of the top edge
    EXPECT_EQ(0xFF0000u, canvas.Rgb(5, 20));   // middle of the left edge
    EXPECT_EQ(kWhite, canvas.Rgb(20, 20));     // inside untouched
    EXPECT_EQ(kWhite, canvas.Rgb(5, 5));       // the rounded corner misses the box corner
}

TEST(DrawRoundRect, LeavesTheCallersBrushSelected)
{
    PixelCanvas canvas(40, 40);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ before = SelectObject(canvas.dc(), brush);
    const RECT rc = {5, 5, 35, 35};
    CRenderEngine::DrawRoundRect(canvas.dc(), rc, 1, 8, 8, 0xFFFF0000);
    EXPECT_EQ(brush, GetCurrentObject(canvas.dc(), OBJ_BRUSH));
    Rectangle(canvas.dc(), 10, 10, 30, 30);  // filled with the caller's brush
    EXPECT_EQ(0x0000FFu, canvas.Rgb(20, 20));
    SelectObject(canvas.dc(), before);
    DeleteObject(brush);
}

TEST(RenderClip, NarrowsPaintingAndRestoresWhenItEnds)
{
    PixelCanvas canvas(40, 40);
    {
        CRenderClip clip;
        const RECT rc = {10, 10, 20, 20};
        CRenderClip::GenerateClip(canvas.dc(), rc, clip);
        FillAll(canvas, RGB(255, 0, 0));
        EXPECT_EQ(0xFF0000u, canvas.Rgb(15, 15));
        EXPECT_EQ(kWhite, canvas.Rgb(5, 5));
        EXPECT_EQ(kWhite, canvas.Rgb(25, 25));
    }
    FillAll(canvas, RGB(0, 0, 255));
    EXPECT_EQ(0x0000FFu, canvas.Rgb(5, 5));
}

TEST(RenderClip, RestoresAnEllipticClipExactly)
{
    PixelCanvas canvas(40, 40);
    HRGN ellipse = CreateEllipticRgn(0, 0, 40, 40);
    SelectClipRgn(canvas.dc(), ellipse);
    DeleteObject(ellipse);
    {
        CRenderClip clip;
        const RECT rc = {10, 10, 30, 30};
        CRenderClip::GenerateClip(canvas.dc(), rc, clip);
    }
    FillAll(canvas, RGB(0, 0, 255));
    EXPECT_EQ(kWhite, canvas.Rgb(1, 1));      // outside the ellipse, inside its box
    EXPECT_EQ(0x0000FFu, canvas.Rgb(20, 2));  // inside the ellipse
}

TEST(RenderClip, AGuardOnADcWithoutClipLeavesNoClip)
{
    PixelCanvas canvas(40, 40);
    {
        CRenderClip clip;
        const RECT rc = {10, 10, 20, 20};
        CRenderClip::GenerateRoundClip(canvas.dc(), rc, rc, 4, 4, clip);
    }
    HRGN probe = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(0, GetClipRgn(canvas.dc(), probe));
    DeleteObject(probe);
}

TEST(RenderClip, OldClipBracketsStepOutAndBackIntoTheGuardsOwnRegion)
{
    PixelCanvas canvas(40, 40);
    HRGN small = CreateRectRgn(0, 0, 15, 15);
    SelectClipRgn(canvas.dc(), small);
    DeleteObject(small);
    CRenderClip clip;
    const RECT rc = {10, 10, 30, 30};
    CRenderClip::GenerateClip(canvas.dc(), rc, clip);
    FillAll(canvas, RGB(255, 0, 0));
    EXPECT_EQ(0xFF0000u, canvas.Rgb(12, 12));
    EXPECT_EQ(kWhite, canvas.Rgb(20, 20));   // the earlier clip still limits

    CRenderClip::UseOldClipBegin(canvas.dc(), clip);
    FillAll(canvas, RGB(0, 255, 0));
    EXPECT_EQ(0x00FF00u, canvas.Rgb(2, 2));
    EXPECT_EQ(kWhite, canvas.Rgb(20, 20));

    CRenderClip::UseOldClipEnd(canvas.dc(), clip);
    FillAll(canvas, RGB(0, 0, 255));
    EXPECT_EQ(0x0000FFu, canvas.Rgb(25, 25));  // the guard's region alone
    EXPECT_EQ(0x00FF00u, canvas.Rgb(2, 2));
}

TEST(RenderClip, RoundClipCutsTheCorners)
{
    PixelCanvas canvas(40, 40);
    CRenderClip clip;
    const RECT rc = {0, 0, 40, 40};
    const RECT item = {10, 10, 30, 30};
    CRenderClip::GenerateRoundClip(canvas.dc(), rc, item, 12, 12, clip);
    FillAll(canvas, RGB(255, 0, 0));
    EXPECT_EQ(0xFF0000u, canvas.Rgb(20, 20));
    EXPECT_EQ(kWhite, canvas.Rgb(10, 10));   // cut by the rounded corner
    EXPECT_EQ(kWhite, canvas.Rgb(5, 20));    // outside the item
}

TEST(CreateARGB32Bitmap, MakesABottomUpSectionOfTheSize)
{
    PixelCanvas canvas(1, 1);
    BYTE* bits = nullptr;
    HBITMAP bmp = CRenderEngine::CreateARGB32Bitmap(canvas.dc(), 4, 3, &bits);
    ASSERT_NE(nullptr, bmp);
    ASSERT_NE(nullptr, bits);
    DIBSECTION ds = {};
    GetObject(bmp, sizeof(ds), &ds);
    EXPECT_EQ(4, ds.dsBmih.biWidth);
    EXPECT_EQ(3, ds.dsBmih.biHeight);
    EXPECT_EQ(32, ds.dsBmih.biBitCount);
    // The first row in memory is the bottom row of the picture.
    reinterpret_cast<DWORD*>(bits)[0] = 0x00123456;
    HDC mem = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mem, bmp);
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), GetPixel(mem, 0, 2));
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(bmp);
}

TEST(CheckAlphaColor, NudgesPureBlackOnly)
{
    struct { DWORD in, out; } cases[] = {
        {0xFF000000, 0xFF000001}, {0x00000000, 0x00000001}, {0xAA000000, 0xAA000001},
        {0xFF000100, 0xFF000100}, {0xFF123456, 0xFF123456},
    };
    for (const auto& c : cases) {
        DWORD colour = c.in;
        CRenderEngine::CheckAlphaColor(colour);
        EXPECT_EQ(c.out, colour) << std::hex << c.in;
    }
}

TEST(AdjustColor, ShiftsHueSaturationAndLightness)
{
    struct { DWORD in; short h, s, l; DWORD out; } cases[] = {
        {0xFFFF0000, 180, 100, 100, 0xFFFF0000},  // neutral: unchanged
        {0x12345678, 180, 100, 100, 0x12345678},
        {0xFFFF0000, 300, 100, 100, 0xFF00FF00},  // red turned by 120 degrees
        {0xFFFF0000, 60, 100, 100, 0xFF0000FF},   // and back the other way
        {0x80FF0000, 180, 100, 0, 0x80000000},    // lightness 0: black, alpha kept
        {0xFF808080, 180, 100, 200, 0xFFFFFFFF},  // grey (lightness 128/255) doubled: white
        {0xFFFF0000, 180, 0, 100, 0xFF7F7F7F},    // no saturation: mid grey
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.out, CRenderEngine::AdjustColor(c.in, c.h, c.s, c.l)) << std::hex << c.in << " " << c.h;
}

TEST(AdjustImage, AlwaysStartsFromTheSavedPixels)
{
    KiteLib::tagTImageInfo info;
    info.hBitmap = MakeImage(2, 1, {0xFFFF0000, 0x80FF0000});
    info.nWidth = 2;
    info.nHeight = 1;
    info.bHasAlpha = true;
    info.bUseHSL = true;
    info.dwMask = 0;
    info.pPixels = new DWORD[2];
    info.pSavedPixels = new DWORD[2]{0xFFFF0000, 0x80FF0000};
    memcpy(info.pPixels, info.pSavedPixels, 8);

    CRenderEngine::AdjustImage(true, &info, 300, 100, 100);
    EXPECT_EQ(0xFF00FF00u, info.pPixels[0]);
    EXPECT_EQ(0x8000FF00u, info.pPixels[1]);  // alpha byte kept
    CRenderEngine::AdjustImage(true, &info, 300, 100, 100);  // no accumulation
    EXPECT_EQ(0xFF00FF00u, info.pPixels[0]);
    CRenderEngine::AdjustImage(true, &info, 180, 100, 100);  // neutral: restored
    EXPECT_EQ(0xFFFF0000u, info.pPixels[0]);
    CRenderEngine::AdjustImage(false, &info, 300, 100, 100);  // off: restored
    EXPECT_EQ(0xFFFF0000u, info.pPixels[0]);

    info.bUseHSL = false;  // not taking part: untouched
    CRenderEngine::AdjustImage(true, &info, 300, 100, 100);
    EXPECT_EQ(0xFFFF0000u, info.pPixels[0]);
    CRenderEngine::AdjustImage(true, nullptr, 300, 100, 100);

    DeleteObject(info.hBitmap);
    delete[] info.pPixels;
    delete[] info.pSavedPixels;
}
