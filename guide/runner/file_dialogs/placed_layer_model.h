// A picture placed into the current document (action "S_INSERT") shows in
// the Layers panel as a new selected layer named after the picture. This
// brings the lesson's document model up to date: a new layer record right
// above the layer being worked on, or, when that layer is no longer seen
// below the selected row, the worked-on layer's record takes the new name.
#pragma once

#include "cstring.h"
#include "records.h"

// The part of the model the recording reads and changes, as one value so
// that the rule can be followed on a copy.
struct PlacedLayerModel {
    CFileInfoArray documents;  // g_DocumentList
    CLayerInfoArray selected;  // g_SelectedLayers
    CString currentName;       // g_file_name_wenjian
    CString doing;             // g_doing_layer
    int num = 0;               // G_NUM
};

// Whether a layer name ends in a number, as the editor's own names do
// ("图层 1", "图层 12"): its last byte, or its last two, read as a number
// above 0.
bool LayerNameEndsInNumber(const CString& name);

// Names the recognition reads without their blanks: "图层 2" reads "图层2".
bool SameLayerName(const CString& a, const CString& b);

// Records the placed layer `name` in the model. insert: the worked-on layer
// still shows below the selected row. A name the worked-on layer already
// has changes nothing (false). Otherwise the current document (the first
// one when the model has no document of the current name) is changed:
//  - insert: the layers above the worked-on one move up a number; the new
//    record, a copy of the worked-on layer's with the new name, takes the
//    number above it (G_NUM + 1, then G_NUM) and is the only selected layer;
//  - else the worked-on layer's record takes the name (selected: none).
// The layers stay sorted by their numbers. `doing` is the new name either
// way; a model without documents keeps its (empty) list. true when the
// name was new.
bool RecordPlacedLayerName(PlacedLayerModel& model, const CString& name, bool insert);

// On the screen: the selected row's name and whether the worked-on layer
// shows below it (a name ending in a number confirmed by reading it back,
// as "图层 1" is also the start of "图层 12"), then the recording on the
// program's model under the layer-model lock. Nothing when no row is
// selected or its name cannot be read. true when the model changed.
bool RecordPlacedLayer();
