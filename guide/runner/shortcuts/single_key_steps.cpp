// The single-key flow of a "K" step (its second key code empty): a tool
// letter or digit, Delete, an arrow key, or the bracket keys that change the
// brush size until the options bar shows the step's value.
#include <stdlib.h>

#include "bring_photoshop.h"
#include "demo_takeover.h"
#include "focus.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "models/shortcut_layer_model.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "shortcut/shortcut_key.h"
#include "shortcut_check.h"
#include "shortcut_steps.h"
#include "voice_playback.h"

namespace {

// The bracket-key loop presses at most this often before it gives up on a
// value the options bar never shows.
const int kMaxBracketPresses = 400;

bool IsArrowName(const CString& name)
{
    return name == "Down" || name == "Up" || name == "Left" || name == "Right";
}

// The key cap of an arrow step: the arrow pointing the way of the key.
CString ArrowKeyText(const CString& name)
{
    const char* glyph = name == "Down" ? "↓" : name == "Left" ? "←" : name == "Right" ? "→" : "↑";
    CString text;
    text.Format("%s(%s)", name.GetString(), glyph);
    return text;
}

// The brush size in the options bar's number box.
CString ReadOptionsBarNumber()
{
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    int x = 3, y = 32;
    if (FindPic(0, 0, g_ScreenWidth - 300, g_ScreenHeight,
                ".\\findpic\\小工具栏左边标识0.bmp|.\\findpic\\小工具栏左边标识1.bmp", "000000", 1.0, 0, &vx,
                &vy) >= 0 &&
        PluginCoord(vy) != 0) {
        x = PluginCoord(vx);
        y = PluginCoord(vy);
    }
    return Ocr(x + 66, y + 11, x + 92, y + 28, "c5c5c5-505050", 1.0);
}

// Presses the bracket keys until the options bar shows the target value: a
// reading of 300 or more turns to "[" (smaller), one of 1 or less to "]".
// Checked for a takeover before each press; false when the learner took the
// demonstration over (the step runs again).
bool PressUntilValue(int key, const CString& target)
{
    UseDict(2);
    CString value = ReadOptionsBarNumber();
    bool takenOver = false;
    const auto press = [&] {
        StepPause(100);
        if ((takenOver = TakenOver())) return false;
        KeyPress(key);
        StepPause(100);
        value = ReadOptionsBarNumber();
        return true;
    };
    if (!value.IsEmpty() && value != target && press()) {
        int presses = 1;
        while (value != target) {
            if (++presses > kMaxBracketPresses || GuideStopRequested()) {
                g_LogFile.Log("brush size: the options bar never showed %s (last read \"%s\")", target.GetString(),
                              value.GetString());
                break;
            }
            if (atoi(value) >= 300) key = 219;
            if (atoi(value) <= 1) key = 221;
            if (!press()) break;
        }
    }
    UseDict(1);
    return !takenOver;
}

}  // namespace

CString SingleKeyCombination(int key)
{
    CString text;
    // The checker reads a letter or digit alone as "%d,0,0".
    if (key >= 48 && key <= 90)
        text.Format("%d,0,0", key);
    else
        text.Format("%d,0", key);
    return text;
}

void SingleKeyPrompts(const CString& name, int key, CString prompts[2], int& count)
{
    const CString display = ShortcutDisplayName(name);
    count = 1;
    if (name.Find("自由变换") >= 0) {
        prompts[0] = display;
    } else if (key >= 48 && key <= 90) {
        int open = display.Find('(');
        prompts[0] = open < 0 ? display : display.Left(open);
        if (open >= 0 && open + 1 < display.GetLength()) {
            prompts[1] = display.Mid(open + 1, 1);
            count = 2;
        }
    } else if (display == "→") {
        prompts[0] = "向右";
    } else if (display == "↑") {
        prompts[0] = "向上";
    } else if (display == "←") {
        prompts[0] = "向左";
    } else if (display == "↓") {
        prompts[0] = "向下";
    } else {
        prompts[0] = display;
    }
}

