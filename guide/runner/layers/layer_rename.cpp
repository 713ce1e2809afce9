// The rename of a layer ("LS|LS", "LS|LS|LS"): the layer's name framed, the
// editor's input method switched to the one for typing names, the new name
// said, and the learner's double click, typing and Enter awaited; the
// demonstration does the same itself. The keyboard layout goes back to
// Chinese (PRC) at the end. The document model is left to the step that
// follows (the selected row's name is read afresh there).
#include "editor_view/layer_row_finder.h"
#include "layer_clicks.h"

#include "bubble_placers.h"
#include "bring_photoshop.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "layer_model.h"
#include "loop/lesson_runner.h"
#include "log_file.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"
#include "idioms/key_presses.h"
#include "idioms/step_idioms.h"
#include "voice_playback.h"
#include "models/opened_document.h"  // kLayersIntroLesson

namespace {

const WORD kTypingImeLayout = 0xE021;  // the high word of the layout the names are typed in
const int kIntroRenameIndex = 9;       // the workspace lesson's rename, whose tip stands at the anchor
const DWORD kEnterPollMs = 10;
// An Enter this soon after a press of the mouse may follow the double click
// whose frame has not hidden yet.
const DWORD kEnterAfterClickMs = 1000;
const int kNameFrameMargin = 5;        // the frame's line is drawn inside its rectangle

struct Rename {
    explicit Rename(LessonRunner& r) : runner(r), number(r.step_index + 1) {}
    LessonRunner& runner;
    int number;
    CString present;   // field 3
    CString newName;   // field 2 after its first '|'
    bool found = false;
    POINT at = {0, 0};   // the name's top-left
    POINT place = {0, 0};  // the frame's and bubble's place
};

// The editor's input method is switched (Ctrl+Space) unless its window
// already types in the names' layout.
void SwitchEditorInputMethod(HWND photoshop)
{
    const DWORD thread = photoshop ? GetWindowThreadProcessId(photoshop, nullptr) : 0;
    if (HIWORD((DWORD_PTR)GetKeyboardLayout(thread)) == kTypingImeLayout) return;
    KeyDown(VK_CONTROL);
    StepPause(50);
    KeyPress(VK_SPACE);
    StepPause(50);
    KeyUp(VK_CONTROL);
}

void FrameName(Rename& r)
{
    const int rowHeight = g_LayerRowMetrics[kRowHeight];
    r.place = {r.at.x, r.at.y + 7 - g_LayerRowMetrics[kRowTopOffset]};
    if (g_CurrentLessonName.Get() == kLayersIntroLesson)
        WriteMenuRectBmp14(r.place.x - 7, r.place.y - 3, 70, rowHeight + 10);
    else  // the frame's dashed line stands left of the name's first character, not across it
        WriteMenuRectBmp14(r.place.x - kNameFrameMargin, r.place.y, 65 + kNameFrameMargin, rowHeight + 8);
}

void PlaceRenameDuringTip(int position, const CString& text, const CString& title)
{
    if (position == 4) ShowLineTipWhenPhotoshopActive(1, 1, text, title);
    else if (position >= 1 && position <= 3) ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, text, title);
}

void PromptRename(const Rename& r)
{
    if (g_NewbieMode && PlayDuringTip(r.number, PlaceRenameDuringTip, PositionParse::NumberFirst)) return;
    CString text;
    text.Format("双击红框提示图层，修改图层名称为%s，然后按Enter键提交修改", r.newName.GetString());
    ShowLineTip(r.place.x, r.place.y, text, "修改图层名");
    SpeakPhrases({"双击", "红框提示图层"});
    StepPause(g_PromptPauseMs);
    PlayVoicePrompt("修改图层名称为");
    StepPause(g_PromptPauseMs);
    SpeakPhrases({"然后", "按Enter键提交修改"});
}

// The demonstration goes to the name with Ctrl held, then renames it: a
// double click opens the name's edit, the new name is typed and Enter
// commits it. false when the learner took over during the move or the
// double click: the hand-over has rewound the step and let Ctrl go, and
// nothing more is sent.
bool DemonstrateRename(const Rename& r)
{
    if (!r.found) return true;  // nothing to point at
    StepPause(300);
    KeyDown(VK_CONTROL);
    StepPause(300);
    if (!DemoMoveTo(r.at.x + 7, r.at.y + 7)) return false;
    KeyUp(VK_CONTROL);
    if (r.newName.IsEmpty() || TakenOver()) return true;
    if (SimulateDoubleClick() == 2) return false;
    StepPause(500);
    const POINT pointer = {r.at.x + 7, r.at.y + 7};
    if (HWND field = WindowFromPoint(pointer)) SendString(field, r.newName);
    StepPause(333);
    KeyPress(VK_RETURN);
    return true;
}

