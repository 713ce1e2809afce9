#include "mouse_hook.h"

#include <stdlib.h>

#include <atomic>

#include "bring_photoshop.h"
#include "comparison_windows.h"
#include "globals.h"
#include "hook_tasks.h"
#include "hook_thread.h"
#include "log_file.h"
#include "overlay_access.h"
#include "simulated_input.h"

namespace {

// Holds the hook and pumps its calls: the UI thread may be busy for seconds
// painting and moving the overlays.
HookThread s_MouseHookThread("the mouse hook");

const DWORD kSubDialogSettleMs = 300;  // a sub-dialog closes, its picture settles
const DWORD kAfterClickMs = 500;      // a quick editor has closed the dialog a click closed by then
const DWORD kDialogClosesMs = 3000;   // a busy one by then
const DWORD kDialogCheckMs = 100;
const UINT kTellTimeoutMs = 5000;     // the comparison window answers from its modal loop

const DWORD kReleaseWaitMs = 5000;    // a learner holding the button that long gives up the wait
const DWORD kClickSettleMs = 100;     // the window under the release has handled it

bool ClassIs(HWND wnd, const char* cls) { return WindowIs(wnd, cls); }

// Runs the task once the learner has let go of the left button and the click
// has reached its window.
void AfterTheClick(std::function<void()> task)
{
    PostHookTaskAfter(0, [task] {
        DWORD start = GetTickCount();
        while (g_LeftButtonDown && GetTickCount() - start < kReleaseWaitMs) Sleep(10);
        Sleep(kClickSettleMs);
        task();
    });
}

bool Within(POINT pt, const RECT& r, int left, int top, int right, int bottom)
{
    return pt.x >= r.left - left && pt.x < r.right + right && pt.y >= r.top - top && pt.y < r.bottom + bottom;
}

// Is the press on the bubble itself or on the taskbar?
bool OnBubbleOrTaskbar(HWND at)
{
    for (HWND w = at; w; w = GetParent(w))
        if (ClassIs(w, "LineTipWnd") || ClassIs(w, "MSTaskListWClass")) return true;
    return false;
}

bool ForegroundIsPhotoshop()
{
    HWND fg = GetForegroundWindow();
    return ClassIs(fg, "Photoshop") || ClassIs(fg, "PSFloatC") || ClassIs(fg, "Static") ||
           ClassIs(fg, "PSViewC") || ClassIs(fg, "StandardMultiplugin_WindowClass");
}

void MenuFrameClick(UINT msg, POINT pt)
{
    RECT r;
    HWND frame = FindMenuFrame();
    if (!ClientRectOnScreen(frame, r)) return;
    bool hit = msg == WM_RBUTTONDOWN ? Within(pt, r, 8, 8, 8, 8) : Within(pt, r, 8, 8, 7, 8);
    if (!hit) return;
    g_FrameClicked = 1;  // before the hide: a wait that sees the frame go finds why
    HideOverlay(frame);
}

void OtherFrameRelease(POINT pt)
{
    RECT r;
    HWND frame = FindRectangleFrame();
    if (g_DragToOtherDocActive || !frame || !IsWindowVisible(frame)) return;
    if (!ClientRectOnScreen(frame, r) || !Within(pt, r, 8, 6, 7, 6)) return;
    HideOverlay(FindStepBubble());
    HideOverlay(g_hTipWnd2);
    HideOverlay(frame);
}

void BubbleOnLeftPress(POINT pt)
{
    if (g_TipAwaitsNext) return;
    HWND at = WindowFromPoint(pt);
    if (OnBubbleOrTaskbar(at)) return;
    if (ForegroundIsPhotoshop() || ClassIs(at, "PSViewC")) HideOverlay(FindStepBubble());
}

bool ShownDialog(const char* title) { return FindEditorDialog(title) != nullptr; }

// Tells the comparison window, once the sub-dialog in front has had time to
// close, to go back to its main picture.
void TellComparisonLater(UINT message)
{
    PostHookTaskAfter(kSubDialogSettleMs, [message] {
        HWND shadow = FindComparisonWindow();
        if (!shadow) return;
        g_ShadowRestoreMainPic = 1;
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(shadow, message, 0, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG, kTellTimeoutMs, &ignored);
    });
}

// A press in a sub-dialog (colour picker, gradient or contour editor) that
// lies over a dialog the comparison window follows: the press may close it.
void SubDialogPress(HWND fg)
{
    if (!FindComparisonWindow()) return;
    bool picker = TitleStartsWith(fg, "拾色器");
    bool style = FindShownWindow("PSFloatC", "图层样式") != nullptr;
    if (picker && ShownDialog("渐变编辑器") && !style) {
        TellComparisonLater(WM_SHADOW_COLOR_PICKER);
        return;
    }
    bool subDialog = picker || TitleIs(fg, "渐变编辑器") || TitleIs(fg, "等高线编辑器");
    if (subDialog && (style || ShownDialog("填充") || ShownDialog("描边") || ShownDialog("渐变填充")))
        TellComparisonLater(WM_SHADOW_APPLY_PICTURE);
}

// The comparison windows close with the dialog they follow: at once when it
// has closed already, and once more after a click that may close it.
void ComparisonPress()
{
    if (g_TeacherShotShown || g_AdjustPicShown || !ComparisonShown()) return;  // the runner's pictures
    if (ComparedDialogClosed()) {
        CloseComparisonWindows();
        PostHookTask(ForgetComparedDialog);
        return;
    }
    // A busy editor closes the dialog later than a quick one: looked at again
    // for a few seconds, so that a close it was slow to make is not missed.
    // The look follows the dialog compared at the click: a comparison shown
    // for a later dialog meanwhile is not this click's to close.
    PostHookTaskAfter(kAfterClickMs, [clicked = ComparedDialog()] {
        const DWORD start = GetTickCount();
        while (ComparisonShown() && ComparedDialog() == clicked) {
            const bool gone = ComparedDialog() ? ComparedDialogClosed() : !FindShownWindow("PSFloatC");
            if (gone) {
                CloseComparisonWindows();
                ForgetComparedDialog();
                return;
            }
            if (GetTickCount() - start >= kDialogClosesMs) return;
            Sleep(kDialogCheckMs);
        }
    });
}

// A runner's teacher screenshot is up and the learner clicks a static
// control: the shared picture goes.
void StaticControlPress(POINT pt)
{
    if (!g_TeacherShotShown || !ClassIs(WindowFromPoint(pt), "Static")) return;
    HWND picture = FindSharedStylePicture();
    if (picture) PostMessageA(picture, WM_TEACHER_PICTURE_CLOSE, 0, 0);
}

// Photoshop's dialogs that the teacher pictures follow.
void DialogsOnLeftPress(POINT pt)
{
    HWND fg = GetForegroundWindow();
    RECT fr = {};
    if (fg) GetWindowRect(fg, &fr);

    // "确定" pressed while the lighting-effects picture is up: the picture goes.
    HWND at = WindowFromPoint(pt);
    if (ClassIs(at, "Button") && TitleIs(at, "确定") && !ClassIs(fg, "PSFloatC")) {
        HWND lighting = FindLightingPicture();
        if (lighting) {
            // Bringing Photoshop forward may wait on its windows: not on the
            // hook's time. And not before the button has its click: taking
            // the foreground from the dialog mid-click would swallow it.
            AfterTheClick([lighting] {
                BringPhotoshopToFront();
                PostMessageA(lighting, WM_CLOSE, 0, 0);
            });
        }
    }

    // The colour-stop strip of the gradient editor.
    if (TitleIs(fg, "渐变编辑器") && pt.x >= fr.left && pt.x <= fr.right && pt.y - fr.top >= 346 &&
        pt.y - fr.top <= 365)
        g_GradientStopClickX = pt.x - fr.left;

    if (g_bRadio) return;
    SubDialogPress(fg);
    ComparisonPress();
    // The style list at the left of the layer-style dialog.
    if (TitleIs(fg, "图层样式") && pt.x >= fr.left && pt.x <= fr.left + 110 && pt.y > fr.top && pt.y < fr.bottom) {
        HWND shadow = FindComparisonWindow();
        if (shadow) PostMessageA(shadow, WM_SHADOW_LAYER_STYLE, 0, 0);
    }
    // The gradient editor's teacher picture goes when the editor has closed.
    if (FindWindowA("OWL.FrameDrawer", nullptr) && !FindWindowA("PSFloatC", "图层样式")) {
        HWND picture = FindWindowA("#32770", "渐变编辑器");
        if (picture) PostMessageA(picture, WM_CLOSE, 0, 0);
    }
}

// The picture runs modally on the runner's thread: the wait for its answer
// is the worker's, not the hook's.
void ClosePictureSoon(HWND picture)
{
    PostHookTask([picture] {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(picture, WM_TEACHER_PICTURE_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 500, &ignored);
    });
}

// The adjustment-layer teacher picture ("调整图层") follows the learner's
// clicks on the properties panel's header.
void AdjustPictureClick(UINT msg, POINT pt)
{
    if (!g_AdjustPicShown) return;
    HWND panel = FindWindowA("OWL.FrameDrawer", nullptr);
    HWND picture = FindAdjustPicture();
    if (!panel || !picture) return;
    RECT r;
    GetWindowRect(panel, &r);
    if (msg == WM_LBUTTONDOWN && pt.y > r.top + 29 && pt.y < r.top + 48) {
        if (pt.x > r.left + 35 && pt.x < r.left + 58) PostMessageA(picture, WM_ADJUST_PICTURE_RELOAD, 0, 0);
        else if (pt.x > r.left + 10 && pt.x < r.left + 35) PostMessageA(picture, WM_GRADIENT_PICTURE_HIDE, 0, 0);
    } else if (msg == WM_LBUTTONUP && g_bAdjustAllPagesSeen == 1 && g_bRadio == 0 && pt.x > r.left + 239 &&
               pt.x < r.left + 260 && pt.y > r.top && pt.y < r.top + 20) {
        ClosePictureSoon(picture);
    }
    // The collapse hint's red frame was clicked away: the picture closes and
    // the step is finished.
    if (msg == WM_LBUTTONUP && g_CollapseHintShown && !IsWindowVisible(FindMenuFrame())) {
        g_CollapseHintShown = 0;
        g_FinishRequest = 1;
        ClosePictureSoon(picture);
    }
}

// Where the learner's hand left the pointer: the hook's last event that was
// neither our injected input nor the echo of our own warp (hook thread only).
POINT s_LearnersPoint = {-32768, -32768};

bool AtLearnersPoint(POINT pt) { return pt.x == s_LearnersPoint.x && pt.y == s_LearnersPoint.y; }

// The buttons the learner's hand holds down, left, right and middle, as the
// hook saw them pressed (hook thread only).
bool s_LearnerHolds[3] = {false, false, false};

// The button of a press or release message (0 left, 1 right, 2 middle), or -1.
int ButtonOf(UINT msg)
{
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return 1;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return 2;
    default: return -1;
    }
}

