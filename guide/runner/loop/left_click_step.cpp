// The left-click dispatch, the dialog click's route and the end that every
// left-click action shares.
#include "left_click_step.h"

#include <stdlib.h>

#include "bubble_placers.h"
#include "canvas_click/canvas_click.h"
#include "dialog_click_routes.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/record_text.h"
#include "idioms/step_idioms.h"
#include "lesson_runner.h"
#include "log_file.h"

namespace {

// The workspace lesson's step about the status bar points at its zoom box.
void PlaceLeftClickTipAtStatusBar(int, const CString& text, const CString& title)
{
    const CRect ps = g_PhotoshopRect.Get();
    ShowLineTip(ps.left + 100, g_ScreenHeight - 40, text, title);
}

// A novice lesson's after tip: nothing without a text; the bubble waited for
// (guided) and hidden in both modes. true when the step is to run again.
bool PlayLeftClickAfterTip(LessonRunner& runner, int number)
{
    if (TipField(TipKind::After, number, 7).IsEmpty()) return false;
    AfterTipForm form;
    form.parse = PositionParse::WordsOnly;
    form.placer = PlaceBubbleTableA;
    form.bubbleGuidedOnly = true;  // a demonstration only speaks it
    form.tail = AfterTipForm::B;
    if (InIntroLesson() && runner.step_index == 17) {
        const CRect ps = g_PhotoshopRect.Get();
        WriteMenuRect(ps.left + 50, ps.bottom - 23, 60, 20, 8);
        form.placer = PlaceLeftClickTipAtStatusBar;
    }
    const bool redo = PlayAfterTip(number, form);
    HideStepBubble();
    return redo;
}

}  // namespace

bool WaitInheritedVoice(int number)
{
    if (TipField(TipKind::During, number + 1, 3) != "继承0" || !g_VoiceThreadBusy) return false;
    while (!g_VoiceDone && g_VoiceThreadBusy) {
        if (RedoOrStop()) return true;
        StepPause(10);
    }
    return RedoOrStop();
}

RunnerState EndLeftClickAction(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    if (g_NewbieMode && WaitInheritedVoice(number)) return RunnerState::RedoStep;
    g_StepVoiceOn = 1;
    if (g_NewbieMode && PlayLeftClickAfterTip(runner, number)) return RunnerState::RedoStep;
    return RunnerState::CommonStepTail;
}

RunnerState RunDialogClickStep(LessonRunner& runner)
{
    runner.teacher_picture.Empty();  // a dialog step shows no result picture
    g_StepBackEnabled = 0;
    if (SleepUnlessStopped(1000)) return RunnerState::Stopped;
    RunnerState end = RunnerState::CommonStepTail;
    if (RouteFileDialogOfStepBefore(runner, false, end)) return end;
    return RunGenericDialogClick(runner);
}

RunnerState RunLeftClickStep(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    runner.FormatStepKey(number);
    runner.step_field.Empty();
    runner.ReadStepField(runner.step_field, 2);
    if (runner.step_field == "DI") return RunDialogClickStep(runner);
    if (runner.step_field == "DI_LEAD") return RunDialogZoneClick(runner);
    if (atoi(runner.step_field) == 0) {
        g_LogFile.Log("step %d: record %s: a left click with field 2 \"%s\" clicks nothing; the step ends", number,
                      StepRecordKey(number).GetString(), runner.step_field.Left(40).GetString());
        return EndLeftClickAction(runner);
    }
    return RunCanvasToolClick(runner);
}
