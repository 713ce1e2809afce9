// The zone-guided dialog click: its entry, the origin of its offsets, the
// demonstration, the clone source lesson and the zones of the option pop-ups.
#include "dialog_zone_click.h"

#include <stdlib.h>

#include "bubble_placers.h"
#include "loop/dialog_click_routes.h"
#include "idioms/dialog_step_idioms.h"
#include "dialog_zone_model.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "loop/left_click_step.h"
#include "loop/lesson_runner.h"
#include "log_file.h"
#include "number_speech.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "plugin_wrappers.h"
#include "idioms/record_text.h"
#include "simulated_input.h"
#include "idioms/step_idioms.h"
#include "teacher/teacher_messages.h"
#include "voice_threads.h"
#include "voice_playback.h"
#include "finders.h"
#include "window_answers.h"

namespace {

const char kCloneSourceCourse[] = "仿制图章工具的大哥";


// The window's rectangle becomes the origin and the measured window.
void TakeOriginWindow(ZoneStep& step, HWND wnd)
{
    // A null or vanished window leaves origin and edges as they were, so callers can try
    // candidates in turn and the last one that exists wins.
    if (!wnd || !GetWindowRect(wnd, &step.window)) return;
    step.origin = {step.window.left, step.window.top};
}

// Only the corner: the measured window keeps its edges.
void TakeOriginCorner(ZoneStep& step, HWND wnd)
{
    // Afterwards step.window may describe another window than step.origin: the demonstration's
    // edge limits and the bubble's x still come from the window measured before.
    RECT r;
    if (wnd && GetWindowRect(wnd, &r)) step.origin = {r.left, r.top};
}

// The Layer Style window's sub-dialog in front of it, in this order of
// preference, or the Layer Style window itself.
HWND LayerStyleOriginWindow(HWND layerStyle)
{
    // The colour picker is tested first because the other editors share its window class; the
    // title tells them apart. The "#32770" search is for a standard Windows message box.
    HWND first = FindShownWindow(kEditorDialogClass, nullptr);
    if (first && Contains(WindowTitle(first), "拾色器")) return first;
    for (const char* title : {"等高线编辑器", "渐变编辑器"})
        if (HWND w = FindShownWindow(kEditorDialogClass, title)) return w;
    if (HWND w = FindShownWindow("#32770", "Adobe Photoshop")) return w;
    return layerStyle;
}

// Settles the origin in stages, each allowed to replace the one before: the front window or first
// dialog, then a correction for a strip or an untitled window, then Layer Style or the panel. The
// order matters, since a later stage overrides an earlier one. Pop-up kinds refine the result
// again in FindPopupOrigin.
void FindZoneOrigin(ZoneStep& step)
{
    HWND first = FindShownWindow(kEditorDialogClass, nullptr);
    TakeOriginWindow(step, step.kind > 0 ? GetForegroundWindow() : first);
    if (step.window.bottom - step.window.top < 30) {
        // A title strip: the dialog lies around its close button.
        const CRect ps = g_PhotoshopRect.Get();
        POINT at;
        const CRect area(ps.left, ps.top, g_ScreenWidth, g_ScreenHeight + 20);
        if (FindPictureIn(area, AppFindpicList({"关闭按钮.bmp", "关闭按钮2.bmp"}), "000000", 1.0, at) >= 0)
            TakeOriginCorner(step, WindowFromPoint(at));
    } else if (WindowTitle(step.kind > 0 ? GetForegroundWindow() : first).IsEmpty()) {
        if (HWND edges = FindShownWindow(kEditorDialogClass, "调整边缘")) TakeOriginWindow(step, edges);
    }
    // An open Layer Style window outranks what was measured above, whatever the kind. The panel is
    // considered without it, and then not while an editor dialog is in front, which keeps its own
    // origin.
    if (HWND layerStyle = FindShownWindow(kEditorDialogClass, "图层样式")) {
        TakeOriginWindow(step, LayerStyleOriginWindow(layerStyle));
    } else if (HWND panel = FindShownWindow("OWL.FrameDrawer")) {
        if (!WindowIs(GetForegroundWindow(), kEditorDialogClass)) TakeOriginWindow(step, panel);
    }
}

// ---- Demonstration ------------------------------------------------------------------------------

RunnerState DemonstrateZoneClick(ZoneStep& step)
{
    // The voice runs on its own thread, so the pointer moves while it is speaking.
    if (!TipField(TipKind::During, step.number, 7).IsEmpty())
        StartVoiceThread(NoviceVoicePath(TipRecordKey(TipKind::During, step.number)));
    // The record holds offsets, not screen points: with the origin at (400, 200), fields 3 and 4
    // of 60 and 45 give (460, 245).
    const POINT at = {step.origin.x + step.x, step.origin.y + step.y};
    if (TakenOver()) return RunnerState::RedoStep;
    WriteRoundRect(at.x, at.y);
    StepPause(300);
    if (TakenOver()) return RunnerState::RedoStep;
    // A point beyond the dialog's right or bottom edge is clicked just inside it.
    POINT to = at;
    // With the right edge at 900, a target x of 950 becomes 897. The highlight above stays at the
    // recorded point; the pointer goes to the corrected one.
    if (at.x > step.window.right) to.x = step.window.right - 3;
    else if (at.y > step.window.bottom) to.y = step.window.bottom - 3;
    if (!DemoMoveTo(to.x, to.y)) return RunnerState::RedoStep;
    // Nothing returns between press and release, so a learner taking over cannot leave the
    // simulated button held down. The take-over is looked for after the release.
    SimulateLeftDown();
    StepPause(333);
    SimulateLeftUp();
    if (TakenOver()) return RunnerState::RedoStep;
    return EndLeftClickAction(step.runner);
}

// ---- The clone source lesson ------------------------------------------------------------------

void SpeakCloneSourceButton(const CString& text, std::initializer_list<CString> prompts, POINT panel)
{
    // The caller has already drawn the frame. Its disappearance is what ends the wait here, so the
    // bubble and the words must come after the frame and before the wait.
    ShowLineTipOwnedDir4(panel.x, panel.y + 60, text, "Vesk提示");
    SpeakPhrases(prompts);
    WaitFrameGone(1);
    StepPause(500);
}

// The scale box takes the learner's 80 %.
void GuideScaleTyping(POINT panel)
{
    // Held at 1 for the whole exercise, because the learner has to click into the box while the
    // instruction is still needed. Both ways out of the wait below reach the reset at the end.
    g_KeepTipOnClick = 1;
    CString text;
    // Format turns "%%" into a single percent sign.
    text.Format("点击红框提示位置，设置水平缩放为80%%");
    ShowLineTipOwnedDir4(panel.x, panel.y + 60, text, "Vesk提示");
    SpeakPhrases({"点击", "红框提示位置"});
    StepPause(g_PromptPauseMs);
    SpeakPhrases({"设置", "水平缩放", "为"});
    GuideNumberTyping("80%");
    // true means the lesson was stopped, and then the box is not waited for.
    if (!WaitFrameGone(1)) {
        HWND box = WindowFromPoint(POINT{panel.x + 190, panel.y + 94});
        StepPause(100);
        for (;;) {
            char value[101] = "";
            if (box) AskWindowText(box, value, sizeof value);
            // atoi stops at the first non-digit, so "80%" reads as 80 and an empty box as 0. The
            // button must be up as well: a value that passes 80 during a drag does not count until
            // it is released there.
            if (atoi(value) == 80 && !g_LeftButtonDown) break;
            if (SleepUnlessStopped(1000)) break;
        }
    }
    g_KeepTipOnClick = 0;
}

// Runs one control of the clone source panel per step, chosen by the text of field 3: two buttons
// that end with the frame's disappearance, and otherwise the scale box, which also waits for its
// value.
RunnerState GuideCloneSourceLesson(ZoneStep& step)
{
    if (SleepUnlessStopped(500)) return RunnerState::Stopped;
    const CRect ps = g_PhotoshopRect.Get();
    POINT panel;
    const bool found = FindPictureIn(CRect(ps.left, ps.top, g_ScreenWidth, g_ScreenHeight),
                                     AppFindpicList({"仿制源.bmp", "仿制源2.bmp"}), "000000", 1.0, panel) >= 0;
    if (!CloneSourceTool(step.tool) || !found) {
        g_LogFile.Log("step %d: record %s: no clone source panel for tool %d; the step is passed over", step.number,
                      StepRecordKey(step.number).GetString(), step.tool);
        return RunnerState::NextStep;
    }
    DeleteFileA(".//diaolog_compare.ini");
    RECT f;
    // The rectangle is an offset with a size, not four edges: left and top are added to the
    // panel's position, while right and bottom are passed on as width and height.
    if (CloneSourceFrame(step.field3, f)) WriteMenuRect(panel.x + f.left, panel.y + f.top, f.right, f.bottom, 0);
    if (step.field3 == "125")
        SpeakCloneSourceButton("点击水平翻转按钮", {"点击", "水平翻转", "按钮"}, panel);
    else if (step.field3 == "227")
        SpeakCloneSourceButton("点击红框提示按钮", {"点击", "红框提示按钮"}, panel);
    else
        GuideScaleTyping(panel);
    return RunnerState::NextStep;
}

// ---- The option pop-ups ----------------------------------------------------------------------

// Each kind's own origin: a window under a fixed point or under its found sign.
void FindPopupOrigin(ZoneStep& step)
{
    // Where a sign is not found, the origin from FindZoneOrigin stays in force.
    const CRect ps = g_PhotoshopRect.Get();
    const CRect screen(0, 0, g_ScreenWidth, g_ScreenHeight + 20);
    POINT at;
    switch (PopupKindOf(step.kind)) {
    case PopupKind::StrokeOptions:
        // When the stroke dialog itself is in front, the origin already found is kept. Otherwise
        // the window is taken from a point in Photoshop's options area: with Photoshop at (0, 0),
        // the one under (360, 70).
        if (WindowTitle(GetForegroundWindow()) != "描边") TakeOriginWindow(step, WindowFromPoint(POINT{ps.left + 360, ps.top + 70}));
        break;
    case PopupKind::ConstraintInside:
    case PopupKind::ConstraintAnywhere: {
        // Kind 2 searches from Photoshop's top left corner on, the other constraint kind over the
        // whole screen.
        const CRect area = step.kind == 2 ? CRect(ps.left, ps.top, g_ScreenWidth, g_ScreenHeight + 20) : screen;
        if (FindPictureIn(area, AppFindpicList({"不受约束.bmp"}), "000000", 1.0, at) >= 0) TakeOriginWindow(step, WindowFromPoint(at));
        break;
    }
    case PopupKind::ShapeOptions: TakeOriginWindow(step, FindShownWindow(kEditorDialogClass, nullptr)); break;
    case PopupKind::RadiusOptions:
        // The sign marks the label; the window is taken from a point 100 pixels to its right.
        if (FindPictureIn(screen, AppFindpicList({"半径.bmp"}), "000000", 1.0, at) >= 0)
            TakeOriginWindow(step, WindowFromPoint(POINT{at.x + 100, at.y}));
        break;
    case PopupKind::ArrowOptions:
        if (FindPictureIn(screen, AppFindpicList({"箭头.bmp"}), "000000", 1.0, at) >= 0) TakeOriginWindow(step, WindowFromPoint(at));
        break;
    case PopupKind::None: break;
    }
}

// A novice lesson's during tip in place of the zone's bubble (kinds 1 and 2).
bool NoviceZoneTip(const ZoneStep& step, POINT bubble)
{
    // Returns true even when no bubble was shown, as in demonstration mode or with hints off, so
    // that the caller does not add the zone's own text and voice to the tip's. Field 0 changes the
    // mode after RunDialogZoneClick has made its choice, so this step is not demonstrated; code
    // that reads g_bRadio later sees the new mode.
    const CString text = TipField(TipKind::During, step.number, 7);
    if (text.IsEmpty() || !g_NewbieMode) return false;
    const CString guide = TipField(TipKind::During, step.number, 0);
    if (guide == "引导0") g_bRadio = 1;
    if (guide == "引导1") g_bRadio = 0;
    if (!g_bRadio && g_HintsEnabled) ShowLineTipType3(bubble.x, bubble.y, text, TipField(TipKind::During, step.number, 6));
    StartVoiceThread(NoviceVoicePath(TipRecordKey(TipKind::During, step.number)));
    return true;
}

// Frames the zone that the record's offsets fall in and explains it. It does not wait: the caller
// watches the frame.
void GuidePopupZone(ZoneStep& step)
{
    FindPopupOrigin(step);
    const PopupZone zone = FindPopupZone(PopupKindOf(step.kind), step.x, step.y, step.tool,
                                         ShapeOptionsScaleShift(g_DisplayScalePercent));
    if (!zone.matched) {
        g_LogFile.Log("step %d: record %s: the offsets %d,%d lie in no zone of pop-up kind %d; nothing is framed",
                      step.number, StepRecordKey(step.number).GetString(), step.x, step.y, step.kind);
        return;
    }
    // The stroke dialog gets the bubble and voice but no frame.
    const bool strokeDialog = step.kind == 1 && WindowTitle(GetForegroundWindow()) == "描边";
    if (!strokeDialog)
        WriteMenuRectBmp8(step.origin.x + zone.frame.left, step.origin.y + zone.frame.top, zone.frame.right,
                          zone.frame.bottom);
    // The bubble stands at the window's right edge, level with the zone. With the origin's y at
    // 300 and a bubbleY of 50 it is placed at y 350.
    const POINT bubble = {step.window.right, step.origin.y + zone.bubbleY};
    if (step.kind == 1 || step.kind == 2) {
        g_GuidedVoiceOn = 1;
        if (NoviceZoneTip(step, bubble)) return;
    }
    ShowLineTipType3(bubble.x, bubble.y, zone.text, "");
    SpeakPhrases({ZoneTextFirstWord(zone.text), ZoneTextRest(zone.text)});
}

// ---- The record ---------------------------------------------------------------------------------

// Fields 3 to 6 must be numbers where they are given; the clone source
// lesson's field 3 names a control by its number too.
bool ReadZoneRecord(ZoneStep& step)
{
    // Named locals are needed here: the table below holds references to these strings, not copies.
    const CString f4 = StepField(step.number, 4), f5 = StepField(step.number, 5), f6 = StepField(step.number, 6);
    step.field3 = StepField(step.number, 3);
    struct Check {
        const CString& text;
        int field;
        bool required;
    } checks[] = {{step.field3, 3, true}, {f4, 4, true}, {f5, 5, false}, {f6, 6, false}};
    for (const Check& c : checks) {
        // An empty field passes if it is optional; one that is filled in must be a number even
        // then.
        if (c.text.IsEmpty() ? !c.required : IsDecimalNumber(c.text, 5, true)) continue;
        g_LogFile.Log("step %d: record %s (\"%s\"): field %d \"%s\" is no number; the dialog click ends", step.number,
                      StepRecordKey(step.number).GetString(), StepRecordValue(step.number).Left(200).GetString(),
                      c.field, c.text.Left(40).GetString());
        return false;
    }
    // Empty fields 5 and 6 become 0, which means no particular tool and kind 0. Kind 0 makes
    // FindZoneOrigin use the first dialog instead of the front window.
    step.x = atoi(step.field3);
    step.y = atoi(f4);
    step.tool = atoi(f5);
    step.kind = atoi(f6);
    return true;
}

}  // namespace

