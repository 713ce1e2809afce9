// The modifier drags' skeleton: the families as data, the step as read, the
// presentation, the teacher's drag, the guided wait and the common body.
#include "modifier_drag.h"

#include <stdio.h>
#include <stdlib.h>

#include "bring_photoshop.h"
#include "bubble_placers.h"
#include "demo_takeover.h"
#include "editor_view/canvas_origin.h"
#include "editor_view/options_bar.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/demo_pointer.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/runner_services.h"
#include "overlay_requests.h"
#include "plugin_wrappers.h"
#include "shortcut/shortcut_key.h"
#include "simulated_input.h"
#include "voice_threads.h"
#include "window_answers.h"

// ---- The families ---------------------------------------------------------------

namespace {

// The after tip of the Alt and the Alt-and-Shift families: table A, the
// free-practice bar offered without a wait for it, the bubble in both modes.
const AfterTipFamilyForm kAltAfterTip = {true, PositionParse::NumberFirst, false, false, true,
                                         false, false, true, false, false};

}  // namespace

// The rows are filled by position and many members are bools, so a member added or moved in the
// header's structs can shift values here without a compiler error. In this row both flag settings
// of the during tip turn g_StepVoiceOn on, which makes LabelCropOrVoice hold even for an empty
// label.
const ModifierFamily kShiftFamily = {
    "Shift",
    {"一直按住(Shift)", {16, 0, 0}, {16, 0}},
    {DuringTipHint::InGuidedPart, true, false, false, DuringTipBubble::TableA, true, true, true, true},
    {true, PositionParse::NumberFirst, false, false, false, true, false, true, false, false},
    {true, FinishWaitWhen::LabelCropOrVoice},
};
// The only row with numberOnly, tableB, pauseThenHide and freePracticeWait set, so those branches
// of the after tip run for Ctrl alone among the families here.
const ModifierFamily kCtrlFamily = {
    "Ctrl",
    {"一直按住(Ctrl)", {17, 0, 0}, {17, 0}},
    {DuringTipHint::AfterTipText, false, false, false, DuringTipBubble::StartPoint, false, false, false, false},
    {true, PositionParse::NumberFirst, true, true, true, false, false, false, true, true},
    {true, FinishWaitWhen::Always},
};
// With no demo keys, DemoDrag on this row would press nothing and make a plain mouse drag,
// although the watch list still names the key.
const ModifierFamily kSpaceFamily = {
    "Space",
    {"一直按住(Space)", {32, 0, 0}, {0, 0}},
    {DuringTipHint::None, false, false, false, DuringTipBubble::ReferencePoint, false, false, false, false},
    {true, PositionParse::NumberFirst, false, false, false, false, true, true, false, false},
    {false, FinishWaitWhen::Always},
};
const ModifierFamily kAltFamily = {
    "Alt",
    {"一直按住(Alt)", {18, 0, 0}, {18, 0}},
    {DuringTipHint::AfterFlags, false, true, false, DuringTipBubble::StartPoint, true, false, true, false},
    kAltAfterTip,
    {true, FinishWaitWhen::LabelOrVoice},
};
// The watch order and the press order differ: the watchers get 18 then 16, while DemoDrag presses
// 16, then 18, and releases 18, then 16.
const ModifierFamily kAltShiftFamily = {
    "Alt and Shift",
    {"一直按住(Alt + Shift)", {18, 16, 0}, {16, 18}},
    {DuringTipHint::AfterFlags, false, false, true, DuringTipBubble::ReferencePoint, true, false, true, false},
    kAltAfterTip,
    {true, FinishWaitWhen::LabelToolOneOrVoice},
};
// With played false, ModifierAfterTip returns Go before it reads the other values of the after-tip
// line.
const ModifierFamily kCtrlAltFamily = {
    "Ctrl and Alt",
    {"一直按住(Ctrl+Alt)", {17, 18, 0}, {17, 18}},
    {DuringTipHint::None, false, false, false, DuringTipBubble::PointOneOne, false, false, false, false},
    {false, PositionParse::NumberFirst, false, false, false, false, false, false, false, false},
    {true, FinishWaitWhen::Always},
};