// Notes a press or release of the learner's; true for the release of a
// button whose press the hook saw: it ends that click, which began before
// (in a step of the learner's, say, whose press closed a dialog and whose
// release came once the next step was demonstrated), and moves nothing.
bool EndsTheLearnersPress(UINT msg)
{
    const int button = ButtonOf(msg);
    if (button < 0) return false;
    const bool release = msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP;
    const bool held = s_LearnerHolds[button];
    s_LearnerHolds[button] = !release;
    return release && held;
}

void LearnerTakeover(const MSLLHOOKSTRUCT* info, UINT msg)
{
    // Our own simulated input arrives injected, and the echoes of our own
    // cursor warps come back at the warped point: only the learner's hand
    // counts. A button of ours now and then comes without the injected flag:
    // it is known by its place and time (each button we send answers for
    // one report, injected or not; a press a learner makes where our cursor
    // stands is the learner's). Wine also reports the pointer anew, not
    // injected, when the window under it changes (a menu closing, a dialog
    // coming up, our input going elsewhere): at the place it last had from
    // the learner's hand, even after our own moves took the cursor
    // elsewhere, or at a place our own moves left it some moves ago. Neither
    // moved anything the learner did. A hand on the mouse never reports
    // exactly its old pixel from elsewhere (its moves go from where the
    // cursor now is), so a move to the learner's last point, or to one of
    // our recent places, is no new takeover; a press still is. A report at
    // one of our places leaves the learner's point as it was: Wine reports
    // either place again, in any order.
    const bool move = msg == WM_MOUSEMOVE;
    if (!move && IsOwnButtonReport(msg, info->pt)) return;
    if ((info->flags & LLMHF_INJECTED) || (move && IsOwnCursorWarp(info->pt))) return;
    if (move && IsOwnPointerPlace(info->pt)) return;
    const bool moved = !AtLearnersPoint(info->pt);
    s_LearnersPoint = info->pt;
    if (move && !moved) return;
    if (EndsTheLearnersPress(msg)) return;
    if (g_bRadio && g_DemoMayRun.exchange(0))
        g_LogFile.Log("the learner took the demonstration over (mouse message %d at %d, %d)", (int)msg, (int)info->pt.x,
                      (int)info->pt.y);
}

