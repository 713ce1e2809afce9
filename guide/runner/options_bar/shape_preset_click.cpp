// The shape pop-up preset click: the entry searched (after the scroll prompt
// for the list's last shapes), framed and named, then clicked in a
// demonstration or awaited from the learner; the gradient options at their
// fixed places in the pop-up window.
#include "shape_preset_click.h"

#include "bubble_placers.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/demo_pointer.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "plugin_wrappers.h"
#include "preset_buttons.h"
#include "voice_playback.h"

namespace {

const char kPresetFolder[] = "矩形工具2";
// The entry framed for "last" lies this far right of shape 32's picture.
const int kLastEntryOffset = 32;
// How long the pop-up takes to scroll after the learner's drag.
const DWORD kScrollSettleMs = 3000;
// The point whose window is taken for the pop-up of the fixed entries.
const POINT kPopupProbe = {200, 120};

struct ShapePresetPass {
    ShapePresetPass(LessonRunner& r) : runner(r), number(r.step_index + 1) {}
    LessonRunner& runner;
    int number;
    ShapePresetEntry entry;
    CString field2;
    bool doubleClick = false;  // click kind "LBD"
    CString label;

    POINT Found() const
    {
        POINT p = {runner.FoundX(), runner.FoundY()};
        return p;
    }
};

CString PresetPicture(const CString& name)
{
    CString path;
    path.Format("%s\\findpic\\%s\\%s.bmp", g_AppDir.Get().GetString(), kPresetFolder, name.GetString());
    return path;
}

bool SearchPreset(ShapePresetPass& p, const CString& pictures)
{
    LessonRunner& r = p.runner;
    r.search_pictures = pictures;
    return FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 60, pictures, "303030", 1.0, 0, &r.found_x, &r.found_y) >= 0;
}

// The learner drags the pop-up's scroll bar to the bottom, told beside the
// panel's gear; then the entry is searched again. false when the gear does
// not show (the first search's result stands). redo: a redo or the
// lesson's stop was asked for during the wait.
bool ScrollPromptThenSearch(ShapePresetPass& p, bool& found, bool& redo)
{
    CString gear;
    gear.Format("%s\\findpic\\小面板标志2.bmp", g_AppDir.Get().GetString());
    if (!SearchPreset(p, gear)) return false;
    const POINT at = p.Found();
    ShowLineTipOwnedDir2(at.x, at.y + 10, "拖动滚动条到底部", "");
    p.runner.voice_text = "拖动滚动条到底部";
    PlayVoicePrompt(p.runner.voice_text);
    redo = WaitBubbleHidden(100, true);
    if (redo || SleepUnlessStopped(kScrollSettleMs)) {
        redo = true;
        return true;
    }
    LearnerPartDone();  // the learner's scroll, asked for also in a demonstration, is no takeover
    found = SearchPreset(p, PresetPicture(p.entry.last ? CString("32") : p.field2));
    g_GuidedVoiceOn = 1;
    return true;
}

// Places the during tip (its own position ignored) and the default bubble:
// by the two-thirds rule beside the frame.
POINT s_PresetTipAnchor = {0, 0};
CString s_PresetFrameRect;
void PlaceByTwoThirds(int, const CString& text, const CString& title)
{
    ShowBubbleByTwoThirds(s_PresetFrameRect, s_PresetTipAnchor, text, title);
}

void FramePresetEntry(ShapePresetPass& p)
{
    LessonRunner& r = p.runner;
    const POINT at = p.Found();
    if (p.entry.FillType())
        WritePictureRectBmp1(at.x, at.y, r.search_pictures, r.highlight_rect_text);
    else if (p.entry.last)
        WritePictureRectBmp5(at.x + kLastEntryOffset, at.y, r.search_pictures, r.highlight_rect_text);
    else
        WritePictureRectBmp5(at.x, at.y, r.search_pictures, r.highlight_rect_text);
}

// The during tip, else the bubble and the voice: "点击" or "双击", then the
// entry's label or "红框提示位置".
void NamePresetEntry(ShapePresetPass& p, const CString& text, const CString& title, const CString& secondVoice)
{
    s_PresetTipAnchor = p.Found();
    s_PresetFrameRect = p.runner.highlight_rect_text;
    if (PlayDuringTip(p.number, PlaceByTwoThirds, PositionParse::WordsOnly)) return;
    PlaceByTwoThirds(0, text, title);
    SpeakPhrases({p.doubleClick ? "双击" : "点击", secondVoice});
}

