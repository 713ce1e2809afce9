// Gradients, lines and rounded-rectangle outlines.
#include "render_blend.h"
#include "render_engine.h"

namespace KiteLib {

namespace {

typedef BOOL(WINAPI* GradientFillFn)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG, ULONG);

// Looked up once per process on the first gradient.
bool g_bGradientResolved = false;
AlphaBlendFn g_pfnGradientBlend = NULL;
GradientFillFn g_pfnGradientFill = NULL;

COLORREF ToColorRef(DWORD argb)
{
    return RGB(GetBValue(argb), GetGValue(argb), GetRValue(argb));
}

void FillBands(HDC hDC, const RECT& rc, DWORD dwFirst, DWORD dwSecond, bool bVertical, int nSteps)
{
    int nShift = 1;
    if (nSteps >= 64) nShift = 6;
    else if (nSteps >= 32) nShift = 5;
    else if (nSteps >= 16) nShift = 4;
    else if (nSteps >= 8) nShift = 3;
    else if (nSteps >= 4) nShift = 2;
    const int nLines = 1 << nShift;
    for (int i = 0; i < nLines; ++i) {
        const BYTE r = static_cast<BYTE>((GetBValue(dwSecond) * (nLines - i) + GetBValue(dwFirst) * i) >> nShift);
        const BYTE g = static_cast<BYTE>((GetGValue(dwSecond) * (nLines - i) + GetGValue(dwFirst) * i) >> nShift);
        const BYTE b = static_cast<BYTE>((GetRValue(dwSecond) * (nLines - i) + GetRValue(dwFirst) * i) >> nShift);
        RECT r2 = rc;
        if (bVertical) {
            const int h = rc.bottom - rc.top;
            r2.bottom = rc.bottom - ((i * h) >> nShift);
            r2.top = rc.bottom - (((i + 1) * h) >> nShift);
            if (r2.bottom - r2.top <= 0) continue;
        } else {
            const int w = rc.right - rc.left;
            r2.right = rc.right - ((i * w) >> nShift);
            r2.left = rc.right - (((i + 1) * w) >> nShift);
            if (r2.right - r2.left <= 0) continue;
        }
        HBRUSH hBrush = ::CreateSolidBrush(RGB(r, g, b));
        ::FillRect(hDC, &r2, hBrush);
        ::DeleteObject(hBrush);
    }
}

}  // namespace

void CRenderEngine::DrawGradient(HDC hDC, const RECT& rc, DWORD dwFirst, DWORD dwSecond,
                                 bool bVertical, int nSteps)
{
    if (!g_bGradientResolved) {
        g_bGradientResolved = true;
        g_pfnGradientBlend = ResolveAlphaBlend();
        HMODULE msimg = ::GetModuleHandleA("msimg32.dll");
        if (msimg)
            g_pfnGradientFill = reinterpret_cast<GradientFillFn>(::GetProcAddress(msimg, "GradientFill"));
    }

    const BYTE bAlpha = static_cast<BYTE>(((dwFirst >> 24) + (dwSecond >> 24)) >> 1);
    if (bAlpha == 0) return;

    const int cx = rc.right - rc.left;
    const int cy = rc.bottom - rc.top;
    RECT rcPaint = rc;
    HDC hPaintDC = hDC;
    HBITMAP hPaintBitmap = NULL;
    HBITMAP hOldPaintBitmap = NULL;
    if (bAlpha < 255) {
        rcPaint.left = rcPaint.top = 0;
        rcPaint.right = cx;
        rcPaint.bottom = cy;
        hPaintDC = ::CreateCompatibleDC(hDC);
        hPaintBitmap = ::CreateCompatibleBitmap(hDC, cx, cy);
        hOldPaintBitmap = static_cast<HBITMAP>(::SelectObject(hPaintDC, hPaintBitmap));
    }

    if (g_pfnGradientFill) {
        TRIVERTEX triv[2] = {
            {rcPaint.left, rcPaint.top, static_cast<COLOR16>(GetBValue(dwFirst) << 8),
             static_cast<COLOR16>(GetGValue(dwFirst) << 8), static_cast<COLOR16>(GetRValue(dwFirst) << 8), 0xFF00},
            {rcPaint.right, rcPaint.bottom, static_cast<COLOR16>(GetBValue(dwSecond) << 8),
             static_cast<COLOR16>(GetGValue(dwSecond) << 8), static_cast<COLOR16>(GetRValue(dwSecond) << 8), 0xFF00}};
        GRADIENT_RECT grc = {0, 1};
        g_pfnGradientFill(hPaintDC, triv, 2, &grc, 1,
                          bVertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
    } else {
        FillBands(hPaintDC, rcPaint, dwFirst, dwSecond, bVertical, nSteps);
    }

    if (bAlpha < 255) {
        BLENDFUNCTION bf = {AC_SRC_OVER, 0, bAlpha, AC_SRC_ALPHA};
        g_pfnGradientBlend(hDC, rc.left, rc.top, cx, cy, hPaintDC, 0, 0, cx, cy, bf);
        ::SelectObject(hPaintDC, hOldPaintBitmap);
        ::DeleteObject(hPaintBitmap);
        ::DeleteDC(hPaintDC);
    }
}

void CRenderEngine::DrawLine(HDC hDC, const RECT& rc, int nSize, DWORD dwPenColor, int nStyle)
{
    LOGPEN lg;
    lg.lopnColor = ToColorRef(dwPenColor);
    lg.lopnStyle = nStyle;
    lg.lopnWidth.x = nSize;
    lg.lopnWidth.y = 0;
    HPEN hPen = ::CreatePenIndirect(&lg);
    HPEN hOldPen = static_cast<HPEN>(::SelectObject(hDC, hPen));
    POINT ptTemp = {0, 0};
    ::MoveToEx(hDC, rc.left, rc.top, &ptTemp);
    ::LineTo(hDC, rc.right, rc.bottom);
    ::SelectObject(hDC, hOldPen);
    ::DeleteObject(hPen);
}

void CRenderEngine::DrawRoundRect(HDC hDC, const RECT& rc, int nSize, int width, int height,
                                  DWORD dwPenColor, int nStyle)
{
    HPEN hPen = ::CreatePen(nStyle, nSize, ToColorRef(dwPenColor));
    HPEN hOldPen = static_cast<HPEN>(::SelectObject(hDC, hPen));
    HGDIOBJ hOldBrush = ::SelectObject(hDC, ::GetStockObject(NULL_BRUSH));
    ::RoundRect(hDC, rc.left, rc.top, rc.right, rc.bottom, width, height);
    ::SelectObject(hDC, hOldBrush);  // the caller's brush fills again afterwards
    ::SelectObject(hDC, hOldPen);
    ::DeleteObject(hPen);
}

}  // namespace KiteLib
