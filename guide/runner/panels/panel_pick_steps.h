// Steps that pick something in one of the editor's small panels:
//  - a colour swatch of a small pop-up panel's grid (action "M_yanse"),
//  - a preset of the gradient picker or of the Gradient Editor ("JIANBIAN"),
//  - an empty place of the Paths panel, which hides the current path
//    ("KONGBAI").
// Each frames its target (the Paths panel's step shows only its bubble),
// speaks the prompt and waits for the learner, or clicks it itself in a
// demonstration; then the after tip of a novice lesson and the next step.
// The geometry and the texts are pure functions, tested on their own.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "loop/runner_states.h"

RunnerState RunSwatchStep(LessonRunner& runner);         // "M_yanse"
RunnerState RunGradientPresetStep(LessonRunner& runner); // "JIANBIAN"
RunnerState RunPathsBlankStep(LessonRunner& runner);     // "KONGBAI"

// ---- The swatch grid ----------------------------------------------------------

// The top-left corner of the grid cell holding the teacher's click, recorded
// from the panel window's top-left corner: cells of 12 by 12 from (18, 100),
// the divisions truncating toward zero (so a point a little left of or above
// the grid still gives the first column or row).
POINT SwatchCellPoint(int recordedX, int recordedY, int panelLeft, int panelTop);

// ---- The gradient presets ------------------------------------------------------

// The fixed point of preset 0 or 1 from the window in front: the Gradient
// Editor's Presets area, else the options bar's picker.
POINT GradientFixedPoint(int preset, bool editorInFront, int windowLeft, int windowTop);

// Where the step bubble stands beside a frame at x of width w and height h
// around the found point: at the point itself right of two thirds of the
// screen, else at the frame's far corner from the point.
POINT GradientBubblePoint(int frameX, int frameW, int frameH, int foundX, int foundY, int screenWidth);

// The bubble text and the voice of the preset's name: presets 2 and up by
// their name, 0 and 1 by the red frame.
struct GradientTexts {
    CString bubble;
    CString title;
    CString verb;  // the first voice piece, "点击" or "双击"
    CString what;  // the second
};
GradientTexts GradientPresetTexts(int preset, bool doubleClick, const CString& name);

// Whether a record's field is a plain decimal number (digits only, at most
// nine of them): what the steps' numbers must be.
bool PlainNumber(const CString& field);
