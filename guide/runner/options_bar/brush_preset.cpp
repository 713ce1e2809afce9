#include "brush_preset.h"

#include <stdlib.h>

#include "brush_preset_map.h"
#include "bubble_placers.h"
#include "finders.h"
#include "focus.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/demo_pointer.h"
#include "idioms/sign_search.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"

namespace {

const char kBrushTipTitle[] = "预选画笔";
const char kPickerOpener[] = "RECT_DIA_PIC";
const int kGbkCodePage = 936;
const int kSightTop = 115;     // the view of the list starts this far below the picker's top
const int kSightBottom = 29;   // and ends this far above its bottom
const int kBubbleRise = 100;   // the bubble stands at the picker's right, this far above its bottom
const POINT kWheelFromCorner = {55, 50};  // the wheel is turned this far in from the bottom-right corner
const POINT kDemoRest = {160, 168};       // where the demonstration leaves the pointer
const int kDemoClickInset = 10;
const DWORD kPassPauseMs = 10;
const DWORD kInputPauseMs = 300;
const DWORD kClickLandsMs = 500;  // the hook's flag of a click on the frame is set by then
// A demonstration that turns the wheel this often without the preset coming
// into sight, or a picker that shows no anchor this long, cannot reach the
// preset: the step is tried again, a bounded number of times.
const int kMaxWheelTurns = 15;
const DWORD kNoAnchorLimitMs = 8000;

// The state of one run of the step.
struct BrushPick {
    explicit BrushPick(LessonRunner& r) : runner(r), number(r.step_index + 1) {}

    LessonRunner& runner;
    int number;                  // the step's record number
    int target = 0;              // the preset to pick
    BrushPickLookAhead ahead;
    int anchorSet = 1;
    int passes = 0;              // passes that placed the target
    POINT last = {0, 0};         // the target's place in the last of them
    int wheelTurns = 0;          // demonstration turns since the preset was last in sight
    bool takenOver = false;      // the learner took the demonstrated pick over: the step runs again
    bool anchorless = false;     // the last passes found no anchor,
    DWORD anchorlessSince = 0;   // since then
    CRect picker;
    int anchor = 0;
    BrushPresetMap map{10};

    int X() const { return runner.FoundX(); }
    int Y() const { return runner.FoundY(); }
    const char* ClickWord() const { return ahead.doubleClick ? "双击" : "点击"; }
};

// The index just past the first backslash of text, read GBK character by
// character (a trail byte can be 0x5C); 0 when there is none.
int AfterFirstBackslash(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        const BYTE c = (BYTE)text[i];
        if (c == '\\') return i + 1;
        if (IsDBCSLeadByteEx(kGbkCodePage, c) && i + 1 < text.GetLength()) ++i;
    }
    return 0;
}

// The most recent earlier step that opens the picker: its record number, or 0.
int PickerOpeningRecord(int stepIndex)
{
    for (int j = stepIndex; j >= 1; --j)
        if (StepField(j, 1) == kPickerOpener) return j;
    return 0;
}

// The redo head runs the step that opens the picker.
RunnerState RedoPickerOpeningStep(LessonRunner& runner)
{
    const int j = PickerOpeningRecord(runner.step_index);
    runner.step_index = j - 1;
    g_CurrentStep = j - 1;
    return RunnerState::RedoStep;
}

void HideFrame() { HideWnd(FindMenuFrame()); }

// Guided, the during tip's bubble ignores its position: beside the panel in front.
void PlaceBesidePanel(int, const CString& text, const CString& title)
{
    ShowLineTipWhenPhotoshopActive(1, 1, text, title);
}

void ShowPickBubble(BrushPick& b, bool inSight)
{
    const CString text = FormatString(inSight ? "%s红框提示笔刷" : "缓慢拖动滚动条，%s红框提示笔刷", b.ClickWord());
    ShowLineTipType1(b.picker.right, b.picker.bottom - kBubbleRise, text, kBrushTipTitle);
}

void SpeakOutOfSight(BrushPick& b)
{
    SpeakPhrases({"缓慢拖动滚动条"});
    StepPause(g_PromptPauseMs);
    SpeakPhrases({b.ClickWord(), "红框提示", "笔刷"});
}

// The demonstration turns the wheel over the picker's list towards the preset;
// a takeover during the move to it turns nothing and runs the step again.
void DemoWheelTurn(BrushPick& b)
{
    if (!g_bRadio) return;
    if (MoveCursorHumanlike(b.picker.right - kWheelFromCorner.x, b.picker.bottom - kWheelFromCorner.y) == 2) {
        b.takenOver = true;
        return;
    }
    StepPause(kInputPauseMs);
    const int notches = BrushWheelNotches(b.anchor, b.target);
    for (int k = 0; k < abs(notches); ++k) {
        if (notches > 0) WheelUp();
        else WheelDown();
        StepPause(kInputPauseMs);
    }
    ++b.wheelTurns;
}

