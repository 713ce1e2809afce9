// The small patterns every step handler of the runner repeats: reading a
// step's record and its tip records, the novice voice of a tip, the step
// bubble by a tip's position, the waits for the learner (bubble closed, red
// frame clicked), the demonstration's clicks and its takeover test, text and
// picture searches, prompts spoken in recorded pieces, the key-cap hint of a
// held-key step, the free-practice bar, and the "target hidden" message.
//
// All run on the runner's thread and block it while they wait; they talk to
// the other threads only through the global flags. A wait that can end the
// step says so by its result; the handler then leaves through the redo head.
// They show and hide the overlays without waiting for the UI thread: the
// request is queued there in order, and the waits on an overlay's visibility
// see it as last asked (OverlayShown, overlay_requests.h).
#pragma once

#include <windows.h>

#include <initializer_list>

#include "cstring.h"

// ---- The lesson script ----------------------------------------------------

// The tip records of a step: before, during and after it.
enum class TipKind { Before, During, After };

// "%s%d" of the section and the step number.
CString StepRecordKey(int number);
// "_%s%d前", "_%s%d中" or "_%s%d后" of the section and the step number.
CString TipRecordKey(TipKind kind, int number);
// Field n of step record `number` (comma-separated); "" when absent.
CString StepField(int number, int field);
// The whole value of step record `number` (at most 1023 bytes).
CString StepRecordValue(int number);
// Field n of a tip record ('*'-separated); "" when absent.
CString TipField(TipKind kind, int number, int field);

// How a tip's bubble position (field 1) is read: the words "位置1".."位置4"
// only (anything else gives 0), the field's number first with the words
// overriding it, the words with anything else counting as 1, or the
// field's leading number alone (a word gives 0).
enum class PositionParse { WordsOnly, NumberFirst, WordsElseOne, NumberOnly };
int TipPosition(const CString& field, PositionParse parse);

// The lesson's novice voice of a tip record: "%s\voice\小白模式\%s\%s" of the
// data folder, the folder named by record "%s0_0" (at most 99 characters) and
// the tip's key; without ".wav", which the players add.
CString NoviceVoicePath(const CString& tipKey);

// The lesson that introduces Photoshop's workspace ("Ps使用环境介绍"): some
// of its steps place their frames and bubbles by hand.
bool InIntroLesson();

// ---- The step bubble --------------------------------------------------------

// Shows the bubble for a tip position with the text and title; a position a
// table does not list shows none.
typedef void (*BubblePlacer)(int position, const CString& text, const CString& title);
// 1 and 4 beside the Photoshop panel or dialog in front, 2 at the fixed place
// beside Photoshop's right edge, 3 at the Layers-panel anchor.
void PlaceBubbleStandard(int position, const CString& text, const CString& title);
// 1 and 2 at the fixed place (given the anchor), 3 at the anchor, 4 beside
// the panel or dialog in front.
void PlaceBubbleTableA(int position, const CString& text, const CString& title);
// 1 and 3 at the anchor, 2 and 4 beside the panel or dialog in front.
void PlaceBubbleTableB(int position, const CString& text, const CString& title);

// Hides the step bubble (when it exists).
void HideStepBubble();

// A redo request or the lesson's stop, which end every wait for the learner.
bool RedoOrStop();

// Waits while the step bubble ("LineTipWnd") is visible or asked to show,
// polling every pollMs; with redoCheck the wait also ends at a redo request
// or the lesson's stop.
// A bubble that is hidden (or asked to hide) or missing ends the wait at
// once, and so does the program's stop request (the loop then stops). true
// when a redo is requested.
bool WaitBubbleHidden(DWORD pollMs = 100, bool redoCheck = true);

// The guided bubble wait of a step: the wait above, then the bubble hidden
// and g_TipAwaitsNext cleared. true when the step is to run again.
bool WaitTipClosed();

// A single click on a dialog button: waits for the bubble (10 ms polls, no
// redo test), then the pause.
void WaitTipClosedShort(DWORD pauseMs);

// Waits while the red menu-area frame is visible or asked to show (100 ms
// polls).
enum class FrameWait {
    RedoCheckFirst,    // the redo test, then Photoshop to the front
    BringToFrontFirst, // Photoshop to the front, then the redo test
    WithoutRedoCheck,  // only the frame's visibility ends the wait
    RedoCheckOnly,     // the redo test, Photoshop's windows left as the click left them (a menu it opened stays open)
};
// true when the step is to run again.
bool WaitFrameHidden(FrameWait order);

