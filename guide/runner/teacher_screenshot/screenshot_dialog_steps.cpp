#include "screenshot_dialog_steps.h"

#include <stdlib.h>

#include "bring_photoshop.h"
#include "bubble_placers.h"
#include "idioms/new_document_unit.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "loop/lesson_runner.h"
#include "log_file.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "idioms/record_text.h"
#include "simulated_input.h"
#include "idioms/step_idioms.h"
#include "teacher/comparison_request.h"
#include "idioms/teacher_screenshot_wait.h"
#include "window_answers.h"

namespace {

const char kDarkText[] = "000000-505050";
const int kMaxValueBytes = 32;  // a size box holds no longer value
const DWORD kDialogOpensMs = 3000;  // from the learner's press on the item to its dialog's OK

CString PartAfterBar(const CString& text)
{
    const int bar = text.Find('|');
    return bar < 0 ? CString() : text.Mid(bar + 1);
}

CString PartBeforeBar(const CString& text)
{
    const int bar = text.Find('|');
    return bar < 0 ? text : text.Left(bar);
}

// A novice during tip of these steps: its bubble (hints on) beside the
// dialog the editor has in front.
void PlaceBesideActiveDialog(int, const CString& text, const CString& title)
{
    if (g_HintsEnabled) ShowLineTipWhenPhotoshopActive(1, 1, text, title);
}

bool DialogOkShown()
{
    return PicturesOnScreen({"确定按钮5.bmp", "确定按钮2.bmp", "确定按钮3.bmp", "确定按钮4.bmp"}, "303030", 0.9);
}

// The learner sets the dialog after the teacher's screenshot; nothing when a
// comparison is up already or no OK button shows (no dialog opened). The
// learner's press on the item hid its frame before the editor opened the
// dialog, so its OK is awaited a while.
void TeacherScreenshotWait(LessonRunner& runner, const CString& label)
{
    if (g_ComparisonOpen == 1 || !PauseUntilUnlessStopped(DialogOkShown, kDialogOpensMs, 100)) {
        g_LogFile.Log("step %d: no dialog to set after the teacher's screenshot", runner.step_index + 1);
        return;
    }
    if (g_HintsEnabled) {
        g_KeepTipOnClick = 1;
        ShowLineTipAtPhotoshopDialog(g_standard_x, g_standard_y, "参照左侧老师截屏，设置红框标注参数，然后点确定按钮",
                                     "参考老师对话框");
    }
    ComparisonRequest request;
    request.picture = ComparisonPicture(runner.screenshot_dir, label);
    const bool stopped = ShowComparisonUntilDialogCloses(request);
    g_KeepTipOnClick = 0;
    HideStepBubble();
    g_ComparisonOpen = 0;
    if (!stopped) WaitDialogBusyCursor();
    DestroyComparisonWindow();
}

// The dialog step's closing after tip of a novice lesson: the bubble by the
// position's number in both modes while the voice plays, hidden at once; the
// free-practice bar for "完成1". true when the bar was offered.
bool ClosingAfterTip(int number)
{
    AfterTipForm form;
    form.parse = PositionParse::NumberOnly;
    form.placer = PlaceBubbleTableB;
    form.finishBar = true;
    form.tail = AfterTipForm::C;
    const bool shown = g_NewbieMode && !TipField(TipKind::After, number, 7).IsEmpty();
    PlayAfterTip(number, form);
    g_TipAwaitsNext = 0;  // nothing waits for the learner here
    return shown && TipField(TipKind::After, number, 2) == "完成1";
}

// ---- "S|TS" ------------------------------------------------------------------------

bool FindMenuText(const CString& texts, POINT& at)
{
    HWND menu = FindShownWindow("#32768");
    if (!menu) {
        HWND front = GetForegroundWindow();
        if (WindowIs(front, "PSFloatC")) menu = front;
    }
    RECT area = {0, 0, g_ScreenWidth, g_ScreenHeight};
    if (menu) GetWindowRect(menu, &area);
    int x = 0, y = 0;
    if (!FindDialogText(area, texts, x, y)) return false;
    at = {x, y};
    return true;
}

// False when the learner took the demonstrated click over.
bool ClickMenuText(LessonRunner& runner, int number, const CString& first, POINT at)
{
    if (TakenOver()) return false;
    CString frame;
    if (first != "确定") WriteMenuItemRect(at.x, at.y, first, frame);
    StepPause(200);
    if (g_NewbieMode) PlayDuringTip(number, PlaceBesideActiveDialog, PositionParse::NumberOnly);
    if (g_bRadio) {
        if (!DemoMoveTo(at.x, at.y)) return false;
        if (SimulateLeftClick(0) == 2 || TakenOver()) return false;
        StepPause(500);
        return true;
    }
    WaitFrameHidden(FrameWait::WithoutRedoCheck);
    TeacherScreenshotWait(runner, NextStepLabelFrom(number + 1));
    return true;
}

// The colours a selected box's text is marked in: the editor's own, and the
// system's selection colour, which a box drawn by the system uses (under
// Wine another blue than the editor's).
CString SelectionColours()
{
    const COLORREF system = GetSysColor(COLOR_HIGHLIGHT);
    CString colours;
    colours.Format("3399ff|%02x%02x%02x", GetRValue(system), GetGValue(system), GetBValue(system));
    return colours;
}

// The demonstration puts the value into the box the dialog has selected
// (marked in a selection colour). Nothing is put in when no box shows one.
// False when the learner took the demonstration over on the way.
bool PutValueIntoSelectedBox(int number, const CString& value)
{
    RECT front = {};
    GetWindowRect(GetForegroundWindow(), &front);
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    if (FindColor(front.left, front.top, front.right, front.bottom, SelectionColours(), 1.0, 0, &x, &y) != 1) {
        g_LogFile.Log("step %d: no selected box in the window in front; the value \"%s\" is not put in", number,
                      value.Left(kMaxValueBytes).GetString());
        return true;
    }
    const POINT at = {PluginCoord(x), PluginCoord(y)};
    HWND box = WindowFromPoint(at);
    if (!box) return true;
    if (!DemoMoveTo(at.x, at.y)) return false;
    BringPhotoshopToFront();
    StepPause(330);
    SetWindowTextAsked(box, value.GetString());
    return true;
}

// ---- "LB|TS" -----------------------------------------------------------------------

// The New dialog's unit: switched to the wanted one when it shows another.
// False when the learner took a demonstrated click over.
bool ChooseNewDocUnit(int number, const RECT& r)
{
    bool chosen = true;
    UseDict(0);
    CString shown = Ocr(r.left + 240, r.top + 120, r.left + 329, r.top + 159, kDarkText, 1.0);
    if (shown.IsEmpty()) {
        UseDict(1);
        shown = Ocr(r.left + 240, r.top + 120, r.left + 329, r.top + 159, kPanelText, 1.0);
    }
    if (!shown.IsEmpty()) {
        const CString wanted = WantedNewDialogUnit(number);
        if (wanted != shown) {
            g_NewDocUnitChosen = 1;
            g_LogFile.Log("step %d: the New dialog shows \"%s\"; the unit \"%s\" is chosen", number,
                          shown.GetString(), wanted.GetString());
            if (const int itemY = NewDialogUnitItemY(wanted)) chosen = DemoPickNewDialogUnit(r, itemY);
        }
    }
    UseDict(1);
    return chosen;
}

// The old value cleared with eight Delete and Backspace pairs, then the
// value's keys, half a second apart. False when the learner took it over:
// the step has been rewound and nothing more is sent.
bool TypeNewDocValue(POINT box, const CString& value)
{
    if (!DemoMoveTo(box.x, box.y)) return false;
    if (SimulateLeftClick(0) == 2) return false;
    for (int i = 0; i < 8; ++i) {
        if (TakenOver()) return false;
        KeyPress(VK_DELETE);
        StepPause(100);
        if (TakenOver()) return false;
        KeyPress(VK_BACK);
        StepPause(100);
    }
    for (int i = 0; i < value.GetLength(); ++i) {
        if (TakenOver()) return false;
        if (const int key = KeyForValueByte(value[i])) KeyPress(key);
        StepPause(500);
    }
    return !TakenOver();
}

}  // namespace

