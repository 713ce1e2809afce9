#include "effect_dialog_steps.h"

#include <atomic>
#include <memory>

#include "bubble_placers.h"
#include "dialog_children.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/dialog_step_idioms.h"
#include "idioms/material_folder.h"
#include "idioms/record_fields.h"
#include "idioms/step_idioms.h"
#include "lighting_picture/lighting_picture.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "plugin_wrappers.h"
#include "ui_thread.h"
#include "voice_threads.h"
#include "window_answers.h"

const char kDisplaceDialogTitle[] = "选取一个置换图";

namespace {

const int kDisplaceSearchRecords = 99;
const DWORD kFolderShownMs = 100;
const DWORD kDialogPollMs = 100;
const DWORD kLightingSettlesMs = 2000;
const DWORD kLightingPictureShowsMs = 5000;  // the UI thread makes it behind the work asked before
// The filter's "确定" may take a while to come after the menu opened it; once
// the editor has shown none for this long (the filter never opened, or the
// learner cancelled it), nothing can confirm it any more.
const DWORD kNoConfirmButtonMs = 10000;
const char kLightingInstruction[] =
    "参照左侧老师截屏，调好光源角度与位置，然后设置红框标注参数。设置完成后点击顶部确定按钮";

bool Shown(HWND window) { return window && IsWindowVisible(window); }

BOOL CALLBACK FindEditorConfirm(HWND wnd, LPARAM found)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(wnd, &pid);
    if (pid == GetCurrentProcessId() || !IsWindowVisible(wnd)) return TRUE;
    const HWND button = FindDialogButton(wnd, "确定");
    if (!button || !IsWindowVisible(button)) return TRUE;
    *(bool*)found = true;
    return FALSE;
}

// A shown window of the editor's with a shown "确定": what the learner
// presses to confirm the filter (the mouse hook then closes the picture).
bool EditorShowsConfirm()
{
    bool found = false;
    EnumWindows(FindEditorConfirm, (LPARAM)&found);
    return found;
}

// The file dialog's name box given the folder, then Enter: the dialog shows
// the folder. false when the dialog has no name box.
bool ShowFolderInDialog(HWND dialog, const CString& folder)
{
    g_DialogEditBox = nullptr;  // never an earlier dialog's box
    if (dialog) EnumChildWindows(dialog, FindEditProc, 0);
    HWND box = g_DialogEditBox;
    if (!box) return false;
    SetWindowTextAsked(box, folder.GetString());
    StepPause(kFolderShownMs);
    KeyPress(VK_RETURN);
    StepPause(kFolderShownMs);
    return true;
}

// The lighting teacher picture, made, shown and destroyed by the UI thread
// (a modal box never runs on the lesson thread's stack), held until the hook
// hides it (the learner confirmed the filter), a redo is asked for, the
// lesson stops, or the editor has long shown no "确定" that could confirm
// the filter (in a demonstration as well: the learner does this step). The
// whole wait is the learner's time.
void HoldLightingPicture(int number)
{
    const LearnersTime settingTheLight;
    auto held = std::make_shared<std::unique_ptr<CTheTurePic2>>();
    if (!PostToUiThread([held, number] {
            auto picture = std::make_unique<CTheTurePic2>();
            if (picture->CreateShown()) *held = std::move(picture);
            else g_LogFile.Log("step %d: the lighting teacher picture could not be made", number);
        })) {
        g_LogFile.Log("step %d: no UI thread shows the lighting teacher picture", number);
        return;
    }
    bool stopped = false;
    for (DWORD waited = 0; !Shown(FindLightingPicture()) && !stopped; waited += kDialogPollMs) {
        if (waited >= kLightingPictureShowsMs) {
            g_LogFile.Log("step %d: the lighting teacher picture did not show within %d ms", number,
                          (int)kLightingPictureShowsMs);
            break;
        }
        stopped = SleepUnlessStopped(kDialogPollMs);
    }
    for (DWORD confirmSeen = GetTickCount(); !stopped && !RedoOrStop() && Shown(FindLightingPicture());) {
        if (EditorShowsConfirm()) {
            confirmSeen = GetTickCount();
        } else if (GetTickCount() - confirmSeen >= kNoConfirmButtonMs) {
            g_LogFile.Log("step %d: record %s: the editor has shown no \"确定\" to confirm the lighting filter for %d ms; "
                          "the teacher picture goes",
                          number, StepRecordKey(number).GetString(), (int)kNoConfirmButtonMs);
            break;
        }
        stopped = SleepUnlessStopped(kDialogPollMs);
    }
    // Behind the work that made it: the picture goes whether or not it showed.
    PostToUiThread([held] {
        if (*held) (*held)->DestroyWindow();
        held->reset();
    });
}

}  // namespace

int DisplaceStepIndex(int stepIndex)
{
    for (int key = stepIndex + 1; key <= stepIndex + kDisplaceSearchRecords; ++key)
        if (StepField(key, 1) == "S_ZHIHUAN" && StepField(key, 2) == "置换") return key - 1;
    return stepIndex;
}

RunnerState RunDisplaceMapStep(LessonRunner& runner)
{
    const int n = runner.step_index + 1;
    CString folder, why;
    if (!CurrentMaterialFolder(folder, why)) return RefusePeripheryRecord(n, why);
    const int next = DisplaceStepIndex(runner.step_index);
    HWND dialog = FindShownWindow("#32770", kDisplaceDialogTitle);
    RECT r = {};
    if (dialog) GetWindowRect(dialog, &r);
    if (!ShowFolderInDialog(dialog, folder))
        g_LogFile.Log("step %d: record %s: no displace file dialog with a name box is open", n,
                      StepRecordKey(n).GetString());
    // The learner works in the dialog, choosing the file: those presses on
    // the editor's window keep the instruction up until the dialog closes.
    g_KeepTipOnClick = 1;
    // Never turned over the dialog: its Open button lies below the tip.
    ShowLineTipOwnedDir2(r.right, r.bottom - 200, "选择刚刚保存的PSD文件，然后点击【打开】按钮", "", r);
    g_GuidedVoiceOn = 1;
    SpeakPhrases({"选择刚刚保存的PSD文件"});
    StepPause(g_PromptPauseMs);
    SpeakPhrases({"然后点击打开按钮"});
    while (dialog && IsWindowVisible(dialog) && !GuideStopRequested()) StepPause(kDialogPollMs);
    g_KeepTipOnClick = 0;
    HideStepBubble();
    g_LogFile.Log("step %d: the displace map's dialog is closed; the lesson goes on after step %d", n, next + 1);
    runner.step_index = next;
    return RunnerState::NextStep;
}

RunnerState RunLightingStep(LessonRunner& runner)
{
    const int n = runner.step_index + 1;
    const POINT beside = {g_ScreenWidth - 250, 300};
    if (g_NewbieMode && !TipField(TipKind::During, n, 7).IsEmpty()) {
        NoviceDuringTipAtTarget(n, ShowLineTipOwnedDir3, beside, {});
    } else {
        ShowLineTipOwnedDir3(beside.x, beside.y, kLightingInstruction, "");
        if (HANDLE voice = CreateThread(nullptr, 0, LightingVoiceThread, nullptr, 0, nullptr)) CloseHandle(voice);
    }
    HoldLightingPicture(n);
    HWND frame = FindMenuFrame();
    while (OverlayShown(frame) && !RedoOrStop()) StepPause(kDialogPollMs);
    StepPause(kLightingSettlesMs);
    // The learner set the filter, in a demonstration too: their clicks on it
    // take no demonstrated step after it over.
    LearnerPartDone();
    return DispatchMoreActions(runner);
}