// ---- The teacher's demonstration --------------------------------------------

// The demonstration's cursor moved there (humanlike) and resting restMs, as
// a hand does before it presses. false when the learner took the
// demonstration over before the move, on the way or in that moment (the
// step is rewound; nothing more of it may be sent).
bool DemoMoveTo(int x, int y, DWORD restMs = 300);

// The cursor moved there (humanlike), 300 ms, a left click, 300 ms. false
// when the learner took the demonstration over (the input stopped there; the
// step must run again).
bool DemoClick(int x, int y);

enum class DemoClickKind { Left, Double, Right };
// Takeover check, humanlike move, 300 ms, check, the click, check, the pause;
// then, when nudge is set and the found point lies above y 100, the cursor
// 100 px down off the target. false when the learner took the
// demonstration over: nothing more is sent, the step must run again.
bool DemoClickAt(int x, int y, DemoClickKind kind, DWORD pauseMs, int foundY, bool nudge);
// The usual demonstration point beside a found picture: x + 14 near the
// left screen edge (x below 20), else x + 6; y + the action's offset.
POINT DemoTargetBeside(int foundX, int foundY, int yOffset);

// The demonstration's typing into a field: the pointer moved to it, a click,
// the old text cleared with eight Backspace and Delete pairs, the text sent to
// the window at the field's point, Enter when asked, with the pauses between.
// cursorY: the pointer's y when the text was sent. false when the learner
// took the demonstration over (the rest is not typed; the step must run again).
bool DemoRetypeField(POINT at, const CString& text, bool enter, int& cursorY);

// In a demonstration: whether the learner took it over (the lesson was
// rolled back, so the step must run again). Always false in guided mode.
bool TakenOver();

// ---- Searches -----------------------------------------------------------------

// A caption in light panel text ("c5c5c5-505050") inside the rectangle.
bool FindDialogText(const RECT& area, const char* caption, int& x, int& y);
// The first of the '|'-separated captions that the rectangle shows, by its
// place in the list (an earlier one wins wherever a later one stands), from
// one look at the screen: its index, -1 when none shows.
int FindFirstDialogText(const RECT& area, const char* captions, int& x, int& y);
// A template picture anywhere on the screen (".\findpic\<name>.bmp").
bool FindScreenPic(const char* name, int& x, int& y);
// ".\findpic\<name>.bmp"; empty (logged) when the name is no plain file name.
CString FindpicPath(const char* name);
// Photoshop's transform commit (the program's findpic\88.bmp) on the screen:
// a transform or placed picture waits for its Enter.
bool TransformOnScreen();

// ---- Voice ----------------------------------------------------------------------

// Recorded pieces one after another ("点击", the item, "按钮"); with
// pauseAfterEach the prompt pause (g_PromptPauseMs) follows each piece.
void SpeakPhrases(std::initializer_list<CString> pieces, bool pauseAfterEach = false);

// ---- Novice tips ------------------------------------------------------------------

// The during tip of step `number` when the lesson has one (field 7 set):
// field 0 sets the mode ("引导0" demonstration, "引导1" guided); guided, the
// bubble by field 1 (placer null: none) and the novice voice played to its
// end; demonstration, the voice on its own thread beside the demonstration.
// false when there is no tip (the handler then uses its own bubble and
// prompts).
bool PlayDuringTip(int number, BubblePlacer placer, PositionParse parse);

// The after tip of a novice lesson, and how a handler takes it.
struct AfterTipForm {
    TipKind kind = TipKind::After;
    // Only in a novice lesson (most steps); a few give their after tip in any.
    bool noviceOnly = true;
    bool clearStopVoice = false;
    PositionParse parse = PositionParse::WordsOnly;
    BubblePlacer placer = PlaceBubbleStandard;
    bool finishBar = false;  // "完成1" in field 2 offers the free-practice bar
    // The tip goes on without a text when field 2 is "完成1" (the bar alone).
    bool proceedOnFinishFlag = false;
    // After the voice: A waits (guided) and hides the bubble, leaving it up
    // in a demonstration; B waits (guided) and hides it in both modes; C
    // hides it at once; None leaves it.
    enum Tail { A, B, C, None } tail = B;
    // The bubble is the guided learner's: a demonstration only speaks the tip.
    bool bubbleGuidedOnly = false;
    // The hints switched on (g_HintsEnabled) before the bubble.
    bool hintsOn = false;
    // A redo request ends the guided wait (the step then runs again); without
    // it only the bubble's closing (or the lesson's stop) does.
    bool redoEndsWait = true;
    // Guided, a pause between the bubble's closing and its hiding.
    DWORD guidedPauseBeforeHideMs = 0;
};
// Nothing outside novice lessons (unless the form says otherwise) or without a tip text. true when the step
// is to run again (a redo request during the wait).
bool PlayAfterTip(int number, const AfterTipForm& form);
// The form most clicking steps take: the voice stop cleared, the position
// by its number or word, tail A.
AfterTipForm ClickAfterTipForm();
// Such a step's end: that after tip, then RedoStep when a redo was asked for
// meanwhile, else NextStep with the step's retreats forgotten.
enum class RunnerState;
class LessonRunner;
RunnerState EndWithAfterTip(LessonRunner& runner, int number);

