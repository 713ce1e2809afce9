// The commit button (88) that is not on the screen, and what the picture
// click clicks in its place. The button hides behind an input method's bar
// after typing: in a demonstration the runner switches the input method off
// (Ctrl+Space) and looks again. When it stays hidden, the step's click
// kind decides: after a right click, the next step's menu item is clicked
// in its place when it shows once; otherwise, or when it does not show, a
// picture of the tool's group (the toolbox group map) is.
#include <stdlib.h>

#include <vector>

#include "element_labels.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "picture_click.h"
#include "plugin_wrappers.h"
#include "tool_kinds.h"

namespace {


// The input method switched as Chinese Windows switches it, then time for
// its bar to go.
void SwitchInputMethod()
{
    KeyDown(VK_CONTROL);
    StepPause(500);
    KeyPress(VK_SPACE);
    StepPause(500);
    KeyUp(VK_CONTROL);
    StepPause(1000);
}

// The commit button found again: its click, by the record's click kind.
// false when the step ends at once (the corner) or runs again (a redo).
bool ClickFoundCommitButton(PictureClick& c, RunnerState& end)
{
    LessonRunner& r = c.runner;
    r.step_field = StepField(c.number, 3);
    r.step_field6 = StepField(c.number, 6);
    if (r.step_field == "LB") {
        switch (GuideRetryLeftClick(c, c.route.elementLabel, true)) {
        case RetryClick::InCorner: end = c.Done(); return false;
        case RetryClick::Redo: end = RunnerState::RedoStep; return false;
        case RetryClick::Clicked: break;
        }
    } else if (r.step_field == "RB" &&
               !GuideRetryRightClick(c, r.search_pictures, c.route.elementLabel, StepField(c.number + 1, 2))) {
        end = RunnerState::RedoStep;
        return false;
    }
    return true;
}

// The button stays hidden: something else is clicked in its place.
RunnerState InPlaceOfCommitButton(PictureClick& c)
{
    LessonRunner& r = c.runner;
    r.step_field = StepField(c.number, 3);
    if (r.step_field != "RB") return RelatedPictureSearch(c, "");
    const CString item = StepField(c.number + 1, 2);
    CString picture = item;
    int number = 0;
    if (TemplateNumberForLabel(item, number)) picture.Format("%d", number);
    r.search_pictures = AppFindpicBmpList({picture});
    const CString matches =
        FindPicEx(0, 0, g_ScreenWidth, g_ScreenHeight + 60, r.search_pictures, "303030", 1.0, 0);
    if (matches.IsEmpty()) return RelatedPictureSearch(c, picture);
    if (matches.Find('|') < 0) return ClickNextStepItem(c, matches, item);
    g_LogFile.Log("step %d: the next step's item \"%s\" shows more than once; that step is passed over", c.number,
                  item.GetString());
    ++r.step_index;
    return c.Done();
}

// Field n of a match record "index,x,y" as a number (0 when absent).
int MatchField(const CString& match, int n)
{
    int start = 0;
    CString field;
    for (int i = 0; i <= n; ++i) {
        if (start < 0) return 0;
        field = match.Tokenize(",", start);
    }
    return start < 0 ? 0 : atoi(field);
}

}  // namespace

RunnerState RetryCommitButton(PictureClick& c)
{
    RunnerState end = RunnerState::NextStep;
    if (g_bRadio) {
        SwitchInputMethod();
        if (SearchBelowMenuBar(c, c.runner.search_pictures) >= 0) {
            g_LogFile.Log("step %d: the commit button shows after the input method's switch, at (%d, %d)", c.number,
                          c.FoundX(), c.FoundY());
            if (!ClickFoundCommitButton(c, end)) return end;
            return FinishPictureClickStep(c);
        }
    }
    g_LogFile.Log("step %d: the commit button is not on the screen; the click goes elsewhere", c.number);
    return InPlaceOfCommitButton(c);
}

RunnerState ClickNextStepItem(PictureClick& c, const CString& match, const CString& item)
{
    // The plug-in gives the corner as 16-bit values.
    c.foundIndex = MatchField(match, 0);
    c.SetFound((short)MatchField(match, 1), (short)MatchField(match, 2));
    if (GuideRetryLeftClick(c, item, false) == RetryClick::InCorner) return c.Done();
    ++c.runner.step_index;  // the next step's item is clicked: that step is done
    return c.Done();
}

RunnerState RelatedPictureSearch(PictureClick& c, const CString& firstName)
{
    std::vector<CString> names = ToolGroupPictureNames(c.PictureNumber());
    names.insert(names.begin(), firstName);
    const CString pictures = AppFindpicBmpList(names);
    const long found = c.Search(pictures, BelowMenuBar());
    if (found < 0 || found >= (long)names.size()) {
        g_LogFile.Log("step %d: no picture of the group of \"%s\" is on the screen", c.number,
                      c.route.pictureName.GetString());
        return FinishPictureClickStep(c);
    }
    LessonRunner& r = c.runner;
    r.step_field = StepField(c.number, 3);
    CString label = names[found];
    ElementLabelForTemplate(names[found], label);
    if (r.step_field == "LB") {
        if (GuideRetryLeftClick(c, label, false) == RetryClick::InCorner) return c.Done();
    } else if (r.step_field == "RB" && !GuideRetryRightClick(c, pictures, label, StepField(c.number + 1, 2))) {
        return RunnerState::RedoStep;
    }
    return FinishPictureClickStep(c);
}
