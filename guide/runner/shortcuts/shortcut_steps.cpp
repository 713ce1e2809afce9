#include "shortcut_steps.h"

#include <stdlib.h>

#include <algorithm>

#include "bring_photoshop.h"
#include "bubble_placers.h"
#include "demo_takeover.h"
#include "focus.h"
#include "globals.h"
#include "idioms/record_fields.h"
#include "idioms/record_text.h"
#include "loop/runner_services.h"
#include "guide_stop.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "shortcut/shortcut_key.h"
#include "shortcut_check.h"
#include "models/shortcut_layer_model.h"
#include "single_auto_ref.h"
#include "idioms/step_idioms.h"
#include "teacher_bar/teacher_bar.h"
#include "tip_bubble/tip_wnd.h"
#include "voice_playback.h"

namespace {

const char kNudgeText[] =
    "按键盘上面上下左右方向键，轻移对象到目标位置（每按一次移动1像素，按住Shift  键，再按方向键，一次可移动10像素）";

int KeyCode(const CString& field) { return atoi(field); }

// A key-code field the checker can match and the demonstration can press:
// a virtual-key code (1 to 254). The further keys of a combination (fields
// 3 to 5 when field 3 is given) may also be none (empty or 0), but not a
// word or a code beyond the range (a huge number, a negative one): a key no
// keyboard has, which a guided learner could never press.
bool KeyCodeFieldUsable(const CString& field, bool required)
{
    if (!required && field.IsEmpty()) return true;
    char* end = nullptr;
    const long code = strtol(field, &end, 10);  // saturates on overflow
    if (required) return code > 0 && code <= 254;
    return *end == '\0' && code >= 0 && code <= 254;
}

// The lessons' shortcut names are some 30 bytes long. The hint grows 10 px
// a byte of its key text past its template, so at this length it is about
// as wide as a screen already; the name also names the voice pack's prompt.
const int kLongestShortcutNameBytes = 64;

// The step's shortcut name (field 8, else 7, else 6) is one the hint can show
// whole; false, with why set, otherwise.
bool ShortcutNameShowable(const ShortcutRecord& step, CString& why)
{
    for (int f = 8; f >= 6; --f) {
        if (step.field[f].IsEmpty()) continue;
        if (step.field[f].GetLength() <= kLongestShortcutNameBytes) return true;
        why = FormatString("field %d is %d bytes long, longer than any shortcut's name", f, step.field[f].GetLength());
        return false;
    }
    return true;
}

// A DRAW_MOVE step with the move tool (60) as record `number`.
bool IsMoveToolDrag(int number)
{
    return StepField(number, 1) == "DRAW_MOVE" && atoi(StepField(number, 2)) == 60;
}

// Waits while the hint is up, polling every pollMs. false when the program
// asked the runner to stop.
bool WaitWhileHintVisible(DWORD pollMs)
{
    while (ShortcutHintVisible()) {
        if (SleepUnlessStopped(pollMs)) return false;
        if (g_RedoStepRequest) break;
    }
    return true;
}

// The learner nudges the selection with the arrow keys as often as needed
// and confirms on the step panel.
RunnerState NudgeFlow(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    g_press_key_time_t = 0;
    g_StepPanelShown = 1;
    g_StepHasResultPic = 1;
    g_StepConfirmed = 0;
    RefreshStepPanel();
    if (!PlayDuringTip(number, PlaceBubbleTableA, PositionParse::WordsOnly)) {
        if (g_HintsEnabled) ShowLineTipType2(g_standard_x, g_standard_y, kNudgeText, "");
        PlayVoicePrompt("按键盘上面上下左右方向键");
        StepPause(g_PromptPauseMs);
        PlayVoicePrompt("轻移对象到目标位置");
    }
    while (g_StepConfirmed != 1 && !g_RedoStepRequest)
        if (SleepUnlessStopped(100)) return RunnerState::Stopped;
    return g_RedoStepRequest ? RunnerState::RedoStep : RunnerState::NextStep;
}

// The demonstration's press of the combination, checked for a takeover
// before each key goes down; false when the learner took it over (the
// hand-over has let go of the keys held and rewound the step).
bool PressInDemonstration(const ShortcutRecord& step, const CString& secondKey)
{
    const int first = KeyCode(step.field[2]), second = KeyCode(secondKey), third = KeyCode(step.field[4]);
    const auto takenOver = [] { return DemoTakeoverCheck() == 2; };
    if (takenOver()) return false;
    KeyDown(first);
    if (third) {
        StepPause(300);
        if (takenOver()) return false;
        KeyDown(second);
        StepPause(300);
        if (takenOver()) return false;
        KeyPress(third);
        StepPause(300);
        KeyUp(second);
        StepPause(300);
    } else {
        StepPause(500);
        if (takenOver()) return false;
        KeyPress(second);
        StepPause(500);
    }
    KeyUp(first);
    return !takenOver();
}

// A combination: the hint with its key caps, the prompts, and the press
// (the learner's or the demonstration's).
RunnerState ShortcutFlow(LessonRunner& runner, const ShortcutRecord& step, CString name, const CString& secondKey,
                         int run)
{
    g_press_key_time_t = run == 0 ? 0 : run + 1;
    if (secondKey.IsEmpty()) return RunSingleKeyStep(runner, step, name);
    if (name.IsEmpty()) name = step.field[6];
    const CString display = ShortcutDisplayName(name);
    const bool guided = g_bRadio == 0;
    // Each step of a demonstrated run is one press.
    const int presses = guided ? g_press_key_time_t.load() : 0;

    if (CShortcutKey* hint = g_ShortcutKeyWnd) {
        hint->m_nPressCount = g_press_key_time_t.load();
        if (name == "切换屏幕模式(F)") {
            hint->m_strTipText = "切换到英文输入法，连按三次可以在三种屏幕模式之间切换";
            hint->m_nPressCount = 0;
        }
        if (Contains(name, "Tab")) hint->m_strTipText = "";
    }
    ShowShortcutHintReleased(display, true);
    BringPhotoshopToFront();
    if (guided)
        StartShortcutChecker(
            ShortcutCombination(step.field[2], secondKey, step.field[4], step.field[5]));
    PlayVoicePrompt("快捷键");
    PlayVoicePrompt(display);
    // Taken over: the step runs again from its rewound state, which steps
    // the History back only where the keys make a state there.
    if (!guided) {
        const NoHistoryInput noState(
            ShortcutMakesNoState({KeyCode(step.field[2]), KeyCode(secondKey), KeyCode(step.field[4])}));
        if (!PressInDemonstration(step, secondKey)) return RunnerState::RedoStep;
    }
    if (guided) {
        if (!WaitWhileHintVisible(500)) return RunnerState::Stopped;
        HideWnd(CSingleAutoRef<CTipWnd>::Existing());
        if (g_RedoStepRequest) return RunnerState::RedoStep;
    }
    if (ApplyShortcutToLayerModel(display, presses) == LayerUpdateResult::EndStepNow) {
        g_press_key_time_t = 0;
        return RunnerState::NextStep;
    }
    BringPhotoshopToFront();
    return ShortcutTail(runner, name);
}

void ShowAfterTipBubble(const LessonRunner& runner, int position, const CString& text, const CString& title)
{
    if (InIntroLesson() && (runner.step_index == 31 || runner.step_index == 36)) {
        ShowLineTipWhenPhotoshopActive(1, 1, text, title);
        return;
    }
    switch (position) {
    case 2: ShowLineTipType2(1, 1, text, title); break;
    case 4: ShowLineTipWhenPhotoshopActive(1, 1, text, title); break;
    case 3: ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, text, title); break;
    case 1: {
        int w = GetSystemMetrics(SM_CXFULLSCREEN), h = GetSystemMetrics(SM_CYFULLSCREEN);
        ShowLineTip(w / 3, h - h / 6 - 50, text, title);
        break;
    }
    default: break;
    }
}

