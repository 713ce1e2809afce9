#include "step_idioms.h"

#include "loop/lesson_runner.h"
#include "loop/runner_states.h"
#include "loop/step_outcomes.h"

#include <stdio.h>
#include <stdlib.h>

#include "bring_photoshop.h"
#include "bubble/line_tip_wnd.h"
#include "bubble_placers.h"
#include "demo_takeover.h"
#include "focus.h"
#include "globals.h"
#include "keyboard_layouts.h"
#include "loop/runner_services.h"
#include "guide_stop.h"
#include "ini_fields.h"
#include "log_file.h"
#include "material_folder.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "shortcut/shortcut_key.h"
#include "shortcut_check.h"
#include "simulated_input.h"
#include "single_auto_ref.h"
#include "step_panel/step_panel.h"
#include "teacher_bar/teacher_bar.h"
#include "voice_playback.h"
#include "voice_threads.h"

namespace {

const char* TipSuffix(TipKind kind)
{
    switch (kind) {
    case TipKind::Before: return "前";
    case TipKind::During: return "中";
    case TipKind::After: return "后";
    }
    return "";
}

}  // namespace

// ---- The lesson script ----------------------------------------------------

CString StepRecordKey(int number)
{
    CString key;
    key.Format("%s%d", g_CourseIniSection.Get().GetString(), number);
    return key;
}

CString TipRecordKey(TipKind kind, int number)
{
    CString key;
    key.Format("_%s%d%s", g_CourseIniSection.Get().GetString(), number, TipSuffix(kind));
    return key;
}

CString StepField(int number, int field)
{
    CString out;
    ReadIniField(g_CourseIniPath.Get(), g_CourseIniSection.Get(), StepRecordKey(number), out, field);
    return out;
}

CString StepRecordValue(int number)
{
    // Cut as a read into 1024 bytes would cut it.
    return ReadIniValue(g_CourseIniPath.Get(), g_CourseIniSection.Get(), StepRecordKey(number)).Left(1023);
}

CString TipField(TipKind kind, int number, int field)
{
    CString out;
    ReadIniStarField(g_CourseIniPath.Get(), g_CourseIniSection.Get(), TipRecordKey(kind, number), out, field);
    return out;
}

int TipPosition(const CString& field, PositionParse parse)
{
    static const char* const kWords[] = {"位置1", "位置2", "位置3", "位置4"};
    if (parse == PositionParse::NumberOnly) return atoi(field);
    for (int i = 0; i < 4; ++i)
        if (field == kWords[i]) return i + 1;
    switch (parse) {
    case PositionParse::NumberFirst: return atoi(field);
    case PositionParse::WordsElseOne: return 1;
    default: return 0;
    }
}

CString NoviceVoicePath(const CString& tipKey)
{
    CString noviceKey;
    noviceKey.Format("%s%d_0", g_CourseIniSection.Get().GetString(), 0);
    char folder[100] = "";
    GetPrivateProfileStringA(g_CourseIniSection.Get(), noviceKey, "", folder, sizeof folder, g_CourseIniPath.Get());
    if (!RecordNamesArePlain({CString(folder), tipKey}, "novice voice")) return CString();
    CString path;
    path.Format("%s\\voice\\小白模式\\%s\\%s", g_DataDir.Get().GetString(), folder, tipKey.GetString());
    return path;
}

bool InIntroLesson() { return g_CurrentLessonName.Get() == "Ps使用环境介绍"; }

// ---- The step bubble --------------------------------------------------------

void PlaceBubbleStandard(int position, const CString& text, const CString& title)
{
    switch (position) {
    case 1:
    case 4: ShowLineTipWhenPhotoshopActive(1, 1, text, title); break;
    case 2: ShowLineTipType2(1, 1, text, title); break;
    case 3: ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, text, title); break;
    default: break;
    }
}

void PlaceBubbleTableA(int position, const CString& text, const CString& title)
{
    switch (position) {
    case 1:
    case 2: ShowLineTipType2(G_tuceng_begin_x, G_tuceng_begin_y, text, title); break;
    case 3: ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, text, title); break;
    case 4: ShowLineTipWhenPhotoshopActive(1, 1, text, title); break;
    default: break;
    }
}

