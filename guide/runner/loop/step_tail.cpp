// The common step tail: the key caps released, the pauses after a
// demonstration or a novice step, and the group skip of a guided learner who
// pressed the step panel's finish button.
#include "globals.h"
#include "guide_stop.h"
#include "ini_fields.h"
#include "runner_states.h"
#include "shortcut/shortcut_key.h"
#include "step_tail.h"

namespace {

// A step the group skip may pass over: a tool click, a canvas drag, or a
// bracket key changing the brush size.
bool SkippableRecord(const CString& action, const CString& field2)
{
    return action == "LB" || action == "DRAW_MOVE" || (action == "K" && (field2 == "219" || field2 == "221"));
}

}  // namespace

bool GroupSkipTarget(int stepIndex, int panelStep, int* newIndex)
{
    if (panelStep <= stepIndex) return false;
    const CString path = g_CourseIniPath;
    const CString section = g_CourseIniSection;
    for (int number = stepIndex + 1; number <= panelStep - 1; ++number) {
        CString key, action, field2;
        key.Format("%s%d", section.GetString(), number);
        ReadIniField(path, section, key, action, 1);
        ReadIniField(path, section, key, field2, 2);
        if (!SkippableRecord(action, field2)) return false;
    }
    *newIndex = panelStep - 1;
    return true;
}

RunnerState CommonStepTail(LessonRunner& runner)
{
    if (CShortcutKey* keys = g_ShortcutKeyWnd) {
        keys->m_bKey1Down = 0;
        keys->m_bKey2Down = 0;
        keys->m_bKey3Down = 0;
        keys->m_bKey4Down = 0;
    }
    return CommonStepTailShort(runner);
}

RunnerState CommonStepTailShort(LessonRunner& runner)
{
    if (g_bRadio && SleepUnlessStopped(100)) return RunnerState::Stopped;
    if (g_NewbieMode && SleepUnlessStopped(500)) return RunnerState::Stopped;
    if (!g_bRadio && g_b_make_i_to_add) {
        int index = 0;
        if (GroupSkipTarget(runner.step_index, g_CurrentStep, &index)) {
            runner.step_index = index;
            g_b_make_i_to_add = 0;
        }
    }
    return RunnerState::NextStep;
}
