#include "bubble/line_tip_commands.h"

#include <stdlib.h>

#include "bring_photoshop.h"
#include "folders.h"
#include "globals.h"
#include "ini_fields.h"
#include "launcher_handover.h"
#include "overlay_services.h"
#include "snapshot.h"
#include "step_backward.h"
#include "teacher/teacher_pictures.h"

namespace {

const char kNoviceSwitchTitle[] = "Vesk提示";
const char kNoviceSwitchText[] = "Vesk引导将进入小白模式，当前课程会暂停演示，结束小白模式就会恢复到当前课程";
const char kStepBackReminder[] = "下次需要返回历史步骤，任何时间点都可以通过快捷键：Ctrl+Alt+Z 返回上一步。";
const char kVoiceEditorTitle[] = "编辑语音提示";
// Label field of a step record; text field of a prompt record.
const int kLabelField = 7;
const int kPromptTextField = 7;
// Adjustments whose name the editor keeps when the properties panel is open.
const char* const kAdjustmentNames[] = {"色阶", "曲线", "通道混和器", "可选颜色", "色彩平衡"};

void HideBubble(HWND bubble)
{
    if (bubble) ShowWindow(bubble, SW_HIDE);
}

void HoldRunner(int hold)
{
    g_StopVoice = hold;
    g_PauseRequest = hold;
    g_RedoStepRequest = hold;
}

// The prompt spoken after the current step, blanks trimmed; empty when missing.
CString ReadAfterPrompt()
{
    const CString section = g_CourseIniSection;
    CString key;
    key.Format("_%s%d后", (const char*)section, g_CurrentStep + 1);
    CString text;
    ReadIniStarField(g_CourseIniPath.Get(), section, key, text, kPromptTextField);
    text.Trim(' ');
    return text;
}

void SwitchToNoviceLesson()
{
    g_IgnoreLearnerClicks = 1;
    if (ShowRecoveryMessage(nullptr, kNoviceSwitchTitle, kNoviceSwitchText) == 1 && StartNoobLesson()) {
        // The novice program restarts the client with "#NoobBack" later.
        EndForNoviceLesson();
        return;
    }
    // Declined, or the novice program did not start: the lesson goes on.
    g_IgnoreLearnerClicks = 0;
}

void EditVoicePrompt(HWND bubble, const CString& text)
{
    HoldRunner(1);
    const CString afterPrompt = ReadAfterPrompt();
    DeriveYangShiName();
    if (ShowVoicePromptEditor(nullptr, kVoiceEditorTitle, text, 0) == 1) {
        HideBubble(bubble);
        CString label;
        ReadStepField(g_CurrentStep + 1, kLabelField, label);
        // The bubble showed the step's after-prompt, so the step was already
        // done in Photoshop: undo it before the runner repeats it.
        if (!label.IsEmpty() && afterPrompt == text) {
            Sleep(200);
            PressStepBackward();
        }
        HideBubble(bubble);
    }
    HoldRunner(0);
    HideBubble(bubble);
}

void StepBack(HWND bubble)
{
    HoldRunner(1);
    HideBubble(bubble);
    CString noReminder;
    ReadIniField(".//advice_lishi.ini", "lishi", "lishi", noReminder, 0);
    if (atoi(noReminder) == 0) ShowRecoveryMessage(nullptr, kNoviceSwitchTitle, kStepBackReminder);
    DeleteFileA(".//SetPropertyList.ini");
    // The rewind thread releases the runner when the learner has chosen.
    StartHistoryRewind();
}

}  // namespace

LineTipCommand LineTipCommandFor(const CString& controlName)
{
    static const struct {
        const char* name;
        LineTipCommand command;
    } kCommands[] = {
        {"xiaobaibtn", LineTipCommand::NoviceSwitch},      {"next_step_line", LineTipCommand::NextStep},
        {"edit_message", LineTipCommand::EditVoicePrompt}, {"step_back_btn", LineTipCommand::StepBack},
        {"closebtn", LineTipCommand::Close},
    };
    CString name = controlName;
    name.MakeLower();
    for (const auto& entry : kCommands) {
        if (name.CompareNoCase(entry.name) == 0) return entry.command;
    }
    return LineTipCommand::None;
}

void RunLineTipCommand(LineTipCommand command, HWND bubble, const CString& text)
{
    switch (command) {
    case LineTipCommand::NoviceSwitch:
        SwitchToNoviceLesson();
        break;
    case LineTipCommand::NextStep:
        HideBubble(bubble);
        BringPhotoshopToFront();
        break;
    case LineTipCommand::EditVoicePrompt:
        EditVoicePrompt(bubble, text);
        break;
    case LineTipCommand::StepBack:
        StepBack(bubble);
        break;
    case LineTipCommand::Close:
        HideBubble(bubble);
        break;
    case LineTipCommand::None:
        break;
    }
}

BOOL StartNoobLesson()
{
    SaveLessonSnapshot();
    return StartNoviceProgram(g_NoobLesson.Get() + "#Noob");
}

void DeriveYangShiName()
{
    if (FindWindowA("PSFloatC", "图层样式")) {
        CString label;
        if (ReadStepField(g_CurrentStep + 1, kLabelField, label) && !label.IsEmpty()) g_strYangShiName.Set(label);
        return;
    }
    if (!FindWindowA("OWL.FrameDrawer", nullptr)) {
        g_strYangShiName.Set("");
        return;
    }
    const CString name = g_strYangShiName;
    for (const char* adjustment : kAdjustmentNames) {
        if (name.Find(adjustment) >= 0) return;
    }
    g_strYangShiName.Set("");
}
