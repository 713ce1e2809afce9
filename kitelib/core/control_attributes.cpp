// CControlUI's attribute language (skins set every property through
// SetAttribute), its colour, image and border properties, and its painting in
// seven steps: background colour, background image, state image, fore colour,
// fore image, text, border.
#include "control.h"

#include <stdlib.h>
#include <string.h>

#include "attribute_values.h"
#include "paint_manager.h"
#include "render_clip.h"
#include "render_engine.h"

namespace KiteLib {

namespace {

// Styles may name styles; a chain deeper than this is a cycle and stops.
const int kMaxStyleDepth = 16;
int g_nStyleDepth = 0;

struct CursorName {
    const char* name;
    WORD id;
};

const CursorName kCursors[] = {
    {"arrow", 32512},    {"ibeam", 32513},    {"wait", 32514},     {"cross", 32515},    {"uparrow", 32516},
    {"size", 32640},     {"icon", 32641},     {"sizenwse", 32642}, {"sizenesw", 32643}, {"sizewe", 32644},
    {"sizens", 32645},   {"sizeall", 32646},  {"no", 32648},       {"hand", 32649},
};

#if !KITE_SHARED_REVISION
UINT ReadFloatAlign(UINT uAlign, LPCSTR pstrValue)
{
    CKiteString sValue(pstrValue);
    sValue.MakeLower();
    const char* p = sValue.GetData();
    while (*p != '\0') {
        while (*p == ',' || *p == ' ') p++;
        const char* start = p;
        while (*p != '\0' && *p != ',' && *p != ' ') p++;
        const CKiteString word(start, static_cast<int>(p - start));
        if (word == "null") uAlign = 0;
        else if (word == "left") uAlign &= ~(DT_CENTER | DT_RIGHT);
        else if (word == "center") uAlign = (uAlign & ~DT_RIGHT) | DT_CENTER;
        else if (word == "right") uAlign = (uAlign & ~DT_CENTER) | DT_RIGHT;
        else if (word == "top") uAlign &= ~(DT_VCENTER | DT_BOTTOM);
        else if (word == "vcenter") uAlign = (uAlign & ~DT_BOTTOM) | DT_VCENTER;
        else if (word == "bottom") uAlign = (uAlign & ~DT_VCENTER) | DT_BOTTOM;
    }
    return uAlign;
}
#endif

}  // namespace

void CControlUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (pstrName == NULL || pstrValue == NULL) return;
    // A value that names a style applies the style, whatever the name.
    if (m_pManager != NULL) {
        LPCSTR pStyle = m_pManager->GetStyle(pstrValue);
        if (pStyle != NULL) {
            ApplyAttributeList(pStyle);
            return;
        }
    }
    if (_stricmp(pstrName, "pos") == 0) {
        LONG n[4];
        KiteReadNumbers(pstrValue, n, 4);
        SIZE szXY = {n[0] >= 0 ? n[0] : n[2], n[1] >= 0 ? n[1] : n[3]};
        SetFixedXY(szXY);
        SetFixedWidth(n[2] - n[0]);
        SetFixedHeight(n[3] - n[1]);
    } else if (_stricmp(pstrName, "float") == 0) {
        if (strchr(pstrValue, ',') == NULL) {
            SetFloat(KiteIsTrue(pstrValue));
        } else {
            double d[4] = {0.0, 0.0, 0.0, 0.0};
            const char* p = pstrValue;
            for (int i = 0; i < 4; i++) {
                char* end = NULL;
                d[i] = strtod(p, &end);
                p = end;
                if (*p == '\0') break;
                p++;
            }
            TPercentInfo info = {d[0], d[1], d[2], d[3]};
            SetFloatPercent(info);
            SetFloat(true);
        }
    }
#if !KITE_SHARED_REVISION
    else if (_stricmp(pstrName, "floatalign") == 0) {
        SetFloatAlign(ReadFloatAlign(GetFloatAlign(), pstrValue));
    }
#endif
    else if (_stricmp(pstrName, "padding") == 0) {
        SetPadding(KiteReadRect(pstrValue));
    }
#if !KITE_SHARED_REVISION
    else if (_stricmp(pstrName, "gradient") == 0) {
        SetGradient(pstrValue);
    }
#endif
    else if (_stricmp(pstrName, "bkcolor") == 0 || _stricmp(pstrName, "bkcolor1") == 0) {
        SetBkColor(KiteReadColour(pstrValue, true));
    } else if (_stricmp(pstrName, "bkcolor2") == 0) {
        SetBkColor2(KiteReadColour(pstrValue, true));
    } else if (_stricmp(pstrName, "bkcolor3") == 0) {
        SetBkColor3(KiteReadColour(pstrValue, true));
    } else if (_stricmp(pstrName, "forecolor") == 0) {
        SetForeColor(KiteReadColour(pstrValue, true));
    } else if (_stricmp(pstrName, "bordercolor") == 0) {
        SetBorderColor(KiteReadColour(pstrValue, false));
    } else if (_stricmp(pstrName, "focusbordercolor") == 0) {
        SetFocusBorderColor(KiteReadColour(pstrValue, false));
    } else if (_stricmp(pstrName, "colorhsl") == 0) {
        SetColorHSL(KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "bordersize") == 0) {
        if (strchr(pstrValue, ',') == NULL) {
            SetBorderSize(atoi(pstrValue));
            RECT rcNone = {0, 0, 0, 0};
            SetBorderSize(rcNone);
        } else {
            SetBorderSize(KiteReadRect(pstrValue));
        }
    } else if (_stricmp(pstrName, "leftbordersize") == 0) {
        SetLeftBorderSize(atoi(pstrValue));
    } else if (_stricmp(pstrName, "topbordersize") == 0) {
        SetTopBorderSize(atoi(pstrValue));
    } else if (_stricmp(pstrName, "rightbordersize") == 0) {
        SetRightBorderSize(atoi(pstrValue));
    } else if (_stricmp(pstrName, "bottombordersize") == 0) {
        SetBottomBorderSize(atoi(pstrValue));
    } else if (_stricmp(pstrName, "borderstyle") == 0) {
        SetBorderStyle(atoi(pstrValue));
    } else if (_stricmp(pstrName, "borderround") == 0) {
        LONG n[2];
        KiteReadNumbers(pstrValue, n, 2);
        SIZE cxyRound = {n[0], n[1]};
        SetBorderRound(cxyRound);
    } else if (_stricmp(pstrName, "bkimage") == 0) {
        SetBkImage(pstrValue);
    } else if (_stricmp(pstrName, "foreimage") == 0) {
        SetForeImage(pstrValue);
    } else if (_stricmp(pstrName, "width") == 0) {
        SetFixedWidth(atoi(pstrValue));
    } else if (_stricmp(pstrName, "height") == 0) {
        SetFixedHeight(atoi(pstrValue));
    } else if (_stricmp(pstrName, "minwidth") == 0) {
        SetMinWidth(atoi(pstrValue));
    } else if (_stricmp(pstrName, "minheight") == 0) {
        SetMinHeight(atoi(pstrValue));
    } else if (_stricmp(pstrName, "maxwidth") == 0) {
        SetMaxWidth(atoi(pstrValue));
    } else if (_stricmp(pstrName, "maxheight") == 0) {
        SetMaxHeight(atoi(pstrValue));
    } else if (_stricmp(pstrName, "name") == 0) {
        SetName(pstrValue);
    } else if (_stricmp(pstrName, "drag") == 0) {
        SetDragEnable(KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "drop") == 0) {
        SetDropEnable(KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "resourcetext") == 0) {
        SetResourceText(KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "text") == 0) {
        SetText(pstrValue);
    } else if (_stricmp(pstrName, "tooltip") == 0) {
        SetToolTip(pstrValue);
    } else if (_stricmp(pstrName, "userdata") == 0) {
        SetUserData(pstrValue);
    } else if (_stricmp(pstrName, "enabled") == 0) {
        SetEnabled(KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "mouse") == 0) {
        SetMouseEnabled(KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "keyboard") == 0) {
        SetKeyboardEnabled(KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "visible") == 0) {
        SetVisible(KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "shortcut") == 0) {
        SetShortcut(pstrValue[0]);
    } else if (_stricmp(pstrName, "menu") == 0) {
        SetContextMenuUsed(KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "cursor") == 0) {
        for (size_t i = 0; i < sizeof(kCursors) / sizeof(kCursors[0]); i++) {
            if (_stricmp(pstrValue, kCursors[i].name) == 0) {
                SetCursor(kCursors[i].id);
                break;
            }
        }
    } else if (_stricmp(pstrName, "virtualwnd") == 0) {
        SetVirtualWnd(pstrValue);
    } else if (_stricmp(pstrName, "innerstyle") == 0) {
        ApplyAttributePairs(pstrValue);
    }
#if !KITE_SHARED_REVISION
    else {
        AddCustomAttribute(pstrName, pstrValue);
    }
#endif
}

