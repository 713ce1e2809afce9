// The options-bar button click and its replay: the tool selected first, the
// button found by its picture, framed and named, then clicked in a
// demonstration or awaited from the learner.
#include "option_bar_click.h"

#include <stdlib.h>

#include "bubble_placers.h"
#include "click_guidance.h"
#include "demo_takeover.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/demo_pointer.h"
#include "idioms/step_idioms.h"
#include "layers_panel_workers.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "plugin_wrappers.h"
#include "preset_buttons.h"
#include "simulated_input.h"

namespace {

// The screen's top-left corner, where the editor's own logo is nothing to click.
const int kOptionBarCornerRight = 40, kOptionBarCornerBottom = 60;

// One pass over an options-bar step: the record's reference and label, the
// search's pictures and point, the frame written.
struct OptionBarPass {
    explicit OptionBarPass(int n) : number(n)
    {
        VariantInit(&x);
        VariantInit(&y);
    }
    int number;
    OptionBarReference ref;
    CString label;
    CString pictures;
    bool firstChoice = false;  // found under the reference's own picture
    VARIANT x, y;
    CString rectText;

    POINT Found() const
    {
        POINT p = {PluginCoord(x), PluginCoord(y)};
        return p;
    }
};

// The point the bubble tables place their first position at (runner thread
// only: the placers are plain functions).
POINT s_OptionTipAnchor = {0, 0};

void PlaceOptionDuringTip(int position, const CString& text, const CString& title)
{
    switch (position) {
    case 1: ShowLineTip(s_OptionTipAnchor.x + 50, s_OptionTipAnchor.y, text, title); break;
    case 2: ShowLineTipType2(G_tuceng_begin_x, G_tuceng_begin_y, text, title); break;
    case 3: ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, text, title); break;
    case 4: ShowLineTipWhenPhotoshopActive(1, 1, text, title); break;
    default: break;
    }
}

void PlaceOptionAfterTip(int position, const CString& text, const CString& title)
{
    if (position == 1)
        ShowLineTip(s_OptionTipAnchor.x + 100, s_OptionTipAnchor.y + 50, text, title);
    else
        PlaceOptionDuringTip(position, text, title);
}

void PlaceBesidePhotoshopPanel(int, const CString& text, const CString& title)
{
    ShowLineTipWhenPhotoshopActive(1, 1, text, title);
}

// The record read: false (logged) when its reference cannot be used.
bool ReadOptionRecord(OptionBarPass& p)
{
    p.ref = ReadOptionBarReference(StepField(p.number, 2));
    if (!p.ref.valid) {
        g_LogFile.Log("step %d: record %s: %s", p.number, StepRecordKey(p.number).GetString(),
                      p.ref.refusal.GetString());
        return false;
    }
    p.label = ButtonLabel(p.ref.toolFolder, atoi(p.ref.buttonNumber));
    return true;
}

// The tool of the button made current first, unless the commit tick shows
// (a transform or a text waits for its commit: a tool click would end it).
void SelectToolFirst(const OptionBarPass& p)
{
    if (TransformOnScreen()) return;
    const CString field4 = StepField(p.number, 4);
    if (!p.ref.selectsTool && field4 != "1") return;
    const int tool = ToolBeforeButton(field4, p.ref.toolFolder);
    if (tool <= 0) {
        if (field4 != "1")
            g_LogFile.Log("step %d: record %s: the tool \"%s\" is no tool number; none is selected first",
                          p.number, StepRecordKey(p.number).GetString(), field4.Left(20).GetString());
        return;
    }
    CString element;
    element.Format("%d", tool);
    GuideClickElement(element);
}

// The button's picture, then its other look ("_0"), in the area.
bool SearchOptionButton(OptionBarPass& p, const CRect& area)
{
    p.pictures = p.ref.installed + ".bmp";
    p.firstChoice = FindPic(area.left, area.top, area.right, area.bottom, p.pictures, "303030", 1.0, 0, &p.x, &p.y) >= 0;
    if (p.firstChoice) return true;
    p.pictures.Format("%s\\%s_0.bmp", g_AppDir.Get().GetString(), p.ref.installed.GetString());
    return FindPic(area.left, area.top, area.right, area.bottom, p.pictures, "303030", 1.0, 0, &p.x, &p.y) >= 0;
}

// After the found button: the patch tool's option and the layer-pick tip.
void NoteClickedButton(const OptionBarPass& p)
{
    if (p.firstChoice) g_PatchToolMode = PatchToolModeAfter(p.pictures, g_PatchToolMode);
    g_ShowLayerPickTip = 1;
}

bool InOptionBarCorner(POINT at) { return at.x < kOptionBarCornerRight && at.y < kOptionBarCornerBottom; }

// The button framed, then the tip of a novice lesson or the default bubble
// and voice: " 点击<label>", titled with the label.
void FrameAndNameButton(OptionBarPass& p, BubblePlacer duringPlacer, bool besidePanel)
{
    const POINT at = p.Found();
    WritePictureRectBmp3(at.x, at.y, p.pictures, p.rectText);
    s_OptionTipAnchor = at;
    if (g_NewbieMode && PlayDuringTip(p.number, duringPlacer, PositionParse::WordsOnly)) return;
    const CString text = " 点击" + p.label;
    if (besidePanel)
        ShowLineTipWhenPhotoshopActive(1, 1, text, p.label);
    else
        ShowBubbleByTwoThirds(p.rectText, at, text, p.label);
    SpeakPhrases({"点击", p.label});
}

