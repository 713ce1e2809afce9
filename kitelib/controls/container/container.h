// CContainerUI: the control that holds other controls, and the base of every
// layout, list and tree. It owns its children (and destroys those that leave
// it, at once or through the paint manager's delayed clean-up), hands its
// manager, visibility and enabled state down to them, keeps the inset, child
// padding and alignments the layouts read, places, paints and hit-tests its
// children, and owns an optional vertical and horizontal scroll bar.
//   container.cpp         child list, properties, geometry, painting, search, events
//   container_scroll.cpp  scroll position and range, steps, keys, wheel, the bars
#pragma once

#include <windows.h>

#include "control.h"
#include "kite_export.h"
#include "ptr_array.h"

namespace KiteLib {

class CScrollBarUI;

// The child-list operations every container offers.
class KITELIB_API IContainerUI {
public:
    virtual CControlUI* GetItemAt(int iIndex) const = 0;
    virtual int GetItemIndex(CControlUI* pControl) const = 0;
    virtual bool SetItemIndex(CControlUI* pControl, int iNewIndex) = 0;
    virtual int GetCount() const = 0;
    virtual bool Add(CControlUI* pControl) = 0;
    virtual bool AddAt(CControlUI* pControl, int iIndex) = 0;
    virtual bool Remove(CControlUI* pControl) = 0;
    virtual bool RemoveAt(int iIndex) = 0;
    virtual void RemoveAll() = 0;
};

class KITELIB_API CContainerUI : public CControlUI, public IContainerUI {
public:
    CContainerUI();
    virtual ~CContainerUI();

    static CControlUI* CreateControl();

    // Overrides of CControlUI, in its slot order.
    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true);
    virtual RECT GetClientPos() const;
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual void Move(SIZE szOffset, bool bNeedInvalidate = true);
    virtual void SetVisible(bool bVisible = true);
    virtual void SetInternVisible(bool bVisible = true);
    virtual void SetEnabled(bool bEnabled = true);
    virtual void SetMouseEnabled(bool bEnable = true);
    virtual CControlUI* FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual void DoPaint(HDC hDC, const RECT& rcPaint);

    // The child list.
    virtual CControlUI* GetItemAt(int iIndex) const;
    virtual int GetItemIndex(CControlUI* pControl) const;
    virtual bool SetItemIndex(CControlUI* pControl, int iNewIndex);
    virtual int GetCount() const;
    virtual bool Add(CControlUI* pControl);
    virtual bool AddAt(CControlUI* pControl, int iIndex);
    virtual bool Remove(CControlUI* pControl);
    virtual bool RemoveAt(int iIndex);
    virtual void RemoveAll();

    // Added by the container, in slot order.
    virtual RECT GetInset() const;
    virtual void SetInset(RECT rcInset);
    virtual int GetChildPadding() const;
    virtual void SetChildPadding(int iPadding);
    virtual UINT GetChildAlign() const;
    virtual void SetChildAlign(UINT iAlign);
    virtual UINT GetChildVAlign() const;
    virtual void SetChildVAlign(UINT iVAlign);
    virtual bool IsAutoDestroy() const;
    virtual void SetAutoDestroy(bool bAuto);
    virtual bool IsDelayedDestroy() const;
    virtual void SetDelayedDestroy(bool bDelayed);
    virtual bool IsMouseChildEnabled() const;
    virtual void SetMouseChildEnabled(bool bEnable = true);
    virtual int FindSelectable(int iIndex, bool bForward = true) const;

    virtual SIZE GetScrollPos() const;
    virtual SIZE GetScrollRange() const;
    virtual void SetScrollPos(SIZE szPos, bool bMsg = true);
    virtual void SetScrollStepSize(int nSize);
    virtual int GetScrollStepSize() const;
    virtual void LineUp();
    virtual void LineDown();
    virtual void PageUp();
    virtual void PageDown();
    virtual void HomeUp();
    virtual void EndDown();
    virtual void LineLeft();
    virtual void LineRight();
    virtual void PageLeft();
    virtual void PageRight();
    virtual void HomeLeft();
    virtual void EndRight();
    virtual void EnableScrollBar(bool bEnableVertical = true, bool bEnableHorizontal = false);
    virtual CScrollBarUI* GetVerticalScrollBar() const;
    virtual CScrollBarUI* GetHorizontalScrollBar() const;

    // The first control of the subtree with that name (case ignored), or NULL.
    CControlUI* FindSubControl(LPCSTR pstrSubControlName);

protected:
    virtual void SetFloatPos(int iIndex);
    virtual void ProcessScrollBar(RECT rc, int cxRequired, int cyRequired);

    // The rectangle less the stored inset and the shown bars' places; with
    // an inset given, less that one (painting and the line layouts use the
    // DPI-scaled inset).
    RECT InnerRect(const RECT& rc) const { return InnerRect(rc, m_rcInset); }
    RECT InnerRect(const RECT& rc, const RECT& rcInset) const;
    // The inner rectangle moved by the scroll positions (the content's extent).
    RECT ContentRect(const RECT& rc) const;
    // The vertical and horizontal layouts' placement of the children along
    // one axis (layout/line_layout.cpp), after CControlUI::SetPos.
    void LayOutInLine(bool bVertical);
    // A child leaving the list, destroyed as the container's settings say.
    void DisposeChild(CControlUI* pControl);
    // Whether the bar exists and is visible.
    static bool IsShown(const CScrollBarUI* pBar);
    // The scroll keys and the wheel; true when the event was used.
    bool DoScrollEvent(const TEventUI& event);

    CStdPtrArray m_items;
    RECT m_rcInset;
    int m_iChildPadding;
    UINT m_iChildAlign;
    UINT m_iChildVAlign;
    bool m_bAutoDestroy;
    bool m_bDelayedDestroy;
    bool m_bMouseChildEnabled;
    int m_nScrollStepSize;
    CScrollBarUI* m_pVerticalScrollBar;
    CScrollBarUI* m_pHorizontalScrollBar;
    CKiteString m_sVerticalScrollBarStyle;
    CKiteString m_sHorizontalScrollBarStyle;
};

}  // namespace KiteLib
