// The rows of lists and combos: the row base (selection through the owner,
// activation, events handed to the owner), the label row (one text), the
// text row (a text per column, with links) and the container row (child
// controls aligned to the header's columns).
//   list_row.cpp              the state and contract every row kind shares
//   list_element.cpp          row base and label row
//   list_text_element.cpp     text row
//   list_container_element.cpp container row
#pragma once

#include "layout/horizontal_layout.h"
#include "list/list_owner.h"
#include "ptr_array.h"

namespace KiteLib {

class KITELIB_API CListElementUI : public CControlUI, public IListItemUI {
public:
    CListElementUI();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual UINT GetControlFlags() const;
    virtual bool Activate();
    virtual void SetVisible(bool bVisible = true);
    virtual void SetEnabled(bool bEnable = true);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);

    virtual int GetIndex() const;
    virtual void SetIndex(int iIndex);
    virtual IListOwnerUI* GetOwner();
    virtual void SetOwner(CControlUI* pOwner);
    virtual bool IsSelected() const;
    virtual bool Select(bool bSelect = true);
    virtual bool SelectMulti(bool bSelect = true);
    virtual bool IsExpanded() const;
    virtual bool Expand(bool bExpand = true);

    void DrawItemBk(HDC hDC, const RECT& rcItem);
    void Invalidate();

protected:
    CListRowState m_row;
};

class KITELIB_API CListLabelElementUI : public CListElementUI {
public:
    CListLabelElementUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void DoEvent(TEventUI& event);
    virtual SIZE EstimateSize(SIZE szAvailable);
    virtual void DoPaint(HDC hDC, const RECT& rcPaint);
    virtual void DrawItemText(HDC hDC, const RECT& rcItem);
};

class KITELIB_API CListTextElementUI : public CListLabelElementUI {
public:
    CListTextElementUI();
    virtual ~CListTextElementUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual UINT GetControlFlags() const;
    virtual void DoEvent(TEventUI& event);
    virtual SIZE EstimateSize(SIZE szAvailable);
    virtual void SetOwner(CControlUI* pOwner);
    virtual void DrawItemText(HDC hDC, const RECT& rcItem);

    // A column's text, resolved when it is a resource text; empty when the
    // column holds none.
    CKiteString GetText(int iIndex) const;
    void SetText(int iIndex, LPCSTR pstrText);
    CKiteString* GetLinkContent(int iIndex);
    using CListLabelElementUI::GetText;
    using CListLabelElementUI::SetText;

protected:
    enum { kMaxLinks = 8 };
    // The recorded link under a point, or -1.
    int LinkAt(POINT pt) const;
    // The link handling of a row's events (hand cursor, click, hover); true
    // when the event is done with.
    bool DoLinkEvent(TEventUI& event);
    // A cell's text rectangle before its text is drawn; rows that draw more
    // in their cells (colours, check boxes) adjust it here.
    virtual void PrepareCell(HDC hDC, int iColumn, RECT& rcText);

    int m_nLinks;
    RECT m_rcLinks[kMaxLinks];
    CKiteString m_sLinks[kMaxLinks];
    int m_nHoverLink;
    IListUI* m_pOwner;
    CStdPtrArray m_aTexts;
};

class KITELIB_API CListContainerElementUI : public CHorizontalLayoutUI, public IListItemUI {
public:
    CListContainerElementUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual UINT GetControlFlags() const;
    virtual bool Activate();
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual void SetVisible(bool bVisible = true);
    virtual void SetEnabled(bool bEnable = true);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual void DoPaint(HDC hDC, const RECT& rcPaint);
    virtual void DrawItemBk(HDC hDC, const RECT& rcItem);

    virtual int GetIndex() const;
    virtual void SetIndex(int iIndex);
    virtual IListOwnerUI* GetOwner();
    virtual void SetOwner(CControlUI* pOwner);
    virtual bool IsSelected() const;
    virtual bool Select(bool bSelect = true);
    virtual bool SelectMulti(bool bSelect = true);
    virtual bool IsExpanded() const;
    virtual bool Expand(bool bExpand = true);
    virtual void DrawItemText(HDC hDC, const RECT& rcItem);

    void Invalidate();

protected:
    CListRowState m_row;
};

}  // namespace KiteLib