// The novice after tip of a "K" step. true when the step is to run again.
bool ShortcutAfterTip(const LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    if (!g_NewbieMode) return false;
    const CString text = TipField(TipKind::After, number, 7);
    if (text.IsEmpty()) return false;
    const bool guided = g_bRadio == 0;
    if (guided) g_TipAwaitsNext = 1;
    if (TipField(TipKind::After, number, 2) == "完成1") {
        ShowHintBesidePanel("完成", "自由操作模式");
        g_FinishRequest = 0;
    }
    g_StepVoiceOn = 1;
    if (guided)
        ShowAfterTipBubble(runner, TipPosition(TipField(TipKind::After, number, 1), PositionParse::WordsOnly), text,
                           TipField(TipKind::After, number, 6));
    RunnerPlayVoiceFile(NoviceVoicePath(TipRecordKey(TipKind::After, number)));
    if (guided) {
        WaitBubbleHidden();
        g_TipAwaitsNext = 0;
    }
    HideStepBubble();
    return g_RedoStepRequest != 0;
}

}  // namespace

CString ShortcutRecord::Name(bool fallbackToField6) const
{
    if (!field[8].IsEmpty()) return field[8];
    if (!field[7].IsEmpty()) return field[7];
    return fallbackToField6 ? field[6] : CString();
}

