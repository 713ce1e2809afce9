// The lesson's layer model after a picture click that pressed one of the
// Layers panel's own buttons: new fill or adjustment layer ("24"), add layer
// mask ("25"), new layer ("0"), new group ("1") and delete layer ("9").
//
// The updates work on a copy of the current document (LayerModelState, the
// same state the layer shortcuts update) and the caller stores the copy back
// into g_DocumentList in one assignment, so the mouse hook and the worker
// threads that read the model never see half an update.
//
// The new layer of "24" is recorded by the next step, which picks its kind
// from the menu the button opens (ActionSItem); ModelNewFillLayer is the same
// record made from the picture click's side, not called by it so that the
// layer is not recorded twice. The other four are recorded only after the
// learner's own click has been seen (guided mode); for "0", "1" and "9" the
// Layers panel must show the button's work first (a new selected row, or the
// new layer's or group's row), else the step runs again and the model is
// left alone.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "models/shortcut_layer_model.h"  // LayerModelState
#include "records.h"

// The Layers-panel buttons the model follows, by their picture names.
enum class LayersButton { None, NewFillLayer, AddMask, NewLayer, NewGroup, Delete };
LayersButton LayersButtonOf(const CString& picture);

// Applies the button's change to the state. text is the kind of fill or
// adjustment layer the next step picks ("纯色", "色阶", ...) for NewFillLayer,
// and the name read from the panel's selected row for NewLayer (the new
// record's name; the layer worked on takes the computed "图层N" even when the
// text is empty); the other buttons ignore it. false when nothing changed:
//  - AddMask: no layer bears the worked-on name (the selection is then one
//    record matching no layer: empty name, layer_num and layer_order_num -1);
//  - Delete: no selected layer is in the document, or nothing would remain;
//    the state is untouched then;
//  - None, or NewFillLayer with an empty kind.
// Delete moves the layer worked on to the highest remaining layer below the
// top selected one (the lowest remaining one when none lies below), order
// number included.
bool ApplyLayersButton(LayersButton button, LayerModelState& state, const CString& text);

// What the check after a guided click reads of the editor's screen.
class LayersPanelScreen {
public:
    virtual ~LayersPanelScreen() = default;
    // The text in the Layers panel's selected row (without blanks, as text
    // recognition reads it; may be empty). false when no row shows selected.
    virtual bool SelectedRowText(CString& text) = 0;
    // Whether a row of the panel shows this name (as the editor writes it,
    // "图层 4"), selected or not.
    virtual bool ShowsRowNamed(const CString& name) = 0;
    // Gives the editor time to redraw the panel after the click.
    virtual void Pause(DWORD ms) = 0;
};
// The editor's screen, through the image plug-in (ReadSelectedRow).
LayersPanelScreen& EditorLayersPanel();

// "24" in the bubble phase of the click: when the next step's action
// (field 1 of its record) is "S", a new layer named after the next step's
// item (field 2, the kind) goes above the one worked on and becomes the one
// worked on and the only selected one. true when the model changed; false
// (and a log line) without a document or with an empty kind.
bool ModelNewFillLayer(const CString& nextAction, const CString& nextItem);

// After the learner's click on picture `picture` was seen (guided mode, the
// click's checks passed, the editor in front); the picture click calls it
// for every picture. "25" flags the worked-on layer's mask; on the Layers
// tab (g_PanelTab 0) the panel is given 1500 ms, then "0", "1" and "9" check
// what the panel shows and record the new layer, group or deletion. The
// button acted when the selected row shows another layer than the one
// worked on, or (new layer, new group) when a row shows the name the editor
// gives the new one ("图层 N", "组 N" with the model's next number), which
// needs no selection mark; a panel that shows neither is looked at again
// every 250 ms for 3.5 s more (a slow editor's redraw).
// Returns true when the step must run again (the picture click then ends
// with RepeatStep, or RetreatOrEnd to bound the repeats): the panel never
// showed the button's work; the model is unchanged then. In the teacher demonstration (g_bRadio) it
// does nothing and returns false.
bool ModelAfterGuidedButtonClick(const CString& picture, LayersPanelScreen& screen = EditorLayersPanel());
