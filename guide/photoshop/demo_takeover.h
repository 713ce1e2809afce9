// The check that the simulated input of a teacher demonstration runs around
// each move and click: has the learner taken the mouse over?
//
// The mouse hook clears g_DemoMayRun when the learner's own hand moves the
// mouse during a demonstration (our injected input never does). The check
// then hands control back to the learner and rewinds the step the
// demonstration was in, so that it can start again from a clean state:
//  - a left button that our demonstration pressed (and only such a one) is
//    released where the demonstration holds it, and then the keys that it
//    holds down; the stroke so ended counts as the step's work;
//  - a polygonal or magnetic lasso that our demonstration left open is
//    closed by the learner after a spoken hint to double-click the canvas;
//  - the overlays (bubble, frames, arrow, markers, shortcut hint) and the
//    step panel are hidden; the teacher bar stays, for the learner to go on;
//  - Photoshop is rewound: when our input reached it in the step, a pop-up
//    menu of the editor's still open is closed (Escape, a level at a time:
//    its loop would take the keys); when it acted, one Ctrl+Alt+Z undoes the step (nothing
//    of the learner's earlier steps is undone otherwise), then Ctrl+D drops
//    a selection the demonstration made (neither while a dialog of the
//    editor's is in front: what the step did there is in the dialog, not
//    yet in the History; no Ctrl+D while a text box of the editor's has
//    the keyboard, which would take it as typing); a click counts as acting from its
//    press on, input that makes no state in the History (NoHistoryInput)
//    never, a file dragged in from Explorer (DragIntoEditor) once it is let
//    go over the editor;
//  - g_CurrentStep is set back to the demonstrated step and g_DemoTakenOver
//    is set;
//  - the demonstration may run again (g_DemoMayRun set): a caller that
//    tests the result runs the step again from its start (still in
//    demonstration); one that ignores it goes on with its next input.
//    g_DemoTakenOver stays set until a step of a novice lesson switches to
//    guided mode.
// The result is 1 while the demonstration may go on and 2 after a takeover
// or a replay request (the caller runs the step again); never anything else.
#pragma once

// The skip and replay requests are polled on every call: a skip during a
// demonstration asks the runner to finish the step (g_FinishRequest), a
// replay lets go of what the demonstration holds and rewinds the step as a
// takeover does, and gives 2.
int DemoTakeoverCheck();

// Our own input during a demonstration notes here that the step in progress
// has changed Photoshop (the plug-in's key and button calls and the
// simulated clicks call it), also input sent after the learner's move before
// the check hands over. Ignored outside a demonstration and for the
// hand-over's and the rewind's own keys.
void NoteDemonstrationInput();

// Input that makes no state in the editor's History is no work of the
// step's while a scope of this lives: the zoom box's click and typing and
// the hand tool's pan change only the view; the Save As dialog's typing, its
// Save and the confirmation after it write a file. A takeover then must step
// nothing back (one step back would undo the learner's own last state),
// also once the dialog the input went to has closed. A scope made with
// false is none (input whose kind is known only when it runs: a shortcut's
// keys).
class NoHistoryInput {
public:
    explicit NoHistoryInput(bool makesNoState = true);
    ~NoHistoryInput();
    NoHistoryInput(const NoHistoryInput&) = delete;
    NoHistoryInput& operator=(const NoHistoryInput&) = delete;

private:
    bool counted_;
};

// A file dragged from another program's window (Explorer) onto the editor
// while a scope of this lives: its press and moves are none of the editor's
// input, and the hand-over's release of the button is the step's work only
// where it lets the file go over the editor's main window, which places it
// (a History state). Let go over Explorer it places nothing: a step back
// would undo the learner's own last state.
class DragIntoEditor {
public:
    DragIntoEditor();
    ~DragIntoEditor();
    DragIntoEditor(const DragIntoEditor&) = delete;
    DragIntoEditor& operator=(const DragIntoEditor&) = delete;
};

// Whether the left button is held by a press of our own (SimulateLeftDown),
// and the marks that keep it.
bool OwnLeftButtonHeld();
void NoteOwnLeftButton(bool down);
// The plug-in's key downs and ups note here which keys a running
// demonstration holds, also one pressed after the learner's move before the
// hand-over (a down outside a demonstration is not noted; an up always
// clears).
void NoteOwnKey(long vk, bool down);

// How many times in a row the learner has taken over the demonstration of
// step index `step` (0 when the last takeover was of another step), and the
// forgetting of them once the runner has handed that step to the learner.
int TakeoversOfStep(int step);
void ForgetTakeovers();
// The runner starts step index `step` (its preamble is about to run). The
// rerun that a takeover of that step asked for keeps its count, and so do
// the steps before it that the rerun goes back to and its return from them;
// any other start (the next step, a redo request, the lesson coming back to
// the step from after it) begins the count anew. Any start but the rerun
// forgets a takeover noted before it began. Every start forgets the input of
// the runs before: a takeover undoes only the running one's.
void NoteStepStart(int step);
