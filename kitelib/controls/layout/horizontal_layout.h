// CHorizontalLayoutUI: the vertical layout's mirror (vertical_layout.h),
// lining its children up from left to right, its separator along the right
// (or, with a negative width, the left) edge.
#pragma once

#include "container/container.h"
#include "layout/separator_drag.h"

namespace KiteLib {

class KITELIB_API CHorizontalLayoutUI : public CContainerUI {
public:
    CHorizontalLayoutUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual UINT GetControlFlags() const;
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual void DoPostPaint(HDC hDC, const RECT& rcPaint);

    void SetSepWidth(int iWidth);
    int GetSepWidth() const;
    void SetSepImmMode(bool bImmediately);
    bool IsSepImmMode() const;
    RECT GetThumbRect(bool bUseNew = false) const;

protected:
    static int DesignUnits(CControlUI* pLayout, int pixels);
    CSeparatorDrag m_sep;
};

}  // namespace KiteLib
