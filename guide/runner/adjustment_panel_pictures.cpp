// The adjustment panel's pictures are not part of this build yet: the step
// logs that it passes them over and goes on with what follows them.
#include "adjustment_panel_pictures.h"

#include "lesson_runner.h"
#include "log_file.h"
#include "step_idioms.h"

void ShowAdjustmentPanelPictures(LessonRunner&, int number)
{
    g_LogFile.Log("step %d: record %s: the adjustment panel's teacher pictures are not part of this build", number,
                  StepRecordKey(number).GetString());
}

void CloseAdjustmentPanelPictures() {}
