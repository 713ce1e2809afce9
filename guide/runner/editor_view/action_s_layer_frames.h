// Action S in the Layers, Channels and Paths panels: where the red frame goes
// over a row, a mask thumbnail or an expander button, which way the panel
// must scroll to bring a row into view, and the bounded wait for the answer
// of a Layers-panel worker thread. The arithmetic is pure, so it can be
// checked without a screen; the sub-branches (action_s_layers.cpp,
// action_s_scroll_hint.cpp) search the screen and hand it what they found.
#pragma once

#include <windows.h>

#include <atomic>

#include "cstring.h"

// The frame writer a frame goes through.
enum class FrameWriter {
    None,      // nothing to frame
    Rect,      // WriteMenuRect, shape 2
    Rect14,    // WriteMenuRectBmp14 (a row the next step double-clicks)
    ListItem,  // WriteMenuItemRectBmp2Alt at (x, y): an entry of the list just opened
};

struct RowFrame {
    FrameWriter writer = FrameWriter::None;
    int x = 0, y = 0, width = 0, height = 0;
};

// The Layers panel's row height and thumbnail width (g_LayerRowMetrics[0], [3]).
struct RowMetrics {
    int rowHeight = 36;
    int thumbWidth = 35;
};

// A layer found by its order number. maskThumbnail: the mask thumbnail is
// wanted (modes M, Z and Right), else the layer's own thumbnail when it has a
// mask or the whole row when it has none (mode L). panelX is the panel's
// anchor x, rowY the row's top; a clipping arrow moves the frame right.
RowFrame LayerNumberFrame(bool maskThumbnail, bool hasMask, bool clipped, int panelX, int rowY, RowMetrics m);

// Where the row of a found label was placed: by the label (no row locator),
// or by the row locator's answer (its y; below 0 when it found no row).
struct RowPlacement {
    bool byLocator = false;
    int locatedY = 0;
    bool Lost() const { return byLocator && locatedY < 0; }
};

// A layer's mask thumbnail beside its found name (mode M): after the row
// locator, right of the eye column by the group depth; else left of the name.
RowFrame LayerMaskFrame(RowPlacement placement, int depth, int eyeX, int anchorX, int anchorY, RowMetrics m);

// A row of the Layers, Channels or Paths panel found by its label (mode L),
// by the first case that applies.
struct RowFrameCase {
    RowPlacement placement;
    bool listJustOpened = false;  // the step before opened a list: its entry is framed
    int tab = 0;                  // 0 Layers, 1 Channels, 2 Paths
    bool doubleClick = false;     // the next step double-clicks the row
    bool hasMask = false;
    bool clipped = false;         // a clipping arrow on the row
    bool makerAddress = false;    // the label is the maker's web address (a text layer)
    int rowX = 0;                 // eye column x + 20 per enclosing group
    int anchorY = 0;
    int bubbleX = 0;              // the eye icon's x + 37
    int photoshopRight = 0;
    RowMetrics metrics;
};
RowFrame LayerRowFrame(const RowFrameCase& c);

// A path row (no eye icon shows): the panel's width from its anchor.
RowFrame PathRowFrame(int panelX, int anchorY, RowMetrics m);

// The expand/collapse button of a group (styles false) or of a layer's style
// entries (styles true), found at button; after the row locator, beside the
// eye column.
RowFrame ExpanderFrame(bool styles, RowPlacement placement, int bubbleX, POINT button, RowMetrics m);

// The fold flag an expander step records for field 4: 1 folded, 0 opened,
// -1 no change. Groups: 0 or 1 open, 2 or 3 close; style entries: 4 or 5
// close, 6 or 7 open.
int ExpanderFoldFlag(bool styles, int field4);

// The bubble and the spoken pieces of a row by the panel tab: "点击"/"双击",
// "红框提示", then "图层", "通道" or "路径".
struct RowPrompt {
    const char* text;
    const char* title;
    const char* firstPiece;
    const char* lastPiece;
};
RowPrompt LayerRowPrompt(int tab, bool doubleClick);

// The bubble point beside the last highlight rectangle (hx, hy, hw, hh): the
// point itself when the rectangle lies in the right third of the screen,
// else the point moved by the rectangle's size.
POINT BubbleBesideHighlight(int x, int y, int hx, int hw, int hh, int screenWidth);

// Which way the Layers panel must scroll for the layer numbered target: the
// step before may name it ("DOWN", "UP"); else down to a layer below the one
// selected last, up to one above it; None when it is that layer.
enum class ScrollDirection { None, Down, Up };
ScrollDirection ScrollHintDirection(const CString& previousField2, int target, int selectedLast);

// Waits, polling every pollMs, until a worker thread has stored its answer
// (anything but 0) and returns true with it; false when none came within
// limitMs or the step is to end meanwhile (a redo request, the guide's stop).
bool AwaitWorkerAnswer(const std::atomic<int>& answer, DWORD pollMs, DWORD limitMs, int& value);
