// The per-step preamble (RedoStep): every step passes through it, first
// from the next-step head and again whenever a handler runs its step again.
// It brings the runner's view of Photoshop and of the lesson up to date,
// resets the per-step flags the other threads read, waits out a pause,
// replays options after a rollback, clears away a message box or floating
// document, hides the previous step's overlays, runs the novice tips and the
// result-picture decision, and dispatches the step by its type.
#include "step_preamble.h"

#include <stdlib.h>

#include "bring_photoshop.h"
#include "bubble_placers.h"
#include "demo_takeover.h"
#include "focus.h"
#include "globals.h"
#include "runner_services.h"
#include "click_guidance.h"
#include "tool_kinds.h"
#include "guide_stop.h"
#include "ini_fields.h"
#include "log_file.h"
#include "models/layer_snapshot.h"
#include "option_replay.h"
#include "log_file.h"
#include "marks/rect_other.h"
#include "novice_steps.h"
#include "overlay_access.h"
#include "photoshop_process.h"
#include "plugin_wrappers.h"
#include "result_picture.h"
#include "shortcut/shortcut_key.h"
#include "single_auto_ref.h"
#include "idioms/step_idioms.h"
#include "step_panel/step_panel.h"
#include "teacher/the_ture_pic.h"
#include "voice_playback.h"
#include "voice_threads.h"

