/*
 * Keeps a colour as three integers, m_nCurH, m_nCurS and m_nCurB, and draws from them a field of
 * hue and lightness and a strip of saturation. DoInit creates the bitmap, its memory DC and a byte
 * buffer; until it has succeeded the update methods and the painting do nothing. The update
 * methods fill the buffer and copy it into the bitmap, which PaintPallet stretches to the control.
 * A mouse point passes from DoEvent to TakePalletPoint or TakeBarPoint, which change the integers
 * and recompute just the other picture, since neither picture depends on the values chosen in it.
 */
#include "palette/color_palette.h"

#include <stdlib.h>
#include <string.h>

#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

namespace {

// The bitmap holds the palette in rows 1 to 200 and the bar from row 210 down. A bar of
// kMaxBarHeight rows ends at row 210 + 150 - 1 = 359, the last one, so these numbers have to
// change together.
const int kBitmapWidth = 400;
const int kBitmapHeight = 360;
const int kPalletColumns = 360;
const int kPalletRows = 200;
const int kBarColumns = 200;
const int kBarTop = 210;
const int kMaxBarHeight = 150;

// Every step is rounded to single precision through memory, so the colours
// come out alike whether the compiler keeps floats in wider registers or not.
inline float F(double value)
{
    volatile float rounded = static_cast<float>(value);
    return rounded;
}

const float kThird = 0.33333334f;
const float kTwoThirds = 0.6666667f;

// Computes one colour channel, with t being the hue, shifted by a third for red and blue and
// wrapped into 0..1 here. The channel rises from p to q over the first sixth, stays at q up to a
// half, falls back to p by two thirds and rests there. With p = 0, q = 1 and t = 1/12 the rising
// branch gives 6 / 12 = 0.5.
float HueComponent(float p, float q, float t)
{
    if (t < 0) t = F(t + 1.0f);
    if (t > 1) t = F(t - 1.0f);
    if (F(6.0f * t) < 1) return F(p + F(F(F(q - p) * 6.0f) * t));
    if (F(2.0f * t) < 1) return q;
    if (F(3.0f * t) < 2) return F(p + F(F(F(q - p) * F(kTwoThirds - t)) * 6.0f));
    return p;
}

// Truncates instead of rounding: 0.5 gives 127.5 and so 127.
BYTE ToByte(float value) { return static_cast<BYTE>(static_cast<int>(static_cast<double>(value) * 255.0) & 0xFF); }

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

}  // namespace

DWORD KiteHslToRgb(float h, float s, float l)
{
    if (s == 0) {
        const BYTE grey = ToByte(l);
        return RGB(grey, grey, grey);
    }
    // q is the highest and p the lowest channel value, with l halfway between them. Pure red (h =
    // 0, s = 1, l = 0.5) has q = 1 and p = 0, and the shifted hues 1/3, 0 and 2/3 yield 255, 0 and
    // 0.
    const float q = l < 0.5f ? F(static_cast<double>(l) * (1.0 + s)) : F(static_cast<double>(l) + s - static_cast<double>(l) * s);
    const float p = F(2.0 * l - q);
    const BYTE r = ToByte(HueComponent(p, q, F(static_cast<double>(h) + kThird)));
    const BYTE g = ToByte(HueComponent(p, q, h));
    const BYTE b = ToByte(HueComponent(p, q, F(static_cast<double>(h) - kThird)));
    return RGB(r, g, b);
}

