// "S_DI": an editor dialog confirmed by the button its record names (field 2,
// usually "确定"). A filter dialog or a plain message box in front gets a
// short bubble on its OK button. Otherwise a demonstration fills the
// floating dialog's two size edits (fields 4 and 5) and its unit (field 6)
// and clicks the button; a guided learner sees the teacher's screenshot of
// the dialog beside it (the comparison window) until the dialog is done.
// After the dialog: the Layers panel's calibration, the canvas-size check
// of a step that made a new document (label "n.新建"), the novice after
// tip, then the further action tests with the button's caption.
//
// A record the step cannot follow (no caption, a caption or text too long
// to be one, a size to type that no keys give) ends through the common
// tail, logged with its key.
#pragma once

#include "cstring.h"
#include "idioms/step_idioms.h"
#include "loop/runner_states.h"

RunnerState RunDialogConfirmStep(LessonRunner& runner);  // "S_DI"

// The novice after tip that ends the dialog, visibility and right-click
// actions: position by number or word, 1 and 2 at the fixed place, 3 at the
// Layers-panel anchor, 4 beside the dialog in front.
AfterTipForm DialogActionAfterTipForm();

// ---- The records (pure over the lesson script) ----------------------------

// The unit drop-down's entry for a unit word, as its offset below the
// floating dialog's top: "像素" 159, "英寸" 175, "厘米" 190; 0 for any other
// word (the drop-down is left alone).
int UnitEntryTop(const CString& unit);

// A text the demonstration types into a size edit key by key: digits,
// letters, '.' and '-', at most kMaxTypedBytes (each key takes half a
// second). false, with why set, else.
const int kMaxTypedBytes = 12;
bool TypableByKeys(const CString& text, CString& why);
// The virtual key of one such byte ('.' the keypad's decimal point).
long KeyForByte(char c);

// Whether the step's label asks for the canvas-size check: it holds "新建"
// and is at most 6 bytes long ("1.新建", not "12.新建").
bool ChecksCanvasSize(const CString& label);
// Where a wrong canvas size sends the lesson: the smallest record number k
// in 1..stepIndex whose fields 1 and 2 are "S" and "新建", as the step index
// k - 2 that the next-step head turns into that step. false when none.
bool NewDocumentRetreat(int stepIndex, int& retreatIndex);

// The simple confirmation dialogs that get only a bubble on their OK
// button, and among them those that make a shape.
bool IsConfirmationDialog(const CString& title);
bool MakesShape(const CString& title);

// The label that names the teacher's pictures of the dialog: with the
// Stroke dialog up, field 4 of the step; otherwise field 7 of the first
// record with one among stepIndex..stepCount (the previous step's first).
CString TeacherPictureLabel(int stepIndex, int stepCount, bool strokeDialog);

// The teacher's screenshot shown beside the dialog, and the comparison
// window's page and layer-style mode.
struct TeacherShot {
    CString picture;
    CString pageName;
    int styleList = 0;
    int number = 0;  // the picture number, the label's leading number
    bool kindPictureFound = false;  // a quick-mask or warp-text picture took the place of a missing one
};
// For the dialog titled `dialogTitle` in step `stepIndex` (0-based): the
// labelled picture; the Layer Style dialog's page picture by the record that
// opened it; the colour picker's, the quick-mask options' or the warp
// text's picture by the record of that kind. `folder` ends in '\'.
TeacherShot ChooseTeacherShot(int stepIndex, int stepCount, const CString& folder, const CString& label,
                              const CString& dialogTitle);
