// Action "DRAW_MOVE" of type "M": the learner drags over Photoshop's canvas
// (no modifier key) with the tool of field 2. The handler reads the step,
// silences the voice of a follow-up drag, offers the teacher's reference
// picture, fits Photoshop's zoom in a demonstration, and hands the step to
// the tool's guidance (its bubble and prompts), then to the common part: the
// demonstration drag or the wait for the learner, and the step's end.
//
//   record  M,DRAW_MOVE,<tool id>[ CTRL|ALT],<x1>[|<scale>],<y1>,<x2>,<y2>,<label>
//
// The coordinates are document pixels of the teacher's recording, as
// Photoshop's rulers show them.
#pragma once

#include "cstring.h"
#include "loop/runner_states.h"

RunnerState RunCanvasDrag(LessonRunner& runner);

// What the handler prepares for the tool's guidance and the common part,
// valid for the current step only.
struct CanvasDragStep {
    int number = 0;            // the step number (step index + 1)
    CString fields[8];         // fields 0 to 7 of the step record as written
    int toolId = 0;            // atoi of field 2, the dispatch key
    int x1 = 0, y1 = 0;        // atoi of fields 3 and 4: the drag's start
    int x2 = 0, y2 = 0;        // atoi of fields 5 and 6: its end
    double recordedScale = 0;  // the view scale after '|' in field 3; 0 without one
    CString label;             // field 7: names the teacher's result picture
    CString previousAction;    // fields 1 and 2 of the step before ("%s0" on the first step)
    CString previousTool;
    // Filled by a guidance case for its own bubble; nothing after it reads them.
    CString bubbleText, bubbleTitle;
    bool continueDrawing = false;  // a same-tool drag lies behind exactly one other step
    bool bracketKey = false;       // a recent step pressed '[' or ']' (brush-family tools)
    // Starting values for the pen and shape cases, which leave the options
    // bar's mode word here; the common part's completion may read it.
    CString optionBarMode, optionBarPictures;
    int shapeMode = 3;
    CString resultPicture;         // the teacher's result picture of the step
};
