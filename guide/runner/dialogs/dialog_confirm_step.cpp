// "S_DI": the entry's recognition and short hints, the demonstration's fill
// of the floating dialog, and what follows the dialog (the canvas corner,
// the canvas-size check of a new document, the after tip).
#include "dialog_confirm_step.h"

#include <stdlib.h>

#include "bubble_placers.h"
#include "demo_takeover.h"
#include "dialog_confirm_parts.h"
#include "editor_view/canvas_demo_view.h"
#include "editor_view/document_close_button.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/field_value_check.h"
#include "idioms/record_fields.h"
#include "layers_panel_calibration.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/runner_services.h"
#include "loop/step_outcomes.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "photoshop_process.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"
#include "window_answers.h"

namespace {

const char kFloatingClass[] = "PSFloatC";
const char kFilterClass[] = "PSFilter_WindowClass";
const char kOkCaption[] = "确定";
const char kOkBubble[] = "点击确定按钮";
const char kBlackText[] = "000000-505050";  // a caption in black, read with dictionary 0
const DWORD kAfterOkMs = 500;
const DWORD kPointerRestsMs = 500;    // between the pointer's arrival and a demonstrated click
const DWORD kListOpensMs = 1000;
const DWORD kClearKeyMs = 100;
const DWORD kTypedKeyMs = 500;
const int kClearPresses = 8;
const DWORD kGuidedSettlesMs = 800;
const DWORD kDialogComesUpMs = 2000;
const DWORD kDialogPollMs = 100;
const DWORD kStatusBarPollMs = 500;
// Nothing bounds these waits in the editor; a lesson must not hang on them.
const DWORD kCanvasCornerWaitMs = 10000;
const DWORD kStatusBarWaitMs = 10000;

// The fill's places in the floating dialog, from its top-left corner.
const POINT kFirstEdit = {190, 136};
const POINT kSecondEdit = {190, 168};
const RECT kUnitBox = {240, 120, 329, 159};
const int kUnitListX = 340, kUnitListY = 139;

void AllVoicesOn()
{
    g_VoiceOn = 1;
    g_StepVoiceOn = 1;
    g_GuidedVoiceOn = 1;
}

// A filter's own dialog in front with its OK button: the bubble there.
bool HintFilterDialog(DialogConfirm& d, RunnerState& end)
{
    HWND front = GetForegroundWindow();
    RECT r;
    int x = 0, y = 0;
    if (!WindowIs(front, kFilterClass) || !GetWindowRect(front, &r) || !FindDialogText(r, kOkCaption, x, y))
        return false;
    ShowLineTipOwnedDir3(x, y, kOkBubble, "");
    AllVoicesOn();
    SpeakPhrases({kOkBubble});
    WaitOkGone();
    ForgetRetreats(d.runner);
    end = RunnerState::NextStep;
    return true;
}

// The guide flag of a novice lesson: its during tip keyed by the step index
// (the step before) says "引导0" for none.
int GuideFlag(const DialogConfirm& d)
{
    if (!g_NewbieMode) return 1;
    return TipField(TipKind::During, d.runner.step_index, 0) == "引导0" ? 0 : 1;
}

// Guided, a message box or the editor itself in front, or the floating
// dialog when the lesson's tip says so: a bubble on the OK button only.
bool HintShortly(DialogConfirm& d, RunnerState& end)
{
    HWND front = GetForegroundWindow();
    const CString cls = WindowClassOf(front), title = WindowTitleOf(front);
    const bool editor = cls.Find("Adobe Photoshop") >= 0 || title.Find("Adobe Photoshop") >= 0;
    const bool okOnly = d.floating && GuideFlag(d) == 0 && d.okFound;
    const bool box = cls.Find("#32770") >= 0 || cls.Find("StandardMultiplugin_WindowClass") >= 0;
    if (!editor && !okOnly && !box) return false;
    g_KeepTipOnClick = 1;
    ShowLineTipAtPhotoshopDialog(d.ok.x + 50, d.ok.y, kOkBubble, "");
    AllVoicesOn();
    SpeakPhrases({kOkBubble});
    WaitOkGone();
    g_KeepTipOnClick = 0;
    ForgetRetreats(d.runner);
    end = RunnerState::NextStep;
    return true;
}

// The caption in the area in the colour, read with the dictionary; the hit
// is the runner's last found point.
bool FindCaptionIn(LessonRunner& r, const RECT& area, const CString& caption, const char* colour, int dictionary)
{
    UseDict(dictionary);
    const long hit =
        FindStrFast(area.left, area.top, area.right, area.bottom, caption, colour, 1.0, &r.found_x, &r.found_y);
    UseDict(1);
    return hit >= 0;
}

// The step's dialog: the floating one, else the editor's own dialog in front.
bool StepDialogRect(const DialogConfirm& d, RECT& area)
{
    if (d.floating) {
        area = d.dialog;
        return true;
    }
    const HWND front = PhotoshopPopUpOf(GetForegroundWindow());
    return front && WindowIs(front, "#32770") && GetWindowRect(front, &area);
}

// The caption in the dialog's panel text; the floating dialog's "确定" was
// looked for so at the step's entry (d.ok), and is not looked for again.
bool FoundInDialogText(DialogConfirm& d, const RECT& dialog)
{
    LessonRunner& r = d.runner;
    if (!d.floating || d.caption != kOkCaption) return FindCaptionIn(r, dialog, d.caption, kPanelText, 1);
    if (!d.okFound) return false;
    r.SetFoundX(d.ok.x);
    r.SetFoundY(d.ok.y);
    return true;
}

// The point the demonstration presses for the caption found.
POINT ButtonPress(const DialogConfirm& d) { return {d.button.x + 20, d.button.y + 5}; }

// Whether a press at the point lands in a dialog of the editor (the
// floating one among them), never its main window or another program: a
// dialog that closes just as it is searched leaves its caption on the
// screen a moment, over the main window.
bool InEditorDialog(POINT at) { return PhotoshopDialogAt(at) != nullptr; }

enum class Caption { Found, Absent, OutsideTheDialogs };

// The caption in the step's dialog, in panel text, else in black; only then
// anywhere on the screen (a whole-screen search costs several times a
// dialog's): in black, and first in panel text where no floating dialog is.
Caption LocateCaption(DialogConfirm& d)
{
    LessonRunner& r = d.runner;
    const RECT screen = {0, 0, g_ScreenWidth, g_ScreenHeight};
    RECT dialog;
    const bool found = (StepDialogRect(d, dialog) && (FoundInDialogText(d, dialog) ||
                                                       FindCaptionIn(r, dialog, d.caption, kBlackText, 0))) ||
                       (!d.floating && FindCaptionIn(r, screen, d.caption, kPanelText, 1)) ||
                       FindCaptionIn(r, screen, d.caption, kBlackText, 0);
    if (!found) return Caption::Absent;
    d.button = {r.FoundX(), r.FoundY()};
    return InEditorDialog(ButtonPress(d)) ? Caption::Found : Caption::OutsideTheDialogs;
}

// ---- The demonstration ---------------------------------------------------------

enum class Press { Done, TakenOver, Gone };

// A demonstrated click: the pointer there, a rest, the takeover test, the
// click, unless `lands` (checked once the pointer rests) says the press no
// longer lands where it should. Nothing more is sent when not Done.
Press DemoPressWhere(POINT at, bool (*lands)(POINT))
{
    if (MoveCursorHumanlike(at.x, at.y) == 2) return Press::TakenOver;
    StepPause(kPointerRestsMs);
    if (DemoTakeoverCheck() == 2) return Press::TakenOver;
    if (lands && !lands(at)) return Press::Gone;
    return SimulateLeftClick() == 2 ? Press::TakenOver : Press::Done;
}

// The same, anywhere. False when the learner took it over.
bool DemoPress(int x, int y) { return DemoPressWhere({x, y}, nullptr) == Press::Done; }

// The text of the edit at a screen point; "" when none answers.
CString EditTextAt(int x, int y)
{
    char text[100] = "";
    if (HWND edit = WindowFromPoint({x, y})) AskWindowText(edit, text, sizeof text);
    return text;
}

CString ReadUnit(const RECT& dialog)
{
    const RECT box = {dialog.left + kUnitBox.left, dialog.top + kUnitBox.top, dialog.left + kUnitBox.right,
                      dialog.top + kUnitBox.bottom};
    UseDict(0);
    CString unit = Ocr(box.left, box.top, box.right, box.bottom, kBlackText, 1.0);
    if (unit.IsEmpty()) {
        UseDict(1);
        unit = Ocr(box.left, box.top, box.right, box.bottom, kPanelText, 1.0);
    }
    UseDict(1);
    return unit;
}

// The edit under the pointer cleared and the text typed key by key.
// False when the learner took the typing over: nothing more is typed.
bool ClearAndType(const CString& text)
{
    for (int i = 0; i < kClearPresses; ++i) {
        if (DemoTakeoverCheck() == 2) return false;
        KeyPress(VK_DELETE);
        StepPause(kClearKeyMs);
        if (DemoTakeoverCheck() == 2) return false;
        KeyPress(VK_BACK);
        StepPause(kClearKeyMs);
    }
    for (int i = 0; i < text.GetLength(); ++i) {
        if (DemoTakeoverCheck() == 2) return false;
        KeyPress(KeyForByte(text[i]));
        StepPause(kTypedKeyMs);
    }
    return DemoTakeoverCheck() != 2;
}

// Whether the record's sizes can be typed where the fill would type them:
// sizes by their keys, and both given for a unit of the list.
bool SizesTypable(const CString& width, const CString& height, const CString& unit, CString& why)
{
    if (!TypableByKeys(width, why) || !TypableByKeys(height, why)) return false;
    if (UnitEntryTop(unit) != 0 && (width.IsEmpty() || height.IsEmpty())) {
        why = FormatString("field 6 asks for %s, but fields 4 and 5 give no size", unit.GetString());
        return false;
    }
    return true;
}

// The unit and the two sizes of the floating dialog set as the record asks
// (field 6 "1": left as they are). false, with why set, when the record's
// sizes cannot be typed (nothing is touched then); false with d.takenOver
// set when the learner took the fill over.
bool FillFloatingDialog(DialogConfirm& d, const CString& width, const CString& height, const CString& unit,
                        CString& why)
{
    const LONG l = d.dialog.left, t = d.dialog.top;
    const CString first = EditTextAt(l + kFirstEdit.x, t + kFirstEdit.y);
    const CString second = EditTextAt(l + kSecondEdit.x, t + kSecondEdit.y);
    const CString shown = ReadUnit(d.dialog);
    if (shown.IsEmpty() || unit == "1") return true;
    if (shown == unit && first == width && second == height) return true;
    if (!SizesTypable(width, height, unit, why)) return false;
    const auto takenOver = [&d] {
        d.takenOver = true;
        return false;
    };
    if (shown != unit) {
        if (int entryTop = UnitEntryTop(unit)) {
            if (!DemoPress(l + kUnitListX, t + kUnitListY)) return takenOver();
            StepPause(kListOpensMs);
            if (!DemoPress(l + kUnitListX, t + entryTop)) return takenOver();
        }
    }
    if (first != width) {
        if (DemoTakeoverCheck() == 2) return takenOver();
        StepPause(kListOpensMs);
        if (!DemoPress(l + kFirstEdit.x, t + kFirstEdit.y) || !ClearAndType(width)) return takenOver();
    }
    if (second != height) {
        StepPause(kPointerRestsMs);
        if (!DemoPress(l + kSecondEdit.x, t + kSecondEdit.y) || !ClearAndType(height)) return takenOver();
    }
    return true;
}

bool TakenOver(DialogConfirm& d)
{
    d.takenOver = true;
    return false;
}

// The fill, then the button's click. false, with why set, when the record
// cannot be followed; false with d.takenOver set when the learner took over,
// with d.gone set when the dialog closed before the click.
bool Demonstrate(DialogConfirm& d, CString& why)
{
    const CString width = StepField(d.number, 4), height = StepField(d.number, 5), unit = StepField(d.number, 6);
    if (!d.floating)
        g_LogFile.Log("step %d: no floating dialog is open; only \"%s\" is clicked", d.number, d.caption.GetString());
    else if (!FillFloatingDialog(d, width, height, unit, why))
        return false;
    WriteRoundRect(d.button.x + 20, d.button.y + 10);
    if (DemoTakeoverCheck() == 2) return TakenOver(d);
    switch (DemoPressWhere(ButtonPress(d), InEditorDialog)) {
    case Press::Done: break;
    case Press::TakenOver: return TakenOver(d);
    case Press::Gone:
        d.gone = true;
        return false;
    }
    StepPause(kPointerRestsMs);
    return true;
}

// ---- After the dialog ----------------------------------------------------------

// The canvas corner that later steps add to their points: measured with
// the Layers panel after an OK button, awaited (bounded) in any case.
void WaitCanvasCorner(const DialogConfirm& d)
{
    if (d.caption == kOkCaption && g_standard_x == 0) {
        StartLayersPanelCalibration();
        StepPause(500);
    }
    if (!AwaitCanvasCorner(kCanvasCornerWaitMs, GuideStopRequested))
        g_LogFile.Log("step %d: the canvas corner was not measured; the step goes on without it", d.number);
}

// The learner led to close the document of the wrong size: its tab's close
// button framed until clicked. Nothing when the button is not on the screen.
void GuideCloseDocument(int number)
{
    if (!FrameDocumentCloseButton()) {
        g_LogFile.Log("step %d: the document's close button is not on the screen", number);
        return;
    }
    WaitFrameHidden(FrameWait::WithoutRedoCheck);
    g_KeepTipOnClick = 0;
    HideStepBubble();
}

// Guided: the size the learner gave the new document of a "n.新建" step. A
// wrong one, confirmed in the message, is closed and the lesson goes back
// to the step that chose "新建".
RunnerState CheckNewCanvas(DialogConfirm& d)
{
    StepPause(kGuidedSettlesMs);
    const CString label = StepField(d.number, 7);
    if (!ChecksCanvasSize(label)) return EndDialogStep(d);
    if (!ReadCanvasSizeWithin(kStatusBarWaitMs / kStatusBarPollMs, kStatusBarPollMs)) {
        g_LogFile.Log("step %d: the canvas size is not in the status bar; it is not checked", d.number);
        return EndDialogStep(d);
    }
    const int width = atoi(StepField(d.number, 4)), height = atoi(StepField(d.number, 5));
    if (g_ps_huabu_width == width && g_ps_huabu_height == height) return EndDialogStep(d);
    g_LogFile.Log("step %d: the new canvas is %d x %d, not %d x %d", d.number, (int)g_ps_huabu_width,
                  (int)g_ps_huabu_height, width, height);
    if (RunnerStepNotice(d.number, "Vesk提示", "画布尺寸设置错误，Vesk将重新引导你新建画布") != 1) return EndDialogStep(d);
    GuideCloseDocument(d.number);
    int retreat = 0;
    if (NewDocumentRetreat(d.runner.step_index, retreat)) d.runner.step_index = retreat;
    return RunnerState::NextStep;
}

RunnerState AfterDialog(DialogConfirm& d)
{
    WaitCanvasCorner(d);
    if (g_bRadio != 0) return EndDialogStep(d);
    return CheckNewCanvas(d);
}

// Guided, a new document's sizes are checked as whole numbers. false, with
// why set, when they are none.
bool CheckedSizesReadable(const DialogConfirm& d, CString& why)
{
    if (g_bRadio != 0 || !ChecksCanvasSize(d.label)) return true;
    int value = 0;
    for (int field : {4, 5}) {
        const CString text = StepField(d.number, field);
        if (!ReadRecordNumber(text, value)) {
            why = FormatString("field %d \"%s\" is no canvas size", field, text.Left(20).GetString());
            return false;
        }
    }
    return true;
}

// A dialog of the editor's in front: the floating one, or a pop-up other
// than the menu that the step before may still be closing.
bool EditorDialogUp()
{
    const HWND front = PhotoshopPopUpOf(GetForegroundWindow());
    return FindShownWindow(kFloatingClass) || (front && !WindowIs(front, "#32768"));
}

// The dialog the step before opened comes up a moment after the menu's
// command or the button that opens it: awaited, bounded, before the step
// looks for its caption. The time waited; a step whose dialog is gone goes
// on after the bound.
DWORD AwaitEditorDialog()
{
    DWORD waited = 0;
    for (; waited < kDialogComesUpMs && !EditorDialogUp() && !RedoOrStop(); waited += kDialogPollMs)
        StepPause(kDialogPollMs);
    return waited;
}

// The floating dialog and its "确定", looked for once it is up.
void TakeFloatingDialog(DialogConfirm& d)
{
    d.floating = FindShownWindow(kFloatingClass);
    d.okFound = false;
    if (d.floating && GetWindowRect(d.floating, &d.dialog)) {
        int x = 0, y = 0;
        d.okFound = FindDialogText(d.dialog, kOkCaption, x, y);
        d.ok = {x, y};
    }
}

// The caption, looked for again while the dialog is still coming up (its
// caption not yet drawn, or not yet over it) or going (its caption left
// on the screen a moment), within the same bound as the dialog's wait.
Caption LocateCaptionAwaited(DialogConfirm& d, DWORD waited)
{
    for (;; waited += kDialogPollMs) {
        const Caption found = LocateCaption(d);
        if (found == Caption::Found || waited >= kDialogComesUpMs || RedoOrStop()) return found;
        StepPause(kDialogPollMs);
        TakeFloatingDialog(d);
    }
}

// The step's dialog is gone (or never opened): logged, nothing pressed.
RunnerState EndDialogGone(const DialogConfirm& d, const char* what)
{
    g_LogFile.Log("step %d: record %s: \"%s\" %s (its dialog is gone or never opened); the step ends through the "
                  "common tail",
                  d.number, StepRecordKey(d.number).GetString(), d.caption.GetString(), what);
    return RunnerState::CommonStepTail;
}

}  // namespace

