// Action "DIALOG_EDIT_2": the radius (tool 77) or the sides and indent
// (tool 79) in the editor's dialog in front; a dialog that already holds them skips
// the step.
#include "dialog_edit_step.h"

#include "bubble_placers.h"
#include "demo_takeover.h"
#include "dialog_edit_tips.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "plugin_wrappers.h"

namespace {

bool DialogAlreadyHolds(HWND dialog, const RECT& window, const std::vector<EditField>& fields)
{
    for (const EditField& field : fields)
        if (!FieldHolds(ReadFieldText(FieldWindowOf(dialog, FieldPoint(window, field))), field.value)) return false;
    return true;
}

}  // namespace

RunnerState RunDialogEdit2(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    const DialogEditPlan plan = PlanDialogEdit2(StepField(number, 2), StepField(number, 3), StepField(number, 4));
    const char* refusal = plan.fields[0].value.IsEmpty()       ? "names no value"
                          : !UnreadableValue(plan).IsEmpty() ? "a value is not a number"
                                                             : nullptr;
    if (refusal) {
        g_LogFile.Log("step %d: record %s: %s; the step ends", number, StepRecordKey(number).GetString(), refusal);
        return ShowNoviceAfterStepTip(runner);
    }
    StepPause(500);
    RECT window = {};
    HWND dialog = nullptr;
    const PopUpSearch search = FindGeometryPopUp(plan, dialog, window);
    if (search == PopUpSearch::Redo) return RunnerState::RedoStep;
    if (search != PopUpSearch::Found) {
        g_LogFile.Log("step %d: record %s: %s; the step ends", number, StepRecordKey(number).GetString(),
                      PopUpMissing(plan, search));
        return ShowNoviceAfterStepTip(runner);
    }
    g_KeepTipOnClick = 1;

    if (DialogAlreadyHolds(dialog, window, plan.fields)) {
        g_LogFile.Log("step %d: record %s: the dialog already holds the values; the step is skipped", number,
                      StepRecordKey(number).GetString());
        ForgetRetreats(runner);
        return RunnerState::NextStep;
    }

    ShowDialogEditInstruction(number, window, plan, ShowLineTipAtPhotoshopDialog);

    if (g_bRadio) {
        g_KeepTipOnClick = 0;
        // The dialog's value, no History state until its OK (as the other
        // geometry fields' typing): its Enter comes after the last check.
        const NoHistoryInput inTheDialog;
        if (TakenOver()) return RunnerState::RedoStep;  // rewound: the step runs again
        // Only the first value is typed; the dialog's others stay as they are.
        int cursorY = 100;
        if (!DemoRetypeField(FieldPoint(window, plan.fields[0]), plan.fields[0].value, true, cursorY))
            return RunnerState::RedoStep;
        if (cursorY < 100) MoveR(0, 100);
    } else {
        const FieldWait wait = WaitFieldsHold(dialog, window, plan.fields, 1);
        if (wait != FieldWait::Held) return AfterFieldWait(runner, wait);
        g_KeepTipOnClick = 0;
        HideStepBubble();
        StepPause(100);
    }
    StepPause(100);
    return ShowNoviceAfterStepTip(runner);
}
