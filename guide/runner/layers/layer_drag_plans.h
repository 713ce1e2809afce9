// The Layers-panel drags' geometry and wording, without a screen: which
// frame goes over the dragged row and where the dashed drop place goes (the
// mask drag, the reorder drag into place or into a group), and the bottom
// buttons a row can be dragged onto with the bubble text and the spoken
// pieces of each. The handlers (layer_mask_drag.cpp, layer_reorder_drag.cpp,
// layer_button_drag.cpp) search the screen and hand these what they found.
#pragma once

#include <vector>

#include "cstring.h"

// The frame writers of a dragged row (highlight_writers.h).
enum class RowFrameWriter {
    Bmp9, Bmp10, Bmp12, Bmp13,      // WriteLayerRowRectBmp*
    ToEdge9, ToEdge10,              // WriteLayerRowRectToEdgeBmp*
    FromEye12, FromEye13,           // WriteLayerRowRectFromEyeBmp*
};
enum class DropFrameWriter { Other, ToEdge2 };  // WriteOtherRect, WriteOtherRectToEdge2Bmp1

struct RowFramePlan {
    RowFrameWriter writer = RowFrameWriter::Bmp10;
    int x = 0, y = 0;
};
struct DropFramePlan {
    DropFrameWriter writer = DropFrameWriter::Other;
    int x = 0, y = 0;
};

// Where the rows were found: the name texts' top-left corners, or the rows
// the row watchers placed (watchers: sourceRowY / targetRowY are row tops).
struct DragRows {
    int sourceX = 0, sourceY = 0;
    int targetX = 0, targetY = 0;
    bool watchers = false;
    int sourceRowY = 0, targetRowY = 0;
    bool afterCtrlClick = false;  // the step before was "CTRL+LA"
    int rowTopOffset = 11;        // name top to row top (g_LayerRowMetrics[1])
    int thumbWidth = 35;          // g_LayerRowMetrics[3]
    // The source lies below the target on the screen.
    bool SourceBelow() const { return watchers ? sourceRowY > targetRowY : sourceY > targetY; }
};

// The mask drag: the frame over the source layer's mask thumbnail.
RowFramePlan MaskSourceFrame(const DragRows& r);
// Its refresh while the learner drags: beside the eye column by the group
// depth (listLeft: the eye icon's x + 38, or 38 when it does not show).
RowFramePlan MaskSourceFrameRefresh(const DragRows& r, int listLeft, int depth);
// The dashed drop place above the target row: dropFlag 0 puts it 5 px above
// the text (7 px above "背景" without the row watchers), any other 3 px.
DropFramePlan MaskDropFrame(const DragRows& r, int dropFlag, const CString& targetName);

// The reorder drag: the frame over the dragged row.
RowFramePlan ReorderSourceFrame(const DragRows& r);
// The drop place: into place ("MOVE_LA") or into a group ("MOVE_LA_IN_GROUP").
DropFramePlan ReorderDropFrame(const DragRows& r, bool intoGroup, int dropFlag, const CString& targetName);
// The drop place once a long drag has brought the target into view (x, y:
// the target text).
DropFramePlan LongDragDropFrame(bool intoGroup, int x, int y, const CString& targetName, int rowTopOffset);

// ---- The drag onto a bottom button --------------------------------------------

enum class PanelButtonDrag { Delete, Duplicate, Group, Mask };
// The keyword's drag ("MOVE_LA_D", "MOVE_LA_C", "MOVE_LA_C_GROUP",
// "MOVE_LA_C_MASK"); false for any other text.
bool PanelButtonDragOf(const CString& keyword, PanelButtonDrag& kind);
// The button's picture under findpic ("9.bmp", "0.bmp", "1.bmp", "25.bmp").
const char* PanelButtonPicture(PanelButtonDrag kind);

// What is dragged: a layer, a layer's style or smart-filter line ("-1"
// rows), a channel or a path; after a Ctrl-click step, the selected layers.
enum class DraggedRow { Layer, Style, SmartFilter, Channel, Path, Selected };
// The row by the panel in use (0 Layers, 1 Channels, 2 Paths), the order
// field ("-1" for a style line), the smart-filter marker and the step
// before. A "-1" row counts only on the Layers panel.
DraggedRow DraggedRowOf(int panel, const CString& orderField, bool smartFilter, bool afterCtrlClick);

struct ButtonDragWording {
    CString text;      // the bubble
    CString title;     // the action text
    std::vector<CString> pieces;  // spoken; "" stands for a pause
};
ButtonDragWording ButtonDragWords(PanelButtonDrag kind, DraggedRow row, int panel);
