// CComboUI: the drop-down selector. A closed box showing the selected item's
// text; its items (list rows, with the combo as their owner) open in a pop-up
// window, CComboWnd, which borrows them while it is open. CComboBoxUI skins
// the box with one arrow strip and lets the selected row draw itself.
//   combo.cpp             items, selection, events, painting
//   combo_attributes.cpp  attributes and setters
//   combo_wnd.cpp         the drop-down window
//   combo_box.cpp         the combo box
#pragma once

#include "container/container.h"
#include "list/list_owner.h"
#include "paint_manager.h"
#include "window_wnd.h"

namespace KiteLib {

class CComboWnd;
class CVerticalLayoutUI;

class KITELIB_API CComboUI : public CContainerUI, public IListOwnerUI {
    friend class CComboWnd;

public:
    CComboUI();
    virtual ~CComboUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual UINT GetControlFlags() const;
    virtual bool Activate();
    virtual CKiteString GetText() const;
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual void Move(SIZE szOffset, bool bNeedInvalidate = true);
    virtual void SetEnabled(bool bEnable = true);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual SIZE EstimateSize(SIZE szAvailable);
    virtual void DoPaint(HDC hDC, const RECT& rcPaint);
    virtual void PaintStatusImage(HDC hDC);
    virtual void PaintText(HDC hDC);

    virtual bool SetItemIndex(CControlUI* pControl, int iNewIndex);
    virtual bool Add(CControlUI* pControl);
    virtual bool AddAt(CControlUI* pControl, int iIndex);
    virtual bool Remove(CControlUI* pControl);
    virtual bool RemoveAt(int iIndex);
    virtual void RemoveAll();

    virtual int GetOwnerKind();
    virtual TListInfoUI* GetListInfo();
    virtual int GetCurSel() const;
    virtual bool SelectItem(int iIndex, bool bTakeFocus = false);
    virtual bool SelectMultiItem(int iIndex, bool bTakeFocus = false);
    virtual bool UnSelectItem(int iIndex, bool bOthers = false);

    // Whether the drop-down is open.
    bool IsDropped() const { return m_pWindow != NULL; }
    // The open drop-down's window, or NULL.
    HWND GetDropWindow() const;
    CKiteString GetDropBoxAttributeList();
    void SetDropBoxAttributeList(LPCSTR pstrList);
    SIZE GetDropBoxSize() const;
    void SetDropBoxSize(SIZE szDropBox);
    bool IsShowShadow() const;
    void SetShowShadow(bool bShow);
    bool GetScrollSelect() const;
    void SetScrollSelect(bool bScrollSelect);

    void SetTextColor(DWORD dwTextColor);
    void SetDisabledTextColor(DWORD dwTextColor);
    void SetFont(int index);
    void SetTextPadding(RECT rc);
    RECT GetTextPadding() const;
    void SetShowHtml(bool bShowHtml = true);
    bool IsShowHtml() const;
    void SetNormalImage(LPCSTR pStrImage);
    void SetHotImage(LPCSTR pStrImage);
    void SetPushedImage(LPCSTR pStrImage);
    void SetFocusedImage(LPCSTR pStrImage);
    void SetDisabledImage(LPCSTR pStrImage);
    void SetItemFont(int index);
    void SetItemTextPadding(RECT rc);
    void SetItemTextColor(DWORD dwTextColor);
    void SetItemShowHtml(bool bShowHtml = true);

protected:
    // Items from iFrom to the end (or to iTo) get their positions again.
    void RenumberItems(int iFrom, int iTo);
    // The items leave any place they had in a window.
    void ClearItemPositions();
    // Called by the drop-down window as it ends.
    void DropDownClosed();

    CComboWnd* m_pWindow;
    int m_iCurSel;
    DWORD m_dwTextColor;
    DWORD m_dwDisabledTextColor;
    int m_iFont;
    UINT m_uTextStyle;
    RECT m_rcTextPadding;
    bool m_bShowHtml;
    bool m_bShowShadow;
    CKiteString m_sDropBoxAttributes;
    SIZE m_szDropBox;
    UINT m_uButtonState;
    CKiteString m_sNormalImage;
    CKiteString m_sHotImage;
    CKiteString m_sPushedImage;
    CKiteString m_sFocusedImage;
    CKiteString m_sDisabledImage;
    bool m_bScrollSelect;
    TListInfoUI m_ListInfo;
};

// The pop-up list of a combo.
class KITELIB_API CComboWnd : public CWindowWnd, public INotifyUI {
public:
    CComboWnd();
    virtual ~CComboWnd() {}

    void Init(CComboUI* pOwner);
    void EnsureVisible(int iIndex);
    void Scroll(int dx, int dy);
    bool IsPointOnItem(POINT pt) const;
    // The combo is going (or changing its items): the window lets the items
    // go and closes at once.
    void OwnerGone();

    virtual LPCSTR GetWindowClassName() const;
    virtual void OnFinalMessage(HWND hWnd);
    virtual LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
    virtual void Notify(TNotifyUI& msg);
    virtual UINT GetClassStyle() const;

    CPaintManagerUI m_pm;

protected:
    void OnCreate();
    void GiveItemsBack();

    CComboUI* m_pOwner;
    CVerticalLayoutUI* m_pLayout;
    int m_iOldSel;
    bool m_bHitItem;
};

class KITELIB_API CComboBoxUI : public CComboUI {
public:
    CComboBoxUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual void PaintStatusImage(HDC hDC);
    virtual void PaintText(HDC hDC);

protected:
    CKiteString m_sArrowImage;
    int m_nArrowWidth;
};

}  // namespace KiteLib
