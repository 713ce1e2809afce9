// Action S, its common end: the click on the found item (the runner's own in a
// demonstration, the learner's awaited otherwise), the field-3 keywords, the
// calibration an OK button may need, the after tip, and what happens when the
// item is not on the screen.
#include "action_s.h"

#include "bubble_placers.h"
#include "focus.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "layers_panel_calibration.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/runner_services.h"
#include "loop/step_outcomes.h"
#include "overlay_access.h"
#include "simulated_input.h"

namespace {

// How long the OK button's step waits for the Layers panel to be measured.
const DWORD kCalibrationWaitMs = 10000;
// How long a demonstrated click's frame may stay up.
const DWORD kDemoFrameWaitMs = 3000;
// How long an item missing from the screen is looked for again before its
// step ends, and how often: a menu title hidden for a moment (a menu closing
// over it, a window passing) shows again within it. The bound is wall time:
// ten looks one right after the other were over within a second.
const DWORD kItemShowsAgainMs = 4000;
const DWORD kItemLookMs = 250;

// The learner's click on the red frame, which the mouse hook hides. A pop-up
// menu that closes meanwhile (the learner clicked past it) runs the step
// before again, which opens the menu anew. true: the step ends with `end`.
bool WaitForClick(ActionS& s, RunnerState& end)
{
    const HWND frame = FindMenuFrame();
    while (OverlayShown(frame)) {
        StepPause(10);
        // A quick click hides the frame (press) and closes the menu (release)
        // within one pause: the frame is asked again before the menu's
        // closing counts as unclicked.
        if (s.popup_open && !FindWindowA("#32768", nullptr) && OverlayShown(frame)) {
            g_StepVoiceOn = 1;
            g_CurrentStep = s.runner.step_index > 0 ? s.runner.step_index - 1 : 0;
            StepPause(500);
            end = RunnerState::RedoStep;
            return true;
        }
        if (RedoOrStop()) break;
    }
    if (RedoOrStop()) {
        end = RunnerState::RedoStep;
        return true;
    }
    return false;
}

// Where the demonstration clicks the found item: beside its label's corner,
// unless the red frame up now marks another place (a layer's thumbnail, a
// button beside the label): the runner clicks what it framed, a quarter
// across and half way down, clear of the frame's lines.
POINT DemonstrationPoint(const ActionS& s)
{
    POINT at = {s.FoundX() + 6, s.FoundY() + 3};
    if (!OverlayShown(FindMenuFrame())) return at;
    const HighlightRect r = g_HighlightRect;
    const bool inside = at.x >= r.x && at.x < r.x + r.width && at.y >= r.y && at.y < r.y + r.height;
    if (r.width <= 0 || r.height <= 0 || inside) return at;
    return {r.x + r.width / 4, r.y + r.height / 2};
}

// The "确定" steps that come before the canvas was measured: the Layers-panel
// calibration finds the canvas corner too. It needs the layer-model lock,
// so the action gives the lock up while it waits.
void CalibrateForOkButton(ActionS& s)
{
    if (s.field3 != "确定" || g_standard_x != 0) return;
    s.hold.Release();
    StartLayersPanelCalibration();
    if (!AwaitCanvasCorner(kCalibrationWaitMs, RedoOrStop))
        g_LogFile.Log("step %d: the canvas corner was not measured; the step goes on without it", s.number);
    s.hold.Take();
}

// The novice after tip of a finished item, guided only (the demonstration
// speaks it without a bubble). true when the step is to run again.
bool FinishAfterTip(ActionS& s)
{
    if (!g_NewbieMode) return false;
    g_StopVoice = 0;
    const CString text = TipField(TipKind::After, s.number, 7);
    if (text.IsEmpty()) return false;
    const CString title = TipField(TipKind::After, s.number, 6);
    const int position = TipPosition(TipField(TipKind::After, s.number, 1), PositionParse::WordsOnly);
    const bool guided = g_bRadio == 0;
    if (guided) g_TipAwaitsNext = 1;
    const bool introLesson = InIntroLesson();
    const int index = s.runner.step_index;
    const CRect ps = g_PhotoshopRect;
    if (introLesson && index == 11) WriteMenuRect(ps.right - 246, ps.top + 79, 242, ps.bottom - 79, 8);
    g_StepVoiceOn = 1;
    if (guided) {
        if (introLesson && index == 11) ShowLineTipType4(G_tuceng_begin_x, G_tuceng_begin_y, text, title);
        if (introLesson && index == 38)
            ShowLineTip(ps.left + 60, ps.top + 130, text, title);
        else
            PlaceBubbleTableA(position, text, title);
    }
    g_GuidedVoiceOn = 1;
    RunnerPlayVoiceFile(NoviceVoicePath(TipRecordKey(TipKind::After, s.number)));
    if (guided) {
        const bool redo = WaitBubbleHidden();
        g_TipAwaitsNext = 0;
        if (redo) return true;
    }
    HideStepBubble();
    return false;
}

}  // namespace

// ---- The found item ------------------------------------------------------------