CControlUI* CControlUI::ApplyAttributeList(LPCSTR pstrValue)
{
    if (pstrValue == NULL) return this;
    if (g_nStyleDepth >= kMaxStyleDepth) return this;  // a style that names itself, directly or not
    if (m_pManager != NULL) {
        LPCSTR pStyle = m_pManager->GetStyle(pstrValue);
        if (pStyle != NULL) {
            ++g_nStyleDepth;
            ApplyAttributeList(pStyle);
            --g_nStyleDepth;
            return this;
        }
    }
    ++g_nStyleDepth;
    ApplyAttributePairs(pstrValue);
    --g_nStyleDepth;
    return this;
}

// name="value" pairs, one blank or one comma between them; "&quot;" stands
// for a double quote. The first malformed pair ends the list.
void CControlUI::ApplyAttributePairs(LPCSTR pstrList)
{
    CKiteString sList(pstrList);
    sList.Replace("&quot;", "\"");
    const char* p = sList.GetData();
    CKiteString sName;
    CKiteString sValue;
    while (*p != '\0') {
        sName.Empty();
        sValue.Empty();
        while (*p != '\0' && *p != '=') {
            const char* pNext = ::CharNextA(p);
            sName += CKiteString(p, static_cast<int>(pNext - p));
            p = pNext;
        }
        if (*p++ != '=') return;
        if (*p++ != '"') return;
        while (*p != '\0' && *p != '"') {
            const char* pNext = ::CharNextA(p);
            sValue += CKiteString(p, static_cast<int>(pNext - p));
            p = pNext;
        }
        if (*p++ != '"') return;
        SetAttribute(sName, sValue);
        if (*p != ' ' && *p != ',') return;
        p++;
    }
}

