// Default colours, fonts and images: each window's own tables first, then the
// tables the process shares between its windows.
#include "paint_manager.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "draw_info.h"
#include "render_engine.h"
#include "skin_files.h"

namespace KiteLib {

namespace {

// A colour setter: the window's value, and with bShared the process's value
// too (the window follows when it still had the shared value).
void SetColour(DWORD& windowValue, DWORD& sharedValue, DWORD dwColor, bool bShared)
{
    if (bShared) {
        if (windowValue == sharedValue) windowValue = dwColor;
        sharedValue = dwColor;
    } else {
        windowValue = dwColor;
    }
}

CKiteString FontKey(int id)
{
    CKiteString key;
    key.SmallFormat("%d", id);
    return key;
}

}  // namespace

void CPaintManagerUI::SetForceUseSharedRes(bool bForce) { m_bSharedResOnly = bForce; }

DWORD CPaintManagerUI::GetDefaultDisabledColor() const { return m_WndRes.dwDisabledTextColor; }

void CPaintManagerUI::SetDefaultDisabledColor(DWORD dwColor, bool bShared)
{
    SetColour(m_WndRes.dwDisabledTextColor, m_SharedResInfo.dwDisabledTextColor, dwColor, bShared);
}

DWORD CPaintManagerUI::GetDefaultFontColor() const { return m_WndRes.dwTextColor; }

void CPaintManagerUI::SetDefaultFontColor(DWORD dwColor, bool bShared)
{
    SetColour(m_WndRes.dwTextColor, m_SharedResInfo.dwTextColor, dwColor, bShared);
}

DWORD CPaintManagerUI::GetDefaultLinkFontColor() const { return m_WndRes.dwLinkColor; }

void CPaintManagerUI::SetDefaultLinkFontColor(DWORD dwColor, bool bShared)
{
    SetColour(m_WndRes.dwLinkColor, m_SharedResInfo.dwLinkColor, dwColor, bShared);
}

DWORD CPaintManagerUI::GetDefaultLinkHoverFontColor() const { return m_WndRes.dwLinkHoverColor; }

void CPaintManagerUI::SetDefaultLinkHoverFontColor(DWORD dwColor, bool bShared)
{
    SetColour(m_WndRes.dwLinkHoverColor, m_SharedResInfo.dwLinkHoverColor, dwColor, bShared);
}

DWORD CPaintManagerUI::GetDefaultSelectedBkColor() const { return m_WndRes.dwSelectedBkColor; }

void CPaintManagerUI::SetDefaultSelectedBkColor(DWORD dwColor, bool bShared)
{
    SetColour(m_WndRes.dwSelectedBkColor, m_SharedResInfo.dwSelectedBkColor, dwColor, bShared);
}

// Measures a font the first time it is asked for.
void CPaintManagerUI::MeasureFont(TFontInfo* pFontInfo)
{
    if (pFontInfo == NULL || pFontInfo->tmMetrics.tmHeight != 0 || m_hPaintDC == NULL) return;
    HFONT hOldFont = static_cast<HFONT>(::SelectObject(m_hPaintDC, pFontInfo->hFont));
    ::GetTextMetrics(m_hPaintDC, &pFontInfo->tmMetrics);
    ::SelectObject(m_hPaintDC, hOldFont);
}

TFontInfo* CPaintManagerUI::GetDefaultFontInfo()
{
    TFontInfo* pInfo = m_WndRes.DefaultFont.sFaceName.IsEmpty() ? &m_SharedResInfo.DefaultFont : &m_WndRes.DefaultFont;
    MeasureFont(pInfo);
    return pInfo;
}

// A font from the system's default GUI font with the skin's face, size (scaled
// for the window's DPI) and style. The default font adds 700 to the default
// weight for bold, a numbered font sets 700.
HFONT CPaintManagerUI::CreateSkinFont(LPCSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic,
                                      bool bDefaultWeightPlusBold)
{
    LOGFONTA lf = {0};
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof(LOGFONTA), &lf);
    if (pStrFontName != NULL && pStrFontName[0] != '\0') {
        // The face field holds 31 bytes and its end: a longer name is cut there,
        // never in the middle of a double-byte character.
        CKiteString face(pStrFontName);
        int length = 0;
        while (length < face.GetLength()) {
            const int step = (IsDBCSLeadByte(static_cast<BYTE>(face[length])) && face[length + 1] != '\0') ? 2 : 1;
            if (length + step > LF_FACESIZE - 1) break;
            length += step;
        }
        memset(lf.lfFaceName, 0, sizeof(lf.lfFaceName));
        memcpy(lf.lfFaceName, face.GetData(), length);
    }
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfHeight = -GetDpiScale()->Scale(nSize);
    if (bBold) lf.lfWeight = bDefaultWeightPlusBold ? lf.lfWeight + FW_BOLD : FW_BOLD;
    if (bUnderline) lf.lfUnderline = TRUE;
    if (bItalic) lf.lfItalic = TRUE;
    return ::CreateFontIndirectA(&lf);
}