namespace {

const int kLoggedRecordBytes = 200;  // enough of a record to find it in the lesson

void HideFrames()
{
    g_ShortcutTipShown = 0;
    HideWnd(FindMenuFrame());
    if (CRect_Other* other = g_RectOtherWnd) HideWnd(other->GetSafeHwnd());
    g_VoiceDone = 0;
}

void ResetStepFlags()
{
    g_StepBackEnabled = 1;
    g_StepConfirmed = 0;
    g_PromptPauseMs = 500;
    g_GuidedVoiceOn = 1;
    g_DoneButtonsShown = 0;
    g_InHistoryRange = 0;
}

// A button of a Photoshop message box: clicked in a demonstration, pointed
// out by the bubble and the prompt pieces in guided mode. False when the
// learner took the demonstrated click over (the step runs again).
bool ClickMessageBoxButton(int x, int y, const char* tip, std::initializer_list<CString> prompts)
{
    if (g_bRadio) {
        if (!DemoClick(x, y)) return false;
    } else {
        ShowLineTip(x + 100, y, tip, "");
        BringPhotoshopToFront();
        SpeakPhrases(prompts);
        WaitTipClosedShort(0);
    }
    StepPause(800);
    return true;
}

// A Photoshop message box in front when the step begins. False when the
// learner took its demonstrated click over: nothing more is clicked. The
// main window bears the editor's name too, but is no box: a "确定" seen
// over it is another window's.
bool ClearMessageBox()
{
    HWND front = GetForegroundWindow();
    char title[100] = "";
    if (!front || front == FindPhotoshopWindow() || !GetWindowTextA(front, title, sizeof title) ||
        !strstr(title, "Adobe Photoshop"))
        return true;
    RECT area;
    GetWindowRect(front, &area);
    int x = 0, y = 0;
    // One look at the window serves both buttons ("确定" before "是"): each
    // step begins with it, and a whole-screen capture is its main cost.
    switch (FindFirstDialogText(area, "确定|是", x, y)) {
    case 0:
        if (!ClickMessageBoxButton(x, y, "点击确定按钮", {"点击确定按钮"})) return false;
        if (FindDialogText(area, "取消", x, y)) return ClickMessageBoxButton(x, y, "点击取消按钮", {"点击取消按钮"});
        return true;
    case 1: return ClickMessageBoxButton(x, y, "点击是按钮", {"点击", "是", "按钮"});
    default: return true;
    }
}

void ClearFloatingDocument()
{
    if (!FindWindowA("OWL.DocumentWindow", nullptr)) return;
    RunnerStepNotice(g_CurrentStep + 1, "Vesk提示", "当前窗口为浮动，可能会影响Vesk缩略图放大显示，接下来将引导恢复默认");
    FixFloatingWindows();
}

void HideStepOverlays()
{
    if (CTheTurePic* picture = g_TheTurePicWnd) HideWnd(picture->GetSafeHwnd());
    HideWnd(CSingleAutoRef<CXGWnd>::Existing());
    if (CShortcutKey* hint = g_ShortcutKeyWnd) {
        hint->m_nPressCount = 0;
        hint->m_bKey1Down = 0;
        hint->m_bKey2Down = 0;
        hint->m_bKey3Down = 0;
        hint->m_bKey4Down = 0;
        HideWnd(hint->GetSafeHwnd());
    }
}

void ReadCurrentFields(int number, StepLocals& step)
{
    step.action = StepField(number, 1);
    step.field2 = StepField(number, 2);
    step.label = StepField(number, 7);
}

// A step without an action is passed over, said once in the log: no record
// at all, or one whose field 1 is empty.
RunnerState SkipStepWithoutAction(int number)
{
    const CString record = StepRecordValue(number);
    if (record.IsEmpty())
        g_LogFile.Log("step %d: the lesson has no record %s; the step is passed over", number,
                      StepRecordKey(number).GetString());
    else
        g_LogFile.Log("step %d: record %s names no action (field 1 is empty); the step is passed over", number,
                      StepRecordKey(number).GetString());
    return RunnerState::NextStep;
}

// The rectangular marquee is selected before a step that draws with it,
// unless Refine Edge is open.
void SelectMarqueeTool(const StepLocals& step)
{
    const bool refineEdgeOpen = FindWindowA("PSFloatC", "调整边缘") != nullptr;
    if ((step.action == "LB" || step.action.Find("DRAW_MOVE") >= 0) && atoi(step.field2) == 10 && !refineEdgeOpen)
        GuideClickElement(step.field2);
}

void ResetFlagsBeforeStep(LessonRunner& runner)
{
    g_TipAwaitsNext = 0;
    g_HoldKeyVoiceStop = 0;
    g_HookClickSeen = 0;
    g_KeyActivity = 0;
    g_ReplayRequest = 0;
    g_FinishRequest = 0;
    g_SkipRequest = 0;
    g_StepVoiceOn = 1;
    g_StepHasResultPic = 0;
    runner.step_index = g_CurrentStep;
}

void NoviceGuidedPromptsOn()
{
    if (g_NewbieMode && g_bRadio == 0) {
        g_StepVoiceOn = 1;
        g_HintsEnabled = 1;
    }
}

bool DecideStepPanel(const LessonRunner& runner, const StepLocals& step)
{
    ResultPictureStep input;
    input.number = runner.step_index + 1;
    input.action = step.action;
    input.field2 = step.field2;
    input.label = step.label;
    input.previousAction = step.previousAction;
    input.previousField2 = step.previousField2;
    input.nextRecord = step.nextRecord;
    input.guided = g_bRadio == 0;
    const int tool = atoi(step.field2);
    input.shapeTool = (step.action == "LB" || step.action.Find("DRAW_MOVE") >= 0) && tool > 0 && IsShapeTool();
    ResultPictureFlags start;
    start.panelUp = g_StepPanelShown;
    start.panelDone = g_StepConfirmed;
    ResultPictureFolders folders;
    folders.dataDir = g_DataDir.Get();
    folders.section = g_CourseIniSection.Get();
    folders.screenshotDir = runner.screenshot_dir;
    ResultPictureDecision decision = DecideResultPicture(
        input, start, folders, [](const CString& path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; });
    if (decision.skipStep)
        g_LogFile.Log("step %d: record %s \"%s\": %s; the step is passed over", input.number,
                      StepRecordKey(input.number).GetString(),
                      StepRecordValue(input.number).Left(kLoggedRecordBytes).GetString(), decision.skipWhy);
    return ApplyResultPictureDecision(decision);
}

// A step the learner kept taking over is theirs to do: after this many
// takeovers in a row it runs guided, and waits for the learner as a guided
// step does, instead of being demonstrated (and undone) again and again.
const int kMostTakeovers = 3;

// The step left to the learner is over: the demonstration goes on once a
// step after it starts. A step before it is the way back to it (a menu's
// item whose menu had closed goes back to its title), the learner's too: a
// demonstration of it led straight into the handed step's demonstration,
// taken over again and again. (g_CurrentStep names the step about to run:
// runner.step_index follows it only at the end of the preamble.)
void ResumeDemonstrationAfterHandedStep(LessonRunner& runner)
{
    if (runner.handed_to_learner < 0 || g_CurrentStep <= runner.handed_to_learner) return;
    runner.handed_to_learner = -1;
    g_bRadio = 1;
}

void HandStepToLearnerAfterTakeovers(LessonRunner& runner)
{
    const int step = g_CurrentStep;
    const int takeovers = TakeoversOfStep(step);
    if (!g_bRadio || takeovers < kMostTakeovers) return;
    ForgetTakeovers();
    runner.handed_to_learner = step;
    g_bRadio = 0;
    g_LogFile.Log("step %d: the learner took its demonstration over %d times; the step waits for the learner, guided",
                  step + 1, takeovers);
}

}  // namespace