void WaitOkGone()
{
    HWND bubble = FindStepBubble();
    while (OverlayShown(bubble)) {
        StepPause(10);
        VARIANT x, y;
        VariantInit(&x);
        VariantInit(&y);
        if (FindStrFast(100, 100, g_ScreenWidth, g_ScreenHeight, kOkCaption, kPanelText, 1.0, &x, &y) < 0) break;
        if (RedoOrStop()) break;
    }
    HideStepBubble();
    StepPause(kAfterOkMs);
}

AfterTipForm DialogActionAfterTipForm()
{
    AfterTipForm form = ClickAfterTipForm();
    form.placer = PlaceBubbleTableA;
    return form;
}

RunnerState EndDialogStep(DialogConfirm& d)
{
    if (PlayAfterTip(d.number, DialogActionAfterTipForm())) return RunnerState::RedoStep;
    ForgetRetreats(d.runner);
    return DispatchMoreActions(d.runner);
}

RunnerState RunDialogConfirmStep(LessonRunner& runner)
{
    DialogConfirm d{runner, runner.step_index + 1};
    g_TipAwaitsNext = 0;
    CString why;
    if (!ReadNameField(d.number, 2, d.caption, why)) return RefusePeripheryRecord(d.number, why);
    d.label = StepField(d.number, 7);
    if (!CheckedSizesReadable(d, why)) return RefusePeripheryRecord(d.number, why);
    runner.step_field = d.caption;  // the further action tests compare the caption
    const DWORD waited = AwaitEditorDialog();
    TakeFloatingDialog(d);
    RunnerState end = RunnerState::NextStep;
    if (HintFilterDialog(d, end)) return end;
    if (g_bRadio == 0 && HintShortly(d, end)) return end;
    // The step before may have closed the dialog already (a Save As it
    // confirmed): the caption is no action to hand on.
    switch (LocateCaptionAwaited(d, waited)) {
    case Caption::Found: break;
    case Caption::Absent: return EndDialogGone(d, "is not on the screen");
    case Caption::OutsideTheDialogs: return EndDialogGone(d, "is on the screen in no dialog of the editor");
    }
    if (g_bRadio != 0) {
        if (!Demonstrate(d, why)) {
            if (d.takenOver) return RunnerState::RedoStep;
            return d.gone ? EndDialogGone(d, "went with its dialog before the click") : RefusePeripheryRecord(d.number, why);
        }
    } else if (GuideDialogByTeacher(d, end)) {
        return end;
    }
    return AfterDialog(d);
}
