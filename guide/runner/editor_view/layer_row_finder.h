// Finding a layer's row in the editor's Layers panel by its name, the guide
// that asks the learner to scroll the panel when the row is out of view, and
// the confirmation box the editor may open after a drop in the panel. The
// Layers-panel handlers (the mask, reorder and button drags, the rename and
// the double-click) share them.
//
// A name is searched as light panel text ("c5c5c5-505050"). A name that ends
// in a number may match the start of a longer one ("图层1" in "图层10"), so
// the text at the match is read back and compared; a wrong one sends the
// search on below it. The model's name of the layer's order number stands in
// when the step's name is not on the screen (the learner renamed nothing,
// the lesson's record did).
#pragma once

#include <windows.h>

#include "cstring.h"
#include "geometry.h"

// The name ends in a number (its last character or its last two convert to a
// number above 0): a found match may be the start of a longer name.
bool NameEndsInNumber(const CString& name);
// The recognised row reads as the name (recognition drops the blanks).
bool RowReadsAsName(const CString& read, const CString& name);

// How a row is searched.
struct LayerRowSearch {
    CRect area;              // the first search, for the name and then the model's name
    CRect below;             // after a rejected match: from (left, match y + 20) to (right, bottom)
    int rounds = 31;         // read-back rounds at most (at least 1)
    bool checkEveryName = false;  // read back every name, not only one ending in a number
    int readExtra = 20;      // the read-back reaches 16 px per byte of the name and this further
    // A second colour the name is searched in before the model's name (a row
    // the editor draws in another colour); none when null.
    const char* otherColour = nullptr;
};
// The whole screen below the menu bar, (0, 100) to the screen's size, for
// both searches; rounds as given.
LayerRowSearch ScreenRowSearch(int rounds = 31);
// The editor's window from its top + 100; the search below a rejected match
// goes on to the screen's size when toScreen, else to the window's corner.
LayerRowSearch PhotoshopRowSearch(int rounds, bool toScreen);
// The Layers panel's rows: from a little above the panel's anchor
// (G_tuceng_begin_x, G_tuceng_begin_y) to the screen's corner, where every row
// name of the panel lies; a text search there costs a fraction of one over
// the editor's window. The search below a rejected match goes as
// PhotoshopRowSearch's. While the anchor is unknown, PhotoshopRowSearch.
LayerRowSearch LayersPanelRowSearch(int rounds, bool toScreen);

enum class RowFound {
    NotFound,     // neither the name nor the model's name is on the screen
    Found,        // found, and it reads as the name (or needed no reading)
    Unconfirmed,  // a match that never read as the name: the row is out of view
};
struct LayerRowHit {
    RowFound result = RowFound::NotFound;
    POINT at = {0, 0};  // the name text's top-left: the last place found
    CString name;       // the name that matched (the step's or the model's)
    bool Found() const { return result == RowFound::Found; }
    bool Placed() const { return result != RowFound::NotFound; }  // some match was found
};

// The model's current name of the current document's layer with that order
// number; "" when there is none.
CString ModelLayerName(int orderNumber);

// A template picture (a "|" list, AppFindpicList) in the rectangle, at
// similarity 1.0; false (at untouched) when none shows.
bool FindPanelPicture(long x1, long y1, long x2, long y2, const CString& pictures, const char* delta, POINT& at);

// One text search for the name in the area (light panel text unless the
// colour is given); false when not found.
bool FindLayerName(const CString& name, const CRect& area, POINT& at, const char* colour = nullptr);

// The row of the layer by its name, else by the model's name of its order
// number (orderNumber < 0: no stand-in name). The read-back is skipped while
// the row watchers place the rows (g_LocateRowsByWatcher).
LayerRowHit FindLayerRow(const CString& name, int orderNumber, const LayerRowSearch& how = ScreenRowSearch());
// The same with the stand-in name given ("" for none).
LayerRowHit FindLayerRowOrName(const CString& name, const CString& modelName, const LayerRowSearch& how);

// The scroll guide: the learner drags the Layers panel's scroll bar to a
// dashed line and lets go. The direction: down when the step before names
// "DOWN" or the layer lies below the one selected last (G_NUM), up when it
// names "UP" or the layer lies above it. Scrolled: the learner did (the line
// hidden again, the button up; the caller searches again); NoDirection:
// neither way applies, nothing was shown; NotOnScreen: the panel shows no
// scroll bar to drag (or it was not measured in time), nothing was shown;
// Redo: a redo request (or the lesson's stop) ended the wait. request is
// "DOWN,<order>" or "UP,<order>" for the scroll measurement unless the
// caller gives its own order text (a step's field as written).
enum class ScrollGuideEnd { Scrolled, NoDirection, NotOnScreen, Redo };
ScrollGuideEnd ScrollLayersGuide(int stepNumber, int orderNumber, const CString& previousField2,
                                 CString& highlightText, const char* orderText = nullptr);

// The editor's confirmation box a drop may open (a "#32770" dialog in front
// whose title holds "Adobe Photoshop"): in a demonstration its Yes button is
// clicked; guided, the bubble "点击是按钮" beside it waits for the learner's
// click. Nothing when no such box is in front. False when the learner took
// the demonstrated click over (the step runs again).
bool WaitPhotoshopConfirm();
// The box in front, or null.
HWND PhotoshopConfirmBox();
// The box's Yes button (IDYES, else its first button), or null.
HWND ConfirmYesButton(HWND box);