void ReadNeighbourRecords(int stepIndex, StepLocals& step)
{
    step.previousAction = StepField(stepIndex, 1);
    step.previousField2 = StepField(stepIndex, 2);
    step.previousLabel = StepField(stepIndex, 7);
    step.nextRecord = StepRecordValue(stepIndex + 2);
}

RunnerState RedoStep(LessonRunner& runner)
{
    StepLocals step;
    TakePhotoshopRect();
    WriteLayerSnapshot(g_CurrentStep);
    HideFrames();
    runner.ReadNoviceRecord();
    ResetStepFlags();
    while (g_PauseRequest)
        if (SleepUnlessStopped(100)) return RunnerState::Stopped;
    g_PauseRequest = 0;

    if (ReplayOptionsBeforeStep(runner.step_index)) return RunnerState::RedoStep;
    int number = runner.step_index + 1;
    if (InHistoryRange(number)) g_InHistoryRange = 1;

    if (!ClearMessageBox()) return RunnerState::RedoStep;
    ClearFloatingDocument();
    HideStepOverlays();

    runner.FormatStepKey(number);
    ReadCurrentFields(number, step);
    if (step.action.IsEmpty()) return SkipStepWithoutAction(number);
    SelectMarqueeTool(step);
    g_KeepTipOnClick = 0;
    step.tipText.Empty();
    step.tipTitle.Empty();

    ResumeDemonstrationAfterHandedStep(runner);
    if (g_NewbieMode) NoviceStepMode(runner);
    HandStepToLearnerAfterTakeovers(runner);
    ResetFlagsBeforeStep(runner);
    number = runner.step_index + 1;
    g_StepConfirmed = 0;
    runner.FormatStepKey(number);
    NoviceGuidedPromptsOn();
    g_GuidedVoiceOn = 1;
    if (g_NewbieMode) {
        RunnerState end;
        if (NoviceBeforeTip(runner, end)) return end;
    }

    ReadCurrentFields(number, step);
    if (step.action == "K" && (step.field2 == "221" || step.field2 == "219") && g_bRadio == 0) {
        g_LogFile.Log("step %d: record %s: a bracket key is only demonstrated; the guided step is passed over", number,
                      StepRecordKey(number).GetString());
        return RunnerState::NextStep;
    }
    ReadNeighbourRecords(runner.step_index, step);
    if (!DecideStepPanel(runner, step)) return RunnerState::NextStep;

    NoviceGuidedPromptsOn();
    step.tipText.Empty();
    runner.step_type.Empty();
    runner.ReadStepField(runner.step_type, 0);
    return DispatchStepType(runner);
}
