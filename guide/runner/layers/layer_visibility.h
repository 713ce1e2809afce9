// The eye of the editor's Layers panel, taught by two actions of "M" steps:
//  - "YAN" hides or shows a layer: its name is found in the panel (the
//    learner is asked to scroll the panel while the row is out of view), the
//    eye icon of its row is framed, the demonstration clicks it or the
//    learner does, and the layer's new visibility goes into the document
//    model;
//  - "YAN_LI" hides or shows a line listed inside a layer (a smart object's
//    "智能滤镜", a style's effect): the small icon left of the line's text is
//    framed until the learner has clicked it, in either mode; the runner
//    never clicks it itself and the model is left as it is.
// Both hand field 2 on as the action word: "YAN" ends with the further action
// tests, which know no layer name, so the step finishes through the common
// tail.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "geometry.h"
#include "loop/runner_states.h"

RunnerState RunLayerVisibility(LessonRunner& runner);  // "YAN"
RunnerState RunItemVisibility(LessonRunner& runner);   // "YAN_LI"

// The places of a layer row's eye, from its name's top-left and the x of the
// first eye icon in the panel (the eye column is 4 px right of it).
struct EyeRow {
    int top = 0;                 // the row's top: name y + 7 - name-top-to-row-top
    int bandTop = 0;             // the row's own eye icon is looked for between these
    int bandBottom = 0;
    CRect frame;                 // the red frame around the eye
    POINT click = {0, 0};        // the demonstration's click
    POINT bubble = {0, 0};       // the bubble's place beside the eye
};
EyeRow EyeRowAt(POINT name, int firstEyeX, int rowHeight, int rowTopOffset, int thumbnailWidth);

// The frame around the icon of a line inside a layer whose text was found at
// (x, y): further left on the "智能滤镜" line, whose filter-mask thumbnail
// stands between its icon and its text.
CRect ItemIconFrame(const CString& item, int x, int y);

// During a rollback's replay a row already showing its eye needs no click
// when the step's snapshot records the layer as shown (1; 2 is no record).
bool ReplayFindsLayerShown(bool inHistoryRange, int recordedVisibility, bool eyeShown);