// The demonstration clicks (or double-clicks) the framed preset and parks
// the pointer off the picker. False when the learner took it over: nothing
// more is sent.
bool DemoPick(BrushPick& b)
{
    if (!g_bRadio) return true;
    WaitOverlaysSettled();
    if (MoveCursorHumanlike(b.X() + kDemoClickInset, b.Y() + kDemoClickInset) == 2) return false;
    StepPause(kInputPauseMs);
    if (SimulateLeftClick(1) == 2) return false;
    if (b.ahead.doubleClick && SimulateLeftClick(1) == 2) return false;
    StepPause(kInputPauseMs);
    return MoveCursorHumanlike(kDemoRest.x, kDemoRest.y) != 2;
}

// Whether a click on the frame has ended the pick (the hook hid the frame
// and noted the click). On a pick that the following steps double-click,
// they are passed over.
bool PickCompleted(BrushPick& b)
{
    if (OverlayShown(FindMenuFrame())) return false;
    StepPause(kClickLandsMs);
    if (!g_FrameClicked) return false;
    g_FrameClicked = 0;
    ForgetRetreats(b.runner);
    if (b.ahead.doubleClick) b.runner.step_index += b.ahead.skip;
    b.map.RemoveAll();
    return true;
}

RunnerState FinishPick(BrushPick& b)
{
    if (g_RedoStepRequest) return RunnerState::RedoStep;
    g_LogFile.Log("step %d: brush preset %d was picked", b.number, b.target);
    return EndWithAfterTip(b.runner, b.runner.step_index + 1);
}

// A pass that placed the target: the frame, bubble and voice as the pass
// finds it. true when the pick is complete.
bool PlacedPass(BrushPick& b)
{
    CString& pictures = b.runner.search_pictures;  // the frame takes the writer's default size from it
    CString& rect = b.runner.highlight_rect_text;
    const bool inSight = BrushPresetInSight(b.picker, b.Y());
    if (!inSight) {
        HideFrame();
        if (b.passes == 0) {
            ShowPickBubble(b, false);
            SpeakOutOfSight(b);
        }
        DemoWheelTurn(b);
        return false;
    }
    b.wheelTurns = 0;
    if (b.passes == 0) {
        WritePictureRectBmp5(b.X(), b.Y(), pictures, rect);
        if (!PlayDuringTip(b.number, PlaceBesidePanel, PositionParse::WordsOnly)) {
            ShowPickBubble(b, true);
            SpeakPhrases({b.ClickWord(), "红框提示", "笔刷"});
        }
    } else if (b.X() == b.last.x && b.Y() == b.last.y) {
        StepPause(kInputPauseMs);
    } else {
        WritePictureRectBmp5Reload(b.X(), b.Y(), pictures, rect);
    }
    if (!DemoPick(b)) {
        b.takenOver = true;
        return false;
    }
    return PickCompleted(b);
}

// The anchors and the target's place in this pass; false when no anchor shows.
bool PlaceTarget(BrushPick& b, bool signFound)
{
    b.picker = BrushPickerRect(signFound, g_bRadio != 0);
    BrushAnchorMatch match;
    if (!FindBrushAnchor(b.picker, b.anchorSet, match)) return false;
    b.anchor = BuildBrushPresetMap(b.picker, match, b.map);
    if (b.map.IsEmpty()) return false;  // a picker too narrow for a grid
    int x = -1, y = -1;
    LookupBrushPreset(b.map, b.target, x, y);
    b.runner.SetFoundX(x);
    b.runner.SetFoundY(y);
    return true;
}

enum class PassEnd { Next, Complete, Leave };

// Where the picker's sign was last found: each pass looks for it again.
SignSighting s_PickerSign;

