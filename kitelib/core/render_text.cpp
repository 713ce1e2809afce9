// Drawing primitives the controls paint with: images named by attribute
// strings (parsed and cached by the paint manager), colour fills and outlines
// through GDI+, and plain text through GDI or GDI+.
#include <stdlib.h>
#include <string.h>

#include <objidl.h>
#include <gdiplus.h>

#include "draw_info.h"
#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

namespace {

bool IsAllZero(const RECT& rc) { return rc.left == 0 && rc.top == 0 && rc.right == 0 && rc.bottom == 0; }

bool DrawCachedImage(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint,
                     const CKiteString& sImageName, const CKiteString& sResType, RECT rcDest, RECT rcBmpPart,
                     RECT rcCorner, DWORD dwMask, BYTE bFade, bool bHole, bool bTiledX, bool bTiledY,
                     HINSTANCE instance)
{
    if (sImageName.IsEmpty()) return false;
    const tagTImageInfo* data = pManager->GetImageEx(sImageName, sResType.IsEmpty() ? NULL : sResType.GetData(),
                                                     dwMask, false, instance);
    if (data == NULL) return false;
    if (IsAllZero(rcBmpPart)) {
        rcBmpPart.right = data->nWidth;
        rcBmpPart.bottom = data->nHeight;
    }
    if (rcBmpPart.right > data->nWidth) rcBmpPart.right = data->nWidth;
    if (rcBmpPart.bottom > data->nHeight) rcBmpPart.bottom = data->nHeight;

    RECT rcTemp = {0, 0, 0, 0};
    if (!::IntersectRect(&rcTemp, &rcDest, &rcItem)) return true;
    if (!::IntersectRect(&rcTemp, &rcDest, &rcPaint)) return true;
    CRenderEngine::DrawImage(hDC, data->hBitmap, rcDest, rcPaint, rcBmpPart, rcCorner,
                             pManager->IsLayered() ? true : data->bHasAlpha, bFade, bHole, bTiledX, bTiledY);
    return true;
}

#if !KITE_SHARED_REVISION
// The one character a "&#x" text stands for: at most four bytes after the
// marker, a trailing blank and then ';' dropped, read as hexadecimal.
WCHAR CharacterCode(const char* pstrText)
{
    const char* p = strstr(pstrText, "&#x");
    char code[5] = {0};
    strncpy(code, p + 3, 4);
    size_t length = strlen(code);
    if (length > 0 && code[length - 1] == ' ') code[--length] = '\0';
    if (length > 0 && code[length - 1] == ';') code[--length] = '\0';
    return static_cast<WCHAR>(strtol(code, NULL, 16));
}
#endif

}  // namespace

bool CRenderEngine::DrawImageString(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint,
                                    LPCSTR pStrImage, LPCSTR pStrModify, HINSTANCE instance)
{
    if (pManager == NULL || hDC == NULL) return false;
    const tagTDrawInfo* pDrawInfo = pManager->GetDrawInfo(pStrImage, pStrModify);
    return DrawImageInfo(hDC, pManager, rcItem, rcPaint, pDrawInfo, instance);
}

bool CRenderEngine::DrawImageInfo(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint,
                                  const tagTDrawInfo* pDrawInfo, HINSTANCE instance)
{
    if (pManager == NULL || hDC == NULL || pDrawInfo == NULL) return false;
    RECT rcDest = rcItem;
    if (!IsAllZero(pDrawInfo->rcDest)) {
        rcDest.left = rcItem.left + pDrawInfo->rcDest.left;
        rcDest.top = rcItem.top + pDrawInfo->rcDest.top;
        rcDest.right = rcItem.left + pDrawInfo->rcDest.right;
        if (rcDest.right > rcItem.right) rcDest.right = rcItem.right;
        rcDest.bottom = rcItem.top + pDrawInfo->rcDest.bottom;
        if (rcDest.bottom > rcItem.bottom) rcDest.bottom = rcItem.bottom;
    }
    return DrawCachedImage(hDC, pManager, rcItem, rcPaint, pDrawInfo->sImageName, pDrawInfo->sResType, rcDest,
                           pDrawInfo->rcSource, pDrawInfo->rcCorner, pDrawInfo->dwMask, pDrawInfo->uFade,
                           pDrawInfo->bHole, pDrawInfo->bTiledX, pDrawInfo->bTiledY, instance);
}

void CRenderEngine::DrawColor(HDC hDC, const RECT& rc, DWORD color)
{
    if (color <= 0x00FFFFFF) return;
    Gdiplus::Graphics graphics(hDC);
    Gdiplus::SolidBrush brush(Gdiplus::Color(static_cast<Gdiplus::ARGB>(color)));
    graphics.FillRectangle(&brush, static_cast<INT>(rc.left), static_cast<INT>(rc.top),
                           static_cast<INT>(rc.right - rc.left), static_cast<INT>(rc.bottom - rc.top));
}

void CRenderEngine::DrawRect(HDC hDC, const RECT& rc, int nSize, DWORD dwPenColor, int /*nStyle*/)
{
    Gdiplus::Graphics graphics(hDC);
    Gdiplus::Pen pen(Gdiplus::Color(static_cast<Gdiplus::ARGB>(dwPenColor)), static_cast<Gdiplus::REAL>(nSize));
    pen.SetAlignment(Gdiplus::PenAlignmentInset);
    graphics.DrawRectangle(&pen, static_cast<INT>(rc.left), static_cast<INT>(rc.top),
                           static_cast<INT>(rc.right - rc.left - 1), static_cast<INT>(rc.bottom - rc.top - 1));
}

