#include "dialog_edit_tips.h"

#include "bubble_placers.h"
#include "idioms/step_idioms.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "shared_value.h"

namespace {

// The point of the during tip's bubble, set by the step before it shows.
SharedValue<POINT> s_MidTipPoint;

void PlaceAtMidTipPoint(int, const CString& text, const CString& title)
{
    const POINT at = s_MidTipPoint.Get();
    ShowLineTipType1(at.x, at.y, text, title);
}

}  // namespace

bool ShowMidStepTip(int number, int x, int y)
{
    POINT at = {x, y};
    s_MidTipPoint.Set(at);
    return PlayDuringTip(number, PlaceAtMidTipPoint, PositionParse::WordsOnly);
}

RunnerState ShowNoviceAfterStepTip(LessonRunner& runner)
{
    if (PlayAfterTip(runner.step_index + 1, ClickAfterTipForm())) {
        HideStepBubble();  // the redo's preamble finds no bubble of this pass
        return RunnerState::RedoStep;
    }
    ForgetRetreats(runner);
    return RunnerState::NextStep;
}
