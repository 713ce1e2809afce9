// The picture click's left-click road: the frame around the control, the
// look at the next step, the bubble and the voice, the demonstration's click
// or the learner's awaited with its checks; then the common end of a click
// and the action's final stage.
#include <stdlib.h>
#include <string.h>

#include "bring_photoshop.h"
#include "bubble_placers.h"
#include "idioms/demo_pointer.h"
#include "demo_takeover.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "keyboard_layouts.h"
#include "layers_button_model.h"
#include "loop/lesson_runner.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "log_file.h"
#include "picture_click.h"
#include "plugin_wrappers.h"
#include "loop/runner_services.h"
#include "simulated_input.h"
#include "idioms/step_idioms.h"
#include "loop/step_outcomes.h"

namespace {

// The document tabs' row, where the frames of a tab and its close button stand.
const int kTabRowTop = 54;
const int kTabRowHeight = 36;
// The Chinese (PRC) keyboard layout, made active after the commit button.
const char kChineseLayout[] = "00000804";
// How long the commit button is looked for after a click kind of 88.
const int kCommitSearchTries = 20;
const DWORD kCommitSearchPauseMs = 500;

bool IsDockTab(const CString& name) { return name == "图层\\11" || name == "图层\\12" || name == "图层\\13"; }

// ---- The frame ------------------------------------------------------------

// A document tab to switch to: from the active tab's close button left of
// the found tab to the close button of an inactive one.
void FrameDocumentTab(PictureClick& c)
{
    const CRect ps = g_PhotoshopRect;
    const int tabX = c.FoundX(), tabY = c.FoundY();
    int left = 40;
    if (c.Search(AppFindpicList({"关闭按钮活动.bmp", "关闭按钮活动_2.bmp"}),
                 CRect(ps.left, ps.top, tabX, g_ScreenHeight + 20)) >= 0)
        left = c.FoundX();
    int right = tabX;
    if (c.Search(AppFindpicList({"关闭按钮非活动.bmp", "关闭按钮非活动_2.bmp"}),
                 CRect(ps.left, ps.top, g_ScreenWidth, g_ScreenHeight + 20)) >= 0)
        right = c.FoundX();
    else
        c.SetFound(tabX, tabY);  // no inactive tab: the bubble and the click stay at the tab
    WriteMenuRectBmp19(left - 6, kTabRowTop, right - left + 30, kTabRowHeight);
    c.runner.SetFoundX(right);
}

// A document tab's close button, looked for again near the recorded point.
void FrameCloseButton(PictureClick& c)
{
    StepPause(500);
    const int x = atoi(StepField(c.number, 4)), y = atoi(StepField(c.number, 5));
    if (c.Search(AppFindpicList({"89.bmp"}), CRect(x - 30, y - 30, x + 30, y + 30)) >= 0)
        WriteMenuRectBmp19(c.FoundX() - 6, kTabRowTop, 30, kTabRowHeight);
    else
        g_LogFile.Log("step %d: the close button is not within 30 px of (%d, %d); nothing is framed", c.number, x, y);
}

void FrameTarget(PictureClick& c)
{
    const CString& name = c.route.pictureName;
    const int x = c.FoundX(), y = c.FoundY();
    CString& rect = c.runner.highlight_rect_text;
    if (name == "2") {
        FrameDocumentTab(c);
    } else if (name == "89") {
        FrameCloseButton(c);
    } else if (name == "87" || name == "86") {
        WriteMenuRectBmp8(x, y, 26, 18);
    } else if (IsDockTab(name)) {
        WriteMenuRectBmp8(x, y, 44, 20);
    } else if (y < G_tuceng_begin_y && x > G_tuceng_begin_x) {
        WritePictureRectBmp2(x, y, c.FoundPicture(), rect);
    } else if (y > c.screenHeight - 80) {
        WritePictureRectBmp11(x, y, c.FoundPicture(), rect);
    } else {
        WritePictureRectBmp1(x, y, c.FoundPicture(), rect);
    }
}

// ---- Look-ahead, bubble and voice ------------------------------------------------

struct Prompt {
    CString text, title;
    bool novice = false;  // the during tip of a novice lesson instead of the bubble
};

// The panel buttons whose pop-up menu the next step (an "S" step) chooses
// from: that step frames its item as a menu opened from a panel button.
Prompt LookAhead(PictureClick& c)
{
    Prompt p;
    const CString& label = c.route.elementLabel;
    p.text.Format("点击【%s】", label.GetString());
    p.title = label;
    const CString& name = c.route.pictureName;
    if ((name == "36" || name == "24") && StepField(c.number + 1, 1) == "S") {
        const CString during = TipField(TipKind::During, c.number, 7);
        p.novice = g_NewbieMode && !during.IsEmpty();
        if (!p.novice) g_ListJustOpened = 1;
        // The new fill or adjustment layer of "24" is recorded by the next
        // step, when it picks the kind from the button's menu: recording it
        // here too would put it in the model twice.
    }
    return p;
}

void ShowNoviceDuringTip(PictureClick& c)
{
    const CString text = TipField(TipKind::During, c.number, 7);
    if (text.IsEmpty()) return;
    const CString voice = NoviceVoicePath(TipRecordKey(TipKind::During, c.number));
    if (g_HintsEnabled) ShowLineTip(c.FoundX(), c.FoundY(), text, TipField(TipKind::During, c.number, 6));
    g_GuidedVoiceOn = 1;
    c.runner.voice_text = voice;
    RunnerPlayVoiceFile(voice);
}

void ShowPrompt(PictureClick& c, const Prompt& p)
{
    if (p.novice) {
        ShowNoviceDuringTip(c);
        return;
    }
    // Right of three fifths of the screen the bubble stands at the control,
    // left of it 100 px further right.
    const int x = c.FoundX(), y = c.FoundY();
    ShowLineTip(x > g_ScreenWidth * 3 / 5 ? x : x + 100, y + 30, p.text, p.title);
    SpeakPhrases({"点击", c.route.elementLabel});
}

// ---- The click ------------------------------------------------------------------

// The runner's own click beside the found point, then the pointer moved off
// the control where it would cover it: off the left edge's controls to the
// right, off the bottom band upwards. false when the learner took it over.
bool DemonstrateClick(PictureClick& c)
{
    const int x = c.FoundX(), y = c.FoundY();
    WaitOverlaysSettled();
    if (!DemoLeftClickToFront(DemoTargetBeside(x, y, 3), atoi(c.runner.step_field6))) return false;
    StepPause(500);
    if (x < 40 && !MovePointerBy(40, 0)) return false;
    return y <= g_ScreenHeight - 60 || MovePointerBy(0, -60);
}

// After the close button of a document tab, Photoshop asks whether to save
// the changes: the learner is told to answer yes, and the runner waits until
// the bubble is gone or the question answered (a redo request does not end
// this wait); the bubble goes with the question. No question in front
// (nothing was changed): nothing to guide.
void GuideSaveQuestion(PictureClick& c)
{
    StepPause(500);
    const HWND question = GetForegroundWindow();
    char cls[100] = "", title[100] = "";
    GetClassNameA(question, cls, sizeof cls);
    GetWindowTextA(question, title, sizeof title);
    if (strcmp(cls, "#32770") != 0 || !strstr(title, "Adobe Photoshop")) return;
    g_GuidedVoiceOn = 1;
    ShowLineTipType2(c.FoundX(), c.FoundY(), "点击按钮【是】", "");
    SpeakPhrases({"点击", "按钮", "是"});
    const HWND bubble = FindStepBubble();
    while (OverlayShown(bubble) && IsWindowVisible(question) && !SleepUnlessStopped(100)) {
    }
    HideStepBubble();
}

// The learner's click on the frame, and what it must have done.
RunnerState AwaitLearnersClick(PictureClick& c)
{
    if (WaitFrameHidden(FrameWait::RedoCheckOnly)) return RunnerState::RedoStep;
    StepPause(500);
    const CString name = StepField(c.number, 2);
    if (IsDockTab(name) && FindLayerPanelToolbar(name) == 0) {
        g_LogFile.Log("step %d: the tab \"%s\" did not open; the step runs again", c.number,
                      c.route.elementLabel.GetString());
        return RepeatStep(c.runner);
    }
    if (c.route.pictureName == "2") g_StepBackEnabled = 1;
    if (c.route.pictureName == "89") GuideSaveQuestion(c);
    BringPhotoshopToFront();
    // A Layers-panel button the learner pressed changes the layer model once
    // the panel shows its effect; until it does, the step is guided again.
    if (ModelAfterGuidedButtonClick(c.route.pictureName))
        return RetreatOrEnd(c.runner, RepeatStep, "the Layers panel does not show what its button does");
    return PictureClickEnd(c, true);
}

// The commit button after a click kind of 88, guided: looked for a while
// (the click may have committed already), framed, its click awaited.
RunnerState GuideCommit(PictureClick& c)
{
    LessonRunner& r = c.runner;
    bool found = false;
    for (int i = 0; i < kCommitSearchTries && !found; ++i) {
        found = FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 20, r.search_pictures, "000000", 1.0, 0, &r.found_x,
                        &r.found_y) >= 0;
        if (!found && SleepUnlessStopped(kCommitSearchPauseMs)) return RunnerState::Stopped;
    }
    if (!found) {
        g_LogFile.Log("step %d: the commit button is not on the screen; the step goes on", c.number);
        return RunnerState::NextStep;
    }
    WritePictureRectBmp1(c.FoundX(), c.FoundY(), r.search_pictures, r.highlight_rect_text);
    if (WaitFrameHidden(FrameWait::RedoCheckOnly)) return RunnerState::RedoStep;
    BringPhotoshopToFront();
    return RunnerState::NextStep;
}

}  // namespace