// Guided: the double click hides the frame; then the learner types until a
// press of the mouse or of Enter. Both presses are watched from the step's
// start (`since`): a quick learner double-clicks, types and taps Enter while
// the words are still spoken, before the frame is seen hidden. An Enter seen
// while the frame still shows, long after any press of the mouse, came before
// the double click and does not end the typing. true when the step is to run
// again.
struct RenamePresses {
    KeyPressWatch enter{VK_RETURN};
    KeyPressWatch click{VK_LBUTTON};
};
bool AwaitRename(RenamePresses& since)
{
    const HWND frame = FindMenuFrame();
    DWORD clickedAt = 0;
    bool clicked = false;
    while (OverlayShown(frame)) {
        if (since.click.Pressed()) {
            clicked = true;
            clickedAt = GetTickCount();
            since.click = KeyPressWatch(VK_LBUTTON);
        }
        if (since.enter.Pressed() && (!clicked || GetTickCount() - clickedAt > kEnterAfterClickMs))
            since.enter = KeyPressWatch(VK_RETURN);
        if (RedoOrStop() || SleepUnlessStopped(kEnterPollMs)) return true;
    }
    // The double click's second press is not the one that ends the typing.
    StepPause(500);
    KeyPressWatch click(VK_LBUTTON);
    while (!click.Pressed() && !since.enter.Pressed())
        if (RedoOrStop() || SleepUnlessStopped(kEnterPollMs)) return true;
    if (RedoOrStop()) return true;
    StepPause(500);
    HideStepBubble();
    BringPhotoshopToFront();
    return false;
}

// The workspace lesson's rename has its tip at the Layers-panel anchor; in
// any other lesson only a guided step shows it (placement table A).
int s_RenameStepIndex = 0;
void PlaceRenameAfterTip(int position, const CString& text, const CString& title)
{
    if (InIntroLesson() && s_RenameStepIndex == kIntroRenameIndex)
        ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, text, title);
    else if (!g_bRadio)
        PlaceBubbleTableA(position, text, title);
}

// true when the step is to run again.
bool RenameAfterTip(const Rename& r)
{
    if (!g_NewbieMode) return false;
    StepPause(500);
    s_RenameStepIndex = r.runner.step_index;
    AfterTipForm form;
    form.parse = PositionParse::NumberFirst;
    form.placer = PlaceRenameAfterTip;
    form.proceedOnFinishFlag = true;
    form.tail = AfterTipForm::A;
    if (PlayAfterTip(r.number, form)) return true;
    HideOverlay(FindMenuFrame());
    HideStepBubble();
    return false;
}

}  // namespace

bool FindNumberedRowLabel(const RECT& area, const CString& name, POINT& at)
{
    if (name.IsEmpty() || !FindLayerName(name, CRect(area), at)) return false;
    if (!NameEndsInNumber(name)) return true;
    return ConfirmLayerLabel(name, at, kRowLabelRounds, CRect(0, 0, g_ScreenWidth, g_ScreenHeight), kRowLabelPauseMs);
}

void RestoreChineseLayout()
{
    CKeyboardLayoutList layouts;
    if (layouts.Load() == 0) layouts.Activate(layouts.Find("00000804"));
    layouts.Clear();
}

RunnerState RunLayerRename(LessonRunner& runner)
{
    LayerModelLock lock;  // the panel's threads keep off while the name is edited
    Rename r(runner);
    r.present = StepField(r.number, 3);
    const CString field2 = StepField(r.number, 2);
    const int bar = field2.Find('|');
    r.newName = bar >= 0 ? field2.Mid(bar + 1) : "";
    if (r.newName.IsEmpty())
        g_LogFile.Log("step %d: record %s gives no new name after '|' in field 2", r.number,
                      StepRecordKey(r.number).GetString());
    r.found = FindNumberedRowLabel(CRect(0, 100, g_ScreenWidth, g_ScreenHeight), r.present, r.at);
    RenamePresses presses;  // from the step's start: the learner may act as soon as the frame shows
    if (r.found) {
        // The input method first: its Ctrl+Space must not fall into the
        // learner's typing (Ctrl held turns the name's first letter into a shortcut).
        SwitchEditorInputMethod(runner.EditorWindow());
        FrameName(r);
    } else {
        g_LogFile.Log("step %d: the layer \"%s\" of record %s is not in the Layers panel; nothing is framed", r.number,
                      r.present.Left(60).GetString(), StepRecordKey(r.number).GetString());
    }
    g_KeepTipOnClick = 1;
    PromptRename(r);
    const bool guided = g_bRadio == 0;
    if (!guided) {
        g_KeepTipOnClick = 0;
        if (!DemonstrateRename(r)) return RunnerState::RedoStep;
    } else {
        const bool redo = AwaitRename(presses);
        g_KeepTipOnClick = 0;
        if (redo) return RunnerState::RedoStep;
        if (RenameAfterTip(r)) return RunnerState::RedoStep;
        StepPause(500);
    }
    BringPhotoshopToFront();
    StepPause(300);
    RestoreChineseLayout();
    return RunnerState::CommonStepTail;
}
