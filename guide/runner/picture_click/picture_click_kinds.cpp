// The picture click's other click kinds: a click that opens a tool's flyout
// or a button's menu ("LBB"), a right click that opens a context menu
// ("RB"), both for a next step that picks from it, and a double click
// ("LBD"), which is always the learner's (the quick-mask button's must open
// its options dialog). Each frames the control, shows the bubble and speaks;
// then the click end's keyboard-layout step.
#include "bubble_placers.h"
#include "click_guidance.h"
#include "demo_takeover.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/demo_pointer.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "picture_click.h"

namespace {

// The quick-mask button, whose double click opens its options dialog.
const int kQuickMaskButton = 34;
const char kQuickMaskDialogClass[] = "PSFloatC";
const char kQuickMaskDialogTitle[] = "快速蒙版选项";

// The dialog that a double click on the quick-mask button opens; one the
// editor keeps hidden is not open.
bool QuickMaskDialogOpen()
{
    const HWND dialog = FindWindowA(kQuickMaskDialogClass, kQuickMaskDialogTitle);
    return dialog && IsWindowVisible(dialog);
}

// The guided wait for the click on the frame, then the pause the click's
// menu or dialog needs to open. true when a redo was asked for.
bool AwaitFrameClick(DWORD pauseMs)
{
    if (WaitFrameHidden(FrameWait::RedoCheckOnly)) return true;
    StepPause(pauseMs);
    return false;
}

// The demonstration's click, at the point beside the found one. false when
// the learner took it over (the step was rewound and runs again).
bool DemonstrateAt(PictureClick& c, DemoClickKind kind, DWORD pauseMs)
{
    WaitOverlaysSettled();
    const POINT at = DemoTargetBeside(c.FoundX(), c.FoundY(), 3);
    return DemoClickAt(at.x, at.y, kind, pauseMs, c.FoundY(), false);
}

// "LBB": with a next step that picks from the opened menu the learner is
// told to right-click, else to click.
RunnerState FlyoutClick(PictureClick& c)
{
    g_ContextMenuOpened = 1;
    SearchBelowMenuBar(c, c.runner.search_pictures);
    const int x = c.FoundX(), y = c.FoundY();
    WriteMenuRectBmp15(x - 3, y, 36, 32);
    const CString item = StepField(c.number + 1, 2);
    const bool picksNext = StepField(c.number + 1, 1) == "S";
    const CString& label = c.route.elementLabel;
    const CString text = picksNext ? FormatString("右键【%s】，选择【%s】", label.GetString(), item.GetString())
                                   : FormatString("点击【%s】", label.GetString());
    ShowLineTip(x > g_ScreenWidth * 3 / 5 ? x : x + 100, y + 30, text, picksNext ? item : label);
    g_ShowLayerPickTip = 0;
    if (picksNext)
        SpeakRightClickChoice(label, item);
    else
        SpeakPhrases({"点击", label});
    if (g_bRadio) {
        if (!DemonstrateAt(c, picksNext ? DemoClickKind::Right : DemoClickKind::Left, 300))
            return RunnerState::RedoStep;
    } else if (AwaitFrameClick(500)) {
        return RunnerState::RedoStep;
    }
    return PictureClickEnd(c, false);
}

// "RB": the next step picks from the context menu.
RunnerState RightClick(PictureClick& c)
{
    g_ContextMenuOpened = 1;
    DemoTakeoverCheck();
    SearchBelowMenuBar(c, c.runner.search_pictures);
    const int x = c.FoundX(), y = c.FoundY();
    WriteMenuRectBmp15(x - 4, y + 2, 36, 32);
    const CString item = StepField(c.number + 1, 2);
    const CString& label = c.route.elementLabel;
    ShowLineTip(x + 50, y, FormatString(" 右键%s，选择【%s】", label.GetString(), item.GetString()), item);
    g_ShowLayerPickTip = 0;
    SpeakRightClickChoice(label, item);
    if (g_bRadio) {
        if (!DemonstrateAt(c, DemoClickKind::Right, 0)) return RunnerState::RedoStep;
    } else if (AwaitFrameClick(800)) {
        return RunnerState::RedoStep;
    }
    return PictureClickEnd(c, false);
}

// "LBD": no demonstration, the learner double-clicks in both modes.
RunnerState DoubleClick(PictureClick& c)
{
    const int x = c.FoundX(), y = c.FoundY();
    WriteMenuRectBmp14(x, y, 40, 37);
    ShowLineTip(x + 50, y, "【双击】红框提示按钮", "");
    SpeakPhrases({"双击", "红框提示按钮"});
    if (AwaitFrameClick(800)) return RunnerState::RedoStep;
    if (c.PictureNumber() == kQuickMaskButton && !QuickMaskDialogOpen()) {
        g_LogFile.Log("step %d: the quick-mask options dialog did not open; the step runs again", c.number);
        return RepeatStep(c.runner);
    }
    return PictureClickEnd(c, false);
}

}  // namespace

RunnerState PictureClickOtherKinds(PictureClick& c)
{
    const CString& kind = c.runner.step_field;
    if (kind == "LBB") return FlyoutClick(c);
    if (kind == "RB") return RightClick(c);
    if (kind == "LBD") return DoubleClick(c);
    g_LogFile.Log("step %d: record %s: the click kind \"%s\" is none the runner guides; the click is not guided",
                  c.number, StepRecordKey(c.number).GetString(), kind.GetString());
    return PictureClickEnd(c, false);
}
