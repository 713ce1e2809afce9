// The picture click, its head: the step's fields, the route they give, the
// document close, the Layers-dock tab that is active already, the target
// search and the click kind's road.
#include "picture_click.h"

#include "click_guidance.h"
#include "globals.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "plugin_wrappers.h"

namespace {

long Search(PictureClick& c, const PictureSearch& s)
{
    LessonRunner& r = c.runner;
    r.search_pictures = s.pictures;
    c.foundIndex = FindPic(s.area.left, s.area.top, s.area.right, s.area.bottom, s.pictures, s.delta, s.similarity,
                           s.direction, &r.found_x, &r.found_y);
    return c.foundIndex;
}

// The target search; for the Layers-panel buttons a second search in the
// band at the window's bottom follows, and its result counts, found or not.
long SearchTarget(PictureClick& c)
{
    long found = Search(c, c.route.target);
    if (c.route.bottomBandSearch) {
        PictureSearch band = c.route.target;
        band.area = c.route.bottomBand;
        found = Search(c, band);
    }
    return found;
}


}  // namespace

PictureClick::PictureClick(LessonRunner& r) : runner(r), number(r.step_index + 1) {}

RunnerState PictureClick::Done()
{
    ForgetRetreats(runner);
    return RunnerState::NextStep;
}

int PictureClick::FoundX() const { return runner.FoundX(); }
int PictureClick::FoundY() const { return runner.FoundY(); }

void PictureClick::SetFound(int x, int y)
{
    runner.SetFoundX(x);
    runner.SetFoundY(y);
}

long PictureClick::Search(const CString& pictures, const CRect& area, const char* delta)
{
    PictureSearch s;
    s.pictures = pictures;
    s.area = area;
    s.delta = delta;
    return ::Search(*this, s);
}

CString PictureClick::FoundPicture() const
{
    const CString& list = runner.search_pictures;
    int start = 0;
    for (int i = 0; start >= 0; ++i) {
        const CString one = list.Tokenize("|", start);
        if (start < 0) break;
        if (i == foundIndex) return one;
    }
    return list;
}

RunnerState RunPictureClick(LessonRunner& runner)
{
    PictureClick c(runner);
    const CString clickKind = StepField(c.number, 3);
    const CString pictureName = StepField(c.number, 2);
    const CString recordedY = StepField(c.number, 5);
    c.route = RoutePictureClick(pictureName, clickKind, recordedY, CurrentPictureClickScene());

    switch (c.route.branch) {
    case PictureClickBranch::Refused:
        g_LogFile.Log("step %d: record %s: %s; the step ends through the common tail", c.number,
                      StepRecordKey(c.number).GetString(), c.route.refusal.GetString());
        return RunnerState::CommonStepTail;
    case PictureClickBranch::CloseDocument:
        PromptCloseDocument();
        return c.Done();
    default:
        break;
    }
    ApplyFlagsBeforeSearch(c.route);
    if (c.route.branch == PictureClickBranch::ToolboxTool) return PictureClickToolboxTool(c);
    if (c.route.branch == PictureClickBranch::TabCheckThenSearch && Search(c, c.route.activeTab) >= 0) {
        g_LogFile.Log("step %d: the tab \"%s\" is active already", c.number, c.route.elementLabel.GetString());
        return c.Done();
    }

    if (SearchTarget(c) < 0) return PictureClickNotFound(c);
    ApplyFlagsAfterFind(c.route);
    runner.step_field = StepField(c.number, 3);
    runner.step_field6 = StepField(c.number, 6);
    c.screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const PictureClickAfterFind after = RouteAfterFind(runner.step_field, c.FoundX(), c.FoundY());
    if (!after.leftClickRoad) return PictureClickOtherKinds(c);
    if (after.holdAltHint) {
        // Guided, the click is asked for once the learner holds Alt; the key
        // cap then stays drawn held until the next step.
        ShowShortcutHint("一直按住(Alt)", "18,0,0");
        if (!g_bRadio && RedoOrStop()) return RunnerState::RedoStep;
    }
    g_ShowLayerPickTip = 1;
    // The editor's own corner (its logo) is nothing to click.
    if (after.endsAtTopLeft) return c.Done();
    return PictureClickLeftRoad(c);
}

RunnerState PictureClickNotFound(PictureClick& c)
{
    if (c.route.pictureNumber == 88) return RetryCommitButton(c);
    ReportTargetHidden(c.route.elementLabel, true);
    return RetreatOrEnd(c.runner, RepeatStep,
                        FormatString("the picture \"%s\" is not on the screen", c.route.pictureName.GetString()));
}
