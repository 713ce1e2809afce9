// The window base: one object wrapped around one Win32 window, bound to it
// from WM_NCCREATE to WM_NCDESTROY, plus the notification pump that routes
// control notifications to handler methods through static message maps.
#pragma once

#include <windows.h>

#include "kite_export.h"
#include "kite_string.h"
#include "paint_manager.h"
#include "string_map.h"

namespace KiteLib {

class CNotifyPump;
typedef void (CNotifyPump::*KITE_PMSG)();

// Handler forms of a message-map entry.
enum KiteSig {
    KiteSig_end = 0,  // ends the entry array
    KiteSig_lwl = 1,  // LRESULT (WPARAM, LPARAM)
    KiteSig_vn = 2,   // void (TNotifyUI&)
};

struct KITE_MSGMAP_ENTRY {
    CKiteString sMsgType;
    CKiteString sCtrlName;
    UINT nSig;
    KITE_PMSG pfn;
};

struct KITE_MSGMAP {
#if KITE_SHARED_REVISION
    // A function, so that maps in the programs can chain to a map the library exports.
    const KITE_MSGMAP*(PASCAL* pfnGetBaseMap)();
#else
    const KITE_MSGMAP* pBaseMap;
#endif
    const KITE_MSGMAP_ENTRY* lpEntries;
};

class KITELIB_API CNotifyPump {
public:
    bool AddVirtualWnd(CKiteString strName, CNotifyPump* pObject);
    bool RemoveVirtualWnd(CKiteString strName);
    void NotifyPump(TNotifyUI& msg);
    bool LoopDispatch(TNotifyUI& msg);

    virtual const KITE_MSGMAP* GetMessageMap() const;

protected:
    static const KITE_MSGMAP messageMap;

private:
    static const KITE_MSGMAP_ENTRY _messageEntries[];
    CStdStringPtrMap m_VirtualWndMap;
};

// The entry of one map that takes a notification: an entry naming the sender
// wins at once, else the last entry of the type for any control; NULL if none.
KITELIB_API const KITE_MSGMAP_ENTRY* KiteFindMessageEntry(const KITE_MSGMAP_ENTRY* lpEntry,
                                                          const CKiteString& sType,
                                                          const CKiteString& sSenderName);

// --- Message-map macros -----------------------------------------------------

#if KITE_SHARED_REVISION
// The shared library links a map to its base through a function, so that maps
// in the programs can chain to a map the library exports.
#define KITE_DECLARE_BASE_MAP_FN() static const ::KiteLib::KITE_MSGMAP* PASCAL _GetBaseMessageMap();
#define KITE_DEFINE_BASE_MAP_FN(theClass, baseClass)                 \
    const ::KiteLib::KITE_MSGMAP* PASCAL theClass::_GetBaseMessageMap() \
    {                                                                \
        return &baseClass::messageMap;                               \
    }
#define KITE_MSGMAP_BASE_LINK(theClass, baseClass) &theClass::_GetBaseMessageMap
#else
#define KITE_DECLARE_BASE_MAP_FN()
#define KITE_DEFINE_BASE_MAP_FN(theClass, baseClass)
#define KITE_MSGMAP_BASE_LINK(theClass, baseClass) &baseClass::messageMap
#endif

#define KITE_DECLARE_MESSAGE_MAP()                               \
private:                                                         \
    static const ::KiteLib::KITE_MSGMAP_ENTRY _messageEntries[]; \
                                                                 \
protected:                                                       \
    static const ::KiteLib::KITE_MSGMAP messageMap;              \
    KITE_DECLARE_BASE_MAP_FN()                                   \
                                                                 \
public:                                                          \
    virtual const ::KiteLib::KITE_MSGMAP* GetMessageMap() const;

#define KITE_BEGIN_MESSAGE_MAP(theClass, baseClass)                                       \
    KITE_DEFINE_BASE_MAP_FN(theClass, baseClass)                                          \
    const ::KiteLib::KITE_MSGMAP* theClass::GetMessageMap() const                         \
    {                                                                                     \
        return &theClass::messageMap;                                                     \
    }                                                                                     \
    const ::KiteLib::KITE_MSGMAP theClass::messageMap = {KITE_MSGMAP_BASE_LINK(theClass, baseClass), \
                                                         &theClass::_messageEntries[0]};  \
    const ::KiteLib::KITE_MSGMAP_ENTRY theClass::_messageEntries[] = {

#define KITE_END_MESSAGE_MAP()                                   \
    {"", "", ::KiteLib::KiteSig_end, (::KiteLib::KITE_PMSG)0} \
    }                                                            \
    ;

#define KITE_NOTIFY_HANDLER(memberFxn)                  \
    reinterpret_cast<::KiteLib::KITE_PMSG>(             \
        static_cast<void (::KiteLib::CNotifyPump::*)(::KiteLib::TNotifyUI&)>(&memberFxn))
#define KITE_LWL_HANDLER(memberFxn)                     \
    reinterpret_cast<::KiteLib::KITE_PMSG>(             \
        static_cast<LRESULT (::KiteLib::CNotifyPump::*)(WPARAM, LPARAM)>(&memberFxn))

// Any control sending a notification of this type.
#define KITE_ON_MSGTYPE(msgtype, memberFxn) \
    {msgtype, "", ::KiteLib::KiteSig_vn, KITE_NOTIFY_HANDLER(memberFxn)},
// One named control sending a notification of this type.
#define KITE_ON_MSGTYPE_CTRNAME(msgtype, ctrname, memberFxn) \
    {msgtype, ctrname, ::KiteLib::KiteSig_vn, KITE_NOTIFY_HANDLER(memberFxn)},
// The same with a handler taking the notification's wParam and lParam.
#define KITE_ON_MSGTYPE_LWL(msgtype, memberFxn) \
    {msgtype, "", ::KiteLib::KiteSig_lwl, KITE_LWL_HANDLER(memberFxn)},
#define KITE_ON_MSGTYPE_CTRNAME_LWL(msgtype, ctrname, memberFxn) \
    {msgtype, ctrname, ::KiteLib::KiteSig_lwl, KITE_LWL_HANDLER(memberFxn)},

#define KITE_ON_CLICK_CTRNAME(ctrname, memberFxn) KITE_ON_MSGTYPE_CTRNAME("click", ctrname, memberFxn)
#define KITE_ON_SELECTCHANGED_CTRNAME(ctrname, memberFxn) \
    KITE_ON_MSGTYPE_CTRNAME("selectchanged", ctrname, memberFxn)
#define KITE_ON_KILLFOCUS_CTRNAME(ctrname, memberFxn) KITE_ON_MSGTYPE_CTRNAME("killfocus", ctrname, memberFxn)
#define KITE_ON_MENU_CTRNAME(ctrname, memberFxn) KITE_ON_MSGTYPE_CTRNAME("menu", ctrname, memberFxn)
#define KITE_ON_TIMER(memberFxn) KITE_ON_MSGTYPE("timer", memberFxn)

// --- Window base ------------------------------------------------------------

class KITELIB_API CWindowWnd {
public:
    CWindowWnd();

