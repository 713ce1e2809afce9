// The generic dialog click ("LB" with "DI" after any dialog the file
// dialogs do not take) and the rules it decides by. A demonstration clicks
// the recorded point, an offset from the dialog's top-left corner; a guided
// learner sets the whole dialog after the teacher's screenshot shown beside
// it, and the dialog's remaining steps are passed over. The Place dialog
// ("置入") waits for the learner's choice in both modes; the adjustment
// layers' properties panel has a handling of its own (adjustment_panel_step.h).
#pragma once


#include "cstring.h"
#include "loop/runner_states.h"

// ---- Rules (pure) -------------------------------------------------------------

// The New dialog's unit list: a recorded offset strictly inside
// (240, 347) x (120, 148).
bool InNewDocUnitList(int x, int y);

// The step that opened the Layer Style dialog, found walking back from a
// step: "M" with field 2 "36" (a picture click: the page is field 2 of the
// step after it), or "LS" with field 6 "L|LBD|YS" (a double-click on the
// layer's row: the page is its field 3, and the picture window shows its
// page buttons).
struct LayerStyleOpener {
    int step = 0;  // 0: none
    CString pageName;
    bool styleList = false;
};
LayerStyleOpener FindLayerStyleOpener(int from);

