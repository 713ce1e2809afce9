// An empty place of the Paths panel (action "KONGBAI"): a click there hides
// the current path. The bubble stands below the Layers-panel anchor and the
// learner's click anywhere in the editor closes it (the mouse hook); there
// is nothing to find, frame or demonstrate, so a demonstration waits for the
// learner too.
#include "bubble_placers.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/step_idioms.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "panel_pick_steps.h"

namespace {

const int kPathsTipBelowAnchor = 150;
const DWORD kPathsBubblePollMs = 10;
const DWORD kPathHiddenMs = 500;

}  // namespace

RunnerState RunPathsBlankStep(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y + kPathsTipBelowAnchor, "点击路径面板任意空白处，隐藏路径", "隐藏路径");
    SpeakPhrases({"点击路径面板任意空白处", "隐藏路径"});
    // The bubble is looked up at every poll: one made by this step's show
    // counts from when the UI thread has made it.
    while (OverlayShown(FindStepBubble()))
        if (SleepUnlessStopped(kPathsBubblePollMs) || RedoOrStop()) break;
    if (RedoOrStop()) return RunnerState::RedoStep;
    StepPause(kPathHiddenMs);
    return EndWithAfterTip(runner, number);
}