// A left press within the system's double-click time and rectangle of the
// one before makes a double click (hook thread only); a third press starts
// the next pair.
void CountDoubleClick(const MSLLHOOKSTRUCT* info)
{
    static bool s_first = false;
    static DWORD s_time = 0;
    static POINT s_at = {0, 0};
    const bool pair = s_first && info->time - s_time <= GetDoubleClickTime() &&
                      abs(info->pt.x - s_at.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                      abs(info->pt.y - s_at.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    if (pair) {
        g_LeftDoubleClickX = info->pt.x;
        g_LeftDoubleClickY = info->pt.y;
        ++g_LeftDoubleClicks;
    }
    s_first = !pair;
    s_time = info->time;
    s_at = info->pt;
}

}  // namespace

LRESULT CALLBACK LowLevelMouseProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code != HC_ACTION || !lParam) return CallNextHookEx(s_MouseHookThread.Hook(), code, wParam, lParam);
    const MSLLHOOKSTRUCT* info = (const MSLLHOOKSTRUCT*)lParam;
    UINT msg = (UINT)wParam;
    POINT pt = info->pt;
    LearnerTakeover(info, (UINT)wParam);

    bool leftPress = msg == WM_LBUTTONDOWN, rightPress = msg == WM_RBUTTONDOWN;
    bool press = leftPress || rightPress;
    if (leftPress) {
        CountDoubleClick(info);
        g_LeftButtonDown = 1;
        ++g_LeftPresses;
        g_FrameClicked = 0;
        g_bAdjustPicUntouched = 0;
    } else if (msg == WM_LBUTTONUP) {
        g_LeftButtonDown = 0;
    }
    if (!press && msg != WM_LBUTTONUP) return CallNextHookEx(s_MouseHookThread.Hook(), code, wParam, lParam);

    bool guided = g_bRadio == 0;
    if (press && guided) g_StopVoice = 1;
    if (g_IgnoreLearnerClicks || g_WaitNextStepButton || (press && g_KeepTipOnClick))
        return CallNextHookEx(s_MouseHookThread.Hook(), code, wParam, lParam);
    if (press && guided) g_GuidedVoiceOn = 0;

    MenuFrameClick(msg, pt);
    AdjustPictureClick(msg, pt);
    if (leftPress) {
        BubbleOnLeftPress(pt);
        StaticControlPress(pt);
        DialogsOnLeftPress(pt);
    } else if (rightPress) {
        HideOverlay(FindStepBubble());
    } else if (msg == WM_LBUTTONUP) {
        OtherFrameRelease(pt);
    }
    return CallNextHookEx(s_MouseHookThread.Hook(), code, wParam, lParam);
}

BOOL InstallMouseHook()
{
    // Where the pointer stands when the thread starts is where the learner's
    // hand left it (the click that started the lesson, say): Wine reports
    // that place again, not injected, at our first move away from it, and
    // that report moved nothing.
    return s_MouseHookThread.Install(WH_MOUSE_LL, LowLevelMouseProc, [] {
        POINT at;
        if (GetCursorPos(&at)) s_LearnersPoint = at;
    });
}

BOOL RemoveMouseHook() { return s_MouseHookThread.Remove(); }
