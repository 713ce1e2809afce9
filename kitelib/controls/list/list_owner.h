// The contract between a list-like owner (list, combo, tree, menu) and its
// rows: the drawing record every row reads, the owner interfaces the rows
// call back, and the row interface the owners call. A row's selection and its
// owner's selection call each other; the owners are written to be re-entered.
#pragma once

#include <windows.h>

#include "control.h"
#include "kite_string.h"

namespace KiteLib {

class CContainerUI;
class CListHeaderUI;

enum { kMaxListColumns = 32 };

// Kinds of row owner, as GetOwnerKind answers them.
enum { ListOwnerList = 0, ListOwnerCombo = 1, ListOwnerTree = 2, ListOwnerMenu = 3 };

// The list-wide drawing record: columns, font, text style, colours and images
// of the rows in each state, lines and switches.
typedef struct KITELIB_API tagTListInfoUI {
    int columnCount;
    RECT columnRects[kMaxListColumns];
    int font;
    UINT textStyle;
    RECT textPadding;
    RECT iconPadding;  // where menu items put their icons (unscaled)
    DWORD textColor;
    DWORD bkColor;
    CKiteString bkImage;
    bool alternateBk;
    DWORD selectedTextColor;
    DWORD selectedBkColor;
    CKiteString selectedImage;
    DWORD hotTextColor;
    DWORD hotBkColor;
    CKiteString hotImage;
    DWORD disabledTextColor;
    DWORD disabledBkColor;
    CKiteString disabledImage;
    DWORD lineColor;
    bool showRowLine;
    bool showColumnLine;
    bool showHtml;
    bool multiExpandable;
    bool rightButtonSelect;
} TListInfoUI;

// Supplier of the cell texts of text rows.
class KITELIB_API IListCallbackUI {
public:
    virtual LPCSTR GetItemText(CControlUI* pList, int iItem, int iSubItem) = 0;
};

class KITELIB_API IListOwnerUI {
public:
    virtual int GetOwnerKind() = 0;
    virtual TListInfoUI* GetListInfo() = 0;
    virtual int GetCurSel() const = 0;
    virtual bool SelectItem(int iIndex, bool bTakeFocus = false) = 0;
    virtual bool SelectMultiItem(int iIndex, bool bTakeFocus = false) = 0;
    virtual bool UnSelectItem(int iIndex, bool bOthers = false) = 0;
    virtual void DoEvent(TEventUI& event) = 0;
};

class KITELIB_API IListUI : public IListOwnerUI {
public:
    virtual CListHeaderUI* GetHeader() const = 0;
    virtual CContainerUI* GetList() const = 0;
    virtual IListCallbackUI* GetTextCallback() const = 0;
    virtual void SetTextCallback(IListCallbackUI* pCallback) = 0;
    virtual bool ExpandItem(int iIndex, bool bExpand = true) = 0;
    virtual int GetExpandedItem() const = 0;
    virtual void SetMultiSelect(bool bMultiSel) = 0;
    virtual bool IsMultiSelect() const = 0;
    virtual void SelectAllItems() = 0;
    virtual void UnSelectAllItems() = 0;
    virtual int GetSelectItemCount() const = 0;
    virtual int GetNextSelItem(int nItem) const = 0;
};

class KITELIB_API IListItemUI {
public:
    virtual int GetIndex() const = 0;
    virtual void SetIndex(int iIndex) = 0;
    virtual IListOwnerUI* GetOwner() = 0;
    virtual void SetOwner(CControlUI* pOwner) = 0;
    virtual bool IsSelected() const = 0;
    virtual bool Select(bool bSelect = true) = 0;
    virtual bool SelectMulti(bool bSelect = true) = 0;
    virtual bool IsExpanded() const = 0;
    virtual bool Expand(bool bExpand = true) = 0;
    virtual void DrawItemText(HDC hDC, const RECT& rcItem) = 0;
};

// The row interface of a control, or NULL when it is none.
inline IListItemUI* ListItemOf(CControlUI* pControl)
{
    return pControl != NULL ? static_cast<IListItemUI*>(pControl->GetInterface("ListItem")) : NULL;
}

// The record's defaults as the list sets them (the combo changes a few).
void InitListInfo(TListInfoUI& info);

// The row-appearance attributes shared by lists and combos ("itemfont",
// "itemalign", the item colours and images, ...): true when the name was one.
bool ReadListInfoAttribute(TListInfoUI& info, LPCSTR pstrName, LPCSTR pstrValue);

// Whether an event type is a mouse event.
inline bool IsMouseEvent(int nType) { return nType > EventMouseBegin && nType < EventMouseEnd; }

// The row state that every row kind keeps, and the parts of the row contract
// that do not depend on the row's control base: selection through the owner,
// the background painting from the owner's record, the size of the item
// font. A row holds one and hands it its control.
class KITELIB_API CListRowState {
public:
    CListRowState();

    int index;
    bool selected;
    UINT buttonState;
    IListOwnerUI* owner;

    void SetOwner(CControlUI* pOwner);
    // Single and additional selection through the owner; the row repaints.
    bool Select(CControlUI* pRow, bool bSelect);
    bool SelectMulti(CControlUI* pRow, bool bSelect);
    // Hidden rows lose their selection and clear the owner's.
    void AfterVisibilityChange(CControlUI* pRow);
    // Button down (and right button down where the owner allows it): selection,
    // Ctrl adding or removing. True when the event was such a press.
    bool HandlePress(CControlUI* pRow, const TEventUI& event);
    // Mouse enter and leave: the hot bit. True when handled.
    bool HandleHot(CControlUI* pRow, const TEventUI& event);
    // The row background from the owner's record.
    void DrawItemBk(CControlUI* pRow, HDC hDC, LPCSTR pstrOwnBkImage);
    // Height of the record's item font (0 without manager or owner).
    int ItemFontHeight(CControlUI* pRow) const;
    // The text colour for the row's state.
    DWORD TextColour(const CControlUI* pRow) const;
};

// The row repaint: only the part its parent's client area and every further
// ancestor leave visible.
void InvalidateListRow(CControlUI* pRow);

}  // namespace KiteLib
