/*
 * Holds a range and a value, and turns them into a filled rectangle and a percentage text. The
 * range setters store what they are given, so minimum and maximum may be set in either order; the
 * paint methods call Normalise to repair the fields before CoveredRect divides by the range.
 * SetValue, in contrast, checks against the range of the moment, so the range has to be set first.
 */
#include "progress.h"

#include <new>
#include <stdio.h>
#include <stdlib.h>

#include "attribute_values.h"
#include "dpi.h"
#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

CProgressUI::CProgressUI()
    : m_bShowText(false), m_bHorizontal(true), m_bStretchForeImage(true), m_nMax(100), m_nMin(0), m_nValue(0)
{
    m_uTextStyle = DT_SINGLELINE | DT_CENTER;
    SetFixedHeight(12);
}

CProgressUI::~CProgressUI() {}

// Returns NULL when memory runs out instead of throwing.
CControlUI* CProgressUI::CreateControl() { return new (std::nothrow) CProgressUI; }

LPCSTR CProgressUI::GetClass() const { return "ProgressUI"; }

LPVOID CProgressUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "Progress") == 0) return this;
    return CLabelUI::GetInterface(pstrName);
}

bool CProgressUI::IsShowText() const { return m_bShowText; }

void CProgressUI::SetShowText(bool bShowText)
{
    if (m_bShowText == bShowText) return;
    m_bShowText = bShowText;
    // Switching the text on writes nothing yet; the next UpdateText does.
    if (!m_bShowText) SetText("");
}

bool CProgressUI::IsHorizontal() const { return m_bHorizontal; }

void CProgressUI::SetHorizontal(bool bHorizontal)
{
    if (m_bHorizontal == bHorizontal) return;
    m_bHorizontal = bHorizontal;
    Invalidate();
}

bool CProgressUI::IsStretchForeImage() const { return m_bStretchForeImage; }

void CProgressUI::SetStretchForeImage(bool bStretchForeImage)
{
    if (m_bStretchForeImage == bStretchForeImage) return;
    m_bStretchForeImage = bStretchForeImage;
    Invalidate();
}

int CProgressUI::GetMinValue() const { return m_nMin; }

void CProgressUI::SetMinValue(int nMin)
{
    // Moving from 0..100 to 200..300 passes through 200..100, which is harmless because no check
    // is made here.
    m_nMin = nMin;
    Invalidate();
}

int CProgressUI::GetMaxValue() const { return m_nMax; }

void CProgressUI::SetMaxValue(int nMax)
{
    m_nMax = nMax;
    Invalidate();
}

int CProgressUI::GetValue() const { return m_nValue; }

// Out-of-range values are dropped, not clamped: callers that run ahead of a
// range they set later lose the value.
void CProgressUI::SetValue(int nValue)
{
    if (nValue == m_nValue || nValue < m_nMin || nValue > m_nMax) return;
    m_nValue = nValue;
    Invalidate();
    UpdateText();
}

void CProgressUI::UpdateText()
{
    if (!m_bShowText) return;
    // An empty range (not repaired yet) shows no share rather than dividing by zero.
    const double share = m_nMax > m_nMin ? (m_nValue - m_nMin) * 100.0 / (m_nMax - m_nMin) : 0.0;
    char text[32];
    // The share is rounded to a whole number: value 100 in 50..250 gives 50 * 100 / 200, shown as
    // "25%".
    snprintf(text, sizeof(text), "%.0f%%", share);
    SetText(text);
}

void CProgressUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "hor") == 0) SetHorizontal(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "min") == 0) SetMinValue(atoi(pstrValue));
    else if (_stricmp(pstrName, "max") == 0) SetMaxValue(atoi(pstrValue));
    else if (_stricmp(pstrName, "value") == 0) SetValue(atoi(pstrValue));
    else if (_stricmp(pstrName, "isstretchfore") == 0) SetStretchForeImage(KiteIsTrue(pstrValue));
    else CLabelUI::SetAttribute(pstrName, pstrValue);
}

// --- Painting ----------------------------------------------------------------------------

void CProgressUI::Normalise()
{
    // The maximum is repaired first, so that the value is clamped to a valid range. Minimum 10,
    // maximum 10 and value 3 become 10, 11 and 10, and the getters return these from then on.
    if (m_nMax <= m_nMin) m_nMax = m_nMin + 1;
    if (m_nValue > m_nMax) m_nValue = m_nMax;
    if (m_nValue < m_nMin) m_nValue = m_nMin;
}

// Needs a range above zero, so Normalise must run first. The 64-bit products keep a wide control
// with a large range from overflowing. At value 25 of 0..100, a width of 200 gives right = 50,
// while a vertical bar 200 high gives top = 150 and so fills from the bottom.
RECT CProgressUI::CoveredRect() const
{
    const LONGLONG width = m_rcItem.right - m_rcItem.left;
    const LONGLONG height = m_rcItem.bottom - m_rcItem.top;
    const LONGLONG range = m_nMax - m_nMin;
    RECT rc = {0, 0, static_cast<LONG>(width), static_cast<LONG>(height)};
    if (m_bHorizontal) rc.right = static_cast<LONG>(width * (m_nValue - m_nMin) / range);
    else rc.top = static_cast<LONG>((m_nMax - m_nValue) * height / range);
    return rc;
}

void CProgressUI::PaintForeColor(HDC hDC)
{
    if (m_dwForeColor == 0) return;
    Normalise();
    RECT rc = CoveredRect();
    ::OffsetRect(&rc, m_rcItem.left, m_rcItem.top);
    CRenderEngine::DrawColor(hDC, rc, GetAdjustColor(m_dwForeColor));
}

void CProgressUI::PaintForeImage(HDC hDC)
{
    // This cannot be left to PaintForeColor, which returns early without a colour. It also
    // precedes the image test, because the slider places its thumb after this call even when there
    // is no fore image.
    Normalise();
    const RECT rc = CoveredRect();
    if (m_sForeImage.IsEmpty()) return;
    m_sForeImageModify.Empty();
#if KITE_SHARED_REVISION
    // The shared library's image drawing does not rescale: device pixels.
    const int L = rc.left, T = rc.top, R = rc.right, B = rc.bottom;
#else
    const int L = ScaledBack(rc.left);
    const int T = ScaledBack(rc.top);
    const int R = L + ScaledBack(rc.right - rc.left);
    const int B = T + ScaledBack(rc.bottom - rc.top);
#endif
    // Stretching squeezes the whole image into the covered part. Otherwise source and destination
    // are the same rectangle, so a growing bar uncovers more of an image that keeps its scale.
    if (m_bStretchForeImage)
        m_sForeImageModify.SmallFormat("dest='%d,%d,%d,%d'", L, T, R, B);
    else
        m_sForeImageModify.SmallFormat("dest='%d,%d,%d,%d' source='%d,%d,%d,%d'", L, T, R, B, L, T, R, B);
    DrawImage(hDC, m_sForeImage, m_sForeImageModify);
}

}  // namespace KiteLib