// The demonstration's click at `at`'s side, or the learner's awaited. true
// when the step is to run again.
bool ClickOrAwaitPreset(POINT target, bool doubleClick)
{
    if (!g_bRadio) {
        if (WaitFrameHidden(FrameWait::BringToFrontFirst)) return true;
        StepPause(1000);
        return false;
    }
    WaitOverlaysSettled();
    const POINT at = DemoTargetBeside(target.x, target.y, 8);
    // Taken over: the step was rewound and runs again, nothing more is sent.
    if (!DemoClickAt(at.x, at.y, doubleClick ? DemoClickKind::Double : DemoClickKind::Left, 500, target.y, false))
        return true;
    return target.y < 100 && !MovePointerBy(0, 100);
}

// The after tip of a novice lesson, hidden as soon as its voice has played.
RunnerState FinishPresetStep(ShapePresetPass& p)
{
    AfterTipForm form;
    form.placer = PlaceBubbleTableB;
    form.finishBar = true;
    form.tail = AfterTipForm::C;
    PlayAfterTip(p.number, form);
    g_TipAwaitsNext = 0;  // this tip offers no next-step line
    return RunnerState::NextStep;
}

RunnerState FixedPositionEntry(ShapePresetPass& p)
{
    LessonRunner& r = p.runner;
    RECT popup = {0, 0, 0, 0};
    GetWindowRect(WindowFromPoint(kPopupProbe), &popup);
    const FixedPresetPlace place = FixedPresetPlaceIn(p.entry.number, popup.left, popup.top);
    WritePictureRectBmp5(place.frame.x, place.frame.y, r.search_pictures, r.highlight_rect_text);
    r.SetFoundX(place.click.x);
    r.SetFoundY(place.click.y);
    p.doubleClick = false;  // the options take a single click
    NamePresetEntry(p, " 点击红框提示位置", "选择预设渐变", "红框提示位置");
    if (ClickOrAwaitPreset(p.Found(), false)) return RunnerState::RedoStep;
    return FinishPresetStep(p);
}

}  // namespace

RunnerState RunShapePresetClick(LessonRunner& r)
{
    ShapePresetPass p(r);
    p.field2 = StepField(p.number, 2);
    r.step_field = p.field2;
    p.entry = ReadShapePresetEntry(p.field2);
    if (!p.entry.valid) {
        g_LogFile.Log("step %d: record %s: %s; the step ends through the common tail", p.number,
                      StepRecordKey(p.number).GetString(), p.entry.refusal.GetString());
        return RunnerState::CommonStepTail;
    }
    p.doubleClick = StepField(p.number, 5) == "LBD";
    p.label = ButtonLabel(kPresetFolder, p.entry.number);

    bool found = SearchPreset(p, PresetPicture(p.field2));
    if ((!found && p.entry.ScrollsWhenHidden()) || p.entry.last) {
        bool redo = false;
        ScrollPromptThenSearch(p, found, redo);
        if (redo) return RunnerState::RedoStep;
    }
    if (p.entry.FixedPosition()) return FixedPositionEntry(p);
    if (!found) {
        g_LogFile.Log("step %d: record %s: the preset \"%s\" is not on the screen; the step is passed over", p.number,
                      StepRecordKey(p.number).GetString(), p.field2.GetString());
        return FinishPresetStep(p);
    }
    r.step_field6 = StepField(p.number, 6);
    FramePresetEntry(p);
    if (p.entry.ShapeTexts())
        NamePresetEntry(p, p.doubleClick ? " 双击红框提示位置" : " 点击红框提示位置", "选择形状", "红框提示位置");
    else
        NamePresetEntry(p, " 点击 " + p.label, "选择预设渐变", p.label);
    POINT target = p.Found();
    if (p.entry.last) target.x += kLastEntryOffset;  // the framed entry, not shape 32
    if (ClickOrAwaitPreset(target, p.doubleClick)) return RunnerState::RedoStep;
    return FinishPresetStep(p);
}