PassEnd OnePass(BrushPick& b, RunnerState& leave)
{
    if (SleepUnlessStopped(kPassPauseMs)) {
        leave = RunnerState::Stopped;
        return PassEnd::Leave;
    }
    b.runner.search_pictures = AppFindpicList({"小面板标志1.bmp", "小面板标志2.bmp"});
    const RECT screen = {0, 0, g_ScreenWidth - 300, g_ScreenHeight + 20};
    POINT sign = {};
    const bool signFound = FindSignAgain(s_PickerSign, screen, b.runner.search_pictures, "000000", sign);
    if (signFound) {
        b.runner.SetFoundX(sign.x);
        b.runner.SetFoundY(sign.y);
    }
    if (!signFound && PickerOpeningRecord(b.runner.step_index)) {
        g_LogFile.Log("step %d: the brush preset picker is not open: the step that opens it runs again", b.number);
        leave = RetreatOrEnd(b.runner, RedoPickerOpeningStep, "the brush preset picker is not open");
        return PassEnd::Leave;
    }
    if (!PlaceTarget(b, signFound)) {
        HideFrame();
        if (!b.anchorless) b.anchorlessSince = GetTickCount();
        b.anchorless = true;
        if (GetTickCount() - b.anchorlessSince >= kNoAnchorLimitMs) {
            g_LogFile.Log("step %d: record %s: no brush preset anchor in the picker (%d,%d)-(%d,%d) for %d ms",
                          b.number, StepRecordKey(b.number).GetString(), b.picker.left, b.picker.top, b.picker.right,
                          b.picker.bottom, (int)kNoAnchorLimitMs);
            leave = RetreatOrEnd(b.runner, RepeatStep, "no brush preset anchor in the picker");
            return PassEnd::Leave;
        }
    } else {
        b.anchorless = false;
        if (PlacedPass(b)) return PassEnd::Complete;
        if (b.takenOver) {
            leave = RunnerState::RedoStep;
            return PassEnd::Leave;
        }
        ++b.passes;
        b.last = {b.X(), b.Y()};
        if (b.wheelTurns >= kMaxWheelTurns) {
            g_LogFile.Log("step %d: record %s: brush preset %d did not come into sight after %d wheel turns", b.number,
                          StepRecordKey(b.number).GetString(), b.target, b.wheelTurns);
            HideStepBubble();
            leave = RetreatOrEnd(b.runner, RepeatStep, "the brush preset does not come into sight");
            return PassEnd::Leave;
        }
    }
    b.map.RemoveAll();
    if (RedoOrStop()) {
        leave = RunnerState::RedoStep;
        return PassEnd::Leave;
    }
    return PassEnd::Next;
}

}  // namespace

CString BrushPresetNumberText(const CString& field3) { return field3.Mid(AfterFirstBackslash(field3)); }

BrushPickLookAhead BrushLookAhead(const CString& next, const CString& second, const CString& third)
{
    BrushPickLookAhead ahead;
    if (next == "LBD") {
        ahead.doubleClick = true;
        ahead.skip = second == "M_HUABI" ? 3 : 2;
    }
    if (second == "LBD") {
        ahead.doubleClick = true;
        ahead.skip = third == "M_HUABI" ? 3 : 2;
    }
    return ahead;
}

int BrushWheelNotches(int anchor, int target)
{
    int notches = 0;
    if (anchor <= 42 && target > 42) notches -= 2;
    if (anchor >= 42 && target > 42) notches -= 2;
    if (anchor >= 42 && target <= 42) notches += 2;
    if (anchor <= 42 && target <= 24) notches += 2;
    if (anchor < 42 && target > 24 && target <= 42) {
        if (anchor == 31) notches += 2;
        else if (anchor == 16 || anchor == 11) notches -= 2;
    }
    return notches;
}

bool BrushPresetInSight(const CRect& picker, int y) { return picker.top + kSightTop <= y && y <= picker.bottom - kSightBottom; }

RunnerState RunBrushPreset(LessonRunner& runner)
{
    BrushPick b(runner);
    runner.FormatStepKey(b.number);
    runner.step_field.Empty();
    runner.ReadStepField(runner.step_field, 3);
    const CString numberText = BrushPresetNumberText(runner.step_field);
    if (numberText == "-1") return RunnerState::NextStep;
    b.target = atoi(numberText);
    if (b.target < 1 || b.target > kBrushPresetCount) {
        // The picker could never show it: the step would wait for ever.
        g_LogFile.Log("step %d: record %s: field 3 \"%s\" names no brush preset from 1 to %d; the step ends", b.number,
                      StepRecordKey(b.number).GetString(), runner.step_field.Left(40).GetString(), kBrushPresetCount);
        return RunnerState::CommonStepTail;
    }
    b.ahead = BrushLookAhead(StepField(b.number + 1, 1), StepField(b.number + 2, 1), StepField(b.number + 3, 1));
    g_FrameClicked = 0;  // a click of an earlier step is no pick
    if (g_bRadio && SimulateMoveRelative(0, 30) == 2) return RunnerState::RedoStep;  // taken over: nothing is picked
    g_LogFile.Log("step %d: brush preset %d, %s", b.number, b.target,
                  b.ahead.doubleClick ? FormatString("double click passing over %d steps", b.ahead.skip).GetString()
                                      : "single click");
    for (;;) {
        RunnerState leave = RunnerState::NextStep;
        switch (OnePass(b, leave)) {
        case PassEnd::Next: break;
        case PassEnd::Complete: return FinishPick(b);
        case PassEnd::Leave: return leave;
        }
    }
}
