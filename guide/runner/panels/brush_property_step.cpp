// A page of the brush settings panel ("OWL.FrameDrawer"): its entry in the
// list of pages clicked, its collapse button, or one of its properties set.
// All five page types take one course; the pages differ in their tables.
#include "property_steps.h"

#include "bubble_placers.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "idioms/value_fields.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "property_step_tables.h"

namespace {

// The default bubble's place, from the panel's left edge beside the
// control (runner thread only).
POINT s_BrushTipAnchor = {0, 0};
int s_BrushTipPage = 0;

void PlaceBrushDuringTip(int position, const CString& text, const CString& title)
{
    switch (position) {
    case 1:
    case 2:
        if (s_BrushTipPage == 1)
            ShowLineTipType2(G_tuceng_begin_x, G_tuceng_begin_y, text, title);
        else
            ShowLineTipOwnedDir3(s_BrushTipAnchor.x, s_BrushTipAnchor.y, text, title);
        break;
    case 3: ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, text, title); break;
    case 4: ShowLineTipWhenPhotoshopActive(1, 1, text, title); break;
    default: break;
    }
}

void PlaceBrushAfterTip(int position, const CString& text, const CString& title)
{
    switch (position) {
    case 1: ShowLineTipOwnedDir3(s_BrushTipAnchor.x, s_BrushTipAnchor.y, text, title); break;
    case 2: ShowLineTipType2(1, 1, text, title); break;
    case 3: ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, text, title); break;
    case 4: ShowLineTipWhenPhotoshopActive(1, 1, text, title); break;
    default: break;
    }
}

enum class BrushOutcome { Done, Redo, Ended };

// The demonstration: the control clicked; a number or a list's entry is
// then typed into it (the old text cleared first) and Enter pressed. A
// click-kind control (a page entry, a check box, the collapse button) is
// only clicked: Backspace and Delete there would reach the document.
BrushOutcome DemonstrateBrushProperty(const BrushPropertyRecord& r, POINT at)
{
    g_KeepTipOnClick = 0;
    if (TakenOver()) return BrushOutcome::Redo;
    if (r.info.kind == PropertyKind::Click || r.info.kind == PropertyKind::Nothing) {
        const bool clicked = DemoClickAt(at.x, at.y, DemoClickKind::Left, 500, at.y, false);
        return !clicked || TakenOver() ? BrushOutcome::Redo : BrushOutcome::Done;
    }
    int cursorY = 0;
    return TypeIntoFieldDemo(at.x, at.y, r.rule.value, cursorY) ? BrushOutcome::Done : BrushOutcome::Redo;
}

BrushOutcome AwaitBrushProperty(int n, const BrushPropertyRecord& r, const CRect& panel, POINT at)
{
    PropertyWait waited = PropertyWait::Reached;
    switch (r.info.kind) {
    case PropertyKind::Click:
        return WaitFrameHidden(FrameWait::RedoCheckOnly) ? BrushOutcome::Redo : BrushOutcome::Done;
    case PropertyKind::Number: waited = WaitPropertyNumber(n, at, r.rule); break;
    case PropertyKind::List: {
        if (WaitFrameHidden(FrameWait::RedoCheckOnly)) return BrushOutcome::Redo;
        const RECT box = {panel.left + r.x1, panel.top + r.y1, panel.left + r.x2, panel.top + r.y2};
        waited = WaitPropertyListText(n, box, r.rule);
        break;
    }
    case PropertyKind::Unwatched:
    case PropertyKind::Nothing: return BrushOutcome::Done;
    }
    if (waited == PropertyWait::Redo) return BrushOutcome::Redo;
    if (waited == PropertyWait::NoNumber) return BrushOutcome::Ended;
    g_KeepTipOnClick = 0;
    HideStepBubble();
    StepPause(100);
    return BrushOutcome::Done;
}

void AskForBrushProperty(const BrushPropertyRecord& r, const CRect& panel)
{
    if (r.selector == -1)
        WriteMenuRectBmp8(panel.right - 45, panel.top + 5, 35, 20);
    else
        WriteMenuRectBmp8(panel.left + r.x1 + 2, panel.top + r.y1 + 2, r.x2 - r.x1 + 4, r.y2 - r.y1);
    ShowLineTipOwnedDir3(s_BrushTipAnchor.x, s_BrushTipAnchor.y, BrushPropertyInstruction(r), "");
    SpeakPropertyPieces(BrushPropertyPrompts(r));
}

}  // namespace

RunnerState RunBrushPropertyStep(LessonRunner& runner)
{
    const int n = runner.step_index + 1;
    const BrushPropertyRecord r = ReadBrushPropertyRecord(StepFields(n, 7));
    if (!r.valid) return RefusePropertyRecord(n, r.refusal);
    g_KeepTipOnClick = 1;
    HWND window = FindWindowA("OWL.FrameDrawer", nullptr);
    CRect panel;
    if (!window || !IsWindowVisible(window) || !GetWindowRect(window, &panel)) {
        g_KeepTipOnClick = 0;
        return ReportElementHidden(runner, r.info.name, "the brush settings panel (OWL.FrameDrawer) is not shown");
    }
    const POINT at = {panel.left + r.x1 + 50, panel.top + r.y1 + 10};
    if (at.x >= g_ScreenWidth || at.y >= g_ScreenHeight || panel.left + r.x2 > g_ScreenWidth ||
        panel.top + r.y2 > g_ScreenHeight + 20) {
        g_KeepTipOnClick = 0;
        return RefusePropertyRecord(n, "the control lies off the screen");
    }
    DeleteFileA(".//init_ps.ini");  // Photoshop's own settings change: it is set up anew next time
    StepPause(500);
    s_BrushTipAnchor = {panel.left, panel.top + r.y1 + 2};
    s_BrushTipPage = r.page;
    if (!PlayDuringTip(n, PlaceBrushDuringTip, PositionParse::WordsOnly)) AskForBrushProperty(r, panel);
    const BrushOutcome outcome = g_bRadio ? DemonstrateBrushProperty(r, at) : AwaitBrushProperty(n, r, panel, at);
    g_KeepTipOnClick = 0;
    if (outcome == BrushOutcome::Redo || RedoOrStop()) return RunnerState::RedoStep;
    StepPause(100);
    HideOverlay(FindMenuFrame());
    HideStepBubble();
    if (outcome == BrushOutcome::Ended) return RunnerState::CommonStepTail;
    ForgetRetreats(runner);
    AfterTipForm form;
    form.placer = PlaceBrushAfterTip;
    form.tail = AfterTipForm::B;
    if (PlayAfterTip(n, form)) return RunnerState::RedoStep;
    return RunnerState::CommonStepTail;
}
