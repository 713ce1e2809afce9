// Pop-up menus. A menu is a window of its own (CMenuWnd) whose root control is
// a menu list (CMenuUI) of menu items (CMenuElementUI). An item with items of
// its own opens them in a further menu window when the mouse rests on it.
// Every open menu window registers with one process-wide observer, which
// broadcasts closing requests to them and holds what the application gave the
// top-level menu: its paint manager (the window told of the chosen item) and
// its check-info map (the checked state of named items).
//   menu_observer.cpp  the observer, the receiver part and the item records
//   menu_wnd.cpp       the menu window: opening, placement, messages, closing
//   menu_list.cpp      the menu list
//   menu_element.cpp   the menu item
#pragma once

#include "dialog_builder.h"
#include "list/list.h"
#include "list/list_element.h"
#include "paint_manager.h"
#include "ptr_array.h"
#include "string_map.h"
#include "window_wnd.h"

namespace KiteLib {

class CMenuWnd;
class CMenuUI;
class CMenuElementUI;

// Posted to the application's window when the learner chooses an item:
// wParam a MenuItemClickInfo the receiver takes with KiteTakeMenuItemClick
// and then owns, lParam the item (valid only until the menus have closed).
const UINT WM_MENU_ITEM_CLICK = WM_USER + 121;

// Broadcast kinds.
enum { MenuCloseAll = 1, MenuCloseDescendants = 2 };

struct KITELIB_API ContextMenuParam {
    WPARAM wParam;  // the kind: 1 closes every menu, 2 the menus under hWnd
    HWND hWnd;      // kind 2: the window whose descendant menus close
};

// The checked state of one named item, kept in the application's map.
struct KITELIB_API MenuItemInfo {
    char szName[256];
    bool bChecked;
};

// What the application is told of a chosen item; fields zero-filled, texts
// cut to fit.
struct KITELIB_API MenuItemClickInfo {
    char szName[256];
    char szUserData[1024];
    char szText[1024];
    int nChecked;  // 1 when the item is recorded as checked after the click
};

// The record of a WM_MENU_ITEM_CLICK (its wParam), handed to the receiver,
// which frees it with CPaintManagerUI::DeletePtr. NULL when wParam is no
// record the menus of this process posted, or it was taken already: any
// program can post the window this message with any number in it.
KITELIB_API MenuItemClickInfo* KiteTakeMenuItemClick(WPARAM wParam);

// The menus' side: posts the record as a WM_MENU_ITEM_CLICK, registered for
// KiteTakeMenuItemClick. false when the post failed (the record is still the
// caller's).
bool KitePostMenuItemClick(HWND hWnd, MenuItemClickInfo* pInfo, LPARAM lParam);

class MenuMenuReceiverImplBase;

class KITELIB_API MenuMenuObserverImplBase {
public:
    virtual void AddReceiver(MenuMenuReceiverImplBase* pReceiver) = 0;
    virtual void RemoveReceiver(MenuMenuReceiverImplBase* pReceiver) = 0;
    virtual BOOL RBroadcast(ContextMenuParam param) = 0;
    virtual void SetManger(CPaintManagerUI* pManager) = 0;
    virtual CPaintManagerUI* GetManager() const = 0;
    virtual void SetMenuCheckInfo(CStdStringPtrMap* pInfo) = 0;
    virtual CStdStringPtrMap* GetMenuCheckInfo() const = 0;
};

class KITELIB_API MenuMenuReceiverImplBase {
public:
    virtual void AddObserver(MenuMenuObserverImplBase* pObserver) = 0;
    virtual void RemoveObserver() = 0;
    virtual BOOL Receive(ContextMenuParam param) = 0;
};

class KITELIB_API MenuObserverImpl : public MenuMenuObserverImplBase {
public:
    MenuObserverImpl();
    ~MenuObserverImpl();

