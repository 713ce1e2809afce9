// The options-bar field value: the tool selected, the bar found by its
// marker, the field framed and named, then the value typed in a
// demonstration or the learner's value read back from the field's window.
#include "field_value_step.h"

#include <stdlib.h>

#include "bubble_placers.h"
#include "click_guidance.h"
#include "editor_view/options_bar.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/demo_pointer.h"
#include "idioms/value_fields.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "number_speech.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"
#include "voice_playback.h"

namespace {

// One pass over a value step: its record, the bar found, the bubble shown.
struct FieldValuePass {
    explicit FieldValuePass(int n) : number(n) {}
    int number;
    FieldValueRule rule;
    CString toolId, fieldName;
    int left = 0, right = 0;  // the field's edges from Photoshop's left edge
    bool fontField = false;
    int barY = 0;
    ValueBubble bubble;
};

enum class FieldOutcome { Done, Redo, BarHidden, Refused };

// The point the first after-tip position and the during tip place the
// bubble at (runner thread only: the placers are plain functions).
POINT s_ValueTipAnchor = {0, 0};

void PlaceAtValueAnchor(int, const CString& text, const CString& title)
{
    ShowLineTipType1(s_ValueTipAnchor.x, s_ValueTipAnchor.y, text, title);
}

bool RefuseRecord(int number, const CString& why)
{
    g_LogFile.Log("step %d: record %s: %s", number, StepRecordKey(number).GetString(), why.GetString());
    return false;
}

// Fields 2 to 6 read and checked; false (logged) when the record cannot be used.
bool ReadFieldValueRecord(FieldValuePass& p)
{
    const int n = p.number;
    p.fieldName = StepField(n, 6);
    p.rule = OptionsFieldRule(StepField(n, 2), p.fieldName);
    if (!p.rule.valid) return RefuseRecord(n, p.rule.refusal + " (\"" + p.rule.value.Left(20) + "\")");
    p.toolId = StepField(n, 3);
    int tool = 0;
    if (!ReadRecordNumber(p.toolId, tool) || tool <= 0)
        return RefuseRecord(n, "the tool \"" + p.toolId.Left(20) + "\" is no tool number");
    if (!ReadRecordNumber(StepField(n, 4), p.left) || !ReadRecordNumber(StepField(n, 5), p.right))
        return RefuseRecord(n, "the field's edges \"" + StepField(n, 4).Left(20) + "\", \"" +
                                   StepField(n, 5).Left(20) + "\" are no numbers");
    const CRect ps = g_PhotoshopRect;
    if (p.left < 0 || p.right <= p.left + 25 || ps.left + p.right + 20 > g_ScreenWidth)
        return RefuseRecord(n, "the field's edges " + StepField(n, 4) + ".." + StepField(n, 5) + " lie off the screen");
    if (p.fieldName.GetLength() > 60) return RefuseRecord(n, "the field's name is longer than a bubble's title");
    p.fontField = IsFontField(p.toolId, p.fieldName);
    return true;
}

// The step's tool current first, unless the commit tick shows (a text or a
// transform waits for its commit: a tool click would end it).
void SelectStepTool(const FieldValuePass& p)
{
    if (!TransformOnScreen()) GuideClickElement(p.toolId);
}

// The handler's own bubble and voice: "点击", "红框提示位置", the pause,
// "设置", then the field and the value's number words.
void AskForValue(FieldValuePass& p, bool withBubble)
{
    const CRect ps = g_PhotoshopRect;
    if (withBubble) ShowLineTipType1(ps.left + p.right + 13, p.barY + 32, p.bubble.text, p.bubble.title);
    SpeakPhrases({"点击", "红框提示位置"});
    StepPause(g_PromptPauseMs);
    PlayVoicePrompt("设置");
    if (p.fontField) {
        PlayVoicePrompt(p.fieldName);  // the font's name is not spoken
    } else if (!p.fieldName.IsEmpty()) {
        SpeakPhrases({p.fieldName, "为"});
        GuideNumberTyping(p.rule.value);
    } else {
        PlayVoicePrompt("值为");
        GuideNumberTyping(p.rule.value);
    }
}

// A novice lesson's during tip in place of the handler's bubble and voice, or
// before its voice when the tip has no title; a demonstration plays it beside.
void NameTheField(FieldValuePass& p)
{
    p.bubble = OptionsFieldBubble(p.rule.value, p.fieldName, p.fontField);
    s_ValueTipAnchor = {p.right + 13, p.barY + 32};  // Photoshop's left edge is not added here
    if (g_NewbieMode && PlayDuringTip(p.number, PlaceAtValueAnchor, PositionParse::WordsOnly)) {
        if (g_bRadio) return;
        const CString title = TipField(TipKind::During, p.number, 6);
        if (!title.IsEmpty()) return;
        AskForValue(p, false);
        return;
    }
    AskForValue(p, true);
}

// The field's value awaited after the learner's click on the frame; a font
// field's bubble shows again beside the list of fonts first.
FieldOutcome AwaitFieldValue(FieldValuePass& p)
{
    if (WaitFrameHidden(FrameWait::RedoCheckOnly)) return FieldOutcome::Redo;
    const CRect ps = g_PhotoshopRect;
    if (p.fieldName == "所需字体") ShowLineTipType1(p.right + 183, p.barY + 32, p.bubble.text, p.bubble.title);
    const POINT at = {ps.left + p.right - 25, p.barY + 13};
    if (WaitFieldValue(at, p.rule, p.number)) return FieldOutcome::Redo;
    return FieldOutcome::Done;
}

// The pass: the tool, the bar, the frame, the bubble, then the value typed
// or awaited; the bubble hidden at its end.
FieldOutcome PlayFieldValue(FieldValuePass& p)
{
    SelectStepTool(p);
    if (RedoOrStop()) return FieldOutcome::Redo;
    g_KeepTipOnClick = 1;
    const CRect ps = g_PhotoshopRect;
    int markerX = 0;
    if (!FindOptionsBarMarker(CRect(ps.left, ps.top, g_ScreenWidth, g_ScreenHeight + 20), markerX, p.barY))
        return FieldOutcome::BarHidden;
    WriteMenuRect(ps.left + p.left + 20, p.barY + 5, p.right - p.left, 27, 0);
    NameTheField(p);
    if (g_bRadio) {
        // In the field's own frame, as the check reads it (the recorded x
        // counts from Photoshop's left edge).
        int cursorY = 0;
        if (!TypeIntoFieldDemo(ps.left + p.right - 28, p.barY + 13, p.rule.value, cursorY)) return FieldOutcome::Redo;
    } else {
        const FieldOutcome waited = AwaitFieldValue(p);
        if (waited != FieldOutcome::Done) return waited;
    }
    g_KeepTipOnClick = 0;
    HideStepBubble();
    StepPause(100);
    HideStepBubble();
    return FieldOutcome::Done;
}

}  // namespace

