#include "dialog_edit_step.h"

#include "bubble_placers.h"
#include "demo_takeover.h"
#include "dialog_edit_tips.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "number_speech.h"
#include "photoshop_process.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"
#include "thread_pauses.h"
#include "voice_playback.h"

namespace {

bool IsNumericValue(const CString& value)
{
    if (value.IsEmpty()) return true;
    if (value.GetLength() > 15) return false;
    int i = value[0] == '-' || value[0] == '+' ? 1 : 0;
    if (i < value.GetLength() && value[i] == '.') ++i;
    return i < value.GetLength() && value[i] >= '0' && value[i] <= '9';
}

// A record the step cannot follow: logged, and the step ends as one whose
// pop-up is not there (nothing shown or spoken).
RunnerState EndDialogEditUnfollowed(LessonRunner& runner, int number, const char* why)
{
    g_LogFile.Log("step %d: record %s: %s; the step ends", number, StepRecordKey(number).GetString(), why);
    return ShowNoviceAfterStepTip(runner);
}

// One look for the plan's pop-up: the window under its point beside the
// template, or the window in front. Only a window of the editor's own other
// than its main window counts: when the dialog never opened, or a takeover's
// rewind closed it, the main window lies there, and typing into it would
// land on the options bar.
PopUpSearch LookForPopUp(const DialogEditPlan& plan, HWND& popUp)
{
    popUp = nullptr;
    HWND at = nullptr;
    if (plan.foreground) {
        at = GetForegroundWindow();
    } else {
        int x = 0, y = 0;
        if (!FindScreenPic(plan.picture, x, y)) return PopUpSearch::NoTemplate;
        const POINT point = {x + plan.fromPicture.x, y + plan.fromPicture.y};
        at = WindowFromPoint(point);
    }
    if (!PhotoshopPopUpOf(at)) return PopUpSearch::NotTheEditors;
    popUp = at;  // its own rectangle: the field offsets are from it
    return PopUpSearch::Found;
}

// false when the learner took the demonstration over.
bool DemonstrateGeometryFields(const RECT& window, const std::vector<EditField>& fields)
{
    // The values are the dialog's until its OK, no History state: a
    // takeover steps nothing back (nor brings the main window in front of a
    // floating dialog), and the rerun finds the dialog as the typing left
    // it. Every takeover check here comes before the last value's Enter.
    const NoHistoryInput inTheDialog;
    g_KeepTipOnClick = 0;
    // A takeover seen here has rewound the step: it runs again, and nothing
    // more is typed (the learner may have closed the dialog meanwhile).
    if (TakenOver() || TakenOver()) return false;
    // Enter only after the last value: in a dialog it presses OK.
    size_t last = fields.size();
    for (size_t i = 0; i < fields.size(); ++i)
        if (!fields[i].value.IsEmpty()) last = i;
    int cy = 100;
    for (size_t i = 0; i < fields.size(); ++i)
        if (!fields[i].value.IsEmpty() && !DemoRetypeField(FieldPoint(window, fields[i]), fields[i].value, i == last, cy))
            return false;
    if (cy < 100) MoveR(0, 100);
    return true;
}

}  // namespace

PopUpSearch FindGeometryPopUp(const DialogEditPlan& plan, HWND& popUp, RECT& window)
{
    SetRectEmpty(&window);
    const DWORD start = GetTickCount();
    for (;;) {
        const PopUpSearch search = LookForPopUp(plan, popUp);
        if (search == PopUpSearch::Found) {
            GetWindowRect(popUp, &window);
            return search;
        }
        if (GetTickCount() - start >= kPopUpWaitMs) return search;
        if (SleepUnlessStopped(kPopUpPollMs) || RedoOrStop()) return PopUpSearch::Redo;
    }
}

const char* PopUpMissing(const DialogEditPlan& plan, PopUpSearch search)
{
    if (search == PopUpSearch::NoTemplate) return "the pop-up's template is not on the screen";
    return plan.foreground ? "no dialog of the editor is in front; nothing is typed"
                           : "the window at the template is no pop-up of the editor; nothing is typed";
}