#if !KITE_SHARED_REVISION
void CControlUI::AddCustomAttribute(LPCSTR pstrName, LPCSTR pstrAttr)
{
    if (pstrName == NULL || pstrName[0] == '\0' || pstrAttr == NULL || pstrAttr[0] == '\0') return;
    if (m_mCustomAttrHash.Find(pstrName) != NULL) return;  // the first value stays
    CKiteString* pCostomAttr = new CKiteString(pstrAttr);
    if (!m_mCustomAttrHash.Insert(pstrName, pCostomAttr)) delete pCostomAttr;
}

LPCSTR CControlUI::GetCustomAttribute(LPCSTR pstrName) const
{
    if (pstrName == NULL || pstrName[0] == '\0') return NULL;
    const CKiteString* pCostomAttr = static_cast<const CKiteString*>(m_mCustomAttrHash.Find(pstrName, false));
    return pCostomAttr != NULL ? pCostomAttr->GetData() : NULL;
}

void CControlUI::RemoveAllCustomAttribute()
{
    for (int i = 0; i < m_mCustomAttrHash.GetSize(); i++) {
        const char* key = m_mCustomAttrHash.GetAt(i);
        if (key != NULL) delete static_cast<CKiteString*>(m_mCustomAttrHash.Find(key, false));
    }
    m_mCustomAttrHash.Resize(83);
}

