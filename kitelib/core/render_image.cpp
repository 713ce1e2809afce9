// Nine-grid image drawing and the software stand-in for the system's AlphaBlend.
#include <math.h>
#include <stdlib.h>

#include "render_engine.h"
#include "render_blend.h"

namespace KiteLib {

namespace {

// Makes a 32-bit bottom-up DIB section of width x height on the DC; NULL when
// either the handle or its pixels are missing.
HBITMAP CreateBlendSurface(HDC hDC, int width, int height, BYTE** bits)
{
    BITMAPINFO bmi;
    ZeroMemory(&bmi, sizeof(bmi));
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = width;
    bmi.bmiHeader.biHeight = height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    bmi.bmiHeader.biSizeImage = width * height;
    void* pixels = NULL;
    HBITMAP hBitmap = ::CreateDIBSection(hDC, &bmi, DIB_RGB_COLORS, &pixels, NULL, 0);
    if (hBitmap == NULL || pixels == NULL) {
        if (hBitmap) ::DeleteObject(hBitmap);
        return NULL;
    }
    *bits = static_cast<BYTE*>(pixels);
    return hBitmap;
}

BYTE Channel(double v)
{
    const int x = static_cast<int>(v);
    return static_cast<BYTE>(x < 0 ? 0 : (x > 255 ? 255 : x));
}

}  // namespace

// Blends the source over the destination the way AlphaBlend does with
// AC_SRC_ALPHA: the source is premultiplied, so its colour is scaled by the
// constant alpha only, and the destination keeps (1 - a) of itself.
BOOL WINAPI SoftwareAlphaBlend(HDC hDcDest, int nXOriginDest, int nYOriginDest, int nWidthDest,
                               int nHeightDest, HDC hDcSrc, int nXOriginSrc, int nYOriginSrc,
                               int nWidthSrc, int nHeightSrc, BLENDFUNCTION blendFunction)
{
    if (nWidthDest <= 0 || nHeightDest <= 0) return FALSE;
    HDC hTempDC = ::CreateCompatibleDC(hDcDest);
    if (hTempDC == NULL) return FALSE;

    BYTE* pSrcBits = NULL;
    HBITMAP hSrcDib = CreateBlendSurface(hDcSrc, nWidthDest, nHeightDest, &pSrcBits);
    if (hSrcDib == NULL) {
        ::DeleteDC(hTempDC);
        return FALSE;
    }
    HBITMAP hOld = static_cast<HBITMAP>(::SelectObject(hTempDC, hSrcDib));
    ::StretchBlt(hTempDC, 0, 0, nWidthDest, nHeightDest, hDcSrc, nXOriginSrc, nYOriginSrc,
                 nWidthSrc, nHeightSrc, SRCCOPY);
    ::SelectObject(hTempDC, hOld);

    BYTE* pDestBits = NULL;
    HBITMAP hDestDib = CreateBlendSurface(hDcDest, nWidthDest, nHeightDest, &pDestBits);
    if (hDestDib == NULL) {
        ::DeleteObject(hSrcDib);
        ::DeleteDC(hTempDC);
        return FALSE;
    }
    hOld = static_cast<HBITMAP>(::SelectObject(hTempDC, hDestDib));
    ::BitBlt(hTempDC, 0, 0, nWidthDest, nHeightDest, hDcDest, nXOriginDest, nYOriginDest, SRCCOPY);
    ::SelectObject(hTempDC, hOld);

    const double constant = blendFunction.SourceConstantAlpha / 255.0;
    const int count = nWidthDest * nHeightDest;
    for (int i = 0; i < count; ++i) {
        BYTE* src = pSrcBits + i * 4;
        BYTE* dst = pDestBits + i * 4;
        double a = src[3] * constant / 255.0;
        if (a < 0) a = 0;
        for (int c = 0; c < 4; ++c)
            dst[c] = Channel(src[c] * constant + dst[c] * (1.0 - a));
    }

    hOld = static_cast<HBITMAP>(::SelectObject(hTempDC, hDestDib));
    ::BitBlt(hDcDest, nXOriginDest, nYOriginDest, nWidthDest, nHeightDest, hTempDC, 0, 0, SRCCOPY);
    ::SelectObject(hTempDC, hOld);

    ::DeleteObject(hSrcDib);
    ::DeleteObject(hDestDib);
    ::DeleteDC(hTempDC);
    return TRUE;
}

AlphaBlendFn ResolveAlphaBlend()
{
    AlphaBlendFn fn = NULL;
    HMODULE msimg = ::GetModuleHandleA("msimg32.dll");
    if (msimg) fn = reinterpret_cast<AlphaBlendFn>(::GetProcAddress(msimg, "AlphaBlend"));
    return fn ? fn : &SoftwareAlphaBlend;
}

namespace {

// Looked up once per process, on the first DrawImage; msimg32 is loaded by the
// first paint manager, so a draw before any manager keeps the fallback.
AlphaBlendFn g_pfnDrawImageBlend = NULL;
bool g_bDrawImageBlendResolved = false;

struct PieceDrawer {
    HDC hDC;
    HDC hMemDC;
    const RECT& rcPaint;
    bool blended;
    BLENDFUNCTION bf;

