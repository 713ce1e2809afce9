// The canvas drags with held keys ("DRAW_MOVE_SHIFT", "DRAW_MOVE_CTRL",
// "DRAW_MOVE_SPACE", "DRAW_MOVE_ALT" and their "_befor" and two-key forms):
// the skeleton every family's handler is built on.
//
//   record  M,<keyword>,<tool id>[marker],<x1>,<y1>,<x2>,<y2>[marker],<label>
//
// The points are offsets from the canvas origin (g_standard_x, g_standard_y,
// canvas_origin.h), in screen pixels without any zoom. A handler reads the
// step (ModifierDragPreamble), shows its tool's hint, bubble and spoken
// fragments (a ModifierDragPresentation its family plans from the step),
// then runs the common body: the novice during tip, the teacher's drag with
// the keys held (DemoDrag) or the wait for the learner (WaitStepFinished),
// the key-cap hint hidden, the novice after tip. What differs between the
// families is data: a ModifierFamily.
//
// Everything here runs on the runner's thread and blocks it while it waits;
// every wait for the learner also ends at a redo request or the lesson's
// stop.
#pragma once

#include <windows.h>

#include <vector>

#include "idioms/guidance_phrases.h"  // SpeakDragGuidance, kPhraseGap: the fragments and their pauses
#include "cstring.h"
#include "loop/runner_states.h"
#include "idioms/step_idioms.h"

class LessonRunner;

// ---- The families ---------------------------------------------------------------

// The keys a family asks for: the key-cap hint's text, the key watchers'
// list ("%d,%d,%d", 0 for an empty place) and the keys the teacher's drag
// holds (down in this order, up in reverse; 0 for none).
struct HeldKeys {
    const char* hintText;
    int watch[3];
    int demoKeys[2];
};
// "16,0,0".
CString HeldKeysWatchList(const HeldKeys& keys);
// The number of keys the teacher's drag holds (0 for Space).
int HeldKeysDemoCount(const HeldKeys& keys);

// Where a family's during tip shows its bubble.
enum class DuringTipBubble {
    TableA,          // PlaceBubbleTableA by the tip's position, with its title
    StartPoint,      // ShowLineTipType2 at the drag's start, empty title
    ReferencePoint,  // ShowLineTipType2 at the canvas origin, empty title
    PointOneOne,     // ShowLineTipType2 at (1, 1), with the tip's title
};

// Where the key-cap hint comes in a family's during tip (when the handler
// asks for it).
enum class DuringTipHint {
    None,            // the handler showed its hint before
    InGuidedPart,    // guided only, just before the bubble (Shift)
    AfterTipText,    // both modes (awaited when guided), before the guide word is applied (Ctrl)
    AfterFlags,      // both modes (awaited when guided), after the tip's flags are set (Alt, Alt and Shift)
};

// The family's form of the novice during tip.
struct DuringTipFamilyForm {
    DuringTipHint hint;
    bool clearDoneButtons;     // the hint clears g_DoneButtonsShown first
    bool frontAfterHint;       // Photoshop to the front after the hint, in both modes (Alt)
    bool frontAfterVoicePath;  // Photoshop to the front once the voice is found, both modes (Alt and Shift)
    DuringTipBubble bubble;
    bool setsStartFlags;       // the tip's start sets g_StepVoiceOn and clears g_StepConfirmed
    bool setsGuidedFlags;      // the guided part sets g_StepVoiceOn (and g_HintsEnabled before the bubble)
    bool bringFront;           // the guided part brings Photoshop to the front
    bool pauseAfterVoice;      // 500 ms after the tip's voice
};

// The family's form of the novice after tip.
struct AfterTipFamilyForm {
    bool played;               // false: the family has none (Ctrl and Alt)
    PositionParse parse;       // how field 1 gives the position (NumberFirst; WordsOnly gives 0 for a number)
    bool numberOnly;           // the position is the field's number alone; a word gives 0 (Ctrl)
    bool tableB;               // placement table B (else A)
    bool finishBar;            // "完成1" in field 2 offers the free-practice bar
    bool bubbleGuidedOnly;     // the bubble only in guided mode (else both modes)
    bool bubbleWhileHints;     // the bubble only while g_HintsEnabled
    bool awaitsLearner;        // g_TipAwaitsNext and the wait for the bubble, guided
    bool pauseThenHide;        // after the voice 500 ms and the bubble hidden, no wait (Ctrl)
    bool freePracticeWait;     // then the free-practice wait when field 2 is "完成1" (Ctrl)
};