void CControlUI::SetGradient(LPCSTR pStrImage)
{
    if (m_sGradient == pStrImage) return;
    m_sGradient = pStrImage;
    Invalidate();
}
#endif

// --- Colours, images and borders ----------------------------------------------------

#define KITE_SET_AND_INVALIDATE(member, value) \
    do {                                       \
        if ((member) == (value)) return;       \
        (member) = (value);                    \
        Invalidate();                          \
    } while (0)

DWORD CControlUI::GetBkColor() const { return m_dwBackColor; }
void CControlUI::SetBkColor(DWORD dwBackColor) { KITE_SET_AND_INVALIDATE(m_dwBackColor, dwBackColor); }
DWORD CControlUI::GetBkColor2() const { return m_dwBackColor2; }
void CControlUI::SetBkColor2(DWORD dwBackColor) { KITE_SET_AND_INVALIDATE(m_dwBackColor2, dwBackColor); }
DWORD CControlUI::GetBkColor3() const { return m_dwBackColor3; }
void CControlUI::SetBkColor3(DWORD dwBackColor) { KITE_SET_AND_INVALIDATE(m_dwBackColor3, dwBackColor); }
DWORD CControlUI::GetForeColor() const { return m_dwForeColor; }
void CControlUI::SetForeColor(DWORD dwForeColor) { KITE_SET_AND_INVALIDATE(m_dwForeColor, dwForeColor); }
DWORD CControlUI::GetBorderColor() const { return m_dwBorderColor; }
void CControlUI::SetBorderColor(DWORD dwBorderColor) { KITE_SET_AND_INVALIDATE(m_dwBorderColor, dwBorderColor); }
DWORD CControlUI::GetFocusBorderColor() const { return m_dwFocusBorderColor; }
void CControlUI::SetFocusBorderColor(DWORD dwBorderColor) { KITE_SET_AND_INVALIDATE(m_dwFocusBorderColor, dwBorderColor); }
bool CControlUI::IsColorHSL() const { return m_bColorHSL; }
void CControlUI::SetColorHSL(bool bColorHSL) { KITE_SET_AND_INVALIDATE(m_bColorHSL, bColorHSL); }
int CControlUI::GetBorderSize() const { return Scaled(m_nBorderSize); }
void CControlUI::SetBorderSize(int nSize) { KITE_SET_AND_INVALIDATE(m_nBorderSize, nSize); }

#undef KITE_SET_AND_INVALIDATE

LPCSTR CControlUI::GetBkImage() { return m_sBkImage; }

// The image of that name is dropped from the window's cache every time, so
// the next paint reads it afresh.
void CControlUI::SetBkImage(LPCSTR pStrImage)
{
    if (m_pManager != NULL) m_pManager->RemoveImage(pStrImage, false);
    if (m_sBkImage == pStrImage) return;
    m_sBkImage = pStrImage;
    Invalidate();
}

LPCSTR CControlUI::GetForeImage() const { return m_sForeImage; }

void CControlUI::SetForeImage(LPCSTR pStrImage)
{
    if (m_sForeImage == pStrImage) return;
    m_sForeImage = pStrImage;
    Invalidate();
}

void CControlUI::SetBorderSize(RECT rc)
{
    m_rcBorderSize = rc;
    Invalidate();
}

int CControlUI::GetLeftBorderSize() const { return Scaled(static_cast<int>(m_rcBorderSize.left)); }

void CControlUI::SetLeftBorderSize(int nSize)
{
    m_rcBorderSize.left = nSize;
    Invalidate();
}

int CControlUI::GetTopBorderSize() const { return Scaled(static_cast<int>(m_rcBorderSize.top)); }

