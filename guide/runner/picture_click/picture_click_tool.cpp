// The picture click on a toolbox tool: the shared tool guidance frames and
// names the tool and waits for the learner's click (clicks it in a
// demonstration); the options bar's corner must then show the tool's icon.
// A click that opens the tool's flyout takes the next step over when that
// step picks a tool from it: the picked tool is guided at once.
#include <stdlib.h>

#include "bubble_placers.h"
#include "click_guidance.h"
#include "element_labels.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/runner_services.h"
#include "loop/step_outcomes.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "picture_click.h"
#include "plugin_wrappers.h"

namespace {

// The click selects the tool; Photoshop redraws its options bar meanwhile.
const DWORD kToolSelectsMs = 2000;
// The corner of Photoshop's window where the options bar shows the selected
// tool's icon.
const int kToolIconWidth = 60, kToolIconHeight = 66;
// A tool the options bar does not show after its click is clicked again a
// few times, each after a pause (a busy editor may draw the bar late).
const int kToolClickTries = 3;
const DWORD kToolRetryPauseMs = 1500;

// The click kinds that open a tool's flyout: with a next step that picks a
// tool from it (an "S" step), that tool is guided at once and the next step
// counts as done. A label the element labels do not know leaves the tool as
// it was; the next step is passed over all the same.
void TakeOverFlyoutStep(PictureClick& c, CString& tool)
{
    const CString kind = StepField(c.number, 3);
    if (kind != "RB" && kind != "LBB") return;
    if (StepField(c.number + 1, 1) != "S") return;
    const CString picked = StepField(c.number + 1, 2);
    int number = 0;
    if (TemplateNumberForLabel(picked, number)) tool.Format("%d", number);
    ++c.runner.step_index;
    g_LogFile.Log("step %d: the flyout's tool \"%s\" (%s) is guided in place of step %d", c.number, picked.GetString(),
                  tool.GetString(), c.number + 1);
}

// Whether the options bar shows the tool as the selected one. The Layers
// panel's pictures are no tools: they count as shown. Not shown: logged at
// once with what was looked for and where.
bool ToolShownSelected(int number, const CString& tool)
{
    const CString picture = tool + ".bmp";
    const bool commit = atoi(tool) == 88;
    const CString pictures =
        commit ? AppFindpicList({picture.GetString(), "88_1.bmp"}) : AppFindpicList({picture.GetString()});
    if (pictures.Find("图层") >= 0) return true;
    const CRect ps = g_PhotoshopRect;
    const CRect corner(ps.left, ps.top, ps.left + kToolIconWidth, ps.top + kToolIconHeight);
    VARIANT x, y;
    if (FindPic(corner.left, corner.top, corner.right, corner.bottom, pictures, "303030", 1.0, 0, &x, &y) >= 0)
        return true;
    g_LogFile.Log("step %d: the options bar's corner (%d, %d)-(%d, %d) shows no findpic\\%s%s after the tool's click",
                  number, corner.left, corner.top, corner.right, corner.bottom, picture.Left(60).GetString(),
                  commit ? " nor findpic\\88_1.bmp" : "");
    return false;
}

// The after tip of a novice lesson, read from the record of the step the
// index names now (the taken-over step's own after a flyout). The workspace
// lesson frames parts of the window by hand at two of its steps. Guided, the
// learner closes the bubble; the frame is hidden in both modes, the bubble
// is left. true when a redo was asked for meanwhile.
bool ToolAfterTip(LessonRunner& r)
{
    if (!g_NewbieMode) return false;
    const int number = r.step_index + 1;
    const CString text = TipField(TipKind::After, number, 7);
    if (text.IsEmpty()) return false;
    const CString voice = NoviceVoicePath(TipRecordKey(TipKind::After, number));
    const bool guided = g_bRadio == 0;
    if (guided) g_TipAwaitsNext = 1;
    const CRect ps = g_PhotoshopRect;
    const bool intro = InIntroLesson();
    const int index = r.step_index;
    if (intro && index == 7) WriteMenuRect(ps.left + 14, ps.top + 65, 46, g_ScreenHeight - 65, 8);
    if (intro && index == 8) WriteMenuRect(ps.left + 14, ps.top + 34, g_ScreenWidth - 200, 38, 8);
    g_GuidedVoiceOn = 1;
    const CString title = TipField(TipKind::After, number, 6);
    if (intro && index == 7)
        ShowLineTip(ps.left + 80, ps.top + 300, text, title);
    else if (intro && index == 8)
        ShowLineTip(ps.left + 441, ps.top + 121, text, title);
    else if (intro && index == 38)
        ShowLineTip(ps.left + 80, ps.top + 140, text, title);
    else
        PlaceBubbleTableA(TipPosition(TipField(TipKind::After, number, 1), PositionParse::WordsElseOne), text, title);
    r.voice_text = voice;
    RunnerPlayVoiceFile(voice);
    if (guided) {
        const bool redo = WaitBubbleHidden();
        g_TipAwaitsNext = 0;
        if (redo) return true;
    }
    HideOverlay(FindMenuFrame());
    return false;
}

}  // namespace

RunnerState PictureClickToolboxTool(PictureClick& c)
{
    CString tool = c.route.pictureName;
    TakeOverFlyoutStep(c, tool);
    g_CurrentToolId = tool;
    GuideClickElement(tool);
    if (SleepUnlessStopped(kToolSelectsMs)) return RunnerState::Stopped;
    if (!ToolShownSelected(c.number, tool)) {
        const RunnerState end = RetreatOrEnd(
            c.runner, RepeatStep, FormatString("the options bar does not show the tool \"%s\" selected", tool.GetString()),
            kToolClickTries);
        if (end != RunnerState::CommonStepTail && SleepUnlessStopped(kToolRetryPauseMs)) return RunnerState::Stopped;
        return end;
    }
    if (ToolAfterTip(c.runner)) return RunnerState::RedoStep;
    ForgetRetreats(c.runner);
    return RunnerState::NextStep;
}
