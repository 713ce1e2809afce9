// Steps of type "K": a keyboard shortcut of Photoshop. Guided, the learner
// presses it while the keyboard-shortcut hint shows its key caps; in the
// teacher's demonstration the runner presses it itself. A run of equal
// shortcut steps is taught as one step with a press count; a nudge with the
// arrow keys is confirmed on the step panel; a single key (a tool letter,
// Delete, an arrow, the bracket keys) has a flow of its own.
#pragma once

#include <vector>

#include "cstring.h"
#include "loop/runner_states.h"

// The handler of the type dispatch.
RunnerState RunShortcutStep(LessonRunner& runner);

// The fields of a "K" record that the flows read, fields 0 to 8.
struct ShortcutRecord {
    CString field[9];
    // Field 8, else 7, else 6 when both are empty and fallbackToField6.
    CString Name(bool fallbackToField6) const;
};
ShortcutRecord ReadShortcutRecord(int number);

// The part of a shortcut name after its first "." (the whole name without one).
CString ShortcutDisplayName(const CString& name);

// Whether pressing these keys (virtual-key codes in any order, 0s ignored)
// makes no state in the editor's History, so that a takeover of the step
// steps nothing back: the saves, Open, Copy, the zoom, the view's rulers,
// grid, guides and extras, the next document, the screen modes and Tab, and
// the single keys that choose a tool (not Q: the quick mask is a state),
// set or swap the colours or change the brush size. Any other is taken to
// make one.
bool ShortcutMakesNoState(std::vector<int> keys);

// The combination text the key checker waits for: "%d,%d,%d,%d" of the four
// key codes when the fourth is not 0, else "%d,%d,%d"; a field that is empty
// or no number counts 0.
CString ShortcutCombination(const CString& first, const CString& second, const CString& third, const CString& fourth);

// How many of the steps after step `number` repeat it (the run taught as
// one): the records number + 1 .. stepCount - 1, while they match. A name
// with "清除" never forms a run.
int CountShortcutRun(const ShortcutRecord& step, int number, int stepCount);

// The words a single key is spoken as after "快捷键": a letter or digit key as
// the command (before "(") and then the letter; an arrow glyph as its
// direction; anything else as the display name.
void SingleKeyPrompts(const CString& name, int key, CString prompts[2], int& count);

// The combination text for a single key: letters and digits as the checker
// reads them alone ("66,0,0"), other keys by their first code ("46,0").
CString SingleKeyCombination(int key);

// The single-key flow (field 3 empty), entered from the shortcut flow with
// the press counter set; it ends in the shortcut tail or the next step.
RunnerState RunSingleKeyStep(LessonRunner& runner, const ShortcutRecord& step, CString name);

// The end of every "K" step: the novice after tip, the hint hidden, the OK
// prompt of a message box the shortcut raised; then the next step.
RunnerState ShortcutTail(LessonRunner& runner, const CString& name);

// The keyboard-shortcut hint with this key text shown for ms and hidden;
// invalidate repaints it first.
void FlashShortcutHint(const CString& keyText, DWORD ms, bool invalidate);
