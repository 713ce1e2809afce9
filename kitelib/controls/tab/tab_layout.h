// CTabLayoutUI: a container whose children are pages; exactly one, the
// current page, is visible and laid out at a time. Selecting another page
// hides the others, lays the new one out and sends "tabselect" (new index in
// wParam, previous in lParam). Buttons bound to a tab layout by name select
// its pages when clicked.
#pragma once

#include "container/container.h"

namespace KiteLib {

class KITELIB_API CTabLayoutUI : public CContainerUI {
public:
    CTabLayoutUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);

    virtual bool Add(CControlUI* pControl);
    virtual bool AddAt(CControlUI* pControl, int iIndex);
    virtual bool Remove(CControlUI* pControl);
    virtual void RemoveAll();

    virtual bool SelectItem(CControlUI* pControl);
    virtual bool SelectItem(int iIndex);

    int GetCurSel() const;

protected:
    // After an addition: the first visible page becomes current, an insertion
    // before the current page keeps the same page current, others are hidden.
    void TakeNewPage(CControlUI* pControl, bool bInserted, int iIndex);

    int m_iCurSel;
};

}  // namespace KiteLib
