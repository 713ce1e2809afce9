// "S_DRAG": the current layer's content moved into another open document.
// With the move tool (or Ctrl held) the learner presses in the canvas,
// drags onto the other document's tab so that Photoshop brings that
// document to the front, and lets go in its canvas. The tabs are framed in
// yellow with an arrow under them; the drag is followed through the mouse
// hook's left-button flag and checked by the selected layer's name: a new
// layer, not "背景", must be selected in the target document. A drag let go
// in the document it started in moved nothing: the tabs are framed again
// for the next one. A
// demonstration drags itself and checks the result; it asks nothing after it
// (a demonstration never waits on a box), and the drag it made stays done.
#include "material_steps.h"

#include <stdlib.h>

#include <algorithm>

#include "bring_photoshop.h"
#include "bubble_placers.h"
#include "editor_view/material_screen.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/arrow_requests.h"
#include "idioms/step_idioms.h"
#include "layers_panel_workers.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/runner_services.h"
#include "loop/step_outcomes.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"
#include "voice_threads.h"

namespace {

const char kAnnouncement[] = "接下来我们将当前图层内容拖动到另外一个文件";
const char kDragTitle[] = "拖移路径";
const char kDragText[] = "在画布里面按住鼠标,拖动当前图层内容到黄框提示位置不放";
const char kReleaseText[] = "然后在画布里面释放鼠标";
const char kBackground[] = "背景";
const char kMessageTitle[] = "Vesk提示";
const int kNoCloseButtonX = 40;  // the active tab's close button not found

// The tab strip: the divider picture's x splits the active tab's close
// button (left of it) from the other tab's (right of it).
struct Tabs {
    int activeX = kNoCloseButtonX;
    int inactiveX = -1;
};

// g_DragToOtherDocActive for the handler's run, cleared whichever way the
// step ends: the hook keeps the bubbles up on a release in the frame only
// while this step guides.
struct DragFlag {
    DragFlag() { g_DragToOtherDocActive = 1; }
    ~DragFlag() { g_DragToOtherDocActive = 0; }
};

// How far above and below the divider's top the tabs' close buttons are
// looked for: they sit on its row, the tab strip, at any DPI.
const int kTabRowSlack = 48;

// false when the divider or the other tab's close button is not on the
// screen: there is no other document to drag onto. The close buttons are
// looked for on the divider's row only, not over the whole screen.
bool FindTabs(Tabs& t)
{
    int x2 = 0, y = 0, x = 0;
    if (!FindProgramPictureOnScreen("2.bmp", x2, y)) return false;
    const int top = std::max(y - kTabRowSlack, 0), bottom = y + 2 * kTabRowSlack;
    int buttonY = 0;
    t.activeX = FindPictureIn(0, top, x2, bottom, ProgramPicture("关闭按钮活动.bmp"), "303030", x, buttonY)
                    ? x
                    : kNoCloseButtonX;
    if (!FindPictureIn(x2, top, g_ScreenWidth, bottom, ProgramPicture("关闭按钮非活动.bmp"), "303030", x, buttonY))
        return false;
    t.inactiveX = x;
    return true;
}

// 2_1.bmp or 2_3.bmp: the x of the tab look that tells which document is in
// front; false when neither is on the screen.
bool FindFrontTabSign(int& x)
{
    int y = 0;
    const CString pictures = ProgramPicture("2_1.bmp") + "|" + ProgramPicture("2_3.bmp");
    return FindPictureIn(0, 0, g_ScreenWidth, g_ScreenHeight + 20, pictures, "303030", x, y);
}

bool OtherDocumentInFront()
{
    int x = 0;
    return FindFrontTabSign(x) && x < kOtherDocumentTabX;
}

void PressCtrlWith(WORD key, DWORD pauseMs)
{
    KeyDown(VK_CONTROL);
    StepPause(pauseMs);
    KeyPress(key);
    StepPause(pauseMs);
    KeyUp(VK_CONTROL);
}

CString DemoVoice(const char* name)
{
    CString path;
    path.Format("%s//voice//女声//%s", g_UserDataDir.Get().GetString(), name);
    return path;
}

// The tabs framed in yellow, the arrow under them and, guided, the drag's
// bubble.
void FrameTabs(const Tabs& t)
{
    const RECT frame = DocumentTabsFrame(t.activeX, t.inactiveX);
    WriteOtherRectBmp15(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
    ShowArrowAt(t.activeX + 80, 80, 1);
    if (g_bRadio == 0) ShowLineTipAtFloatPanel(t.inactiveX + 30, 60, kDragText, kDragTitle);
}

// The announcement, the tabs framed, the arrow and (without the move tool)
// the held Ctrl. false when no other tab is on the screen.
bool PresentTabs(int number, Tabs& t)
{
    g_TipAwaitsNext = 1;
    ShowLineTipWhenPhotoshopActive(40, 82, kAnnouncement, "");
    SpeakPhrases({kAnnouncement});
    if (g_bRadio == 0) WaitBubbleHidden();  // a redo asked for here is taken up after the drag
    g_TipAwaitsNext = 0;
    HideStepBubble();
    if (!FindTabs(t)) {
        g_LogFile.Log("step %d: record %s: no other document's tab on the screen; nothing is guided", number,
                      StepRecordKey(number).GetString());
        return false;
    }
    g_KeepTipOnClick = 1;
    if (atoi(g_CurrentToolId.Get()) != kMoveToolId) ShowShortcutHint("一直按住(Ctrl)", "17,0,0");
    FrameTabs(t);
    if (g_bRadio == 0) {
        g_StepVoiceOn = 1;
        g_GuidedVoiceOn = 1;
        SpeakPhrases({"在画布里面按住鼠标"});
        SpeakPhrases({"拖动当前图层内容到黄框提示位置不放"});
    } else {
        HideStepBubble();
    }
    return true;
}

// ---- The demonstration --------------------------------------------------------------------

// The drag performed: pressed in the canvas's middle, onto the other tab,
// back and let go. false when the learner took the demonstration over: the
// hand-over has let the button go where the drag held it, and nothing more
// is sent or spoken (a release now would land where the learner's hand is,
// ending a drag of the learner's own).
bool DemonstrateDrag(const Tabs& t)
{
    const int cx = g_ScreenWidth / 2, cy = g_ScreenHeight / 2;
    StartVoiceThread(DemoVoice("S_DRAG1"));
    StepPause(2000);
    if (!DemoMoveTo(cx, cy, 1000)) return false;
    SimulateLeftDown();
    StepPause(1000);
    if (MoveCursorHumanlike(t.activeX + 50, 80) == 2) return false;
    StepPause(1000);
    if (TakenOver()) return false;
    HideOverlay(FindRectangleFrame());
    StartVoiceThread(DemoVoice("S_DRAG2"));
    StepPause(2000);
    if (TakenOver()) return false;
    StartVoiceThread(DemoVoice("S_DRAG3"));
    if (MoveCursorHumanlike(cx, cy) == 2) return false;
    StepPause(1000);
    if (TakenOver()) return false;
    SimulateLeftUp();
    StepPause(1000);
    return true;
}

// How long the dropped content may take to show as the selected layer.
const DWORD kNewLayerBoundMs = 2000;

// ---- The learner's drag -------------------------------------------------------------------

bool SelectedIsNewLayer()
{
    CString name;
    return ReadSelectedLayerName(name) && !name.IsEmpty() && name != kBackground;
}

// From the learner's press to the release; while the other document is in
// front the frame gives way to the arrow and the release prompt. `reached`
// tells whether the drag brought the other document to the front: until it
// has, the selected layer is the source document's and says nothing of the
// move. true when a redo was asked for (or the lesson stops).
bool FollowDrag(const Tabs& t, bool& reached)
{
    reached = false;
    while (!g_LeftButtonDown)
        if (SleepUnlessStopped(10) || g_RedoStepRequest) return true;
    for (;;) {
        if (g_bRadio) break;
        if (SleepUnlessStopped(200)) return true;
        if (!g_LeftButtonDown) break;
        if (OtherDocumentInFront()) {
            reached = true;
            CString rect;
            WriteOtherRectToEdgeBmp1(0, 0, "", rect);
            ShowArrowAt(t.activeX + 80, 84, 0);
            ShowLineTipAtFloatPanel(t.inactiveX + 30, 60, kReleaseText, kDragTitle);
            g_GuidedVoiceOn = 1;
            SpeakPhrases({kReleaseText});
        }
        if (reached && SelectedIsNewLayer()) break;
        if (!g_LeftButtonDown || g_RedoStepRequest) break;
    }
    HideArrow();
    CString rect;
    WriteOtherRectToEdgeBmp1(0, 0, "", rect);
    reached = reached || OtherDocumentInFront();
    return g_RedoStepRequest != 0;
}

// The learner's drags until one brought the other document to the front: a
// drag let go in the document it started in moved nothing, so the tabs are
// framed again for the next. true when a redo was asked for (or the lesson
// stops).
bool FollowDragsToOtherDocument(int number, const Tabs& t)
{
    for (;;) {
        bool reached = false;
        if (FollowDrag(t, reached)) return true;
        if (reached) return false;
        g_LogFile.Log("step %d: record %s: the drag never brought the other document to the front; the tabs are "
                      "framed again for the next drag",
                      number, StepRecordKey(number).GetString());
        FrameTabs(t);
    }
}

// The content did not arrive as a new layer: the learner is told and, once
// confirmed, the step runs again (back in the first document when the drag
// was let go over the tab). true, with end set, when the step ends here.
bool CheckDragResult(LessonRunner& runner, RunnerState& end)
{
    CString name;
    ReadSelectedLayerName(name);
    // The editor makes the dropped layer after the release, and its panel
    // shows it a paint later: the hook hears the release first.
    if (name == kBackground && PauseUntilUnlessStopped(SelectedIsNewLayer, kNewLayerBoundMs, 100))
        ReadSelectedLayerName(name);
    int x = 0;
    if (name == kBackground && FindFrontTabSign(x)) {
        if (x > kOtherDocumentTabX) {
            if (RunnerStepNotice(runner.step_index + 1, kMessageTitle, "操作错误，Vesk将重新引导你操作一遍") == 1) {
                end = RepeatStep(runner);
                return true;
            }
        } else if (RunnerStepNotice(runner.step_index + 1, kMessageTitle,
                                    "操作错误，因为没有拖动图片到画布里面，Vesk将重新引导你操作一遍") == 1) {
            BringPhotoshopToFront();
            StepPause(500);
            PressCtrlWith(VK_TAB, 300);  // back to the document the drag started in
            end = RepeatStep(runner);
            return true;
        }
    }
    StepPause(800);
    while (g_LeftButtonDown)
        if (SleepUnlessStopped(100)) break;
    return false;
}

bool CursorInside(HWND wnd)
{
    RECT r;
    if (!ClientRectOnScreen(wnd, r)) return false;
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    GetCursorPos(&vx, &vy);
    const int x = PluginCoord(vx), y = PluginCoord(vy);
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Guided: while a frame is up, a press inside the red one hides it. true
// when a redo was asked for (or the lesson stops).
bool WaitFramesGone()
{
    if (g_bRadio) return false;
    for (;;) {
        const HWND red = FindMenuFrame();
        if (!OverlayShown(red) && !OverlayShown(FindRectangleFrame())) return false;
        if (g_LeftButtonDown && CursorInside(red)) HideOverlay(red);
        if (g_RedoStepRequest || SleepUnlessStopped(10)) return true;
    }
}

RunnerState FinishDrag(LessonRunner& runner, int number)
{
    if (WaitFramesGone()) return RunnerState::RedoStep;
    g_KeepTipOnClick = 0;
    HideStepBubble();
    if (ShortcutHintVisible()) HideShortcutHint();
    if (PlayAfterTip(number, MaterialAfterTipForm())) return RunnerState::RedoStep;
    if (HANDLE t = CreateThread(nullptr, 0, TrackNewLayerThread, nullptr, 0, nullptr)) CloseHandle(t);
    StepPause(500);
    g_bRadio = 0;  // the steps after this one start guided
    g_DragToOtherDocActive = 0;
    ForgetRetreats(runner);
    return DispatchMoreActions(runner);
}

}  // namespace

RECT DocumentTabsFrame(int activeX, int inactiveX) { return RECT{activeX, 58, inactiveX + 20, 58 + 30}; }

RunnerState RunDragToOtherDocument(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    DragFlag dragging;
    Tabs t;
    if (!PresentTabs(number, t)) return FinishDrag(runner, number);
    if (g_bRadio) {
        if (!DemonstrateDrag(t)) return RunnerState::RedoStep;
        // The learner chose to be shown: a demonstration asks nothing and
        // waits on no box; the demonstrated drag is checked and kept.
        g_LogFile.Log("step %d: record %s: the drag was demonstrated; in a demonstration the learner is not asked "
                      "for a go of their own",
                      number, StepRecordKey(number).GetString());
    } else if (FollowDragsToOtherDocument(number, t)) {
        return GuideStopRequested() ? RunnerState::Stopped : RunnerState::RedoStep;
    }
    RunnerState end;
    if (CheckDragResult(runner, end)) return end;
    return FinishDrag(runner, number);
}