void PlaceBubbleTableB(int position, const CString& text, const CString& title)
{
    switch (position) {
    case 1:
    case 3: ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, text, title); break;
    case 2:
    case 4: ShowLineTipWhenPhotoshopActive(1, 1, text, title); break;
    default: break;
    }
}

void HideStepBubble()
{
    HideWnd(FindStepBubble());
}

// A redo request, or the lesson's stop (the program closes or the lesson
// restarts): either ends a wait for the learner, and the step's redo head
// then sees the stop.
bool RedoOrStop() { return g_RedoStepRequest != 0 || GuideStopRequested(); }

bool WaitBubbleHidden(DWORD pollMs, bool redoCheck)
{
    HWND bubble = FindStepBubble();
    for (;;) {
        if (!OverlayShown(bubble)) break;
        if (SleepUnlessStopped(pollMs)) break;
        if (redoCheck && RedoOrStop()) break;
    }
    return redoCheck && RedoOrStop();
}

bool WaitTipClosed()
{
    bool redo = WaitBubbleHidden(100, true);
    HideStepBubble();
    g_TipAwaitsNext = 0;
    return redo;
}

void WaitTipClosedShort(DWORD pauseMs)
{
    WaitBubbleHidden(10, false);
    StepPause(pauseMs);
}

bool WaitFrameHidden(FrameWait order)
{
    for (;;) {
        if (!OverlayShown(FindMenuFrame())) break;
        StepPause(100);
        if (order != FrameWait::WithoutRedoCheck && RedoOrStop()) break;
    }
    switch (order) {
    case FrameWait::RedoCheckFirst:
        if (RedoOrStop()) return true;
        BringPhotoshopToFront();
        return false;
    case FrameWait::BringToFrontFirst:
        BringPhotoshopToFront();
        return RedoOrStop();
    case FrameWait::RedoCheckOnly:
        return RedoOrStop();
    case FrameWait::WithoutRedoCheck:
        break;
    }
    return false;
}

// ---- The teacher's demonstration --------------------------------------------

bool DemoClick(int x, int y)
{
    if (!DemoMoveTo(x, y)) return false;
    if (SimulateLeftClick(1) == 2) return false;
    StepPause(300);
    return true;
}

POINT DemoTargetBeside(int foundX, int foundY, int yOffset)
{
    POINT p = {foundX < 20 ? foundX + 14 : foundX + 6, foundY + yOffset};
    return p;
}

bool DemoClickAt(int x, int y, DemoClickKind kind, DWORD pauseMs, int foundY, bool nudge)
{
    if (!DemoMoveTo(x, y)) return false;
    bool clicked = true;
    switch (kind) {
    case DemoClickKind::Left: clicked = SimulateLeftClick(1) != 2; break;
    case DemoClickKind::Double: clicked = SimulateLeftClick(1) != 2 && SimulateLeftClick(1) != 2; break;
    case DemoClickKind::Right: clicked = SimulateRightClick() != 2; break;
    }
    if (!clicked || DemoTakeoverCheck() == 2) return false;
    if (pauseMs) StepPause(pauseMs);
    if (nudge && foundY < 100) MoveR(0, 100);
    return true;
}

bool TakenOver()
{
    return g_bRadio != 0 && DemoTakeoverCheck() == 2;
}

bool DemoMoveTo(int x, int y, DWORD restMs)
{
    if (TakenOver() || MoveCursorHumanlike(x, y) == 2) return false;
    StepPause(restMs);
    return !TakenOver();
}

bool DemoRetypeField(POINT at, const CString& text, bool enter, int& cursorY)
{
    if (!DemoMoveTo(at.x, at.y)) return false;
    if (SimulateLeftClick(1) == 2) return false;
    StepPause(500);
    if (TakenOver()) return false;
    for (int i = 0; i < 8; ++i) {
        if (TakenOver()) return false;
        KeyPress(VK_BACK);
        StepPause(100);
        if (TakenOver()) return false;
        KeyPress(VK_DELETE);
        StepPause(100);
    }
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    GetCursorPos(&vx, &vy);
    const POINT pointer = {PluginCoord(vx), PluginCoord(vy)};
    cursorY = pointer.y;
    // The text goes to the field pressed, never to the window under the
    // pointer as read now: under Wine that read can still give the X
    // server's place from before the last move (the press went to Wine's
    // own), and the text would land on whatever window lies there.
    if (HWND field = WindowFromPoint(at))
        SendString(field, text);
    else
        g_LogFile.Log("demonstration: no window at %d,%d to type \"%s\" into", (int)at.x, (int)at.y,
                      text.Left(40).GetString());
    if (TakenOver()) return false;
    StepPause(333);
    if (enter) KeyPress(VK_RETURN);
    StepPause(500);
    return true;
}

