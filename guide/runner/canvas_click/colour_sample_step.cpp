// Colour sampling: one left click at a recorded point of the canvas, as the
// eyedropper takes the colour there. "DRAW_LEAD" leads a guided learner with
// a bubble at the point and may hold a novice in free practice afterwards;
// "DRAW" stands its bubble beside the point and may take the step's during
// tip instead. A demonstration clicks the point itself; the guided learner
// gets a second, and a frame an earlier step left up is waited for.
#include "point_clicks.h"

#include "bubble_placers.h"
#include "demo_takeover.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/step_idioms.h"
#include "loop/lesson_runner.h"
#include "point_click_parts.h"
#include "simulated_input.h"

namespace {

const DWORD kLookMs = 1000;  // the guided learner's time to look before the step goes on

// The point of the step's record on the screen; false (logged) when the
// record holds no point.
bool SamplePoint(int number, POINT& at)
{
    if (!ReadRecordedPoint(number, 3, 4, "the sampling point", at)) return false;
    at.x += g_standard_x;
    at.y += g_standard_y;
    return true;
}

// The press held a moment, as a hand takes a colour. false when the learner
// took over (during the move too, which has rewound the step already): the
// step runs again. A hand during the hold has the hand-over let go of the
// button where it is held (released at the learner's point it would end a
// drag there) and rewind the sample.
bool DemoSample(POINT at)
{
    if (!DemoMoveTo(at.x, at.y)) return false;
    SimulateLeftDown();
    StepPause(333);
    if (DemoTakeoverCheck() == 2) return false;
    SimulateLeftUp();  // never left held
    return DemoTakeoverCheck() != 2;
}

// Guided: a frame still up from an earlier step is waited for, then the
// look. true when the step is to run again.
bool GuidedLook(RunnerState& stopped)
{
    if (WaitFrameHidden(FrameWait::RedoCheckOnly)) return true;
    if (SleepUnlessStopped(kLookMs)) stopped = RunnerState::Stopped;
    return false;
}

// Placement table A for the guided learner only: a demonstration speaks it.
void PlaceGuidedTableA(int position, const CString& text, const CString& title)
{
    if (g_bRadio == 0) PlaceBubbleTableA(position, text, title);
}

}  // namespace

RunnerState RunGuidedColourSample(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    POINT at;
    if (!SamplePoint(number, at)) return RunnerState::CommonStepTail;
    RunnerState end = RunnerState::CommonStepTail;
    if (g_bRadio) {
        if (!DemoSample(at)) return RunnerState::RedoStep;
    } else {
        ShowLineTip(at.x, at.y, " 按照提示位置单击完成“取色”操作 ", "");
        if (GuidedLook(end)) return RunnerState::RedoStep;
        if (end == RunnerState::Stopped) return end;
    }
    g_StepVoiceOn = 1;
    if (!g_NewbieMode || TipField(TipKind::After, number, 7).IsEmpty()) return RunnerState::CommonStepTail;
    AfterTipForm form;
    form.parse = PositionParse::WordsOnly;
    form.placer = PlaceGuidedTableA;
    form.tail = AfterTipForm::B;
    if (PlayAfterTip(number, form)) return RunnerState::RedoStep;
    // Free practice until the step bar's finish or skip button.
    if (TipField(TipKind::After, number, 2) == "完成1" && FreePracticeWait(runner.step_index))
        return RunnerState::NextStep;
    return RunnerState::CommonStepTail;
}

RunnerState RunColourSample(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    POINT at;
    if (!SamplePoint(number, at)) return RunnerState::CommonStepTail;
    const POINT bubble = SampleBubblePoint(at, g_ScreenWidth);
    if (!PlayDuringTipAt(number, bubble)) PromptAt(bubble, " 点击吸取所需颜色 ", "取色", {"点击吸取所需颜色"});
    RunnerState end = RunnerState::CommonStepTail;
    if (g_bRadio) {
        if (!DemoSample(at)) return RunnerState::RedoStep;
    } else {
        if (GuidedLook(end)) return RunnerState::RedoStep;
        if (end == RunnerState::Stopped) return end;
    }
    PlayAfterTip(number, FinishBarAfterTip(false));
    return RunnerState::CommonStepTail;
}
