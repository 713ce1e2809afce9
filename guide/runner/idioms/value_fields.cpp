#include "value_fields.h"

#include "bubble_placers.h"
#include "demo_pointer.h"
#include "demo_takeover.h"
#include "globals.h"
#include "guide_stop.h"
#include "log_file.h"
#include "loop/step_outcomes.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"
#include "step_idioms.h"
#include "window_answers.h"

namespace {

const int kFieldTextBytes = 100;  // what a field's text is read into

// The window's text, at most kFieldTextBytes - 1 bytes; "" for no window or
// one that does not answer within kWindowAnswerMs (a busy editor must not
// hold the runner).
CString FieldText(HWND field)
{
    char text[kFieldTextBytes] = "";
    AskWindowText(field, text, sizeof text);
    return text;
}

void PlaceAfterTip(int position, const CString& text, const CString& title, BubblePlacer first)
{
    switch (position) {
    case 1:
        if (first) first(position, text, title);
        break;
    case 2:
    case 4: ShowLineTipWhenPhotoshopActive(1, 1, text, title); break;
    case 3: ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, text, title); break;
    default: break;
    }
}

BubblePlacer s_AfterTipFirst = nullptr;  // runner thread only: the caller's placer
void PlaceValueAfterTip(int position, const CString& text, const CString& title)
{
    PlaceAfterTip(position, text, title, s_AfterTipFirst);
}

}  // namespace

bool TypeIntoFieldDemo(int x, int y, const CString& text, int& cursorY)
{
    g_KeepTipOnClick = 0;
    {
        // Until its Enter the value is the field's, no History state: a
        // takeover while it is typed steps nothing back (that would undo the
        // learner's own last state). Every takeover check there comes before
        // the Enter, which commits the value and may make one.
        const NoHistoryInput typing;
        if (!DemoRetypeField({x, y}, text, true, cursorY)) return false;
    }
    NoteDemonstrationInput();
    return cursorY >= 100 || MovePointerBy(0, 100);  // off the field, so the pointer hides no digit
}

bool WaitFieldValue(POINT at, const FieldValueRule& rule, int number)
{
    StepPause(100);
    bool toldNoNumber = false;
    for (;;) {
        const CString shown = FieldText(WindowFromPoint(at));  // taken again: the field may be made anew
        if (FieldShowsValue(rule, shown) && !g_LeftButtonDown) {
            g_KeepTipOnClick = 0;
            StepPause(100);
            return false;
        }
        if (rule.match != ValueMatch::Text && !toldNoNumber && !shown.IsEmpty()) {
            int ignored = 0;
            if (!ReadLeadingNumber(shown, ignored)) {
                g_LogFile.Log("step %d: the field at %d,%d reads \"%s\", no number: not the value %s", number,
                              (int)at.x, (int)at.y, shown.Left(20).GetString(), rule.value.GetString());
                toldNoNumber = true;
            }
        }
        for (int slept = 0; slept < 1000; slept += 100) {
            if (RedoOrStop()) return true;
            StepPause(100);
        }
    }
}

RunnerState ReportElementHidden(LessonRunner& runner, const CString& element, const CString& why)
{
    g_LogFile.Log("step %d: record %s: %s", runner.step_index + 1, StepRecordKey(runner.step_index + 1).GetString(),
                  why.GetString());
    ReportTargetHidden(element, false);
    return RetreatOrEnd(runner, RepeatStep, why);
}

bool ShowValueStepAfterTip(int number, BubblePlacer firstPosition)
{
    s_AfterTipFirst = firstPosition;
    AfterTipForm form;
    form.placer = PlaceValueAfterTip;
    form.finishBar = true;
    form.tail = AfterTipForm::B;
    return PlayAfterTip(number, form);
}
