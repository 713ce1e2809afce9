// CWnd: a window object over a window handle.
//
// Handles map to objects per thread: a window created, subclassed or attached
// on a thread is found by FromHandlePermanent on that thread only, the way the
// class library keeps its maps. Objects made by Create/CreateEx or
// SubclassWindow receive their messages through AfxWndProc, which calls the
// virtual WindowProc; WindowProc looks the message up in the message maps
// (message_map.h) and gives unhandled messages the window's previous procedure.
// When the window goes (WM_NCDESTROY) the object is detached and PostNcDestroy
// runs. Destroying an object whose window still exists destroys the window.
//
// Every other member calls the one API it names on m_hWnd.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "gdi.h"
#include "geometry.h"
#include "message_map.h"

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The object attached to the handle on this thread, or null.
    static CWnd* FromHandlePermanent(HWND hWnd);
    // The permanent object, else a temporary one of this thread that wraps the
    // handle without owning it; it stays valid until the process ends. Null
    // for a null handle.
    static CWnd* FromHandle(HWND hWnd);

    // Maps the handle to this object on this thread without subclassing it.
    BOOL Attach(HWND hWnd);
    HWND Detach();
    // Attaches and routes the window's messages through this object.
    BOOL SubclassWindow(HWND hWnd);
    HWND UnsubclassWindow();

    // A child window (WS_CHILD is added) of the class, with the control id.
    virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id);
    BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU idOrMenu, LPVOID param = nullptr);
    virtual BOOL DestroyWindow();

    // Message handling
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Keyboard and mouse messages of the loop, before dispatch: TRUE when taken.
    virtual BOOL PreTranslateMessage(MSG* msg);
    // A parent's owner-draw message handed back to the control that sent it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The message being handled on this thread.
    static const MSG* GetCurrentMessage();
    // The default processing of the message being handled.
    LRESULT Default();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::PostMessageA(m_hWnd, message, wParam, lParam);
    }

    // Show, place and state
    BOOL ShowWindow(int cmdShow) { return ::ShowWindow(m_hWnd, cmdShow); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    // insertAfter may be &wndTop, &wndBottom, &wndTopMost, &wndNoTopMost or a window.
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
    {
        return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
    }
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE)
    {
        ::MoveWindow(m_hWnd, x, y, width, height, repaint);
    }
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE)
    {
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
    }
    void GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
    void GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
    void ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
    void ClientToScreen(LPRECT rect) const { ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(rect), 2); }
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags = 0);
    int SetWindowRgn(HRGN region, BOOL redraw) { return ::SetWindowRgn(m_hWnd, region, redraw); }
    void SetWindowText(LPCSTR text) { ::SetWindowTextA(m_hWnd, text); }
    void GetWindowText(CString& text) const;

    // Painting
    void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, rect, erase); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }

    // Timers: WM_TIMER reaches OnTimer with the id.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, TIMERPROC proc = nullptr)
    {
        return ::SetTimer(m_hWnd, id, elapseMs, proc);
    }
    BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

    // Stand-ins for the special places of SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // Runs after the window is gone and the object detached (delete this here
    // for objects that own themselves).
    virtual void PostNcDestroy() {}

    // Handlers of the message-map entries; each gives the default processing.
    void OnPaint() { Default(); }
    void OnClose() { Default(); }
    void OnTimer(UINT_PTR) { Default(); }
    void OnMove(int, int) { Default(); }
    int OnCreate(LPCREATESTRUCTA) { return (int)Default(); }
    LRESULT OnNcHitTest(CPoint) { return Default(); }
    BOOL OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
    void OnMouseMove(UINT, CPoint) { Default(); }
    void OnMouseLeave() { Default(); }
    void OnLButtonDown(UINT, CPoint) { Default(); }
    void OnLButtonUp(UINT, CPoint) { Default(); }
    void OnLButtonDblClk(UINT, CPoint) { Default(); }
    HBRUSH OnCtlColor(CDC*, CWnd*, UINT) { return (HBRUSH)Default(); }
    // Owner-draw requests go back to the control's object (OnChildNotify);
    // without one they get the default processing.
    void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    void OnMeasureItem(int id, LPMEASUREITEMSTRUCT item);

    // The procedure the window had before this object subclassed it.
    WNDPROC m_pfnSuper = nullptr;

private:
    explicit CWnd(HWND special) : m_hWnd(special) {}
    bool ReflectToChild(HWND child);
    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
    friend LRESULT CALLBACK AfxCbtHook(int, WPARAM, LPARAM);
    void AttachCreated(HWND hWnd);
    void DetachDestroyed();
};

// The window procedure of every subclassed window object.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Between these two calls the next window created on this thread is attached
// to the object and subclassed before it gets its first message.
void AfxHookWindowCreate(CWnd* wnd);
void AfxUnhookWindowCreate();

// Gives the permanent objects from the message's window up to its top-level
// window a chance to take a keyboard or mouse message. TRUE when one took it.
BOOL AfxPreTranslateMessage(MSG* msg);