int KeyForValueByte(char byte)
{
    if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z')) return byte;
    if (byte >= 'a' && byte <= 'z') return byte - 'a' + 'A';
    if (byte == '.') return VK_OEM_PERIOD;
    if (byte == '-') return VK_OEM_MINUS;
    return 0;
}

RunnerState RunMenuDialogAfterTeacher(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    const CString texts = StepField(number, 2);
    const CString first = PartBeforeBar(texts), value = PartAfterBar(texts);
    POINT at;
    if (texts.IsEmpty() || texts.GetLength() > 200) {
        g_LogFile.Log("step %d: record %s: no usable menu text \"%s\"", number, StepRecordKey(number).GetString(),
                      texts.Left(40).GetString());
    } else if (!FindMenuText(texts, at)) {
        g_LogFile.Log("step %d: record %s: the menu text \"%s\" is not on the screen; nothing is clicked", number,
                      StepRecordKey(number).GetString(), texts.GetString());
    } else if (StepField(number, 3) == "LB") {
        if (!ClickMenuText(runner, number, first, at)) return RunnerState::RedoStep;
    }
    if (SleepUnlessStopped(1000)) return RunnerState::Stopped;
    if (g_bRadio && !value.IsEmpty() && !PutValueIntoSelectedBox(number, value)) return RunnerState::RedoStep;
    // A skip in free practice has moved step_index back to the guided step.
    if (ClosingAfterTip(number)) FreePracticeWait(runner.step_index);
    return RunnerState::NextStep;
}