POINT FieldPoint(const RECT& window, const EditField& field)
{
    POINT p = {window.left + field.offset.x, window.top + field.offset.y};
    return p;
}

CString UnreadableValue(const DialogEditPlan& plan)
{
    for (const EditField& field : plan.fields)
        if (!IsNumericValue(field.value)) return field.value;
    return "";
}

void SpeakInstruction(const std::vector<SpokenPiece>& speech)
{
    for (const SpokenPiece& piece : speech) {
        switch (piece.kind) {
        case SpokenPiece::Word: PlayVoicePrompt(piece.text); break;
        case SpokenPiece::Gap: StepPause(g_PromptPauseMs); break;
        case SpokenPiece::Number: GuideNumberTyping(piece.text); break;
        }
    }
}

bool TryReadFieldText(HWND field, CString& text)
{
    char buffer[100] = "";
    DWORD_PTR copied = 0;
    if (!field) return false;
    // A read the editor leaves unanswered is a wait on the editor, not the
    // step's work (as AskWindow counts its looks).
    CountedPause unanswered;
    if (!SendMessageTimeoutA(field, WM_GETTEXT, sizeof buffer, (LPARAM)buffer, SMTO_ABORTIFHUNG, kFieldAnswerMs,
                             &copied))
        return false;
    unanswered.Cancel();
    buffer[sizeof buffer - 1] = 0;
    text = buffer;
    return true;
}

CString ReadFieldText(HWND field)
{
    CString text;
    return TryReadFieldText(field, text) ? text : CString();
}

HWND FieldWindowOf(HWND dialog, POINT at)
{
    if (!dialog || !IsWindow(dialog)) return nullptr;
    HWND parent = dialog, found = nullptr;
    for (;;) {
        POINT client = at;
        ScreenToClient(parent, &client);
        HWND child = ChildWindowFromPointEx(parent, client, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (!child || child == parent) return found;
        found = parent = child;
    }
}

namespace {

// What the guided wait has seen of the fields: their windows (found among
// the dialog's children) and the texts they last showed.
struct WatchedFields {
    std::vector<HWND> windows;
    std::vector<CString> texts;
};

// One look at the fields; a field no longer there, or not answering, keeps
// its last text.
void ReadWatchedFields(HWND dialog, const RECT& window, const std::vector<EditField>& fields, size_t retakenFrom,
                       WatchedFields& seen)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i >= retakenFrom && IsWindowVisible(dialog))
            seen.windows[i] = FieldWindowOf(dialog, FieldPoint(window, fields[i]));
        if (seen.windows[i] && IsWindow(seen.windows[i])) TryReadFieldText(seen.windows[i], seen.texts[i]);
    }
}

// The fields once the dialog has closed: the editor is busy with the close
// (under Wine a window that hides holds its thread for up to two seconds),
// so each field that still exists is asked until it answers, all within
// kClosedFieldsAnswerMs, before its last text stands. The learner's last key
// and the OK can come closer together than two looks.
void ReadClosedFields(WatchedFields& seen)
{
    const DWORD start = GetTickCount();
    for (size_t i = 0; i < seen.windows.size(); ++i) {
        const HWND field = seen.windows[i];
        const DWORD spent = GetTickCount() - start;
        if (!field || spent >= kClosedFieldsAnswerMs) continue;
        PauseUntil([&] { return !IsWindow(field) || TryReadFieldText(field, seen.texts[i]); },
                   kClosedFieldsAnswerMs - spent, 10);
    }
}

bool AllHold(const WatchedFields& seen, const std::vector<EditField>& fields)
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (!FieldHolds(seen.texts[i], fields[i].value)) return false;
    return true;
}

}  // namespace

