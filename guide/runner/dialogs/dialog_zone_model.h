// The zones of the small option pop-ups that a zone-guided dialog click
// ("LB" with "DI_LEAD") frames: for each kind of pop-up, where the recorded
// offset can lie, the frame around that zone and what the bubble says. Pure
// geometry, measured from the pop-up's top-left corner; no window is read.
#pragma once

#include <windows.h>

#include "cstring.h"

// Field 6 of the step: which pop-up the click lies in.
enum class PopupKind {
    None = 0,        // 0 or any other value: the other guided cases
    StrokeOptions = 1,   // a shape's stroke options (alignment, caps, corners)
    ConstraintInside = 2,  // the constraint list found inside the editor
    ShapeOptions = 3,    // a shape tool's options (the first floating window)
    RadiusOptions = 4,   // found by its radius sign
    ArrowOptions = 5,    // a line's arrow options
    ConstraintAnywhere = 6,  // the constraint list found anywhere on the screen
};
PopupKind PopupKindOf(int field6);

// A matched zone: the frame (offsets from the pop-up's corner, width,
// height), the y offset of the bubble's point and its text; the text is
// spoken as its first word ("点击" or "选择") and the rest.
struct PopupZone {
    bool matched = false;
    RECT frame = {};  // left, top as offsets; right, bottom as width, height
    int bubbleY = 0;
    CString text;
};

// The zone of the recorded offset (x, y) in a pop-up of the kind; all bounds
// strict. toolId: field 5 (the shape tool, for kind 3). scaleShift: the
// display-scale shift of kind 3's rows (ShapeOptionsScaleShift).
PopupZone FindPopupZone(PopupKind kind, int x, int y, int toolId, int scaleShift);

// Kind 3's rows move down with the display scale: (scale - 100) x 0.16 of
// the scale rounded to whole percent, truncated (8 at 150 %, 16 at 200 %).
int ShapeOptionsScaleShift(double scalePercent);

// The two spoken halves of a zone's text: its first word (two characters)
// and the rest.
CString ZoneTextFirstWord(const CString& text);
CString ZoneTextRest(const CString& text);

// The clone source panel's controls by the recorded x (field 3): "174" the
// horizontal scale box, "125" the flip button, "227" the button at the top
// right; the frame as offsets from the panel's sign, width, height. false
// for any other value (no frame).
bool CloneSourceFrame(const CString& field3, RECT& frame);

// The rectangle tools whose gradient the teacher's picture shows (field 5):
// path selection, direct selection and the shape tools.
bool RectangleGradientTool(int toolId);
// The clone source lesson's tools (field 5): clone stamp and healing brush.
bool CloneSourceTool(int toolId);

// The properties panel's indent button at the recorded offset (its top
// right corner).
bool IndentButtonOffset(int x, int y);
// The properties panel's clip button, recorded in a dialog step's fields 3, 4.
bool ClipButtonOffset(int x, int y);

// The frame around the selected row's clip point when the learner is to
// clip the adjustment layer: 194 wide, the row's height less 2, its top by
// the row height (rows of at most 30 px sit 10 px higher).
RECT ClippingMaskFrame(int anchorX, int rowY, int rowInterval);

// A step of a dialog's run: field 1 "S_DI", "MOVE_DI_LEAD" or "MOVE_DI", or
// field 2 "DI" or "DI_LEAD" (each compared whole).
bool DialogStepFields(const CString& field1, const CString& field2);
// The wider test after the teacher's screenshot: field 2 "DI" or holding
// "DI|", or the whole record holding a dialog step's keyword.
bool DialogStepRecord(const CString& field2, const CString& record);