void CRenderEngine::DrawText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCSTR pstrText, DWORD dwTextColor,
                             int iFont, UINT uStyle)
{
    if (pstrText == NULL || pManager == NULL) return;
    if (pManager->IsLayered() || pManager->IsUseGdiplusText()) {
        DrawTextWithGdiplus(hDC, pManager, rc, pstrText, dwTextColor, iFont, uStyle);
        return;
    }
    ::SetBkMode(hDC, TRANSPARENT);
    ::SetTextColor(hDC, RGB(GetBValue(dwTextColor), GetGValue(dwTextColor), GetRValue(dwTextColor)));
    HFONT hOldFont = static_cast<HFONT>(::SelectObject(hDC, pManager->GetFont(iFont)));
#if !KITE_SHARED_REVISION
    if (strstr(pstrText, "&#x") != NULL) {
        // A character given by its code: only that character is drawn.
        WCHAR text[2] = {CharacterCode(pstrText), 0};
        ::DrawTextW(hDC, text, -1, &rc, uStyle);
        ::SelectObject(hDC, hOldFont);
        return;
    }
#endif
    ::DrawTextA(hDC, pstrText, -1, &rc, uStyle);
    ::SelectObject(hDC, hOldFont);
}

void CRenderEngine::DrawTextWithGdiplus(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCSTR pstrText,
                                        DWORD dwTextColor, int iFont, UINT uStyle)
{
    HFONT hFont = pManager->GetFont(iFont);
    HFONT hOldFont = static_cast<HFONT>(::SelectObject(hDC, hFont));
    {
        Gdiplus::Graphics graphics(hDC);
        LOGFONTA lf = {0};
        Gdiplus::Font* pFont = NULL;
        if (hFont != NULL && ::GetObjectA(hFont, sizeof(LOGFONTA), &lf) != 0) pFont = new Gdiplus::Font(hDC, &lf);
        else pFont = new Gdiplus::Font(hDC);
        const int hint = pManager->GetGdiplusTextRenderingHint();
        graphics.SetTextRenderingHint(static_cast<Gdiplus::TextRenderingHint>(hint >= 0 && hint <= 5 ? hint : 0));
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);

        Gdiplus::RectF rectF(static_cast<Gdiplus::REAL>(rc.left), static_cast<Gdiplus::REAL>(rc.top),
                             static_cast<Gdiplus::REAL>(rc.right - rc.left), static_cast<Gdiplus::REAL>(rc.bottom - rc.top));
        Gdiplus::SolidBrush brush(Gdiplus::Color(254, GetBValue(dwTextColor), GetGValue(dwTextColor), GetRValue(dwTextColor)));
        Gdiplus::StringFormat* pFormat = Gdiplus::StringFormat::GenericTypographic()->Clone();
        if ((uStyle & DT_END_ELLIPSIS) != 0) pFormat->SetTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
        INT formatFlags = 0;
        if ((uStyle & DT_NOCLIP) != 0) formatFlags |= Gdiplus::StringFormatFlagsNoClip;
        if ((uStyle & DT_SINGLELINE) != 0) formatFlags |= Gdiplus::StringFormatFlagsNoWrap;
        pFormat->SetFormatFlags(formatFlags);
        if ((uStyle & DT_CENTER) != 0) pFormat->SetAlignment(Gdiplus::StringAlignmentCenter);
        else if ((uStyle & DT_RIGHT) != 0) pFormat->SetAlignment(Gdiplus::StringAlignmentFar);
        else pFormat->SetAlignment(Gdiplus::StringAlignmentNear);
        if ((uStyle & DT_VCENTER) != 0) pFormat->SetLineAlignment(Gdiplus::StringAlignmentCenter);
        else if ((uStyle & DT_BOTTOM) != 0) pFormat->SetLineAlignment(Gdiplus::StringAlignmentFar);
        else pFormat->SetLineAlignment(Gdiplus::StringAlignmentNear);

        const int cchWide = ::MultiByteToWideChar(CP_ACP, 0, pstrText, -1, NULL, 0);
        WCHAR* pWide = static_cast<WCHAR*>(calloc(cchWide + 1, sizeof(WCHAR)));
        if (pWide != NULL) {
            ::MultiByteToWideChar(CP_ACP, 0, pstrText, -1, pWide, cchWide);
            if ((uStyle & DT_CALCRECT) != 0) {
                Gdiplus::RectF bounds;
                graphics.MeasureString(pWide, -1, pFont, rectF, pFormat, &bounds);
                rc.bottom = rc.top + static_cast<LONG>(bounds.Height * 1.06);
                rc.right = rc.left + static_cast<LONG>(bounds.Width * 1.06);
            } else {
                graphics.DrawString(pWide, -1, pFont, rectF, pFormat, &brush);
            }
            free(pWide);
        }
        delete pFormat;
        delete pFont;
    }
    ::SelectObject(hDC, hOldFont);
}

#if KITE_SHARED_REVISION
void CRenderEngine::DrawText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCSTR pstrText, DWORD dwTextColor,
                             int iFont, UINT uStyle, DWORD dwTextBKColor, int /*nUnused*/)
#else
void CRenderEngine::DrawText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCSTR pstrText, DWORD dwTextColor,
                             int iFont, UINT uStyle, DWORD dwTextBKColor)
#endif
{
    if (pstrText == NULL || pManager == NULL) return;
    DrawColor(hDC, rc, dwTextBKColor);
    DrawText(hDC, pManager, rc, pstrText, dwTextColor, iFont, uStyle);
}

}  // namespace KiteLib
