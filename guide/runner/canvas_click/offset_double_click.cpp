// Action "LBD": a double click at a fixed offset from the top-left corner of
// the window in front (a document window) or of the gradient editor. The
// point is marked with the round highlight and the bubble stands 200 px to
// its right; a demonstration double-clicks it. A step marked "DI" is the
// demonstration's alone and is passed over in guided mode, and a guided step
// is only presented over a document view.
#include "point_clicks.h"

#include <stdlib.h>
#include <string.h>

#include "bubble_placers.h"
#include "demo_takeover.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "marks/round_wnd.h"
#include "overlay_access.h"
#include "point_click_parts.h"
#include "simulated_input.h"

namespace {

const int kBubbleRight = 200;  // the bubble this far right of the point
const int kGradientEditorCode = 4;
const int kReachedRadius = CRoundWnd::kDisc / 2;  // the pointer on the round highlight's disc

// The window whose corner the offsets count from, with its class.
struct TargetWindow {
    bool found = false;
    POINT origin = {0, 0};
    char cls[100] = "";
};

TargetWindow FindTargetWindow(int number)
{
    HWND wnd = GetForegroundWindow();
    if (atoi(StepField(number, 5)) == kGradientEditorCode)
        if (HWND editor = FindWindowA("PSFloatC", "渐变编辑器")) wnd = editor;
    TargetWindow target;
    RECT r;
    if (!wnd || !GetWindowRect(wnd, &r)) return target;
    target.found = true;
    target.origin = {r.left, r.top};
    GetClassNameA(wnd, target.cls, sizeof target.cls);
    return target;
}

// The after tip's places: 1 and 3 at the Layers-panel anchor, 2 at the fixed
// place beside Photoshop's right edge, 4 beside the panel or dialog in front.
void PlaceDoubleClickAfterTip(int position, const CString& text, const CString& title)
{
    switch (position) {
    case 1:
    case 3: ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, text, title); break;
    case 2: ShowLineTipType2(1, 1, text, title); break;
    case 4: ShowLineTipWhenPhotoshopActive(1, 1, text, title); break;
    default: break;
    }
}

// The guided learner's double click on the point: its second press within
// the round highlight's disc. The highlight hides itself as soon as the
// pointer reaches it, so a pointer merely passing over the point ends
// nothing; a frame an earlier step left up is waited for too. true when the
// step is to run again.
bool WaitLearnerAtPoint(POINT at)
{
    CRoundWnd* round = g_RoundWnd;
    const HWND marker = round ? round->GetSafeHwnd() : nullptr;
    const HWND frame = FindMenuFrame();
    const int before = g_LeftDoubleClicks;
    const auto doubleClicked = [&] {
        if (g_LeftDoubleClicks == before) return false;
        const int dx = g_LeftDoubleClickX - at.x, dy = g_LeftDoubleClickY - at.y;
        return dx * dx + dy * dy <= kReachedRadius * kReachedRadius;
    };
    // A double click off the point is no answer; the next one's place
    // replaces its place.
    while (!doubleClicked() || OverlayShown(frame)) {
        if (SleepUnlessStopped(100)) break;
        if (RedoOrStop()) break;
    }
    if (marker) HideOverlay(marker);
    return RedoOrStop();
}

void PresentPoint(int number, POINT at)
{
    DemoTakeoverCheck();
    WriteRoundRect(at.x, at.y);
    const POINT bubble = {at.x + kBubbleRight, at.y};
    // Near the screen's right edge the bubble turns to the point's left,
    // off the disc the learner double-clicks.
    const RECT disc = {at.x - kReachedRadius, at.y - kReachedRadius, at.x + kReachedRadius, at.y + kReachedRadius};
    // A novice lesson speaks only its own tip; without a text the point
    // stays marked, silently.
    if (g_NewbieMode) {
        PlayDuringTipAt(number, bubble, true, disc);
        return;
    }
    ShowLineTipType4(bubble.x, bubble.y, " 双击红色提示位置 ", "", disc);
    SpeakPhrases({"双击", "红色提示位置"});
}

}  // namespace

RunnerState RunOffsetDoubleClick(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    if (StepField(number, 2) == "DI" && g_bRadio == 0) return RunnerState::NextStep;
    POINT offset;
    if (!ReadRecordedPoint(number, 3, 4, "the double click's offset", offset)) return RunnerState::CommonStepTail;
    const TargetWindow target = FindTargetWindow(number);
    const POINT at = {target.origin.x + offset.x, target.origin.y + offset.y};
    const bool view = strcmp(target.cls, "PSViewC") == 0;
    if (!target.found && g_bRadio) {
        g_LogFile.Log("step %d: record %s: no window is in front to double-click in; nothing is clicked", number,
                      StepRecordKey(number).GetString());
    } else if (g_bRadio || view) {
        PresentPoint(number, at);
        if (g_bRadio) {
            // A takeover during the move has rewound the step already (a
            // check after it would pass): nothing is clicked.
            if (!DemoMoveTo(at.x, at.y)) return RunnerState::RedoStep;
            if (SimulateDoubleClick() == 2) return RunnerState::RedoStep;
        } else if (WaitLearnerAtPoint(at)) {
            return RunnerState::RedoStep;
        }
    }
    AfterTipForm form = FinishBarAfterTip(true);
    form.placer = PlaceDoubleClickAfterTip;
    PlayAfterTip(number, form);
    return RunnerState::CommonStepTail;
}
