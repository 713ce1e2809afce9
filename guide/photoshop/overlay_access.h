// The guide's own windows over Photoshop, as the Photoshop interface (the
// mouse hook and the watchers) reaches them: by window class and title, by the
// handles the main bar registers when it creates the overlays, and by the
// custom messages they answer; they are shown, moved and hidden through the
// UI thread's queue (overlay_requests.h). Nothing here needs the overlay
// classes.
#pragma once

#include <windows.h>

#include <atomic>

#include "cstring.h"

#include "overlay_requests.h"  // shown, moved and hidden without waiting
#include "window_messages.h"   // the messages they answer

// Overlays without a title of their own to be found by; the main bar stores
// their handles when it creates them (null until then).
extern std::atomic<HWND> g_hTipWnd2;         // the second tip window ("TipWnd", as the tip bubble's class)
extern std::atomic<HWND> g_hShortcutKeyWnd;  // the keyboard-shortcut hint (an untitled "#32770")

// Windows found by class and title.
HWND FindStepBubble();          // class "LineTipWnd"
HWND FindMenuFrame();           // "#32770" / "矩形选框": the menu-area frame
HWND FindRectangleFrame();      // "#32770" / "矩形选框_other": the rectangle frame
HWND FindHistoryHint();         // "LishiWnd" / "LishiWnd"
HWND FindComparisonWindow();    // "#32770" / "ShadowWnd"
HWND FindReferencePicture();    // "#32770" / "参考": the layer-style picture of a step
HWND FindSharedStylePicture();  // "#32770" / "3": the main bar's shared picture
HWND FindAdjustPicture();       // "#32770" / "调整图层"
HWND FindLightingPicture();     // "#32770" / "光照效果"
HWND FindGuideMainWindow();     // "MainWnd" / "Lumora"

// A shown top-level window of the class (and title, when not null); hidden
// dialogs linger as windows but are not open.
HWND FindShownWindow(const char* cls, const char* title = nullptr);
// The window's class and title equal these (title null: any title). Titles
// are read as the system keeps them, without sending the window a message,
// so a busy window on another thread never holds the caller (the hook).
bool WindowIs(HWND wnd, const char* cls, const char* title = nullptr);
bool TitleIs(HWND wnd, const char* title);
bool TitleStartsWith(HWND wnd, const char* prefix);
// The window's client area in screen coordinates; false for no window.
bool ClientRectOnScreen(HWND wnd, RECT& rect);
// A window's class and title ("" for none); the title is asked of the window.
CString WindowClassOf(HWND wnd);
CString WindowTitleOf(HWND wnd);

// A shown dialog of the editor with that title: a "PSFloatC", else a "#32770"
// of another program (ours of that class are teacher pictures, such as the
// gradient editor's "渐变编辑器").
HWND FindEditorDialog(const char* title);