namespace {

CKiteString FaceOf(HFONT hFont)
{
    LOGFONTA lf = {0};
    ::GetObjectA(hFont, sizeof(LOGFONTA), &lf);
    return CKiteString(lf.lfFaceName);
}

}  // namespace

void CPaintManagerUI::SetDefaultFont(LPCSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic,
                                     bool bShared)
{
    HFONT hFont = CreateSkinFont(pStrFontName, nSize, bBold, bUnderline, bItalic, true);
    if (hFont == NULL) return;
    TFontInfo& info = bShared ? m_SharedResInfo.DefaultFont : m_WndRes.DefaultFont;
    if (info.hFont != NULL) ::DeleteObject(info.hFont);
    info.hFont = hFont;
    info.sFaceName = FaceOf(hFont);
    info.nSize = nSize;
    info.bBold = bBold;
    info.bUnderline = bUnderline;
    info.bItalic = bItalic;
    ZeroMemory(&info.tmMetrics, sizeof(info.tmMetrics));
    MeasureFont(&info);
}

HFONT CPaintManagerUI::AddFont(int id, LPCSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic,
                               bool bShared)
{
    HFONT hFont = CreateSkinFont(pStrFontName, nSize, bBold, bUnderline, bItalic, false);
    if (hFont == NULL) return NULL;
    TFontInfo* pFontInfo = new TFontInfo;
    pFontInfo->hFont = hFont;
    pFontInfo->sFaceName = FaceOf(hFont);
    pFontInfo->nSize = nSize;
    pFontInfo->bBold = bBold;
    pFontInfo->bUnderline = bUnderline;
    pFontInfo->bItalic = bItalic;
    ZeroMemory(&pFontInfo->tmMetrics, sizeof(pFontInfo->tmMetrics));
    MeasureFont(pFontInfo);

    const CKiteString key = FontKey(id);
    CStdStringPtrMap& fonts = (bShared || m_bSharedResOnly) ? m_SharedResInfo.mFonts : m_WndRes.mFonts;
    TFontInfo* pOld = static_cast<TFontInfo*>(fonts.Find(key));
    if (pOld != NULL) {
        fonts.Remove(key);
        if (m_nFontHolds > 0) {
            m_aHeldFonts.Add(pOld);
        } else {
            ::DeleteObject(pOld->hFont);
            delete pOld;
        }
    }
    if (!fonts.Insert(key, pFontInfo)) {
        ::DeleteObject(hFont);
        delete pFontInfo;
        return NULL;
    }
    return hFont;
}

void CPaintManagerUI::HoldReplacedFonts() { ++m_nFontHolds; }

void CPaintManagerUI::ReleaseHeldFonts()
{
    if (m_nFontHolds > 0) --m_nFontHolds;
    if (m_nFontHolds > 0) return;
    for (int i = 0; i < m_aHeldFonts.GetSize(); i++) {
        TFontInfo* pFontInfo = static_cast<TFontInfo*>(m_aHeldFonts[i]);
        ::DeleteObject(pFontInfo->hFont);
        delete pFontInfo;
    }
    m_aHeldFonts.Empty();
}

void CPaintManagerUI::AddFontFile(LPCSTR pstrPath)
{
    if (pstrPath == NULL || pstrPath[0] == '\0') return;
    DWORD dwSize = 0;
    BYTE* pData = ReadSkinFile(pstrPath, &dwSize);
    if (pData == NULL) return;
    DWORD nFonts = 0;
    HANDLE hFont = ::AddFontMemResourceEx(pData, dwSize, NULL, &nFonts);
    if (hFont != NULL) m_aMemFonts.Add(hFont);
    free(pData);
}

HFONT CPaintManagerUI::GetFont(int id)
{
    if (id < 0) return GetDefaultFontInfo()->hFont;
    return GetFontInfo(id)->hFont;
}

