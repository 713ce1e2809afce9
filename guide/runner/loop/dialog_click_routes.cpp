// The routing of a dialog click or a dialog drag to the file dialog that the
// step before opened. The handlings themselves live in save_as_steps.cpp,
// open_material_steps.cpp and displacement_map_dialog.cpp; the zone-guided
// dialog click in dialog_zone_click.cpp, the generic dialog click in
// generic_dialog_click.cpp.
#include "dialog_click_routes.h"

#include "demo_takeover.h"
#include "globals.h"
#include "idioms/record_text.h"
#include "idioms/step_idioms.h"
#include "left_click_step.h"
#include "lesson_runner.h"
#include "log_file.h"

bool RouteFileDialogOfStepBefore(LessonRunner& runner, bool dialogDrag, RunnerState& end)
{
    const CString previousItem = StepField(runner.step_index, 2);
    const CString previousLabel = StepField(runner.step_index, 7);
    const CString course = g_CourseName.Get();
    if (previousItem == "存储为") {
        // The dialog's typing, its Save and the confirmation write a file:
        // the editor's History gets no state of them, also once the dialog
        // is gone and the editor's main window is in front again.
        const NoHistoryInput saveAs;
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

