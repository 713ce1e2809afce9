// The Space drag: the learner drags the canvas view with Space held and
// reports it on the step panel, in both modes.
#include "ctrl_space_drag.h"

#include "demo_takeover.h"
#include "globals.h"
#include "log_file.h"
#include "loop/lesson_runner.h"

CString SpaceDragBubbleText(bool demo)
{
    return ByMode(demo, "然后按住鼠标拖动画布，调整画布在屏幕中的位置",
                  "然后参照老师缩略图，按住鼠标拖动画布，调整画布在屏幕中的位置");
}

std::vector<CString> SpaceDragFragments(bool demo)
{
    std::vector<CString> f = {"然后"};
    if (!demo) f.push_back("参照老师缩略图");
    f.insert(f.end(), {kPhraseGap, "按住鼠标拖动", "画布", kPhraseGap, "调整画布在屏幕中的位置"});
    return f;
}

RunnerState RunSpaceDrag(LessonRunner& r)
{
    const int number = r.step_index + 1;
    if (!g_NewbieMode) {
        g_LogFile.Log("step %d: record %s: a Space drag outside a novice lesson is passed", number,
                      StepRecordKey(number).GetString());
        return RunnerState::CommonStepTail;
    }
    g_StepPanelShown = 1;
    g_StepVoiceOn = 1;
    g_StepConfirmed = 0;
    RefreshStepPanel();
    DemoTakeoverCheck();
    g_StepVoiceOn = 1;
    g_StepConfirmed = 0;
    if (ShowHeldKeyHint(kSpaceFamily.keys, false)) return RunnerState::RedoStep;

    ModifierDragStep step;
    ReadModifierDragStep(r, step);
    const POINT reference = {g_standard_x.load(), g_standard_y.load()};
    CString text = step.tipText;
    if (!text.IsEmpty()) {
        if (ModifierDuringTip(kSpaceFamily, step, false)) return RunnerState::RedoStep;
    } else {
        text = SpaceDragBubbleText(g_bRadio != 0);
    }
    ShowModifierDragBubble(reference, text);
    SpeakDragGuidance(SpaceDragFragments(g_bRadio != 0));
    HideHeldKeyHint();
    if (WaitStepFinished(kSpaceFamily.wait, step) == StepWait::Redo) return RunnerState::RedoStep;
    if (ModifierAfterTip(kSpaceFamily, r, step) == AfterTipEnd::Redo) return RunnerState::RedoStep;
    return RunnerState::CommonStepTail;
}
