// The colour swatch of a small pop-up panel (action "M_yanse"): the panel is
// found by its sign picture, the swatch the teacher clicked is worked out
// from the point the step recorded in the panel's grid, framed in white and
// clicked by the learner (or by the demonstration). A guided step passes
// over a following "DI_LEAD" step: the learner's click has done its work.
#include <stdlib.h>

#include "bubble_placers.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/demo_pointer.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "panel_pick_steps.h"
#include "plugin_wrappers.h"

namespace {

const int kSwatchGridLeft = 18, kSwatchGridTop = 100, kSwatchCell = 12;
const int kSwatchTipBelowPanelTop = 200;   // the bubble beside the panel's right edge
const int kSwatchSignInside = 10;     // the sign lies this far inside the panel window
const DWORD kSwatchTakenMs = 1000;    // the colour is taken before the next step looks
const char kSwatchText[] = "吸取白框提示位置颜色";
const char kSwatchTitle[] = "选取颜色";

// The panel's right edge and top for the bubble of position 1 of the during
// tip; the runner thread alone sets and reads it, just before the tip.
POINT s_SwatchTipPoint = {0, 0};

// The during tip's places: 2 and 4 beside the panel or dialog in front, 3 at
// the Layers-panel anchor, 1 beside the pop-up panel.
void PlaceSwatchDuringTip(int position, const CString& text, const CString& title)
{
    switch (position) {
    case 1: ShowLineTip(s_SwatchTipPoint.x, s_SwatchTipPoint.y, text, title); break;
    case 2:
    case 4: ShowLineTipWhenPhotoshopActive(1, 1, text, title); break;
    case 3: ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, text, title); break;
    default: break;
    }
}

bool ReadSwatchPoint(int number, POINT& at)
{
    const CString x = StepField(number, 3), y = StepField(number, 4);
    if (!PlainNumber(x) || !PlainNumber(y)) {
        g_LogFile.Log("step %d: the swatch's recorded point (\"%s\", \"%s\") of record %s is not two numbers; "
                      "the step ends",
                      number, x.Left(40).GetString(), y.Left(40).GetString(), StepRecordKey(number).GetString());
        return false;
    }
    at = {atoi(x), atoi(y)};
    return true;
}

// The after tip of a novice lesson (step `number`): guided, the learner
// closes it; it is hidden in both modes.
RunnerState SwatchAfterTip(int number)
{
    AfterTipForm form;
    form.parse = PositionParse::WordsOnly;
    form.placer = PlaceBubbleTableB;
    form.finishBar = true;
    form.tail = AfterTipForm::B;
    return PlayAfterTip(number, form) ? RunnerState::RedoStep : RunnerState::NextStep;
}

}  // namespace

POINT SwatchCellPoint(int recordedX, int recordedY, int panelLeft, int panelTop)
{
    const int column = (recordedX - kSwatchGridLeft) / kSwatchCell, row = (recordedY - kSwatchGridTop) / kSwatchCell;
    return {panelLeft + kSwatchGridLeft + kSwatchCell * column, panelTop + kSwatchGridTop + kSwatchCell * row};
}

bool PlainNumber(const CString& field)
{
    const int length = field.GetLength();
    if (length == 0 || length > 9) return false;
    for (int i = 0; i < length; ++i)
        if (field[i] < '0' || field[i] > '9') return false;
    return true;
}

RunnerState RunSwatchStep(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    POINT recorded;
    if (!ReadSwatchPoint(number, recorded)) return RunnerState::CommonStepTail;
    runner.step_field = StepField(number, 3);
    runner.search_pictures = AppFindpicList({"小面板标志2.bmp"});
    if (FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 60, runner.search_pictures, "303030", 1.0, 0, &runner.found_x,
                &runner.found_y) < 0) {
        g_LogFile.Log("step %d: no small pop-up panel is open; the step passes", number);
        return SwatchAfterTip(number);
    }
    const int signX = runner.FoundX(), signY = runner.FoundY();
    RECT panel = {};
    const HWND window = WindowFromPoint({signX - kSwatchSignInside, signY - kSwatchSignInside});
    if (!window || !GetWindowRect(window, &panel)) {
        g_LogFile.Log("step %d: no window holds the small panel's sign at (%d, %d); the step passes", number, signX,
                      signY);
        return SwatchAfterTip(number);
    }
    const POINT cell = SwatchCellPoint(recorded.x, recorded.y, panel.left, panel.top);
    if (!PtInRect(&panel, cell)) {
        g_LogFile.Log("step %d: the recorded point (%d, %d) of record %s lies outside the panel (%d, %d)-(%d, %d); "
                      "the step ends",
                      number, recorded.x, recorded.y, StepRecordKey(number).GetString(), (int)panel.left,
                      (int)panel.top, (int)panel.right, (int)panel.bottom);
        return RunnerState::CommonStepTail;
    }
    WritePictureRectBmp7Reload(cell.x, cell.y, runner.search_pictures, runner.highlight_rect_text);

    s_SwatchTipPoint = {panel.right, panel.top + kSwatchTipBelowPanelTop};
    if (!PlayDuringTip(number, PlaceSwatchDuringTip, PositionParse::WordsOnly)) {
        ShowLineTip(panel.right, panel.top + kSwatchTipBelowPanelTop, kSwatchText, kSwatchTitle);
        SpeakPhrases({kSwatchText});
    }

    if (g_bRadio) {
        WaitOverlaysSettled();
        if (!DemoClickAt(cell.x + 6, cell.y + 6, DemoClickKind::Left, 500, signY, true))
            return RunnerState::RedoStep;  // taken over: rewound, run again
        return SwatchAfterTip(number);
    }
    if (WaitFrameHidden(FrameWait::BringToFrontFirst)) return RunnerState::RedoStep;
    if (StepField(number + 1, 2) == "DI_LEAD") {
        g_LogFile.Log("step %d: the learner's click did the work of step %d (\"DI_LEAD\"), which is passed over", number,
                      number + 1);
        runner.step_index += 1;
    }
    StepPause(kSwatchTakenMs);
    return SwatchAfterTip(runner.step_index + 1);
}
