// The lesson's layer model after a keyboard shortcut that changes the layer
// stack: duplicate layer (Ctrl+J), paste, bring forward, send backward,
// merge and delete layer. Photoshop is read only for the name of a new
// layer (the selected row of the Layers panel).
//
// Layers are addressed by their order number used as an index into the
// document's layer array sorted by order number; an order number outside the
// array changes nothing.
#pragma once

#include <functional>

#include "cstring.h"
#include "records.h"

// Which update a shortcut asks for, from its display name (the first that the
// name contains, in this order); None for any other shortcut.
enum class LayerShortcut { None, Duplicate, Paste, BringForward, SendBackward, Merge, Delete };
LayerShortcut LayerShortcutOf(const CString& displayName);

// The model one update works on: a copy of the current document, the
// selected layers, the order number and name of the layer worked on.
struct LayerModelState {
    File_info document;
    CLayerInfoArray selected;
    int workedOnOrder = 0;     // G_NUM
    CString workedOnName;      // g_doing_layer
};

// What the update asks of the shortcut step afterwards.
enum class LayerUpdateResult {
    Changed,
    Unchanged,
    // A merge whose top selected layer is hidden: the step ends at once and
    // goes on with the next one (press counter cleared, no tail).
    EndStepNow,
};

// Applies the update to the state. presses is the press counter of the step
// (0 for one press, n for a run of n); bring forward and send backward are
// applied once per press, and once for a single press. readNewLayerName
// reads the name of the selected row (duplicate and paste); an empty name
// changes nothing.
LayerUpdateResult ApplyLayerShortcutToState(LayerShortcut kind, int presses, LayerModelState& state,
                                            const std::function<CString()>& readNewLayerName);

// The name in the Layers panel's selected row: the row picture
// (被选中图层状态.bmp or 被选中图层状态2.bmp) searched from the panel's anchor
// down, then text recognition across the row. "" when not found.
CString ReadSelectedRowName();

// The update on the process's model: the current document of g_DocumentList
// (the entry named g_file_name_wenjian, else the first), g_SelectedLayers,
// G_NUM and g_doing_layer, stored back when changed. Nothing without a
// document.
LayerUpdateResult ApplyShortcutToLayerModel(const CString& displayName, int presses);