    virtual void AddReceiver(MenuMenuReceiverImplBase* pReceiver);
    virtual void RemoveReceiver(MenuMenuReceiverImplBase* pReceiver);
    // Every registered receiver, the last registered first. A receiver that
    // leaves while the broadcast runs is not called any more.
    virtual BOOL RBroadcast(ContextMenuParam param);
    virtual void SetManger(CPaintManagerUI* pManager);
    virtual CPaintManagerUI* GetManager() const;
    virtual void SetMenuCheckInfo(CStdStringPtrMap* pInfo);
    virtual CStdStringPtrMap* GetMenuCheckInfo() const;

    // The registered receivers, in order of registration (placement walks them).
    int GetReceiverCount() const;
    MenuMenuReceiverImplBase* GetReceiverAt(int iIndex) const;

protected:
    CStdPtrArray* m_pReceivers;
    CPaintManagerUI* m_pMainManager;
    CStdStringPtrMap* m_pMenuCheckInfo;

private:
    MenuObserverImpl(const MenuObserverImpl&);
    MenuObserverImpl& operator=(const MenuObserverImpl&);
};

class KITELIB_API MenuReceiverImpl : public MenuMenuReceiverImplBase {
public:
    MenuReceiverImpl();
    ~MenuReceiverImpl();

