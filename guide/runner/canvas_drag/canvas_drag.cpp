// The canvas drag's frame: the step read, the voice of a follow-up drag, the
// teacher's reference picture, the zoom a demonstration works at, the
// look-backs the guidance uses, and the dispatch to the tool's guidance.
#include "canvas_drag.h"

#include <stdlib.h>

#include "bring_photoshop.h"
#include "canvas_drag_guidance.h"
#include "editor_view/canvas_drag_model.h"
#include "canvas_drag_parts.h"
#include "editor_view/canvas_demo_view.h"
#include "editor_view/canvas_origin.h"
#include "demo_takeover.h"
#include "globals.h"
#include "loop/lesson_runner.h"
#include "log_file.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"
#include "idioms/step_idioms.h"

namespace {

// The tool families' guidance, asked in order; the first that knows the
// tool id shows its bubble and prompts.
const CanvasDragGuidance kGuidance[] = {
    GuideTransformAndSelectionDrag, GuideCropAndRepairDrag, GuideBrushAndStampDrag, GuideEraserAndFillDrag,
    GuideToningDrag,                GuidePenAndTypeDrag,    GuideShapeAndViewDrag,
};

bool FileExists(const CString& path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

void ReadStep(int number, CanvasDragStep& step)
{
    step.number = number;
    for (int field = 0; field < 8; ++field) step.fields[field] = StepField(number, field);
    step.toolId = atoi(step.fields[2]);
    step.x1 = atoi(step.fields[3]);
    step.y1 = atoi(step.fields[4]);
    step.x2 = atoi(step.fields[5]);
    step.y2 = atoi(step.fields[6]);
    step.recordedScale = RecordedViewScale(step.fields[3]);
    step.label = step.fields[7];
}

// The records before the step, nearest first (each read afresh, so a record
// with fewer fields never shows an older record's values).
std::vector<StepHead> StepsBefore(int number, size_t most)
{
    std::vector<StepHead> before;
    for (int n = number - 1; n >= 1 && before.size() < most; --n) {
        StepHead head;
        head.action = StepField(n, 1);
        head.tool = StepField(n, 2);
        head.label = StepField(n, 7);
        before.push_back(head);
    }
    return before;
}

// A drag with the same tool right after a drag or click: its prompts are
// not spoken again and, without a reference picture, it waits for nothing.
void SilenceFollowUp(const CanvasDragStep& step)
{
    const CString& a = step.previousAction;
    if ((a == "DRAW_MOVE" || a == "LB" || a == "DRAW_MOVE_ALT") && atoi(step.previousTool) == step.toolId &&
        g_StepHasResultPic == 0) {
        g_StepVoiceOn = 0;
        g_StepConfirmed = 1;
    }
    if (step.fields[2] == "-1" && step.previousTool == "-1") {
        g_StepVoiceOn = 0;
        g_StepConfirmed = 1;
    }
    if (g_StepPanelShown) g_StepVoiceOn = 1;
}

void OfferReferencePicture(const CanvasDragStep& step)
{
    if (!FileExists(step.resultPicture) || g_bRadio != 0) return;
    g_StepPanelShown = 1;
    g_StepVoiceOn = 1;
    g_StepConfirmed = 0;
    if (!FindWindowA("XGWnd", nullptr)) RefreshStepPanel();
}

// A demonstration works at its own zoom: the zoom box is cleared and the
// scale typed into it.
// false when the learner took it over.
bool FitZoom(const CanvasDragStep& step) { return FitDemonstrationZoom(CanvasDragViewScale(step)); }

// The look-back flags and the during tip; true when the tool's guidance is
// to run (guided, no during tip of the lesson's own).
bool PrepareGuidance(CanvasDragStep& step)
{
    step.continueDrawing = ContinuesDrawing(step.toolId, StepsBefore(step.number, kContinueLookBack));
    const CString duringTip = TipField(TipKind::During, step.number, 7);
    step.bracketKey = BracketKeyTool(step.toolId) && BracketKeyBefore(StepsBefore(step.number, step.number));
    if (TypeTool(step.toolId)) SwitchKeyboardLayout("00000804");
    return duringTip.IsEmpty() && g_bRadio == 0;
}

}  // namespace

double CanvasDragViewScale(const CanvasDragStep& step)
{
    ReadCanvasSizeOnce(30);
    return TargetViewScale(GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN), step.recordedScale,
                           g_ps_huabu_width, g_ps_huabu_height);
}

RunnerState RunCanvasDrag(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    CanvasDragStep step;
    BringPhotoshopToFront();
    FindCanvasOrigin(number);
    ReadStep(number, step);
    DemoTakeoverCheck();
    step.previousAction = StepField(runner.step_index, 1);
    step.previousTool = StepField(runner.step_index, 2);
    SilenceFollowUp(step);
    step.resultPicture = CanvasDragResultPicture(g_DataDir.Get(), g_CourseIniSection.Get(), step.toolId, number,
                                                 step.label, FileExists);
    OfferReferencePicture(step);
    if (g_bRadio != 0 && !FitZoom(step)) return RunnerState::RedoStep;

    const bool picture = FileExists(step.resultPicture);
    if (atoi(step.previousTool) == step.toolId && (step.previousAction == "DRAW" || step.previousAction == "LB") &&
        !picture)
        return FinishCanvasDrag(runner, step);  // the drag goes on from the step before

    if (!PrepareGuidance(step)) return FinishCanvasDrag(runner, step);
    if (step.toolId == 1 && !picture) {
        g_StepConfirmed = 1;
        g_LogFile.Log("step %d: record %s: free transform without its result picture is skipped", number,
                      StepRecordKey(number).GetString());
        return RunnerState::NextStep;
    }
    if (step.toolId + 1 >= 0 && step.toolId + 1 <= 92) {
        for (CanvasDragGuidance guide : kGuidance)
            if (guide(runner, step)) break;
    }
    return FinishCanvasDrag(runner, step);
}