RunnerState RunFieldValueStep(LessonRunner& r)
{
    FieldValuePass p(r.step_index + 1);
    if (!ReadFieldValueRecord(p)) {
        g_LogFile.Log("step %d: the field value step ends through the common tail", p.number);
        return RunnerState::CommonStepTail;
    }
    switch (PlayFieldValue(p)) {
    case FieldOutcome::Redo:
        g_KeepTipOnClick = 0;  // the step runs again and sets it again; a stopped lesson leaves the hook as it was
        return RunnerState::RedoStep;
    case FieldOutcome::BarHidden: return ReportElementHidden(r, p.fieldName, "the options bar's marker is not on the screen");
    case FieldOutcome::Refused: return RunnerState::CommonStepTail;
    case FieldOutcome::Done: break;
    }
    ForgetRetreats(r);
    s_ValueTipAnchor = {p.right + 13, p.barY + 32};
    if (ShowValueStepAfterTip(p.number, PlaceAtValueAnchor)) return RunnerState::RedoStep;
    return RunnerState::NextStep;
}

bool ApplyValueStep(int number)
{
    if (StepField(number, 1) != "RECT_E") {
        g_LogFile.Log("option replay: record %s is no value step", StepRecordKey(number).GetString());
        return false;
    }
    FieldValuePass p(number);
    if (!ReadFieldValueRecord(p)) {
        g_LogFile.Log("option replay: the value step %d cannot be applied again", number);
        return false;
    }
    switch (PlayFieldValue(p)) {
    case FieldOutcome::Done:
        g_LogFile.Log("option replay: the value step %d is applied again", number);
        return true;
    case FieldOutcome::BarHidden:
        g_LogFile.Log("option replay: record %s: the options bar's marker is not on the screen",
                      StepRecordKey(number).GetString());
        ReportTargetHidden(p.fieldName, false);
        return false;
    default:
        g_KeepTipOnClick = 0;
        g_LogFile.Log("option replay: the value step %d was interrupted (a redo, the lesson's stop or a takeover)",
                      number);
        return false;
    }
}
