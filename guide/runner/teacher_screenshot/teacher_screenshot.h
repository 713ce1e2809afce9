// The guided form of a dialog step set after the teacher's screenshot: the
// learner is not led field by field; the teacher's screenshot of the open
// editor dialog stands beside it, the bubble asks the learner to set the
// dialog after it, and the runner waits until the dialog has been dealt
// with. The dialog set as a whole ("MOVE_DI|TS") and the guided dialog drag
// ("MOVE_DI", "MOVE_DI_LEAD") present this way.
//
// Kinds of dialog with their own screenshot names and guidance: the gradient
// editor, the Layer Style dialog (one screenshot per page), the colour picker
// (a dialog without a screenshot of its own), the adjustment-layer Properties
// panel (its preset list, its pages, the clipping button), filter dialogs,
// and the small floating panels that are confirmed with Enter.
//
//     PresentedEnd end = PresentTeacherScreenshot(runner, ScreenshotForm::DialogSet);
//     if (end == PresentedEnd::NextStep) return RunnerState::NextStep;  // step_index set
//     ...                                 // the caller's own rest of the step
//
// Runs on the runner's thread and blocks it while the learner works; the
// comparison and teacher-picture windows are made on the UI thread.
#pragma once

#include <windows.h>

#include "cstring.h"

class LessonRunner;

// Who presents: the two differ in the adjustment panel's record number and
// in the closing after tip that the dialog drag adds (its own code).
enum class ScreenshotForm {
    DialogSet,   // "MOVE_DI|TS"
    DialogDrag,  // "MOVE_DI", "MOVE_DI_LEAD"
};

enum class PresentedEnd {
    NextStep,  // the step ends with the next step (the runner's step_index set)
    GoOn,      // the caller goes on with the rest of its step
    Stopped,   // the program stops
};

PresentedEnd PresentTeacherScreenshot(LessonRunner& runner, ScreenshotForm form);

// ---- The pieces the presentation is made of (also used by other dialog steps)

// The label naming the teacher's screenshot: field 7 of the first step from
// `number` on whose label is not empty; with `gradientEditor`, a step whose
// field 4 contains "渐变编辑器" also ends the search (its field 4 into
// field4). The search stops at `lastStep`: "" when no step up to it has one.
CString ScreenshotLabelFrom(int number, int lastStep, bool gradientEditor, CString* field4 = nullptr);
// The first non-empty label going back from `number` to step 1; "".
CString ScreenshotLabelBack(int number);

// The Layer Style screenshot's page name: going back from number - 1, the
// first step "M" with field 2 "36" gives field 2 of the step after it, the
// first "LS" step with field 6 "L|LBD|YS" its own field 3; "" without one.
CString StylePageName(int number);

// The colour picker's step: the first "S_DI" step from number - 1 up to
// lastStep whose field 6 is "10"; -1 without one.
int ColourPickerStep(int number, int lastStep);

// A record the dialog set passes over after the dialog has been dealt with:
// field 2 "DI" or containing "DI|", or a raw value naming one of the dialog
// actions ("DI_LEAD", "MOVE_DI", "S_DI", "MOVE_DI_POSITION", "MOVE_DI_LEAD").
// An empty record is none.
bool PassedOverRecord(const CString& record, const CString& field2);
// The first step from `from` up to step 299 that PassedOverRecord does not
// pass over; 0 when all are passed over.
const int kLastDialogSkipStep = 299;
int StepAfterDialogRecords(int from);

// A non-dialog step: action none of "S_DI", "MOVE_DI_LEAD", "MOVE_DI" and
// field 2 neither "DI" nor "DI_LEAD".
bool NonDialogStep(const CString& action, const CString& field2);
// The first such step from `from` up to lastStep; 0 without one.
int FirstNonDialogStep(int from, int lastStep);

// Tools whose options come in a small floating panel confirmed with Enter:
// path selection (21), direct selection (76) and the shape tools (3, 77..81).
bool SmallPanelTool(int toolId);

// The adjustment layer's preset list for the Properties panel's kind: its
// frame's offset from the panel's top-left corner and its width; false for
// a kind the panel does not list.
struct PresetListFrame {
    int dx, dy, width;
};
bool AdjustPresetListFrame(const CString& kind, PresetListFrame& frame);
// The entry's frame in the opened list, from the found text's point: its
// x offset and width by kind (other kinds 221 wide at the point).
PresetListFrame AdjustPresetEntryFrame(const CString& kind);

// Whether a recorded dialog point is the Properties panel's clip button
// (x strictly between 112 and 144, y strictly between 380 and 410).
bool ClipButtonPoint(int x, int y);

// A numbered teacher screenshot in the step-shots folder (ending in '\'):
// "<folder><n>.<name>_compare.jpg" (the plain form is ComparisonPicture).
CString NumberedScreenshotPath(const CString& folder, int number, const CString& name);

// The dialog the presentation stands beside: the first "PSFloatC", or the
// Layer Style dialog when it is open; its title (up to 100 bytes).
HWND PresentedDialog(CString& title);