CString HeldKeysWatchList(const HeldKeys& keys)
{
    CString list;
    list.Format("%d,%d,%d", keys.watch[0], keys.watch[1], keys.watch[2]);
    return list;
}

int HeldKeysDemoCount(const HeldKeys& keys)
{
    // Counting stops at the first 0, so the keys must be packed from the front: {17, 18} gives 2,
    // {16, 0} gives 1, and {0, 18} would give 0.
    int n = 0;
    while (n < 2 && keys.demoKeys[n] != 0) ++n;
    return n;
}

// ---- The step as read ---------------------------------------------------------------

int RecordedCoordinate(const CString& field)
{
    const char* p = field.GetString();
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = false;
    // Either sign is stepped over but only '-' sets negative, so a field "-1" reaches PlanCtrlDrag
    // as tool id -1.
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // Digits past the limit are read but no longer added, so value stays at or below 100000 *
        // 10 + 9 and fits a long. "-999999999" stops growing at 999999, is cut to 100000 and comes
        // back as -100000.
        if (value <= kMostRecordedOffset) value = value * 10 + (*p - '0');
    }
    if (value > kMostRecordedOffset) value = kMostRecordedOffset;
    return negative ? -(int)value : (int)value;
}

POINT RecordedToScreen(const CString& x, const CString& y, POINT reference)
{
    // With a reference x of 300, "120" gives 420 and "-20" gives 280. An empty field counts as 0
    // and so lands on the reference point, not on the screen's edge.
    POINT p = {RecordedCoordinate(x) + reference.x, RecordedCoordinate(y) + reference.y};
    return p;
}

POINT ModifierDragScreenPoint(const CString& x, const CString& y)
{
    const POINT reference = {g_standard_x.load(), g_standard_y.load()};
    return RecordedToScreen(x, y, reference);
}

void EstablishReferencePoint(int number) { FindCanvasOrigin(number); }

// step_index counts from 0 and the records from 1. With step_index 4 this is step 5, and passing
// step_index itself to StepField names step 4, the one before.
void ReadModifierDragStep(const LessonRunner& r, ModifierDragStep& s)
{
    s.number = r.step_index + 1;
    for (int f = 0; f < 8; ++f) s.fields[f] = StepField(s.number, f);
    s.keyword = s.fields[1];
    s.before = s.keyword.Find("_befor") >= 0;
    s.toolId = RecordedCoordinate(s.fields[2]);
    // The points are fixed with the reference as it stands now; a later change of g_standard_x or
    // g_standard_y does not move them. That is why ModifierDragPreamble establishes the origin
    // before this call.
    s.start = ModifierDragScreenPoint(s.fields[3], s.fields[4]);
    s.end = ModifierDragScreenPoint(s.fields[5], s.fields[6]);
    s.label = s.fields[7];
    s.tipText = TipField(TipKind::During, s.number, 7);
    s.previousAction = StepField(r.step_index, 1);
    s.previousTool = StepField(r.step_index, 2);
    s.previousLabel = StepField(r.step_index, 7);
}

void ModifierDragPreamble(LessonRunner& r, ModifierDragStep& s)
{
    BringPhotoshopToFront();
    EstablishReferencePoint(r.step_index + 1);
    ReadModifierDragStep(r, s);
    DemoTakeoverCheck();
}

CString DescribeModifierDrag(const ModifierDragStep& s)
{
    return FormatString("record %s: \"%s\", tool %d (\"%s\"), from (%d,%d) to (%d,%d), label \"%s\"",
                        StepRecordKey(s.number).GetString(), s.keyword.GetString(), s.toolId,
                        s.fields[2].GetString(), (int)s.start.x, (int)s.start.y, (int)s.end.x, (int)s.end.y,
                        s.label.GetString());
}