ShortcutRecord ReadShortcutRecord(int number)
{
    ShortcutRecord record;
    for (int i = 0; i < 9; ++i) record.field[i] = StepField(number, i);
    return record;
}

CString ShortcutDisplayName(const CString& name)
{
    int dot = name.Find('.');
    return dot < 0 ? name : name.Mid(dot + 1);
}

bool ShortcutMakesNoState(std::vector<int> keys)
{
    const int kCtrl = VK_CONTROL, kShift = VK_SHIFT, kAlt = VK_MENU;
    static const std::vector<std::vector<int>> kNoState = {
        {kShift, kCtrl, 'S'}, {kCtrl, 'S'}, {kCtrl, kAlt, 'S'}, {kCtrl, 'O'}, {kCtrl, 'C'}, {kShift, kCtrl, 'C'},
        {kCtrl, VK_ADD}, {kCtrl, VK_SUBTRACT}, {kCtrl, VK_OEM_PLUS}, {kCtrl, VK_OEM_MINUS}, {kCtrl, '0'},
        {kCtrl, kAlt, '0'}, {kCtrl, '1'}, {kCtrl, 'H'}, {kCtrl, 'R'}, {kCtrl, VK_OEM_1}, {kCtrl, VK_OEM_7},
        {kCtrl, VK_TAB}, {VK_TAB}, {VK_OEM_4}, {VK_OEM_6},
    };
    keys.erase(std::remove(keys.begin(), keys.end(), 0), keys.end());
    std::sort(keys.begin(), keys.end());
    if (keys.size() == 1 && keys[0] >= 'A' && keys[0] <= 'Z' && keys[0] != 'Q') return true;
    return std::any_of(kNoState.begin(), kNoState.end(), [&keys](std::vector<int> listed) {
        std::sort(listed.begin(), listed.end());
        return listed == keys;
    });
}

CString ShortcutCombination(const CString& first, const CString& second, const CString& third, const CString& fourth)
{
    CString text;
    if (KeyCode(fourth) != 0)
        text.Format("%d,%d,%d,%d", KeyCode(first), KeyCode(second), KeyCode(third), KeyCode(fourth));
    else
        text.Format("%d,%d,%d", KeyCode(first), KeyCode(second), KeyCode(third));
    return text;
}