void KiteRgbToHsl(BYTE r8, BYTE g8, BYTE b8, float* h, float* s, float* l)
{
    const float r = F(r8 / 255.0);
    const float g = F(g8 / 255.0);
    const float b = F(b8 / 255.0);
    const float fMax = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const float fMin = r < g ? (r < b ? r : b) : (g < b ? g : b);
    *l = F(F(fMax + fMin) * 0.5f);
    const float delta = F(fMax - fMin);
    // A grey has no hue. Returning here also keeps zero divisors out of the lines below: delta
    // itself, and fMax + fMin for black.
    if (delta == 0) {
        *h = 0;
        *s = 0;
        return;
    }
    *s = *l < 0.5f ? F(delta / F(fMax + fMin)) : F(delta / F(F(2.0f - fMax) - fMin));
    const float dr = F(F(F(F(fMax - r) / 6.0f) + F(delta / 2.0f)) / delta);
    const float dg = F(F(F(F(fMax - g) / 6.0f) + F(delta / 2.0f)) / delta);
    const float db = F(F(F(F(fMax - b) / 6.0f) + F(delta / 2.0f)) / delta);
    float hue = 0;
    // fMax is a copy of one channel, so testing floats for equality is exact here. The strongest
    // channel sets the base, 0, 1/3 or 2/3, and the other two shift it by at most a sixth. Magenta
    // (255, 0, 255) takes the red branch with 0.5 - 0.667 = -0.167, which the wrap below turns
    // into 0.833, or 300 degrees.
    if (r == fMax) hue = F(db - dg);
    else if (g == fMax) hue = F(F(kThird + dr) - db);
    else if (b == fMax) hue = F(F(kTwoThirds + dg) - dr);
    if (hue < 0) hue = F(hue + 1.0f);
    if (hue > 1) hue = F(hue - 1.0f);
    *h = hue;
}

CColorPaletteUI::CColorPaletteUI()
    : m_MemDc(NULL),
      m_hMemBitmap(NULL),
      m_pBits(NULL),
      m_uButtonState(0),
      m_bIsInBar(false),
      m_bIsInPallet(false),
      m_nCurH(180),
      m_nCurS(200),
      m_nCurB(100),
      m_nPalletHeight(200),
      m_nBarHeight(10)
{
    ZeroMemory(&m_bmInfo, sizeof(m_bmInfo));
    m_ptLastPalletMouse.x = 0;
    m_ptLastPalletMouse.y = 0;
}

CColorPaletteUI::~CColorPaletteUI() { FreeBitmap(); }

CControlUI* CColorPaletteUI::CreateControl() { return new CColorPaletteUI; }

LPCSTR CColorPaletteUI::GetClass() const { return "ColorPaletteUI"; }

LPVOID CColorPaletteUI::GetInterface(LPCSTR pstrName)
{
    // This comparison is case-sensitive.
    if (pstrName != NULL && strcmp(pstrName, "ColorPalette") == 0) return this;
    return CControlUI::GetInterface(pstrName);
}

void CColorPaletteUI::SetPalletHeight(int nHeight) { m_nPalletHeight = nHeight; }

int CColorPaletteUI::GetPalletHeight() const { return m_nPalletHeight; }

// The limit keeps the bar inside the bitmap, because UpdateBarData writes m_nBarHeight rows
// without a check of its own.
void CColorPaletteUI::SetBarHeight(int nHeight) { m_nBarHeight = nHeight > kMaxBarHeight ? kMaxBarHeight : nHeight; }

int CColorPaletteUI::GetBarHeight() const { return m_nBarHeight; }

void CColorPaletteUI::SetThumbImage(LPCSTR pszImage)
{
    if (m_strThumbImage == pszImage) return;
    m_strThumbImage = pszImage;
    NeedUpdate();
}

LPCSTR CColorPaletteUI::GetThumbImage() const { return m_strThumbImage; }

DWORD CColorPaletteUI::GetSelectColor()
{
    const DWORD dwColor = KiteHslToRgb(F(m_nCurH / 360.0), F(m_nCurS / 200.0), F(m_nCurB / 200.0));
    // KiteHslToRgb returns red in the lowest byte, so red and blue change places here; alpha is
    // set to opaque.
    return 0xFF000000 | (GetRValue(dwColor) << 16) | (GetGValue(dwColor) << 8) | GetBValue(dwColor);
}

