// Dialog templates of the overlay windows (overlay_dialogs.rc).
#pragma once

#define IDD_DIA_RECT_MODEL 130  // empty click-through frame: menu-area frame, rectangle frame
#define IDD_TRANS_MARKER 157    // the green markers (both are made from it)
#define IDD_LIGHTING_PICTURE 169  // the lighting-effects teacher picture
