/*
 * Lines children up from left to right through the container's shared placement, and lets the user
 * drag one edge through the separator member. Events go to the separator first when its size is
 * not 0, and those it uses do not reach the container. The separator writes the layout's rectangle
 * and stored fixed width directly, through references.
 */
#include "horizontal_layout.h"

#include <new>
#include <stdlib.h>

#include "attribute_values.h"

namespace KiteLib {

CHorizontalLayoutUI::CHorizontalLayoutUI() {}

CControlUI* CHorizontalLayoutUI::CreateControl() { return new (std::nothrow) CHorizontalLayoutUI; }

LPCSTR CHorizontalLayoutUI::GetClass() const { return "HorizontalLayoutUI"; }

LPVOID CHorizontalLayoutUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "HorizontalLayout") == 0) return this;
    return CContainerUI::GetInterface(pstrName);
}

UINT CHorizontalLayoutUI::GetControlFlags() const
{
    return IsEnabled() && m_sep.m_iSepSize != 0 ? ControlFlagSetCursor : 0;
}

void CHorizontalLayoutUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    // Must run first: the placement below works from m_rcItem, not from rc.
    CControlUI::SetPos(rc, bNeedInvalidate);
    LayOutInLine(false);
}

int CHorizontalLayoutUI::DesignUnits(CControlUI* pLayout, int pixels)
{
    // The cast holds because DoEvent hands this function over together with its own this pointer.
    return static_cast<CHorizontalLayoutUI*>(pLayout)->ScaledBack(pixels);
}

void CHorizontalLayoutUI::DoEvent(TEventUI& event)
{
    if (m_sep.m_iSepSize != 0 &&
        m_sep.DoEvent(event, this, false, m_rcItem, m_cxyFixed.cx, GetMinWidth(), GetMaxWidth(), DesignUnits))
        return;
    CContainerUI::DoEvent(event);
}

void CHorizontalLayoutUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "sepwidth") == 0) SetSepWidth(atoi(pstrValue));
    else if (_stricmp(pstrName, "sepimm") == 0) SetSepImmMode(KiteIsTrue(pstrValue));
    else CContainerUI::SetAttribute(pstrName, pstrValue);
}

void CHorizontalLayoutUI::DoPostPaint(HDC hDC, const RECT& /*rcPaint*/) { m_sep.DoPostPaint(hDC, m_rcItem, false); }

void CHorizontalLayoutUI::SetSepWidth(int iWidth) { m_sep.m_iSepSize = iWidth; }

int CHorizontalLayoutUI::GetSepWidth() const { return m_sep.m_iSepSize; }

// Goes through the separator instead of setting the flag, since a switch during a drag may have to
// unregister the post-paint.
void CHorizontalLayoutUI::SetSepImmMode(bool bImmediately) { m_sep.SetImmMode(bImmediately, this); }

bool CHorizontalLayoutUI::IsSepImmMode() const { return m_sep.m_bImmMode; }

RECT CHorizontalLayoutUI::GetThumbRect(bool bUseNew) const { return m_sep.ThumbRect(m_rcItem, false, bUseNew); }

}  // namespace KiteLib
