// The filter dialog's guidance of "M" steps, the same in both modes (the
// learner clicks): the OK button of the filter dialog in front ("LB_DI"
// with "确定"), the Texturizer's Invert option ("LB_DI" with "纹理化"), and an
// item of the dialog's drop-down list ("LJ_S").
#include "periphery_actions.h"

#include <string.h>

#include "bubble_placers.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"

namespace {

const char kFilterDialogClass[] = "PSFilter_WindowClass";
const DWORD kBeforeButtonMs = 500;
const DWORD kAfterButtonMs = 500;      // the short bubble wait's pause, then the action's own
const DWORD kDialogSettlesMs = 1000;
const DWORD kListOpensMs = 500;
const int kItemReads = 21;             // reads of a found line before the frame is drawn there

bool IsFilterDialog(HWND wnd)
{
    char cls[101] = "";
    if (wnd) GetClassNameA(wnd, cls, sizeof cls);
    return !strcmp(cls, kFilterDialogClass);
}

// Until the learner has pressed the OK button: the bubble is closed, or the
// dialog it points at is gone (a press on the filter dialog leaves the bubble
// up, the dialog closing is the click the bubble asked for). true on a redo
// request or the lesson's stop.
bool WaitOkPressed(HWND dialog)
{
    HWND bubble = FindStepBubble();
    for (;;) {
        if (!OverlayShown(bubble)) return false;
        if (!IsWindowVisible(dialog)) {
            HideStepBubble();
            return false;
        }
        StepPause(10);
        if (RedoOrStop()) return true;
    }
}

// The frame and the bubble of a step that runs again.
RunnerState LeaveForRedo()
{
    HideOverlay(FindMenuFrame());
    HideStepBubble();
    return RunnerState::RedoStep;
}

// The OK button of the filter dialog in front, framed by the bubble; the
// learner clicks it. Ends the step (true) or finds no button (false).
bool GuideOkButton(int number, RunnerState& end)
{
    HWND front = GetForegroundWindow();
    if (!IsFilterDialog(front)) return false;
    RECT dialog;
    int x = 0, y = 0;
    if (!GetWindowRect(front, &dialog) || !FindDialogText(dialog, "确定", x, y)) return false;
    ShowLineTipOwnedDir3(x, y, "点击确定按钮", "");
    g_VoiceOn = 1;
    g_StepVoiceOn = 1;
    g_GuidedVoiceOn = 1;
    SpeakPhrases({"点击确定按钮"});
    if (WaitOkPressed(front)) {
        end = LeaveForRedo();
        return true;
    }
    StepPause(kAfterButtonMs);
    StepPause(kAfterButtonMs);
    DeleteFileA(".//init_ps.ini");  // the filter changed Photoshop's own settings
    g_LogFile.Log("step %d: the filter dialog or the bubble on its OK button closed", number);
    end = RunnerState::NextStep;
    return true;
}

// The red frame's wait of these steps: the learner's click inside it.
// true on a redo request or the lesson's stop.
bool WaitFrameClicked() { return WaitFrameHidden(FrameWait::RedoCheckOnly); }

// The item of the open list ("ComboLBox") framed: the line found first is
// read back whole, and a line that holds more than the item gives way to the
// next one below it. false (logged) when no open list shows the item.
bool FrameListItem(int number, const CString& item)
{
    HWND list = FindShownWindow("ComboLBox");
    RECT c;
    if (!list || !GetWindowRect(list, &c)) {
        g_LogFile.Log("step %d: record %s: no drop-down list opened", number, StepRecordKey(number).GetString());
        return false;
    }
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    if (FindStrFast(c.left - 10, c.top - 10, c.right, c.bottom + 10, item, "000000-000000", 1.0, &vx, &vy) < 0) {
        g_LogFile.Log("step %d: record %s: the open list shows no \"%s\"", number, StepRecordKey(number).GetString(),
                      item.GetString());
        return false;
    }
    int x = PluginCoord(vx), y = PluginCoord(vy);
    for (int read = 0; read < kItemReads; ++read) {
        if (Ocr(x - 15, y - 5, c.right, y + 15, "000000-000000", 1.0) == item) break;
        // Further down; when no other line holds it, the frame stays on the last one found.
        if (FindStrFast(c.left - 10, y + 10, c.right, c.bottom + 10, item, "000000-000000", 1.0, &vx, &vy) < 0) break;
        x = PluginCoord(vx);
        y = PluginCoord(vy);
    }
    WriteMenuRectBmp8(x, y, c.right - c.left + 10, 15);
    return true;
}

}  // namespace