void CColorPaletteUI::SetSelectColor(DWORD dwColor)
{
    float h = 0;
    float s = 0;
    float l = 0;
    KiteRgbToHsl(static_cast<BYTE>(dwColor >> 16), static_cast<BYTE>(dwColor >> 8), static_cast<BYTE>(dwColor), &h, &s,
                 &l);
    // The conversions truncate, so a colour may come back slightly changed. Grey 128 has lightness
    // 0.502, stored as 100, and GetSelectColor then returns grey 127.
    m_nCurH = static_cast<int>(F(static_cast<double>(h) * 360));
    m_nCurS = static_cast<int>(F(static_cast<double>(s) * 200));
    m_nCurB = static_cast<int>(F(static_cast<double>(l) * 200));
    NeedUpdate();
    UpdatePalletData();
}

void CColorPaletteUI::FreeBitmap()
{
    // The DC goes first because GDI does not delete a bitmap that is still selected into one.
    // Clearing the members afterwards lets this run repeatedly, as DoInit and the destructor need.
    if (m_MemDc != NULL) ::DeleteDC(m_MemDc);
    if (m_hMemBitmap != NULL) ::DeleteObject(m_hMemBitmap);
    free(m_pBits);
    m_MemDc = NULL;
    m_hMemBitmap = NULL;
    m_pBits = NULL;
    ZeroMemory(&m_bmInfo, sizeof(m_bmInfo));
}

// A second initialisation (the control attached again) starts afresh.
void CColorPaletteUI::DoInit()
{
    FreeBitmap();
    if (m_pManager == NULL) return;
    HDC hPaintDC = m_pManager->GetPaintDC();
    m_MemDc = ::CreateCompatibleDC(hPaintDC);
    // The bitmap takes the colour depth of the paint DC, so its layout is known only after
    // GetObject has filled m_bmInfo. It stays selected in m_MemDc, through which PaintPallet reads
    // it.
    m_hMemBitmap = ::CreateCompatibleBitmap(hPaintDC, kBitmapWidth, kBitmapHeight);
    if (m_MemDc == NULL || m_hMemBitmap == NULL) {
        FreeBitmap();
        return;
    }
    ::SelectObject(m_MemDc, m_hMemBitmap);
    ::GetObject(m_hMemBitmap, sizeof(m_bmInfo), &m_bmInfo);
    // At 32 bits per pixel a row takes 400 * 4 bytes, which makes a buffer of 576000 bytes.
    const size_t nBytes = static_cast<size_t>(m_bmInfo.bmWidthBytes) * m_bmInfo.bmHeight;
    m_pBits = static_cast<BYTE*>(malloc(nBytes));
    if (m_pBits == NULL) {
        FreeBitmap();
        return;
    }
    ::GetBitmapBits(m_hMemBitmap, static_cast<LONG>(nBytes), m_pBits);
}

// Pixels are three bytes blue, green, red; black is stored as red 1.
void CColorPaletteUI::PutPixel(int x, int y, DWORD dwColor)
{
    DWORD c = dwColor | 0xFF000000;
    if (c == 0xFF000000) c = 0xFF000001;
    // At 32 bits per pixel x = 10 starts at byte 40 of its row, and the fourth byte of the pixel
    // is left alone. Nothing is checked here: callers test m_pBits first and keep x and y inside
    // the bitmap.
    BYTE* p = m_pBits + x * m_bmInfo.bmBitsPixel / 8 + y * m_bmInfo.bmWidthBytes;
    p[0] = static_cast<BYTE>(c >> 16);
    p[1] = static_cast<BYTE>(c >> 8);
    p[2] = static_cast<BYTE>(c);
}