// What the guided wait runs the finish wait for (else it pauses 3000 ms).
enum class FinishWaitWhen {
    Always,
    LabelOrVoice,        // the label is not empty, or g_StepVoiceOn
    LabelCropOrVoice,    // also the crop tools 13 and 43
    LabelToolOneOrVoice, // also free transform (1)
};
struct GuidedWaitForm {
    bool bubbleWait;           // while hints and g_StepVoiceOn: polls of 500 ms while the bubble is up
    FinishWaitWhen finishWhen;
};

struct ModifierFamily {
    const char* name;          // "Shift", for the log
    HeldKeys keys;
    DuringTipFamilyForm during;
    AfterTipFamilyForm after;
    GuidedWaitForm wait;
};
extern const ModifierFamily kShiftFamily;     // "一直按住(Shift)", 16,0,0, keys 16
extern const ModifierFamily kCtrlFamily;      // "一直按住(Ctrl)", 17,0,0, keys 17
extern const ModifierFamily kSpaceFamily;     // "一直按住(Space)", 32,0,0, no teacher's drag
extern const ModifierFamily kAltFamily;       // "一直按住(Alt)", 18,0,0, keys 18
extern const ModifierFamily kAltShiftFamily;  // "一直按住(Alt + Shift)", 18,16,0, keys 16 then 18
extern const ModifierFamily kCtrlAltFamily;   // "一直按住(Ctrl+Alt)", 17,18,0, keys 17 then 18

// ---- The step as read ---------------------------------------------------------------

// A recorded coordinate by the atoi rule (leading digits, the rest ignored,
// "" or a word 0), kept within ±kMostRecordedOffset so that a record of
// absurd digits cannot overflow.
const int kMostRecordedOffset = 100000;
int RecordedCoordinate(const CString& field);
// A recorded point on the screen: the coordinates plus the reference point.
POINT RecordedToScreen(const CString& x, const CString& y, POINT reference);
// The same with the lesson's reference point (g_standard_x, g_standard_y).
POINT ModifierDragScreenPoint(const CString& x, const CString& y);

struct ModifierDragStep {
    int number = 0;              // the step number (step index + 1)
    CString keyword;             // field 1
    bool before = false;         // the keyword holds "_befor": the key before the drag
    CString fields[8];           // fields 0 to 7 as written
    int toolId = 0;              // atoi of field 2
    POINT start = {0, 0};        // fields 3, 4 on the screen
    POINT end = {0, 0};          // fields 5, 6 on the screen
    CString label;               // field 7: names the teacher's result picture
    CString tipText;             // field 7 of the during tip ("_%s%d中"); not empty: no per-tool presentation
    CString previousAction;      // fields 1, 2 and 7 of the step before ("" on the first step)
    CString previousTool;
    CString previousLabel;
};

// The canvas origin while it is unknown (FindCanvasOrigin: the first white
// pixel, taken only on a hit).
void EstablishReferencePoint(int number);
// The fields, the tool id, the points (by the reference point as it stands),
// the during tip's text and the step before, for the running step.
void ReadModifierDragStep(const LessonRunner& runner, ModifierDragStep& step);
// The common preamble: Photoshop to the front, the reference point, the
// step read, the takeover check (its result ignored: the check itself hands
// the mouse back).
void ModifierDragPreamble(LessonRunner& runner, ModifierDragStep& step);
// One log line naming the record, the keyword, tool and points.
CString DescribeModifierDrag(const ModifierDragStep& step);

// The teacher's result picture of a label: "%s\截图\%s\%s_result.jpg" of the
// data folder, the section and the label; false for an empty label.
bool TeacherResultPictureExists(const CString& label);

// ---- The presentation -------------------------------------------------------------

// What a family's tool row shows and says before the drag.
struct ModifierDragPresentation {
    bool hint = false;              // the key-cap hint (awaited when guided) before the bubble
    bool clearDoneButtons = false;  // the hint clears g_DoneButtonsShown first
    bool bubble = false;            // the bubble (while g_HintsEnabled) with bubbleText
    CString bubbleText;
    std::vector<CString> fragments; // spoken one after another, kPhraseGap a pause
    // The row needs the step's teacher result picture (after its hint):
    // without it nothing more is shown or said and the step goes to the next.
    bool needsResultPicture = false;
};
// The text for the mode: demonstration (g_bRadio 1) or guided.
CString ByMode(bool demonstration, const char* demo, const char* guided);
// Appends a fragment; "" appends nothing (a guided-only fragment in a
// demonstration).
void AddFragment(std::vector<CString>& fragments, const CString& fragment);