bool TeacherResultPictureExists(const CString& label)
{
    // Without this test an empty label would go looking for a file named just "_result.jpg".
    if (label.IsEmpty()) return false;
    CString path;
    path.Format("%s\\截图\\%s\\%s_result.jpg", g_DataDir.Get().GetString(), g_CourseIniSection.Get().GetString(),
                label.GetString());
    const DWORD a = GetFileAttributesA(path);
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// ---- The presentation -------------------------------------------------------------

CString ByMode(bool demonstration, const char* demo, const char* guided)
{
    return CString(demonstration ? demo : guided);
}

void AddFragment(std::vector<CString>& fragments, const CString& fragment)
{
    if (!fragment.IsEmpty()) fragments.push_back(fragment);
}

void ShowModifierDragBubble(POINT at, const CString& text)
{
    // Switching hints off silences only the bubble; PresentModifierDrag still speaks the
    // fragments.
    if (!g_HintsEnabled) return;
    ShowLineTipType2(at.x, at.y, text, CString());
}

bool ShowHeldKeyHint(const HeldKeys& keys, bool clearDoneButtons, bool bringFront)
{
    // Has to be read before ShowShortcutHint clears it. The value is put back ahead of the redo
    // test, so a hint that was cut short also leaves the finish buttons as they were.
    const int doneButtons = g_DoneButtonsShown.load();
    ShowShortcutHint(keys.hintText, HeldKeysWatchList(keys), bringFront);
    // The idiom clears the step panel's finish buttons; most modifier hints
    // leave them as they were.
    if (!clearDoneButtons && doneButtons != 0) g_DoneButtonsShown.store(doneButtons);
    if (RedoOrStop()) return true;
    // watch[1] is nonzero only in the two-key rows. In guided mode the hint has been awaited by
    // now, so the second key can be drawn as held; a demonstration has no such wait.
    if (!g_bRadio && keys.watch[1] != 0) {
        if (CShortcutKey* hint = g_ShortcutKeyWnd) {
            hint->m_bKey2Down = 1;  // both keys drawn held
            ShowOverlay(hint->GetSafeHwnd(), true);
        }
    }
    return false;
}

void HideHeldKeyHint()
{
    if (ShortcutHintVisible()) HideShortcutHint();
}

bool PresentModifierDrag(const ModifierFamily& family, const ModifierDragStep& step,
                         const ModifierDragPresentation& p)
{
    if (p.hint && ShowHeldKeyHint(family.keys, p.clearDoneButtons)) return true;
    if (p.needsResultPicture && !TeacherResultPictureExists(step.label)) return false;
    if (p.bubble && !p.bubbleText.IsEmpty()) ShowModifierDragBubble(step.start, p.bubbleText);
    SpeakDragGuidance(p.fragments);
    return false;
}

// ---- The options bar --------------------------------------------------------------

ShapeModeReading ReadShapeMode()
{
    ShapeModeReading m;
    const RECT screen = {0, 0, g_ScreenWidth, g_ScreenHeight + 20};
    m.found = FindOptionsBarMarker(screen, m.markerX, m.markerY);
    // The box read is 50 by 30 pixels and begins 60 to the right of the marker: a marker at (100,
    // 40) gives (160, 40) to (210, 70). Without a marker the empty word still goes through
    // OptionsBarModeOf.
    if (m.found) m.word = Ocr(m.markerX + 60, m.markerY, m.markerX + 110, m.markerY + 30, "c5c5c5-505050", 1.0);
    m.code = OptionsBarModeOf(m.word);
    return m;
}

const char* ShapeModeName(int code)
{
    if (code == kModePath) return "路径";
    if (code == kModeShape) return "形状";
    return "像素";
}

POINT PolygonSidesPoint(int markerX, int markerY, int code)
{
    // Every code that is neither path nor shape takes the pixel distance. A marker at (100, 12) in
    // shape mode gives (880, 22).
    const int d = code == kModePath ? 540 : code == kModeShape ? 780 : 370;
    POINT p = {markerX + d, markerY + 10};
    return p;
}

bool ReadPolygonSides(const ShapeModeReading& mode, int& sides)
{
    if (!mode.found) return false;
    HWND w = WindowFromPoint(PolygonSidesPoint(mode.markerX, mode.markerY, mode.code));
    if (!w) return false;
    // Zeroed so that the text is an empty string even when nothing is written to it. atoi then
    // gives 0 and the result is still true: true means that a window was there, not that it held a
    // number. On false, sides is left untouched.
    char text[100] = {};
    AskWindowText(w, text, sizeof text);
    sides = atoi(text);
    return true;
}

// ---- The teacher's drag and the learner's ---------------------------------------------

bool DemoDrag(const HeldKeys& keys, POINT start, POINT end)
{
    const int count = HeldKeysDemoCount(keys);
    // Asked before any key goes down, so this return has nothing to release.
    if (DemoTakeoverCheck() == 2) return false;
    for (int i = 0; i < count; ++i) KeyDown(keys.demoKeys[i]);
    StepPause(500);
    // From here on the early returns skip the KeyUp loop and rely on the hand-over having let go
    // of the keys and the button. An exit added for any other reason must release them itself, or
    // the modifier stays down for the learner.
    if (!DemoMoveTo(start.x, start.y)) return false;
    SimulateLeftDown();
    StepPause(333);
    if (!DemoStrokeTo(end, 333)) return false;  // one jump, no points between
    StepPause(500);
    for (int i = count - 1; i >= 0; --i) KeyUp(keys.demoKeys[i]);
    return DemoTakeoverCheck() != 2;
}

bool FinishWaitRuns(FinishWaitWhen when, const ModifierDragStep& step, bool stepVoiceOn)
{
    // For the Shift family with an empty label and the voice off, tool 13 still waits for the
    // finish button, while tool 14 gets the 3000 ms pause in WaitStepFinished.
    const bool labelOrVoice = !step.label.IsEmpty() || stepVoiceOn;
    switch (when) {
    case FinishWaitWhen::Always: return true;
    case FinishWaitWhen::LabelOrVoice: return labelOrVoice;
    case FinishWaitWhen::LabelCropOrVoice: return labelOrVoice || step.toolId == 13 || step.toolId == 43;
    case FinishWaitWhen::LabelToolOneOrVoice: return labelOrVoice || step.toolId == 1;
    }
    // Reached only by a value outside the enumerators, which is then treated like Always.
    return true;
}

namespace {

// A pause that a redo request or the lesson's stop cuts short; true then.
bool PauseUnlessRedo(DWORD ms)
{
    // The slices keep a redo from waiting for the whole pause: 250 ms runs as 100, 100 and 50. The
    // closing RedoOrStop catches a request made during the last slice, and for 0 ms it is the only
    // test.
    for (DWORD waited = 0; waited < ms; waited += 100) {
        if (RedoOrStop()) return true;
        StepPause(ms - waited < 100 ? ms - waited : 100);
    }
    return RedoOrStop();
}

}  // namespace

StepWait WaitStepFinished(const GuidedWaitForm& form, const ModifierDragStep& step)
{
    if (form.bubbleWait && g_HintsEnabled && g_StepVoiceOn) {
        if (WaitBubbleHidden(500, true)) return StepWait::Redo;
    }
    // g_StepVoiceOn may have been set just before by the during tip (setsStartFlags or
    // setsGuidedFlags). The voice conditions then hold, and the learner gets the finish-button
    // wait even when the label is empty.
    if (!FinishWaitRuns(form.finishWhen, step, g_StepVoiceOn != 0)) return PauseUnlessRedo(3000) ? StepWait::Redo
                                                                                                  : StepWait::Done;
    while (!g_StepConfirmed) {
        if (RedoOrStop()) return StepWait::Redo;
        StepPause(100);
    }
    // Cleared so that one press cannot also finish the next step's wait. A redo that arrives along
    // with the press still wins through the return below.
    g_StepConfirmed = 0;
    return RedoOrStop() ? StepWait::Redo : StepWait::Done;
}

// ---- The novice tips -------------------------------------------------------------------

namespace {

// Unlike ShowModifierDragBubble this does not test g_HintsEnabled itself; families with
// setsGuidedFlags switch it on just before the call.
void ShowDuringTipBubble(const DuringTipFamilyForm& form, const ModifierDragStep& step, const CString& text)
{
    const int number = step.number;
    switch (form.bubble) {
    case DuringTipBubble::TableA:
        PlaceBubbleTableA(TipPosition(TipField(TipKind::During, number, 1), PositionParse::NumberFirst), text,
                          TipField(TipKind::During, number, 6));
        break;
    case DuringTipBubble::StartPoint:
        ShowLineTipType2(step.start.x, step.start.y, text, CString());
        break;
    case DuringTipBubble::ReferencePoint:
        ShowLineTipType2(g_standard_x, g_standard_y, text, CString());
        break;
    case DuringTipBubble::PointOneOne:
        ShowLineTipType2(1, 1, text, TipField(TipKind::During, number, 6));
        break;
    }
}

}  // namespace

bool ModifierDuringTip(const ModifierFamily& family, const ModifierDragStep& step, bool withHint)
{
    // A false result means only that the step goes on; it covers a tip that was played as well as
    // none at all.
    if (!g_NewbieMode) return false;
    const DuringTipFamilyForm& form = family.during;
    const int number = step.number;
    const CString text = TipField(TipKind::During, number, 7);
    if (text.IsEmpty()) return false;
    // Comes before the guide word, so ShowHeldKeyHint still sees the mode left from before this
    // tip. The AfterFlags families see the mode that the tip itself sets.
    if (withHint && form.hint == DuringTipHint::AfterTipText) {
        if (ShowHeldKeyHint(family.keys, form.clearDoneButtons)) return true;
    }
    if (form.setsStartFlags) {
        g_StepVoiceOn = 1;
        // Drops a finish press left over from earlier, which would let WaitStepFinished pass at
        // once.
        g_StepConfirmed = 0;
    }
    const CString guide = TipField(TipKind::During, number, 0);
    // The digits run opposite to the flag: "引导0" sets g_bRadio to 1, the demonstration, and "引导1"
    // sets it to 0, guided. Any other word keeps the mode. The change outlasts this function, and
    // RunModifierDragBody branches on it next.
    if (guide == "引导0") g_bRadio = 1;
    if (guide == "引导1") g_bRadio = 0;
    if (withHint && form.hint == DuringTipHint::AfterFlags) {
        if (ShowHeldKeyHint(family.keys, form.clearDoneButtons)) return true;
    }
    if (form.frontAfterHint) BringPhotoshopToFront();
    const CString voice = NoviceVoicePath(TipRecordKey(TipKind::During, number));
    if (form.frontAfterVoicePath) BringPhotoshopToFront();
    // A demonstration leaves here without a bubble or the guided flags, and the body goes straight
    // on to the teacher's drag.
    if (g_bRadio) {
        StartVoiceThread(voice);  // the voice runs beside the teacher's drag
        return false;
    }
    if (withHint && form.hint == DuringTipHint::InGuidedPart) {
        if (ShowHeldKeyHint(family.keys, form.clearDoneButtons)) return true;
    }
    if (form.setsGuidedFlags) g_StepVoiceOn = 1;
    if (form.bringFront) BringPhotoshopToFront();
    // Set before the bubble but also needed later: the bubble wait in WaitStepFinished runs only
    // while both this and g_StepVoiceOn are on.
    if (form.setsGuidedFlags) g_HintsEnabled = 1;
    ShowDuringTipBubble(form, step, text);
    g_GuidedVoiceOn = 1;
    RunnerPlayVoiceFile(voice);
    if (form.pauseAfterVoice) StepPause(500);
    return RedoOrStop();
}

namespace {

// The after tip's bubble by the family's form; the placers take no context,
// so the form in use (and a number-only position) is kept here while the
// runner's thread plays the tip.
const AfterTipFamilyForm* g_afterForm = nullptr;

// Called back by PlayAfterTip, which knows nothing of the families; the form comes from
// g_afterForm. With no form set, nothing is drawn.
void PlaceFamilyAfterTip(int position, const CString& text, const CString& title)
{
    const AfterTipFamilyForm* form = g_afterForm;
    if (!form) return;
    if (form->bubbleGuidedOnly && g_bRadio) return;
    if (form->bubbleWhileHints && !g_HintsEnabled) return;
    if (form->tableB)
        PlaceBubbleTableB(position, text, title);
    else
        PlaceBubbleTableA(position, text, title);
}

int AfterTipNumberPosition(const CString& field)
{
    // The field's number alone: a word gives 0, no bubble.
    const int n = atoi(field);
    // "3" stays 3, while "7" and "-1" become 0.
    return n >= 1 && n <= 4 ? n : 0;
}

int g_numberOnlyPosition = 0;
// The unnamed first argument is the position handed over by PlayAfterTip; it is ignored in favour
// of the one ModifierAfterTip stored beforehand.
void PlaceByNumberOnly(int, const CString& text, const CString& title)
{
    PlaceFamilyAfterTip(g_numberOnlyPosition, text, title);
}

}  // namespace

AfterTipEnd ModifierAfterTip(const ModifierFamily& family, LessonRunner& runner, const ModifierDragStep& step)
{
    const AfterTipFamilyForm& f = family.after;
    if (!f.played || !g_NewbieMode) return AfterTipEnd::Go;
    if (TipField(TipKind::After, step.number, 7).IsEmpty()) return AfterTipEnd::Go;
    const bool finishFlag = TipField(TipKind::After, step.number, 2) == "完成1";
    AfterTipForm form;
    form.parse = f.parse;
    form.finishBar = f.finishBar;
    form.placer = PlaceFamilyAfterTip;
    if (f.numberOnly) {
        g_numberOnlyPosition = AfterTipNumberPosition(TipField(TipKind::After, step.number, 1));
        form.placer = PlaceByNumberOnly;
    }
    form.tail = f.pauseThenHide ? AfterTipForm::None : AfterTipForm::B;
    // Points into the family's own data, so the family must outlive the call below. It is cleared
    // straight afterwards, which also means that a nested after tip would take the form away from
    // the outer one.
    g_afterForm = &f;
    const bool redo = PlayAfterTip(step.number, form);
    g_afterForm = nullptr;
    // Placed ahead of the redo return so that the flag is off on both ways out.
    if (!f.awaitsLearner) g_TipAwaitsNext = 0;
    if (redo) return AfterTipEnd::Redo;
    if (f.pauseThenHide) {
        StepPause(500);
        HideStepBubble();
    }
    if (f.freePracticeWait && finishFlag) {
        // A copy is handed over, so the runner's step_index changes only when the wait reports a
        // skip.
        int index = runner.step_index;
        if (FreePracticeWait(index)) {
            runner.step_index = index;
            return AfterTipEnd::Skipped;
        }
    }
    // Catches a redo or stop that came during the pause or the free-practice wait, after
    // PlayAfterTip had already reported none.
    return RedoOrStop() ? AfterTipEnd::Redo : AfterTipEnd::Go;
}

// ---- The common body -------------------------------------------------------------------

AfterTipEnd RunModifierDragBody(LessonRunner& runner, const ModifierFamily& family, ModifierDragStep& step,
                                bool duringTipHint, ModifierDemo demo)
{
    if (ModifierDuringTip(family, step, duringTipHint)) return AfterTipEnd::Redo;
    // Read only after the during tip, whose guide word may just have switched between
    // demonstration and guided.
    if (g_bRadio) {
        if (!(demo ? demo(runner, step) : DemoDrag(family.keys, step.start, step.end))) {
            HideHeldKeyHint();
            return AfterTipEnd::Redo;
        }
    } else if (WaitStepFinished(family.wait, step) == StepWait::Redo) {
        HideHeldKeyHint();
        return AfterTipEnd::Redo;
    }
    HideHeldKeyHint();
    const AfterTipEnd end = ModifierAfterTip(family, runner, step);
    // The second hiding covers a hint that came up during the after tip; when none is up,
    // HideHeldKeyHint does nothing.
    HideHeldKeyHint();
    return end;
}

RunnerState ModifierDragEndState(AfterTipEnd end)
{
    // Go and Skipped both map to NextStep; after a skip the step_index already holds the place to
    // go on from.
    return end == AfterTipEnd::Redo ? RunnerState::RedoStep : RunnerState::NextStep;
}