// Gives an empty string for a null window and at most 255 bytes of a longer title. For another
// process's window, GetWindowTextA reads the caption only, not the contents of an edit box.
CString WindowTitle(HWND wnd)
{
    char title[256] = "";
    if (wnd) GetWindowTextA(wnd, title, sizeof title);
    return title;
}

// Returns the index of the picture found, negative for none. Index 0 is a hit, so test with >= 0.
// On a miss, at keeps its former value.
int FindPictureIn(const RECT& area, const CString& pictures, const char* delta, double similarity, POINT& at)
{
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    const long index = FindPic(area.left, area.top, area.right, area.bottom, pictures, delta, similarity, 0, &x, &y);
    if (index >= 0) at = {PluginCoord(x), PluginCoord(y)};
    return (int)index;
}

// true means the lesson was stopped, false that the frame is gone. With no frame on screen it
// returns false at once.
bool WaitFrameGone(DWORD pollMs)
{
    while (OverlayShown(FindMenuFrame()))
        if (SleepUnlessStopped(pollMs)) return true;
    return false;
}

// Reads the record, then finds the origin, then picks one route: demonstration before the clone
// source course, that before the pop-up zones, and the other cases last. The origin must come
// first because the routes measure from it.
RunnerState RunDialogZoneClick(LessonRunner& runner)
{
    // step_index counts from 0, record numbers from 1: index 4 runs record 5.
    ZoneStep step{runner, runner.step_index + 1};
    runner.teacher_picture.Empty();  // a dialog step shows no result picture
    g_StepBackEnabled = 0;
    if (!FindShownWindow(kEditorDialogClass, nullptr)) {
        g_LogFile.Log("step %d: record %s: no dialog is open; the step is passed over", step.number,
                      StepRecordKey(step.number).GetString());
        return RunnerState::NextStep;
    }
    if (!ReadZoneRecord(step)) return EndLeftClickAction(runner);
    FindZoneOrigin(step);
    if (g_bRadio) return DemonstrateZoneClick(step);
    if (Contains(g_CourseName.Get(), kCloneSourceCourse)) return GuideCloneSourceLesson(step);
    const bool zoned = PopupKindOf(step.kind) != PopupKind::None;
    if (zoned) GuidePopupZone(step);
    // For kinds above 0 a frame still on screen is waited out first, also when the kind has no
    // zones and the other cases follow.
    if (step.kind > 0 && WaitFrameGone(10)) return RunnerState::Stopped;
    if (!zoned) return RunDialogZoneOtherCases(step);
    if (g_NewbieMode && !TipField(TipKind::After, step.number, 7).IsEmpty()) NoviceAfterTipWithPosition(step.number);
    if (SleepUnlessStopped(500)) return RunnerState::Stopped;
    return RunnerState::NextStep;
}