// The step bubble: ShowLineTipType2 given the point, the text, an empty
// title, while g_HintsEnabled.
void ShowModifierDragBubble(POINT at, const CString& text);
// The hint, the bubble at the drag's start (not for an empty text: no blank
// box), the fragments. true when the step is to run again (a redo or stop
// during the hint's wait). A row needing the result picture stops after the
// hint when there is none: the caller tests TeacherResultPictureExists too.
bool PresentModifierDrag(const ModifierFamily& family, const ModifierDragStep& step,
                         const ModifierDragPresentation& presentation);

// The key-cap hint of the family's keys (ShowShortcutHint); the two-key
// families draw both keys held once the learner holds them. Without
// clearDoneButtons g_DoneButtonsShown is left as it was. true when the step
// is to run again.
bool ShowHeldKeyHint(const HeldKeys& keys, bool clearDoneButtons, bool bringFront = true);
// Hides the key-cap hint when it is up.
void HideHeldKeyHint();

// ---- The options bar --------------------------------------------------------------

// The mode of the shape and pen tools as the options bar shows it.
struct ShapeModeReading {
    bool found = false;   // the options bar's marker was found
    int markerX = 0, markerY = 0;
    CString word;         // the recognised text, unchanged ("" without the marker)
    int code = 3;         // 1 "路径", 2 "形状", 3 anything else
};
ShapeModeReading ReadShapeMode();
// "路径", "形状" or "像素".
const char* ShapeModeName(int code);
// Where the polygon tool's side count lies: (x + d, y + 10) with d 540 in
// path mode, 780 in shape mode, 370 in pixel mode.
POINT PolygonSidesPoint(int markerX, int markerY, int code);
// The side count of the polygon tool (79) read from the window there
// (WM_GETTEXT, at most 99 characters, atoi). false without the marker or
// without a window there (the caller then uses its general text).
bool ReadPolygonSides(const ShapeModeReading& mode, int& sides);

// ---- The teacher's drag and the learner's ---------------------------------------------

// The teacher's drag: takeover check, the keys down, 500 ms, a humanlike
// move to start, 300 ms, the left button down, 333 ms, a jump to end, 333 ms,
// the button up, 500 ms, the keys up in reverse, takeover check; the button
// held, takeover checks on either side of the jump. A takeover
// stops the demonstration's input at once (the hand-over has let go of the
// keys and the button, and undone the step): false, the step is to run
// again.
bool DemoDrag(const HeldKeys& keys, POINT start, POINT end);

enum class StepWait { Done, Redo };
// The guided wait: the bubble wait, then the finish wait (the step panel's
// finish button: g_StepConfirmed, cleared after) when the family's condition
// holds, else a pause of 3000 ms. A redo request or the lesson's stop ends
// every part of it (Redo).
StepWait WaitStepFinished(const GuidedWaitForm& form, const ModifierDragStep& step);
// Whether the family's condition asks for the finish wait.
bool FinishWaitRuns(FinishWaitWhen when, const ModifierDragStep& step, bool stepVoiceOn);

// ---- The novice tips -------------------------------------------------------------------

// The during tip in the family's form (nothing outside novice lessons or
// without a text): the guide word sets the mode, the hint where the family
// has it (when withHint), the bubble, the voice. true when the step is to
// run again.
bool ModifierDuringTip(const ModifierFamily& family, const ModifierDragStep& step, bool withHint);

// How the after tip ended: go on, run the step again, or the free practice
// skipped back (step_index set for the next-step head).
enum class AfterTipEnd { Go, Redo, Skipped };
AfterTipEnd ModifierAfterTip(const ModifierFamily& family, LessonRunner& runner, const ModifierDragStep& step);

// ---- The common body -------------------------------------------------------------------

// A family's own teacher's drag (the Alt family's recorded strokes); null:
// DemoDrag with the family's keys. false when the learner took it over.
typedef bool (*ModifierDemo)(LessonRunner& runner, const ModifierDragStep& step);
// The body after the presentation: the during tip (withHint as above), the
// teacher's drag or the guided wait, the hint hidden, the after tip, the hint
// hidden again. Go: the family's epilogue comes next, then NextStep. A
// takeover of the teacher's drag ends it with Redo.
AfterTipEnd RunModifierDragBody(LessonRunner& runner, const ModifierFamily& family, ModifierDragStep& step,
                                bool duringTipHint, ModifierDemo demo = nullptr);
// The state for a body's end other than Go (RedoStep, or NextStep after a skip).
RunnerState ModifierDragEndState(AfterTipEnd end);

// ---- The handlers ----------------------------------------------------------------------

RunnerState RunCtrlDrag(LessonRunner& runner);   // "DRAW_MOVE_CTRL"
RunnerState RunSpaceDrag(LessonRunner& runner);  // "DRAW_MOVE_SPACE"
