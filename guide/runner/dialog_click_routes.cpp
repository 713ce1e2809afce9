// The dialog handlings that a dialog click routes to and that are not part
// of this build yet: each logs the step's record and its route and ends the
// step through the end of the left-click actions, so that the lesson goes
// on. The file dialogs' handlings live in save_as_steps.cpp and
// open_material_steps.cpp, the zone-guided dialog click in
// dialog_zone_click.cpp, the generic dialog click in generic_dialog_click.cpp.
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

RunnerState GuideDisplacementMapDialog(LessonRunner& runner)
{
    return DialogRouteNotInThisBuild(runner, "the displacement map's file dialog");
}

