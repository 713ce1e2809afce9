// The Alt drag ("DRAW_MOVE_ALT", "DRAW_MOVE_ALT_befor"): the step before
// looked at for a follow-up with the same tool, the teacher's pictures that
// some tools need, the tool's hint, bubble and fragments, the teacher's drag
// (along the recorded stroke for the painting tools) or the learner's.
#include "alt_drag.h"

#include "alt_drag_plans.h"
#include "alt_drag_stroke.h"
#include "alt_drag_steps.h"
#include "demo_takeover.h"
#include "globals.h"
#include "layers_panel_workers.h"
#include "loop/lesson_runner.h"
#include "log_file.h"
#include "modifier_drag.h"
#include "loop/step_outcomes.h"

namespace {

// Free transform's own teacher pictures ("<n>.自由变换_step_result.jpg" and
// its "_xin" form) ask for the step panel's finish button.
void NoteFreeTransformPictures(int number)
{
    if (NumberedTeacherPictureExists(number, "自由变换_step_result.jpg") ||
        NumberedTeacherPictureExists(number, "自由变换_step_xin_result.jpg")) {
        g_StepVoiceOn = 1;
        g_StepConfirmed = 0;
    }
}

// The flags the step before and the teacher's picture leave for the guided
// wait: a follow-up drag with the same tool asks for nothing more, a picture
// of this step for the finish button.
void NoteAltFollowUpAndPicture(const ModifierDragStep& s)
{
    if (FollowUpNeedsNoFinish(s.previousAction, s.previousTool, s.toolId)) {
        g_StepVoiceOn = 0;
        g_StepConfirmed = 1;
    }
    if (TeacherResultPictureExists(s.label)) {
        g_StepVoiceOn = 1;
        g_StepConfirmed = 0;
    }
}

AltDragCase AltCaseOf(const ModifierDragStep& s, const CString& modeWord)
{
    AltDragCase c;
    c.before = s.keyword == "DRAW_MOVE_ALT_befor";
    c.toolId = s.toolId;
    c.toolField = s.fields[2];
    c.endYField = s.fields[6];
    c.guided = g_bRadio == 0;
    c.followUp = IsSameToolFollowUp(s.previousAction, s.previousTool, s.toolId);
    c.novice = g_NewbieMode != 0;
    c.modeWord = modeWord;
    c.previousPicture = TeacherResultPictureExists(s.previousLabel);
    return c;
}

enum class AltPresented { Go, Redo, NoPicture };

// The tool's row: the hint, the picture the row needs, the bubble at the
// drag's start, the fragments.
AltPresented PresentAltDragRow(const ModifierDragStep& s, const AltDragPlan& plan)
{
    if (plan.gate == ResultPictureGate::BeforeHint && !TeacherResultPictureExists(s.label)) return AltPresented::NoPicture;
    if (plan.hint && ShowHeldKeyHint(kAltFamily.keys, false)) return AltPresented::Redo;
    if (plan.gate == ResultPictureGate::AfterHint && !TeacherResultPictureExists(s.label)) return AltPresented::NoPicture;
    ModifierDragPresentation p;
    p.bubble = plan.bubble;
    p.bubbleText = plan.bubbleText;
    p.fragments = plan.fragments;
    return PresentModifierDrag(kAltFamily, s, p) ? AltPresented::Redo : AltPresented::Go;
}

// false when the learner took it over.
bool AltDragDemonstration(const ModifierDragStep& s)
{
    if (!IsAltPaintingTool(s.toolId)) return DemoDrag(kAltFamily.keys, s.start, s.end);
    const RecordedStroke stroke = ReadRecordedStroke(g_DrawLineIniPath.Get(), s.number);
    if (stroke.present) return ReplayAltStroke(stroke, s.start, s.end);
    return AltStraightPaintDrag(s.start, s.end);
}

}  // namespace

RunnerState RunAltDrag(LessonRunner& r)
{
    ModifierDragStep s;
    ModifierDragPreamble(r, s);  // Photoshop in front, the canvas origin, the fields, the takeover check
    s.keyword = r.step_field;
    if (const int bad = FirstFieldWithoutNumber(s.fields, true)) return EndBadModifierRecord(s, bad);
    if (g_bRadio && !DemoDragStartsOnCanvas(s)) return RunnerState::CommonStepTail;
    NoteAltFollowUpAndPicture(s);
    const ShapeModeReading mode = ReadShapeMode();
    const AltDragCase c = AltCaseOf(s, mode.word);
    g_LogFile.Log("step %d: Alt drag %s", s.number, DescribeModifierDrag(s).GetString());

    if (s.tipText.IsEmpty()) {
        if (s.toolId == 1) NoteFreeTransformPictures(s.number);
        switch (PresentAltDragRow(s, PlanAltDrag(c))) {
        case AltPresented::Redo: return RunnerState::RedoStep;
        case AltPresented::NoPicture:
            g_LogFile.Log("step %d: record %s: no teacher result picture for label \"%s\"; the step is passed over",
                          s.number, StepRecordKey(s.number).GetString(), s.label.GetString());
            ForgetRetreats(r);
            return RunnerState::NextStep;
        case AltPresented::Go: break;
        }
    }
    if (ModifierDuringTip(kAltFamily, s, AltNoviceTipShowsHint(c))) return RunnerState::RedoStep;
    if (g_bRadio) {
        if (!AltDragDemonstration(s)) {
            HideHeldKeyHint();
            return RunnerState::RedoStep;
        }
    } else {
        const bool finishWait = FinishWaitRuns(kAltFamily.wait.finishWhen, s, g_StepVoiceOn != 0);
        if (WaitStepFinished(kAltFamily.wait, s) == StepWait::Redo) {
            HideHeldKeyHint();
            return RunnerState::RedoStep;
        }
        if (s.toolId == 60 && finishWait) RefreshLayerAfterMove();  // the copy is a new layer
    }
    HideHeldKeyHint();
    const AfterTipEnd end = ModifierAfterTip(kAltFamily, r, s);
    HideHeldKeyHint();
    if (end != AfterTipEnd::Go) return ModifierDragEndState(end);
    ForgetRetreats(r);
    return RunnerState::NextStep;
}
