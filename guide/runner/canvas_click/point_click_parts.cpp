#include "point_click_parts.h"

#include <stdlib.h>

#include "bubble_placers.h"
#include "guide_stop.h"
#include "idioms/record_text.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"

namespace {

// The point the fixed placers below show the bubble at; the runner thread
// alone sets it, just before the tip that reads it.
POINT s_TipPoint = {0, 0};
RECT s_TipTarget = {0, 0, 0, 0};  // what the type-4 bubble must leave clear, or empty

void PlaceAtTipPoint(int, const CString& text, const CString& title)
{
    ShowLineTip(s_TipPoint.x, s_TipPoint.y, text, title);
}
void PlaceType4AtTipPoint(int, const CString& text, const CString&)
{
    ShowLineTipType4(s_TipPoint.x, s_TipPoint.y, text, "", s_TipTarget);
}

}  // namespace

bool ReadRecordedPoint(int number, int fieldX, int fieldY, const char* what, POINT& out)
{
    const CString x = StepField(number, fieldX), y = StepField(number, fieldY);
    if (!IsDecimalNumber(x, 5, true) || !IsDecimalNumber(y, 5, true)) {
        g_LogFile.Log("step %d: record %s: %s (fields %d and %d: \"%s\", \"%s\") is not two numbers; the step ends",
                      number, StepRecordKey(number).GetString(), what, fieldX, fieldY, x.Left(40).GetString(),
                      y.Left(40).GetString());
        return false;
    }
    out = {atoi(x), atoi(y)};
    return true;
}

bool PlayDuringTipAt(int number, POINT at, bool type4, const RECT& target)
{
    s_TipPoint = at;
    s_TipTarget = target;
    return PlayDuringTip(number, type4 ? PlaceType4AtTipPoint : PlaceAtTipPoint, PositionParse::WordsOnly);
}

void PromptAt(POINT at, const CString& text, const CString& title, std::initializer_list<CString> phrases)
{
    ShowLineTip(at.x, at.y, text, title);
    SpeakPhrases(phrases);
}

AfterTipForm FinishBarAfterTip(bool wait)
{
    AfterTipForm form;
    form.parse = PositionParse::WordsOnly;
    form.placer = PlaceBubbleTableB;
    form.finishBar = true;
    form.tail = wait ? AfterTipForm::B : AfterTipForm::C;
    form.redoEndsWait = false;
    return form;
}

void WaitWhileShown(HWND window)
{
    while (window && OverlayShown(window))
        if (SleepUnlessStopped(100)) return;
}

bool DemoClickHoldingKeys(const int (&keys)[3])
{
    for (int key : keys) {
        if (!key) continue;
        // Taken over while a key before this one went down: the hand-over
        // has let go of those; nothing more is sent.
        if (TakenOver()) return false;
        KeyDown(key);
        StepPause(300);
    }
    // Taken over: the hand-over has let go of the keys; nothing more is sent.
    if (SimulateLeftClick(1) == 2) return false;
    StepPause(300);
    bool first = true;
    for (int i = 2; i >= 0; --i) {
        if (!keys[i]) continue;
        if (!first) StepPause(300);
        KeyUp(keys[i]);
        first = false;
    }
    return true;
}