RunnerState PictureClickLeftRoad(PictureClick& c)
{
    FrameTarget(c);
    const Prompt prompt = LookAhead(c);
    ShowPrompt(c, prompt);
    if (g_bRadio) {
        if (!DemonstrateClick(c)) return RunnerState::RedoStep;
        return PictureClickEnd(c, true);
    }
    return AwaitLearnersClick(c);
}

RunnerState PictureClickEnd(PictureClick& c, bool settle)
{
    const int number = c.route.pictureNumber;
    if (settle && !SettleAfterClick(c)) return RunnerState::RedoStep;
    if (number == 88) {
        BringPhotoshopToFront();
        StepPause(300);
        CKeyboardLayoutList layouts;
        layouts.Load();
        layouts.Activate(layouts.Find(kChineseLayout));
        layouts.Clear();
    }
    return FinishPictureClickStep(c);
}

RunnerState FinishPictureClickStep(PictureClick& c)
{
    if (atoi(c.runner.step_field) == 88) {
        DemoTakeoverCheck();
        if (g_bRadio) {
            KeyDown(VK_CONTROL);
            StepPause(500);
            KeyPress(VK_RETURN);
            StepPause(500);
            KeyUp(VK_CONTROL);
        } else {
            const RunnerState commit = GuideCommit(c);
            if (commit != RunnerState::NextStep) return commit;
        }
    }
    // The after tip of a novice lesson: guided, the learner closes it; a
    // demonstration leaves it up and goes on.
    return EndWithAfterTip(c.runner, c.number);
}
