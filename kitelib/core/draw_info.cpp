// Image attribute strings parsed into tagTDrawInfo, cached per window, and the
// get-or-load access to the window's images.
#include "draw_info.h"

#include <stdlib.h>

#include "dpi.h"
#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

tagTDrawInfo::tagTDrawInfo() { Clear(); }

tagTDrawInfo::~tagTDrawInfo() {}

void tagTDrawInfo::Clear()
{
    sDrawString.Empty();
    sDrawModify.Empty();
    sImageName.Empty();
    ::SetRectEmpty(&rcDest);
    ::SetRectEmpty(&rcSource);
    ::SetRectEmpty(&rcCorner);
    dwMask = 0;
    uFade = 255;
    bHole = false;
    bTiledX = false;
    bTiledY = false;
    bHSL = false;
}

namespace {

bool IsBlank(char c) { return c > 0 && c <= ' '; }

const char* SkipBlanks(const char* p)
{
    while (IsBlank(*p)) p++;
    return p;
}

// Four numbers, each after one separator character; missing ones are 0 and
// the reading never passes the end of the text.
RECT ReadRect(const char* value)
{
    LONG numbers[4] = {0, 0, 0, 0};
    const char* p = value;
    for (int i = 0; i < 4; i++) {
        char* end = NULL;
        numbers[i] = strtol(p, &end, 10);
        p = end;
        if (*p == '\0') break;
        p++;  // the separator
    }
    RECT rc = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return rc;
}

bool IsTrue(const char* value) { return _stricmp(value, "true") == 0; }

}  // namespace

void tagTDrawInfo::Parse(const char* pStrImage, const char* pStrModify, CPaintManagerUI* pManager)
{
    sDrawString = pStrImage;
    sDrawModify = pStrModify;
    sImageName = pStrImage;
    if (pStrImage != NULL) ParseAttributes(pStrImage, pManager);
    if (pStrModify != NULL) ParseAttributes(pStrModify, pManager);
    const int scale = pManager != NULL ? pManager->GetDpiScale()->GetScale() : 100;
    sImageName = DpiImageName(sImageName, scale);
}

// key='value' pairs separated by one blank; parsing stops quietly at the
// first character that breaks that form, and what was read before stands.
void tagTDrawInfo::ParseAttributes(const char* pStr, CPaintManagerUI* pManager)
{
    CKiteString sItem;
    CKiteString sValue;
    while (*pStr != '\0') {
        sItem.Empty();
        sValue.Empty();
        pStr = SkipBlanks(pStr);
        while (*pStr != '\0' && *pStr != '=' && static_cast<unsigned char>(*pStr) > ' ' &&
               static_cast<unsigned char>(*pStr) < 0x80) {
            sItem += *pStr++;
        }
        pStr = SkipBlanks(pStr);
        if (*pStr++ != '=') break;
        pStr = SkipBlanks(pStr);
        if (*pStr++ != '\'') break;
        while (*pStr != '\0' && *pStr != '\'') {
            const char* pNext = ::CharNextA(pStr);
            if (pNext == pStr) break;
            sValue += CKiteString(pStr, static_cast<int>(pNext - pStr));
            pStr = pNext;
        }
        if (*pStr++ != '\'') break;
        if (!sValue.IsEmpty()) {
            const CDpiScale* pDpi = pManager != NULL ? pManager->GetDpiScale() : NULL;
            if (sItem == "file" || sItem == "res") {
                sImageName = sValue;
            } else if (sItem == "restype") {
                sResType = sValue;
            } else if (sItem == "dest" || sItem == "source" || sItem == "corner") {
                RECT& target = sItem == "dest" ? rcDest : sItem == "source" ? rcSource : rcCorner;
                target = ReadRect(sValue);
                if (pDpi != NULL) pDpi->Scale(&target);
            } else if (sItem == "mask") {
                const char* digits = sValue.GetData();
                if (*digits == '#') digits++;
                dwMask = strtoul(digits, NULL, 16);
            } else if (sItem == "fade") {
                uFade = static_cast<BYTE>(strtol(sValue, NULL, 10));
            } else if (sItem == "hole") {
                bHole = IsTrue(sValue);
            } else if (sItem == "xtiled") {
                bTiledX = IsTrue(sValue);
            } else if (sItem == "ytiled") {
                bTiledY = IsTrue(sValue);
            } else if (sItem == "hsl") {
                bHSL = IsTrue(sValue);
            }
        }
        if (*pStr++ != ' ') break;
    }
}

const tagTDrawInfo* CPaintManagerUI::GetDrawInfo(LPCSTR pStrImage, LPCSTR pStrModify)
{
    CKiteString sKey(pStrImage);
    sKey += pStrModify;
    if (sKey.IsEmpty()) return NULL;
    tagTDrawInfo* pDrawInfo = static_cast<tagTDrawInfo*>(m_WndRes.mDrawInfos.Find(sKey));
    if (pDrawInfo != NULL) return pDrawInfo;
    pDrawInfo = new tagTDrawInfo();
    pDrawInfo->Parse(pStrImage, pStrModify, this);
    if (!m_WndRes.mDrawInfos.Insert(sKey, pDrawInfo)) {
        delete pDrawInfo;
        return NULL;
    }
    return pDrawInfo;
}

void CPaintManagerUI::RemoveAllDrawInfos()
{
    for (int i = 0; i < m_WndRes.mDrawInfos.GetSize(); i++) {
        const char* key = m_WndRes.mDrawInfos.GetAt(i);
        if (key != NULL) delete static_cast<tagTDrawInfo*>(m_WndRes.mDrawInfos.Find(key, false));
    }
    m_WndRes.mDrawInfos.RemoveAll();
}

const tagTImageInfo* CPaintManagerUI::GetImageEx(LPCSTR bitmap, LPCSTR type, DWORD mask, bool bUseHSL,
                                                 HINSTANCE instance)
{
    const tagTImageInfo* data = GetImage(bitmap);
    if (data != NULL) return data;
    if (AddImage(bitmap, type, mask, bUseHSL, false, instance) == NULL) return NULL;
    CStdStringPtrMap& images = m_bSharedResOnly ? m_SharedResInfo.mImages : m_WndRes.mImages;
    return static_cast<const tagTImageInfo*>(images.Find(bitmap));
}

}  // namespace KiteLib
