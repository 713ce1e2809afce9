// CListUI: the list control. A vertical layout holding a column header and a
// scrolling body with the rows; it routes item operations to the body, keeps
// the selection (single or multiple), the current and the expanded row, owns
// the drawing record the rows paint from, and handles the keys and the wheel.
//   list.cpp             construction, layout, item management, events
//   list_selection.cpp   selection, expansion, scrolling into view
//   list_attributes.cpp  the skin attributes and the row-appearance setters
#pragma once

#include "layout/horizontal_layout.h"
#include "layout/vertical_layout.h"
#include "list/column_parts.h"
#include "list/list_owner.h"
#include "ptr_array.h"

namespace KiteLib {

class CListBodyUI;
class CListHeaderUI;
class CEditUI;
class CComboBoxUI;

class KITELIB_API CListUI : public CVerticalLayoutUI, public IListUI {
public:
    CListUI();
    virtual ~CListUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual UINT GetControlFlags() const;
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual void Move(SIZE szOffset, bool bNeedInvalidate = true);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);

    // The child list: rows live in the body.
    virtual CControlUI* GetItemAt(int iIndex) const;
    virtual int GetItemIndex(CControlUI* pControl) const;
    virtual bool SetItemIndex(CControlUI* pControl, int iNewIndex);
    virtual int GetCount() const;
    virtual bool Add(CControlUI* pControl);
    virtual bool AddAt(CControlUI* pControl, int iIndex);
    virtual bool Remove(CControlUI* pControl);
    virtual bool RemoveAt(int iIndex);
    virtual void RemoveAll();

    virtual int GetChildPadding() const;
    virtual void SetChildPadding(int iPadding);
    virtual bool IsDelayedDestroy() const;
    virtual void SetDelayedDestroy(bool bDelayed);
    virtual SIZE GetScrollPos() const;
    virtual SIZE GetScrollRange() const;
    virtual void SetScrollPos(SIZE szPos, bool bMsg = true);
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

    // IListOwnerUI
    virtual int GetOwnerKind();
    virtual TListInfoUI* GetListInfo();
    virtual int GetCurSel() const;
    virtual bool SelectItem(int iIndex, bool bTakeFocus = false);
    virtual bool SelectMultiItem(int iIndex, bool bTakeFocus = false);
    virtual bool UnSelectItem(int iIndex, bool bOthers = false);
    // IListUI
    virtual CListHeaderUI* GetHeader() const;
    virtual CContainerUI* GetList() const;
    virtual IListCallbackUI* GetTextCallback() const;
    virtual void SetTextCallback(IListCallbackUI* pCallback);
    virtual bool ExpandItem(int iIndex, bool bExpand = true);
    virtual int GetExpandedItem() const;
    virtual void SetMultiSelect(bool bMultiSel);
    virtual bool IsMultiSelect() const;
    virtual void SelectAllItems();
    virtual void UnSelectAllItems();
    virtual int GetSelectItemCount() const;
    virtual int GetNextSelItem(int nItem) const;

    // Hooks for derived lists.
    virtual int CheckColumEditable(int nColum);
    virtual CEditUI* GetEditUI();
    virtual int CheckColumComboBoxable(int nColum);
    virtual CComboBoxUI* GetComboBoxUI();

    void EnsureVisible(int iIndex);
    void Scroll(int dx, int dy);
    bool IsFixedScrollbar() const;
    void SetFixedScrollbar(bool bFixed);
    void SetScrollSelect(bool bScrollSelect);
    bool GetScrollSelect() const;