// ---- The step panel ----------------------------------------------------------------

// The step panel beside the guide's main window, with the teacher's reference
// picture; the caller sets the panel's flags first.
void RefreshStepPanel();

// ---- Held keys, free practice, messages --------------------------------------------

class CShortcutKey;
// The keyboard-shortcut hint with the key text, its caps drawn released, for
// the current mode, shown without taking the foreground (repainted at once
// with invalidate). The fields are written here, the show is queued for the
// UI thread. The hint, or null when the program has none.
CShortcutKey* ShowShortcutHintReleased(const CString& keyText, bool invalidate);

// Starts the key checker on a combination ("17,83,0"); it hides the
// keyboard-shortcut hint after the last press the step asks for.
void StartShortcutChecker(const CString& combination);

// The key-cap hint of a step whose keys must be held ("一直按住(Shift)"):
// shown released; guided, the key checker and the held-key voice watch the
// keys (keyList "%d,%d,%d") until the learner holds them (or a redo or the
// lesson's stop is asked for), then the hint shows them held. In a demonstration it stays up, released, while the handler
// holds the keys. It first clears the step panel's finish-buttons flag
// (g_DoneButtonsShown) unless clearDoneButtons is false (the canvas tool
// prompts keep it). The wait for the held keys polls every pollMs.
void ShowShortcutHint(const CString& keyText, const CString& keyList, bool bringPhotoshopFront = true,
                      bool clearDoneButtons = true, DWORD pollMs = 100);

// Undoes a demonstration that the learner wants to see again: a dialog the
// demonstration left open is reset (Alt turns its cancel button into reset),
// or Photoshop steps back `presses` states in its history (Ctrl+Alt+Z).
// Returns the foreground window's class that decided it.
CString UndoDemonstration(int presses);

// The learner finished free practice: the bar hidden and its finish request
// cleared, the demonstration may run again, Photoshop in front.
void CloseFreePracticeBar();

// After an after tip that offered the free-practice bar: waits for its
// finish or skip button. Finish lets the step end normally (false); skip
// walks back to the last guided step, undoes the demonstration and sets
// stepIndex so that the next-step head resumes there (true).
bool FreePracticeWait(int& stepIndex);

// A step the learner does even in a demonstration has had the learner's
// click: once that button is up again (its release is the learner's hand as
// much as its press, and the hook may see it after the step ended), the next
// demonstrated step may run. Waits at most two seconds for the release.
void LearnerPartDone();

// The message that a target could not be found on the screen, sent to the
// main bar (the runner waits until the learner closes it). bracketed: the
// form with the name in 【】. A target without a name gets no message, only
// a log line.
void ReportTargetHidden(const CString& target, bool bracketed);
// The same message box ("Vesk提示") with a text of the step's own. In a
// demonstration the text is only logged: nothing there waits on a box.
void ReportTargetHiddenText(const CString& text);

// The during tip of step `number` (its field 7) in any lesson: the bubble at
// (x, y) with field 6 as title whatever the mode, the novice voice played to
// its end; clearPending clears g_DefaultTipPending. false when it has no text.
bool ShowDuringTipAt(int number, int x, int y, bool clearPending = true);

// Activates an installed keyboard layout by its id ("00000804"); nothing
// when it is not installed.
void SwitchKeyboardLayout(const char* klid);

// The keyboard-shortcut hint: hidden, and whether it is up. Neither waits
// for the UI thread: the hide is queued behind the show before it, and
// whether it is up answers what was asked last (overlay_requests.h).
void HideShortcutHint();
bool ShortcutHintVisible();
