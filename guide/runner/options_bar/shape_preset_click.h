// The shape pop-up preset click (action "M_JUXING"): the learner is to click
// one entry of the small pop-up panel the shape tool opens (fill types,
// preset gradients and patterns, the two gradient options, the shapes),
// named by its number in the picture folder 矩形工具2, or "last" for the
// list's last shape. Shapes at the list's end may lie below the panel's
// visible part: the learner is first asked to drag its scroll bar to the
// bottom. The two gradient options (0 and 1) have no picture and stand at
// fixed offsets in the pop-up window.
#pragma once

#include "cstring.h"
#include "loop/runner_states.h"

// Field 2 of the record read, and the classes of its entry.
struct ShapePresetEntry {
    bool valid = false;
    CString refusal;
    bool last = false;  // "last": the entry right of shape 32 after the scroll
    int number = 0;     // 0 for "last"

    // Not found at first: the scroll prompt, then the search again.
    bool ScrollsWhenHidden() const { return last || number >= 26; }
    // The fill types: frame kind 1 (else 5).
    bool FillType() const { return !last && number >= 21 && number <= 25; }
    // The bubble and voice say "红框提示位置" under the title "选择形状".
    bool ShapeTexts() const { return last || number >= 25; }
    // The gradient options, placed in the pop-up window without a picture.
    bool FixedPosition() const { return !last && number < 2; }
};
// "last" or a decimal number of at most four digits; anything else (a word,
// a sign, an empty field) is refused.
ShapePresetEntry ReadShapePresetEntry(const CString& field2);

// Where the fixed-position entries lie in the pop-up window whose top-left
// corner is (left, top): the frame's corner and the point clicked.
struct FixedPresetPlace {
    POINT frame;
    POINT click;
};
FixedPresetPlace FixedPresetPlaceIn(int number, int left, int top);

// The handler of "M_JUXING".
RunnerState RunShapePresetClick(LessonRunner& runner);
