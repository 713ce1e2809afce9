// A small in-process OLE control for the tests of the framework's ActiveX
// hosts. It runs windowless (drawn and fed messages by its host) or windowed
// (in a child window of its own inside the site's window), and in two more
// guises: with the Flash control's interface and event connection point, and
// as a web browser (IWebBrowser2 with DWebBrowserEvents2 and a document that
// takes a UI handler). It records what its host does to it, so that the tests
// can check creation, sizing, focus, input and release.
#pragma once

#include <windows.h>
#include <ole2.h>

#ifdef KITE_OLE_STANDIN_BUILDING
#define OLE_STANDIN_API extern "C" __declspec(dllexport)
#else
#define OLE_STANDIN_API extern "C" __declspec(dllimport)
#endif

// The stand-in's own classes.
const CLSID CLSID_StandInWindowless = {0x6b1e0c51, 0x3f0a, 0x4d2e, {0x9a, 0x61, 0x10, 0x52, 0x7c, 0x3b, 0x11, 0x01}};
const CLSID CLSID_StandInWindowed = {0x6b1e0c51, 0x3f0a, 0x4d2e, {0x9a, 0x61, 0x10, 0x52, 0x7c, 0x3b, 0x11, 0x02}};
// Flagged invisible at run time: created, never activated.
const CLSID CLSID_StandInInvisible = {0x6b1e0c51, 0x3f0a, 0x4d2e, {0x9a, 0x61, 0x10, 0x52, 0x7c, 0x3b, 0x11, 0x03}};

// Colours the stand-in paints itself in (COLORREF).
const COLORREF kStandInIdle = RGB(0x20, 0xA0, 0x40);
const COLORREF kStandInFocused = RGB(0x20, 0x40, 0xC0);

struct StandInState {
    int liveObjects;        // stand-in controls alive now
    int siteRefs;           // references to its site faces the control holds
    int sinks;              // event sinks advised on its connection point
    int activations;        // successful in-place activations
    int uiActivations;
    int deactivations;
    int windowless;         // 1 when the last activation ran windowless
    HWND hostWindow;        // the site's window (GetWindow on the site)
    HWND ownWindow;         // the windowed control's own window
    RECT objectRect;        // last rectangle from SetObjectRects
    SIZEL extent;           // last SetExtent
    int clicks;             // left-button presses that reached the control
    POINT lastClick;        // in the top-level window's client coordinates
    int focusGained;        // times the control got the keyboard focus
    char keys[64];          // characters that reached it (WM_CHAR)
    int keyCount;
    int draws;              // IViewObject::Draw calls
    wchar_t url[260];       // the last URL navigated to
    int uiHandlerSet;       // SetUIHandler calls on its document
    IUnknown* uiHandler;    // the last UI handler (not counted)
    int frameAlive;         // frame objects it holds
};

OLE_STANDIN_API StandInState* StandInGetState();
OLE_STANDIN_API void StandInReset();
// Registers the stand-in's classes for this process (CoRegisterClassObject),
// and the given extra class too (the Flash or the web browser class), played
// by the windowless or windowed control with that guise.
OLE_STANDIN_API HRESULT StandInRegister(REFCLSID extraClass);
OLE_STANDIN_API void StandInRevoke();
// Fires an event with no arguments at every advised sink; returns the last
// sink's answer.
OLE_STANDIN_API HRESULT StandInFireEvent(DISPID dispid);
