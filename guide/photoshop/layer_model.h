// The lesson's model of the Layers panel: its row metrics, where a layer's
// row lies on the screen, and the layer records of the current document as
// the per-step snapshots and the selected row say.
#pragma once

#include <vector>

#include "cstring.h"
#include "globals.h"
#include "records.h"

// The Layers panel's row metrics (g_LayerRowMetrics, globals.h), in pixels:
//   [0] the height of a row,
//   [1] the offset from a layer name's top to its row's top,
//   [2] the label offset action S adds to a found name's y,
//   [3] the thumbnail width, used as a frame width.
// {36, 11, -4, 35} until calibrated ({27, 9, -4, 35} in the lesson "初识图层");
// the calibration thread measures [0] and [1].
enum { kRowHeight = 0, kRowTopOffset = 1, kLabelOffset = 2, kThumbnailWidth = 3 };

// The current document's layers as the panel stacks them, from the bottom up
// (ascending layer_order_num). false when there is no current document.
bool CurrentLayersBottomUp(std::vector<Layer_info>& out);

// The values the metrics have until measured, for the lesson of that name.
void DefaultLayerRowMetrics(const CString& lessonName, int metrics[4]);

// The height a layer takes in the panel: 24 px for a layer clipped to the one
// below (b_content_other_layer), a row and 8 px with a second mask, else a
// row; unfolded styles add 19 px per style line.
int LayerRowHeight(const Layer_info& layer, int rowHeight);

// Finds the lock-transparent-pixels icon (锁定透明像素.bmp, 2 and 3 under
// .\findpic\) and sets the Layers-panel anchor G_tuceng_begin_x = x - 15,
// G_tuceng_begin_y = y + 22. false (anchor unchanged) when it is not shown.
bool FindLayersPanelLockIcon();

// The screen y of the top of the row of the current document's layer at
// position n (layers in ascending layer_order_num, 0 being the bottom one):
// the row of "背景" (or else "图层0"), found by text in the panel, less the
// heights of the layers at positions 1..n, less g_LayerRowMetrics[1]. The
// anchor is looked for first while G_tuceng_begin_y is 0. -1 when neither
// label is found, or n is not a position of the document (no current
// document, n < 0 or n >= its layer count).
int FindLayersPanelAnchor(int n);

// Replaces the current document's layers (the entry of g_DocumentList named
// g_file_name_wenjian) by those .\layer_info_all.ini recorded for the step.
// 1 when done; 0, and nothing changed, when there is no current document or
// the step's record is missing or malformed.
int RestoreLayerInfo(int step);

// The visibility recorded for the layer of that name at the step (field 0 of
// its line), or 2 when the step or the name is not recorded.
int LookupLayerInfoAll(int step, const char* name);

// Gives the layer being worked on (g_doing_layer, else the one numbered G_NUM)
// of the current document the name in the Layers panel's selected row,
// keeping the old one as last_name: RecordSelectedLayer with kRename
// (selected_layer_row.h). 1 when a layer was renamed, 0 otherwise.
int UpdateSelectedLayer();
