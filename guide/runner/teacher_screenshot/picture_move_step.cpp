// "MOVE_PIC": a picture dragged from the editor's window under the pointer to
// where the template 2.bmp shows, and "MOVE_DI_STAY": the left button held in
// the "OWL.FrameDrawer" window; each refuses when its window is not there.
#include "dialog_steps.h"

#include "bring_photoshop.h"
#include "bubble_placers.h"
#include "geometry.h"
#include "demo_takeover.h"
#include "idioms/dialog_step_idioms.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "loop/lesson_runner.h"
#include "log_file.h"
#include "overlay_access.h"
#include "photoshop_process.h"
#include "plugin_wrappers.h"
#include "idioms/record_fields.h"
#include "simulated_input.h"
#include "idioms/step_idioms.h"

namespace {

const DWORD kFrameShowsMs = 300;
const DWORD kPressSettlesMs = 333;
const DWORD kJumpSettlesMs = 1000;
const DWORD kMarkerShowsMs = 200;
const DWORD kHoldMs = 8000;
const DWORD kHoldCheckMs = 50;

// The middle of the editor's window under the pointer; false when the
// pointer is over no window of the editor (ours, another program's, none):
// a drag from there would move whatever lies there.
bool CentreUnderPointer(POINT& centre)
{
    POINT at;
    ::GetCursorPos(&at);
    RECT r;
    HWND wnd = WindowFromPoint(at);
    if (!IsPhotoshopWindow(wnd) || !GetWindowRect(wnd, &r)) return false;
    centre = CRect(r).CenterPoint();
    return true;
}

// The demonstration's drag from the start to the template, dropped in the
// middle of the window found there (at the template when there is none).
// false when the learner took it over: the hand-over has let go of the
// button and rewound the step, nothing more is sent, the step runs again.
bool DemonstratePictureMove(POINT from, POINT to)
{
    if (!DemoMoveTo(from.x, from.y, kFrameShowsMs)) return false;
    SimulateLeftDownDelayed();
    StepPause(kPressSettlesMs);
    WarpCursor(to.x, to.y);  // at once, and known as ours to the mouse hook
    StepPause(kJumpSettlesMs);
    if (TakenOver()) return false;
    RECT r;
    HWND drop = WindowFromPoint(to);
    if (drop && GetWindowRect(drop, &r)) {
        const POINT middle = CRect(r).CenterPoint();
        if (MoveCursorHumanlike(middle.x, middle.y) == 2) return false;
        StepPause(kPressSettlesMs);
        if (TakenOver()) return false;
    }
    SimulateLeftUp();
    return !TakenOver();
}

}  // namespace

CString PictureMoveName(const CString& label)
{
    const int dot = label.Find('.');
    const CString name = dot < 0 ? label : label.Mid(dot + 1);
    int end = 0;
    while (end < name.GetLength()) {
        const int width = IsDBCSLeadByteEx(936, (BYTE)name[end]) ? 2 : 1;
        if (end + width > kMaxMoveNameBytes || end + width > name.GetLength()) break;
        end += width;
    }
    return name.Left(end);
}

RunnerState RunPictureMove(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    BringPhotoshopToFront();
    BringPhotoshopToFront();
    POINT from = {0, 0};
    if (!CentreUnderPointer(from)) {
        g_LogFile.Log("step %d: record %s: the pointer is over no window of the editor to drag from; nothing is "
                      "framed or dragged",
                      number, StepRecordKey(number).GetString());
        return EndWithAfterTip(runner, number);
    }
    CString picture;
    picture.Format("%s\\findpic\\2.bmp", g_AppDir.Get().GetString());
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    if (FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 20, picture, "000000", 1.0, 0, &vx, &vy) < 0) {
        g_LogFile.Log("step %d: record %s: the picture to move to (%s) is not on the screen", number,
                      StepRecordKey(number).GetString(), picture.GetString());
    } else {
        const POINT to = {PluginCoord(vx), PluginCoord(vy)};
        DemoTakeoverCheck();
        WritePictureRectBmp1(from.x - 5, from.y, picture, runner.highlight_rect_text);
        StepPause(kFrameShowsMs);
        if (g_bRadio) {
            if (!DemonstratePictureMove(from, to)) return RunnerState::RedoStep;
        } else {
            const CString name = PictureMoveName(StepField(number, 7));
            ShowLineTip(from.x, from.y,
                        FormatString(" 参照右侧的缩略图，按住 Atl 和 Ctrl 键，拖动鼠标完成“%s”操作 ", name.GetString()),
                        "");
        }
    }
    return EndWithAfterTip(runner, number);
}

RunnerState RunDialogPressHold(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    int dx = 0, dy = 0;
    CString why;
    if (!ReadNumberField(number, 3, dx, why) || !ReadNumberField(number, 4, dy, why))
        return RefusePeripheryRecord(number, why);
    // Its point lies in that panel: without it the press would land on
    // whatever the screen shows there.
    RECT panel = {0, 0, 0, 0};
    const HWND drawer = FindShownWindow("OWL.FrameDrawer");
    if (!drawer || !GetWindowRect(drawer, &panel))
        return RefusePeripheryRecord(number, "the \"OWL.FrameDrawer\" panel is not shown; nothing is pressed");
    NoviceDuringTipAtTarget(number, nullptr, POINT{0, 0}, TargetTip{});  // a novice voice, no bubble
    if (!g_bRadio) return RunnerState::CommonStepTail;
    if (TakenOver()) return RunnerState::RedoStep;
    const POINT at = {panel.left + dx, panel.top + dy};
    WriteRoundRect(at.x, at.y);
    StepPause(kMarkerShowsMs);
    // A takeover during the move has rewound the step already (a check after
    // it would pass): nothing is pressed.
    if (MoveCursorHumanlike(at.x, at.y) == 2 || TakenOver()) return RunnerState::RedoStep;
    SimulateLeftDown();
    // Checked for a takeover all along the hold: the hand-over lets go of
    // the button where it is held, rewinds the step, and nothing more is sent.
    for (DWORD held = 0; held < kHoldMs; held += kHoldCheckMs) {
        if (SleepUnlessStopped(kHoldCheckMs)) {
            SimulateLeftUp();  // never left held, also when the lesson stops
            return RunnerState::Stopped;
        }
        if (TakenOver()) return RunnerState::RedoStep;
    }
    SimulateLeftUp();
    if (TakenOver()) return RunnerState::RedoStep;
    // A next step that carries this voice on lets it end first.
    if (g_NewbieMode && TipField(TipKind::During, number, 3) == "继承0" && g_VoiceThreadBusy)
        while (!g_VoiceDone && g_VoiceThreadBusy)
            if (SleepUnlessStopped(10)) return RunnerState::Stopped;
    g_HintsEnabled = 1;
    return RunnerState::CommonStepTail;
}
