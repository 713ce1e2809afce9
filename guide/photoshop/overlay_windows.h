// The guide's own windows over Photoshop, as the Photoshop interface (the
// mouse hook and the watchers) reaches them: by window class and title, by the
// handles the main bar registers when it creates the overlays, and by the
// custom messages they answer. Nothing here needs the overlay classes.
#pragma once

#include <windows.h>

#include <atomic>

// Overlays that have no class or title of their own ("#32770" dialogs); the
// main bar stores their handles when it creates them (null until then).
extern std::atomic<HWND> g_hDiaRectModel;    // the menu-area frame
extern std::atomic<HWND> g_hRectOther;       // the rectangle frame
extern std::atomic<HWND> g_hTipWnd2;         // the second tip window, hidden with the bubble
extern std::atomic<HWND> g_hShortcutKeyWnd;  // the keyboard-shortcut hint

// Windows found by class and title.
HWND FindStepBubble();          // class "LineTipWnd"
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

// Asks the window's own thread to hide it and returns at once.
void HideAsync(HWND wnd);

// Custom messages of the overlay and teacher-picture windows.
enum : UINT {
    WM_TEACHER_PICTURE_CLOSE = 1125,         // adjustment and shared pictures: close
    WM_SHADOW_COLOR_PICKER = 1127,           // comparison window: colour picker in front
    WM_SHADOW_LAYER_STYLE = 1129,            // a page of the layer-style list pressed
    WM_SHADOW_APPLY_PICTURE = 1131,          // back to the main picture
    WM_SHADOW_STYLE_GRADIENT_EDITOR = 1133,  // over the layer-style dialog: gradient editor
    WM_SHADOW_STYLE_CONTOUR_EDITOR = 1134,   // ... contour editor
    WM_SHADOW_STYLE_COLOR_PICKER = 1135,     // ... colour picker
    WM_SHADOW_COLOR_PICKER_STEP = 1147,      // colour picker of a dialog step
    WM_SHADOW_GRADIENT_EDITOR = 1148,        // gradient editor over the gradient fill
    WM_SHOW_TITLED_MESSAGE = 1149,           // main bar: wParam CString* "title#text", sent
    WM_GRADIENT_PICTURE_HIDE = 1225,         // adjustment picture
    WM_ADJUST_PICTURE_RELOAD = 1226,
    WM_ADJUST_PICTURE_REFRESH = 1229,        // adjustment picture: the hint is over, redraw the page list
};

// Moves a window to (x, y) topmost and shown, without activating or sizing
// it, and without waiting for the thread that owns it.
void PlaceOverlay(HWND wnd, int x, int y);
