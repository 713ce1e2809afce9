#include "render_clip.h"

#include <stdlib.h>
#include <string.h>

#include "control.h"
#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

// --- Clip guard -------------------------------------------------------------

CRenderClip::CRenderClip() : hDC(NULL), hRgn(NULL), hOldRgn(NULL)
{
    ::SetRectEmpty(&rcItem);
}

CRenderClip::~CRenderClip()
{
    if (hDC) ::SelectClipRgn(hDC, hOldRgn);
    if (hOldRgn) ::DeleteObject(hOldRgn);
    if (hRgn) ::DeleteObject(hRgn);
}

namespace {

// A copy of the clip region in force, NULL when the DC has none. Restoring the
// copy (and NULL selects no clip) brings back exactly the clip that was there,
// also when it was no rectangle (a rounded parent's clip, for instance).
HRGN CopyClipRegion(HDC hDC)
{
    HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
    if (::GetClipRgn(hDC, hRgn) != 1) {
        ::DeleteObject(hRgn);
        return NULL;
    }
    return hRgn;
}

}  // namespace

void CRenderClip::GenerateClip(HDC hDC, RECT rc, CRenderClip& clip)
{
    clip.hOldRgn = CopyClipRegion(hDC);
    clip.hRgn = ::CreateRectRgnIndirect(&rc);
    ::ExtSelectClipRgn(hDC, clip.hRgn, RGN_AND);
    clip.hDC = hDC;
    clip.rcItem = rc;
}

void CRenderClip::GenerateRoundClip(HDC hDC, RECT rc, RECT rcItem, int width, int height,
                                    CRenderClip& clip)
{
    clip.hOldRgn = CopyClipRegion(hDC);
    clip.hRgn = ::CreateRectRgnIndirect(&rc);
    HRGN hRgnItem = ::CreateRoundRectRgn(rcItem.left, rcItem.top, rcItem.right + 1,
                                         rcItem.bottom + 1, width, height);
    ::CombineRgn(clip.hRgn, clip.hRgn, hRgnItem, RGN_AND);
    ::ExtSelectClipRgn(hDC, clip.hRgn, RGN_AND);
    clip.hDC = hDC;
    clip.rcItem = rc;
    ::DeleteObject(hRgnItem);
}

void CRenderClip::UseOldClipBegin(HDC hDC, CRenderClip& clip)
{
    ::SelectClipRgn(hDC, clip.hOldRgn);
}

void CRenderClip::UseOldClipEnd(HDC hDC, CRenderClip& clip)
{
    ::SelectClipRgn(hDC, clip.hRgn);
}

// --- Surfaces and colours ---------------------------------------------------

HBITMAP CRenderEngine::CreateARGB32Bitmap(HDC hDC, int cx, int cy, BYTE** pBits)
{
    LPBITMAPINFO lpbiSrc = static_cast<LPBITMAPINFO>(calloc(1, sizeof(BITMAPINFOHEADER)));
    if (lpbiSrc == NULL) return NULL;

    lpbiSrc->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    lpbiSrc->bmiHeader.biWidth = cx;
    lpbiSrc->bmiHeader.biHeight = cy;
    lpbiSrc->bmiHeader.biPlanes = 1;
    lpbiSrc->bmiHeader.biBitCount = 32;
    lpbiSrc->bmiHeader.biCompression = BI_RGB;
    lpbiSrc->bmiHeader.biSizeImage = cx * cy;

    void* bits = NULL;
    HBITMAP hBitmap = ::CreateDIBSection(hDC, lpbiSrc, DIB_RGB_COLORS, &bits, NULL, 0);
    if (pBits) *pBits = static_cast<BYTE*>(bits);
    free(lpbiSrc);
    return hBitmap;
}

void CRenderEngine::CheckAlphaColor(DWORD& dwColor)
{
    if ((dwColor & 0x00FFFFFF) == 0) dwColor += 1;
}

