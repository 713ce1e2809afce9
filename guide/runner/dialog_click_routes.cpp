// The dialog handlings that a dialog click routes to and that are not part
// of this build yet: each logs the step's record and its route and ends the
// step through the end of the left-click actions, so that the lesson goes
// on. The file dialogs' handlings live in save_as_steps.cpp,
// open_material_steps.cpp and displacement_map_dialog.cpp.
#include "dialog_click_routes.h"

#include "left_click_step.h"
#include "lesson_runner.h"
#include "log_file.h"
#include "step_idioms.h"

namespace {

RunnerState DialogRouteNotInThisBuild(LessonRunner& runner, const char* route)
{
    const int number = runner.step_index + 1;
    g_LogFile.Log("step %d: record %s (\"%s\"): %s is not part of this build", number,
                  StepRecordKey(number).GetString(), StepRecordValue(number).Left(200).GetString(), route);
    return EndLeftClickAction(runner);
}

}  // namespace

RunnerState RunGenericDialogClick(LessonRunner& runner)
{
    return DialogRouteNotInThisBuild(runner, "the generic dialog click");
}

RunnerState RunDialogZoneClick(LessonRunner& runner) { return DialogRouteNotInThisBuild(runner, "the zone-guided dialog click"); }
