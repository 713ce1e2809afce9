// The extended list: a list whose columns, as their header items say, can be
// edited in place (one editor over the clicked cell), chosen from a drop-down
// (one drop-down over the cell), or checked (check boxes in the rows and the
// column heading, kept in step).
//   list_ex.cpp              the list: in-place editor and drop-down, notifications
//   list_ex_header_item.cpp  the column heading with its column properties
//   list_ex_text_element.cpp the row: check box and cell colours on the text row
#pragma once

#include "list/column_parts.h"
#include "list/list.h"
#include "list/list_element.h"

namespace KiteLib {

class CListTextExtElementUI;

// The application's supplier of the drop-down's choices for a cell.
class KITELIB_API IListComboCallbackUI {
public:
    virtual void GetItemText(CControlUI* pCtrl, int iItem, int iSubItem) = 0;
};

class KITELIB_API CListExUI : public CListUI, public INotifyUI {
public:
    CListExUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void DoEvent(TEventUI& event);
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);

    virtual int CheckColumEditable(int nColum);
    virtual CEditUI* GetEditUI();
    virtual int CheckColumComboBoxable(int nColum);
    virtual CComboBoxUI* GetComboBoxUI();
    virtual int CheckColumCheckBoxable(int nColum);
    virtual IListComboCallbackUI* GetTextArrayCallback() const;
    virtual void SetTextArrayCallback(IListComboCallbackUI* pCallback);

    // Registers the list with its window for notifications (once); the code
    // that builds the window calls it when the list has its manager.
    void InitListCtrl();
    void HideEditAndComboCtrl();
    // A row's press on a cell: the editor or drop-down over it, or neither.
    void OnListItemClicked(int nIndex, int nColum, RECT* lpRcColum, LPCSTR lpstrText);
    // A row's check box changed: the column heading follows.
    void OnListItemChecked(int nIndex, int nColum, BOOL bChecked);

    virtual void Notify(TNotifyUI& msg);

    int GetEditedRow() const { return m_nRow; }
    int GetEditedColumn() const { return m_nColum; }

protected:
    // The column's heading when it is an extended one.
    class CListContainerHeaderItemUI* HeaderItemAt(int nColum) const;
    // The extended row at an index, or NULL.
    CListTextExtElementUI* ExtRowAt(int nIndex) const;
    // Creates an in-place control on first need: named, with the window's
    // default attributes of its class, a child of the list.
    void AdoptInPlaceControl(CControlUI* pControl, LPCSTR pstrName, LPCSTR pstrClass);
    void Hide(CControlUI* pControl);
    // Shows an in-place control over a cell and keeps it there through
    // later layouts of the list.
    void ShowOver(CControlUI* pControl, const RECT& rcCell);
    CControlUI* EditControl() const;
    void WriteBackToCell(const CKiteString& sText);

    CEditUI* m_pEditUI;
    CComboBoxUI* m_pComboBoxUI;
    bool m_bAddMessageFilter;
    int m_nRow;
    int m_nColum;
    IListComboCallbackUI* m_pXCallback;
    CControlUI* m_pShown;  // the in-place control open now, or NULL
    RECT m_rcShown;
};

class KITELIB_API CListContainerHeaderItemUI : public CHorizontalLayoutUI {
public:
    CListContainerHeaderItemUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual UINT GetControlFlags() const;
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual SIZE EstimateSize(SIZE szAvailable);
    virtual void PaintStatusImage(HDC hDC);
    virtual void PaintText(HDC hDC);

    void SetDragable(bool bDragable);
    bool IsDragable() const;
    void SetSepWidth(int iWidth);
    int GetSepWidth() const;
    void SetTextColor(DWORD dwTextColor);
    void SetFont(int index);
    void SetShowHtml(bool bShowHtml = true);
    void SetTextPadding(RECT rc);
    void SetNormalImage(LPCSTR pStrImage);
    void SetHotImage(LPCSTR pStrImage);
    void SetPushedImage(LPCSTR pStrImage);
    void SetFocusedImage(LPCSTR pStrImage);
    void SetSepImage(LPCSTR pStrImage);
    RECT GetThumbRect() const;

    bool GetColumeEditable() const;
    void SetColumeEditable(bool bEnable);
    bool GetColumeComboable() const;
    void SetColumeComboable(bool bEnable);
    bool GetColumeCheckable() const;
    void SetColumeCheckable(bool bEnable);
    bool GetCheck() const;
    void SetCheck(bool bCheck);
    void SetCheckBoxNormalImage(LPCSTR pStrImage);
    void SetCheckBoxHotImage(LPCSTR pStrImage);
    void SetCheckBoxPushedImage(LPCSTR pStrImage);
    void SetCheckBoxFocusedImage(LPCSTR pStrImage);
    void SetCheckBoxDisabledImage(LPCSTR pStrImage);
    void SetCheckBoxSelectedImage(LPCSTR pStrImage);
    void SetCheckBoxForeImage(LPCSTR pStrImage);
    int GetCheckBoxWidth() const;
    void SetCheckBoxWidth(int cx);
    int GetCheckBoxHeight() const;
    void SetCheckBoxHeight(int cy);
    void GetCheckBoxRect(RECT& rc) const;

protected:
    CHeaderItemParts m_parts;
    bool m_bEditable;
    bool m_bComboable;
    bool m_bCheckBoxable;
    CCheckBoxParts m_box;
};

// A text row of the extended list: the list's text row (a text per column,
// links) with a check box in the checkable columns and a colour per cell.
class KITELIB_API CListTextExtElementUI : public CListTextElementUI {
public:
    CListTextExtElementUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual void DoPaint(HDC hDC, const RECT& rcPaint);
    virtual void PaintStatusImage(HDC hDC);
    virtual void SetOwner(CControlUI* pOwner);

    bool GetCheck() const;
    void SetCheck(bool bCheck);
    int GetCheckBoxWidth() const;
    void SetCheckBoxWidth(int cx);
    int GetCheckBoxHeight() const;
    void SetCheckBoxHeight(int cy);
    void SetCheckBoxNormalImage(LPCSTR pStrImage);
    void SetCheckBoxHotImage(LPCSTR pStrImage);
    void SetCheckBoxPushedImage(LPCSTR pStrImage);
    void SetCheckBoxFocusedImage(LPCSTR pStrImage);
    void SetCheckBoxDisabledImage(LPCSTR pStrImage);
    void SetCheckBoxSelectedImage(LPCSTR pStrImage);
    void SetCheckBoxForeImage(LPCSTR pStrImage);
    void GetCheckBoxRect(int nIndex, RECT& rc) const;
    int HitTestColum(POINT ptMouse) const;
    bool GetColumRect(int nColum, RECT& rc) const;
    bool GetColumItemColor(int nColum, DWORD& iBkColor) const;
    void SetColumItemColor(int nColum, DWORD iBkColor);

protected:
    virtual void PrepareCell(HDC hDC, int iColumn, RECT& rcText);
    int ColumnCount() const;
    bool IsCheckable(int iColumn) const;

    CListExUI* m_pListEx;
    CCheckBoxParts m_box;
    struct ColumnColour {
        bool set;
        DWORD colour;
    };
    ColumnColour m_aColumnColours[kMaxListColumns];
};

}  // namespace KiteLib
