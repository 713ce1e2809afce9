// The render engine: stateless drawing and image services that every control
// paints through. Its members are spread over files by concern:
//   render_clip.cpp    bitmaps for composing, colour fix-ups, hue/saturation/lightness
//   render_image.cpp   nine-grid image drawing and the alpha-blend fallback
//   render_shapes.cpp  gradients, lines and rounded rectangles
//   render_text.cpp    image attribute strings, colour fills, outlines, plain text
//   render_html.cpp    marked-up text
//   image_loader.cpp   loading images into premultiplied DIB sections
#pragma once

#include <windows.h>

#include "kite_export.h"
#include "kite_geometry.h"
#include "kite_string.h"

namespace Gdiplus {
class Image;
}

namespace KiteLib {

class CControlUI;
class CPaintManagerUI;
struct tagTDrawInfo;

// A loaded image. The caller of the loader owns the record, the bitmap and both
// pixel buffers and gives them back through CRenderEngine::FreeImage.
struct KITELIB_API tagTImageInfo {
    HBITMAP hBitmap;         // 32-bit top-down DIB section, premultiplied BGRA
    DWORD* pPixels;          // owned; the loader leaves it empty
    DWORD* pSavedPixels;     // owned; saved copy for hue/saturation/lightness
    int nWidth;
    int nHeight;
    bool bHasAlpha;          // some pixel is not opaque, or was keyed out
    bool bUseHSL;
    CKiteString sResType;
    DWORD dwMask;
};
typedef tagTImageInfo TImageInfo;

class KITELIB_API CRenderEngine {
public:
    // Composing surfaces and colours.
    static HBITMAP CreateARGB32Bitmap(HDC hDC, int cx, int cy, BYTE** pBits);
    // The control painted over the rectangle, as a 32-bit picture of the
    // rectangle's size; NULL on failure. The caller owns it.
    static HBITMAP GenerateBitmap(CPaintManagerUI* pManager, CControlUI* pControl, RECT rc);
    static void CheckAlphaColor(DWORD& dwColor);
    static DWORD AdjustColor(DWORD dwColor, short H, short S, short L);
    static void AdjustImage(bool bUseHSL, tagTImageInfo* imageInfo, short H, short S, short L);

    // Images.
    static void DrawImage(HDC hDC, HBITMAP hBitmap, const RECT& rc, const RECT& rcPaint,
                          const RECT& rcBmpPart, const RECT& rcCorners, bool bAlpha,
                          BYTE uFade = 255, bool hole = false, bool xtiled = false,
                          bool ytiled = false);

    // Images named by attribute strings, through the manager's caches.
    static bool DrawImageString(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint,
                                LPCSTR pStrImage, LPCSTR pStrModify = NULL, HINSTANCE instance = NULL);
    static bool DrawImageInfo(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint,
                              const tagTDrawInfo* pDrawInfo, HINSTANCE instance = NULL);

    // Colours and outlines (GDI+: translucent colours blend).
    static void DrawColor(HDC hDC, const RECT& rc, DWORD color);
    static void DrawRect(HDC hDC, const RECT& rc, int nSize, DWORD dwPenColor, int nStyle = PS_SOLID);

    // Plain text in one of the manager's fonts. (The system headers turn
    // DrawText into DrawTextA.)
    static void DrawText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCSTR pstrText, DWORD dwTextColor,
                         int iFont, UINT uStyle);
#if KITE_SHARED_REVISION
    static void DrawText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCSTR pstrText, DWORD dwTextColor,
                         int iFont, UINT uStyle, DWORD dwTextBKColor, int nUnused = 0);
#else
    static void DrawText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCSTR pstrText, DWORD dwTextColor,
                         int iFont, UINT uStyle, DWORD dwTextBKColor);
#endif

    // Marked-up text: one-letter tags in angle brackets or braces switch
    // fonts, colours, underline and bold, insert pictures, record links
    // (their rectangles and texts go to the caller's arrays; nLinkRects is
    // their capacity on entry and the number recorded on return), mark
    // selections, set paragraph spacing, move the pen and break lines. With
    // DT_CALCRECT it measures into rc. The shared library takes the style
    // before the font id; KITE_HTML_FONT_AND_STYLE writes the pair in the
    // order of the revision being built.
#if KITE_SHARED_REVISION
    static void DrawHtmlText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCSTR pstrText, DWORD dwTextColor,
                             RECT* pLinks, CKiteString* sLinks, int& nLinkRects, UINT uStyle, int iFont);
#define KITE_HTML_FONT_AND_STYLE(font, style) (style), (font)
#else
    static void DrawHtmlText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCSTR pstrText, DWORD dwTextColor,
                             RECT* pLinks, CKiteString* sLinks, int& nLinkRects, int iFont, UINT uStyle);
#define KITE_HTML_FONT_AND_STYLE(font, style) (font), (style)
#endif

    // Shapes.
    static void DrawGradient(HDC hDC, const RECT& rc, DWORD dwFirst, DWORD dwSecond,
                             bool bVertical, int nSteps);
    static void DrawLine(HDC hDC, const RECT& rc, int nSize, DWORD dwPenColor,
                         int nStyle = PS_SOLID);
    static void DrawRoundRect(HDC hDC, const RECT& rc, int nSize, int width, int height,
                              DWORD dwPenColor, int nStyle = PS_SOLID);

    // Loading. (The system headers turn LoadImage into LoadImageA.)
    static tagTImageInfo* LoadImage(STRINGorID bitmap, LPCSTR type = NULL, DWORD mask = 0,
                                    HINSTANCE instance = NULL);
    static tagTImageInfo* LoadImage(LPCSTR bitmap, LPCSTR type = NULL, DWORD mask = 0,
                                    HINSTANCE instance = NULL);
    static tagTImageInfo* LoadImage(UINT nID, LPCSTR type = NULL, DWORD mask = 0,
                                    HINSTANCE instance = NULL);
    static void FreeImage(tagTImageInfo* bitmap, bool bDelete = true);
#if !KITE_SHARED_REVISION
    static Gdiplus::Image* LoadGdiplusImage(LPCSTR pstrPath);
#endif

private:
    static void DrawTextWithGdiplus(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCSTR pstrText,
                                    DWORD dwTextColor, int iFont, UINT uStyle);
};

// Makes a GDI+ image from bytes in memory (a GIF, PNG, ...), or NULL. The image
// keeps its stream alive; the caller deletes the image. GDI+ must be started.
KITELIB_API Gdiplus::Image* LoadGifFromMemory(const void* pBuf, UINT dwSize);

}  // namespace KiteLib
