#include "two_level_menu.h"

#include <string.h>

#include "bring_photoshop.h"
#include "bubble_placers.h"
#include "click_guidance.h"
#include "focus.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/scale_shifts.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/step_outcomes.h"
#include "menu_list.h"
#include "overlay_access.h"
#include "popup_menus.h"
#include "voice_playback.h"

namespace {

const char kTipTitle[] = "Vesk提示";
const DWORD kSettleMs = 300;         // before and after the DPI offset is taken
const DWORD kParentPollMs = 150;     // the pointer on the parent
const DWORD kSubmenuOpensMs = 500;   // the submenu opens under the resting pointer
const DWORD kItemPollMs = 100;       // the learner's click on the item
const DWORD kAfterClickMs = 500;     // the command has run, its message boxes show
const DWORD kBubblePollMs = 100;
const DWORD kAnswerLandsMs = 2000;   // a press on the message's button closes it on its release
const DWORD kDialogPollMs = 10;      // Photoshop's dialog answered
const DWORD kDialogDrawnMs = 1000;   // Photoshop's dialog has drawn its buttons by then
const DWORD kAfterDialogMs = 500;
// The step starts over when the submenu is not in front (not open yet, or the
// learner's pointer went to another item): after this many passes it ends.
const int kMostPasses = 5;

// What the step's records name.
struct MenuPath {
    CString menu;    // the open menu: field 2 of the previous step
    CString parent;  // the item that opens the submenu; the submenu's name in the menu list
    CString item;    // the item of the submenu to click
};

// How a stage of the step ends: the step goes on, starts over within
// itself, or ends in a place of the loop.
struct Stage {
    enum Kind { GoOn, StartOver, End } kind;
    RunnerState end;
};
Stage GoOn() { return {Stage::GoOn, RunnerState::NextStep}; }
Stage StartOver() { return {Stage::StartOver, RunnerState::NextStep}; }
Stage EndIn(RunnerState place) { return {Stage::End, place}; }

MenuPath ReadMenuPath(LessonRunner& runner)
{
    MenuPath path;
    runner.step_field = StepField(runner.step_index + 1, 2);
    const int bar = runner.step_field.Find('|');
    path.parent = bar < 0 ? runner.step_field : runner.step_field.Left(bar);
    path.item = bar < 0 ? CString() : runner.step_field.Mid(bar + 1);
    path.menu = StepField(runner.step_index, 2);
    return path;
}

// The frame goes over the item's rectangle, moved down by the DPI offset.
void FrameMenuItem(const RECT& item, int dpiOffset)
{
    WriteMenuRectBmp0(CRect(item.left, item.top + dpiOffset, item.right, item.bottom + dpiOffset));
}

// The pointer rests on the framed item: on the item's own rectangle, moved
// down as the frame is. The frame window itself moves there only when it
// paints: until then it stands where an earlier step's frame stood (the
// menu's title), under a pointer that rested there, and the parent would
// count as selected by no one; hidden before it painted, it never moved.
bool CursorOnItem(const RECT& item, int dpiOffset)
{
    POINT p;
    if (!::GetCursorPos(&p)) return false;
    return p.x >= item.left && p.x < item.right && p.y >= item.top + dpiOffset && p.y < item.bottom + dpiOffset;
}

// The first-level menu window an earlier pass framed, while it is still open;
// one that has closed is forgotten (it could never show the item again).
HWND RememberedMenuWindow()
{
    HWND window = g_OpenMenuWnd;
    if (!window) return nullptr;
    if (IsWindow(window) && IsWindowVisible(window) && WindowIs(window, "#32768")) return window;
    g_LogFile.Log("the pop-up menu remembered from before has closed");
    g_OpenMenuWnd = nullptr;
    return nullptr;
}

// Frames the parent in the open menu and waits until the pointer rests on
// it; firstMenu is the menu it lies in.
Stage SelectParent(LessonRunner& runner, const MenuPath& path, int dpiOffset, HMENU& firstMenu)
{
    const int number = runner.step_index + 1;
    const int position = FindMenuItemId(path.menu, path.parent);
    HWND window = FrontPopupMenu();
    if (!window) {
        g_OpenMenuWnd = nullptr;
        g_LogFile.Log("step %d: no pop-up menu is open: the step before opens it", number);
        return EndIn(RetreatOrEnd(runner, BackStep, "no pop-up menu is open"));
    }
    if (HWND remembered = RememberedMenuWindow()) window = remembered;
    firstMenu = PopupMenuOf(window);
    RECT rect;
    if (!PopupItemRect(window, firstMenu, position, path.parent, rect)) {
        if (firstMenu)
            g_LogFile.Log("step %d: \"%s\" is not an item of the open menu \"%s\": the step before opens it", number,
                          path.parent.GetString(), path.menu.GetString());
        else
            g_LogFile.Log("step %d: the open menu did not answer: the step before opens it", number);
        return EndIn(RetreatOrEnd(runner, BackStep, FormatString("\"%s\" is not in the open menu", path.parent.GetString())));
    }
    g_OpenMenuWnd = window;
    FrameMenuItem(rect, dpiOffset);
    ShowLineTip(rect.right + 50, rect.top, FormatString("选择【%s】", path.parent.GetString()), kTipTitle);
    SpeakPhrases({"选择", path.parent});

    // Resting the pointer on the framed item selects it: the frame goes.
    // The learner's time, whatever the polls cost meanwhile.
    const LearnersTime resting;
    bool unanswered = false;
    while (OverlayShown(FindMenuFrame())) {
        HMENU now = nullptr;
        if (AskPopupMenu(window, now) == MenuAnswer::NoAnswer) {
            if (!unanswered) g_LogFile.Log("step %d: the open menu does not answer; still waiting", number);
            unanswered = true;
        } else if (!now) {
            g_OpenMenuWnd = nullptr;
            g_LogFile.Log("step %d: the menu closed before \"%s\" was selected: the step before opens it", number,
                          path.parent.GetString());
            return EndIn(RedoPreviousStep(runner));
        } else {
            firstMenu = now;
        }
        if (CursorOnItem(rect, dpiOffset)) HideWnd(FindMenuFrame());
        if (SleepUnlessStopped(kParentPollMs)) return EndIn(RunnerState::Stopped);
        if (g_RedoStepRequest) return EndIn(RunnerState::RedoStep);
    }
    return GoOn();
}

// Frames the item in the submenu in front and waits for the learner's click
// on it (the mouse hook hides the frame).
Stage ClickItem(LessonRunner& runner, const MenuPath& path, int dpiOffset, HMENU firstMenu)
{
    const int number = runner.step_index + 1;
    if (SleepUnlessStopped(kSubmenuOpensMs)) return EndIn(RunnerState::Stopped);
    const int position = FindMenuItemId(path.parent, path.item);
    HWND submenu = FrontPopupMenu();
    if (!submenu) {
        g_OpenMenuWnd = nullptr;
        g_LogFile.Log("step %d: the menu closed before its submenu showed: the step runs again", number);
        return EndIn(RepeatStep(runner));
    }
    HMENU menu = PopupMenuOf(submenu);
    if (menu == firstMenu) return StartOver();  // the submenu is not in front yet
    RECT rect;
    if (!PopupItemRect(submenu, menu, position, path.item, rect)) {
        g_LogFile.Log("step %d: \"%s\" is not an item of the submenu \"%s\": the step runs again", number,
                      path.item.GetString(), path.parent.GetString());
        return EndIn(RetreatOrEnd(runner, RepeatStep, FormatString("\"%s\" is not in the submenu", path.item.GetString())));
    }
    FrameMenuItem(rect, dpiOffset);
    ShowLineTip(rect.right + 50, rect.top, FormatString("点击【%s】", path.item.GetString()), kTipTitle);
    SpeakPhrases({"点击", path.item});

    const LearnersTime clicking;
    while (OverlayShown(FindMenuFrame())) {
        HWND front = FrontPopupMenu();
        if (!front) {
            g_OpenMenuWnd = nullptr;
            g_LogFile.Log("step %d: the menus closed before \"%s\" was clicked: the step before opens them", number,
                          path.item.GetString());
            return EndIn(RedoPreviousStep(runner));
        }
        if (front != submenu) return StartOver();  // another submenu came to the front
        if (SleepUnlessStopped(kItemPollMs)) return EndIn(RunnerState::Stopped);
        if (g_RedoStepRequest) return EndIn(RunnerState::RedoStep);
    }
    g_OpenMenuWnd = nullptr;
    g_LogFile.Log("step %d: \"%s\" was clicked", number, path.item.GetString());
    return GoOn();
}

void PromptsOn()
{
    g_VoiceOn = 1;
    g_StepVoiceOn = 1;
    g_GuidedVoiceOn = 1;
}

// Waits up to ms while the window is shown; false on a stop request.
bool WaitWhileShown(HWND window, DWORD ms)
{
    for (DWORD start = GetTickCount(); IsWindowVisible(window) && GetTickCount() - start < ms;)
        if (SleepUnlessStopped(kDialogPollMs)) return false;
    return true;
}

// The message "信息" (discard the colour information?) after the command:
// the bubble points at its 扔掉 button until the learner closes the bubble,
// the bubble goes with a click in Photoshop, or the message is answered; a
// redo request ends the wait too (the step goes on). The learner's press on
// the button hides the bubble, the release answers the message: what the
// answer brings (Photoshop's dialog) is awaited, a little, before it is
// looked for.
Stage GuideDiscardMessage(const CString& title)
{
    HWND message = FindShownWindow("#32770", "信息");
    if (!message) return GoOn();
    const CString text = "点击扔掉按钮";
    ShowLineTipAtPhotoshopDialog(1, 1, text, title);
    BringPhotoshopToFront();
    PromptsOn();
    PlayVoicePrompt(text);
    HWND bubble = FindStepBubble();
    const LearnersTime answering;
    for (;;) {
        if (!OverlayShown(bubble) || !IsWindowVisible(message)) break;
        if (SleepUnlessStopped(kBubblePollMs)) return EndIn(RunnerState::Stopped);
        if (g_RedoStepRequest) return GoOn();
    }
    if (!WaitWhileShown(message, kAnswerLandsMs)) return EndIn(RunnerState::Stopped);
    if (!IsWindowVisible(message)) HideStepBubble();  // answered: the bubble would point at nothing
    return GoOn();
}

bool Holds(const char* text, const char* part) { return strstr(text, part) != nullptr; }

// Whether the dialog offers 确定. It has just come up and may not have
// drawn its buttons yet: they are read again for a little while.
bool DialogOffersOk(const RECT& rect, bool& stopped)
{
    int x = 0, y = 0;
    for (DWORD start = GetTickCount();;) {
        if (FindDialogText(rect, "确定", x, y)) return true;
        if (GetTickCount() - start >= kDialogDrawnMs) return false;
        if ((stopped = SleepUnlessStopped(kBubblePollMs))) return false;
    }
}

// Photoshop's own dialog in front after the command (flatten the image?),
// guided only in guided mode: the bubble beside it names its OK button, or
// "不拼合" when it has none, until the dialog is answered. Photoshop's main
// window, whose title names the program too, is no dialog.
Stage GuidePhotoshopDialog(const CString& title)
{
    if (g_bRadio) return GoOn();
    HWND dialog = GetForegroundWindow();
    char cls[100] = "", caption[100] = "";
    if (dialog) {
        GetClassNameA(dialog, cls, sizeof cls);
        GetWindowTextA(dialog, caption, sizeof caption);
    }
    if (!Holds(cls, "Adobe Photoshop") && !Holds(caption, "Adobe Photoshop")) return GoOn();
    if (strcmp(cls, "Photoshop") == 0) return GoOn();
    RECT rect;
    GetWindowRect(dialog, &rect);
    g_KeepTipOnClick = 1;  // the learner's clicks in it leave the bubble up
    bool stopped = false;
    const bool ok = DialogOffersOk(rect, stopped);
    if (stopped) return EndIn(RunnerState::Stopped);
    ShowLineTipOwnedDir2(rect.right, rect.bottom - 30, ok ? "点击确定按钮" : "点击不拼合按钮", title, rect);
    BringPhotoshopToFront();
    PromptsOn();
    if (ok)
        SpeakPhrases({"点击确定按钮"});
    else
        SpeakPhrases({"点击", "不拼合", "按钮"});
    {
        const LearnersTime answering;
        while (IsWindowVisible(dialog))
            if (SleepUnlessStopped(kDialogPollMs)) return EndIn(RunnerState::Stopped);
    }
    HideStepBubble();
    if (SleepUnlessStopped(kAfterDialogMs)) return EndIn(RunnerState::Stopped);
    return GoOn();
}

// The whole step; every way out of it comes back here.
RunnerState GuideTwoLevelMenu(LessonRunner& runner)
{
    Stage stage = StartOver();
    for (int pass = 0; stage.kind == Stage::StartOver; ++pass) {
        if (pass == 1)
            g_LogFile.Log("step %d: the submenu is not in front: the step starts over", runner.step_index + 1);
        if (pass == kMostPasses) {
            HideWnd(FindMenuFrame());
            HideStepBubble();
            g_OpenMenuWnd = nullptr;
            g_LogFile.Log("step %d: record %s: the submenu was not in front in %d passes; the step ends",
                          runner.step_index + 1, StepRecordKey(runner.step_index + 1).GetString(), kMostPasses);
            return RunnerState::CommonStepTail;
        }
        if (SleepUnlessStopped(kSettleMs)) return RunnerState::Stopped;
        const int dpiOffset = MenuFrameDpiOffset(g_DisplayScalePercent);
        if (SleepUnlessStopped(kSettleMs)) return RunnerState::Stopped;
        const MenuPath path = ReadMenuPath(runner);
        HMENU firstMenu = nullptr;
        stage = SelectParent(runner, path, dpiOffset, firstMenu);
        if (stage.kind == Stage::End) return stage.end;
        stage = ClickItem(runner, path, dpiOffset, firstMenu);
    }
    if (stage.kind == Stage::End) return stage.end;
    if (SleepUnlessStopped(kAfterClickMs)) return RunnerState::Stopped;

    // The step's bubble title: no tip record of this step has been read.
    const CString title;
    stage = GuideDiscardMessage(title);
    if (stage.kind == Stage::End) return stage.end;
    stage = GuidePhotoshopDialog(title);
    if (stage.kind == Stage::End) return stage.end;

    return EndWithAfterTip(runner, runner.step_index + 1);
}

}  // namespace

RunnerState RunTwoLevelMenuStep(LessonRunner& runner)
{
    const RunnerState end = GuideTwoLevelMenu(runner);
    // This step has no demonstration: the learner does it also in one, and
    // the learner's hand on the mouse here is no takeover of the next
    // demonstrated step.
    LearnerPartDone();
    return end;
}
