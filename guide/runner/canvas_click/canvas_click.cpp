// The canvas tool click's preparation: the step read, runs of like steps
// and the teacher's result picture, the skips of the guided mode, the zoom a
// demonstration works at, the type tools' keyboard layout, and the tool's
// guided prompt before the body.
#include "canvas_click.h"

#include <stdlib.h>

#include "bring_photoshop.h"
#include "canvas_click_model.h"
#include "canvas_click_parts.h"
#include "editor_view/canvas_demo_view.h"
#include "editor_view/canvas_drag_model.h"
#include "editor_view/options_bar.h"
#include "globals.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "tool_kinds.h"

namespace {

bool CanvasClickFileExists(const CString& path)
{
    // A folder of that name counts as present too, since attributes are read for it as well.
    return !path.IsEmpty() && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// Each record read afresh, so that a short record never shows an older
// record's values.
void ReadCanvasClickRecords(CanvasClickStep& step)
{
    for (int field = 0; field < 8; ++field) {
        step.fields[field] = StepField(step.number, field);
        step.previous[field] = StepField(step.number - 1, field);
        step.next[field] = StepField(step.number + 1, field);
    }
    // Needs the fields filled first: the tool id, modifier, points, ratio and typed text are all
    // taken from them.
    ParseCanvasClickFields(step);
}

CanvasClickPlan PlanFromLesson(const LessonRunner& runner, const CanvasClickStep& step)
{
    CanvasClickScene scene;
    // g_bRadio is 0 while the learner is guided and non-zero in a demonstration.
    scene.guided = g_bRadio == 0;
    scene.marqueeOrShapeTool = IsMarqueeOrShapeTool();
    scene.voiceOn = g_StepVoiceOn;
    scene.confirmed = g_StepConfirmed;
    scene.dataDir = g_DataDir.Get();
    scene.section = g_CourseIniSection.Get();
    scene.exists = CanvasClickFileExists;
    const int count = runner.step_count;
    // A number past the last step gives an empty label without reading a record: with 12 steps, 13
    // yields "".
    scene.labelOf = [count](int number) { return number <= count ? StepField(number, 7) : CString(); };
    return PlanCanvasClick(step, scene);
}

}  // namespace

// Both the zoom fit before the body and the mapping of the points in DemonstrateCanvasClick call
// this, so the view and the mapped points rest on the same scale.
float CanvasClickZoom(const CanvasClickStep& step)
{
    ReadCanvasSizeOnce(25);
    return (float)TargetViewScale(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), step.recordedRatio,
                                  g_ps_huabu_width, g_ps_huabu_height);
}

RunnerState RunCanvasToolClick(LessonRunner& runner)
{
    CanvasClickStep step;
    step.number = runner.step_index + 1;
    BringPhotoshopToFront();
    // Kept from before the click: FinishCanvasClick falls back on it when the bar gives no mode
    // word afterwards.
    step.modeLabel = ReadOptionsBarModeWord();
    ReadCanvasClickRecords(step);

    const CanvasClickPlan plan = PlanFromLesson(runner, step);
    // Written back before the route is looked at, so a skipped step passes these two flags on as
    // well.
    g_StepVoiceOn = plan.voiceOn;
    g_StepConfirmed = plan.confirmed;
    if (plan.panelPicture) {
        g_StepHasResultPic = 1;
        g_StepPanelShown = 1;
    }
    step.resultPicture = plan.resultPicture;
    if (plan.route == CanvasClickRoute::Skip) {
        g_LogFile.Log("step %d: record %s: the click of tool %d continues the step before and is not presented",
                      step.number, StepRecordKey(step.number).GetString(), step.toolId);
        return RunnerState::NextStep;
    }
    // This route bypasses the zoom fit, the keyboard layout and the prompt; the body reads the tip
    // text itself.
    if (plan.route == CanvasClickRoute::Body) return RunCanvasClickBody(runner, step);
    // A negative index means the runner stays where it is. Otherwise only the runner moves: with
    // 6, the tip lookups read record 7, while step.number and the fields remain those of the step
    // that started the run.
    if (plan.stepIndex >= 0) {
        g_LogFile.Log("step %d: record %s: the polygonal lasso's points run on to step %d", step.number,
                      StepRecordKey(step.number).GetString(), plan.stepIndex + 2);
        runner.step_index = plan.stepIndex;
    }

    step.tipText = TipField(TipKind::During, runner.step_index + 1, 7);
    if (g_bRadio != 0 && !FitDemonstrationZoom(CanvasClickZoom(step))) return RunnerState::RedoStep;
    if (TypeTool(step.toolId)) SwitchKeyboardLayout("E0210804");
    // The prompt call stands last so that it runs only in guided mode, for ids -1 to 85, and when
    // the step has no tip text of its own.
    if (step.tipText.IsEmpty() && g_bRadio == 0 && step.toolId >= -1 && step.toolId <= 85 &&
        !RunCanvasToolPrompt(runner, step)) {
        g_LogFile.Log("step %d: record %s: the prompt of tool %d ends the step", step.number,
                      StepRecordKey(step.number).GetString(), step.toolId);
        return RunnerState::NextStep;
    }
    return RunCanvasClickBody(runner, step);
}
