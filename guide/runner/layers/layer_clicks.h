// Clicks and edits on the rows of the editor's Layers panel, each found by
// its label's text:
//  - a click with a held key ("CTRL+LA" adds a layer to the selection or
//    takes it out, "SHIFT+LA" selects a range, "ALT+LA" enters a layer
//    mask's editing); a run of like steps is one gesture, so the key-cap
//    hint stays up from the run's first step to its last;
//  - the rename of a layer ("LS|LS", "LS|LS|LS"): a double click on the
//    name, the new name typed, Enter;
//  - the double click on a row ("LS") that opens what the row's kind opens
//    (the New Layer dialog of the background, a filter's settings, a smart
//    object, the layer style, a fill or adjustment layer's settings).
// The Ctrl and Shift clicks, the rename and the double click hold the
// layer-model lock for the whole step, so the Layers-panel threads do not
// read the panel while the learner works on it.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "geometry.h"
#include "loop/runner_states.h"
#include "records.h"

RunnerState RunCtrlLayerClick(LessonRunner& runner);    // "CTRL+LA"
RunnerState RunShiftLayerClick(LessonRunner& runner);   // "SHIFT+LA"
RunnerState RunAltLayerClick(LessonRunner& runner);     // "ALT+LA"
RunnerState RunLayerRename(LessonRunner& runner);       // "LS|LS", "LS|LS|LS"
RunnerState RunLayerDoubleClick(LessonRunner& runner);  // "LS"

// ---- Finding a layer's label ------------------------------------------------

// The label at `at` reads as the name (text recognition over (x - 15, y - 5)
// to (x + 16 * length + 20, y + 20); it reads no blanks, so the name is
// compared without its own).
bool LayerLabelReads(POINT at, const CString& name);
// A hit may be the start of a longer label ("图层1" in "图层10"): the label
// is read back up to `rounds` times, and while it reads otherwise the name is
// searched again below the hit (from its y + 20, between below.left and
// below.right, down to below.bottom), pausing pauseMs between rounds. true
// when the last search found the name, whether or not it ever read whole;
// at is then that hit.
bool ConfirmLayerLabel(const CString& name, POINT& at, int rounds, const RECT& below, DWORD pauseMs);

// The label of a row the rename or the double click works on: the name in
// the area; one that ends in a number is read back (ConfirmLayerLabel, with
// the screen below it) kRowLabelRounds times at most.
const int kRowLabelRounds = 31;
const DWORD kRowLabelPauseMs = 10;
bool FindNumberedRowLabel(const RECT& area, const CString& name, POINT& at);

// The Chinese (PRC) keyboard layout active again, when it is installed.
void RestoreChineseLayout();

// The bubble of a tip that stands at a point of the row, whatever its
// position says: the runner thread sets the point just before the tip.
extern POINT g_LayerTipPoint;
void PlaceAtLayerTipPoint(int position, const CString& text, const CString& title);

// ---- The held-key clicks ---------------------------------------------------------

enum class LayerClickKey { Ctrl, Shift, Alt };

// The red frame of the click on the label found at (x, y), from the row
// metrics (row height, name top to row top, thumbnail width).
CRect LayerClickFrame(LayerClickKey key, int x, int y, int rowHeight, int rowTopOffset, int thumbnailWidth);

// The selection after a Ctrl click on the layer called name: a selected
// layer of that name is taken out (Removed); otherwise the first layer of
// that name in `layers` is added (with, for a group, the layers at positions
// gNum - 1 to gNum + its member count of `layers`, those that exist) and
// several layers count as selected (Added); no such layer changes nothing
// (NotInModel).
enum class CtrlClickResult { Removed, Added, NotInModel };
CtrlClickResult CtrlClickSelection(const CLayerInfoArray& layers, const CString& name, int gNum,
                                   CLayerInfoArray& selected, int& severalSelected);

// The selection after a Shift click: `sorted` the document's layers in
// ascending layer_order_num, from the position of the current layer to that
// of the clicked one. The same position: that layer alone (and, for a group
// or a clipped layer, the positions before it to its member count after it),
// severalSelected 0; otherwise the range in ascending order, each group or
// clipped layer followed by the layers whose group_name is its name,
// severalSelected 1. Positions outside the array are left out.
void ShiftClickSelection(const CLayerInfoArray& sorted, int from, int to, CLayerInfoArray& selected,
                         int& severalSelected);

// ---- The double click's row kinds -------------------------------------------------

// What a kind (field 6 of an "LS" step) frames, says and speaks.
struct DoubleClickKind {
    enum Frame {
        AtLabel,          // (X - 7, Y - 5, 65, row + 8)
        MaskThumbnail,    // (X - thumbnail - 10, Y - 3, thumbnail + 15, row + 8)
        BesideLabel,      // (X - 7, Y, 70, 34)
        FillThumbnail,    // (anchor x + 4, or + 21 on a clipped layer, Y - 5, thumbnail + 15, row + 8)
    } frame = AtLabel;
    CString text, title;
    CString firstPiece;   // spoken after "双击"
    CString lastPiece;    // after a pause; empty: none
    bool background = false;  // the Background layer's rename through the New Layer dialog ("L|LBD")
    bool clipShifts = false;  // on a clipped layer the frame moves 17 px right ("L|LBD|TZ")
    bool known = false;
};
// The kind's entry; field2 decides "L|LBD" and "L|LBD|ZN" ("-1": a filter
// line, a smart object's filter line). An unknown kind has known false.
DoubleClickKind DoubleClickKindOf(const CString& kind, const CString& field2);
// The frame of a kind: (X, Y) the row's place (label x, label y + 7 - name
// top to row top), anchorX the Layers panel's anchor x.
CRect DoubleClickFrame(const DoubleClickKind& kind, int x, int y, int anchorX, bool clipped, int rowHeight,
                       int thumbnailWidth);