    HWND GetHWND() const;
    operator HWND() const;

    bool RegisterWindowClass();
    bool RegisterSuperclass();

    HWND Create(HWND hwndParent, LPCSTR pstrName, DWORD dwStyle, DWORD dwExStyle,
                const RECT rc, HMENU hMenu = NULL);
    HWND Create(HWND hwndParent, LPCSTR pstrName, DWORD dwStyle, DWORD dwExStyle,
                int x = CW_USEDEFAULT, int y = CW_USEDEFAULT, int cx = CW_USEDEFAULT,
                int cy = CW_USEDEFAULT, HMENU hMenu = NULL);
    HWND CreateKiteWindow(HWND hwndParent, LPCSTR pstrWindowName, DWORD dwStyle = 0,
                          DWORD dwExStyle = 0);
    HWND Subclass(HWND hWnd);
    void Unsubclass();
    void ShowWindow(bool bShow = true, bool bTakeFocus = true);
    UINT ShowModal();
    void Close(UINT nRet = IDOK);
    void CenterWindow();
    void SetIcon(UINT nRes);

    // The system headers turn these into SendMessageA and PostMessageA.
    LRESULT SendMessage(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0L);
    LRESULT PostMessage(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0L);
    void ResizeClient(int cx = -1, int cy = -1);

protected:
    virtual LPCSTR GetWindowClassName() const = 0;
    virtual LPCSTR GetSuperClassName() const;
    virtual UINT GetClassStyle() const;
    virtual LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
    virtual void OnFinalMessage(HWND hWnd);

    static LRESULT CALLBACK __WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK __ControlProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd;
    WNDPROC m_OldWndProc;
    bool m_bSubclassed;

private:
    void DestroyOwnIcons();

    HICON m_hBigIcon;    // loaded by SetIcon, owned
    HICON m_hSmallIcon;  // loaded by SetIcon, owned
};

}  // namespace KiteLib