int CountShortcutRun(const ShortcutRecord& step, int number, int stepCount)
{
    const CString name = step.Name(false);
    if (Contains(name, "清除")) return 0;
    int run = 0;
    for (int k = number + 1; k < stepCount; ++k) {
        ShortcutRecord next = ReadShortcutRecord(k);
        bool same;
        if (Contains(name, "复制轻移对象"))
            same = next.field[1] == step.field[1] && Contains(next.field[7], "复制轻移对象");
        else if (Contains(name, "轻移对象"))
            same = Contains(next.field[7], "轻移对象");
        else if (Contains(name, "轻移外框"))
            same = Contains(next.field[7], "轻移外框");
        else {
            same = true;
            for (int f = 1; f <= 6; ++f) same = same && next.field[f] == step.field[f];
        }
        if (!same) break;
        ++run;
    }
    return run;
}

RunnerState RunShortcutStep(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    const ShortcutRecord step = ReadShortcutRecord(number);
    if (step.field[1] != "K") return ShortcutTail(runner, step.Name(false));
    // Field 5 of a single key is the value its presses reach, no key.
    const int lastKeyField = step.field[3].IsEmpty() ? 2 : 5;
    for (int f = 2; f <= lastKeyField; ++f)
        if (!KeyCodeFieldUsable(step.field[f], f == 2))
            return RefusePeripheryRecord(number, FormatString("field %d \"%s\" is no key code", f, step.field[f].Left(20).GetString()));
    CString why;
    if (!ShortcutNameShowable(step, why)) return RefusePeripheryRecord(number, why);
    CString name = step.Name(false);
    CString secondKey = step.field[3];

    if ((Contains(name, "置入(Enter)") || Contains(name, "自由变换提交(Enter)")) && !TransformOnScreen())
        return RunnerState::NextStep;  // nothing to commit

    int run = 0;
    if (Contains(name, "清除"))
        secondKey = "46";
    else
        run = CountShortcutRun(step, number, runner.step_count);
    if (Contains(name, "轻移外框") && (IsMoveToolDrag(number - 1) || IsMoveToolDrag(number + run))) {
        runner.step_index += run;  // the move tool's drag has placed the box already
        return RunnerState::NextStep;
    }

    if (g_bRadio == 0) {
        if (Contains(step.field[6], "切换屏幕模式")) {
            name = "切换屏幕模式(F)";
            secondKey = "切换屏幕模式(F)";
        }
        if (Contains(step.field[6], "Tab")) secondKey = "0";
        runner.step_index += run;  // the run is taught as one step
        if (!Contains(name, "复制轻移对象") && (Contains(name, "轻移对象") || Contains(name, "轻移外框")))
            return NudgeFlow(runner);
    }
    return ShortcutFlow(runner, step, name, secondKey, run);
}

RunnerState ShortcutTail(LessonRunner& runner, const CString& name)
{
    g_press_key_time_t = 0;
    if (ShortcutAfterTip(runner)) return RunnerState::RedoStep;
    g_ShortcutTipShown = 0;
    HideShortcutHint();
    StepPause(500);
    if (Contains(name, "清除")) StepPause(500);

    HWND box = FindShownWindow("#32770", "Adobe Photoshop CS6");
    char text[100] = "";
    if (box) GetWindowTextA(box, text, sizeof text);
    if (box && strstr(text, "Adobe Photoshop")) {
        RECT r;
        GetWindowRect(box, &r);
        g_GuidedVoiceOn = 1;
        ShowLineTipType2(r.right, r.top + 10, "点击确定按钮", "");
        g_GuidedVoiceOn = 1;
        PlayVoicePrompt("点击确定按钮");
        WaitBubbleHidden(10, false);
    }
    return RunnerState::NextStep;
}

void FlashShortcutHint(const CString& keyText, DWORD ms, bool invalidate)
{
    ShowShortcutHintReleased(keyText, invalidate);
    StepPause(ms);
    HideShortcutHint();
}