void CControlUI::SetTopBorderSize(int nSize)
{
    m_rcBorderSize.top = nSize;
    Invalidate();
}

int CControlUI::GetRightBorderSize() const { return Scaled(static_cast<int>(m_rcBorderSize.right)); }

void CControlUI::SetRightBorderSize(int nSize)
{
    m_rcBorderSize.right = nSize;
    Invalidate();
}

int CControlUI::GetBottomBorderSize() const { return Scaled(static_cast<int>(m_rcBorderSize.bottom)); }

void CControlUI::SetBottomBorderSize(int nSize)
{
    m_rcBorderSize.bottom = nSize;
    Invalidate();
}

int CControlUI::GetBorderStyle() const { return m_nBorderStyle; }

void CControlUI::SetBorderStyle(int nStyle)
{
    m_nBorderStyle = nStyle;
    Invalidate();
}

SIZE CControlUI::GetBorderRound() const { return Scaled(m_cxyBorderRound); }

void CControlUI::SetBorderRound(SIZE cxyRound)
{
    m_cxyBorderRound = cxyRound;
    Invalidate();
}

bool CControlUI::DrawImage(HDC hDC, LPCSTR pStrImage, LPCSTR pStrModify)
{
    if (m_pManager == NULL || hDC == NULL) return false;
    return CRenderEngine::DrawImageString(hDC, m_pManager, m_rcItem, m_rcPaint, pStrImage, pStrModify, NULL);
}

DWORD CControlUI::GetAdjustColor(DWORD dwColor)
{
    if (!m_bColorHSL) return dwColor;
    short H = 180, S = 100, L = 100;
    CPaintManagerUI::GetHSL(&H, &S, &L);
    return CRenderEngine::AdjustColor(dwColor, H, S, L);
}

// --- Painting --------------------------------------------------------------------------

void CControlUI::DoPaint(HDC hDC, const RECT& rcPaint)
{
    if (!::IntersectRect(&m_rcPaint, &rcPaint, &m_rcItem)) return;
    const SIZE cxyBorderRound = GetBorderRound();
    if (cxyBorderRound.cx > 0 || cxyBorderRound.cy > 0) {
        CRenderClip roundClip;
        CRenderClip::GenerateRoundClip(hDC, m_rcPaint, m_rcItem, cxyBorderRound.cx, cxyBorderRound.cy, roundClip);
        PaintBkColor(hDC);
        PaintBkImage(hDC);
        PaintStatusImage(hDC);
        PaintForeColor(hDC);
        PaintForeImage(hDC);
        PaintText(hDC);
        PaintBorder(hDC);
    } else {
        PaintBkColor(hDC);
        PaintBkImage(hDC);
        PaintStatusImage(hDC);
        PaintForeColor(hDC);
        PaintForeImage(hDC);
        PaintText(hDC);
        PaintBorder(hDC);
    }
}

void CControlUI::PaintBkColor(HDC hDC)
{
    if (m_dwBackColor == 0) return;
#if KITE_SHARED_REVISION
    const bool bVertical = true;  // the shared library draws every gradient vertically
#else
    const bool bVertical = m_sGradient.CompareNoCase("hor") != 0;
#endif
    if (m_dwBackColor2 != 0 && m_dwBackColor3 != 0) {
        RECT rc = m_rcItem;
        rc.bottom = (m_rcItem.bottom + m_rcItem.top) / 2;
        CRenderEngine::DrawGradient(hDC, rc, GetAdjustColor(m_dwBackColor), GetAdjustColor(m_dwBackColor2), bVertical, 8);
        rc.top = rc.bottom;
        rc.bottom = m_rcItem.bottom;
        CRenderEngine::DrawGradient(hDC, rc, GetAdjustColor(m_dwBackColor2), GetAdjustColor(m_dwBackColor3), bVertical, 8);
    } else if (m_dwBackColor2 != 0) {
        CRenderEngine::DrawGradient(hDC, m_rcItem, GetAdjustColor(m_dwBackColor), GetAdjustColor(m_dwBackColor2),
                                    bVertical, 16);
    } else if (m_dwBackColor >= 0xFF000000) {
        CRenderEngine::DrawColor(hDC, m_rcPaint, GetAdjustColor(m_dwBackColor));
    } else {
        CRenderEngine::DrawColor(hDC, m_rcItem, GetAdjustColor(m_dwBackColor));
    }
}

