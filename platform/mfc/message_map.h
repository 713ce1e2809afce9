// Message maps of the class-library layer.
//
// A class that handles messages writes DECLARE_MESSAGE_MAP() in its body and a
// table in its source:
//
//     BEGIN_MESSAGE_MAP(CMyDialog, CDialogEx)
//         ON_WM_PAINT()
//         ON_MESSAGE(WM_MY_RELOAD, &CMyDialog::OnReload)
//     END_MESSAGE_MAP()
//
// Each entry names the messages it takes and a small function that cracks
// wParam and lParam and calls the handler by its usual signature. CWnd looks
// for a message in the class's own table first, then in its base's and so on.
// A handler that wants the default processing as well calls Default().
#pragma once

#include <windows.h>

class CWnd;

// Cracks the parameters and calls the handler on the window object.
typedef LRESULT (*AFX_PMSG)(CWnd* wnd, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;      // first message of the entry
    UINT nLastMessage;  // last message (the same as the first for one message)
    UINT nCode;         // command entries: the notification code (high word of wParam)
    UINT nID;           // command entries: the control or command id (low word)
    bool bCommand;      // WM_COMMAND taken only for that id and code (ON_COMMAND)
    AFX_PMSG pfn;       // null ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the root (CWnd's base)
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                       \
protected:                                          \
    static const AFX_MSGMAP* GetThisMessageMap();   \
    virtual const AFX_MSGMAP* GetMessageMap() const;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                    \
    {                                                                                  \
        typedef theClass ThisClass;                                                    \
        typedef baseClass TheBaseClass;                                                \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                          \
            {0, 0, 0, 0, false, nullptr}                                           \
        };                                                                         \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap,    \
                                              &_messageEntries[0]};                \
        return &messageMap;                                                        \
    }

// One entry for one message, with a cracker written inline.
#define AFX_MSG_ENTRY(msg, body) \
    {msg, msg, 0, 0, false, [](CWnd* pWnd, WPARAM wParam, LPARAM lParam) -> LRESULT { (void)wParam; (void)lParam; body }},

// LRESULT OnXxx(WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFxn) \
    AFX_MSG_ENTRY(message, return (static_cast<ThisClass*>(pWnd)->*(memberFxn))(wParam, lParam);)

// void OnXxx() for a WM_COMMAND with code 0 (menu command, BN_CLICKED) from the id
#define ON_COMMAND(id, memberFxn)                                                        \
    {WM_COMMAND, WM_COMMAND, 0, (UINT)(id), true, [](CWnd* pWnd, WPARAM, LPARAM) -> LRESULT { \
         (static_cast<ThisClass*>(pWnd)->*(memberFxn))();                                \
         return 0;                                                                       \
     }},

// void OnXxx() for a combo box's CBN_SELCHANGE from the id
#define ON_CBN_SELCHANGE(id, memberFxn)                                                             \
    {WM_COMMAND, WM_COMMAND, CBN_SELCHANGE, (UINT)(id), true, [](CWnd* pWnd, WPARAM, LPARAM) -> LRESULT { \
         (static_cast<ThisClass*>(pWnd)->*(memberFxn))();                                             \
         return 0;                                                                                    \
     }},

#define ON_WM_PAINT() AFX_MSG_ENTRY(WM_PAINT, static_cast<ThisClass*>(pWnd)->OnPaint(); return 0;)
#define ON_WM_CLOSE() AFX_MSG_ENTRY(WM_CLOSE, static_cast<ThisClass*>(pWnd)->OnClose(); return 0;)
#define ON_WM_TIMER() AFX_MSG_ENTRY(WM_TIMER, static_cast<ThisClass*>(pWnd)->OnTimer((UINT_PTR)wParam); return 0;)
#define ON_WM_MOVE() \
    AFX_MSG_ENTRY(WM_MOVE, static_cast<ThisClass*>(pWnd)->OnMove((short)LOWORD(lParam), (short)HIWORD(lParam)); return 0;)
#define ON_WM_CREATE() \
    AFX_MSG_ENTRY(WM_CREATE, return static_cast<ThisClass*>(pWnd)->OnCreate(reinterpret_cast<LPCREATESTRUCTA>(lParam));)
#define ON_WM_NCHITTEST() \
    AFX_MSG_ENTRY(WM_NCHITTEST, return static_cast<ThisClass*>(pWnd)->OnNcHitTest(CPoint(lParam));)
#define ON_WM_ERASEBKGND() \
    AFX_MSG_ENTRY(WM_ERASEBKGND, CDC dc; dc.Attach((HDC)wParam); LRESULT r = static_cast<ThisClass*>(pWnd)->OnEraseBkgnd(&dc); dc.Detach(); return r;)
#define ON_WM_MOUSEMOVE() \
    AFX_MSG_ENTRY(WM_MOUSEMOVE, static_cast<ThisClass*>(pWnd)->OnMouseMove((UINT)wParam, CPoint(lParam)); return 0;)
#define ON_WM_MOUSELEAVE() AFX_MSG_ENTRY(WM_MOUSELEAVE, static_cast<ThisClass*>(pWnd)->OnMouseLeave(); return 0;)
#define ON_WM_LBUTTONDOWN() \
    AFX_MSG_ENTRY(WM_LBUTTONDOWN, static_cast<ThisClass*>(pWnd)->OnLButtonDown((UINT)wParam, CPoint(lParam)); return 0;)
#define ON_WM_LBUTTONUP() \
    AFX_MSG_ENTRY(WM_LBUTTONUP, static_cast<ThisClass*>(pWnd)->OnLButtonUp((UINT)wParam, CPoint(lParam)); return 0;)
#define ON_WM_LBUTTONDBLCLK() \
    AFX_MSG_ENTRY(WM_LBUTTONDBLCLK, static_cast<ThisClass*>(pWnd)->OnLButtonDblClk((UINT)wParam, CPoint(lParam)); return 0;)
#define ON_WM_DRAWITEM()                                                                                 \
    AFX_MSG_ENTRY(WM_DRAWITEM, static_cast<ThisClass*>(pWnd)->OnDrawItem((int)wParam,                    \
                                                                         (LPDRAWITEMSTRUCT)lParam); \
                  return TRUE;)
#define ON_WM_MEASUREITEM()                                                                                    \
    AFX_MSG_ENTRY(WM_MEASUREITEM, static_cast<ThisClass*>(pWnd)->OnMeasureItem((int)wParam,                    \
                                                                               (LPMEASUREITEMSTRUCT)lParam); \
                  return TRUE;)

// HBRUSH OnCtlColor(CDC*, CWnd* control, UINT kind): every WM_CTLCOLOR* message;
// kind is CTLCOLOR_MSGBOX (0) to CTLCOLOR_STATIC (6), the control the sender
// (its permanent object on this thread, or null).
#define ON_WM_CTLCOLOR()                                                                       \
    {WM_CTLCOLORMSGBOX, WM_CTLCOLORSTATIC, 0, 0, false,                                        \
     [](CWnd* pWnd, WPARAM wParam, LPARAM lParam) -> LRESULT {                                 \
         CDC dc;                                                                               \
         dc.Attach((HDC)wParam);                                                               \
         HBRUSH brush = static_cast<ThisClass*>(pWnd)->OnCtlColor(                             \
             &dc, CWnd::FromHandlePermanent((HWND)lParam), pWnd->GetCurrentMessage()->message - \
                                                               WM_CTLCOLORMSGBOX);              \
         dc.Detach();                                                                          \
         return (LRESULT)brush;                                                                \
     }},
