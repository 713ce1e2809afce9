// Action "LB" of type "M" with a tool id in field 2: one left click, or a
// short press and drag, on Photoshop's canvas with that tool. The left-click
// dispatch (left_click_step) hands such a step here; the handler prepares it
// (runs of like steps, the teacher's result picture, the demonstration's
// zoom, the keyboard layout of the type tools), lets the tool's prompt speak
// in guided mode, then demonstrates the click or waits for the learner, and
// ends through the end of the left-click actions.
//
//   record  M,LB,<tool id>[|ALT|CTRL|SHIFT|CTRL+SHIFT|LDB],<x1>[|<ratio>],<y1>,<x2>,<y2>[|<text>],<label>
//
// The coordinates are document pixels of the teacher's recording.
#pragma once

#include "cstring.h"
#include "loop/runner_states.h"

// What the preparation reads for the prompt and the body; valid for the
// current step only.
struct CanvasClickStep {
    int number = 0;          // n: the step index + 1
    CString fields[8];       // fields 0 to 7 of the step record as written
    int toolId = 0;          // T: the number at the start of field 2
    CString modifier;        // the part of field 2 after '|' ("" without one)
    int x1 = 0, y1 = 0;      // fields 3 and 4 as numbers: the click
    int x2 = 0, y2 = 0;      // fields 5 and 6 as numbers: the end of a drag
    double recordedRatio = 0;  // the zoom ratio after '|' in field 3; 0 without one
    CString typedText;       // the part of field 6 after '|' (type tools)
    CString label;           // field 7: names the teacher's result picture
    CString previous[8];     // fields 0 to 7 of step n - 1 ("" where absent)
    CString next[8];         // fields 0 to 7 of step n + 1
    CString modeLabel;       // the options bar's mode word read first ("" without the bar)
    CString resultPicture;   // P, the teacher's result picture of the step ("" when none applies)
    CString tipText;         // field 7 of the step's during tip record
};

// The canvas tool click of a step whose field 2 gives a tool id other than 0.
RunnerState RunCanvasToolClick(LessonRunner& runner);

// The guided prompt of the step's tool: its bubble at the recorded point and
// its spoken sentence; tools without a prompt pass at once. false when the
// prompt ends the step (the teacher's picture it needs is missing): the
// handler then goes on with the next step.
bool RunCanvasToolPrompt(LessonRunner& runner, CanvasClickStep& step);
