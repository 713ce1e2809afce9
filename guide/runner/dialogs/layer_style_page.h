// The Layer Style page that a dialog step's teacher screenshot shows: the
// step that opened the Layer Style window (a menu command, or a double click
// on a layer's style), the page it opened, that page's screenshot and the
// number of pages the teacher set.
#pragma once

#include "cstring.h"

struct LayerStylePage {
    int openingStep = 0;        // the step that opened Layer Style; 0 when none is found
    bool fromLayerRow = false;  // opened by a double click on the layer's style row
    CString pageName;           // the page the screenshot shows
    CString picture;            // "<folder><label number>.<page>_compare.jpg"
    int pageCount = 0;          // pages the teacher set (the layer-style records)
};

// Looks back from the step before `number` for the step that opened Layer
// Style (field 1 "M" with field 2 "36": the page is field 2 of the step
// after it; or field 1 "LS" with field 6 "L|LBD|YS": the page is its field
// 3). The page count is "<section>NUM" of the record "<section>_<label>" in
// the layer-style records file.
LayerStylePage FindLayerStylePage(int number, int labelNumber, const CString& screenshotFolder);
