// The Ctrl and Alt drag ("DRAW_MOVE_ALT_CTRL"): the selection copied while it
// is moved. One presentation for every tool: the two-key hint, the bubble at
// the drag's start (also while hints are off) and its fragments, or a novice
// lesson's during tip; the teacher's drag with Ctrl and Alt held or the
// learner's; the layer model refreshed after a step labelled as a move.
#include "alt_drag.h"

#include "alt_drag_plans.h"
#include "alt_drag_steps.h"
#include "bubble_placers.h"
#include "demo_takeover.h"
#include "globals.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "modifier_drag.h"

RunnerState RunCtrlAltDrag(LessonRunner& r)
{
    ModifierDragStep s;
    ModifierDragPreamble(r, s);
    s.keyword = r.step_field;
    if (const int bad = FirstFieldWithoutNumber(s.fields, false)) return EndBadModifierRecord(s, bad);
    if (g_bRadio && !DemoDragStartsOnCanvas(s)) return RunnerState::CommonStepTail;
    g_LogFile.Log("step %d: Ctrl and Alt drag %s", s.number, DescribeModifierDrag(s).GetString());
    if (ShowHeldKeyHint(kCtrlAltFamily.keys, false)) return RunnerState::RedoStep;

    if (!g_NewbieMode || s.tipText.IsEmpty()) {
        const CString text = g_bRadio ? "按住鼠标拖动，复制被选中的内容" : "然后参照老师缩略图，按住鼠标拖动，复制被选中的内容";
        ShowLineTipType2(s.start.x, s.start.y, text, CString());  // whether or not hints are on
        SpeakDragGuidance({"然后", "参照老师缩略图", kPhraseGap, "按住鼠标拖动", kPhraseGap, "复制被选中的内容"});
    } else if (ModifierDuringTip(kCtrlAltFamily, s, false)) {
        return RunnerState::RedoStep;
    }
    if (g_bRadio) {
        DemoTakeoverCheck();
        DemoTakeoverCheck();
        if (!DemoDrag(kCtrlAltFamily.keys, s.start, s.end)) {
            HideHeldKeyHint();
            return RunnerState::RedoStep;
        }
    } else if (WaitStepFinished(kCtrlAltFamily.wait, s) == StepWait::Redo) {
        HideHeldKeyHint();
        return RunnerState::RedoStep;
    }
    if (StepField(s.number, 7).Find("移动") >= 0) RefreshLayerAfterMove();
    HideHeldKeyHint();
    ForgetRetreats(r);
    return RunnerState::NextStep;
}