RunnerState RunClickDialogAfterTeacher(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    HWND front = GetForegroundWindow();
    RECT r = {};
    GetWindowRect(front, &r);
    const CString value = PartAfterBar(StepField(number, 2));
    const CString xText = StepField(number, 3), yText = StepField(number, 4);
    if (g_NewbieMode) PlayDuringTip(number, PlaceBesideActiveDialog, PositionParse::NumberOnly);
    if (g_bRadio) {
        RECT now = r;
        GetWindowRect(front, &now);
        if (!ChooseNewDocUnit(number, now)) return RunnerState::RedoStep;
        if (!IsDecimalNumber(xText, 5, true) || !IsDecimalNumber(yText, 5, true)) {
            g_LogFile.Log("step %d: record %s: the box's offset \"%s\",\"%s\" is no number; nothing is typed", number,
                          StepRecordKey(number).GetString(), xText.Left(40).GetString(), yText.Left(40).GetString());
        } else if (!g_NewDocUnitChosen && NewDialogValueRow(atoi(yText))) {
            if (value.GetLength() > kMaxValueBytes)
                g_LogFile.Log("step %d: record %s: the value is %d bytes long; its first %d are typed", number,
                              StepRecordKey(number).GetString(), value.GetLength(), kMaxValueBytes);
            if (!TypeNewDocValue({r.left + atoi(xText), r.top + atoi(yText)}, value.Left(kMaxValueBytes)))
                return RunnerState::RedoStep;
        }
        if (g_NewbieMode && TipField(TipKind::During, number, 3) == "继承0")
            while (g_VoiceThreadBusy && !g_VoiceDone)
                if (SleepUnlessStopped(10)) return RunnerState::Stopped;
    } else {
        const CString label = NextStepLabelFrom(number);
        WaitFrameHidden(FrameWait::WithoutRedoCheck);
        TeacherScreenshotWait(runner, label);
    }
    ClosingAfterTip(number);
    return RunnerState::NextStep;
}