    bool Visible(const RECT& dest) const
    {
        RECT rcTemp;
        return ::IntersectRect(&rcTemp, &rcPaint, &dest) != FALSE;
    }

    // One piece, stretched from its source size to its destination size.
    void Stretch(const RECT& dest, int sx, int sy, int sw, int sh) const
    {
        if (!Visible(dest)) return;
        const int dw = dest.right - dest.left;
        const int dh = dest.bottom - dest.top;
        if (blended)
            g_pfnDrawImageBlend(hDC, dest.left, dest.top, dw, dh, hMemDC, sx, sy, sw, sh, bf);
        else
            ::StretchBlt(hDC, dest.left, dest.top, dw, dh, hMemDC, sx, sy, sw, sh, SRCCOPY);
    }

    // One tile at its own size, unscaled.
    void Copy(int x, int y, int w, int h, int sx, int sy) const
    {
        if (blended)
            g_pfnDrawImageBlend(hDC, x, y, w, h, hMemDC, sx, sy, w, h, bf);
        else
            ::BitBlt(hDC, x, y, w, h, hMemDC, sx, sy, SRCCOPY);
    }
};

void DrawCentre(const PieceDrawer& drawer, const RECT& rc, const RECT& rcBmpPart,
                const RECT& rcCorners, bool xtiled, bool ytiled)
{
    RECT rcDest = {rc.left + rcCorners.left, rc.top + rcCorners.top,
                   rc.right - rcCorners.right, rc.bottom - rcCorners.bottom};
    if (!drawer.Visible(rcDest)) return;

    const int sx = rcBmpPart.left + rcCorners.left;
    const int sy = rcBmpPart.top + rcCorners.top;
    const int sw = rcBmpPart.right - rcBmpPart.left - rcCorners.left - rcCorners.right;
    const int sh = rcBmpPart.bottom - rcBmpPart.top - rcCorners.top - rcCorners.bottom;
    const int tw = rcDest.right - rcDest.left;
    const int th = rcDest.bottom - rcDest.top;

    if (!xtiled && !ytiled) {
        drawer.Stretch(rcDest, sx, sy, sw, sh);
        return;
    }
    // A tile with no inner size cannot be repeated: the centre is left out.
    if ((xtiled && sw <= 0) || (ytiled && sh <= 0)) return;

    if (xtiled && ytiled) {
        const int cols = (sw + tw - 1) / sw;
        const int rows = (sh + th - 1) / sh;
        if (cols <= 0 || rows <= 0) return;
        for (int j = 0; j < rows; ++j) {
            const int top = rcDest.top + j * sh;
            const int bottom = top + sh < rcDest.bottom ? top + sh : rcDest.bottom;
            for (int i = 0; i < cols; ++i) {
                const int left = rcDest.left + i * sw;
                const int right = left + sw < rcDest.right ? left + sw : rcDest.right;
                drawer.Copy(left, top, right - left, bottom - top, sx, sy);
            }
        }
    } else if (xtiled) {
        const int cols = (sw + tw - 1) / sw;
        for (int i = 0; i < cols; ++i) {
            const int left = rcDest.left + i * sw;
            const int right = left + sw < rcDest.right ? left + sw : rcDest.right;
            RECT rcCol = {left, rcDest.top, right, rcDest.bottom};
            drawer.Stretch(rcCol, sx, sy, right - left, sh);
        }
    } else {
        const int rows = (sh + th - 1) / sh;
        for (int j = 0; j < rows; ++j) {
            const int top = rcDest.top + j * sh;
            const int bottom = top + sh < rcDest.bottom ? top + sh : rcDest.bottom;
            RECT rcRow = {rcDest.left, top, rcDest.right, bottom};
            drawer.Stretch(rcRow, sx, sy, sw, bottom - top);
        }
    }
}

void DrawBorders(const PieceDrawer& drawer, const RECT& rc, const RECT& s, const RECT& c)
{
    const int sw = s.right - s.left - c.left - c.right;
    const int sh = s.bottom - s.top - c.top - c.bottom;
    if (c.left > 0 && c.top > 0) {
        RECT d = {rc.left, rc.top, rc.left + c.left, rc.top + c.top};
        drawer.Stretch(d, s.left, s.top, c.left, c.top);
    }
    if (c.top > 0) {
        RECT d = {rc.left + c.left, rc.top, rc.right - c.right, rc.top + c.top};
        drawer.Stretch(d, s.left + c.left, s.top, sw, c.top);
    }
    if (c.right > 0 && c.top > 0) {
        RECT d = {rc.right - c.right, rc.top, rc.right, rc.top + c.top};
        drawer.Stretch(d, s.right - c.right, s.top, c.right, c.top);
    }
    if (c.left > 0) {
        RECT d = {rc.left, rc.top + c.top, rc.left + c.left, rc.bottom - c.bottom};
        drawer.Stretch(d, s.left, s.top + c.top, c.left, sh);
    }
    if (c.right > 0) {
        RECT d = {rc.right - c.right, rc.top + c.top, rc.right, rc.bottom - c.bottom};
        drawer.Stretch(d, s.right - c.right, s.top + c.top, c.right, sh);
    }
    if (c.left > 0 && c.bottom > 0) {
        RECT d = {rc.left, rc.bottom - c.bottom, rc.left + c.left, rc.bottom};
        drawer.Stretch(d, s.left, s.bottom - c.bottom, c.left, c.bottom);
    }
    if (c.bottom > 0) {
        RECT d = {rc.left + c.left, rc.bottom - c.bottom, rc.right - c.right, rc.bottom};
        drawer.Stretch(d, s.left + c.left, s.bottom - c.bottom, sw, c.bottom);
    }
    if (c.right > 0 && c.bottom > 0) {
        RECT d = {rc.right - c.right, rc.bottom - c.bottom, rc.right, rc.bottom};
        drawer.Stretch(d, s.right - c.right, s.bottom - c.bottom, c.right, c.bottom);
    }
}

}  // namespace

void CRenderEngine::DrawImage(HDC hDC, HBITMAP hBitmap, const RECT& rc, const RECT& rcPaint,
                              const RECT& rcBmpPart, const RECT& rcCorners, bool bAlpha,
                              BYTE uFade, bool hole, bool xtiled, bool ytiled)
{
    if (!g_bDrawImageBlendResolved) {
        g_bDrawImageBlendResolved = true;
        g_pfnDrawImageBlend = ResolveAlphaBlend();
    }
    if (hBitmap == NULL) return;

    HDC hCloneDC = ::CreateCompatibleDC(hDC);
    HBITMAP hOldBitmap = static_cast<HBITMAP>(::SelectObject(hCloneDC, hBitmap));
    ::SetStretchBltMode(hDC, HALFTONE);

    PieceDrawer drawer = {hDC, hCloneDC, rcPaint, bAlpha || uFade < 255,
                          {AC_SRC_OVER, 0, uFade, AC_SRC_ALPHA}};

    const bool sameSize = rc.right - rc.left == rcBmpPart.right - rcBmpPart.left &&
                          rc.bottom - rc.top == rcBmpPart.bottom - rcBmpPart.top;
    const bool noCorners = rcCorners.left == 0 && rcCorners.right == 0 && rcCorners.top == 0 &&
                           rcCorners.bottom == 0;
    if (!drawer.blended && sameSize && noCorners) {
        RECT rcTemp;
        if (::IntersectRect(&rcTemp, &rcPaint, &rc)) {
            ::BitBlt(hDC, rcTemp.left, rcTemp.top, rcTemp.right - rcTemp.left,
                     rcTemp.bottom - rcTemp.top, hCloneDC,
                     rcBmpPart.left + rcTemp.left - rc.left,
                     rcBmpPart.top + rcTemp.top - rc.top, SRCCOPY);
        }
    } else {
        if (!hole) DrawCentre(drawer, rc, rcBmpPart, rcCorners, xtiled, ytiled);
        DrawBorders(drawer, rc, rcBmpPart, rcCorners);
    }

    ::SelectObject(hCloneDC, hOldBitmap);
    ::DeleteDC(hCloneDC);
}

}  // namespace KiteLib
