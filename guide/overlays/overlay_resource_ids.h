// Dialog templates of the overlay windows (overlay_dialogs.rc).
#pragma once

#define IDD_DIA_RECT_MODEL 130  // empty click-through frame: menu-area frame, rectangle frame
#define IDD_TRANS_MARKER 157    // the green markers (both are made from it)
#define IDD_LIGHTING_PICTURE 169  // the lighting-effects teacher picture
#define IDD_ROUND_WND 131       // the ellipse highlight
#define IDD_SHORTCUT_KEY 133    // the keyboard-shortcut hint
#define IDD_THE_TURE_PIC 136    // the layer-style teacher picture
#define IDD_RECT_OTHER 156      // the rectangle frame's own template (130 with a tool window style); unused
#define IDD_SHADOW 166          // the teacher comparison window
#define IDD_MAP_TZJB 170        // the gradient-editor teacher picture
#define IDD_ADJUST_PICTURE 168    // the adjustment-layer teacher picture
#define IDC_ADJUST_PAGES 1020     // its page list
// The adjustment picture's page-list icons: Selective Color swatches and the seen tick.
#define IDI_SWATCH_WHITE 169
#define IDI_SWATCH_BLACK 170
#define IDI_SWATCH_RED 171
#define IDI_SWATCH_YELLOW 172
#define IDI_SWATCH_BLUE 173
#define IDI_SWATCH_GREEN 174
#define IDI_SWATCH_CYAN 175
#define IDI_SWATCH_MAGENTA 176
#define IDI_SWATCH_NEUTRAL 177
#define IDI_ADJUST_SEEN 178