HFONT CPaintManagerUI::GetFont(LPCSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic)
{
    CStdStringPtrMap* tables[] = {&m_WndRes.mFonts, &m_SharedResInfo.mFonts};
    for (int t = 0; t < 2; t++) {
        for (int i = 0; i < tables[t]->GetSize(); i++) {
            const char* key = tables[t]->GetAt(i);
            if (key == NULL) continue;
            TFontInfo* pFontInfo = static_cast<TFontInfo*>(tables[t]->Find(key, false));
            if (pFontInfo != NULL && pFontInfo->sFaceName == pStrFontName && pFontInfo->nSize == nSize &&
                pFontInfo->bBold == bBold && pFontInfo->bUnderline == bUnderline && pFontInfo->bItalic == bItalic)
                return pFontInfo->hFont;
        }
    }
    return NULL;
}

TFontInfo* CPaintManagerUI::GetFontInfo(int id)
{
    if (id < 0) return GetDefaultFontInfo();
    const CKiteString key = FontKey(id);
    TFontInfo* pFontInfo = static_cast<TFontInfo*>(m_WndRes.mFonts.Find(key));
    if (pFontInfo == NULL) pFontInfo = static_cast<TFontInfo*>(m_SharedResInfo.mFonts.Find(key));
    if (pFontInfo == NULL) return GetDefaultFontInfo();
    MeasureFont(pFontInfo);
    return pFontInfo;
}

TFontInfo* CPaintManagerUI::GetFontInfo(HFONT hFont)
{
    CStdStringPtrMap* tables[] = {&m_WndRes.mFonts, &m_SharedResInfo.mFonts};
    for (int t = 0; t < 2; t++) {
        for (int i = 0; i < tables[t]->GetSize(); i++) {
            const char* key = tables[t]->GetAt(i);
            if (key == NULL) continue;
            TFontInfo* pFontInfo = static_cast<TFontInfo*>(tables[t]->Find(key, false));
            if (pFontInfo != NULL && pFontInfo->hFont == hFont) {
                MeasureFont(pFontInfo);
                return pFontInfo;
            }
        }
    }
    return GetDefaultFontInfo();
}

void CPaintManagerUI::RemoveAllFontsOf(TResInfo& res)
{
    for (int i = 0; i < res.mFonts.GetSize(); i++) {
        const char* key = res.mFonts.GetAt(i);
        if (key == NULL) continue;
        TFontInfo* pFontInfo = static_cast<TFontInfo*>(res.mFonts.Find(key, false));
        if (pFontInfo == NULL) continue;
        ::DeleteObject(pFontInfo->hFont);
        delete pFontInfo;
    }
    res.mFonts.RemoveAll();
}

void CPaintManagerUI::RemoveAllFonts(bool bShared) { RemoveAllFontsOf(bShared ? m_SharedResInfo : m_WndRes); }

const tagTImageInfo* CPaintManagerUI::GetImage(LPCSTR bitmap)
{
    if (bitmap == NULL) return NULL;
    tagTImageInfo* data = static_cast<tagTImageInfo*>(m_WndRes.mImages.Find(bitmap));
    if (data == NULL) data = static_cast<tagTImageInfo*>(m_SharedResInfo.mImages.Find(bitmap));
    return data;
}

const tagTImageInfo* CPaintManagerUI::AddImage(LPCSTR bitmap, LPCSTR type, DWORD mask, bool bUseHSL, bool bShared,
                                               HINSTANCE instance)
{
    if (bitmap == NULL || bitmap[0] == '\0') return NULL;
    tagTImageInfo* data = NULL;
    if (type != NULL && type[0] != '\0') {
        if (bitmap[0] < '0' || bitmap[0] > '9') return NULL;
        const UINT id = static_cast<UINT>(strtoul(bitmap, NULL, 10));
        data = CRenderEngine::LoadImage(id, type, mask, instance);
    } else {
        data = CRenderEngine::LoadImage(bitmap, NULL, mask, instance);
    }
    if (data == NULL) return NULL;

    data->bUseHSL = bUseHSL;
    if (type != NULL) data->sResType = type;
    data->dwMask = mask;
    // The recolouring copy is taken from the pixel buffer; the loader keeps the
    // pixels in the bitmap and leaves no buffer, so there is nothing to copy.
    if (bUseHSL && data->pPixels != NULL) {
        const size_t count = static_cast<size_t>(data->nWidth) * data->nHeight;
        data->pSavedPixels = new DWORD[count];
        memcpy(data->pSavedPixels, data->pPixels, count * sizeof(DWORD));
    }
    if (m_bUseHSL) CRenderEngine::AdjustImage(true, data, m_H, m_S, m_L);

    CStdStringPtrMap& images = (bShared || m_bSharedResOnly) ? m_SharedResInfo.mImages : m_WndRes.mImages;
    tagTImageInfo* pOld = static_cast<tagTImageInfo*>(images.Find(bitmap));
    if (pOld != NULL) {
        CRenderEngine::FreeImage(pOld);
        images.Remove(bitmap);
    }
    if (!images.Insert(bitmap, data)) {
        CRenderEngine::FreeImage(data);
        return NULL;
    }
    return data;
}