RunnerState ActionSFoundItemTail(ActionS& s)
{
    if (g_bRadio) {
        StepPause(500);
        if (TakenOver()) return RunnerState::RedoStep;
        const POINT at = DemonstrationPoint(s);
        // A takeover during the move has rewound the step already (a check
        // after it would pass): the item is not pressed.
        if (MoveCursorHumanlike(at.x, at.y) == 2) return RunnerState::RedoStep;
    } else {
        RunnerState end;
        if (WaitForClick(s, end)) return end;
        if (s.popup_open) StepPause(800);
    }
    return ActionSEdgePause(s);
}

RunnerState ActionSEdgePause(ActionS& s)
{
    // An item near the screen's right edge opens its submenu to the left,
    // over the menu: give it time to settle.
    if (s.menu_item_rect.right > g_ScreenWidth - 300) StepPause(800);
    if (g_bRadio) {
        StepPause(300);
        if (TakenOver() || SimulateLeftClick() == 2) return RunnerState::RedoStep;
    }
    g_ListJustOpened = 0;
    return ActionSEndCheck(s);
}

RunnerState ActionSEndCheck(ActionS& s)
{
    CalibrateForOkButton(s);
    return ActionSFinish(s);
}

RunnerState ActionSKeywordBranch(ActionS& s)
{
    if (s.field3 == "RB") return ActionSRightClick(s);
    if (s.field3 == "LBD") return ActionSDoubleClick(s);
    return ActionSEndCheck(s);
}

RunnerState ActionSFinish(ActionS& s)
{
    // The click on the frame hides it (the mouse hook), the learner's or the
    // demonstration's; a demonstration's click that missed it must not hold
    // the lesson.
    const HWND frame = FindMenuFrame();
    DWORD waited = 0;
    while (OverlayShown(frame)) {
        StepPause(100);
        waited += 100;
        if (RedoOrStop()) break;
        if (g_bRadio && waited >= kDemoFrameWaitMs) {
            g_LogFile.Log("step %d: the demonstration's click left the frame up; it is hidden", s.number);
            HideWnd(frame);
            break;
        }
    }
    if (RedoOrStop()) return RunnerState::RedoStep;
    ForgetRetreats(s.runner);
    StepPause(500);
    // The learner's hand while the frame went or in the pause is still this
    // step's: it is rewound and run again, not left to the next step.
    if (TakenOver()) return RunnerState::RedoStep;
    if (FinishAfterTip(s)) return RunnerState::RedoStep;
    return RunnerState::NextStep;
}

// ---- The item is not on the screen ----------------------------------------------------

namespace {

// The item looked for again every kItemLookMs, without the layer-model lock,
// until it shows (the step runs again and finds it; a label that keeps
// coming and going is held to the step's retreats) or kItemShowsAgainMs have
// gone (the step ends through the common tail).
RunnerState AwaitItemOnScreen(ActionS& s, const CString& why)
{
    s.hold.Release();
    const DWORD start = GetTickCount();
    const auto shows = [&] {
        if (RedoOrStop()) return true;
        LocateItem(s);
        return s.search >= 0;
    };
    const bool shown = PauseUntil(shows, kItemShowsAgainMs, kItemLookMs);
    if (RedoOrStop()) return RunnerState::RedoStep;
    if (shown) {
        g_LogFile.Log("step %d: \"%s\" shows after %d ms: the step runs again", s.number, s.item.GetString(),
                      (int)(GetTickCount() - start));
        return RetreatOrEnd(s.runner, RepeatStep, why);
    }
    g_LogFile.Log("step %d: record %s: %s for %d ms; the step ends", s.number, StepRecordKey(s.number).GetString(),
                  why.GetString(), (int)(GetTickCount() - start));
    ForgetRetreats(s.runner);
    return RunnerState::CommonStepTail;
}

}  // namespace

RunnerState ActionSNotFoundBranch(ActionS& s)
{
    if (g_ContextMenuOpened) {
        // The step before opened a context menu that does not hold the item:
        // it runs again.
        g_ContextMenuOpened = 0;
        s.runner.step_index -= 2;
        return RunnerState::NextStep;
    }
    return ActionSNotFound(s);
}

RunnerState ActionSNotFound(ActionS& s)
{
    // The dialogs of "新建" and "打开" come from the step before: it runs
    // again. A row of a panel is looked for again in the same step, by the
    // layer's number too; any other item is awaited on the screen first.
    const bool fromStepBefore = s.item == "新建" || s.item == "打开";
    g_LogFile.Log("step %d: \"%s\" was looked for %s", s.number, s.item.GetString(), s.searched.GetString());
    const CString why = FormatString("\"%s\" is not on the screen", s.item.GetString());
    if (fromStepBefore || s.ModeIs({"L", "M", "Z", "Y", "Right"}))
        return RetreatOrEnd(s.runner, fromStepBefore ? BackStep : RepeatStep, why);
    return AwaitItemOnScreen(s, why);
}

// ---- The novice bubbles ---------------------------------------------------------------

bool ShowActionSDuringTip(const ActionS& s, int x, int y, bool clearPending)
{
    return g_NewbieMode && ShowDuringTipAt(s.number, x, y, clearPending);
}

bool ShowActionSAfterTip(const ActionS& s)
{
    return PlayAfterTip(s.number, ClickAfterTipForm());
}
