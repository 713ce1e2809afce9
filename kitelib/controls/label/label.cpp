#include "label.h"

#include <new>
#include <stdlib.h>
#include <string.h>

#include "attribute_values.h"
#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

CLabelUI::CLabelUI()
    : m_dwTextColor(0),
      m_dwDisabledTextColor(0),
      m_iFont(-1),
      m_uTextStyle(DT_VCENTER | DT_SINGLELINE),
      m_bShowHtml(false),
      m_bAutoCalcWidth(false)
{
    ::SetRectEmpty(&m_rcTextPadding);
}

CLabelUI::~CLabelUI() {}

CControlUI* CLabelUI::CreateControl() { return new (std::nothrow) CLabelUI; }

LPCSTR CLabelUI::GetClass() const { return "LabelUI"; }

LPVOID CLabelUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "Label") == 0) return this;
    return CControlUI::GetInterface(pstrName);
}

UINT CLabelUI::GetControlFlags() const { return IsEnabled() ? ControlFlagSetCursor : 0; }

void CLabelUI::SetText(LPCSTR pstrText)
{
    CControlUI::SetText(pstrText);
    if (GetAutoCalcWidth()) NeedParentUpdate();
}

void CLabelUI::SetTextStyle(UINT uStyle)
{
    m_uTextStyle = uStyle;
    Invalidate();
}

UINT CLabelUI::GetTextStyle() const { return m_uTextStyle; }

void CLabelUI::SetTextColor(DWORD dwTextColor)
{
    m_dwTextColor = dwTextColor;
    Invalidate();
}

DWORD CLabelUI::GetTextColor() const { return m_dwTextColor; }

void CLabelUI::SetDisabledTextColor(DWORD dwTextColor)
{
    m_dwDisabledTextColor = dwTextColor;
    Invalidate();
}

DWORD CLabelUI::GetDisabledTextColor() const { return m_dwDisabledTextColor; }

void CLabelUI::SetFont(int index)
{
    m_iFont = index;
    Invalidate();
}

int CLabelUI::GetFont() const { return m_iFont; }

RECT CLabelUI::GetTextPadding() const { return m_rcTextPadding; }

void CLabelUI::SetTextPadding(RECT rc)
{
    m_rcTextPadding = rc;
    Invalidate();
}

bool CLabelUI::IsShowHtml() const { return m_bShowHtml; }

void CLabelUI::SetShowHtml(bool bShowHtml)
{
    if (m_bShowHtml == bShowHtml) return;
    m_bShowHtml = bShowHtml;
    Invalidate();
}

bool CLabelUI::GetAutoCalcWidth() const { return m_bAutoCalcWidth; }

void CLabelUI::SetAutoCalcWidth(bool bAutoCalcWidth) { m_bAutoCalcWidth = bAutoCalcWidth; }

void CLabelUI::DoEvent(TEventUI& event)
{
    if (event.nType == EventSetFocus) {
        m_bFocused = true;
        return;
    }
    if (event.nType == EventKillFocus) {
        m_bFocused = false;
        return;
    }
    CControlUI::DoEvent(event);
}

void CLabelUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "align") == 0) {
        if (strstr(pstrValue, "left") != NULL) m_uTextStyle &= ~(DT_CENTER | DT_RIGHT);
        if (strstr(pstrValue, "center") != NULL) {
            m_uTextStyle &= ~DT_RIGHT;
            m_uTextStyle |= DT_CENTER;
        }
        if (strstr(pstrValue, "right") != NULL) {
            m_uTextStyle &= ~DT_CENTER;
            m_uTextStyle |= DT_RIGHT;
        }
    } else if (_stricmp(pstrName, "valign") == 0) {
        if (strstr(pstrValue, "top") != NULL) {
            m_uTextStyle &= ~(DT_VCENTER | DT_BOTTOM | DT_WORDBREAK);
            m_uTextStyle |= DT_SINGLELINE;
        }
        if (strstr(pstrValue, "vcenter") != NULL) {
            m_uTextStyle &= ~(DT_BOTTOM | DT_WORDBREAK);
            m_uTextStyle |= DT_VCENTER | DT_SINGLELINE;
        }
        if (strstr(pstrValue, "bottom") != NULL) {
            m_uTextStyle &= ~(DT_VCENTER | DT_WORDBREAK);
            m_uTextStyle |= DT_BOTTOM | DT_SINGLELINE;
        }
    } else if (_stricmp(pstrName, "endellipsis") == 0) {
        if (KiteIsTrue(pstrValue)) m_uTextStyle |= DT_END_ELLIPSIS;
        else m_uTextStyle &= ~DT_END_ELLIPSIS;
    } else if (_stricmp(pstrName, "wordbreak") == 0) {
        if (KiteIsTrue(pstrValue)) {
            m_uTextStyle &= ~DT_SINGLELINE;
            m_uTextStyle |= DT_WORDBREAK | DT_EDITCONTROL;
        } else {
            m_uTextStyle &= ~(DT_WORDBREAK | DT_EDITCONTROL);
            m_uTextStyle |= DT_SINGLELINE;
        }
    } else if (_stricmp(pstrName, "noprefix") == 0) {
        if (KiteIsTrue(pstrValue)) m_uTextStyle |= DT_NOPREFIX;
        else m_uTextStyle &= ~DT_NOPREFIX;
    } else if (_stricmp(pstrName, "font") == 0) {
        SetFont(atoi(pstrValue));
    } else if (_stricmp(pstrName, "textcolor") == 0) {
        SetTextColor(KiteReadColour(pstrValue));
    } else if (_stricmp(pstrName, "disabledtextcolor") == 0) {
        SetDisabledTextColor(KiteReadColour(pstrValue));
    } else if (_stricmp(pstrName, "textpadding") == 0) {
        SetTextPadding(KiteReadRect(pstrValue));
    } else if (_stricmp(pstrName, "showhtml") == 0) {
        SetShowHtml(KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "autocalcwidth") == 0) {
        SetAutoCalcWidth(KiteIsTrue(pstrValue));
    } else {
        CControlUI::SetAttribute(pstrName, pstrValue);
    }
}

void CLabelUI::DrawLabelText(HDC hDC, RECT& rc, LPCSTR pstrText, DWORD dwColour, UINT uExtraStyle)
{
    if (m_bShowHtml) {
        int nLinks = 0;
        CRenderEngine::DrawHtmlText(hDC, m_pManager, rc, pstrText, dwColour, NULL, NULL, nLinks,
                                    KITE_HTML_FONT_AND_STYLE(m_iFont, m_uTextStyle | uExtraStyle));
    } else {
        CRenderEngine::DrawText(hDC, m_pManager, rc, pstrText, dwColour, m_iFont, m_uTextStyle | uExtraStyle);
    }
}

SIZE CLabelUI::EstimateSize(SIZE szAvailable)
{
    if (m_pManager == NULL) return CControlUI::EstimateSize(szAvailable);
    if (GetAutoCalcWidth()) {
        const CKiteString sText = GetText();
        RECT rcText = {0, 0, szAvailable.cx, szAvailable.cy};
        DrawLabelText(m_pManager->GetPaintDC(), rcText, sText, m_dwTextColor, DT_CALCRECT);
        const int width = rcText.right - rcText.left + Scaled(static_cast<int>(m_rcTextPadding.left)) +
                          Scaled(static_cast<int>(m_rcTextPadding.right));
        m_cxyFixed.cx = ScaledBack(width);
    }
    if (m_cxyFixed.cy == 0) {
        SIZE sz = {Scaled(static_cast<int>(m_cxyFixed.cx)), m_pManager->GetFontInfo(m_iFont)->tmMetrics.tmHeight + 4};
        return sz;
    }
    return CControlUI::EstimateSize(szAvailable);
}

void CLabelUI::TakeDefaultColours()
{
    if (m_pManager == NULL) return;
    if (m_dwTextColor == 0) m_dwTextColor = m_pManager->GetDefaultFontColor();
    if (m_dwDisabledTextColor == 0) m_dwDisabledTextColor = m_pManager->GetDefaultDisabledColor();
}

RECT CLabelUI::TextRect() const
{
    const RECT rcPadding = Scaled(m_rcTextPadding);
    RECT rc = m_rcItem;
    rc.left += rcPadding.left;
    rc.top += rcPadding.top;
    rc.right -= rcPadding.right;
    rc.bottom -= rcPadding.bottom;
    return rc;
}

void CLabelUI::PaintText(HDC hDC)
{
    TakeDefaultColours();
    RECT rc = TextRect();
    const CKiteString sText = GetText();
    if (sText.IsEmpty()) return;
    DrawLabelText(hDC, rc, sText, IsEnabled() ? m_dwTextColor : m_dwDisabledTextColor, 0);
}

}  // namespace KiteLib
