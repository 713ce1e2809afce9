// Action "M_HUABI" of type "M": the learner picks one preset in Photoshop's
// brush preset picker, which an earlier step has opened. Field 3 names it,
// "画笔预设器\<number>" (the number alone also serves; "-1" makes the step
// do nothing). A following "LBD" step makes the pick a double click, which
// this step then performs in their place (they are passed over).
//
// The step runs in passes: each finds the picker and one of its anchor
// presets (brush_preset_map.h), places the preset, and
//  - while it is scrolled out of sight hides the frame and, once, asks the
//    learner to drag the scroll bar slowly; a demonstration turns the wheel
//    towards it;
//  - while it is in sight frames it red (moving the frame with the list) and,
//    once, asks for the click; a demonstration clicks it.
// The step ends when a click lands on the frame. A picker that has closed
// sends the lesson back to the step that opens it ("RECT_DIA_PIC").
#pragma once

#include "cstring.h"
#include "geometry.h"
#include "loop/runner_states.h"

RunnerState RunBrushPreset(LessonRunner& runner);

// The preset number of field 3: the text after its first backslash (all of
// it without one), as a decimal number (a word reads as 0).
CString BrushPresetNumberText(const CString& field3);

// What the next steps make of the pick: a following "LBD" (the next step,
// or the one after it) turns it into a double click, which passes over two
// steps, or three when the step after that "LBD" is another "M_HUABI".
struct BrushPickLookAhead {
    bool doubleClick = false;
    int skip = 0;
};
// From field 1 of the records step + 2, + 3 and + 4 (record numbers).
BrushPickLookAhead BrushLookAhead(const CString& next, const CString& second, const CString& third);

// The wheel notches that bring the target towards the picker's view from
// the anchor in sight: positive up (the list towards its start), negative
// down.
int BrushWheelNotches(int anchor, int target);

// Whether the target's cell (its top at y) lies in the picker's view: at
// least 115 px below the picker's top and 29 px above its bottom.
bool BrushPresetInSight(const CRect& picker, int y);
