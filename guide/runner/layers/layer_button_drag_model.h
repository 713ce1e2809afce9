// The lesson's layer model after a layer was dragged onto one of the Layers
// panel's bottom buttons: deleted, duplicated or put into a new group (the
// mask button changes nothing the model follows). Works on a copy of the
// current document (LayerModelState); the handler stores it back in one go.
#pragma once

#include "cstring.h"
#include "layer_drag_plans.h"     // PanelButtonDrag
#include "models/shortcut_layer_model.h" // LayerModelState

struct ButtonDragResult {
    bool changed = false;
    bool groupInvolved = false;  // a group was dragged (its members with it)
};

// The layer dragged is the one numbered order (in the lesson "初识图层" the
// one named name); a group takes its members along. The state's selection
// becomes what the editor then selects. Nothing changes (changed false) when
// no such layer is in the document, or a delete would leave none.
ButtonDragResult ApplyButtonDrag(PanelButtonDrag kind, LayerModelState& state, int order, const CString& name,
                                 const CString& lessonName);