// The demonstration's click beside the button (twice for the type tool's
// commit: its first click only ends the text's editing), or the learner's
// awaited. true when a redo was asked for during the wait.
bool ClickOrAwaitButton(const OptionBarPass& p)
{
    const POINT found = p.Found();
    if (!g_bRadio) {
        if (WaitFrameHidden(FrameWait::BringToFrontFirst)) return true;
        StepPause(800);
        return false;
    }
    WaitOverlaysSettled();
    const POINT at = DemoTargetBeside(found.x, found.y, 8);
    // Taken over: the step was rewound and runs again, nothing more is sent.
    if (!DemoClickAt(at.x, at.y, DemoClickKind::Left, 300, found.y, false)) return true;
    if (p.ref.typeCommit && SimulateLeftClick(1) == 2) return true;
    StepPause(500);
    return found.y < 100 && !MovePointerBy(0, 100);
}

// The end of the step: the after tip of a novice lesson (guided, the learner
// closes it with its next-step line), then, after the type tool's commit,
// the new layer recorded.
RunnerState FinishOptionBarStep(const OptionBarPass& p)
{
    AfterTipForm form;
    form.placer = PlaceOptionAfterTip;
    form.finishBar = true;
    form.tail = AfterTipForm::B;
    s_OptionTipAnchor = p.Found();
    if (PlayAfterTip(p.number, form)) return RunnerState::RedoStep;
    if (p.ref.typeCommit) {
        StepPause(500);
        if (HANDLE recorder = CreateThread(nullptr, 0, RecordNewLayerThread, nullptr, 0, nullptr))
            CloseHandle(recorder);
    }
    return RunnerState::NextStep;
}

void KeepFoundPoint(LessonRunner& r, const OptionBarPass& p)
{
    const POINT at = p.Found();
    r.SetFoundX(at.x);
    r.SetFoundY(at.y);
    r.search_pictures = p.pictures;
}

}  // namespace

RunnerState RunOptionBarClick(LessonRunner& r)
{
    OptionBarPass p(r.step_index + 1);
    r.step_field = StepField(p.number, 2);
    if (!ReadOptionRecord(p)) {
        g_LogFile.Log("step %d: the options-bar step ends through the common tail", p.number);
        return RunnerState::CommonStepTail;
    }
    SelectToolFirst(p);
    if (RedoOrStop()) return RunnerState::RedoStep;

    const bool found = SearchOptionButton(p, CRect(60, 0, g_ScreenWidth, g_ScreenHeight + 60));
    KeepFoundPoint(r, p);
    if (!found) {
        g_LogFile.Log("step %d: record %s: the button \"%s\" is not on the screen", p.number,
                      StepRecordKey(p.number).GetString(), p.ref.installed.GetString());
        if (!p.ref.typeCommit) ReportTargetHidden(p.label, false);
        return FinishOptionBarStep(p);
    }
    r.step_field = StepField(p.number, 3);
    r.step_field6 = StepField(p.number, 6);
    if (r.step_field != "LB") {
        g_LogFile.Log("step %d: record %s: the click kind \"%s\" of an options-bar button is not guided", p.number,
                      StepRecordKey(p.number).GetString(), r.step_field.Left(20).GetString());
        return FinishOptionBarStep(p);
    }
    NoteClickedButton(p);
    if (InOptionBarCorner(p.Found())) return RunnerState::NextStep;

    FrameAndNameButton(p, PlaceOptionDuringTip, false);
    r.highlight_rect_text = p.rectText;
    if (ClickOrAwaitButton(p)) return RunnerState::RedoStep;
    return FinishOptionBarStep(p);
}

bool ApplyOptionBarStep(int number)
{
    OptionBarPass p(number);
    if (StepField(number, 1) != "M_TOP") {
        g_LogFile.Log("option replay: record %s is no options-bar step", StepRecordKey(number).GetString());
        return false;
    }
    if (!ReadOptionRecord(p)) return false;
    g_FinishRequest = 0;
    SelectToolFirst(p);
    if (RedoOrStop()) return false;
    const CRect ps = g_PhotoshopRect;
    if (!SearchOptionButton(p, CRect(ps.left + 60, ps.top, g_ScreenWidth, g_ScreenHeight + 60))) {
        g_LogFile.Log("option replay: record %s: the button \"%s\" is not on the screen",
                      StepRecordKey(number).GetString(), p.ref.installed.GetString());
        if (!p.ref.typeCommit) ReportTargetHidden(p.label, false);
        return false;
    }
    if (StepField(number, 3) != "LB") return false;
    NoteClickedButton(p);
    if (InOptionBarCorner(p.Found())) return false;
    FrameAndNameButton(p, PlaceBesidePhotoshopPanel, true);
    if (ClickOrAwaitButton(p)) return false;
    g_LogFile.Log("option replay: the options-bar step %d is applied again", number);
    return true;
}