namespace {

void ColorToHsl(DWORD clr, float* H, float* S, float* L)
{
    const float r = static_cast<BYTE>(clr >> 16) / 255.0f;
    const float g = static_cast<BYTE>(clr >> 8) / 255.0f;
    const float b = static_cast<BYTE>(clr) / 255.0f;
    float mx = r > g ? r : g;
    if (b > mx) mx = b;
    float mn = r < g ? r : g;
    if (b < mn) mn = b;
    *L = (mx + mn) * 0.5f;
    if (mx == mn) {
        *H = 0.0f;
        *S = 0.0f;
        return;
    }
    const float d = mx - mn;
    float h;
    if (mn == r) h = 3.0f - (g - b) / d;
    else if (mn == g) h = 5.0f - (b - r) / d;
    else h = 1.0f - (r - g) / d;
    if (h >= 6.0f) h -= 6.0f;
    *H = h * 60.0f;
    *S = (2.0f * *L <= 1.0f) ? d / (mx + mn) : d / (2.0f - mx - mn);
}

float HslChannel(float m1, float m2, float t)
{
    if (t < 0.0f) t += 1.0f;
    else if (t > 1.0f) t -= 1.0f;
    if (6.0f * t < 1.0f) return m1 + (m2 - m1) * 6.0f * t;
    if (2.0f * t < 1.0f) return m2;
    if (3.0f * t < 2.0f) return m1 + (m2 - m1) * (2.0f / 3.0f - t) * 6.0f;
    return m1;
}

BYTE ToByte(float v)
{
    float x = v * 255.0f;
    if (x < 0.0f) x = 0.0f;
    if (x > 255.0f) x = 255.0f;
    return static_cast<BYTE>(static_cast<int>(x));
}

// Writes the colour into the target, keeping the target's alpha byte.
void HslToColor(DWORD* clr, float H, float S, float L)
{
    const float h = H / 360.0f;
    const float m2 = (2.0f * L < 1.0f) ? L * (1.0f + S) : L + S - L * S;
    const float m1 = 2.0f * L - m2;
    const BYTE r = ToByte(HslChannel(m1, m2, h + 1.0f / 3.0f));
    const BYTE g = ToByte(HslChannel(m1, m2, h));
    const BYTE b = ToByte(HslChannel(m1, m2, h - 1.0f / 3.0f));
    *clr = (*clr & 0xFF000000) | (static_cast<DWORD>(r) << 16) | (static_cast<DWORD>(g) << 8) | b;
}

void ShiftHsl(float* H, float* S, float* L, short hue, short sat, short light)
{
    *H += hue - 180;
    if (*H <= 0.0f) *H += 360.0f;
    *S = *S * sat / 100.0f;
    *L = *L * light / 100.0f;
}

bool IsNeutralShift(short H, short S, short L)
{
    return H == 180 && S == 100 && L == 100;
}

}  // namespace

DWORD CRenderEngine::AdjustColor(DWORD dwColor, short H, short S, short L)
{
    if (IsNeutralShift(H, S, L)) return dwColor;
    float fH, fS, fL;
    ColorToHsl(dwColor, &fH, &fS, &fL);
    ShiftHsl(&fH, &fS, &fL, H, S, L);
    HslToColor(&dwColor, fH, fS, fL);
    return dwColor;
}

void CRenderEngine::AdjustImage(bool bUseHSL, tagTImageInfo* imageInfo, short H, short S, short L)
{
    if (imageInfo == NULL || !imageInfo->bUseHSL || imageInfo->hBitmap == NULL ||
        imageInfo->pPixels == NULL || imageInfo->pSavedPixels == NULL)
        return;
    const int count = imageInfo->nWidth * imageInfo->nHeight;
    if (!bUseHSL || IsNeutralShift(H, S, L)) {
        memcpy(imageInfo->pPixels, imageInfo->pSavedPixels, count * 4);
        return;
    }
    for (int i = 0; i < count; ++i) {
        float fH, fS, fL;
        ColorToHsl(imageInfo->pSavedPixels[i], &fH, &fS, &fL);
        ShiftHsl(&fH, &fS, &fL, H, S, L);
        HslToColor(&imageInfo->pPixels[i], fH, fS, fL);
    }
}

// Paints a control into an off-screen surface and returns its picture (the
// rectangle's size, 32 bits per pixel); the caller owns the bitmap.
HBITMAP CRenderEngine::GenerateBitmap(CPaintManagerUI* pManager, CControlUI* pControl, RECT rc)
{
    const int cx = rc.right - rc.left;
    const int cy = rc.bottom - rc.top;
    if (pManager == NULL || pControl == NULL || cx <= 0 || cy <= 0) return NULL;
    HDC hPaintDC = ::CreateCompatibleDC(pManager->GetPaintDC());
    HBITMAP hPaintBitmap = ::CreateCompatibleBitmap(pManager->GetPaintDC(), rc.right, rc.bottom);
    HBITMAP hOldPaintBitmap = static_cast<HBITMAP>(::SelectObject(hPaintDC, hPaintBitmap));
    pControl->DoPaint(hPaintDC, rc);

    BITMAPINFO bmi;
    ZeroMemory(&bmi, sizeof(bmi));
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    bmi.bmiHeader.biSizeImage = cx * cy * 4;
    LPDWORD pDest = NULL;
    HDC hCloneDC = ::CreateCompatibleDC(pManager->GetPaintDC());
    HBITMAP hBitmap = ::CreateDIBSection(pManager->GetPaintDC(), &bmi, DIB_RGB_COLORS,
                                         reinterpret_cast<void**>(&pDest), NULL, 0);
    if (hBitmap != NULL) {
        HBITMAP hOldBitmap = static_cast<HBITMAP>(::SelectObject(hCloneDC, hBitmap));
        ::BitBlt(hCloneDC, 0, 0, cx, cy, hPaintDC, rc.left, rc.top, SRCCOPY);
        ::SelectObject(hCloneDC, hOldBitmap);
        ::GdiFlush();
    }
    ::DeleteDC(hCloneDC);
    ::SelectObject(hPaintDC, hOldPaintBitmap);
    ::DeleteObject(hPaintBitmap);
    ::DeleteDC(hPaintDC);
    return hBitmap;
}

}  // namespace KiteLib
