// The highlight writers: the lesson runner frames the area a step is about by
// writing it into a frame's hand-over record and showing that frame. The
// frames (guide/overlays) read their record at every paint; nothing here
// draws.
//
//   menu frame   .//menu_rect.ini    "矩形选框"         the red frame and its shapes
//   other frame  .//other_rect.ini   g_RectOtherWnd     green, red or yellow outline
//   round marker .//round_stack.ini  g_RoundWnd         ellipse on a point
//
// Each record is replaced in one write (never deleted first), so a frame that
// paints meanwhile reads the old or the new record whole. The frames belong
// to the UI thread: the writers only invalidate, show without activating
// (asynchronously) and post or send the frames' own messages, so any thread
// may call them.
//
// Writers that take an out text set it to "x|y|width|height" of the frame they
// wrote, on every path; the runner keeps that text as its last highlight.
#pragma once

#include "cstring.h"
#include "geometry.h"
#include "shared_value.h"

struct HighlightRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// The last highlight rectangle a writer stored (the table below says which).
extern SharedValue<HighlightRect> g_HighlightRect;

// ---- menu frame (.//menu_rect.ini) ----------------------------------------
// Stores the rectangle, writes it with the shape number, repaints and shows.
void WriteMenuRect(int x, int y, int width, int height, int bmp);
// From edges: x = left + 6, width = (right + 10) - (left + 6), height =
// bottom - top, shape 0; the last highlight is left as it is.
void WriteMenuRectBmp0(const CRect& rect);
// Shape 8; callers' fifth argument is not used.
void WriteMenuRectBmp8(int x, int y, int width, int height, int unused = 0);
// Shapes 14 and 15 stand 2 px higher than the rectangle.
void WriteMenuRectBmp14(int x, int y, int width, int height);
void WriteMenuRectBmp15(int x, int y, int width, int height);
void WriteMenuRectBmp18(int x, int y, int width, int height);
// Shape 19; the last highlight is left as it is.
void WriteMenuRectBmp19(int x, int y, int width, int height);

// Frames a template picture at (x, y): its size plus 26 by 8 (32 by 24 when
// it cannot be loaded), with shape 1, 3, 5 or 11. Bmp2: 4 px further right,
// the size plus 10 by 20. The Reload forms (shapes 5 and 7) send the frame
// WM_MENU_RECT_RELOAD, which moves it, in place of the repaint.
void WritePictureRectBmp1(int x, int y, const char* picture, CString& out);
void WritePictureRectBmp2(int x, int y, const char* picture, CString& out);
void WritePictureRectBmp3(int x, int y, const char* picture, CString& out);
void WritePictureRectBmp5(int x, int y, const char* picture, CString& out);
void WritePictureRectBmp11(int x, int y, const char* picture, CString& out);
void WritePictureRectBmp5Reload(int x, int y, const char* picture, CString& out);
void WritePictureRectBmp7Reload(int x, int y, const char* picture, CString& out);

// Frames a menu title or item found at (x, y), shape 0: 60 px wide for the
// menu bar's titles; with a popup menu ("#32768") or floating panel
// ("PSFloatC") in front, from that window's left + 10 across its client
// width; otherwise sized from the item text (32 by 26 when that fails).
// Bmp2 and Bmp2Alt: the same for the items of an open popup list, shape 2.
void WriteMenuItemRect(int x, int y, const char* item, CString& out);
void WriteMenuItemRectBmp2(int x, int y, const char* item, CString& out);
void WriteMenuItemRectBmp2Alt(int x, int y, const char* item, CString& out);

// ---- Layers-panel rows on the menu frame ----------------------------------
// A row of the Layers panel at (x, y): width the thumbnail width - 15,
// height the row height (g_LayerRowMetrics), shape 9 or 10.
void WriteLayerRowRectBmp9(int x, int y, CString& out);
void WriteLayerRowRectBmp10(int x, int y, CString& out);
// The same 3 px below y, shape 12; shape 13 with height 0.
void WriteLayerRowRectBmp12(int x, int y, CString& out);
void WriteLayerRowRectBmp13(int x, int y, CString& out);
// From x to the panel's right-edge marker (右侧对话框标识.bmp or
// 右侧对话框标识2.bmp; width 0 when neither shows), a row high, shape 9 or 10.
void WriteLayerRowRectToEdgeBmp9(int x, int y, CString& out);
void WriteLayerRowRectToEdgeBmp10(int x, int y, CString& out);
// From 33 px right of the panel's eye column (图层眼睛图标.bmp; x when it
// does not show) to 15 px right of the right-edge marker, 3 px below y,
// shape 12 (a row high) or 13 (height 0). x is used when no eye shows.
void WriteLayerRowRectFromEyeBmp12(int x, int y, CString& out);
void WriteLayerRowRectFromEyeBmp13(int x, int y, CString& out);
// These frames and the drop frames of WriteOtherRect and
// WriteOtherRectToEdge2Bmp1 look for the marker in the band above the
// panel's anchor first, and for the eye column in the band down to the row;
// a band is a fraction of the screen's capture. The whole screen follows
// when the band shows none, so the answer is the whole screen's either way.
// While a WholeScreenRowFrames lives on the thread, they search the whole
// screen at once: a step that searches the whole screen right after its
// frame then reuses the frame's capture.
struct WholeScreenRowFrames {
    WholeScreenRowFrames();
    ~WholeScreenRowFrames();
};

// ---- other frame (.//other_rect.ini) --------------------------------------
// A dashed line 43 px long at (x, y), shape 6; the text is not used.
void WriteOtherRectBmp6(int x, int y, const char* unused, CString& out);
// The green drop zone (8) or the yellow frame (15): stores the rectangle,
// writes it, posts WM_OTHER_RECT_RELOAD, brings Photoshop to the front and
// posts it again (the frame gives Photoshop the focus back after its paint).
void WriteOtherRectBmp8(int x, int y, int width, int height);
void WriteOtherRectBmp15(int x, int y, int width, int height);
// A line from (x, y) to the right-edge marker of the dialog in front (width
// 0 when none is found), height 0, shape 1; repaints the frame and hides it.
// (0, 0, "") resets the frame.
void WriteOtherRectToEdgeBmp1(int x, int y, const char* text, CString& out);

// The dashed drop place from (x, y) to the right-edge marker, shape 3
// (shown); shape 1 for WriteOtherRectToEdge2Bmp1 (shown, unlike
// WriteOtherRectToEdgeBmp1).
void WriteOtherRect(int x, int y, CString& out);
void WriteOtherRectToEdge2Bmp1(int x, int y, CString& out);
// The other frame around a template picture at (x, y), its size, shape 2.
void WriteOtherPictureRectBmp2(int x, int y, const char* picture, CString& out);

// ---- round marker (.//round_stack.ini) ------------------------------------
// The ellipse highlight centred on (x, y).
void WriteRoundRect(int x, int y);