RunnerState RunFilterButtonStep(LessonRunner& runner)
{
    const int n = runner.step_index + 1;
    StepPause(kBeforeButtonMs);
    const CString button = StepField(n, 3);
    RunnerState end = RunnerState::NextStep;
    if (button == "确定" && GuideOkButton(n, end)) {
        if (end == RunnerState::NextStep) ForgetRetreats(runner);
        return end;
    }
    // The next step guides the dialog's list.
    if (StepField(n + 1, 1) == "LJ_S") return RunnerState::NextStep;
    StepPause(kDialogSettlesMs);
    if (button == "纹理化") {
        int bubbleY = 0;
        CString why;
        if (!ReadNumberField(n, 5, bubbleY, why)) return RefusePeripheryRecord(n, why);
        RECT dialog;
        if (!GetWindowRect(GetForegroundWindow(), &dialog)) return DispatchMoreActions(runner);
        WriteMenuRectBmp8(dialog.right - 250, dialog.top + 292, 85, 22);  // over the Invert option
        g_KeepTipOnClick = 1;
        ShowLineTipOwnedDir3(dialog.right - 300, -bubbleY, "点击反相", "");
        SpeakPhrases({"点击", "反相"});
        if (WaitFrameClicked()) return LeaveForRedo();
        HideOverlay(FindMenuFrame());
        HideStepBubble();
    }
    return DispatchMoreActions(runner);
}

RunnerState RunFilterListStep(LessonRunner& runner)
{
    const int n = runner.step_index + 1;
    CString item, why;
    int rightToLeft = 0, listY = 0, rightToRight = 0;
    if (!ReadNameField(n, 3, item, why) || !ReadNumberField(n, 4, rightToLeft, why) ||
        !ReadNumberField(n, 5, listY, why) || !ReadNumberField(n, 6, rightToRight, why))
        return RefusePeripheryRecord(n, why);
    if (rightToLeft - rightToRight + 10 <= 0)
        return RefusePeripheryRecord(n, FormatString("the list's ends %d and %d leave it no width", rightToLeft,
                                                     rightToRight));
    StepPause(kDialogSettlesMs);
    HWND dialog = FindShownWindow(kFilterDialogClass);
    RECT r;
    if (!dialog || !GetWindowRect(dialog, &r)) {
        g_LogFile.Log("step %d: record %s: no filter dialog is open; its list is not guided", n,
                      StepRecordKey(n).GetString());
        return DispatchMoreActions(runner);
    }
    const RECT frame = FilterListFrame(r, rightToLeft, listY, rightToRight, DialogScaleShift(g_DisplayScalePercent));
    WriteMenuRectBmp8(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
    g_KeepTipOnClick = 1;
    ShowLineTipOwnedDir3(r.right - 300, listY, FormatString("点击红框提示位置，选择%s", item.GetString()), "");
    SpeakPhrases({"点击", "红框提示位置"});
    StepPause(g_PromptPauseMs);
    SpeakPhrases({"选择", item});
    // The learner clicks the list open.
    if (WaitFrameClicked()) return LeaveForRedo();
    HideOverlay(FindMenuFrame());
    StepPause(kListOpensMs);
    if (FrameListItem(n, item) && WaitFrameClicked()) return LeaveForRedo();
    HideStepBubble();
    return DispatchMoreActions(runner);
}