    virtual void AddObserver(MenuMenuObserverImplBase* pObserver);
    virtual void RemoveObserver();
    virtual BOOL Receive(ContextMenuParam param);

protected:
    CStdPtrArray* m_pObservers;

private:
    MenuReceiverImpl(const MenuReceiverImpl&);
    MenuReceiverImpl& operator=(const MenuReceiverImpl&);
};

// Records a name's checked state in the observer's check-info map: NULL when
// the name is empty or there is no map; the record is made when missing.
KITELIB_API MenuItemInfo* KiteRecordMenuItemState(LPCSTR pstrName, bool bChecked);

class KITELIB_API CMenuWnd : public CWindowWnd, public MenuReceiverImpl, public INotifyUI,
                             public IDialogBuilderCallback {
public:
    CMenuWnd();
    virtual ~CMenuWnd();

    // Opens the menu: a top-level menu (no owner) from a skin at a screen
    // point, a sub-menu for its owner item. Nothing opens when the skin cannot
    // be built or its root is no Menu; GetLoadError then says why.
    void Init(CMenuElementUI* pOwner, STRINGorID xml, POINT point, CPaintManagerUI* pMainPaintManager,
              CStdStringPtrMap* pMenuCheckInfo = NULL, DWORD dwAlignment = 6);

    static MenuObserverImpl& GetGlobalContextMenuObserver();
    // Records an item's state without holding the item (the system headers
    // turn a call of SetMenuItemInfo into this name).
    static MenuItemInfo* SetMenuItemInfoA(LPCSTR pstrName, bool bChecked);

    void Close(UINT nRet = 1);
    virtual BOOL Receive(ContextMenuParam param);
    CMenuUI* GetMenuUI();
    void ResizeMenu();
    void ResizeSubMenu();

    // Whether Close has been asked for.
    bool IsClosing() const { return m_bClosing; }
    // Why the last Init opened nothing; empty when it opened.
    const CKiteString& GetLoadError() const { return m_sLoadError; }
    CPaintManagerUI& GetPaintManager() { return m_pm; }

    virtual void Notify(TNotifyUI& msg);
    virtual CControlUI* CreateControl(LPCSTR pstrClassName);

protected:
    virtual LPCSTR GetWindowClassName() const;
    virtual LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
    virtual void OnFinalMessage(HWND hWnd);

    LRESULT OnCreate(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnKillFocus(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnSize(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);

    // The two halves of OnCreate; false when the top-level skin is unusable.
    bool BuildTopLevel(bool& bShadow);
    void BuildSubMenu(bool& bShadow);
    // Hands the owner item back to the parent menu when a sub-menu closes.
    void ReturnOwnerItem();
    // Whether a window is one of the open menu windows.
    static bool IsMenuWindow(HWND hWnd);

    bool m_bClosing;
    POINT m_BasedPoint;
    CKiteString m_sXml;      // the skin file, or the resource id as text
    UINT m_nXmlId;           // a resource id, 0 for a file
    CPaintManagerUI m_pm;
    CMenuElementUI* m_pOwner;
    CMenuUI* m_pLayout;
    DWORD m_dwAlignment;
    CKiteString m_sLoadError;
};

class KITELIB_API CMenuUI : public CListUI {
public:
    CMenuUI();
    virtual ~CMenuUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual SIZE EstimateSize(SIZE szAvailable);
    virtual int GetOwnerKind();

    // Only menu items are taken.
    virtual int GetItemIndex(CControlUI* pControl) const;
    virtual bool SetItemIndex(CControlUI* pControl, int iIndex);
    virtual bool Add(CControlUI* pControl);
    virtual bool AddAt(CControlUI* pControl, int iIndex);
    virtual bool Remove(CControlUI* pControl);

    CMenuWnd* GetMenuWnd() const { return m_pWindow; }
    void SetMenuWnd(CMenuWnd* pWindow) { m_pWindow = pWindow; }

protected:
    CMenuWnd* m_pWindow;
};

class KITELIB_API CMenuElementUI : public CListContainerElementUI {
    friend class CMenuWnd;

public:
    CMenuElementUI();
    virtual ~CMenuElementUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual SIZE EstimateSize(SIZE szAvailable);
    virtual void DoPaint(HDC hDC, const RECT& rcPaint);
    virtual void DrawItemText(HDC hDC, const RECT& rcItem);

    void SetIcon(LPCSTR pstrIcon);
    void SetSelectedIcon(LPCSTR pstrIcon);
    void SetIconSize(LONG cx, LONG cy);
    void SetCheckItem(bool bCheckItem = false);
    bool GetCheckItem() const { return m_bCheckItem; }
    void SetShowExplandIcon(bool bShow);
    void SetLineColor(DWORD dwColor);
    void SetLinePadding(RECT rcPadding);
    void SetLineType();
    bool IsLine() const { return m_bDrawLine; }

    bool GetChecked() const;
    void SetChecked(bool bCheck = true);
    MenuItemInfo* SetItemInfo(LPCSTR pstrName, bool bChecked);

    void CreateMenuWnd();
    // The open sub-menu's window object, or NULL.
    CMenuWnd* GetSubMenuWnd() const { return m_pWindow; }
    bool HasSubItems() const;

    void DrawItemIcon(HDC hDC, const RECT& rcItem);
    void DrawItemExpland(HDC hDC, const RECT& rcItem);

protected:
    // The sub-items become visible and, with bSelect, this item selected;
    // then the sub-menu opens.
    void OpenSubMenu(bool bSelect);
    // Closes the other sub-menus of this item's menu and selects this item.
    void CloseSiblingSubMenus();
    void SelectInOwner(int iIndex);
    // Toggles the recorded state, tells the application, closes all menus.
    void Choose();
    HWND PaintWindow() const;

    CMenuWnd* m_pWindow;
    bool m_bDrawLine;
    DWORD m_dwLineColor;
    RECT m_rcLinePadding;
    SIZE m_szIconSize;
    CKiteString m_strIcon;
    CKiteString m_strSelectedIcon;
    bool m_bCheckItem;
    bool m_bShowExplandIcon;
};

// The menu-item interface of a control, or NULL when it is no menu item.
inline CMenuElementUI* MenuElementOf(CControlUI* pControl)
{
    return pControl != NULL ? static_cast<CMenuElementUI*>(pControl->GetInterface("MenuElement")) : NULL;
}
inline bool IsMenuElement(CControlUI* pControl) { return MenuElementOf(pControl) != NULL; }

}  // namespace KiteLib