// Without a bitmap of at least three bytes per pixel (not initialised, or a
// display of fewer colours) nothing is written.
void CColorPaletteUI::UpdatePalletData()
{
    if (m_pBits == NULL || m_bmInfo.bmBitsPixel < 24) return;
    const float s = F(m_nCurS / 200.0);
    // Lightness grows upwards, from 0 in row 200 to 199 / 200 in row 1. Row 0 is not filled, which
    // is why PaintPallet reads from row 1.
    for (int y = kPalletRows; y >= 1; y--) {
        const float l = F((kPalletRows - y) / 200.0);
        for (int x = 0; x < kPalletColumns; x++) PutPixel(x, y, KiteHslToRgb(F(x / 360.0), s, l));
    }
    ::SetBitmapBits(m_hMemBitmap, m_bmInfo.bmWidthBytes * m_bmInfo.bmHeight, m_pBits);
}

void CColorPaletteUI::UpdateBarData()
{
    if (m_pBits == NULL || m_bmInfo.bmBitsPixel < 24) return;
    const float h = F(m_nCurH / 360.0);
    const float l = F(m_nCurB / 200.0);
    // The rows are all alike, with saturation running from 0 to 199 / 200 across them. A height of
    // zero or less writes no row.
    for (int i = 0; i < m_nBarHeight; i++) {
        for (int x = 0; x < kBarColumns; x++) PutPixel(x, kBarTop + i, KiteHslToRgb(h, F(x / 200.0), l));
    }
    ::SetBitmapBits(m_hMemBitmap, m_bmInfo.bmWidthBytes * m_bmInfo.bmHeight, m_pBits);
}

void CColorPaletteUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    CControlUI::SetPos(rc, bNeedInvalidate);
    // The thumb is placed again from hue and lightness, so it stays on its colour when the control
    // is resized. Hue 180 in a width of 300 lies 150 pixels from the left; lightness 150 in a
    // palette 200 high lies 50 pixels below the top.
    m_ptLastPalletMouse.x = m_rcItem.left + (m_rcItem.right - m_rcItem.left) * m_nCurH / 360;
    m_ptLastPalletMouse.y = m_rcItem.top + (200 - m_nCurB) * m_nPalletHeight / 200;
    UpdatePalletData();
    UpdateBarData();
}

void CColorPaletteUI::TakePalletPoint(POINT pt)
{
    const int nWidth = m_rcItem.right - m_rcItem.left;
    // An empty area would make the divisions below fail, so the choice stays as it was.
    if (nWidth <= 0 || m_nPalletHeight <= 0) return;
    // In a palette 180 wide and 100 high, a point 45 right of and 25 below the corner gives h = 90
    // and v = 50, hence lightness 150. Points outside count as the nearest edge.
    const int h = Clamp((pt.x - m_rcItem.left) * 360 / nWidth, 0, 360);
    const int v = Clamp((pt.y - m_rcItem.top) * 200 / m_nPalletHeight, 0, 200);
    m_ptLastPalletMouse.x = Clamp(pt.x, m_rcItem.left, m_rcItem.right);
    m_ptLastPalletMouse.y = Clamp(pt.y, m_rcItem.top, m_rcItem.top + m_nPalletHeight);
    m_nCurH = h;
    m_nCurB = 200 - v;
    UpdateBarData();
}

void CColorPaletteUI::TakeBarPoint(int x)
{
    const int nWidth = m_rcItem.right - m_rcItem.left;
    if (nWidth <= 0) return;
    // The bar's thumb needs no stored position, as PaintPallet derives it from m_nCurS.
    m_nCurS = Clamp((x - m_rcItem.left) * 200 / nWidth, 0, 200);
    UpdatePalletData();
}