void CControlUI::PaintBkImage(HDC hDC)
{
    if (m_sBkImage.IsEmpty()) return;
    DrawImage(hDC, m_sBkImage);
}

void CControlUI::PaintStatusImage(HDC /*hDC*/) {}

void CControlUI::PaintForeColor(HDC hDC) { CRenderEngine::DrawColor(hDC, m_rcItem, GetAdjustColor(m_dwForeColor)); }

void CControlUI::PaintForeImage(HDC hDC)
{
    if (m_sForeImage.IsEmpty()) return;
    DrawImage(hDC, m_sForeImage);
}

void CControlUI::PaintText(HDC /*hDC*/) {}

void CControlUI::PaintBorder(HDC hDC)
{
    if (m_dwBorderColor == 0 && m_dwFocusBorderColor == 0) return;
    const int nBorderSize = GetBorderSize();
    const SIZE cxyBorderRound = GetBorderRound();
    const RECT rcBorderSize = {GetLeftBorderSize(), GetTopBorderSize(), GetRightBorderSize(), GetBottomBorderSize()};
    const DWORD dwBorder = GetAdjustColor(m_dwBorderColor);
    const DWORD dwFocusBorder = GetAdjustColor(m_dwFocusBorderColor);

    if (nBorderSize > 0 && (cxyBorderRound.cx > 0 || cxyBorderRound.cy > 0)) {
        const DWORD dwColor = IsFocused() && m_dwFocusBorderColor != 0 ? dwFocusBorder : dwBorder;
        CRenderEngine::DrawRoundRect(hDC, m_rcItem, nBorderSize, cxyBorderRound.cx, cxyBorderRound.cy, dwColor,
                                     m_nBorderStyle);
        return;
    }
    if (IsFocused() && m_dwFocusBorderColor != 0 && nBorderSize > 0) {
        CRenderEngine::DrawRect(hDC, m_rcItem, nBorderSize, dwFocusBorder, m_nBorderStyle);
        return;
    }
    if (rcBorderSize.left > 0 || rcBorderSize.top > 0 || rcBorderSize.right > 0 || rcBorderSize.bottom > 0) {
        RECT rcLine;
        if (rcBorderSize.left > 0) {
            rcLine = m_rcItem;
            rcLine.right = rcLine.left;
            CRenderEngine::DrawLine(hDC, rcLine, rcBorderSize.left, dwBorder, m_nBorderStyle);
        }
        if (rcBorderSize.top > 0) {
            rcLine = m_rcItem;
            rcLine.bottom = rcLine.top;
            CRenderEngine::DrawLine(hDC, rcLine, rcBorderSize.top, dwBorder, m_nBorderStyle);
        }
        if (rcBorderSize.right > 0) {
            rcLine = m_rcItem;
            rcLine.left = rcLine.right = m_rcItem.right - 1;
            CRenderEngine::DrawLine(hDC, rcLine, rcBorderSize.right, dwBorder, m_nBorderStyle);
        }
        if (rcBorderSize.bottom > 0) {
            rcLine = m_rcItem;
            rcLine.top = rcLine.bottom = m_rcItem.bottom - 1;
            CRenderEngine::DrawLine(hDC, rcLine, rcBorderSize.bottom, dwBorder, m_nBorderStyle);
        }
        return;
    }
    if (nBorderSize > 0) CRenderEngine::DrawRect(hDC, m_rcItem, nBorderSize, dwBorder, m_nBorderStyle);
}

void CControlUI::DoPostPaint(HDC /*hDC*/, const RECT& /*rcPaint*/) {}

}  // namespace KiteLib
