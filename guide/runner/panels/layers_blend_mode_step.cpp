// The Layers panel's blend mode and value: the anchor found, the control
// framed and named, then clicked (and the value typed) in a demonstration or
// the learner's click (and value) awaited.
#include "layers_blend_mode_step.h"

#include "bubble_placers.h"
#include "click_guidance.h"
#include "demo_takeover.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "idioms/value_fields.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/runner_services.h"
#include "loop/step_outcomes.h"
#include "number_speech.h"
#include "plugin_wrappers.h"
#include "voice_playback.h"

namespace {

struct LayersBlendPass {
    explicit LayersBlendPass(int n) : number(n) {}
    int number;
    LayersControl control;
    FieldValueRule rule;  // "RECT_TC_E"
    POINT anchor = {0, 0};
};

bool Refuse(int number, const CString& why)
{
    g_LogFile.Log("step %d: record %s: %s", number, StepRecordKey(number).GetString(), why.GetString());
    return false;
}

// Fields 2 to 5, and for the value the next record's field 3.
bool ReadLayersRecord(LayersBlendPass& p)
{
    const int n = p.number;
    p.control.blendList = StepField(n, 1) == "RECT_TC_S";
    int* const targets[4] = {&p.control.x, &p.control.y, &p.control.width, &p.control.height};
    for (int f = 2; f <= 5; ++f)
        if (!ReadRecordNumber(StepField(n, f), *targets[f - 2])) {
            CString why;
            why.Format("field %d \"%s\" is no number", f, StepField(n, f).Left(20).GetString());
            return Refuse(n, why);
        }
    if (p.control.width <= 0 || p.control.height <= 0) return Refuse(n, "the control has no size");
    if (p.control.blendList) return true;
    if (n >= g_StepCount) return Refuse(n, "the value step is the lesson's last: no record carries its value");
    p.rule = LayersFieldRule(StepField(n + 1, 3));
    if (!p.rule.valid) return Refuse(n, p.rule.refusal + " (\"" + p.rule.value.Left(20) + "\")");
    return true;
}

// The anchor 15 px left of and 22 px below the lock-transparent-pixels
// button, searched while it is unknown.
bool FindLayersAnchor()
{
    if (G_tuceng_begin_y == 0) {
        const CString dir = g_AppDir;
        CString pictures;
        pictures.Format("%s\\findpic\\锁定透明像素.bmp|%s\\findpic\\锁定透明像素1.bmp|%s\\findpic\\锁定透明像素2.bmp",
                        dir.GetString(), dir.GetString(), dir.GetString());
        VARIANT x, y;
        VariantInit(&x);
        VariantInit(&y);
        if (FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 50, pictures, "000000", 1.0, 3, &x, &y) >= 0) {
            G_tuceng_begin_y = PluginCoord(y) + 22;
            G_tuceng_begin_x = PluginCoord(x) - 15;
        }
    }
    return G_tuceng_begin_y > 0;
}

bool OnScreen(const RECT& r)
{
    return r.left >= 0 && r.top >= 0 && r.right <= g_ScreenWidth && r.bottom <= g_ScreenHeight + 50;
}

// The during tip (any lesson; its mode switch not looked at) or the handler's
// own bubble and voice, by the table of the record's text and title.
void NameTheControl(const LayersBlendPass& p)
{
    const CString title = "设置混合模式";
    CString text = "点击红框提示位置，设置图层混合模式";
    if (!p.control.blendList) text.Format("点击红框提示位置，设置值为%s", p.rule.value.GetString());
    const int bx = p.anchor.x, by = p.anchor.y + p.control.y;
    const CString tipText = TipField(TipKind::During, p.number, 7);
    bool speak = true;
    if (!tipText.IsEmpty()) {
        const CString tipTitle = TipField(TipKind::During, p.number, 6);
        ShowLineTip(bx, by, tipText, tipTitle);
        g_GuidedVoiceOn = 1;
        RunnerPlayVoiceFile(NoviceVoicePath(TipRecordKey(TipKind::During, p.number)));
        g_ShowLayerPickTip = 0;  // the layer pick that follows shows no tip of its own
        speak = tipTitle.IsEmpty();
        if (speak) ShowLineTip(bx, by, tipText, tipTitle);
    } else {
        ShowLineTip(bx, by, text, title);
    }
    if (!speak) return;
    SpeakPhrases({"点击", "红框提示位置"});
    StepPause(g_PromptPauseMs);
    PlayVoicePrompt("设置");
    if (p.control.blendList) {
        PlayVoicePrompt("图层混合模式");
    } else {
        PlayVoicePrompt("值为");
        GuideNumberTyping(p.rule.value);
    }
}