    // Row appearance (list_attributes.cpp).
    void SetItemFont(int index);
    void SetItemTextStyle(UINT uStyle);
    void SetItemTextPadding(RECT rc);
    RECT GetItemTextPadding() const;
    void SetItemIconPadding(RECT rc);
    void SetItemTextColor(DWORD dwTextColor);
    DWORD GetItemTextColor() const;
    void SetItemBkColor(DWORD dwBkColor);
    DWORD GetItemBkColor() const;
    void SetItemBkImage(LPCSTR pStrImage);
    LPCSTR GetItemBkImage() const;
    void SetAlternateBk(bool bAlternateBk);
    bool IsAlternateBk() const;
    void SetSelectedItemTextColor(DWORD dwTextColor);
    DWORD GetSelectedItemTextColor() const;
    void SetSelectedItemBkColor(DWORD dwBkColor);
    DWORD GetSelectedItemBkColor() const;
    void SetSelectedItemImage(LPCSTR pStrImage);
    LPCSTR GetSelectedItemImage() const;
    void SetHotItemTextColor(DWORD dwTextColor);
    DWORD GetHotItemTextColor() const;
    void SetHotItemBkColor(DWORD dwBkColor);
    DWORD GetHotItemBkColor() const;
    void SetHotItemImage(LPCSTR pStrImage);
    LPCSTR GetHotItemImage() const;
    void SetDisabledItemTextColor(DWORD dwTextColor);
    DWORD GetDisabledItemTextColor() const;
    void SetDisabledItemBkColor(DWORD dwBkColor);
    DWORD GetDisabledItemBkColor() const;
    void SetDisabledItemImage(LPCSTR pStrImage);
    LPCSTR GetDisabledItemImage() const;
    void SetItemLineColor(DWORD dwLineColor);
    DWORD GetItemLineColor() const;
    void SetItemShowRowLine(bool bShowLine);
    void SetItemShowColumnLine(bool bShowLine);
    void SetItemShowHtml(bool bShowHtml);
    bool IsItemShowHtml() const;
    void SetItemRSelected(bool bSelected);
    void SetMultiExpanding(bool bMultiExpandable);

protected:
    int GetMinSelItemIndex() const;
    int GetMaxSelItemIndex() const;
    // Selection bookkeeping shared by the select operations.
    bool IsSelectedIndex(int iIndex) const;
    void AddSelectedIndex(int iIndex);
    bool RemoveSelectedIndex(int iIndex);
    // Rows from iFrom to iTo (inclusive, clipped) get their positions again.
    void RenumberItems(int iFrom, int iTo);
    // The selection follows rows that move: removed rows leave it, later ones
    // shift (iDelta -1 for a removal at iAt, +1 for an insertion at iAt).
    void ShiftSelection(int iAt, int iDelta);
    void CopyColumnRects();

    bool m_bFixedScrollbar;
    bool m_bScrollSelect;
    int m_iCurSel;
    bool m_bMultiSel;
    CStdPtrArray m_aSelItems;
    int m_iExpandedItem;
    IListCallbackUI* m_pCallback;
    CListBodyUI* m_pList;
    CListHeaderUI* m_pHeader;
    TListInfoUI m_ListInfo;
};

// The scrolling part of a list: lays the rows out as wide as the header,
// moves rows and header items together when it scrolls.
class KITELIB_API CListBodyUI : public CVerticalLayoutUI {
public:
    explicit CListBodyUI(CListUI* pOwner);

    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual void DoEvent(TEventUI& event);
    virtual void SetScrollPos(SIZE szPos, bool bMsg = true);
    virtual int GetScrollStepSize() const;

protected:
    CListUI* m_pOwner;
};

// The column header: header items side by side; their rectangles are the
// list's columns.
class KITELIB_API CListHeaderUI : public CHorizontalLayoutUI {
public:
    CListHeaderUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual SIZE EstimateSize(SIZE szAvailable);

    void SetScaleHeader(bool bIsScale);
    bool IsScaleHeader() const;

protected:
    bool m_bIsScaleHeader;
};

// One column of the header: a caption with state pictures and a separator
// the learner can drag to change the column's width.
class KITELIB_API CListHeaderItemUI : public CContainerUI {
public:
    CListHeaderItemUI();
    virtual ~CListHeaderItemUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual UINT GetControlFlags() const;
    virtual void SetEnabled(bool bEnable = true);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual SIZE EstimateSize(SIZE szAvailable);
    virtual void PaintStatusImage(HDC hDC);
    virtual void PaintText(HDC hDC);

    bool IsDragable() const;
    void SetDragable(bool bDragable);
    DWORD GetSepWidth() const;
    void SetSepWidth(int iWidth);
    DWORD GetTextStyle() const;
    void SetTextStyle(UINT uStyle);
    DWORD GetTextColor() const;
    void SetTextColor(DWORD dwTextColor);
    void SetTextPadding(RECT rc);
    RECT GetTextPadding() const;
    void SetFont(int index);
    bool IsShowHtml() const;
    void SetShowHtml(bool bShowHtml = true);
    void SetNormalImage(LPCSTR pStrImage);
    void SetHotImage(LPCSTR pStrImage);
    void SetPushedImage(LPCSTR pStrImage);
    void SetFocusedImage(LPCSTR pStrImage);
    void SetSepImage(LPCSTR pStrImage);
    void SetScale(int nScale);
    int GetScale() const;
    RECT GetThumbRect() const;

protected:
    CHeaderItemParts m_parts;
    int m_nScale;
};

}  // namespace KiteLib
