// Custom messages between the guide's threads and its windows over Photoshop:
// the teacher pictures, the comparison window ("ShadowWnd") and the main bar.
// The windows answer them; the Photoshop interface (the mouse hook, its
// delayed workers and the dialog watcher) and the windows themselves send
// them. wParam and lParam are 0 unless said otherwise; the teacher windows'
// handlers return 1.
#pragma once

#include <windows.h>

enum : UINT {
    WM_TEACHER_PICTURE_CLOSE = WM_USER + 101,         // 1125: hides the layer-style or adjustment picture
    WM_SHADOW_COLOR_PICKER = WM_USER + 103,           // 1127: colour picker over the gradient editor
    WM_SHADOW_LAYER_STYLE = WM_USER + 105,            // 1129: a press in the Layer Style page list
    WM_SHADOW_LAYER_STYLE_PAGE = WM_USER + 106,       // 1130: the next page of the step's list
    WM_SHADOW_APPLY_PICTURE = WM_USER + 107,          // 1131: a sub-dialog ended: the main picture again
    WM_SHADOW_COLOR_PICKER_2 = WM_USER + 108,         // 1132: as 1127
    WM_SHADOW_STYLE_GRADIENT_EDITOR = WM_USER + 109,  // 1133: gradient editor over Layer Style
    WM_SHADOW_STYLE_CONTOUR_EDITOR = WM_USER + 110,   // 1134: contour editor over Layer Style
    WM_SHADOW_STYLE_COLOR_PICKER = WM_USER + 111,     // 1135: colour picker over Layer Style
    WM_SHADOW_SELECT_PAGE = WM_USER + 120,            // 1144: wParam: the page name (text)
    WM_SHADOW_COLOR_PICKER_STEP = WM_USER + 123,      // 1147: colour picker of a dialog step
    WM_SHADOW_GRADIENT_EDITOR = WM_USER + 124,        // 1148: gradient editor with Gradient Fill
    WM_SHOW_TITLED_MESSAGE = WM_USER + 125,           // 1149: main bar; wParam CString* "title#text", sent
    WM_GRADIENT_PICTURE_HIDE = WM_USER + 201,         // 1225: hides the gradient-editor picture
    WM_ADJUST_PICTURE_RELOAD = WM_USER + 202,         // 1226: the adjustment picture reloads its page
    WM_POINT_AT_DIALOG_OK = WM_USER + 203,            // 1227: step bubble, history hint, arrow: point at the dialog's OK
    WM_ADJUST_PICTURE_REFRESH = WM_USER + 205,        // 1229: adjustment picture: the hint is over, redraw the page list
};
