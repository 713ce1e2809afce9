// The records and interfaces through which a window's paint manager and its
// controls talk: events (window messages turned into control events), control
// notifications, message filters, accelerator translators, and the flags of
// the control-tree walk.
#pragma once

#include <windows.h>

#include "kite_export.h"
#include "kite_string.h"

namespace KiteLib {

class CControlUI;

// Event types. The numbers are part of the interface with every control;
// the "begin"/"end" values only bracket the key and mouse ranges.
enum UiEventType {
    EventFirst = 1,
    EventKeyBegin = 2,
    EventKeyDown = 3,
    EventKeyUp = 4,
    EventChar = 5,
    EventSysKey = 6,
    EventKeyEnd = 7,
    EventMouseBegin = 8,
    EventMouseMove = 9,
    EventMouseLeave = 10,
    EventMouseEnter = 11,
    EventMouseHover = 12,
    EventButtonDown = 13,
    EventButtonUp = 14,
    EventRButtonDown = 15,
    EventRButtonUp = 16,
    EventMButtonDown = 17,
    EventMButtonUp = 18,
    EventDblClick = 19,
    EventContextMenu = 20,
    EventScrollWheel = 21,
    EventMouseEnd = 22,
    EventKillFocus = 23,
    EventSetFocus = 24,
    EventWindowSize = 25,
    EventSetCursor = 26,
    EventTimer = 27,
    EventLast = 28,
};

// One event for one control. Built all-zero; the manager fills what the
// message gives.
typedef struct KITELIB_API tagTEventUI {
    int nType;
    CControlUI* pSourceControl;
    DWORD dwTickCount;
    POINT ptCursor;
    char chKey;
    WORD wKeyState;
    WPARAM wParam;
    LPARAM lParam;
} TEventUI;

// A control notification ("click", "setfocus", "timer", ...).
typedef struct KITELIB_API tagTNotifyUI {
    CKiteString sType;
    CKiteString sVirtualWnd;
    CControlUI* pSender;
    DWORD dwTimestamp;
    POINT ptMouse;
    WPARAM wParam;
    LPARAM lParam;
} TNotifyUI;

// Receives every notification of a window.
class KITELIB_API INotifyUI {
public:
    virtual void Notify(TNotifyUI& msg) = 0;
};

// Sees window messages; setting bHandled ends their processing.
class KITELIB_API IMessageFilterUI {
public:
    virtual LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) = 0;
};

// Translates keyboard messages; 0 (S_OK) means the message was translated.
// (The system headers turn TranslateAccelerator into TranslateAcceleratorA.)
class KITELIB_API ITranslateAccelerator {
public:
    virtual LRESULT TranslateAccelerator(MSG* pMsg) = 0;
};

// Flags of the control-tree walk (CControlUI::FindControl).
enum {
    FindVisible = 0x00000001,     // invisible controls (and what lies below) are skipped
    FindEnabled = 0x00000002,     // disabled controls are skipped
    FindHitTest = 0x00000004,     // the data is a POINT the control must hold
    FindUpdateTest = 0x00000008,  // a container the callback accepts is not searched below
    FindTopFirst = 0x00000010,    // children from last to first
    FindMeFirst = 0x80000000,     // a container before its children
};

// State bits of a control or of one of its parts (buttons, thumbs, rows).
enum {
    UISTATE_FOCUSED = 0x00000001,
    UISTATE_SELECTED = 0x00000002,
    UISTATE_DISABLED = 0x00000004,
    UISTATE_HOT = 0x00000008,
    UISTATE_PUSHED = 0x00000010,
    UISTATE_READONLY = 0x00000020,
    UISTATE_CAPTURED = 0x00000040,
};

// Bits of CControlUI::GetControlFlags.
enum {
    ControlFlagTabStop = 0x00000001,
    ControlFlagSetCursor = 0x00000002,
};

typedef CControlUI*(CALLBACK* FINDCONTROLPROC)(CControlUI*, LPVOID);

}  // namespace KiteLib