FieldWait WaitFieldsHold(HWND dialog, const RECT& window, const std::vector<EditField>& fields, size_t retakenFrom)
{
    WatchedFields seen;
    for (const EditField& field : fields) {
        seen.windows.push_back(FieldWindowOf(dialog, FieldPoint(window, field)));
        seen.texts.push_back("");
    }
    DWORD heldSince = 0;  // the tick the open dialog's fields began to hold the values, 0 not
    for (;;) {
        const bool open = IsWindow(dialog) && IsWindowVisible(dialog);
        // Closed: the fields of a dialog that was hidden still hold what it
        // had; those of one destroyed keep the texts last read.
        if (open)
            ReadWatchedFields(dialog, window, fields, retakenFrom, seen);
        else
            ReadClosedFields(seen);
        const bool held = AllHold(seen, fields);
        if (held && !open) {
            g_LogFile.Log("the dialog closed holding the step's values");
            return FieldWait::Held;
        }
        // Open, the values count once they stay: a field the learner empties
        // to retype reads 0 for a moment.
        if (!held) heldSince = 0;
        else if (!heldSince) heldSince = GetTickCount() | 1;
        else if (GetTickCount() - heldSince >= kFieldsSteadyMs) return FieldWait::Held;
        if (!open) {
            for (size_t i = 0; i < fields.size(); ++i)
                if (!FieldHolds(seen.texts[i], fields[i].value)) {
                    const POINT at = FieldPoint(window, fields[i]);
                    g_LogFile.Log("the field at (%d, %d) is gone before it holds %s (it read \"%s\")", (int)at.x,
                                  (int)at.y, fields[i].value.GetString(), seen.texts[i].GetString());
                    break;
                }
            return FieldWait::Gone;
        }
        if (SleepUnlessStopped(kFieldPollMs) || RedoOrStop()) return FieldWait::Redo;
    }
}

RunnerState AfterFieldWait(LessonRunner& runner, FieldWait wait)
{
    if (wait == FieldWait::Redo) return RunnerState::RedoStep;
    return RetreatOrEnd(runner, RepeatStep, "the pop-up closed before its fields held the step's values");
}

void ShowDialogEditInstruction(int number, const RECT& window, const DialogEditPlan& plan,
                               void (*show)(int x, int y, CString text, CString title))
{
    const bool tip = ShowMidStepTip(number, window.right, window.top + 60);
    if (!tip) {
        show(window.right, window.top + 60, plan.bubble, "");
        SpeakInstruction(plan.speech);
    }
    g_LogFile.Log("step %d: %s, then %s", number, tip ? "the during tip" : "its own instruction",
                  g_bRadio ? "the demonstration" : "the learner's values awaited");
}

RunnerState RunDialogEdit(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    const DialogEditPlan plan =
        PlanDialogEdit(StepField(number, 2), StepField(number, 3), StepField(number, 4), StepField(number, 5));
    if (!plan.known) return EndDialogEditUnfollowed(runner, number, "the type code is not 2 to 6");
    const CString bad = UnreadableValue(plan);
    if (!bad.IsEmpty()) return EndDialogEditUnfollowed(runner, number, "a value is not a number");

    StepPause(500);
    RECT window;
    HWND popUp = nullptr;
    const PopUpSearch search = FindGeometryPopUp(plan, popUp, window);
    if (search == PopUpSearch::Redo) return RunnerState::RedoStep;
    if (search != PopUpSearch::Found) return EndDialogEditUnfollowed(runner, number, PopUpMissing(plan, search));
    g_KeepTipOnClick = 1;  // the learner's clicks into the fields leave the bubble up
    char cls[64] = "";
    if (popUp) GetClassNameA(popUp, cls, sizeof cls);
    g_LogFile.Log("step %d: type %d, the pop-up (class \"%s\") at (%d, %d, %d, %d), %d fields to hold", number,
                  plan.type, cls, (int)window.left, (int)window.top, (int)window.right, (int)window.bottom,
                  (int)plan.fields.size());

    ShowDialogEditInstruction(number, window, plan, ShowLineTipType1);

    if (g_bRadio) {
        if (!DemonstrateGeometryFields(window, plan.fields)) return RunnerState::RedoStep;
    } else if (!plan.fields.empty()) {
        const FieldWait wait = WaitFieldsHold(popUp, window, plan.fields, plan.fields.size());
        if (wait != FieldWait::Held) return AfterFieldWait(runner, wait);
        g_KeepTipOnClick = 0;
        HideStepBubble();
        StepPause(100);
    }
    StepPause(100);
    return ShowNoviceAfterStepTip(runner);
}
