// CVerticalLayoutUI stacks its children from top to bottom; CHorizontalLayoutUI
// (horizontal_layout.h) lines them up from left to right. Fixed-size children
// keep their size, stretching children (estimated length 0) share the rest,
// and an optional separator strip lets the user resize the layout itself.
#pragma once

#include "container/container.h"
#include "layout/separator_drag.h"

namespace KiteLib {

class KITELIB_API CVerticalLayoutUI : public CContainerUI {
public:
    CVerticalLayoutUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual UINT GetControlFlags() const;
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual void DoPostPaint(HDC hDC, const RECT& rcPaint);

    void SetSepHeight(int iHeight);
    int GetSepHeight() const;
    void SetSepImmMode(bool bImmediately);
    bool IsSepImmMode() const;
    RECT GetThumbRect(bool bUseNew = false) const;

protected:
    static int DesignUnits(CControlUI* pLayout, int pixels);
    CSeparatorDrag m_sep;
};

}  // namespace KiteLib
