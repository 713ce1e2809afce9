// Action "RECT_RECT": the foreground or background colour swatch at the foot
// of the toolbox, which opens the editor's colour picker. The swatches lie
// at fixed offsets from the toolbox's marker picture; the swatch is framed,
// explained and clicked by the demonstration or by the guided learner.
#include "point_clicks.h"

#include "demo_takeover.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "point_click_parts.h"
#include "simulated_input.h"

namespace {

const DWORD kPickerOpensMs = 500;  // the colour picker opens before the next step looks

bool FindToolboxMarker(POINT& at)
{
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    const CString pictures = AppFindpicList({"左侧工具栏标识.bmp", "左侧工具栏标识2.bmp", "左侧工具栏标识3.bmp"});
    if (FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 60, pictures, "000000", 1.0, 0, &x, &y) < 0) return false;
    at = {PluginCoord(x), PluginCoord(y)};
    return true;
}

void PresentSwatch(int number, const SwatchPlace& place)
{
    const FrameBox& f = place.frame;
    WriteMenuRect(f.x, f.y, f.width, f.height, 0);
    if (g_NewbieMode && PlayDuringTipAt(number, place.bubble)) return;
    PromptAt(place.bubble, place.text, place.title, {place.phrases[0], place.phrases[1], place.phrases[2]});
}

}  // namespace

RunnerState RunToolboxSwatchClick(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    DemoTakeoverCheck();
    POINT marker;
    if (!FindToolboxMarker(marker)) {
        g_LogFile.Log("step %d: record %s: the toolbox's marker 左侧工具栏标识 is not on the screen; no swatch is "
                      "framed or clicked",
                      number, StepRecordKey(number).GetString());
    } else {
        const SwatchPlace place = ToolboxSwatchPlace(StepField(number, 2), marker);
        PresentSwatch(number, place);
        // A during tip's guide word may have made the step a demonstration.
        if (g_bRadio) {
            if (TakenOver()) return RunnerState::RedoStep;
            StepPause(300);
            if (!DemoMoveTo(place.click.x, place.click.y)) return RunnerState::RedoStep;
            if (SimulateLeftClick(1) == 2) return RunnerState::RedoStep;
            if (place.foreground && TakenOver()) return RunnerState::RedoStep;
        } else {
            // The mouse hook hides the frame at the learner's click inside it.
            WaitWhileShown(FindMenuFrame());
        }
    }
    PlayAfterTip(number, FinishBarAfterTip(true));
    if (SleepUnlessStopped(kPickerOpensMs)) return RunnerState::Stopped;
    return RunnerState::CommonStepTail;
}