// ---- Searches -----------------------------------------------------------------

bool FindDialogText(const RECT& area, const char* caption, int& x, int& y)
{
    return FindFirstDialogText(area, caption, x, y) >= 0;
}

int FindFirstDialogText(const RECT& area, const char* captions, int& x, int& y)
{
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    const long index = FindStrFast(area.left, area.top, area.right, area.bottom, captions, "c5c5c5-505050", 1.0, &vx, &vy);
    if (index < 0) return -1;
    x = PluginCoord(vx);
    y = PluginCoord(vy);
    return (int)index;
}

CString FindpicPath(const char* name)
{
    const CString file = CString(name) + ".bmp";
    if (!RecordNamesArePlain({file}, "template picture")) return CString();
    return ".\\findpic\\" + file;
}

bool FindScreenPic(const char* name, int& x, int& y)
{
    const CString picture = FindpicPath(name);
    if (picture.IsEmpty()) return false;
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    if (FindPic(0, 0, g_ScreenWidth, g_ScreenHeight, picture, "000000", 1.0, 0, &vx, &vy) != 0) return false;
    x = PluginCoord(vx);
    y = PluginCoord(vy);
    return true;
}

bool TransformOnScreen()
{
    CString picture;
    picture.Format("%s\\findpic\\88.bmp", g_AppDir.Get().GetString());
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    return FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 20, picture, "303030", 1.0, 0, &x, &y) >= 0;
}

// ---- The step panel ----------------------------------------------------------------

void RefreshStepPanel()
{
    CSingleAutoRef<CXGWnd>::Instance()->UpdateStepPanel(FindGuideMainWindow(), "imgs/bird.jpg", "老师参考图",
                                                        "愤怒的小鸟");
}

// ---- Voice ----------------------------------------------------------------------

void SpeakPhrases(std::initializer_list<CString> pieces, bool pauseAfterEach)
{
    for (const CString& piece : pieces) {
        PlayVoicePrompt(piece);
        if (pauseAfterEach) StepPause(g_PromptPauseMs);
    }
}

// ---- Novice tips ------------------------------------------------------------------

bool PlayDuringTip(int number, BubblePlacer placer, PositionParse parse)
{
    const CString text = TipField(TipKind::During, number, 7);
    if (text.IsEmpty()) return false;
    const CString guide = TipField(TipKind::During, number, 0);
    if (guide == "引导0") g_bRadio = 1;
    if (guide == "引导1") g_bRadio = 0;
    g_HintsEnabled = 1;
    g_StepVoiceOn = 1;
    const CString voice = NoviceVoicePath(TipRecordKey(TipKind::During, number));
    if (g_bRadio) {
        StartVoiceThread(voice);  // the voice runs beside the demonstration
        return true;
    }
    if (placer) placer(TipPosition(TipField(TipKind::During, number, 1), parse), text,
                       TipField(TipKind::During, number, 6));
    g_GuidedVoiceOn = 1;
    RunnerPlayVoiceFile(voice);
    return true;
}

