// The dialog handlings that a dialog click routes to and that are not part
// of this build yet: each logs the step's record and its route and ends the
// step through the end of the left-click actions, so that the lesson goes
// on. The file dialogs' handlings live in save_as_steps.cpp,
// open_material_steps.cpp and displacement_map_dialog.cpp.
#include "dialog_click_routes.h"

#include "globals.h"
#include "left_click_step.h"
#include "lesson_runner.h"
#include "log_file.h"
#include "record_text.h"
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

bool RouteFileDialogOfStepBefore(LessonRunner& runner, bool dialogDrag, RunnerState& end)
{
    const CString previousItem = StepField(runner.step_index, 2);
    const CString previousLabel = StepField(runner.step_index, 7);
    const CString course = g_CourseName.Get();
    if (previousItem == "存储为") {
        if (course != "1013" && course != "Ps使用环境介绍") {
            end = GuideSaveAsTypedPath(runner);
            return true;
        }
        if (GuideSaveAsFromDesktop(runner, end)) return true;
    } else if (previousItem == "打开") {
        if (dialogDrag ? OpenMaterialPictureInDialogDrag(runner, end) : OpenMaterialPicture(runner, end)) return true;
    }
    if (!Contains(previousLabel, "置换")) return false;
    end = GuideDisplacementMapDialog(runner);
    return true;
}

RunnerState RunGenericDialogClick(LessonRunner& runner)
{
    return DialogRouteNotInThisBuild(runner, "the generic dialog click");
}

RunnerState RunDialogZoneClick(LessonRunner& runner) { return DialogRouteNotInThisBuild(runner, "the zone-guided dialog click"); }
