// The step idioms of the dialog handlers (picture moves, clicks and drags in
// the editor's dialogs, the file dialogs, the filter gallery), beside those of
// step_idioms.h: the during tip of a found target, the after tip placed by
// its position word, and the wait for the learner's click in the red frame.
// The "target hidden" message is step_idioms.h's ReportTargetHidden (the
// usual text around a name) or ReportTargetHiddenText (a text of its own).
//
// All run on the runner's thread inside the current step's handler.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "cstring.h"
#include "step_idioms.h"

// A bubble writer of bubble_placers.h that shows the bubble at a point
// (ShowLineTipOwnedDir3, ShowLineTipOwnedDir4, ShowLineTip, ...).
typedef void (*BubbleWriter)(int x, int y, CString text, CString title);

// The handler's own bubble and prompts for a target it has found, used
// outside novice lessons and when the step's during tip has no text.
struct TargetTip {
    CString text;                          // the default bubble, title empty
    std::initializer_list<CString> prompts;  // spoken one after another
};

// The during tip of step `number` at the target point `at` with the writer:
// outside a novice lesson, or with an empty tip text, the handler's default
// bubble and its prompts spoken to their end. Otherwise the tip's guide word
// sets the mode ("引导0" demonstration, "引导1" guided), a guided step shows
// the tip's text with the writer (title empty), and the novice voice plays
// on its own thread while the handler goes on. A null writer shows no bubble
// (a step that only plays its novice voice).
void NoviceDuringTipAtTarget(int number, BubbleWriter writer, POINT at, const TargetTip& fallback);

// The after tip of step `number` in a novice lesson: given when it has a
// text or its field 2 is "完成1" (then maybe with an empty bubble). Guided,
// the bubble by the position word (位置1/位置2 at the fixed place beside the
// editor, 位置3 at the Layers-panel anchor, 位置4 beside the dialog in front,
// any other none) while the novice voice plays, then the wait until the
// learner closes the bubble (a redo request does not end it), and
// guidedPauseMs before the bubble is hidden; a demonstration only plays the
// voice. The bubble is hidden at the end in both modes.
// A step may place the bubble its own way instead (placer).
void NoviceAfterTipWithPosition(int number, DWORD guidedPauseMs = 0, BubblePlacer placer = nullptr);

// Waits while the red frame (the menu frame) is visible or asked to show,
// polling every 100 ms: the learner's click inside it hides it. A redo
// request or the lesson's stop ends it early; true then.
bool WaitFrameClosed();

// The window in front of the Layer Style dialog that a dialog step works in:
// the colour picker (the first floating window, when it is that), the
// contour or gradient editor, Photoshop's own message; else the Layer Style
// dialog itself.
HWND LayerStyleFront(HWND layerStyle);

// The dialog's push button whose caption starts with the text ("保存" for
// "保存(&S)"); null when none.
HWND FindDialogButton(HWND dialog, const char* caption);
