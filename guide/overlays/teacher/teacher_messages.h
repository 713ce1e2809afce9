// Messages to the teacher-picture windows. The comparison window's picture
// messages come from the editor's dialog watcher, the mouse hook (and its
// delayed workers) and the layer-style picture window; wParam and lParam are
// 0 unless said otherwise, and each handler returns 1.
#pragma once

#include <windows.h>

enum : UINT {
    WM_TEACHER_PICTURE_CLOSE = WM_USER + 101,         // 1125: hides the layer-style picture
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
    WM_GRADIENT_PICTURE_HIDE = WM_USER + 201,         // 1225: hides the gradient-editor picture
};

// Editor windows the teacher windows look for.
const char kEditorDialogClass[] = "PSFloatC";
const char kLayerStyleTitle[] = "图层样式";
// The comparison window, found by the others by this title (dialog class "#32770").
const char kShadowWndTitle[] = "ShadowWnd";