bool PlayAfterTip(int number, const AfterTipForm& form)
{
    if (form.noviceOnly && !g_NewbieMode) return false;
    if (form.clearStopVoice) g_StopVoice = 0;
    const CString text = TipField(form.kind, number, 7);
    const bool finishFlag = TipField(form.kind, number, 2) == "完成1";
    if (text.IsEmpty() && !(form.proceedOnFinishFlag && finishFlag)) return false;
    const CString key = TipRecordKey(form.kind, number);
    const CString voice = NoviceVoicePath(key);
    const CString title = TipField(form.kind, number, 6);
    const int position = TipPosition(TipField(form.kind, number, 1), form.parse);
    if (form.finishBar && finishFlag) {
        ShowHintBesidePanel("完成", "自由操作模式");
        g_FinishRequest = 0;
    }
    const bool guided = g_bRadio == 0;
    if (guided) g_TipAwaitsNext = 1;  // the bubble offers its next-step line
    if (form.hintsOn) g_HintsEnabled = 1;
    g_GuidedVoiceOn = 1;
    if (form.placer && (guided || !form.bubbleGuidedOnly)) form.placer(position, text, title);
    RunnerPlayVoiceFile(voice);
    switch (form.tail) {
    case AfterTipForm::A:
    case AfterTipForm::B:
        if (guided) {
            bool redo = WaitBubbleHidden(100, form.redoEndsWait);
            g_TipAwaitsNext = 0;
            if (redo) return true;
            if (form.guidedPauseBeforeHideMs) StepPause(form.guidedPauseBeforeHideMs);
            HideStepBubble();
        } else if (form.tail == AfterTipForm::B) {
            HideStepBubble();
        }
        break;
    case AfterTipForm::C:
        HideStepBubble();
        break;
    case AfterTipForm::None:
        break;
    }
    return false;
}

AfterTipForm ClickAfterTipForm()
{
    AfterTipForm form;
    form.clearStopVoice = true;
    form.parse = PositionParse::NumberFirst;
    form.tail = AfterTipForm::A;
    return form;
}

RunnerState EndWithAfterTip(LessonRunner& runner, int number)
{
    if (PlayAfterTip(number, ClickAfterTipForm())) return RunnerState::RedoStep;
    ForgetRetreats(runner);
    return RunnerState::NextStep;
}

// ---- Held keys, free practice, messages --------------------------------------------

void StartShortcutChecker(const CString& combination)
{
    // The checker copies the text when it starts; the buffer belongs to the
    // runner thread and outlives every checker.
    static char buffer[100];
    lstrcpynA(buffer, combination, sizeof buffer);
    HANDLE checker = CreateThread(nullptr, 0, ShortcutCheckThread, buffer, 0, nullptr);
    if (checker) CloseHandle(checker);
}

CShortcutKey* ShowShortcutHintReleased(const CString& keyText, bool invalidate)
{
    CShortcutKey* hint = g_ShortcutKeyWnd;
    if (!hint) return nullptr;
    hint->m_strKeyText = keyText;
    hint->m_bRadio = g_bRadio.load();
    hint->m_bKey1Down = 0;
    ShowOverlay(hint->GetSafeHwnd(), invalidate);
    return hint;
}

void ShowShortcutHint(const CString& keyText, const CString& keyList, bool bringPhotoshopFront, bool clearDoneButtons,
                      DWORD pollMs)
{
    if (clearDoneButtons) g_DoneButtonsShown = 0;
    CShortcutKey* hint = ShowShortcutHintReleased(keyText, true);
    if (!hint) return;
    if (bringPhotoshopFront) BringPhotoshopToFront();
    if (g_bRadio) return;
    int keys[3] = {0, 0, 0};
    sscanf(keyList, "%d,%d,%d", &keys[0], &keys[1], &keys[2]);
    CString combination;
    combination.Format("%d,%d,%d", keys[0], keys[1], keys[2]);
    g_key_press_name = combination;
    StartShortcutChecker(combination);
    g_HoldKeyVoiceStop = 0;
    StartHoldKeyVoiceThread(combination);
    while (OverlayShown(hint->GetSafeHwnd())) {
        StepPause(pollMs);
        if (RedoOrStop()) {
            RetireShortcutChecker();  // no checker outlives the step
            break;
        }
    }
    g_HoldKeyVoiceStop = 1;
    hint->m_strKeyText = keyText;
    hint->m_bKey1Down = 1;  // drawn held
    ShowOverlay(hint->GetSafeHwnd(), true);
}

