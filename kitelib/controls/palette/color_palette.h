// CColorPaletteUI: a colour chooser in hue, saturation and lightness with
// integer components (hue 0..360, saturation 0..200, lightness 0..200). The
// upper part (the palette) shows every hue across and every lightness down at
// the current saturation; the lower part (the bar) every saturation at the
// current hue and lightness. A press or drag in either part chooses; the
// release sends "colorchanged" with the colour (0xAARRGGBB) as wParam. Both
// pictures are computed into a 400 x 360 off-screen bitmap and stretched.
#pragma once

#include "control.h"

namespace KiteLib {

// The colour (red in the lowest byte, as RGB()) of hue, saturation and
// lightness given as fractions 0..1, computed in single precision.
KITELIB_API DWORD KiteHslToRgb(float h, float s, float l);
// Hue, saturation and lightness (fractions 0..1) of a colour's red, green, blue.
KITELIB_API void KiteRgbToHsl(BYTE r, BYTE g, BYTE b, float* h, float* s, float* l);

class KITELIB_API CColorPaletteUI : public CControlUI {
public:
    CColorPaletteUI();
    virtual ~CColorPaletteUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual void DoInit();
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual void PaintBkColor(HDC hDC);
    virtual void PaintPallet(HDC hDC);

    void SetPalletHeight(int nHeight);
    int GetPalletHeight() const;
    void SetBarHeight(int nHeight);
    int GetBarHeight() const;
    void SetThumbImage(LPCSTR pszImage);
    LPCSTR GetThumbImage() const;
    DWORD GetSelectColor();
    void SetSelectColor(DWORD dwColor);

protected:
    void UpdatePalletData();
    void UpdateBarData();
    // Frees the device context, bitmap and pixel buffer.
    void FreeBitmap();
    void PutPixel(int x, int y, DWORD dwColor);
    // Hue, lightness and the palette thumb from a point; the thumb is clamped.
    void TakePalletPoint(POINT pt);
    void TakeBarPoint(int x);

    HDC m_MemDc;
    HBITMAP m_hMemBitmap;
    BITMAP m_bmInfo;
    BYTE* m_pBits;
    UINT m_uButtonState;
    bool m_bIsInBar;
    bool m_bIsInPallet;
    int m_nCurH;
    int m_nCurS;
    int m_nCurB;
    int m_nPalletHeight;
    int m_nBarHeight;
    POINT m_ptLastPalletMouse;
    CKiteString m_strThumbImage;
};

}  // namespace KiteLib