// The demonstration: the list clicked open (the next step picks the mode
// from it), or the value typed. false when the learner took it over.
bool DemonstrateControl(const LayersBlendPass& p)
{
    const POINT at = LayersControlClick(p.control, p.anchor);
    if (p.control.blendList) {
        // Opening the list makes no state: the mode chosen from it does.
        const NoHistoryInput opening;
        g_KeepTipOnClick = 0;
        return DemoClickAt(at.x, at.y, DemoClickKind::Left, 500, at.y, at.y < 100) && !TakenOver();
    }
    int cursorY = 0;
    return TypeIntoFieldDemo(at.x, at.y, p.rule.value, cursorY);
}

// Guided: the learner's click on the frame, then for the value its text.
// true when a redo or the lesson's stop ended the wait.
bool AwaitControl(const LayersBlendPass& p)
{
    if (WaitFrameHidden(FrameWait::RedoCheckOnly)) return true;
    if (p.control.blendList) return false;  // the click has opened the list
    if (p.rule.number < 0) {
        g_LogFile.Log("step %d: the value %s is negative: the field is not read", p.number, p.rule.value.GetString());
        return false;
    }
    if (WaitFieldValue(LayersValuePoint(p.control, p.anchor), p.rule, p.number)) return true;
    HideStepBubble();
    StepPause(100);
    return false;
}

POINT s_LayersAnchor = {0, 0};  // runner thread only
void PlaceAtLayersAnchor(int, const CString& text, const CString& title)
{
    ShowLineTip(s_LayersAnchor.x, s_LayersAnchor.y, text, title);
}

}  // namespace

RECT LayersControlFrame(const LayersControl& c, POINT anchor)
{
    const int x = anchor.x + c.x + (c.blendList ? 16 : 12), y = anchor.y + c.y + 8;
    const int width = c.blendList ? c.width : c.width + 4;
    return {x, y, x + width, y + c.height};
}

POINT LayersControlClick(const LayersControl& c, POINT anchor) { return {anchor.x + c.x + 10, anchor.y + c.y + 7}; }

POINT LayersValuePoint(const LayersControl& c, POINT anchor) { return {anchor.x + 170, anchor.y + c.y + 12}; }

RunnerState RunLayersBlendStep(LessonRunner& r)
{
    LayersBlendPass p(r.step_index + 1);
    if (!ReadLayersRecord(p)) {
        g_LogFile.Log("step %d: the Layers-panel step ends through the common tail", p.number);
        return RunnerState::CommonStepTail;
    }
    if (p.control.blendList) g_ListJustOpened = 1;
    if (!FindLayersAnchor()) return ReportElementHidden(r, "图层面板", "the Layers panel's lock button is not on the screen");
    p.anchor = {G_tuceng_begin_x, G_tuceng_begin_y};
    const RECT frame = LayersControlFrame(p.control, p.anchor);
    if (!OnScreen(frame)) {
        g_LogFile.Log("step %d: record %s: the control %d,%d,%d,%d from the anchor lies off the screen; the step ends "
                      "through the common tail",
                      p.number, StepRecordKey(p.number).GetString(), p.control.x, p.control.y, p.control.width,
                      p.control.height);
        return RunnerState::CommonStepTail;
    }
    WriteMenuRect(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, 0);
    if (!p.control.blendList) g_KeepTipOnClick = 1;
    NameTheControl(p);
    if (g_bRadio ? !DemonstrateControl(p) : AwaitControl(p)) {
        g_KeepTipOnClick = 0;  // the step runs again and sets it again
        return RunnerState::RedoStep;
    }
    ForgetRetreats(r);
    StepPause(1000);
    s_LayersAnchor = p.anchor;
    if (ShowValueStepAfterTip(p.number, PlaceAtLayersAnchor)) return RunnerState::RedoStep;
    return RunnerState::NextStep;
}