void CPaintManagerUI::RemoveImage(LPCSTR bitmap, bool bShared)
{
    if (bitmap == NULL) return;
    CStdStringPtrMap& images = bShared ? m_SharedResInfo.mImages : m_WndRes.mImages;
    tagTImageInfo* data = static_cast<tagTImageInfo*>(images.Find(bitmap));
    if (data == NULL) return;
    CRenderEngine::FreeImage(data);
    images.Remove(bitmap);
}

void CPaintManagerUI::RemoveAllImagesOf(TResInfo& res)
{
    for (int i = 0; i < res.mImages.GetSize(); i++) {
        const char* key = res.mImages.GetAt(i);
        if (key == NULL) continue;
        CRenderEngine::FreeImage(static_cast<tagTImageInfo*>(res.mImages.Find(key, false)));
    }
    res.mImages.RemoveAll();
}

void CPaintManagerUI::RemoveAllImages(bool bShared) { RemoveAllImagesOf(bShared ? m_SharedResInfo : m_WndRes); }

// --- Styles and default attribute lists ----------------------------------------

void CPaintManagerUI::RemoveAllTextsOf(CStdStringPtrMap& map)
{
    for (int i = 0; i < map.GetSize(); i++) {
        const char* key = map.GetAt(i);
        if (key != NULL) delete static_cast<CKiteString*>(map.Find(key, false));
    }
    map.RemoveAll();
}

LPCSTR CPaintManagerUI::GetStyle(LPCSTR pName) const
{
    if (pName == NULL) return NULL;
    CKiteString* pStyle = static_cast<CKiteString*>(m_WndRes.mStyles.Find(pName));
    if (pStyle == NULL) pStyle = static_cast<CKiteString*>(m_SharedResInfo.mStyles.Find(pName));
    return pStyle != NULL ? pStyle->GetData() : NULL;
}

// The first definition of a style wins.
void CPaintManagerUI::AddStyle(LPCSTR pName, LPCSTR pDeclarationList, bool bShared)
{
    if (pName == NULL) return;
    CStdStringPtrMap& styles = (bShared || m_bSharedResOnly) ? m_SharedResInfo.mStyles : m_WndRes.mStyles;
    CKiteString* pStyle = new CKiteString(pDeclarationList);
    if (!styles.Insert(pName, pStyle)) delete pStyle;
}

void CPaintManagerUI::RemoveAllStyle(bool bShared) { RemoveAllTextsOf(bShared ? m_SharedResInfo.mStyles : m_WndRes.mStyles); }

LPCSTR CPaintManagerUI::GetDefaultAttributeList(LPCSTR pStrControlName) const
{
    if (pStrControlName == NULL) return NULL;
    CKiteString* pList = static_cast<CKiteString*>(m_WndRes.mAttrLists.Find(pStrControlName));
    if (pList == NULL) pList = static_cast<CKiteString*>(m_SharedResInfo.mAttrLists.Find(pStrControlName));
    return pList != NULL ? pList->GetData() : NULL;
}

// The last definition of a list wins.
void CPaintManagerUI::AddDefaultAttributeList(LPCSTR pStrControlName, LPCSTR pStrControlAttrList, bool bShared)
{
    if (pStrControlName == NULL) return;
    CStdStringPtrMap& lists = (bShared || m_bSharedResOnly) ? m_SharedResInfo.mAttrLists : m_WndRes.mAttrLists;
    CKiteString* pList = new CKiteString(pStrControlAttrList);
    CKiteString* pOld = static_cast<CKiteString*>(lists.Set(pStrControlName, pList));
    if (pOld != pList) delete pOld;
}

void CPaintManagerUI::RemoveAllDefaultAttributeList(bool bShared)
{
    RemoveAllTextsOf(bShared ? m_SharedResInfo.mAttrLists : m_WndRes.mAttrLists);
}

}  // namespace KiteLib