CString UndoDemonstration(int presses)
{
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    HWND window = nullptr;
    if (FindStrFast(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), "取消", "c5c5c5-505050", 1.0,
                    &vx, &vy) >= 0)
        window = FindWindowA("PSFloatC", nullptr);
    if (!window) window = GetForegroundWindow();
    char cls[100] = "";
    if (window) GetClassNameA(window, cls, sizeof cls);
    if (strcmp(cls, "PSFloatC") == 0) {
        // Alt turns the dialog's cancel button into its reset button.
        RECT client = {0, 0, 0, 0};
        ClientRectOnScreen(window, client);
        KeyDown(VK_MENU);
        StepPause(500);
        if (FindStr(client.left, client.top, client.right, client.bottom, "复位", "c5c5c5-505050", 1.0, &vx, &vy) >=
            0) {
            // Taken over on the way: the hand-over has let Alt go; nothing
            // more is sent.
            if (!DemoMoveTo(PluginCoord(vx), PluginCoord(vy))) return cls;
            LeftClick();
        }
        StepPause(500);
        KeyUp(VK_MENU);
    } else if (strcmp(cls, "Photoshop") == 0) {
        for (int i = 0; i < presses; ++i) {
            KeyDown(VK_CONTROL);
            KeyDown(VK_MENU);
            KeyPress('Z');
            KeyUp(VK_CONTROL);
            KeyUp(VK_MENU);
            StepPause(500);
        }
    }
    return cls;
}

void CloseFreePracticeBar()
{
    g_FinishRequest = 0;
    HideXBWnd();
    StepPause(300);
    g_DemoMayRun = 1;
    BringPhotoshopToFront();
}

void LearnerPartDone()
{
    if (!g_bRadio) return;
    for (int waited = 0; g_LeftButtonDown && waited < 2000; waited += 10)
        if (SleepUnlessStopped(10)) break;
    g_DemoMayRun = 1;
}

bool FreePracticeWait(int& stepIndex)
{
    while (!g_FinishRequest && !g_SkipRequest)
        if (SleepUnlessStopped(10)) return false;
    if (!g_SkipRequest) {
        CloseFreePracticeBar();
        return false;
    }
    // Skip: back to the last guided step before this one.
    int count = 0;
    for (int k = stepIndex; k > 0; --k) {
        ++count;
        if (TipField(TipKind::During, k, 0) != "引导1") continue;
        StepPause(500);
        stepIndex = k;
        BringPhotoshopToFront();
        StepPause(300);
        if (UndoDemonstration(count) == "Photoshop") stepIndex = k - 1;
        g_DemoMayRun = 1;
        g_SkipRequest = 0;
        return true;
    }
    // No guided step before: nothing to undo; the lesson goes on.
    g_SkipRequest = 0;
    return true;
}

void ReportTargetHidden(const CString& target, bool bracketed)
{
    if (target.IsEmpty()) {
        // A message without the item's name tells the learner nothing to look for.
        g_LogFile.Log("a target without a name is not on the screen; no message is shown");
        return;
    }
    CString text;
    if (bracketed)
        text.Format("Vesk要引导点击【%s】，查看是否有东西(360、输入法等)遮挡。 如果有将它移开，否则截屏反馈我们",
                    target.GetString());
    else
        text.Format("Vesk要引导点击%s，查看是否有东西(360、输入法等)把它遮挡。 如果有请将它移开，否则截屏反馈给我们",
                    target.GetString());
    ReportTargetHiddenText(text);
}

void ReportTargetHiddenText(const CString& text)
{
    RunnerStepNotice(g_CurrentStep + 1, "Vesk提示", text);
}

bool ShowDuringTipAt(int number, int x, int y, bool clearPending)
{
    const CString text = TipField(TipKind::During, number, 7);
    if (text.IsEmpty()) return false;
    ShowLineTip(x, y, text, TipField(TipKind::During, number, 6));
    g_GuidedVoiceOn = 1;
    RunnerPlayVoiceFile(NoviceVoicePath(TipRecordKey(TipKind::During, number)));
    if (clearPending) g_DefaultTipPending = 0;
    return true;
}

void SwitchKeyboardLayout(const char* klid)
{
    CKeyboardLayoutList layouts;
    layouts.Load();
    layouts.Activate(layouts.Find(klid));
    layouts.Clear();
}

void HideShortcutHint()
{
    if (CShortcutKey* hint = g_ShortcutKeyWnd) HideOverlay(hint->GetSafeHwnd());
}

bool ShortcutHintVisible()
{
    CShortcutKey* hint = g_ShortcutKeyWnd;
    return hint && OverlayShown(hint->GetSafeHwnd());
}