void CColorPaletteUI::DoEvent(TEventUI& event)
{
    CControlUI::DoEvent(event);
    const POINT pt = event.ptCursor;
    const RECT& rc = m_rcItem;
    if (event.nType == EventButtonDown) {
        if (pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.top + m_nPalletHeight) {
            m_uButtonState |= UISTATE_PUSHED;
            TakePalletPoint(pt);
            m_bIsInPallet = true;
            m_bIsInBar = false;
        }
        // The bar is measured from the bottom edge, the palette from the top. If a low control
        // makes them overlap, this later test decides which part the drag belongs to.
        if (pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.bottom - m_nBarHeight && pt.y < rc.bottom) {
            m_uButtonState |= UISTATE_PUSHED;
            TakeBarPoint(pt.x);
            m_bIsInBar = true;
            m_bIsInPallet = false;
        }
        Invalidate();
    } else if (event.nType == EventButtonUp) {
        // A press between the two parts does not set UISTATE_PUSHED, so its release sends nothing.
        // The flag must be read before it is cleared below.
        if ((m_uButtonState & UISTATE_PUSHED) != 0 && IsEnabled() && m_pManager != NULL)
            m_pManager->SendNotify(this, "colorchanged", GetSelectColor(), 0);
        m_uButtonState &= ~UISTATE_PUSHED;
        m_bIsInPallet = false;
        m_bIsInBar = false;
        Invalidate();
    } else if (event.nType == EventMouseMove) {
        if ((m_uButtonState & UISTATE_PUSHED) == 0) {
            m_bIsInBar = false;
            m_bIsInPallet = false;
        }
        if (m_bIsInPallet) {
            // The offsets are compared with the edges themselves, as the
            // palette has always done: a drag counts a little beyond it.
            if (pt.x - rc.left >= 0 && pt.y - rc.top >= 0 && pt.x - rc.left <= rc.right &&
                pt.y - rc.top <= rc.top + m_nPalletHeight)
                TakePalletPoint(pt);
        } else if (m_bIsInBar) {
            // The position needs no test, since TakeBarPoint clamps: dragging past an end gives
            // saturation 0 or 200.
            TakeBarPoint(pt.x);
        }
        Invalidate();
    }
}

void CColorPaletteUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    // Names must match in case, and atoi turns text that is not a number into 0.
    if (strcmp(pstrName, "palletheight") == 0) SetPalletHeight(atoi(pstrValue));
    else if (strcmp(pstrName, "barheight") == 0) SetBarHeight(atoi(pstrValue));
    else if (strcmp(pstrName, "thumbimage") == 0) SetThumbImage(pstrValue);
    else CControlUI::SetAttribute(pstrName, pstrValue);
}

void CColorPaletteUI::PaintBkColor(HDC hDC) { PaintPallet(hDC); }

void CColorPaletteUI::PaintPallet(HDC hDC)
{
    if (m_MemDc == NULL) return;
    // Saving the DC lets RestoreDC undo the stretch mode set for the two pictures.
    const int nSaved = ::SaveDC(hDC);
    ::SetStretchBltMode(hDC, HALFTONE);
    const int nWidth = m_rcItem.right - m_rcItem.left;
    ::StretchBlt(hDC, m_rcItem.left, m_rcItem.top, nWidth, m_nPalletHeight, m_MemDc, 0, 1, kPalletColumns, kPalletRows,
                 SRCCOPY);
    ::StretchBlt(hDC, m_rcItem.left, m_rcItem.bottom - m_nBarHeight, nWidth, m_nBarHeight, m_MemDc, 0, kBarTop,
                 kBarColumns, m_nBarHeight, SRCCOPY);
    const RECT rcPalletThumb = {m_ptLastPalletMouse.x - 4, m_ptLastPalletMouse.y - 4, m_ptLastPalletMouse.x + 4,
                                m_ptLastPalletMouse.y + 4};
    CRenderEngine::DrawImageString(hDC, m_pManager, rcPalletThumb, m_rcPaint, m_strThumbImage, NULL);
    // With a width of 300 and saturation 50 the thumb's centre lies 75 pixels from the left.
    const int x = m_rcItem.left + nWidth * m_nCurS / 200;
    const int y = m_rcItem.bottom - m_nBarHeight / 2;
    const RECT rcBarThumb = {x - 4, y - 4, x + 4, y + 4};
    CRenderEngine::DrawImageString(hDC, m_pManager, rcBarThumb, m_rcPaint, m_strThumbImage, NULL);
    ::RestoreDC(hDC, nSaved);
}

}  // namespace KiteLib
