// Where the menu-area frame goes around its target and what it draws, by the
// shape number of the hand-over record.
#pragma once

#include "gdi.h"
#include "geometry.h"
#include "menu_frame/menu_rect_ini.h"

// The frame window's screen rectangle for the record. Shape 18 (a Layers-panel
// row) is sized by the Layers panel's row height and row width instead of the
// record's width and height.
CRect FramePlacement(const RectIni& record, int layerRowHeight, int layerRowWidth);

// The rectangle the frame window takes for a placement: at least one pixel
// each way, whole inside the screen (the work area of its monitor), moved
// there from where the record puts it. A target at the screen's edge had its
// frame cut off; a window without a visible client area gets no paint, so a
// frame placed outside the screen or without area would never read a later
// record and stay lost. A placement that lies whole is kept.
CRect PaintablePlacement(const CRect& place, const CRect& screen);

// Draws the shape into a client area of width x height: red lines (shape 7: a
// near-white square) on the white of the colour key. The DC's pen and brush
// are restored.
void DrawFrameShape(CDC& dc, int shape, int width, int height);
