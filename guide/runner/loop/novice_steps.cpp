/*
 * Prepares a novice step before its own action runs: it settles whether the learner is guided
 * (g_bRadio 0) or watches a demonstration (g_bRadio 1), then gives the before tip and, where the
 * record asks for it, free practice. NoviceBeforeTip goes by the mode g_bRadio holds when it is
 * called, so a mode change has to come first. Free practice is steered through g_FinishRequest and
 * g_ReplayRequest, which it polls; a replay request hands over to ReplayDemonstration, which goes
 * back over earlier records and undoes work in Photoshop. Whenever a pass is cut short, the place
 * to go to next is returned through `end`.
 */
#include "novice_steps.h"

#include "bring_photoshop.h"
#include "bubble_placers.h"
#include "finders.h"
#include "globals.h"
#include "runner_services.h"
#include "canvas_panels.h"
#include "guide_stop.h"
#include "guide_window.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "teacher_bar/teacher_bar.h"
#include "voice_playback.h"

namespace {

// step_index is 0-based, so this is the step whose records carry number 8.
bool IntroLessonStep7(const LessonRunner& runner)
{
    return InIntroLesson() && runner.step_index == 7;
}

void ShowBeforeTipBubble(const LessonRunner& runner, int position, const CString& text, const CString& title)
{
    if (IntroLessonStep7(runner)) {
        ShowLineTipWhenPhotoshopActive(40, 82, text, title);
        return;
    }
    switch (position) {
    case 1:
    case 4: ShowLineTipWhenPhotoshopActive(1, 1, text, title); break;
    case 3: ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, text, title); break;
    case 2: ShowLineTipType2(G_tuceng_begin_x, G_tuceng_begin_y, text, title); break;
    default: break;
    }
}

void AllPromptsOn()
{
    g_HintsEnabled = 1;
    g_StepVoiceOn = 1;
    g_GuidedVoiceOn = 1;
}

}  // namespace

// A during record with neither mode text leaves the mode as it was. The old mode is noted before
// the record is applied, so the announcement comes only on the change: of two demonstration steps
// in a row after a guided one, the first is announced and the second is not.
void NoviceStepMode(const LessonRunner& runner)
{
    const bool wasGuided = g_bRadio == 0;
    const CString guide = TipField(TipKind::During, runner.step_index + 1, 0);
    if (guide == "引导0") g_bRadio = 1;
    if (guide == "引导1") {
        g_bRadio = 0;
        g_DemoTakenOver = 0;
    }
    if (g_bRadio == 0) g_StepVoiceOn = 1;
    if (wasGuided && g_bRadio != 0) {
        CalibrateCanvasOffset();
        PlayVoicePrompt("下面进入老师实景演示模式，移动鼠标会暂停演示");
        HideGuideWindow();  // it would cover what the teacher clicks
        StepPause(500);
    }
}

// `end` is written only when the result is true; on false the caller must not read it. A record
// with neither text nor practice just turns the prompts on and lets the step go on.
bool NoviceBeforeTip(LessonRunner& runner, RunnerState& end)
{
    const int number = runner.step_index + 1;
    const CString text = TipField(TipKind::Before, number, 7);
    const bool practice = TipField(TipKind::Before, number, 2) == "完成1";
    if (text.IsEmpty() && !practice) {
        AllPromptsOn();
        return false;
    }
    HideStepBubble();
    StepPause(500);
    const int position = TipPosition(TipField(TipKind::Before, number, 1), PositionParse::NumberFirst);
    const bool guided = g_bRadio == 0;
    if (guided) {
        g_TipAwaitsNext = 1;
        if (IntroLessonStep7(runner)) {
            FindPhotoshopEdge();
            WriteMenuRect(g_standard_x + 4, g_standard_y + 4, 860, 600, 8);  // Photoshop's working area
        }
    }
    if (!text.IsEmpty()) {
        if (guided) ShowBeforeTipBubble(runner, position, text, "");
        const CString voice = NoviceVoicePath(TipRecordKey(TipKind::Before, number));
        g_GuidedVoiceOn = 1;
        g_StepVoiceOn = 1;
        g_StopVoice = 0;
        // Checked on both sides of the voice, because playback takes time and a takeover may come
        // before or during it; either way the step starts over.
        if (TakenOver()) {
            end = RunnerState::RedoStep;
            return true;
        }
        RunnerPlayVoiceFile(voice);
        if (TakenOver()) {
            end = RunnerState::RedoStep;
            return true;
        }
        StepPause(500);
        // Only guided mode showed a bubble above, so only there is its closing waited for; a
        // demonstration goes on once the voice has ended.
        if (guided) {
            WaitBubbleHidden();
            g_TipAwaitsNext = 0;
        }
        HideStepBubble();
        if (g_RedoStepRequest) {
            end = RunnerState::RedoStep;
            return true;
        }
    }
    if (!practice) {
        StepPause(500);
        AllPromptsOn();
        return false;
    }

    // Cleared before the button is offered, so that an earlier press cannot end this practice at
    // once.
    g_FinishRequest = 0;
    ShowHintBesidePanel("完成", "自由操作模式");
    PlayVoicePrompt("老师实景演示模式结束，自己练习一遍吧，操作结束点击完成按钮");
    // Looks at both requests about every 10 ms, and a lesson stop ends the wait as well. If finish
    // and replay are both set, replay wins, since it is tested first after the loop.
    for (;;) {
        if (g_FinishRequest) break;
        if (SleepUnlessStopped(10)) {
            end = RunnerState::Stopped;
            return true;
        }
        if (g_ReplayRequest) break;
    }
    HideXBWnd();
    if (g_ReplayRequest) {
        ReplayDemonstration(runner);
        end = RunnerState::NextStep;
        return true;
    }
    g_ReplayRequest = 0;
    CloseFreePracticeBar();
    g_bRadio = 0;  // the lesson goes on in guided mode
    g_VoiceOn = 1;
    AllPromptsOn();
    return false;
}

void ReplayDemonstration(LessonRunner& runner)
{
    int count = 0;
    for (int k = runner.step_index; k >= 1; --k) {
        ++count;
        const CString guide = TipField(TipKind::During, k, 0);
        // An empty mode field counts as guided here. The nearest record, at count 1, never ends
        // the search, whatever its mode.
        if (!((guide == "引导1" || guide.IsEmpty()) && count > 1)) continue;
        StepPause(500);
        runner.step_index = k;
        BringPhotoshopToFront();
        StepPause(300);
        UndoDemonstration(count);
        break;
    }
    g_DemoMayRun = 1;
    // Must be cleared, or the next free practice would end in another replay at its first poll.
    g_ReplayRequest = 0;
}