RunnerState RunSingleKeyStep(LessonRunner& runner, const ShortcutRecord& step, CString name)
{
    const int number = runner.step_index + 1;
    const bool guided = g_bRadio == 0;
    if (name.IsEmpty()) {
        name = step.field[6];
    } else if (guided) {
        CString picture;
        picture.Format("%s//截图//%s//%s_result.jpg", g_DataDir.Get().GetString(),
                       g_CourseIniSection.Get().GetString(), name.GetString());
        if (GetFileAttributesA(picture) != INVALID_FILE_ATTRIBUTES) {
            if (name.Find("自由变换") >= 0) {
                if (!TransformOnScreen()) {
                    g_press_key_time_t = 0;
                    return RunnerState::NextStep;
                }
            } else if (name.Find("(Enter)") < 0) {
                g_StepPanelShown = 1;
                g_StepHasResultPic = 0;
                g_StepConfirmed = 0;
                RefreshStepPanel();
            }
        }
    }
    const CString display = ShortcutDisplayName(name);
    if (CShortcutKey* hint = g_ShortcutKeyWnd) hint->m_strKeyText = display;

    if (IsArrowName(name)) {
        // Arrow keys only show their key for a moment; the learner's press is
        // not awaited.
        if (!guided) {
            if (!IsArrowName(StepField(number - 1, 6))) {
                FlashShortcutHint(ArrowKeyText(name), 2000, true);
                StepPause(500);
            }
            // Taken over: the step runs again from its rewound state.
            if (TakenOver()) return RunnerState::RedoStep;
            KeyPress(atoi(step.field[2]));
            if (TakenOver()) return RunnerState::RedoStep;
        } else {
            FlashShortcutHint(ArrowKeyText(name), 2000, false);
            StepPause(500);
            FocusPhotoshopWindow();
            DemoTakeoverCheck();
        }
        g_press_key_time_t = 0;
        return RunnerState::NextStep;
    }

    if (step.field[2] == "46" && name.IsEmpty() && !guided) FlashShortcutHint("清除锚点(Delete)", 1000, true);

    const int key = atoi(step.field[2]);
    const int previousKey = atoi(StepField(number - 1, 2));
    const bool prompted = !(key == previousKey || previousKey == 221 || previousKey == 219 ||
                            (guided && (key == 221 || key == 219)) || name.IsEmpty());
    bool checking = false;
    if (prompted) {
        if (guided) {
            StartShortcutChecker(SingleKeyCombination(key));
            checking = true;
        }
        ShowShortcutHintReleased(display, true);
        StepPause(500);
        CString prompts[2];
        int count = 0;
        SingleKeyPrompts(name, key, prompts, count);
        PlayVoicePrompt("快捷键");
        for (int i = 0; i < count; ++i) PlayVoicePrompt(prompts[i]);
        if (guided) {
            if (SleepUnlessStopped(1000)) return RunnerState::Stopped;
            while (ShortcutHintVisible() && !g_RedoStepRequest)
                if (SleepUnlessStopped(1000)) return RunnerState::Stopped;
        }
        g_KeepTipOnClick = 0;
        HideStepBubble();
    }

    if (!guided) {
        if (ShortcutHintVisible()) {
            StepPause(2000);
            HideShortcutHint();
        }
        StepPause(100);
        FocusWindowAtCursor();
        SwitchKeyboardLayout("00000804");
        // Checked before the key and after it, as a combination is: taken
        // over, the step runs again from its rewound state (the History
        // stepped back only where the key makes a state there).
        const NoHistoryInput noState(ShortcutMakesNoState({key}));
        if (TakenOver()) return RunnerState::RedoStep;
        if (key != 0) KeyPress(key);
        StepPause(100);
        FocusWindowAtCursor();
        if (TakenOver()) return RunnerState::RedoStep;
        if (atoi(step.field[5]) > 0 && !PressUntilValue(key, step.field[5])) return RunnerState::RedoStep;
        BringPhotoshopToFront();
        return ShortcutTail(runner, name);
    }

    // Guided: one checker per step (a second would only retire the first).
    if (!checking && ShortcutHintVisible()) StartShortcutChecker(SingleKeyCombination(key));
    while (ShortcutHintVisible() && !g_RedoStepRequest)
        if (SleepUnlessStopped(500)) return RunnerState::Stopped;
    if (g_RedoStepRequest) return RunnerState::RedoStep;
    if (display.Find("删除图层(Delete)") >= 0) ApplyShortcutToLayerModel(display, g_press_key_time_t);
    if (step.field[2] == "46" && g_CurrentLessonName.Get() == "初识图层") g_doing_layer = "美女";
    BringPhotoshopToFront();
    return ShortcutTail(runner, name);
}
