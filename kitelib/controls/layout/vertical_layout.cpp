/*
 * Places the children in one vertical line and leaves the resize strip to m_sep. SetPos hands the
 * new rectangle to the base control and then runs the line layout; mouse input goes to m_sep first
 * and reaches the container when m_sep does not take it. A strip size of 0 switches dragging off:
 * no cursor flag is reported and events go straight to the container.
 */
#include "vertical_layout.h"

#include <new>
#include <stdlib.h>

#include "attribute_values.h"

namespace KiteLib {

CVerticalLayoutUI::CVerticalLayoutUI() {}

// Yields NULL when memory runs out, so the caller has to test the result.
CControlUI* CVerticalLayoutUI::CreateControl() { return new (std::nothrow) CVerticalLayoutUI; }

LPCSTR CVerticalLayoutUI::GetClass() const { return "VerticalLayoutUI"; }

LPVOID CVerticalLayoutUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "VerticalLayout") == 0) return this;
    return CContainerUI::GetInterface(pstrName);
}

UINT CVerticalLayoutUI::GetControlFlags() const
{
    return IsEnabled() && m_sep.m_iSepSize != 0 ? ControlFlagSetCursor : 0;
}

void CVerticalLayoutUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    CControlUI::SetPos(rc, bNeedInvalidate);
    LayOutInLine(true);
}

// Passed to m_sep as a plain function, so the cast holds only while pLayout is a
// CVerticalLayoutUI, as in DoEvent below.
int CVerticalLayoutUI::DesignUnits(CControlUI* pLayout, int pixels)
{
    return static_cast<CVerticalLayoutUI*>(pLayout)->ScaledBack(pixels);
}

void CVerticalLayoutUI::DoEvent(TEventUI& event)
{
    if (m_sep.m_iSepSize != 0 &&
        m_sep.DoEvent(event, this, true, m_rcItem, m_cxyFixed.cy, GetMinHeight(), GetMaxHeight(), DesignUnits))
        return;
    CContainerUI::DoEvent(event);
}

void CVerticalLayoutUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "sepheight") == 0) SetSepHeight(atoi(pstrValue));
    else if (_stricmp(pstrName, "sepimm") == 0) SetSepImmMode(KiteIsTrue(pstrValue));
    else CContainerUI::SetAttribute(pstrName, pstrValue);
}

void CVerticalLayoutUI::DoPostPaint(HDC hDC, const RECT& /*rcPaint*/) { m_sep.DoPostPaint(hDC, m_rcItem, true); }

void CVerticalLayoutUI::SetSepHeight(int iHeight) { m_sep.m_iSepSize = iHeight; }

int CVerticalLayoutUI::GetSepHeight() const { return m_sep.m_iSepSize; }

void CVerticalLayoutUI::SetSepImmMode(bool bImmediately) { m_sep.SetImmMode(bImmediately, this); }

bool CVerticalLayoutUI::IsSepImmMode() const { return m_sep.m_bImmMode; }

RECT CVerticalLayoutUI::GetThumbRect(bool bUseNew) const { return m_sep.ThumbRect(m_rcItem, true, bUseNew); }

}  // namespace KiteLib
